/*
 * Builds the menu's world in one set of pictures, day or night, and runs it by endless engine
 * actions. Entering folds the buttons away, picks the light, then starts the miner, whose frames
 * depend on that choice; a background notification stops the running actions and goes through the
 * same steps again. Scene-file names are bound to members and handlers by string, and a member
 * left unbound is null, hence the many null checks. Two flags hold the input back: one while a
 * dialog is open, one once a way out has been taken.
 */
#include "Classes/menu/MenuScene.h"

#include <cstring>
#include <string>

#include "Classes/core/GameConfig.h"
#include "Classes/core/GameTypes.h"
#include "Classes/core/ScreenFit.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/DialogSteps.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "Classes/dialogs/SceneSteps.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/BackgroundChoice.h"
#include "Classes/state/Level.h"
#include "Classes/state/PlayState.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "foundation/DialogDirector.h"
#include "foundation/GameServiceUtils.h"
#include "foundation/MemberBinding.h"
#include "foundation/PlatformUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"
#include "foundation/Utils.h"

namespace {

constexpr const char* kSceneFile = "MenuScene";

// The frame animations: three frames each, 0.2 s per frame.
constexpr int kAnimationFrames = 3;
// One round of three frames lasts 0.6 s. The whistle, the tapping leg and the cave flicker share
// this pace.
constexpr float kSecondsPerFrame = 0.2f;
// The miner's day: a pause, a long whistle, a smile, his normal face.
constexpr float kBeforeWhistleSeconds = 1.5f;
// 64 rounds of 0.6 s make the whistle 38.4 s long. With the 1.5 s pause before it, 6 s of smile
// and 5.5 s of normal face, the miner's day repeats after 51.4 s.
constexpr unsigned kWhistleRepeats = 64;
constexpr float kSmileSeconds = 6.0f;
constexpr float kNormalFaceSeconds = 5.5f;
// The mine entrance rests this long between its flickers.
constexpr float kCaveRestSeconds = 0.2f;

constexpr const char* kWhistleParticleFile = "whistle-particle.plist";
constexpr const char* kEditBoxPicture = "editbox_bg_normal.png";
// The edit box picture's frame: a 64-pixel square whose border is 6 units wide.
constexpr float kEditBoxCapInset = 6;
constexpr int kLevelBoxZOrder = 1;
constexpr float kLevelBoxFontSize = 18;
constexpr const char* kLevelBoxFont = "font/Marker Felt.ttf";

// The day and night pictures of the menu's world: the background, and the sprites that stand in it
// (the miner, the start sign, the mine's entrance); the same layout in each.
struct BackgroundPictures {
    const char* cloudFrame;
    // The ground, the sky and the start gold are passed to showImageFile, while the cloud, the
    // miner and the start item are looked up as sprite frames by name. A picture moved from one
    // kind to the other needs its call in initMenuBackground changed too.
    const char* ground;
    const char* sky;
    const char* startGold;
    const char* minerBody;
    const char* faceNormal;
    const char* faceSmile;
    // This and the next two are formats, not names: the %d takes the frame's number, and
    // kAnimationFrames pictures are needed for each.
    const char* whistleFrames;
    const char* legFrames;
    const char* caveFrames;
    const char* startItem;
    const char* startItemPressed;
};
// The values are matched to the fields by position alone, so a field added or moved in the struct
// must be added or moved in both sets. All are strings, so the compiler does not notice two that
// are swapped.
constexpr BackgroundPictures kDayPictures = {"cloud.png", "menu-background.png", "menu-background-sky.jpg", "menu-start-gold.png",
                                             "menu-miner.png", "miner-face-normal.png", "miner-face-smile.png",
                                             "miner-face-whistle-%d.png", "miner-leg-%d.png", "cave-%d.png",
                                             "start-item-0.png", "start-item-1.png"};
constexpr BackgroundPictures kNightPictures = {"cloud-night.png", "menu-background-night.png", "menu-background-sky-night.png",
                                               "menu-start-gold-night.png", "menu-miner-night.png", "miner-face-normal-night.png",
                                               "miner-face-smile-night.png", "miner-face-whistle-night-%d.png", "miner-leg-night-%d.png",
                                               "cave-night-%d.png", "start-item-night-0.png", "start-item-night-1.png"};

// Returns a reference to one of two constants, so callers may keep it; the light is passed in, and
// a caller holding the old reference does not follow a later change.
const BackgroundPictures& picturesFor(bool night) { return night ? kNightPictures : kDayPictures; }

// Builds a new animation on each call. With `reverse` the same frames come in the opposite order,
// which lets the cave flicker run forth and back.
engine::Animation* frameAnimation(const char* format, bool reverse)
{
    return engine::Animation::createWithSpriteFrames(nembrisk::Utils::createFramesArray(format, kAnimationFrames, 0, reverse),
                                                     kSecondsPerFrame);
}

// A menu item's resting and pressed pictures from the sheets; a missing frame is logged and keeps
// what the item shows.
void setItemPictures(engine::MenuItemSprite* item, const char* normal, const char* pressed)
{
    if (!item) return;
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* normalFrame = cache.spriteFrameByName(normal);
    engine::SpriteFrame* pressedFrame = cache.spriteFrameByName(pressed);
    // The log names both pictures even when just one is missing; the one that was found is still
    // set below.
    if (!normalFrame || !pressedFrame) engine::log("MenuScene: no sprite frame %s or %s for an item", normal, pressed);
    if (normalFrame) item->setNormalSpriteFrame(normalFrame);
    if (pressedFrame) item->setSelectedSpriteFrame(pressedFrame);
}

// Moves a fold-out button to `to` with the group's ease; a fold still under way is dropped. A
// folded button rests hidden under its toggle, so that a tap there reaches the toggle.
void foldTo(engine::Node* button, engine::Vec2 to, bool open)
{
    if (!button) return;
    // This also drops the Hide at the end of a closing fold. Without it, a button opened again
    // during the 0.3 s of closing would be hidden when the old sequence finished.
    button->stopAllActions();
    engine::ActionInterval* move = engine::MoveTo::create(MenuScene::kFoldSeconds, to);
    if (open) {
        // Shown before it moves, since a folded button is invisible and the slide out would not be
        // seen.
        button->setVisible(true);
        button->runAction(engine::EaseBackOut::create(move));
    } else {
        // Hide stands last in the sequence so that the button stays visible while it slides back.
        button->runAction(engine::Sequence::create({engine::EaseBackIn::create(move), engine::Hide::create()}));
    }
}

// Puts a fold-out button into its corner at once, hidden under the toggle.
void restFolded(engine::Node* button, engine::Vec2 at)
{
    // A button the scene file did not bind arrives here as null and is passed over; the others in
    // its group still fold.
    if (!button) return;
    button->setPosition(at);
    button->setVisible(false);
}

float windowWidth() { return engine::Director::getInstance().getWinSize().width; }


} // namespace

