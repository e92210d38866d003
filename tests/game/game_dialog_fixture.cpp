/*
 * Gives dialog tests a data folder of their own and shorthand for opening, pressing and inspecting
 * dialogs. SetUp writes the JSON scenes held here to disk, lists that folder ahead of the game's
 * resource paths, fills in missing switch pictures, loads the English strings and hooks two host
 * channels, so that submitted scores and string calls land in lists of the fixture. A test then
 * opens a dialog with openAndSettle, presses its buttons and compares pictures, texts or those
 * lists. Both hooks write into the fixture, so it must outlive whatever can call them.
 */
#include "game_dialog_fixture.h"

#include <fstream>
#include <memory>

#include "Classes/core/GameConfig.h"
#include "Classes/host/HostPlatform.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "foundation/HostCalls.h"
#include "foundation/StringResource.h"

namespace dialogtest {

namespace {

// The pause dialog: the panel with the two switches, the language button, the instruction, next
// level and exit level buttons and the close button, none overlapping.
constexpr const char* kPauseDialogScene = R"({"version": 1, "root": {"class": "PauseDialog", "children": [
  {"class": "LayerColor", "color": "#140A04", "opacity": 140, "size": ["100%", "100%"]},
  {"class": "Sprite", "frame": "dialog-panel.png", "anchor": [0.5, 0.5], "position": ["50%", "50%"],
   "member": {"name": "dialogNode", "target": "root"}, "children": [
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [40, 160], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "soundBtn", "target": "root"}, "selector": {"name": "onSoundButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [90, 160], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "music-on-btn-0.png", "highlighted": "music-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "musicBtn", "target": "root"}, "selector": {"name": "onMusicButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [224, 50], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "english-btn-0.png", "highlighted": "english-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "languageBtn", "target": "root"}, "selector": {"name": "onLanguageButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [224, 100], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-green-0.png", "highlighted": "dialog-button-green-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "instructionBtn", "target": "root"}, "selector": {"name": "onInstructionButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [80, 100], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-gold-0.png", "highlighted": "dialog-button-gold-1.png", "disabled": "dialog-button-red-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "nextLevelBtn", "target": "root"}, "selector": {"name": "onNextLevelButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [80, 50], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-red-0.png", "highlighted": "dialog-button-red-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "exitLevelBtn", "target": "root"}, "selector": {"name": "onExitLevelButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": ["100%-12", "100%-10"], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-close-0.png", "highlighted": "dialog-close-1.png"}, "titles": {"normal": ""},
     "selector": {"name": "onCloseButtonClickListener:", "target": "root"}}
  ]}
]}})";

// The instruction dialog with its first page (tag 23: text tag 24 and a marker picture), the next
// button and the close button.
constexpr const char* kInstructionDialogScene = R"({"version": 1, "root": {"class": "InstructionDialog", "children": [
  {"class": "LayerColor", "color": "#140A04", "opacity": 140, "size": ["100%", "100%"]},
  {"class": "Sprite", "frame": "dialog-panel.png", "anchor": [0.5, 0.5], "position": ["50%", "50%"],
   "member": {"name": "dialogNode", "target": "root"}, "children": [
    {"class": "Node", "tag": 23, "position": [0, 0], "children": [
      {"class": "Label", "tag": 24, "text": "", "font": "font/Marker Felt.ttf", "fontSize": 15,
       "dimensions": [260, 60], "anchor": [0.5, 0.5], "position": [152, 150]},
      {"class": "Sprite", "tag": 31, "frame": "gold-0-0.png", "position": [152, 90]}
    ]},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [152, 30], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-green-0.png", "highlighted": "dialog-button-green-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "nextBtn", "target": "root"}, "selector": {"name": "onNextButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [292, 184], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-close-0.png", "highlighted": "dialog-close-1.png"}, "titles": {"normal": ""},
     "selector": {"name": "onCloseButtonClickListener:", "target": "root"}}
  ]}
]}})";

// The second instruction page is a bare Node without members or selectors, so its parts can be
// reached only through their tags. The text label repeats tag 24 and the geometry of the first
// page, which lets one lookup serve whichever page is up, while the marker picture has a tag of
// its own (32 here, 31 on the first page) that tells a test which page it is looking at.
constexpr const char* kInstruction2Scene = R"({"version": 1, "root": {"class": "Node", "children": [
  {"class": "Label", "tag": 24, "text": "", "font": "font/Marker Felt.ttf", "fontSize": 15,
   "dimensions": [260, 60], "anchor": [0.5, 0.5], "position": [152, 150]},
  {"class": "Sprite", "tag": 32, "frame": "dynamite.png", "position": [152, 90]}
]}})";

