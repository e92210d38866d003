// A phone's events through the one host loop (engine/host/HostLoop), the real one, headless on the
// manual clock: the game on its real scenes gets SDL's events as SDL's Android activity sends them
// (the app sent away and back, the system short of memory or ending the game, fingers, the back
// key, a lost drawing surface, the phone turned), and the loop runs the frames.
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Classes/dialogs/PauseDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/menu/MenuScene.h"
#include "Classes/state/PlayState.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/host/HostLoop.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/TextModule.h"
#include "flow_fixture.h"
#include "support/Photograph.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

// What the loop logs as it runs the application's handlers.
constexpr const char* kWentAway = "host: the game goes to the background";
constexpr const char* kCameBack = "host: the game comes back to the foreground";

// Drives the loop through SDL's own queue: the push helpers put an event in, and the next
// loopFrames or pollEvents takes it out. Nothing reaches the game until one of those runs, so
// events pushed together arrive in one frame.
class PhoneEventsTest : public flowtest::FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the process, so events left from an earlier test would otherwise be
        // the first this one sees.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        FlowTest::TearDown();
    }

    // SDL copies the event into its queue, so a local one may be pushed. The return value is 1 for
    // queued, 0 for filtered out and negative for an error; anything but 1 fails here and not
    // later as an unexplained missing reaction.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void push(Uint32 type)
    {
        SDL_Event event{};
        event.type = type;
        push(event);
    }
    static void pushWindow(Uint8 what, int data1 = 0, int data2 = 0)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        push(event);
    }
    static void pushKey(SDL_Scancode scancode, SDL_Keycode key, bool repeat = false)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = key;
        push(event);
    }
    // A finger of the touch screen at `scenePoint` of the running scene, as SDL gives it: the
    // window's width and height as 0 .. 1.
    static void pushFinger(Uint32 type, SDL_FingerID finger, engine::Vec2 scenePoint)
    {
        const engine::Director& director = engine::Director::getInstance();
        // From scene to view units through the fit, then to pixels, then to fractions of the
        // window. SDL counts y down from the top and the scene up from the bottom, hence the 1
        // minus. With 2 pixels per unit and a 1136 x 640 frame, the view point (284, 80) gives x =
        // 568 / 1136 = 0.5 and y = 1 - 160 / 640 = 0.75.
        const engine::Vec2 view = director.getSceneFit().sceneToView().apply(scenePoint);
        const engine::Size frame = director.getFrameSize();
        const float pixelsPerUnit = frame.height / director.getDesignResolutionSize().height;
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = view.x * pixelsPerUnit / frame.width;
        event.tfinger.y = 1 - view.y * pixelsPerUnit / frame.height;
        push(event);
    }

    // Frames of the loop; false when one of the events ended the run.
    bool loopFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (!loop.stepOnManualClock(clock, kFrame)) return false;
        }
        return true;
    }
    // The 0.5 rounds to the nearest frame, so that a product just under a whole number does not
    // lose one: 1.1 seconds is 66 frames, 30 seconds 1800.
    bool loopFor(double seconds) { return loopFrames(static_cast<int>(seconds * 60 + 0.5)); }

    // A level at play with its clock running, its pictures on a drawing target.
    LevelScene* playLevel()
    {
        LevelScene* level = startPlaying("1a");
        if (level) loopFor(3);
        // Asks the stage again instead of returning the pointer from before the 3 seconds: if the
        // level has gone by then, the caller gets null and not a stale pointer.
        return runningLayer<LevelScene>();
    }
    // An empty string stands for a missing label, so a test that compares two clocks first checks
    // for it; otherwise two missing labels would compare as equal.
    static std::string levelClock(LevelScene* level) { return level->getTimeLabel() ? level->getTimeLabel()->getString() : ""; }

    // A text that was never logged gets the number of lines, an index past the end, so it counts
    // as later than any logged line.
    std::size_t firstLogged(const std::string& text) const
    {
        for (std::size_t i = 0; i < logLines().size(); ++i) {
            if (logLines()[i].find(text) != std::string::npos) return i;
        }
        return logLines().size();
    }

    engine::HostLoop loop;
};