engine::Scene* MenuScene::scene()
{
    return scenesteps::openFullScreenScene(kSceneFile, SCENE_MENU);
}

bool MenuScene::init()
{
    // The base layer comes first; when it fails, no observer has been added and the stage has not
    // been taken.
    if (!engine::Layer::init()) return false;
    persistence_ = QVPersistence::sharedInstance();
    stringResource_ = nembrisk::StringResource::sharedInstance();
    // Paired with leaveStage in the destructor: the menu holds the stage from here until it is
    // destroyed, not just while it is on screen.
    scenesteps::takeStage(this);
    dialogDirector_ = nembrisk::DialogDirector::sharedDirector();

    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The four observers are added in init, not in onEnter, so entering the same menu again does
    // not add them a second time. The handlers ignore the object they are given; the news is in
    // the notification's name.
    centre.addObserver(this, "nembrisk-show-dialog", [this](engine::Ref* object) { receiveShowDialogNotification(object); });
    centre.addObserver(this, "nembrisk-hide-dialog", [this](engine::Ref* object) { receiveHideDialogNotification(object); });
    centre.addObserver(this, "has-banner-ads-notification", [this](engine::Ref* object) { receiveHasBannerAdsNotification(object); });
    centre.addObserver(this, "change-background-notification",
                       [this](engine::Ref* object) { receiveChangeBackgroundNotification(object); });
    return true;
}