// The third page keeps the tag 24 label but makes it 40 high instead of 60. Centred at y 160 it
// covers 140 to 180, so its top edge stays where the first two pages have it (150 + 30 = 180) and
// the row at y 100 gets more room. The tag 21 label is anchored at its left edge, so it covers x
// 80 to 200, between the bag and the diamond. The 600 is fixed text without a tag, while the two
// tagged labels start empty.
constexpr const char* kInstruction3Scene = R"({"version": 1, "root": {"class": "Node", "children": [
  {"class": "Label", "tag": 24, "text": "", "font": "font/Marker Felt.ttf", "fontSize": 15,
   "dimensions": [260, 40], "anchor": [0.5, 0.5], "position": [152, 160]},
  {"class": "Sprite", "tag": 33, "frame": "treasure-bag.png", "position": [60, 100]},
  {"class": "Label", "tag": 21, "text": "", "font": "font/Marker Felt.ttf", "fontSize": 13,
   "dimensions": [120, 40], "anchor": [0, 0.5], "position": [80, 100]},
  {"class": "Sprite", "frame": "diamond-0.png", "position": [200, 100]},
  {"class": "Label", "text": "600", "font": "font/Marker Felt.ttf", "fontSize": 13, "position": [230, 100]}
]}})";

// The options dialog: the two switches and the language button in the top row, the instruction,
// about and background buttons, the developer entry in a menu of its own, and the close button.
constexpr const char* kOptionDialogScene = R"({"version": 1, "root": {"class": "OptionDialog", "children": [
  {"class": "LayerColor", "color": "#140A04", "opacity": 140, "size": ["100%", "100%"]},
  {"class": "Sprite", "frame": "dialog-panel.png", "anchor": [0.5, 0.5], "position": ["50%", "50%"],
   "member": {"name": "dialogNode", "target": "root"}, "children": [
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [40, 150], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "soundBtn", "target": "root"}, "selector": {"name": "onSoundButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [90, 150], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "music-on-btn-0.png", "highlighted": "music-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "musicBtn", "target": "root"}, "selector": {"name": "onMusicButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [150, 150], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "english-btn-0.png", "highlighted": "english-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "languageBtn", "target": "root"}, "selector": {"name": "onLanguageButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [80, 100], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-green-0.png", "highlighted": "dialog-button-green-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "instructionBtn", "target": "root"}, "selector": {"name": "onInstructionButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [224, 100], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-gold-0.png", "highlighted": "dialog-button-gold-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "aboutBtn", "target": "root"}, "selector": {"name": "onAboutButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [80, 45], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-red-0.png", "highlighted": "dialog-button-red-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "backgroundBtn", "target": "root"}, "selector": {"name": "onBackgroundButtonClickListener:", "target": "root"}},
    {"class": "Menu", "position": [0, 0], "children": [
      {"class": "MenuItemImage", "anchor": [0.5, 0.5], "position": [224, 45],
       "normal": "dialog-button-green-0.png", "selected": "dialog-button-green-1.png",
       "member": {"name": "debugOptionMenuItem", "target": "root"},
       "selector": {"name": "onDebugOptionMenuClickListener:", "target": "root"}}
    ]},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": ["100%-12", "100%-10"], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-close-0.png", "highlighted": "dialog-close-1.png"}, "titles": {"normal": ""},
     "selector": {"name": "onCloseButtonClickListener:", "target": "root"}}
  ]}
]}})";

