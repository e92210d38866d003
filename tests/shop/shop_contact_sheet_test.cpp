// The shop in all five languages on one sheet, at the narrowest window (4:3): the greeting with the
// next-level sign, the longest description of the language in the bubble, and the way-out
// question. Each language in its own face; kept under the build folder
// (screenshots/shop-contact-sheet.png, each cell in screenshots/shop/languages) to look the texts over in.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Classes/core/GameTypes.h"
#include "Classes/shop/ShopScene.h"
#include "Classes/state/QVPersistence.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextModule.h"
#include "foundation/StringResource.h"
#include "shop_fixture.h"
#include "support/ContactSheet.h"

namespace shoptest {
namespace {

constexpr int kWidth = 1024, kHeight = 768;
const char* const kLanguages[] = {"english", "vietnamese", "russian", "thai", "turkish"};

class ShopContactSheetTest : public ShopPictureTest {
protected:
    void SetUp() override
    {
        ShopPictureTest::SetUp();
        ASSERT_TRUE(openWindow({kWidth, kHeight}));
    }
};

TEST_F(ShopContactSheetTest, EveryLanguagesShopOnOneSheet)
{
    const char* const moments[] = {"greeting", "description", "way-out-question"};
    enginetest::ContactSheet sheet(static_cast<int>(std::size(moments)), static_cast<int>(std::size(kLanguages)), kWidth, kHeight);
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "shop" / "languages";
    std::filesystem::create_directories(folder);
    const auto place = [&](int row, int column) {
        const std::string cell = (folder / (std::string(kLanguages[row]) + "-" + moments[column] + ".png")).string();
        EXPECT_TRUE(sheet.placeRunningScene(*camera_.target, row, column, cell)) << cell;
    };
    QVPersistence::sharedInstance()->setBackgroundMode(1);
    for (int row = 0; row < static_cast<int>(std::size(kLanguages)); ++row) {
        SCOPED_TRACE(kLanguages[row]);
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(kLanguages[row]);
        ASSERT_NE(openShop(6, 9000, 4), nullptr);
        runFor(1.0);
        place(row, 0);

        // The language's longest description, on offer and chosen.
        int longest = SHOP_ITEM_DYNAMITE;
        for (int type = SHOP_ITEM_DYNAMITE; type <= SHOP_ITEM_DIAMOND_POLISH; ++type) {
            if (ShopScene::getShopItemDescription(type).size() > ShopScene::getShopItemDescription(longest).size()) longest = type;
        }
        offer(longest, 50);
        tapItem(longest);
        runFor(0.5);
        EXPECT_EQ(shop()->getDescriptionLabel()->getString(), ShopScene::getShopItemDescription(longest));
        place(row, 1);

        pressBack();
        runFor(1.5);
        place(row, 2);
    }
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "shop-contact-sheet.png").string();
    EXPECT_TRUE(sheet.save(path)) << path;
    std::cout << "shop contact sheet: " << path << std::endl;
}

} // namespace
} // namespace shoptest
