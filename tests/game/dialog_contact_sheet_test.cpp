// A contact sheet of every dialog of the game, in all five languages side by side, each over
// the game splash at the narrowest window (4:3) with the texts its code sets: one picture to look
// the whole interface over in. Kept under the build folder's screenshots, with each cell on its own.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "dialog_catalogue.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/text/TextModule.h"
#include "foundation/SceneFileUtils.h"

namespace {

constexpr int kCellWidth = 640, kCellHeight = 480;
const char* const kSheetLanguages[] = {"english", "vietnamese", "russian", "thai", "turkish"};

class DialogContactSheetTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        engine::Director& stage = engine::Director::getInstance();
        stage.setFrameSize({kCellWidth, kCellHeight});
        target = engine::SdlRenderer::createOffscreen(kCellWidth, kCellHeight);
        ASSERT_NE(target, nullptr);
        stage.setRenderer(target.get());
        dialogtest::prepareCatalogue();
        engine::NodeLoaderLibrary::sharedLibrary()->registerNodeLoader("DebugOptionScene", engine::LayerLoader::create());
        engine::text::install();
    }
    void TearDown() override
    {
        engine::text::uninstall();
        GameTest::TearDown();  // textures go while their renderer still lives
        target.reset();
    }

    // Shows `dialog` over the splash picture, stretched as the game stretches it, and reads the frame back.
    SDL_Surface* photograph(engine::Node* dialog)
    {
        engine::Scene* scene = engine::Scene::create();
        const engine::Size win = engine::Director::getInstance().getWinSize();
        if (engine::Sprite* splash = engine::Sprite::create("game-splash.png")) {
            splash->setPosition(win.width / 2, win.height / 2);
            splash->setScaleX(win.width / 480);
            scene->addChild(splash);
        }
        scene->addChild(dialog);
        runScene(scene);
        step();
        return target->readPixels();
    }

    std::unique_ptr<engine::SdlRenderer> target;
};

// The developer's screen as its code fills it: four switches in the menu, 30 apart, all off.
engine::Node* debugScreen()
{
    dialogtest::CatalogueBindings bindings;
    engine::Node* screen = nembrisk::SceneFileUtils::sharedUtils()->openNode("DebugOptionScene", &bindings, &bindings, nullptr);
    if (!screen) return nullptr;
    auto* menu = dynamic_cast<engine::Menu*>(bindings.member("optionMenu"));
    if (!menu) return screen;
    const char* const offLabels[] = {"Show Exit Button: Off", "Show Input Level: Off", "Show Debug Draw: Off", "Auto Test Status is: Off"};
    for (int i = 0; i < 4; ++i) {
        engine::MenuItemLabel* item = engine::MenuItemLabel::create(engine::Label::create(offLabels[i], "MarkerFelt-Thin", 16));
        item->setPositionY(static_cast<float>(i * -30));
        menu->addChild(item);
    }
    return screen;
}

TEST_F(DialogContactSheetTest, EveryDialogInEveryLanguageOnOneSheet)
{
    const auto& catalogue = dialogtest::dialogCatalogue();
    const int columns = static_cast<int>(std::size(kSheetLanguages)), rows = static_cast<int>(catalogue.size()) + 1;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * kCellWidth, rows * kCellHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "dialogs";
    std::filesystem::create_directories(folder);

    const auto place = [&](SDL_Surface* cell, int row, int column, const std::string& name) {
        ASSERT_NE(cell, nullptr) << name;
        SDL_Rect where{column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
        SDL_BlitSurface(cell, nullptr, sheet, &where);
        IMG_SavePNG(cell, (folder / (name + ".png")).string().c_str());
        SDL_FreeSurface(cell);
    };
    for (int row = 0; row < rows - 1; ++row) {
        const dialogtest::CatalogueEntry& entry = catalogue[static_cast<std::size_t>(row)];
        for (int column = 0; column < columns; ++column) {
            SCOPED_TRACE(entry.name + " in " + kSheetLanguages[column]);
            dialogtest::CatalogueBindings bindings;
            const dialogtest::ShownDialog shown = dialogtest::showDialog(entry, bindings, kSheetLanguages[column]);
            ASSERT_NE(shown.root, nullptr);
            std::string name = entry.name + "-" + kSheetLanguages[column];
            for (char& c : name) c = (c == ' ' || c == ',') ? '-' : c;
            place(photograph(shown.root), row, column, name);
        }
    }
    // The developer's screen speaks English only.
    engine::Node* debug = debugScreen();
    ASSERT_NE(debug, nullptr);
    place(photograph(debug), rows - 1, 0, "DebugOptionScene");

    const std::string path = (std::filesystem::path(QZ_SCREENSHOT_DIR) / "dialogs-contact-sheet.png").string();
    EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0) << path;
    SDL_FreeSurface(sheet);
    std::cout << "dialogs contact sheet: " << path << std::endl;
}

} // namespace