// The about dialog: the name and the rights notice above two rows of three link buttons.
constexpr const char* kAboutDialogScene = R"({"version": 1, "root": {"class": "AboutDialog", "children": [
  {"class": "LayerColor", "color": "#140A04", "opacity": 140, "size": ["100%", "100%"]},
  {"class": "Sprite", "frame": "dialog-panel.png", "anchor": [0.5, 0.5], "position": ["50%", "50%"],
   "member": {"name": "dialogNode", "target": "root"}, "children": [
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 20, "anchor": [0.5, 0.5], "position": [152, 165],
     "member": {"name": "gameNameLabel", "target": "root"}},
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 11, "anchor": [0.5, 0.5], "position": [152, 140],
     "member": {"name": "copyrightLabel", "target": "root"}},
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 11, "anchor": [0.5, 0.5], "position": [152, 126],
     "member": {"name": "versionLabel", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [70, 90], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "emailBtn", "target": "root"}, "selector": {"name": "onEmailButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [152, 90], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "websiteBtn", "target": "root"}, "selector": {"name": "onWebsiteButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [234, 90], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "googleplusBtn", "target": "root"}, "selector": {"name": "onGooglePlusButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [70, 40], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "youtubeBtn", "target": "root"}, "selector": {"name": "onYoutubeButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [152, 40], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "twitterBtn", "target": "root"}, "selector": {"name": "onTwitterButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [234, 40], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "sound-on-btn-0.png", "highlighted": "sound-on-btn-1.png"}, "titles": {"normal": ""},
     "member": {"name": "forumBtn", "target": "root"}, "selector": {"name": "onForumButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": ["100%-12", "100%-10"], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-close-0.png", "highlighted": "dialog-close-1.png"}, "titles": {"normal": ""},
     "selector": {"name": "onCloseButtonClickListener:", "target": "root"}}
  ]}
]}})";

// The resume question: five labels, resume and new game, and the close button.
constexpr const char* kResumeSavedGameDialogScene = R"({"version": 1, "root": {"class": "ResumeSavedGameDialog", "children": [
  {"class": "LayerColor", "color": "#140A04", "opacity": 140, "size": ["100%", "100%"]},
  {"class": "Sprite", "frame": "dialog-panel.png", "anchor": [0.5, 0.5], "position": ["50%", "50%"],
   "member": {"name": "dialogNode", "target": "root"}, "children": [
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 14, "position": [152, 170],
     "member": {"name": "yourSavedGameIsLabel", "target": "root"}},
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 16, "position": [100, 145],
     "member": {"name": "levelLabel", "target": "root"}},
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 16, "position": [204, 145],
     "member": {"name": "moneyLabel", "target": "root"}},
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 14, "position": [152, 115],
     "member": {"name": "questionLabel", "target": "root"}},
    {"class": "Label", "text": "", "font": "font/Marker Felt.ttf", "fontSize": 11, "position": [152, 90],
     "member": {"name": "cautionLabel", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [80, 40], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-green-0.png", "highlighted": "dialog-button-green-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "resumeBtn", "target": "root"}, "selector": {"name": "onResumeButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": [224, 40], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-button-gold-0.png", "highlighted": "dialog-button-gold-1.png"},
     "titles": {"normal": "?"}, "font": "font/Marker Felt.ttf", "fontSize": 16,
     "member": {"name": "newGameBtn", "target": "root"}, "selector": {"name": "onNewGameButtonClickListener:", "target": "root"}},
    {"class": "ControlButton", "anchor": [0.5, 0.5], "position": ["100%-12", "100%-10"], "zoomOnTouchDown": false,
     "backgrounds": {"normal": "dialog-close-0.png", "highlighted": "dialog-close-1.png"}, "titles": {"normal": ""},
     "selector": {"name": "onCloseButtonClickListener:", "target": "root"}}
  ]}
]}})";

// The developer screen: a dark backdrop, the option menu the toggles go into, and a close item.
constexpr const char* kDebugOptionScene = R"({"version": 1, "root": {"class": "DebugOptionScene", "size": ["100%", "100%"], "children": [
  {"class": "LayerColor", "color": "#101418", "opacity": 255, "size": ["100%", "100%"]},
  {"class": "Menu", "position": ["50%", "100%-60"], "member": {"name": "optionMenu", "target": "root"}},
  {"class": "Menu", "position": [0, 0], "children": [
    {"class": "MenuItemLabel", "text": "Close", "font": "font/Marker Felt.ttf", "fontSize": 18, "position": ["50%", 40],
     "selector": {"name": "onCloseMenuClickListener:", "target": "root"}}
  ]}
]}})";

// The switch pictures, until the sheets hold them (40 × 40 units, as drawn).
constexpr const char* kSwitchFrames[] = {
    "sound-on-btn-0.png", "sound-on-btn-1.png", "sound-off-btn-0.png", "sound-off-btn-1.png",
    "music-on-btn-0.png", "music-on-btn-1.png", "music-off-btn-0.png", "music-off-btn-1.png",
};

