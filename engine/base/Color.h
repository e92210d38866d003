/*
 * Small value types for colours and blend factors, compared channel by channel with exact
 * equality. Default colours are opaque white, which leaves a picture unchanged when used as a
 * multiplying tint, and the default BlendFunc equals alphaPremultiplied().
 */
#pragma once
// Colours: 8-bit RGB for node tints, 8-bit RGBA and float RGBA for drawing.
#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // Maps 0..255 onto 0..1, so an opacity of 51 becomes 0.2. The colour channels are not
    // multiplied by the opacity.
    static constexpr Color4F from(Color3B c, uint8_t opacity = 255)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, opacity / 255.0f};
    }
};

// How a drawn colour combines with what is below: source and destination factors.
enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusSrcColor, SrcColor, DstAlpha, OneMinusDstAlpha, OneMinusDstColor };

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    // The source already carries its alpha: white at alpha 0.5 is stored as 0.5, and over black
    // gives 0.5 * 1 + 0 * 0.5 = 0.5.
    static constexpr BlendFunc alphaPremultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc alphaNonPremultiplied() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
};

} // namespace engine