// Photographs drawn with the game's fonts into one offscreen target.
class PhoneEventsPictureTest : public PhoneEventsTest {
protected:
    void SetUp() override
    {
        PhoneEventsTest::SetUp();
        engine::text::install();
        target = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override
    {
        // Order matters: the scene goes first, as its nodes hold textures, the fixture's own
        // take-down follows, then the fonts, and the renderer last, since textures uploaded to it
        // must be freed before it is.
        engine::Director::getInstance().reset();
        PhoneEventsTest::TearDown();  // textures go while their renderer still lives
        engine::text::uninstall();
        target.reset();
    }
    enginetest::Picture photograph() { return enginetest::photographRunningScene(*target, kWidth, kHeight); }
    static bool samePixels(const SDL_Surface* a, const SDL_Surface* b)
    {
        // One memcmp over the whole buffer needs equal pitch, as it includes any padding at the
        // row ends. A missing picture counts as different, even against another missing one, so a
        // failed photograph cannot pass.
        if (!a || !b || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
        return std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
    }

    std::unique_ptr<engine::SdlRenderer> target;
};

// Depth first, a node before its children and the children in order; the root itself can be the
// match, and a null root gives null.
template <class T>
T* findFirst(engine::Node* root)
{
    if (!root) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findFirst<T>(child)) return found;
    }
    return nullptr;
}

// ---- away and back -------------------------------------------------------------------

TEST_F(PhoneEventsTest, BackgroundThenForegroundThirtySecondsLaterPostsThemAndLeavesTheLevelsClockAsItWas)
{
    LevelScene* level = playLevel();
    ASSERT_NE(level, nullptr);
    const std::string clockBefore = levelClock(level);
    ASSERT_NE(clockBefore, "");

    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERBACKGROUND);
    ASSERT_TRUE(loopFor(30));  // the loop keeps turning on a phone in the background
    EXPECT_TRUE(loop.inBackground());
    push(SDL_APP_WILLENTERFOREGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    ASSERT_TRUE(loopFrames(1));

    EXPECT_FALSE(loop.inBackground());
    ASSERT_EQ(countPosted("app-goto-foreground"), 1u);
    auto* away = dynamic_cast<engine::Double*>(lastPostedObject("app-goto-foreground"));
    ASSERT_NE(away, nullptr);
    // The going and the return are handled at the same point of their frames, 1800 frames apart,
    // and 1800 / 60 = 30. The notification carries the time away in seconds.
    EXPECT_DOUBLE_EQ(away->getValue(), 30.0);
    EXPECT_EQ(levelClock(level), clockBefore) << "the time away does not count against the level";
    EXPECT_EQ(runningLayer<LevelScene>(), level);
}