// A host that overrides score submission alone and inherits the rest of HostPlatform. Scores go to
// a list outside the object, because the host is handed over to HostPlatform and the test would
// otherwise have no direct way to read them back.
class LeaderboardHost : public HostPlatform {
public:
    explicit LeaderboardHost(std::vector<std::pair<std::string, int>>& submitted) : submitted_(submitted) {}
    // Entries are appended in call order and repeats are kept, so a test can also notice a score
    // submitted twice. The id is turned into a std::string, so it must not be null.
    void submitHighScore(const char* leaderboardId, int score) override { submitted_.emplace_back(leaderboardId, score); }

private:
    // A reference, not a copy: the list belongs to the fixture and has to live as long as scores
    // can still be submitted through this host.
    std::vector<std::pair<std::string, int>>& submitted_;
};

} // namespace

// Builds the environment in layers: the base fixture, then the scene files and the search paths
// that lead to them, then pictures and strings, and last the host hooks. A dialog should be
// created only after all of this, since it draws on each of these layers.
void GameDialogTest::SetUp()
{
    DialogTest::SetUp();
    const std::string dir = dataDir();
    // Each stream is a temporary that closes at the end of its own statement, so the file is
    // complete on disk before anything can load it. The member and selector names inside the
    // scenes tie nodes to the root object, so renaming one in a dialog class means renaming it
    // here as well.
    std::ofstream(dir + "/PauseDialog.scene") << kPauseDialogScene;
    std::ofstream(dir + "/InstructionDialog.scene") << kInstructionDialogScene;
    std::ofstream(dir + "/Instruction2.scene") << kInstruction2Scene;
    std::ofstream(dir + "/Instruction3.scene") << kInstruction3Scene;
    std::ofstream(dir + "/OptionDialog.scene") << kOptionDialogScene;
    std::ofstream(dir + "/AboutDialog.scene") << kAboutDialogScene;
    std::ofstream(dir + "/ResumeSavedGameDialog.scene") << kResumeSavedGameDialogScene;
    std::ofstream(dir + "/DebugOptionScene.scene") << kDebugOptionScene;
    // The test folder is put first and the game's own resource paths follow in their configured
    // order, so the scenes written above are listed ahead of the game's folders while fonts and
    // other resources stay reachable. The list is built whole and passed in one call.
    std::vector<std::string> paths{dir};
    paths.insert(paths.end(), config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
    engine::FileUtils::getInstance().setSearchPaths(paths);

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* name : kSwitchFrames) {
        if (!frames.spriteFrameByName(name)) enginetest::addStandInFrame(name, 160);
    }

    // The string table is a shared instance, so it is loaded afresh for each test. Otherwise a
    // test that switches the language would leave its choice to the next one.
    nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, "english");
    // HostPlatform takes over the host object, while the list it fills stays with the fixture.
    HostPlatform::setCurrent(std::make_unique<LeaderboardHost>(submitted));
    // Each call becomes one line of class, method and parameter with single spaces between them,
    // in call order. An empty parameter still leaves its separator, so class A, method b and an
    // empty parameter give "A b " with a trailing space, and an expected value has to include it.
    // None of the three pointers may be null, as they are joined into a std::string.
    nembrisk::setHostStringCallBackend([this](const char* className, const char* methodName, const char* param) {
        hostCalls.push_back(std::string(className) + " " + methodName + " " + param);
    });
    // Cleared last, so that whatever the setup logged is not mistaken for output of the test.
    clearLog();
}

void GameDialogTest::TearDown()
{
    // The callback captures this fixture, so it is removed while the fixture is still alive. Doing
    // it before the base cleanup also keeps host calls made during that cleanup out of hostCalls.
    nembrisk::setHostStringCallBackend({});
    DialogTest::TearDown();
}

// Shows a dialog through the same in-transition the game helper supplies and runs time on until
// the panel should have come to rest. Tests that tap need this wait, because a button's centre is
// worked out from where the panel is at that moment.
void GameDialogTest::openAndSettle(nembrisk::Dialog* dialog)
{
    // A fatal assertion in a helper ends only the helper. The calling test carries on after the
    // failure, so it must not rely on the dialog being there unless it checks for itself.
    ASSERT_NE(dialog, nullptr);
    director()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
    runFor(1.1);
}

