#pragma once
// The game's own dialogs over the dialog tests' parent scene: the string table in English, a
// settings store of the test's own, a host that records the leaderboard and the link calls, and
// small scene files of the game's dialogs and the developer screen written into the test's data
// folder with exactly the members, tags and selectors the game needs (they are found before the
// shipped ones). Frames the sheets do not hold yet get stand-ins.
#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "engine/scene/ControlButton.h"

namespace dialogtest {

class GameDialogTest : public DialogTest {
protected:
    // Tags of one marker picture on each test page, to tell the pages apart.
    static constexpr int kFirstPageMarkerTag = 31;
    static constexpr int kSecondPageMarkerTag = 32;
    static constexpr int kThirdPageMarkerTag = 33;

    void SetUp() override;
    void TearDown() override;

    // Opens `dialog` as the game does (standard slide-in) and lets it settle in the centre.
    void openAndSettle(nembrisk::Dialog* dialog);
    // A press of the button as the player makes it: a tap on its centre, dispatched next frame.
    void press(engine::ControlButton* button);
    // The first control button under `root` whose resting picture is `frameName`, or null.
    static engine::ControlButton* buttonShowing(engine::Node* root, const std::string& frameName);
    // Whether the button shows the named frames at rest and pressed.
    static bool showsPictures(engine::ControlButton* button, const std::string& normal, const std::string& highlighted);
    // Whether a sound or music switch shows its pictures for `on`.
    static bool showsSoundPictures(engine::ControlButton* button, bool on);
    static bool showsMusicPictures(engine::ControlButton* button, bool on);
    // The text of `key` in the string table's current language.
    static std::string text(const char* key);
    // True while the parent's sprite neither ticks nor moves.
    bool parentSceneFrozen();

    // Leaderboard submissions: (leaderboard id, score).
    std::vector<std::pair<std::string, int>> submitted;
    // Host calls of the link path, as "class method param".
    std::vector<std::string> hostCalls;
};

} // namespace dialogtest