MenuScene::~MenuScene()
{
    scenesteps::leaveStage(this);
}

bool MenuScene::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Names meant for another target are declined, so only this scene's own members are filled.
    if (target != this || !memberName) return false;
    using nembrisk::NamedMember;
    // The strings must match the names in the scene file exactly. They are data to the compiler:
    // renaming a member here does not rename it there, and a name that no longer matches leaves
    // its pointer null.
    return nembrisk::bindNamedMember(memberName, node,
                                     NamedMember{"quarvelinTextSpr", quarvelinTextSpr_},
                                     NamedMember{"backgroundSpr", backgroundSpr_},
                                     NamedMember{"backgroundSkySpr", backgroundSkySpr_},
                                     NamedMember{"startGoldSpr", startGoldSpr_},
                                     NamedMember{"caveSpr", caveSpr_},
                                     NamedMember{"cloudSpr", cloudSpr_},
                                     NamedMember{"minerSpr", minerSpr_},
                                     NamedMember{"minerFaceSpr", minerFaceSpr_},
                                     NamedMember{"minerLegSpr", minerLegSpr_},
                                     NamedMember{"optionBtn", optionBtn_},
                                     NamedMember{"achievementBtn", achievementBtn_},
                                     NamedMember{"leaderboardBtn", leaderboardBtn_},
                                     NamedMember{"facebookBtn", facebookBtn_},
                                     NamedMember{"rateBtn", rateBtn_},
                                     NamedMember{"moreGamesBtn", moreGamesBtn_},
                                     NamedMember{"menu2Btn", menu2Btn_},
                                     NamedMember{"exitMenuItem", exitMenuItem_},
                                     NamedMember{"startMenuItem", startMenuItem_},
                                     NamedMember{"inputLevelBtn", inputLevelBtn_});
}

engine::MenuHandler MenuScene::onResolveMenuItemSelector(engine::Ref* target, const char* selector)
{
    // An empty handler is the answer for a foreign target or an unknown name. The trailing colon
    // is part of each selector, so "onStartMenuClickListener" without it would not match.
    if (target != this || !selector) return {};
    if (std::strcmp(selector, "onStartMenuClickListener:") == 0) {
        return [this](engine::Ref* sender) { onStartMenuClickListener(sender); };
    }
    if (std::strcmp(selector, "onExitMenuClickListener:") == 0) {
        return [this](engine::Ref* sender) { onExitMenuClickListener(sender); };
    }
    return {};
}

engine::ControlHandler MenuScene::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target != this || !selector) return {};
    // Control buttons need a second table because their handlers take the control event as well as
    // the sender. A new button needs a row here with the scene file's spelling, colon included.
    static constexpr dialogsteps::ButtonSelector<MenuScene> kButtons[] = {
        {"onOptionButtonClickListener:", &MenuScene::onOptionButtonClickListener},
        {"onLeaderboardButtonClickListener:", &MenuScene::onLeaderboardButtonClickListener},
        {"onAchievementButtonClickListener:", &MenuScene::onAchievementButtonClickListener},
        {"onFacebookButtonClickListener:", &MenuScene::onFacebookButtonClickListener},
        {"onRateButtonClickListener:", &MenuScene::onRateButtonClickListener},
        {"onMoreGamesButtonClickListener:", &MenuScene::onMoreGamesButtonClickListener},
        {"onAnotherQuarvelinButtonClickListener:", &MenuScene::onAnotherQuarvelinButtonClickListener},
        {"onMenu1ButtonClickListener:", &MenuScene::onMenu1ButtonClickListener},
        {"onMenu2ButtonClickListener:", &MenuScene::onMenu2ButtonClickListener},
        {"onInputLevelBtnClickListener:", &MenuScene::onInputLevelBtnClickListener},
    };
    return dialogsteps::handlerFor(this, selector, kButtons);
}

