#include "desktop/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/core/GameTypes.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/level/LevelScene.h"
#include "Classes/rig/ClawNode.h"
#include "Classes/rig/DynamitePoolNode.h"
#include "Classes/state/Level.h"
#include "Classes/state/LevelObject.h"
#include "Classes/state/PlayState.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "foundation/DialogDirector.h"

namespace desktop {

namespace {
// A tap's answer (the claw's new state) shows after the frame that dispatches it.
constexpr int kTapAnswerFrames = 2;
// The instruction board slides in and out: its button is pressed once it has stood this long.
constexpr int kButtonStillFrames = 10;
// Mice may not walk exactly as foreseen: their shot is taken this far inside their window.
constexpr float kWalkerMargin = 1.5f;
// A swing this long without a shot takes any catch that pays.
constexpr int kPatienceFrames = 8 * 60;
// Where a shot is tapped: low in the playfield, away from every button.
constexpr float kShotTapHeight = 100;

float distanceSquared(engine::Vec2 a, engine::Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

bool sameTransform(const engine::AffineTransform& p, const engine::AffineTransform& q)
{
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// The outline's centre (the mean of its points) and its radius around it.
void measure(SeenObject& seen)
{
    engine::Vec2 sum(0, 0);
    for (const engine::Vec2& point : seen.outline) sum += point;
    seen.centre = sum / static_cast<float>(seen.outline.size());
    float farthest = 0;
    for (const engine::Vec2& point : seen.outline) farthest = std::max(farthest, distanceSquared(point, seen.centre));
    seen.radius = std::sqrt(farthest);
}
} // namespace

AutoPlayer::AutoPlayer() : planner_(mice_)
{
    hits_.resize(ShotPlanner::kAngleCount);
}

void AutoPlayer::beforeFrame(engine::TouchDispatcher& touches)
{
    LevelScene* scene = LevelScene::sharedScene();
    if (scene != scene_) {
        // A new level: what was known of the last one's mice means nothing here.
        scene_ = scene;
        mice_.clear();
        seen_.clear();
        listed_.clear();
        waitFrames_ = 0;
        dynamitedCatch_ = nullptr;
    }
    if (!scene || !scene->getClawNode() || !scene->getLevelNode()) return;
    if (waitFrames_ > 0) --waitFrames_;
    if (driveDialog(touches)) return;

    watchMice(scene);
    if (bitwise__ & (PLAY_INTRO_RUNNING | PLAY_LEVEL_ENDED)) return;
    if (!lookAtClaw(scene->getClawNode(), claw_)) return;
    if (claw_.state == ClawNode::SCAN) {
        aim(scene, touches);
    } else {
        scanFrames_ = 0;
        if (claw_.state == ClawNode::PULL) considerDynamite(scene, touches);
    }
}

bool AutoPlayer::driveDialog(engine::TouchDispatcher& touches)
{
    if (!dialogVisibility__) return false;
    auto* instructions = dynamic_cast<InstructionDialog*>(nembrisk::DialogDirector::sharedDirector()->getCurrentDialog());
    engine::ControlButton* next = instructions ? instructions->getNextBtn() : nullptr;
    // Without a next button, or while a page is busy, the count restarts but the frame is still
    // claimed, so no shot is tapped behind the dialog.
    if (!next || instructions->isPageBusy()) {
        buttonStill_ = 0;
        return true;
    }
    const engine::Size& size = next->getContentSize();
    const engine::Vec2 at = next->convertToWorldSpace({size.width / 2, size.height / 2});
    // Any movement since the last frame restarts the count; the tap needs ten unchanged frames in
    // a row.
    buttonStill_ = at == buttonAt_ ? buttonStill_ + 1 : 0;
    buttonAt_ = at;
    if (buttonStill_ >= kButtonStillFrames && waitFrames_ == 0) {
        engine::log("autoplay: instructions, next at (%.0f, %.0f)", at.x, at.y);
        tap(touches, at);
        waitFrames_ = kButtonStillFrames;
        buttonStill_ = 0;
    }
    return true;
}

template <class Visit>
void AutoPlayer::forEachCatchable(LevelScene* scene, Visit visit)
{
    engine::Node* ground = scene->getLevelNode();
    engine::Array* objects = Level::sharedLevel()->getObjects();
    const std::size_t count = objects ? objects->count() : 0;
    if (listed_.size() < count) listed_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Listed& listed = listed_[i];
        engine::Ref* entry = objects->objectAtIndex(i);
        if (listed.entry != entry) listed = {entry, dynamic_cast<LevelObject*>(entry)};
        LevelObject* object = listed.object;
        // Only what lies visible in the ground can be caught.
        if (!object || !object->isVisible() || object->getParent() != ground) continue;
        const int points = object->getNumberOfPolygonPoint();
        if (points > 0) visit(object, points);
    }
}

void AutoPlayer::watchMice(LevelScene* scene)
{
    const float beatScale = scene->getLevelNode()->nodeToWorldTransform().a;
    forEachCatchable(scene, [&](LevelObject* object, int points) {
        if (object->getTag() != LEVEL_OBJECT_MOUSE) return;
        const engine::Vec2* outline = object->getCollisionPolygon();
        engine::Vec2 sum(0, 0);
        for (int i = 0; i < points; ++i) sum += outline[i];
        mice_.see(object, sum / static_cast<float>(points), beatScale, ShotPlanner::kFrameSeconds);
    });
}

void AutoPlayer::lookAtField(LevelScene* scene)
{
    std::size_t count = 0;
    bool changed = false;
    forEachCatchable(scene, [&](LevelObject* object, int points) {
        if (seen_.size() <= count) seen_.emplace_back();
        SeenObject& seen = seen_[count++];
        const engine::AffineTransform toWorld = object->nodeToWorldTransform();
        const bool known = seen.object == object && seen.outline.size() == static_cast<std::size_t>(points);
        // Another object in this place renumbers the field.
        changed = changed || !known;
        seen.object = object;
        seen.kind = object->getTag();
        seen.walks = seen.kind == LEVEL_OBJECT_MOUSE;
        // A bag's weight is drawn when asked for, so it is never asked. Worth and weight only rate
        // a catch: the sweep does not depend on them.
        seen.value = seen.kind == LEVEL_OBJECT_TREASURE_BAG ? kBagValue : object->getValue();
        seen.weight = seen.kind == LEVEL_OBJECT_TREASURE_BAG ? kBagWeight : object->getWeight();
        // The outline follows from the object's transform alone: made again only when that moved.
        if (known && sameTransform(toWorld, seen.toWorld)) return;
        if (!seen.walks) changed = true;
        seen.toWorld = toWorld;
        const engine::Vec2* outline = object->getCollisionPolygon();
        seen.outline.assign(outline, outline + points);
        measure(seen);
    });
    changed = changed || count != seen_.size();
    seen_.resize(count);
    // A barrel pays its own 1 less what its blast would hide.
    for (SeenObject& barrel : seen_) {
        if (barrel.kind != LEVEL_OBJECT_TNT) continue;
        for (const SeenObject& other : seen_) {
            const engine::Vec2 a = barrel.object->getPosition(), b = other.object->getPosition();
            if (&other != &barrel && distanceSquared(a, b) < kBlastRadius * kBlastRadius) barrel.value -= other.value;
        }
    }
    strength_ = Level::sharedLevel()->getStrengthPowerUp();
    planner_.look(claw_, seen_, changed);
}

// The claw sweeps back and forth between -75 and 75, so an angle it has already passed costs the
// way to the end, the pause there and the way back. At 10 and swinging negative, 20 is 85 + 95 =
// 180 degrees off: 2.1 s plus 0.125 s.
float AutoPlayer::swingWait(float angle) const
{
    const float now = claw_.angle;
    if (claw_.swingsNegative) {
        if (angle <= now) return (now - angle) / kSwingSpeed;
        return (now + kMaxAngle + angle + kMaxAngle) / kSwingSpeed + kSwingPause;
    }
    if (angle >= now) return (angle - now) / kSwingSpeed;
    return (kMaxAngle - now + kMaxAngle - angle) / kSwingSpeed + kSwingPause;
}

float AutoPlayer::rate(const PlannedHit& hit, float wait, float secondsLeft) const
{
    if (hit.index < 0) return 0;
    const SeenObject& object = seen_[static_cast<std::size_t>(hit.index)];
    if (object.value <= 0) return object.value;
    const float out = hit.travel / ShotPlanner::kDigSpeed;
    const float load = std::max(1.0f, object.weight - strength_);
    const float back = out * kPullFactor * load;
    // A catch still on its way up when the clock runs out pays nothing.
    if (wait + out + back > secondsLeft) return 0;
    return object.value / (wait + out + back + kPayoutSeconds);
}

void AutoPlayer::aim(LevelScene* scene, engine::TouchDispatcher& touches)
{
    ++scanFrames_;
    if (waitFrames_ > 0) return;
    lookAtField(scene);
    if (seen_.empty()) return;
    const float left = secondsLeft(scene);

    float bestRate = 0;
    int best = -1;
    for (int i = 0; i < ShotPlanner::kAngleCount; ++i) {
        const float wait = swingWait(ShotPlanner::rankedAngle(i));
        const PlannedHit hit = planner_.sweep(i, wait);
        hits_[static_cast<std::size_t>(i)] = hit.index;
        const float r = rate(hit, wait, left);
        if (r > bestRate) {
            bestRate = r;
            best = i;
        }
    }
    if (best < 0) return;
    const int target = hits_[static_cast<std::size_t>(best)];
    int low = best, high = best;
    while (low > 0 && hits_[static_cast<std::size_t>(low - 1)] == target) --low;
    while (high < ShotPlanner::kAngleCount - 1 && hits_[static_cast<std::size_t>(high + 1)] == target) ++high;
    const float from = ShotPlanner::rankedAngle(low) - ShotPlanner::kAngleStep / 2;
    const float to = ShotPlanner::rankedAngle(high) + ShotPlanner::kAngleStep / 2;
    const SeenObject& wanted = seen_[static_cast<std::size_t>(target)];
    const float margin = wanted.walks ? std::min(kWalkerMargin, (to - from) / 4) : 0;
    const float now = claw_.angle;

    // The replay only confirms: outside the target's window, and before patience runs out, no
    // replay could make the bot shoot.
    const bool inWindow = now >= from + margin && now <= to - margin;
    if (!inWindow && scanFrames_ <= kPatienceFrames) return;
    const PlannedHit shot = planner_.replay();
    bool take = shot.index == target && inWindow;
    if (!take && scanFrames_ > kPatienceFrames) take = rate(shot, 0, left) > 0;
    if (!take) return;

    const SeenObject& caught = seen_[static_cast<std::size_t>(shot.index)];
    engine::log("autoplay: shoot at %.2f degrees for kind %d worth %.0f, %.0f units out", now, caught.kind, caught.value,
                shot.travel);
    tap(touches, {engine::Director::getInstance().getWinSize().width / 2, kShotTapHeight});
    ++shots_;
    waitFrames_ = kTapAnswerFrames;
}

// Throws at most one stick at a given catch, and only at a stone or a bone whose reeling would
// last at least a second longer than throwing and returning empty.
void AutoPlayer::considerDynamite(LevelScene* scene, engine::TouchDispatcher& touches)
{
    ClawNode* claw = scene->getClawNode();
    LevelObject* held = claw->getPulledLevelObjSpr();
    if (!held || held == dynamitedCatch_ || waitFrames_ > 0 || Level::sharedLevel()->getDynamiteCount() <= 0) return;
    const int kind = held->getTag();
    if (kind != LEVEL_OBJECT_STONE && kind != LEVEL_OBJECT_BONE) return;
    auto* pool = dynamic_cast<DynamitePoolNode*>(scene->getChildByTag(LevelScene::kDynamitePoolTag));
    if (!pool) return;
    // Seconds of reeling left, against the throw's flight and an empty claw coming back fast.
    const engine::Vec2 at = claw->getPosition();
    const float distance = std::sqrt(at.x * at.x + at.y * at.y);
    const float load = std::max(1.0f, held->getWeight() - Level::sharedLevel()->getStrengthPowerUp());
    // With 2 s of digging distance, a load of 6 reels for 9.6 s against 0.9 + 1.6 = 2.5 s, so the
    // stick is thrown. A load of 2 saves only 0.7 s and is left alone.
    const float reeling = distance / ShotPlanner::kDigSpeed * kPullFactor * load;
    const float instead = 0.9f + distance / ShotPlanner::kDigSpeed * kPullFactor;
    if (reeling - instead < 1.0f) return;
    const engine::Rect area = pool->getRect();
    const engine::Vec2 middle(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    engine::log("autoplay: dynamite on kind %d, %.1f s of reeling saved", kind, reeling - instead);
    tap(touches, middle);
    dynamitedCatch_ = held;
    waitFrames_ = kTapAnswerFrames;
}

// A read-out of 12 counts as 12.5 s, the middle of the second it stands for; without a label a
// full 60 s is assumed.
float AutoPlayer::secondsLeft(LevelScene* scene)
{
    engine::Label* label = scene->getTimeLabel();
    // The read-out shows whole seconds; the level ends a second after it shows 0.
    return label ? static_cast<float>(std::atoi(label->getString().c_str())) + 0.5f : 60;
}

// Press and release share touch id 0 and one point and are queued in this order, so they make a
// tap and not a drag.
void AutoPlayer::tap(engine::TouchDispatcher& touches, engine::Vec2 point)
{
    touches.queueTouch(engine::TouchPhase::Began, 0, point);
    touches.queueTouch(engine::TouchPhase::Ended, 0, point);
}

} // namespace desktop