// Goes through a touch at the button's centre instead of calling the listener, so the wiring from
// touch to listener is tested too. The button has to be on screen and at rest, which openAndSettle
// sees to for a freshly opened dialog.
void GameDialogTest::press(engine::ControlButton* button)
{
    ASSERT_NE(button, nullptr);
    tap(centreOf(button));
    // One more frame runs after the tap, so work put off until the next update is done before the
    // test looks at the result.
    step();
}

// Finds a button that has no member name, such as the close buttons, by its normal picture. The
// search goes depth first and returns the first match. For the pause dialog and
// "dialog-close-0.png" it passes the backdrop, descends into the panel and stops at the last
// button there. A picture used more than once is ambiguous: in the about dialog
// "sound-on-btn-0.png" is on all six link buttons, so the email button, first in the scene, is the
// one to expect.
engine::ControlButton* GameDialogTest::buttonShowing(engine::Node* root, const std::string& frameName)
{
    if (!root) return nullptr;
    // Looked up by name once per level of the search; an unknown name gives null, and then no
    // button can match.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().spriteFrameByName(frameName);
    for (engine::Node* child : root->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        // Frames are compared by address, which works because buttons and this lookup share the
        // cache. The test on frame matters: without it, an unknown picture name would match a
        // button that has no normal background, since both sides would be null.
        if (button && frame && button->getBackgroundSpriteFrameForState(engine::kControlStateNormal) == frame) return button;
        // The child itself is tested before its descendants, and the search also goes on inside
        // buttons that did not match. The root passed in by the caller is never tested, only what
        // lies below it.
        if (engine::ControlButton* found = buttonShowing(child, frameName)) return found;
    }
    return nullptr;
}

// True only if the button wears both pictures, so a switch that changed its normal state but kept
// the old highlighted one is caught.
bool GameDialogTest::showsPictures(engine::ControlButton* button, const std::string& normal, const std::string& highlighted)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // The order of the operands counts: a null button stops the chain before it is used, and a
    // normal picture missing from the cache gives false instead of matching an equally missing
    // background.
    return button && frames.spriteFrameByName(normal) &&
           button->getBackgroundSpriteFrameForState(engine::kControlStateNormal) == frames.spriteFrameByName(normal) &&
           button->getBackgroundSpriteFrameForState(engine::kControlStateHighlighted) == frames.spriteFrameByName(highlighted);
}

// Answers whether the button wears the pictures for the given state. False does not prove the
// opposite state, since a null button gives false for both on and off; to check that a switch is
// off, expect true with on set to false.
bool GameDialogTest::showsSoundPictures(engine::ControlButton* button, bool on)
{
    return on ? showsPictures(button, "sound-on-btn-0.png", "sound-on-btn-1.png")
              : showsPictures(button, "sound-off-btn-0.png", "sound-off-btn-1.png");
}

// The music switch has a picture set of its own, so a music button that was given the sound
// pictures fails here for either state.
bool GameDialogTest::showsMusicPictures(engine::ControlButton* button, bool on)
{
    return on ? showsPictures(button, "music-on-btn-0.png", "music-on-btn-1.png")
              : showsPictures(button, "music-off-btn-0.png", "music-off-btn-1.png");
}

// Expected wording comes from the same string table the game uses, so tests name keys and need no
// copies of the text. The result is a string of its own: text fetched before a language change
// keeps the old wording, so fetch it again afterwards to compare with a relabelled dialog.
std::string GameDialogTest::text(const char* key)
{
    return nembrisk::StringResource::sharedInstance()->getString(key)->getString();
}

// Checks that the scene under a dialog stands still, by letting frames pass and looking for a
// trace of them on its sprite. Both traces must be unchanged: a scene whose counter stopped but
// whose sprite still slides is not frozen, nor is one whose sprite rests while the counter runs.
// The call itself moves time on by three frames, for an open dialog too.
bool GameDialogTest::parentSceneFrozen()
{
    const int ticks = spriteTicks;
    // Read before the steps, as the comparison needs the old value. Exact equality is right for
    // this float: a position nobody writes to keeps the same value, so no tolerance is needed and
    // even a tiny move counts.
    const float x = sprite->getPositionX();
    step(3);
    return spriteTicks == ticks && sprite->getPositionX() == x;
}

} // namespace dialogtest