// ---- entering the stage -------------------------------------------------------

void MenuScene::onEnter()
{
    engine::Layer::onEnter();
    ProjectUtils::testInternetConnection();

    // Both groups start folded into their corners.
    const float width = windowWidth();
    // All three rest on the same point, 20 units in from the left and the bottom, so a folded
    // group takes up one button's place.
    for (engine::Node* button : {optionBtn_.get(), achievementBtn_.get(), leaderboardBtn_.get()}) {
        restFolded(button, engine::Vec2(kButtonInset, kButtonInset));
    }
    for (engine::Node* button : {facebookBtn_.get(), rateBtn_.get(), moreGamesBtn_.get()}) {
        // Measured from the right edge of the window: in a window 480 units wide the right group
        // rests at x 460.
        restFolded(button, engine::Vec2(width - kButtonInset, kButtonInset));
    }
    // The right toggle shows its closed pictures to match the folded group; foldRightGroup changes
    // them from then on.
    dialogsteps::setButtonPictures(menu2Btn_.get(), "menu2-close-btn-0.png", "menu2-close-btn-1.png");

    // Must run before runMinerAnimations below: it sets showsNight_, from which the miner's
    // whistle and leg frames are chosen. The other way round, he could move in yesterday's light.
    initMenuBackground();

    buildLevelInputBox();
    // The box is built whether or not it is shown; the debug option decides just its visibility
    // and that of its button, and is asked again on each entry.
    const bool showsLevelInput = DebugOptionScene::doesShowInputLevel();
    if (levelInputBox_) levelInputBox_->setVisible(showsLevelInput);
    if (inputLevelBtn_) inputLevelBtn_->setVisible(showsLevelInput);

    engine::AudioPlayer::shared().stopAllEffects();
    runMinerAnimations();

    // The setting decides whether music is started here; the volume on the next line is set either
    // way.
    if (persistence_->getMusicEnabled()) QVSoundMusic::sharedSoundMusic()->playBackgroundMusic(config::kMenuMusic, true);
    engine::AudioPlayer::shared().setBackgroundMusicVolume(config::kMusicVolume);

    if (exitMenuItem_) exitMenuItem_->setVisible(DebugOptionScene::doesShowExitBtn());
    dialogsteps::setButtonPictures(leaderboardBtn_.get(), "leaderboard-btn-0.png", "leaderboard-btn-1.png");
    dialogsteps::setButtonPictures(achievementBtn_.get(), "achievement-android-btn-0.png", "achievement-android-btn-1.png");

    if (persistence_->getRunMenuFirstTime()) {
        if (LanguageDialog* dialog = LanguageDialog::dialog()) {
            dialogDirector_->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
        }
        // Cleared even when the dialog could not be made, so the language question is offered on
        // one entry and not again.
        persistence_->setRunMenuFirstTime(false);
    }

    ProjectUtils::locateBannerAds(0, true);
    // Covers banners that were known before the menu opened; the notification covers those that
    // turn up later. titleMoved_ is checked in both places, so whichever comes first moves the
    // title and the other does nothing.
    if (ProjectUtils::hasBannerAds() && !titleMoved_) moveTitleForBanner();
}