// However the window's and the app's events mix, the background handler runs once when the game
// goes, the foreground handler once when everything says it is back, in that order.
TEST_F(PhoneEventsTest, EveryMixOfWindowAndAppEventsRunsTheHandlersOnceEachInOrder)
{
    struct Event {
        Uint32 type;
        Uint8 window;  // for SDL_WINDOWEVENT
    };
    // In these names "Back" is the background and "Front" the foreground: willBack and didBack
    // send the game away, while Case::back below holds the events that bring it home.
    const Event willBack{SDL_APP_WILLENTERBACKGROUND, 0};
    const Event didBack{SDL_APP_DIDENTERBACKGROUND, 0};
    const Event willFront{SDL_APP_WILLENTERFOREGROUND, 0};
    const Event didFront{SDL_APP_DIDENTERFOREGROUND, 0};
    const Event focusLost{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST};
    const Event focusGained{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED};
    const Event minimised{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED};
    const Event restored{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED};
    struct Case {
        const char* what;
        std::vector<Event> away;
        std::vector<Event> back;
        bool framesBetweenEvents;  // each event in a frame of its own, or all in one
        bool backWithTheLast;      // the last of `back` takes back the last "away" (else an earlier one did)
    };
    // In the first row the return is complete at willFront already, so didFront changes nothing
    // and the last flag is false. In the second row focusLost is still open after both app events,
    // so the game stays away until focusGained and the flag is true.
    const Case cases[] = {
        {"a phone's app events", {willBack, didBack}, {willFront, didFront}, false, false},
        {"the focus lost with the app sent away", {focusLost, willBack, didBack}, {willFront, didFront, focusGained}, false, true},
        {"app events with the focus between them", {willBack, focusLost, didBack, minimised}, {willFront, restored, didFront, focusGained}, false, true},
        {"the same, a frame apart", {willBack, focusLost, didBack, minimised}, {willFront, restored, didFront, focusGained}, true, true},
        {"the window first, then the app", {focusLost, minimised, willBack, didBack}, {restored, focusGained, willFront, didFront}, true, false},
        {"a desktop's minimise", {minimised, focusLost}, {restored, focusGained}, false, true},
        {"only the focus", {focusLost}, {focusGained}, false, true},
        {"the app back before the window", {minimised, willBack, didBack}, {willFront, didFront, restored}, true, true},
    };
    // With framesBetween false the events sit in the queue together and the one frame at the end
    // takes them all. With it true that last frame finds the queue empty.
    auto pushAll = [this](const std::vector<Event>& events, bool framesBetween) {
        for (const Event& event : events) {
            if (event.type == SDL_WINDOWEVENT) {
                pushWindow(event.window);
            } else {
                push(event.type);
            }
            if (framesBetween) loopFrames(1);
        }
        loopFrames(1);
    };
    // One menu and one loop serve all the rows, so each row must end in the foreground, or the
    // next would start in the background and its going would not be logged.
    showMenu();
    for (const Case& c : cases) {
        clearLog();
        clearPosted();
        pushAll(c.away, c.framesBetweenEvents);
        EXPECT_TRUE(loop.inBackground()) << c.what;
        EXPECT_EQ(countLogged(kWentAway), 1u) << c.what;
        EXPECT_EQ(countLogged(kCameBack), 0u) << c.what;
        EXPECT_FALSE(engine::Director::getInstance().isAnimating()) << c.what << ": the background handler ran";

        // Nothing until every event that said "away" has been taken back.
        std::vector<Event> allButLast(c.back.begin(), c.back.end() - 1);
        // For a row with a single return event, such as the focus alone, this list is empty: a
        // frame runs with no news and the game must still be away.
        pushAll(allButLast, c.framesBetweenEvents);
        EXPECT_EQ(loop.inBackground(), c.backWithTheLast) << c.what;
        EXPECT_EQ(countPosted("app-goto-foreground"), c.backWithTheLast ? 0u : 1u) << c.what;
        // Where the game was already back, this late event must not run the foreground handler
        // again, which the counts of exactly one below check.
        pushAll({c.back.back()}, false);

        EXPECT_FALSE(loop.inBackground()) << c.what;
        EXPECT_EQ(countLogged(kWentAway), 1u) << c.what;
        EXPECT_EQ(countLogged(kCameBack), 1u) << c.what;
        EXPECT_EQ(countPosted("app-goto-foreground"), 1u) << c.what << ": the foreground handler ran once";
        EXPECT_LT(firstLogged(kWentAway), firstLogged(kCameBack)) << c.what;
        EXPECT_TRUE(engine::Director::getInstance().isAnimating()) << c.what;
    }
}

// ---- the system's notices ---------------------------------------------------------------

TEST_F(PhoneEventsPictureTest, LowMemoryDuringALevelLetsGoOfPicturesNotOnTheStageAndTheLevelPlaysOn)
{
    // A picture the menu showed, cached and on no stage now.
    ASSERT_NE(engine::TextureCache::getInstance().addImage("menu-background.png"), nullptr);
    LevelScene* level = playLevel();
    ASSERT_NE(level, nullptr);
    const std::size_t cachedBefore = engine::TextureCache::getInstance().count();
    const enginetest::Picture before = photograph();

    push(SDL_APP_LOWMEMORY);
    // Takes the event without running a frame. The manual clock stands still, so a difference
    // between the two photographs would come from the pictures let go and not from the level
    // moving on.
    ASSERT_TRUE(loop.pollEvents());

    EXPECT_LT(engine::TextureCache::getInstance().count(), cachedBefore) << "cached pictures were let go";
    EXPECT_EQ(engine::TextureCache::getInstance().textureForKey("menu-background.png"), nullptr);
    EXPECT_TRUE(logged("host: the system is short of memory: "));
    const enginetest::Picture after = photograph();
    EXPECT_TRUE(samePixels(before.get(), after.get())) << "every picture on the stage stayed";

    tap({240, 120});  // a shot
    ASSERT_TRUE(loopFor(10));
    EXPECT_EQ(runningLayer<LevelScene>(), level) << "the level plays on";
    EXPECT_NE(levelClock(level), "");
}

