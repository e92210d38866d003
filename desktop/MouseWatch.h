#pragma once
// Watches the mice as a player does: where each one stands, which way and how fast it runs, and
// the two ends of its beat (it walks a run's length one way from where it started, turns after a
// short stand, and walks back). From that it tells where a mouse will be a few seconds from now:
// along its line of motion, so a shot's whole course never has to be played through.
#include <vector>

#include "Classes/objects/MouseSprite.h"
#include "engine/base/Geometry.h"

class LevelObject;

namespace desktop {

class MouseWatch {
public:
    // A mouse walks this far from its start, at this speed, and stands about this long at an end.
    static constexpr const float& kBeat = MouseSprite::kRunDistance;
    static constexpr float kSpeed = MouseSprite::kRunDistance / MouseSprite::kRunSeconds;
    static constexpr const float& kStand = MouseSprite::kMeanPauseSeconds;

    struct Track {
        LevelObject* mouse = nullptr;
        float x = 0;
        float start = 0;
        float velocity = 0;     // world units a second; 0 while it stands
        float standing = 0;     // seconds it has stood still
        float low = 0, high = 0;
        bool beatKnown = false;
    };

    // The mouse's place this frame (world space; `beatScale` turns its parent's units into world units).
    void see(LevelObject* mouse, engine::Vec2 centre, float beatScale, float frameSeconds);
    // How far it will have moved `seconds` from now (zero for a mouse never seen).
    engine::Vec2 predict(const LevelObject* mouse, float seconds) const;
    // The same for a track found once (null: a mouse never seen).
    static engine::Vec2 predict(const Track* track, float seconds);
    // World units a second it may move at most, as foreseen.
    static float fastest(const Track* track);
    const Track* find(const LevelObject* mouse) const;
    void clear() { mice_.clear(); }

private:
    std::vector<Track> mice_;
};

} // namespace desktop