void MenuScene::buildLevelInputBox()
{
    if (levelInputBox_) return;  // entering again keeps the box it built
    levelInputBox_ = engine::EditBox::create(engine::Size(kLevelBoxWidth, kLevelBoxHeight));
    if (!levelInputBox_) return;
    // The frame is optional: when its picture fails, the box still works without a border. It goes
    // in at z order -1 to lie behind the box's own content, placed at (40, 20), the middle of the
    // 80 by 40 box.
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kEditBoxPicture, kEditBoxCapInset)) {
        frame->setContentSize(engine::Size(kLevelBoxWidth, kLevelBoxHeight));
        frame->setPosition(kLevelBoxWidth / 2, kLevelBoxHeight / 2);
        levelInputBox_->addChild(frame, -1);
    }
    levelInputBox_->setAnchorPoint({0.5f, 0.5f});
    levelInputBox_->setPosition(kLevelBoxX, kLevelBoxY);
    levelInputBox_->setFont(kLevelBoxFont, kLevelBoxFontSize);
    levelInputBox_->setFontColor(engine::Color3B{0, 0, 0});
    addChild(levelInputBox_.get(), kLevelBoxZOrder);
}

void MenuScene::runMinerAnimations()
{
    if (minerFaceSpr_) {
        // The frames are fixed when the action is built, so a change of light needs the action
        // stopped and built anew. The callbacks in the sequence differ: they look up showsNight_
        // at the moment they run.
        engine::Animation* whistle = frameAnimation(picturesFor(showsNight_).whistleFrames, false);
        minerFaceSpr_->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::DelayTime::create(kBeforeWhistleSeconds),
            engine::CallFunc::create([this] { startWhistleParticle(); }),
            engine::Repeat::create(engine::Animate::create(whistle), kWhistleRepeats),
            engine::CallFunc::create([this] { minerFaceRestoreSmile(); }),
            engine::DelayTime::create(kSmileSeconds),
            engine::CallFunc::create([this] { minerFaceRestoreNormal(); }),
            engine::DelayTime::create(kNormalFaceSeconds),
        })));
    }
    if (minerLegSpr_) {
        // The leg taps without a pause, one round in 0.6 s, independent of what the face is doing.
        engine::Animation* tapping = frameAnimation(picturesFor(showsNight_).legFrames, false);
        minerLegSpr_->runAction(engine::RepeatForever::create(engine::Animate::create(tapping)));
    }
}

void MenuScene::startWhistleParticle()
{
    engine::ParticleSystem* notes = engine::ParticleSystem::create(kWhistleParticleFile);
    // Kept so that minerFaceRestoreSmile can take the notes away when the whistle ends; they are
    // not removed by the animation itself.
    whistleParticle_ = notes;
    if (!notes || !minerSpr_) return;
    notes->setPosition(kWhistleX, kWhistleY);
    notes->setScaleX(kWhistleScaleX);
    notes->setScaleY(kWhistleScaleY);
    // As a child of the miner the notes use his coordinates, so the position set above follows him
    // wherever the scene file puts him.
    minerSpr_->addChild(notes);
}

void MenuScene::minerFaceRestoreSmile()
{
    if (minerFaceSpr_) minerFaceSpr_->setDisplayFrameWithName(picturesFor(showsNight_).faceSmile);
    // There are no notes when the whistle has not begun, for example when the light changes during
    // the first 1.5 s. The pointer is cleared after the removal so that a second call finds
    // nothing to do.
    if (whistleParticle_) {
        whistleParticle_->removeFromParentAndCleanup(true);
        whistleParticle_ = nullptr;
    }
}

void MenuScene::minerFaceRestoreNormal()
{
    if (minerFaceSpr_) minerFaceSpr_->setDisplayFrameWithName(picturesFor(showsNight_).faceNormal);
}

void MenuScene::moveTitleForBanner()
{
    // Set before the title is looked for and long before it moves, so further banner news during
    // the 2 s delay does not queue a second drop.
    titleMoved_ = true;
    if (!quarvelinTextSpr_) return;
    // The drop is given in pixels and turned into the scene's units: at a content scale factor of
    // 2, 70 pixels become 35 units. The minus sign below makes the move go down, relative to where
    // the title stands.
    const float drop = kTitleDropPixels / engine::Director::getInstance().getContentScaleFactor();
    quarvelinTextSpr_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kTitleMoveDelay),
        engine::MoveBy::create(kTitleMoveSeconds, engine::Vec2(0, -drop)),
    }));
}

// ---- background ------------------------------------------------------------------

