#include "desktop/ShotPlanner.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <cmath>

#include "engine/base/PortableMath.h"
#include "foundation/MathUtils.h"

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;
// The catch test's first, rough reject: farther than this beyond an object's radius, no touch.
constexpr float kNearby = 25;

// asin of a sine inside (-1, 1), from the maths that rounds alike on every processor.
float portableAsin(float sine) { return engine::pmath::atan2(sine, std::sqrt(1 - sine * sine)); }

// The replay skips frames by how fast the gap can shrink; these keep it on the safe side of rounding.
constexpr float kStepMargin = 1.01f;
constexpr float kGapMargin = 0.01f;

float dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

// The linear part of a transform applied to a direction.
engine::Vec2 turn(const engine::AffineTransform& t, engine::Vec2 v) { return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y}; }
} // namespace

void ShotPlanner::look(const ClawView& claw, const std::vector<SeenObject>& objects, bool stillChanged)
{
    // The lanes are measured from the pivot: a winch that only moves (as it drives in or away)
    // keeps them, though what they catch changes.
    const bool lanesChanged = !lanesBuilt_ || !sameShotGeometry(claw, claw_);
    const engine::Vec2 origin = claw.parentToWorld.apply({0, 0});
    const bool geometryChanged = lanesChanged || !(origin == origin_);
    claw_ = claw;
    origin_ = origin;
    objects_ = &objects;
    if (lanesChanged) buildLanes();
    walkers_.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i].walks) continue;
        const MouseWatch::Track* track = mice_.find(objects[i].object);
        // It walks along x between the ends of its beat (and where it is now): the lanes that
        // reach it anywhere on that stretch lie between those that reach its two ends.
        const SeenObject& mouse = objects[i];
        LaneRange lanes = lanesNear(mouse.centre - origin_, mouse.radius);
        if (track && track->beatKnown) {
            const float y = mouse.centre.y - origin_.y;
            const LaneRange low = lanesNear({std::min(track->low, track->x) - origin_.x, y}, mouse.radius);
            const LaneRange high = lanesNear({std::max(track->high, track->x) - origin_.x, y}, mouse.radius);
            lanes = {std::min(low.first, high.first), std::max(low.last, high.last)};
        }
        walkers_.push_back({i, track, lanes});
    }
    if (!geometryChanged && !stillChanged) return;
    ++stillSweeps_;
    for (int i = 0; i < kAngleCount; ++i) {
        still_[static_cast<std::size_t>(i)] = PlannedHit{-1, lanes_[static_cast<std::size_t>(i)].shot.length};
    }
    // Object by object, in index order, over the lanes near it only: each lane sees the same
    // objects in the same order as a sweep of all of them would, less those it would reject.
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const SeenObject& object = objects[k];
        if (object.walks) continue;
        const LaneRange range = lanesNear(object.centre - origin_, object.radius);
        for (int i = range.first; i <= range.last; ++i) {
            touch(lanes_[static_cast<std::size_t>(i)], origin_, object, {0, 0}, static_cast<int>(k),
                  still_[static_cast<std::size_t>(i)]);
        }
    }
}

ShotPlanner::LaneRange ShotPlanner::lanesNear(engine::Vec2 centre, float radius) const
{
    // In a lane heading ψ, a point at distance D and heading φ lies D·sin(φ − ψ) across it and
    // D·cos(φ − ψ) along it; the lane's own test wants the first within its width widened by the
    // radius, and the second past its front less the radius.
    const LaneRange all;
    if (headingsSorted_ == 0) return all;
    const float distance = std::sqrt(dot(centre, centre));
    if (distance <= 0) return all;
    const float low = (laneNear_ - radius) / distance, high = (laneFar_ + radius) / distance;
    if (low <= -1 || high >= 1) return all;
    // Beside or behind the pivot the angle has a second solution: then every lane is tried.
    const float across = std::max(std::fabs(low), std::fabs(high));
    if (distance * std::sqrt(1 - across * across) <= radius - laneFront_ + 1) return all;
    constexpr float kMarginRadians = 0.02f;  // over a lane's step, against rounding
    const float heading = engine::pmath::atan2(centre.y, centre.x);
    const float from = heading - portableAsin(high) - kMarginRadians, to = heading - portableAsin(low) + kMarginRadians;
    // The lanes' headings do not wrap round; a range that would is left whole.
    if (from < -kPi || to > kPi) return all;
    LaneRange range;
    if (headingsSorted_ > 0) {
        range.first = static_cast<int>(std::lower_bound(headings_.begin(), headings_.end(), from) - headings_.begin());
        range.last = static_cast<int>(std::upper_bound(headings_.begin(), headings_.end(), to) - headings_.begin()) - 1;
    } else {
        range.first = static_cast<int>(std::lower_bound(headings_.begin(), headings_.end(), to, std::greater<float>()) - headings_.begin());
        range.last = static_cast<int>(std::upper_bound(headings_.begin(), headings_.end(), from, std::greater<float>()) - headings_.begin()) - 1;
    }
    return range;
}

