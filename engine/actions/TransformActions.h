#pragma once
// Tweens of a node's transform: position, scale and rotation. The *To actions go from the value
// the node has when the action starts to a fixed end and have no reverse; the *By actions add a
// change to the starting value and reverse into the opposite change.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override;  // null: there is no way back to an unknown start

    MoveTo() = default;

private:
    Vec2 end_;
    Vec2 start_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

    MoveBy() = default;

private:
    Vec2 delta_;
    Vec2 start_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;  // null

    ScaleTo() = default;

private:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the starting scale by a factor; the reverse divides by it (null for a factor of 0).
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

    ScaleBy() = default;

private:
    float factorX_ = 1, factorY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Turns the shortest way to an angle (350° to 10° goes +20°) and ends exactly on that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override;  // null

    RotateTo() = default;

    // The signed turn in [-180, 180) that takes `from` to `to`.
    static float shortestTurn(float from, float to);

private:
    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

    RotateBy() = default;

private:
    float turn_ = 0;
    float start_ = 0;
};

} // namespace engine