void MenuScene::setBackgroundMode()
{
    // A fresh reading replaces the whole earlier choice. In random mode a second call may answer
    // differently, so it is called once per build of the background.
    background_ = BackgroundChoice::read();
}

void MenuScene::initMenuBackground()
{
    setBackgroundMode();
    // The answer is stored, not asked for again later: the miner's callbacks run long after this,
    // and must agree with the background that was actually drawn.
    showsNight_ = background_.showsNightNow();
    const BackgroundPictures& pictures = picturesFor(showsNight_);

    if (caveSpr_) {
        engine::Animation* flicker = frameAnimation(pictures.caveFrames, false);
        // In the new light at once, not only from the flicker's next frame.
        if (!flicker->getFrames().empty()) caveSpr_->setDisplayFrame(flicker->getFrames().front().get());
        // Forth 0.6 s, back 0.6 s and a rest of 0.2 s: the entrance repeats after 1.4 s. This
        // action has no end, so it must be stopped before this method runs again, or two of them
        // would set frames on the same sprite.
        caveSpr_->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Animate::create(flicker),
            engine::Animate::create(frameAnimation(pictures.caveFrames, true)),
            engine::DelayTime::create(kCaveRestSeconds),
        })));
    }
    const float width = windowWidth();
    if (cloudSpr_) {
        // Read once, so the cloud keeps the height the scene file gave it on each crossing.
        const float y = cloudSpr_->getPositionY();
        // The first crossing starts from where the cloud stands now and still takes the full 30 s,
        // so it is slower than the later ones. Those start at x -100: in a window 480 units wide
        // they cover 680 units, about 23 a second. Place is instant, and happens while the cloud
        // is beyond the edge.
        cloudSpr_->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveTo::create(kCloudSeconds, engine::Vec2(width + kCloudMargin, y)),
            engine::Place::create(engine::Vec2(-kCloudMargin, y)),
        })));
    }

    if (cloudSpr_) cloudSpr_->setDisplayFrameWithName(pictures.cloudFrame);
    scenesteps::showImageFile(backgroundSpr_.get(), pictures.ground);
    scenesteps::showImageFile(backgroundSkySpr_.get(), pictures.sky);
    scenesteps::showImageFile(startGoldSpr_.get(), pictures.startGold);
    // The miner and the start sign stand in the same light (the miner's animations take theirs).
    if (minerSpr_) minerSpr_->setDisplayFrameWithName(pictures.minerBody);
    if (minerFaceSpr_) minerFaceSpr_->setDisplayFrameWithName(pictures.faceNormal);
    // The start item is the one picture here with a pressed state, so both states must change
    // together; otherwise a press at night would flash the day sign.
    setItemPictures(startMenuItem_.get(), pictures.startItem, pictures.startItemPressed);

    const float stretch = windowWidthStretch();
    // Only the width is scaled; the height stays as the scene file has it. The factor is set, not
    // multiplied, so building the background again does not stretch it further.
    if (backgroundSkySpr_) backgroundSkySpr_->setScaleX(stretch);
    if (backgroundSpr_) backgroundSpr_->setScaleX(stretch);
}

void MenuScene::receiveChangeBackgroundNotification(engine::Ref*)
{
    // The endless actions go first, because initMenuBackground starts new ones without looking for
    // old ones.
    if (caveSpr_) caveSpr_->stopAllActions();
    if (cloudSpr_) cloudSpr_->stopAllActions();
    initMenuBackground();
    // The miner starts his day again in the new light.
    if (minerFaceSpr_) minerFaceSpr_->stopAllActions();
    // The leg is stopped as well as the face: runMinerAnimations restarts both, and a leg left
    // running would tap in two lights at once.
    if (minerLegSpr_) minerLegSpr_->stopAllActions();
    minerFaceRestoreSmile();  // takes the whistle's notes away
    // The call before this has left him smiling; his day begins with the normal face, which the
    // opening pause shows until the whistle.
    minerFaceRestoreNormal();
    runMinerAnimations();
}

