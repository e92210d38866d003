// The question dialog as a player sees it: centred over the game splash after its slide-in, at
// the narrowest window, drawn offscreen with real text. The picture is kept to look at.
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "Classes/host/ProjectUtils.h"
#include "dialog_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "foundation/QuestionDialog.h"
#include "splash_shot_fixture.h"

namespace dialogtest {
namespace {

struct Rgb {
    int r, g, b;
};

class DialogScreenshotTest : public gametest::SplashShotTest {
protected:
    // The pixel under a design point of the last frame.
    Rgb pixelAt(SDL_Surface* frame, engine::Vec2 design) const
    {
        // Design y grows upwards while surface rows run from the top, so the row is counted back
        // from the last one: in a frame 768 high, design y 0 reads row 767. The row offset goes
        // through pitch because SDL may pad rows, and a pixel is read as four bytes with red
        // first. The point must lie inside the frame.
        const float scale = engine::Director::getInstance().getDesignToPixelScale();
        const int x = static_cast<int>(design.x * scale), y = frame->h - 1 - static_cast<int>(design.y * scale);
        const auto* p = static_cast<const uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_F(DialogScreenshotTest, AQuestionSettlesInTheCentreOfTheSplashLegibleAtTheNarrowestWindow)
{
    ASSERT_NE(openSplash(), nullptr);
    engine::Director& stage = engine::Director::getInstance();

    nembrisk::QuestionDialog* dialog = nembrisk::QuestionDialog::dialog();
    ASSERT_NE(dialog, nullptr);
    const engine::Size win = stage.getWinSize();
    // The panel starts half a window left of the left edge. The transition has to carry it one
    // full window width to the right to reach the centre checked at the end.
    dialog->getDialogNode()->setPosition(-win.width / 2, win.height / 2);
    dialog->build("Do you really want to leave the mine? Your gold stays in the bank.", "Yes",
                  engine::CallFunc::create([] {}), "No", nullptr);
    nembrisk::DialogDirector::sharedDirector()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
    runFor(1.2);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qz-dialog-shots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "question-dialog-1024x768.png").string();
    ASSERT_TRUE(target->saveScreenshot(path));
    std::cout << "question dialog screenshot: " << path << std::endl;

    // The surface belongs to the test from here on, hence the SDL_FreeSurface at the end.
    SDL_Surface* frame = target->readPixels();
    ASSERT_NE(frame, nullptr);
    const engine::Node* panel = dialog->getDialogNode();
    const Rgb sheet = pixelAt(frame, panel->convertToWorldSpace({40, 150}));
    EXPECT_GT(sheet.r, 200) << "parchment inside the board";
    EXPECT_GT(sheet.g, 180);
    // Brightness alone would let plain white through: 255, 255, 255 passes the two checks above
    // but fails here, as 255 is not above 280.
    EXPECT_GT(sheet.r, sheet.b + 25);
    const Rgb wood = pixelAt(frame, panel->convertToWorldSpace({8, 60}));
    EXPECT_LT(wood.r, 200) << "a wooden frame round it";
    EXPECT_GT(wood.r, wood.b + 30);
    // Samples 12 units in from the left edge at 70% of the height, y 28 on a button 40 high, to
    // read the face away from its middle.
    const auto buttonFace = [&](const engine::Node* button) {
        return pixelAt(frame, button->convertToWorldSpace({12, button->getContentSize().height * 0.7f}));
    };
    const Rgb yes = buttonFace(dialog->getPositiveButton());
    EXPECT_GT(yes.g, yes.r + 30) << "the positive button is green";
    const Rgb no = buttonFace(dialog->getNegativeButton());
    EXPECT_GT(no.r, no.g + 60) << "the negative button is red";
    EXPECT_NEAR(panel->getPositionX(), win.width / 2, 0.5);
    // For a centred panel, 40 units in total means at least 20 on each side.
    EXPECT_LE(panel->getContentSize().width, win.width - 40) << "room on both sides of the narrowest window";
    SDL_FreeSurface(frame);
}

} // namespace
} // namespace dialogtest
