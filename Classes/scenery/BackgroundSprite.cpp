/*
 * Shows the day or night landscape, fits it to the window width and starts the movements that
 * belong to its type. On entering, the background choice is read, the landscape is stretched, its
 * children are scaled back so they keep their proportions, and the animations start last. Moving
 * parts are looked up by tag, and a missing one is skipped. Positions are in landscape units, so
 * the stretch of the parent carries them to the window's width.
 */
#include "Classes/scenery/BackgroundSprite.h"

#include <cstdlib>
#include <cstring>

#include "Classes/core/ScreenFit.h"
#include "Classes/scenery/SceneryStage.h"
#include "Classes/state/BackgroundChoice.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/Utils.h"

namespace {

// The landscape's own width: its children move in these units, stretched with it.
constexpr float kWidth = 480;
// The winch and the miner stand in the window's middle, in front of these landscape units at every
// aspect: the dolphin jumps beside them, never behind them.
constexpr long kWinchBandLeft = 200, kWinchBandWidth = 100;
constexpr const char* kDolphinTimer = "updateAnimations";

// A whole number from 0 to bound - 1, so bound must be above zero; randomBelow(10) + 25 gives 25
// to 34.
float randomBelow(long bound) { return static_cast<float>(lrand48() % bound); }

engine::Animation* frameAnimation(const char* format, int count, float secondsPerFrame, bool reverse)
{
    return engine::Animation::createWithSpriteFrames(nembrisk::Utils::createFramesArray(format, count, 0, reverse), secondsPerFrame);
}

} // namespace

BackgroundSprite::~BackgroundSprite() = default;

void BackgroundSprite::onEnter()
{
    engine::Sprite::onEnter();
    setBackgroundMode();
    initBackground();
    // Must come before the animations: addParticles() divides by the stretch itself, and particles
    // already present here would be divided twice.
    counterScaleChildren();
    startAnimations();
}

void BackgroundSprite::setBackgroundMode()
{
    background_ = BackgroundChoice::read();
}

bool BackgroundSprite::showsNight() const
{
    return background_.showsNightNow();
}

SceneryStage* BackgroundSprite::findStage() const
{
    // Climbs from the parent upwards and takes the nearest stage; null when no ancestor is one.
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* stage = dynamic_cast<SceneryStage*>(node)) return stage;
    return nullptr;
}

// Handles both landscapes through their holders, not just this one, so each instance that enters
// sets the same pair. Any link missing from the chain becomes null and its step is skipped.
void BackgroundSprite::initBackground()
{
    setBackgroundMode();
    const bool night = showsNight();
    const float stretch = windowWidthStretch();

    SceneryStage* stage = findStage();
    // Without a stage (a layout on its own) the layout is the holder's parent.
    engine::Node* layout = stage ? stage->getSceneryLayout() : (getParent() ? getParent()->getParent() : nullptr);
    engine::Node* dayHolder = layout ? layout->getChildByTag(kDayHolderTag) : nullptr;
    engine::Node* nightHolder = layout ? layout->getChildByTag(kNightHolderTag) : nullptr;
    engine::Node* day = dayHolder ? dayHolder->getChildByTag(kDayBackgroundTag) : nullptr;
    engine::Node* nightBackground = nightHolder ? nightHolder->getChildByTag(kNightBackgroundTag) : nullptr;
    engine::Node* shown = night ? nightBackground : day;
    engine::Node* hidden = night ? day : nightBackground;
    if (hidden) hidden->setVisible(false);
    if (shown) {
        shown->setVisible(true);
        shown->setScaleX(stretch);
    }

    // The cover is a thin strip the scene file scales up: its own x scale times the stretch, set
    // (not multiplied) so that the second landscape's call changes nothing.
    if (engine::Sprite* cover = stage ? stage->getSceneryCover() : nullptr) cover->setScaleX(stage->getSceneryCoverScaleX() * stretch);
}

void BackgroundSprite::counterScaleChildren()
{
    // The division builds on the current scale, so it may happen once only. With a stretch of 1.25
    // a child at 1 goes to 0.8 and is drawn at 1 again; a second pass on re-entry would leave it
    // at 0.64.
    if (counterScaled_) return;
    counterScaled_ = true;
    const float stretch = windowWidthStretch();
    if (stretch <= 0) return;
    for (engine::Node* child : getChildren()) child->setScaleX(child->getScaleX() / stretch);
}

// type_ has to be assigned before the landscape enters the stage, as it is looked at here and not
// when it changes.
void BackgroundSprite::startAnimations()
{
    switch (type_) {
    case 0: runOwlAnimations(); break;
    case 1: runMeadowAnimations(); break;
    case 2: runOrchardAnimations(); break;
    case 3: runSeasideAnimations(); break;
    case 4: runTownAnimations(); break;
    default: break;  // a landscape without animations
    }
}

void BackgroundSprite::addParticles(const char* file, int tag, float x, float y, float scaleX, float scaleY)
{
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) return;  // logged by the particle reader
    particles->setPosition(x, y);
    // Undoes the parent's stretch for this late child: a scaleX of 0.2 under a stretch of 1.25 is
    // set to 0.16.
    const float stretch = windowWidthStretch();
    particles->setScaleX(stretch > 0 ? scaleX / stretch : scaleX);
    particles->setScaleY(scaleY);
    addChild(particles, 0, tag);
}

