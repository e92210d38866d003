#include "engine/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

#include "engine/base/PortableMath.h"

namespace engine::easing {

namespace {

// The in curve over the first half, the out curve over the second, joined at (0.5, 0.5).
template <class In, class Out>
float joinHalves(float t, In in, Out out)
{
    return t < 0.5f ? 0.5f * in(2 * t) : 0.5f * out(2 * t - 1) + 0.5f;
}

} // namespace

float rateIn(float t, float rate) { return pmath::pow(t, rate); }

float rateOut(float t, float rate) { return rate != 0 ? pmath::pow(t, 1 / rate) : 1.0f; }

float rateInOut(float t, float rate)
{
    return joinHalves(
        t, [rate](float u) { return pmath::pow(u, rate); }, [rate](float u) { return 1 - pmath::pow(1 - u, rate); });
}

float sineIn(float t) { return 1 - pmath::cos(t * std::numbers::pi_v<float> / 2); }

float sineOut(float t) { return pmath::sin(t * std::numbers::pi_v<float> / 2); }

float sineInOut(float t) { return -0.5f * (pmath::cos(std::numbers::pi_v<float> * t) - 1); }

float elasticOut(float t, float period)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period <= 0) period = kElasticPeriod;
    return pmath::pow(2.0f, -10 * t) * pmath::sin((t - period / 4) * 2 * std::numbers::pi_v<float> / period) + 1;
}

float elasticIn(float t, float period) { return 1 - elasticOut(1 - t, period); }

float elasticInOut(float t, float period)
{
    return joinHalves(
        t, [period](float u) { return elasticIn(u, period); }, [period](float u) { return elasticOut(u, period); });
}

float backIn(float t)
{
    constexpr float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

float backOut(float t) { return 1 - backIn(1 - t); }

float backInOut(float t) { return joinHalves(t, backIn, backOut); }

} // namespace engine::easing
