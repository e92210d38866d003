#pragma once
// Tweens of a node's opacity and colour (Node::setOpacity, Node::setColor).
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

// Opacity from 0 to 255, whatever the node had; the reverse is a FadeOut.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float progress) override;
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;

    FadeIn() = default;
};

// Opacity from 255 to 0, whatever the node had; the reverse is a FadeIn.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float progress) override;
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;

    FadeOut() = default;
};

// Opacity from the node's value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override;  // null

    FadeTo() = default;

private:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

// Colour from the node's colour at the start to a fixed colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;
    TintTo* reverse() const override;  // null

    TintTo() = default;

private:
    Color3B end_;
    Color3B start_;
};

// Adds a signed change to each channel of the starting colour (clamped to 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

    TintBy() = default;

private:
    int16_t deltaRed_ = 0, deltaGreen_ = 0, deltaBlue_ = 0;
    Color3B start_;
};

} // namespace engine
