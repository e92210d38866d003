// The language dialog as a player sees it at the narrowest window: centred over the game splash,
// its five language buttons inside the board, side by side without overlapping, the title on the
// parchment above them. The picture is kept to look at.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ControlButton.h"
#include "foundation/DialogDirector.h"
#include "foundation/StringResource.h"
#include "splash_shot_fixture.h"

namespace {

using LanguageDialogScreenshotTest = gametest::SplashShotTest;

// Opens the language dialog over the splash, waits for it to settle, saves a picture and then
// checks the layout by comparing rectangles in world space. The helper maps a node's lower left
// and upper right content corners to the world, so boxes of nodes with different parents can be
// compared. It takes these two corners as minimum and maximum, which holds for nodes that are
// neither rotated nor mirrored.
engine::Rect worldBox(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(LanguageDialogScreenshotTest, FiveLanguagesSitSideBySideInsideTheBoardAtTheNarrowestWindow)
{
    ASSERT_NE(openSplash([] { nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, "english"); }), nullptr);
    engine::Director& stage = engine::Director::getInstance();

    LanguageDialog* dialog = LanguageDialog::dialog();
    ASSERT_NE(dialog, nullptr);
    nembrisk::DialogDirector::sharedDirector()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
    // Lets the slide-in finish; earlier, the boxes would be those of a moving panel.
    runFor(1.2);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qz-dialog-shots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "language-dialog-1024x768.png").string();
    // Saved before the layout checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(target->saveScreenshot(path));
    std::cout << "language dialog screenshot: " << path << std::endl;

    const engine::Size win = stage.getWinSize();
    const engine::Node* panel = dialog->getDialogNode();
    EXPECT_NEAR(panel->getPositionX(), win.width / 2, 0.5);
    // As the panel is centred, 40 units less than the window leave at least 20 on each side.
    EXPECT_LE(panel->getContentSize().width, win.width - 40) << "room on both sides of the narrowest window";
    const engine::Rect board = worldBox(panel);
    std::vector<engine::Rect> boxes;
    for (engine::Node* child : panel->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) boxes.push_back(worldBox(button));
    }
    ASSERT_EQ(boxes.size(), 6u) << "five languages and the close button";
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {  // the close button is last and may overhang the frame
        EXPECT_TRUE(board.containsPoint(boxes[i].origin)) << "button " << i << " inside the board";
        // The lower left and upper right corners together prove that the whole upright rectangle
        // is inside.
        EXPECT_TRUE(board.containsPoint({boxes[i].getMaxX(), boxes[i].getMaxY()})) << "button " << i;
        // The inner loop does include the close button, so all 15 pairs of the six boxes are
        // compared.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << i << " and " << j;
    }
    const engine::Rect title = worldBox(dialog->getChooseLanguageLabel());
    // World y grows upwards, so the title's lower edge must not be below a button's upper edge.
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) EXPECT_GE(title.getMinY(), boxes[i].getMaxY()) << "the title is above the buttons";
}

} // namespace
