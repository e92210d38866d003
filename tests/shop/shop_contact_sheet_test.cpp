// The shop in all five languages on one sheet, at the narrowest window (4:3): the greeting with the
// next-level sign, the longest description of the language in the bubble, and the way-out
// question. Each language in its own face; kept under the build folder
// (screenshots/shop-contact-sheet.png, each cell in screenshots/shop/languages) to look the texts over in.
#include <SDL.h>
#include <SDL_image.h>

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

namespace shoptest {
namespace {

constexpr int kWidth = 1024, kHeight = 768;
const char* const kLanguages[] = {"english", "vietnamese", "russian", "thai", "turkish"};

class ShopContactSheetTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        engine::text::install();
        engine::Director::getInstance().setFrameSize({kWidth, kHeight});
        target_ = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
        ASSERT_NE(target_, nullptr);
    }
    void TearDown() override
    {
        engine::Director::getInstance().reset();
        ShopTest::TearDown();  // textures go while their renderer still lives
        engine::text::uninstall();
        target_.reset();
    }

    SDL_Surface* photograph()
    {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (!scene) return nullptr;
        target_->beginFrame();
        scene->visit(*target_, engine::AffineTransform::identity(), 255);
        target_->endFrame();
        return target_->readPixels();
    }

    std::unique_ptr<engine::SdlRenderer> target_;
};

TEST_F(ShopContactSheetTest, EveryLanguagesShopOnOneSheet)
{
    constexpr int kMoments = 3;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kMoments * kWidth, static_cast<int>(std::size(kLanguages)) * kHeight, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "shop" / "languages";
    std::filesystem::create_directories(folder);
    const char* const moments[] = {"greeting", "description", "way-out-question"};
    const auto place = [&](SDL_Surface* cell, int row, int column) {
        ASSERT_NE(cell, nullptr);
        SDL_Rect where{column * kWidth, row * kHeight, kWidth, kHeight};
        SDL_BlitSurface(cell, nullptr, sheet, &where);
        IMG_SavePNG(cell, (folder / (std::string(kLanguages[row]) + "-" + moments[column] + ".png")).string().c_str());
        SDL_FreeSurface(cell);
    };
    QVPersistence::sharedInstance()->setBackgroundMode(1);
    for (int row = 0; row < static_cast<int>(std::size(kLanguages)); ++row) {
        SCOPED_TRACE(kLanguages[row]);
        nembrisk::StringResource::sharedInstance()->setDefaultLanguageCode(kLanguages[row]);
        ASSERT_NE(openShop(6, 9000, 4), nullptr);
        runFor(1.0);
        place(photograph(), row, 0);

        // The language's longest description, on offer and chosen.
        int longest = SHOP_ITEM_DYNAMITE;
        for (int type = SHOP_ITEM_DYNAMITE; type <= SHOP_ITEM_DIAMOND_POLISH; ++type) {
            if (ShopScene::getShopItemDescription(type).size() > ShopScene::getShopItemDescription(longest).size()) longest = type;
        }
        offer(longest, 50);
        tapItem(longest);
        runFor(0.5);
        EXPECT_EQ(shop()->getDescriptionLabel()->getString(), ShopScene::getShopItemDescription(longest));
        place(photograph(), row, 1);

        pressBack();
        runFor(1.5);
        place(photograph(), row, 2);
    }
    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "shop-contact-sheet.png").string();
    EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0) << path;
    SDL_FreeSurface(sheet);
    std::cout << "shop contact sheet: " << path << std::endl;
}

} // namespace
} // namespace shoptest