// ---- notifications ---------------------------------------------------------------

void MenuScene::receiveShowDialogNotification(engine::Ref*)
{
    // While this is set, the start item and the options button do nothing, so a second dialog is
    // not opened from them over the first.
    dialogVisibility__ = true;
}

void MenuScene::receiveHideDialogNotification(engine::Ref*)
{
    dialogVisibility__ = false;
}

void MenuScene::receiveHasBannerAdsNotification(engine::Ref*)
{
    // News that comes again, or after onEnter has already moved the title, changes nothing.
    if (!titleMoved_) moveTitleForBanner();
}

// ---- touches and keys -------------------------------------------------------------

void MenuScene::touchesBegan(const engine::TouchSet&)
{
    // The touches themselves are not looked at: where the finger lands makes no difference. With
    // both groups folded this does nothing.
    closeAllMenu();
}

void MenuScene::keyBackClicked()
{
    ProjectUtils::performFullScreen();
    // The back key takes the same road as the exit item, so an open dialog is dealt with first
    // here too. The sender is not used.
    onExitMenuClickListener(this);
}

void MenuScene::onExitMenuClickListener(engine::Ref*)
{
    // An open dialog closes; on the way out (to a level, or the app closing) no new question opens.
    if (scenesteps::answeredBeforeExitQuestion(leaving_)) return;
    closeAllMenu();
    dialogsteps::openExitQuestion("do_you_want_to_exit", this, [this] { onYesExitDialogListener(); }, [this] { onNoExitDialogListener(); });
}

void MenuScene::onYesExitDialogListener()
{
    // A second yes, or one that comes after another way out was taken, is ignored; the app is
    // ended from here once.
    if (leaving_) return;
    leaving_ = true;
    NEMBRISK_TRACE("leaving the app");
    ProjectUtils::finishActivity();
    engine::Director::getInstance().end();
}

void MenuScene::onNoExitDialogListener() { dialogsteps::closeTopDialog(); }

// ---- the start item and the developer's level ----------------------------------------

void MenuScene::onStartMenuClickListener(engine::Ref*)
{
    // Like the shop's next-level button, start leads out once; over an open dialog (the resume
    // question it opened a moment ago) it does nothing.
    if (leaving_ || dialogVisibility__) return;
    closeAllMenu();
    // The shared level is reset before the saved game is asked about, so both roads from here, the
    // question and the new game, begin with a reset level.
    Level::sharedLevel()->resetGame();
    if (persistence_->getSavedGame()) {
        if (ResumeSavedGameDialog* dialog = ResumeSavedGameDialog::dialog()) {
            dialogDirector_->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
        }
        // leaving_ stays false on this road: the menu is still the current scene behind the
        // question, and start must work again if the player just closes it. This also holds when
        // the dialog could not be made: no new game begins over a saved one.
        return;
    }
    // The flag takes the result of the change of scene, so a change that reports false leaves the
    // menu usable.
    leaving_ = ProjectUtils::attachAdsThenReplaceScene(SCENE_LEVEL);
}

void MenuScene::onInputLevelBtnClickListener(engine::Ref*, unsigned)
{
    if (leaving_) return;
    closeAllMenu();
    // At once, without a transition: the developer's road into a level. A name the level scene
    // refuses is logged there; the menu stays.
    leaving_ = ProjectUtils::replaceSceneAtOnce("the developer's level", [this] {
        // Reset and scene building happen inside the callback, not before it, and the name is read
        // there too. Without a box the name is empty; it goes to the level scene as typed, with no
        // check here.
        Level::sharedLevel()->resetGame();
        const std::string name = levelInputBox_ ? levelInputBox_->getText() : std::string();
        return LevelScene::scene(name.c_str());
    });
}

// ---- fold-out groups ------------------------------------------------------------------