ShotPath ShotPlanner::path(float angle) const
{
    // As the claw computes its shot: towards the bottom, or to the side edge when that comes first.
    ShotPath shot;
    shot.move = ClawNode::shotMove(angle, claw_.home.y, claw_.halfWidth);
    shot.length = std::sqrt(shot.move.x * shot.move.x + shot.move.y * shot.move.y);
    shot.seconds = shot.length / kDigSpeed;
    const engine::Vec2 world = turn(claw_.parentToWorld, shot.move);
    const float worldLength = std::sqrt(dot(world, world));
    shot.direction = worldLength > 0 ? engine::Vec2(world.x / worldLength, world.y / worldLength) : engine::Vec2(0, -1);
    return shot;
}

void ShotPlanner::buildLanes()
{
    lanesBuilt_ = true;
    for (int i = 0; i < kAngleCount; ++i) {
        Lane& lane = lanes_[static_cast<std::size_t>(i)];
        const float angle = rankedAngle(i);
        lane.shot = path(angle);
        lane.along = lane.shot.direction;
        lane.across = {-lane.along.y, lane.along.x};
        // The claw's width across the shot, and its leading edge along it.
        const engine::AffineTransform clawToParent = clawToParentAt(claw_, angle);
        lane.nearSide = 1e9f;
        lane.farSide = -1e9f;
        lane.front = -1e9f;
        for (const engine::Vec2& point : ClawNode::kCatchTriangle) {
            // From the pivot in world space: the parent's turn and scale, not its place.
            const engine::Vec2 rel = turn(claw_.parentToWorld, clawToParent.apply(point));
            lane.nearSide = std::min(lane.nearSide, dot(rel, lane.across));
            lane.farSide = std::max(lane.farSide, dot(rel, lane.across));
            lane.front = std::max(lane.front, dot(rel, lane.along));
        }
        headings_[static_cast<std::size_t>(i)] = engine::pmath::atan2(lane.along.y, lane.along.x);
        laneNear_ = i == 0 ? lane.nearSide : std::min(laneNear_, lane.nearSide);
        laneFar_ = i == 0 ? lane.farSide : std::max(laneFar_, lane.farSide);
        laneFront_ = i == 0 ? lane.front : std::min(laneFront_, lane.front);
    }
    const bool rising = std::is_sorted(headings_.begin(), headings_.end());
    const bool falling = std::is_sorted(headings_.begin(), headings_.end(), std::greater<float>());
    headingsSorted_ = rising ? 1 : falling ? -1 : 0;
}

void ShotPlanner::touch(const Lane& lane, engine::Vec2 origin, const SeenObject& object, engine::Vec2 shift, int index,
                        PlannedHit& best)
{
    const engine::Vec2 centre = object.centre + shift - origin;
    const float side = dot(centre, lane.across);
    const float ahead = dot(centre, lane.along);
    if (side + object.radius < lane.nearSide || side - object.radius > lane.farSide) return;
    if (ahead + object.radius < lane.front || ahead - object.radius - lane.front > best.travel) return;

    // The nearest point of the outline inside the claw's lane. Each point is measured across and
    // along the lane once, as the end of one edge and the start of the next.
    float nearest = 1e9f;
    const std::size_t count = object.outline.size();
    if (count == 0) return;
    const engine::Vec2 first = object.outline[0] + shift - origin;
    const float firstSide = dot(first, lane.across), firstAhead = dot(first, lane.along);
    float sa = firstSide, aa = firstAhead;
    for (std::size_t e = 0; e < count; ++e) {
        float sb = firstSide, ab = firstAhead;
        if (e + 1 < count) {
            const engine::Vec2 b = object.outline[e + 1] + shift - origin;
            sb = dot(b, lane.across);
            ab = dot(b, lane.along);
        }
        const float edgeSide = sa, edgeAhead = aa;
        sa = sb;
        aa = ab;
        float from = 0, to = 1;
        if (edgeSide == sb) {
            if (edgeSide < lane.nearSide || edgeSide > lane.farSide) continue;
        } else {
            const float t1 = (lane.nearSide - edgeSide) / (sb - edgeSide);
            const float t2 = (lane.farSide - edgeSide) / (sb - edgeSide);
            from = std::max(0.0f, std::min(t1, t2));
            to = std::min(1.0f, std::max(t1, t2));
            if (from > to) continue;
        }
        nearest = std::min({nearest, edgeAhead + (ab - edgeAhead) * from, edgeAhead + (ab - edgeAhead) * to});
    }
    const float travel = std::max(0.0f, nearest - lane.front);
    // The objects are asked in index order and the first of equally near ones wins, whether the
    // still ones were asked before or not.
    if (nearest < 1e8f && (travel < best.travel || (travel == best.travel && best.index > index))) {
        best.index = index;
        best.travel = travel;
    }
}