TEST_F(PhoneEventsTest, TerminatingMidLevelSavesTheSettingsWholeAndEndsTheRun)
{
    LevelScene* level = playLevel();
    ASSERT_NE(level, nullptr);
    // A change held in memory (as a frame's work leaves it until the frame's one save), and the
    // system ends the game before that frame ends.
    engine::SettingsStore::getInstance().setIntegerForKey("goldCounter", 4321);
    push(SDL_APP_TERMINATING);
    // The event itself ends the run, so the file read below was written on the way out and not by
    // a later frame's save.
    EXPECT_FALSE(loopFrames(1)) << "the run ends";
    EXPECT_TRUE(loop.ended());
    EXPECT_TRUE(logged("host: the system ends the game; the settings are saved"));

    std::ifstream in(fs::path(dataDir()) / "settings.json");
    ASSERT_TRUE(in) << "the settings file is there";
    // Parsing without exceptions turns a torn file into a discarded value, so the next check can
    // report it instead of the test stopping on a throw.
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(saved.is_discarded()) << "and whole";
    ASSERT_TRUE(saved.contains("goldCounter") && saved["goldCounter"].is_object()) << "with the last change: " << saved.dump();
    EXPECT_EQ(saved["goldCounter"].value("value", 0), 4321);
    // A file written under a temporary name and not renamed would show up here by its extension.
    // The look covers the data folder itself and not what lies inside subfolders.
    for (const auto& entry : fs::directory_iterator(dataDir())) {
        EXPECT_EQ(entry.path().extension(), ".json") << "no half-written file left beside it: " << entry.path();
    }
}

// ---- fingers and keys -----------------------------------------------------------------------

TEST_F(PhoneEventsTest, WithTwoFingersDownTheFirstIsTheOneTheMenusButtonFollows)
{
    MenuScene* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    const engine::Vec2 start = centreOf(startItem(menu));
    const engine::Vec2 elsewhere(40, 40);

    pushFinger(SDL_FINGERDOWN, 7001, start);
    pushFinger(SDL_FINGERDOWN, 7002, elsewhere);
    ASSERT_TRUE(loopFrames(1));
    EXPECT_EQ(loop.fingersDown(), 2u);
    pushFinger(SDL_FINGERMOTION, 7002, start);  // the second finger slides over the button: nothing
    pushFinger(SDL_FINGERUP, 7001, start);      // the first lifts on the button: it presses it
    ASSERT_TRUE(loopFrames(1));
    // The first finger's press is complete here while the second is still down over the button, so
    // the second lift comes in a later frame and has to be shown separately to be no press.
    EXPECT_EQ(loop.fingersDown(), 1u);
    pushFinger(SDL_FINGERUP, 7002, start);
    ASSERT_TRUE(loopFor(2));

    EXPECT_EQ(loop.fingersDown(), 0u);
    EXPECT_NE(runningLayer<LevelScene>(), nullptr) << "the first finger's press on start opened the level";
    EXPECT_EQ(built("LevelScene"), 1) << "once: the second finger's lift on the button was no press";
}

