#pragma once
// Actions that do their work in a single step: run alone, on the first frame after runAction;
// inside a sequence, in the frame the sequence reaches them.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float progress) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;  // a Hide

    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float progress) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // a Show

    Hide() = default;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float progress) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;

    ToggleVisibility() = default;
};

// Sets the position; its reverse is a copy.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float progress) override;
    Place* clone() const override;
    Place* reverse() const override;

    Place() = default;

private:
    Vec2 position_;
};

// Sets the horizontal flip of a Sprite target; other nodes are left alone.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool init(bool flip);
    void update(float progress) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;  // the opposite flip

    FlipX() = default;

private:
    bool flip_ = false;
};

// Sets the vertical flip of a Sprite target; other nodes are left alone.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool init(bool flip);
    void update(float progress) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;  // the opposite flip

    FlipY() = default;

private:
    bool flip_ = false;
};

// Removes the target from its parent; with clean-up (the default) its actions and timers stop,
// this action and the sequence that holds it included.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float progress) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;  // null

    RemoveSelf() = default;

private:
    bool cleanup_ = true;
};

} // namespace engine
