#pragma once
// The main menu as the player meets it: the shipped scene file on the game's sheets, the string
// table in English, a settings store of the test's own, the local time of day and the window the
// test asks for, and a host that records what the menu asks of it. Pictures the resources do not
// hold yet get stand-ins, so the menu's behaviour is tested apart from its art.
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "Classes/menu/MenuScene.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "foundation/Dialog.h"
#include "foundation/DialogDirector.h"

namespace engine {
class Scene;
class Sprite;
}

namespace menutest {

// The file name (without folders) of the image the sprite shows, or "".
std::string pictureOf(const engine::Sprite* sprite);

class MenuTest : public gametest::GameTest {
protected:
    static constexpr int kAutomatic = 0;
    static constexpr int kDay = 1;
    static constexpr int kNight = 2;
    static constexpr int kRandom = 3;

    void SetUp() override;
    void TearDown() override;

    // Sets the window, the background mode and the local time of day (an hour of -1 keeps the
    // clock where it is), then runs a new menu scene (one frame). `firstVisit` leaves the
    // first-visit flag as a fresh install has it.
    MenuScene* showMenu(int hour = 12, int minute = 0, int mode = kAutomatic, bool firstVisit = false, int widthPixels = 1136,
                        int heightPixels = 640);
    // Moves the clock forward to the next `hour`:`minute` (UTC; the manual clock's local time).
    void advanceToTimeOfDay(int hour, int minute);

    // A press as the player makes it: a tap on the centre, dispatched and handled next frame.
    void press(engine::Node* buttonOrItem);
    // The running scene, and the full-screen scene under a transition once it has handed over.
    engine::Scene* running() const;
    // Whether the button shows the named frames at rest and pressed.
    static bool showsPictures(const engine::ControlButton* button, const std::string& normal, const std::string& pressed);
    // The world position of a node's anchor point.
    static engine::Vec2 worldPositionOf(const engine::Node* node);
    // The x of the window's right edge in design units.
    static float windowWidth();
    // The top dialog of the dialog director, or null.
    static nembrisk::Dialog* topDialog();

    MenuScene* menu = nullptr;
    // What the menu asked of the host, one line a call: "locateBannerAds 0 1", "finishActivity",
    // and the host's link services as "ActivityUtils openURL https://...".
    std::vector<std::string> hostCalls;
    // What the host answers.
    bool hostHasBanner = false;
    std::string hostMoreGamesLink = "https://games.nembrisk.example/more";

    std::size_t countHostCalls(const std::string& line) const;
};

} // namespace menutest