PlannedHit ShotPlanner::sweep(int i, float delaySeconds) const
{
    const Lane& lane = lanes_[static_cast<std::size_t>(i)];
    PlannedHit best = still_[static_cast<std::size_t>(i)];
    for (const Walker& walker : walkers_) {
        if (i < walker.lanes.first || i > walker.lanes.last) continue;
        const SeenObject& object = (*objects_)[walker.index];
        const float reach = std::max(0.0f, dot(object.centre - origin_, lane.along) - lane.front);
        const engine::Vec2 shift = MouseWatch::predict(walker.track, delaySeconds + reach / kDigSpeed);
        touch(lane, origin_, object, shift, static_cast<int>(walker.index), best);
    }
    return best;
}

void ShotPlanner::triangleAt(const ShotPath& shot, float progress, engine::Vec2 out[3]) const
{
    const engine::AffineTransform clawToWorld =
        claw_.parentToWorld * engine::AffineTransform::translation(shot.move.x * progress, shot.move.y * progress) *
        claw_.clawToParent;
    for (int i = 0; i < 3; ++i) out[i] = clawToWorld.apply(ClawNode::kCatchTriangle[i]);
}

PlannedHit ShotPlanner::replay() const
{
    const ShotPath shot = path(claw_.angle);
    const std::vector<SeenObject>& objects = *objects_;
    // How far the claw's middle moves in a frame at most, and each walker.
    const engine::Vec2 worldMove = turn(claw_.parentToWorld, shot.move);
    const float clawStep = shot.seconds > 0 ? std::sqrt(dot(worldMove, worldMove)) * kFrameSeconds / shot.seconds : 0;
    dueFrame_.assign(objects.size(), 0);
    engine::Vec2 triangle[3];
    int nextDue = 0;
    for (int frame = 0;; ++frame) {
        const float seconds = static_cast<float>(frame) * kFrameSeconds;
        const float progress = shot.seconds > 0 ? std::min(1.0f, seconds / shot.seconds) : 1.0f;
        if (frame >= nextDue) {
            triangleAt(shot, progress, triangle);
            const engine::Vec2 middle((triangle[0].x + triangle[1].x + triangle[2].x) / 3,
                                      (triangle[0].y + triangle[1].y + triangle[2].y) / 3);
            nextDue = INT_MAX;
            // The game asks the objects in chain order and takes the first one touched.
            for (std::size_t i = 0; i < objects.size(); ++i) {
                if (dueFrame_[i] > frame) {
                    nextDue = std::min(nextDue, dueFrame_[i]);
                    continue;
                }
                const SeenObject& object = objects[i];
                const MouseWatch::Track* track = object.walks ? mice_.find(object.object) : nullptr;
                const engine::Vec2 shift = object.walks ? MouseWatch::predict(track, seconds) : engine::Vec2(0, 0);
                const engine::Vec2 gap = object.centre + shift - middle;
                const float near = object.radius + kNearby;
                const float gapSquared = dot(gap, gap);
                if (gapSquared > near * near) {
                    // Out of reach until the claw and the object have closed the gap.
                    const float step = (clawStep + MouseWatch::fastest(track) * kFrameSeconds) * kStepMargin;
                    const float frames = step > 0 ? (std::sqrt(gapSquared) - near - kGapMargin) / step : 1e6f;
                    dueFrame_[i] = frame + std::max(1, static_cast<int>(std::min(frames, 1e6f)));
                    nextDue = std::min(nextDue, dueFrame_[i]);
                    continue;
                }
                nextDue = frame + 1;
                const engine::Vec2* outline = object.outline.data();
                if (object.walks) {
                    moved_.assign(object.outline.begin(), object.outline.end());
                    for (engine::Vec2& point : moved_) point = point + shift;
                    outline = moved_.data();
                }
                if (nembrisk::MathUtils::polygonsIntersect(outline, static_cast<int>(object.outline.size()), triangle, 3)) {
                    return {static_cast<int>(i), shot.length * progress};
                }
            }
        }
        // The claw's own test for leaving the playfield.
        const engine::Vec2 at(shot.move.x * progress, shot.move.y * progress);
        if (at.x <= 1 - claw_.home.x || at.y <= 1 - claw_.home.y || at.x >= claw_.home.x - 1 || progress >= 1) {
            return {-1, shot.length * progress};
        }
    }
}

} // namespace desktop