TEST_F(PhoneEventsTest, ThePhonesBackKeyIsTheBackKey)
{
    struct Case {
        const char* what;
        SDL_Scancode scancode;
        SDL_Keycode key;
    };
    const Case cases[] = {
        {"the phone's back key", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK},
        {"its scancode alone", SDL_SCANCODE_AC_BACK, SDLK_UNKNOWN},
        {"the desktop's Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
    };
    for (const Case& c : cases) {
        LevelScene* level = playLevel();
        ASSERT_NE(level, nullptr) << c.what;
        // Guards the check below: a dialog left over from the round before would pass as this
        // key's doing.
        ASSERT_EQ(dynamic_cast<PauseDialog*>(topDialog()), nullptr) << c.what;
        pushKey(c.scancode, c.key);
        pushKey(c.scancode, c.key, /*repeat=*/true);  // held: one press
        ASSERT_TRUE(loopFor(1.1));
        EXPECT_NE(dynamic_cast<PauseDialog*>(topDialog()), nullptr) << c.what << " pauses the level";
        EXPECT_EQ(dialogCount(), 1u) << c.what;
        // Drops the level and its dialog so that the next round starts a level of its own.
        // dialogVisibility__ is a variable outside the director, so it is put back by hand.
        engine::Director::getInstance().reset();
        dialogVisibility__ = false;
    }
}

// ---- the surface ---------------------------------------------------------------------------------

TEST_F(PhoneEventsPictureTest, ARenderResetMidLevelUploadsEveryTextureAgainAndTheNextPictureIsTheSame)
{
    LevelScene* level = playLevel();
    ASSERT_NE(level, nullptr);
    const enginetest::Picture before = photograph();
    auto* sprite = findFirst<engine::Sprite>(level);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // Without an upload here the check for a null handle after the reset would prove nothing;
    // drawing the photograph above is what caused it.
    ASSERT_NE(sprite->getTexture()->getBackendHandle(), nullptr) << "drawn, so uploaded";
    const std::size_t cached = engine::TextureCache::getInstance().count();

    // The second reset has something to lose because the photograph in the first round uploaded
    // the textures again. The log and notices are cleared each round, so the counts hold for each
    // reset alone.
    for (Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        clearLog();
        clearPosted();
        push(reset);
        ASSERT_TRUE(loop.pollEvents());
        EXPECT_EQ(sprite->getTexture()->getBackendHandle(), nullptr) << "the lost copies are gone";
        EXPECT_TRUE(logged("textures upload again")) << reset;
        EXPECT_TRUE(logged(std::to_string(cached) + " textures upload again")) << "every cached texture";
        EXPECT_EQ(countPosted("engine-come-to-foreground"), 1u);
        EXPECT_EQ(countPosted("app-goto-foreground"), 0u) << "the game's own code is not involved";

        const enginetest::Picture after = photograph();
        EXPECT_NE(sprite->getTexture()->getBackendHandle(), nullptr) << "uploaded again as it was drawn";
        EXPECT_TRUE(samePixels(before.get(), after.get())) << "the picture after the reset is the one before";
        if (reset == SDL_RENDER_DEVICE_RESET) {
            enginetest::keepSheet(SDL_DuplicateSurface(after.get()), QZ_SCREENSHOT_DIR "/phone-level-after-render-reset.png",
                                  "level after a render reset");
        }
    }
    ASSERT_TRUE(loopFor(2));
    EXPECT_EQ(runningLayer<LevelScene>(), level) << "and the level plays on";
}

TEST_F(PhoneEventsTest, TurningThePhoneToPortraitAndBackKeepsTheStageFitted)
{
    LevelScene* level = playLevel();
    ASSERT_NE(level, nullptr);
    engine::Director& director = engine::Director::getInstance();
    const engine::Size layout = director.getWinSize();
    // The fit has to start as the identity, or the scale below 1 further down could not be put
    // down to the turn.
    ASSERT_TRUE(director.getSceneFit().isIdentity());

    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, kHeight, kWidth);
    ASSERT_TRUE(loopFrames(1));
    EXPECT_EQ(director.getFrameSize().width, kHeight);
    EXPECT_EQ(director.getFrameSize().height, kWidth);
    const engine::SceneFit portrait = director.getSceneFit();
    const engine::Size view = director.getViewSize();
    EXPECT_LT(portrait.scale, 1.0f) << "the level shown whole in the narrow view";
    EXPECT_LE(layout.width * portrait.scale, view.width + 0.01f);
    EXPECT_LE(layout.height * portrait.scale, view.height + 0.01f);
    // Equal margins on both sides: a stage drawn 160 wide in a view 180 wide needs an offset of
    // 10, as 10 * 2 + 160 = 180. The 0.01 allows for float rounding.
    EXPECT_NEAR(portrait.offset.x * 2 + layout.width * portrait.scale, view.width, 0.01f) << "centred";
    EXPECT_NEAR(portrait.offset.y * 2 + layout.height * portrait.scale, view.height, 0.01f);
    EXPECT_EQ(director.getWinSize().width, layout.width) << "the running level keeps its layout";

    // A finger on the pause button, where the fitted level shows it.
    pushFinger(SDL_FINGERDOWN, 42, centreOf(pauseButton(level)));
    // pushFinger applies the fit in force when it is called, so the button's scene position is
    // turned into the place where the shrunken level shows it. Hence both events are pushed after
    // the portrait frame has run.
    pushFinger(SDL_FINGERUP, 42, centreOf(pauseButton(level)));
    ASSERT_TRUE(loopFor(1.1));
    EXPECT_NE(dynamic_cast<PauseDialog*>(topDialog()), nullptr) << "the fitted stage takes its fingers where it shows";

    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, kWidth, kHeight);
    ASSERT_TRUE(loopFrames(1));
    EXPECT_EQ(director.getFrameSize().width, kWidth);
    EXPECT_EQ(director.getFrameSize().height, kHeight);
    EXPECT_TRUE(director.getSceneFit().isIdentity()) << "back in landscape the level fills the view again";
    EXPECT_EQ(runningLayer<LevelScene>(), level);
}

} // namespace
