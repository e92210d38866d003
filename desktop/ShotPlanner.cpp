#include "desktop/ShotPlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PortableMath.h"
#include "foundation/MathUtils.h"

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;

float dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

// The linear part of a transform applied to a direction.
engine::Vec2 turn(const engine::AffineTransform& t, engine::Vec2 v) { return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y}; }
} // namespace

// The same three points of the claw's own space that its catch test uses.
const engine::Vec2 ShotPlanner::kTriangle[3] = {{1, -10}, {19, -10}, {10, 5}};

ShotPath ShotPlanner::path(float angle) const
{
    // As the claw computes its shot: towards the bottom, or to the side edge when that comes first.
    const float radians = angle / 180 * kPi;
    float down = claw_->home.y;
    float across = -engine::pmath::tan(radians) * down;
    if (std::fabs(across) > claw_->halfWidth) {
        across = across > 0 ? claw_->halfWidth : -claw_->halfWidth;
        down = std::fabs(across / engine::pmath::tan(radians));
    }
    ShotPath shot;
    shot.move = {across, -down};
    shot.length = std::sqrt(across * across + down * down);
    shot.seconds = shot.length / kDigSpeed;
    const engine::Vec2 world = turn(claw_->parentToWorld, shot.move);
    const float worldLength = std::sqrt(dot(world, world));
    shot.direction = worldLength > 0 ? engine::Vec2(world.x / worldLength, world.y / worldLength) : engine::Vec2(0, -1);
    return shot;
}

void ShotPlanner::triangleAt(float angle, const ShotPath& shot, float progress, engine::Vec2 out[3]) const
{
    const engine::AffineTransform clawToWorld =
        claw_->parentToWorld * engine::AffineTransform::translation(shot.move.x * progress, shot.move.y * progress) *
        engine::AffineTransform::rotation(angle - claw_->angle) * claw_->clawToParent;
    for (int i = 0; i < 3; ++i) out[i] = clawToWorld.apply(kTriangle[i]);
}

PlannedHit ShotPlanner::sweep(float angle, float delaySeconds) const
{
    const ShotPath shot = path(angle);
    engine::Vec2 triangle[3];
    triangleAt(angle, shot, 0, triangle);
    const engine::Vec2 origin = claw_->parentToWorld.apply({0, 0});
    const engine::Vec2 along = shot.direction;
    const engine::Vec2 across(-along.y, along.x);

    // The claw's width across the shot, and its leading edge along it.
    float nearSide = 1e9f, farSide = -1e9f, front = -1e9f;
    for (const engine::Vec2& corner : triangle) {
        const engine::Vec2 rel = corner - origin;
        nearSide = std::min(nearSide, dot(rel, across));
        farSide = std::max(farSide, dot(rel, across));
        front = std::max(front, dot(rel, along));
    }

    PlannedHit best;
    best.travel = shot.length;
    for (std::size_t i = 0; i < objects_->size(); ++i) {
        const SeenObject& object = (*objects_)[i];
        engine::Vec2 shift(0, 0);
        if (object.walks) {
            const float reach = std::max(0.0f, dot(object.centre - origin, along) - front);
            shift = walk_(object, delaySeconds + reach / kDigSpeed);
        }
        const engine::Vec2 centre = object.centre + shift - origin;
        const float side = dot(centre, across);
        const float ahead = dot(centre, along);
        if (side + object.radius < nearSide || side - object.radius > farSide) continue;
        if (ahead + object.radius < front || ahead - object.radius - front > best.travel) continue;

        // The nearest point of the outline inside the claw's lane.
        float nearest = 1e9f;
        const std::size_t count = object.outline.size();
        for (std::size_t e = 0; e < count; ++e) {
            const engine::Vec2 a = object.outline[e] + shift - origin;
            const engine::Vec2 b = object.outline[(e + 1) % count] + shift - origin;
            const float sa = dot(a, across), sb = dot(b, across);
            float from = 0, to = 1;
            if (sa == sb) {
                if (sa < nearSide || sa > farSide) continue;
            } else {
                const float t1 = (nearSide - sa) / (sb - sa);
                const float t2 = (farSide - sa) / (sb - sa);
                from = std::max(0.0f, std::min(t1, t2));
                to = std::min(1.0f, std::max(t1, t2));
                if (from > to) continue;
            }
            const float aa = dot(a, along), ab = dot(b, along);
            nearest = std::min({nearest, aa + (ab - aa) * from, aa + (ab - aa) * to});
        }
        const float travel = std::max(0.0f, nearest - front);
        if (nearest < 1e8f && travel < best.travel) {
            best.index = static_cast<int>(i);
            best.travel = travel;
        }
    }
    return best;
}

PlannedHit ShotPlanner::replay(float angle) const
{
    const ShotPath shot = path(angle);
    engine::Vec2 triangle[3];
    for (int frame = 0;; ++frame) {
        const float seconds = frame * kFrameSeconds;
        const float progress = shot.seconds > 0 ? std::min(1.0f, seconds / shot.seconds) : 1.0f;
        triangleAt(angle, shot, progress, triangle);
        const engine::Vec2 middle((triangle[0].x + triangle[1].x + triangle[2].x) / 3,
                                  (triangle[0].y + triangle[1].y + triangle[2].y) / 3);
        // The game asks the objects in chain order and takes the first one touched.
        for (std::size_t i = 0; i < objects_->size(); ++i) {
            const SeenObject& object = (*objects_)[i];
            const engine::Vec2 shift = object.walks ? walk_(object, seconds) : engine::Vec2(0, 0);
            const engine::Vec2 gap = object.centre + shift - middle;
            if (dot(gap, gap) > (object.radius + 25) * (object.radius + 25)) continue;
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
        // The claw's own test for leaving the playfield.
        const engine::Vec2 at(shot.move.x * progress, shot.move.y * progress);
        if (at.x <= 1 - claw_->home.x || at.y <= 1 - claw_->home.y || at.x >= claw_->home.x - 1 || progress >= 1) {
            return {-1, shot.length * progress};
        }
    }
}

} // namespace desktop