// The first crossing starts where the child was placed but still takes the full time, so it is
// slower: a cloud at 240 heading for 480 covers 240 units in the seconds that later laps from 0
// use for 480. The height is read once and kept.
void BackgroundSprite::driftAcross(int tag, float toX, float backX, float seconds)
{
    engine::Node* child = getChildByTag(tag);
    if (!child) return;
    const float y = child->getPositionY();
    child->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(seconds, {toX, y}), engine::Place::create({backX, y}))));
}

void BackgroundSprite::runOwlAnimations()
{
    const bool night = showsNight();
    if (engine::Node* eyes = getChildByTag(kOwlEyesTag)) {
        // By day the eyes are hidden and no animation is built for them.
        eyes->setVisible(night);
        if (night) {
            owlEyeAnimation_ = frameAnimation("owl-eye-%d.png", 9, 1.0f, true);
            eyes->runAction(engine::RepeatForever::create(engine::Animate::create(owlEyeAnimation_.get())));
        }
    }
    const float waits[] = {0.3f, 0.5f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        engine::Node* leaves = getChildByTag(kSwayingLeavesTags[i]);
        if (!leaves) continue;
        // Drawn once for each bunch, which then keeps its own pause, from 0.3 s up to 29.5 s. The
        // fractions differ, so no two bunches share the same pause.
        const float wait = randomBelow(30) + waits[i];
        // The two moves cancel out, so the leaves do not wander off however long this repeats.
        leaves->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.5f, {-3, 1}), engine::MoveBy::create(0.5f, {3, -1}), engine::DelayTime::create(wait)})));
    }
    addParticles("leave-fall-particle.plist", kLeafFallTag, 0, 360, 0.2f, 0.15f);
}

void BackgroundSprite::runMeadowAnimations()
{
    if (showsNight()) addParticles("star-sky-particle.plist", kStarSkyTag, 214, 304, 0.5f, 0.5f);
    for (int tag : kDriftingCloudTags) driftAcross(tag, kWidth, 0, randomBelow(10) + 25);
}

void BackgroundSprite::runOrchardAnimations()
{
    for (int tag : kFallingElementTags) {
        engine::Node* element = getChildByTag(tag);
        if (!element) continue;
        const float x = element->getPositionX(), seconds = randomBelow(3) + 2;
        // Falls to 245, fades out, jumps back up to 340 while invisible and fades in there. The
        // first fall starts at the element's own height, later ones cover 95 units in 2 to 4
        // seconds.
        element->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveTo::create(seconds, {x, 245}), engine::FadeOut::create(0.5f), engine::Place::create({x, 340}),
             engine::FadeIn::create(0.5f)})));
    }
}

void BackgroundSprite::runSeasideAnimations()
{
    dolphinSpr_ = dynamic_cast<engine::Sprite*>(getChildByTag(kDolphinTag));
    // Transparent until the first jump; the timer's action switches it on and off from then on.
    if (dolphinSpr_) dolphinSpr_->setOpacity(0);
    dolphinAnimation_ = frameAnimation("dolphin-%d.png", 15, 0.1f, true);
    schedule(kDolphinTimer, [this](float dt) { updateAnimations(dt); }, kDolphinJumpInterval);
}

void BackgroundSprite::runTownAnimations()
{
    if (showsNight()) addParticles("star-sky-particle.plist", kStarSkyTag, 214, 304, 0.4f, 0.4f);
    // Running from -100 to 580 puts the jump back outside the 480 units of the landscape, where
    // the meadow's clouds turn at its edges.
    for (int tag : kTownCloudTags) driftAcross(tag, kWidth + 100, -100, randomBelow(10) + 25);
    if (engine::Node* helicopter = getChildByTag(kHelicopterTag)) {
        helicopter->runAction(engine::RepeatForever::create(engine::Animate::create(frameAnimation("helicopter-%d.png", 4, 0.1f, false))));
        // Flies from right to left, 580 units in 10 seconds after the first lap. It runs beside
        // the rotor frames because one action changes the picture and the other the position.
        driftAcross(kHelicopterTag, -50, kWidth + 50, 10);
    }
}

float BackgroundSprite::dolphinJumpX(long draw)
{
    // Draws from the 380 units outside the winch band, then shifts those right of it past the gap:
    // 199 stays 199, 200 becomes 300, 379 becomes 479. The draw must not be negative.
    const long x = draw % (static_cast<long>(kWidth) - kWinchBandWidth);
    return static_cast<float>(x < kWinchBandLeft ? x : x + kWinchBandWidth);
}

void BackgroundSprite::updateAnimations(float)
{
    if (!dolphinSpr_ || !dolphinAnimation_) return;
    dolphinSpr_->setFlipX(lrand48() % 2 == 0);
    dolphinSpr_->setPositionX(dolphinJumpX(lrand48()));
    // The fades last zero seconds and act as switches, showing the dolphin just for its 15 frames
    // of 0.1 s.
    dolphinSpr_->runAction(engine::Sequence::create({engine::FadeTo::create(0, 255), engine::Animate::create(dolphinAnimation_.get()),
                                                     engine::FadeTo::create(0, 0)}));
}

// Claims no member; the parts are found by tag instead.
bool BackgroundSprite::onAssignMember(engine::Ref*, const char*, engine::Node*)
{
    return false;
}

bool BackgroundSprite::onAssignCustomProperty(engine::Ref* target, const char* name, int value)
{
    // The null test has to precede strcmp, which needs a real string. Properties of other targets
    // or names are left unclaimed.
    if (target != this || !name || std::strcmp(name, "type") != 0) return false;
    type_ = value;
    return true;
}