void MenuScene::foldLeftGroup(bool open)
{
    engine::Node* buttons[] = {optionBtn_.get(), achievementBtn_.get(), leaderboardBtn_.get()};
    // Row by row the buttons go to y 52, 80 and 108 when opening, options lowest, and back to 20
    // when closing; x stays at 20. The array's order is therefore the order on screen, and its
    // length must match kOpenRowY.
    for (int row = 0; row < 3; ++row) foldTo(buttons[row], engine::Vec2(kButtonInset, open ? kOpenRowY[row] : kButtonInset), open);
    // Changes at once, while the buttons are still moving. A tap on the toggle during the 0.3 s
    // therefore turns the fold round, and foldTo drops the move under way.
    leftMenuOpen_ = open;
}

void MenuScene::foldRightGroup(bool open)
{
    if (open) {
        dialogsteps::setButtonPictures(menu2Btn_.get(), "menu2-open-btn-0.png", "menu2-open-btn-1.png");
    } else {
        dialogsteps::setButtonPictures(menu2Btn_.get(), "menu2-close-btn-0.png", "menu2-close-btn-1.png");
    }
    // The width is read at the time of the fold, so the column stands 20 units from the window's
    // present right edge.
    const float x = windowWidth() - kButtonInset;
    engine::Node* buttons[] = {facebookBtn_.get(), rateBtn_.get(), moreGamesBtn_.get()};
    for (int row = 0; row < 3; ++row) foldTo(buttons[row], engine::Vec2(x, open ? kOpenRowY[row] : kButtonInset), open);
    rightMenuOpen_ = open;
}

void MenuScene::onMenu1ButtonClickListener(engine::Ref*, unsigned)
{
    foldLeftGroup(!leftMenuOpen_);
}

void MenuScene::onMenu2ButtonClickListener(engine::Ref*, unsigned)
{
    foldRightGroup(!rightMenuOpen_);
}

void MenuScene::closeAllMenu()
{
    // The listeners are toggles, so the flag must be checked first: called on a folded group, they
    // would open it.
    if (leftMenuOpen_) onMenu1ButtonClickListener(this, 0);
    if (rightMenuOpen_) onMenu2ButtonClickListener(this, 0);
}

// ---- the fold-out buttons -------------------------------------------------------------

void MenuScene::onOptionButtonClickListener(engine::Ref*, unsigned)
{
    // The groups stay as they are when the tap is refused, since the check comes before
    // closeAllMenu.
    if (leaving_ || dialogVisibility__) return;
    closeAllMenu();
    if (OptionDialog* dialog = OptionDialog::dialog()) dialogDirector_->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
}

void MenuScene::onLeaderboardButtonClickListener(engine::Ref*, unsigned)
{
    closeAllMenu();
    nembrisk::GameServiceUtils::showLeaderBoard(config::kLeaderboardId);
}

void MenuScene::onAchievementButtonClickListener(engine::Ref*, unsigned)
{
    closeAllMenu();
    ProjectUtils::showAchievements();
}

void MenuScene::onFacebookButtonClickListener(engine::Ref*, unsigned)
{
    closeAllMenu();
    nembrisk::PlatformUtils::openFacebookPage(config::kMakerFacebookPageId);
}

void MenuScene::onRateButtonClickListener(engine::Ref*, unsigned)
{
    closeAllMenu();
    // Joined into a named string because openURL takes a C string, which has to stay valid for the
    // whole call.
    const std::string link = std::string(config::kMakerSite) + config::kMakerRatePath;
    nembrisk::PlatformUtils::openURL(link.c_str());
}

void MenuScene::onMoreGamesButtonClickListener(engine::Ref*, unsigned)
{
    closeAllMenu();
    const std::string link = ProjectUtils::getMoreGamesLink();
    if (link.empty()) {
        // A host without the maker's other games has nothing to open.
        engine::log("MenuScene: the host offers no more-games link");
        return;
    }
    nembrisk::PlatformUtils::openURL(link.c_str());
}

void MenuScene::onAnotherQuarvelinButtonClickListener(engine::Ref*, unsigned)
{
    closeAllMenu();
    ProjectUtils::isAppInstalled();
}
