#pragma once
// Easing curves: progress in, eased progress out. Each maps 0 to 0 and 1 to 1; elastic and back
// curves overshoot in between. The in-out curves run the in curve over the first half and the
// out curve over the second.
namespace engine::easing {

// Overshoot of the back curves.
constexpr float kBackOvershoot = 1.70158f;
// Default period of the elastic curves.
constexpr float kElasticPeriod = 0.3f;

// t^rate, the out curve t^(1/rate), and the in-out curve built from t^rate on each half.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// Out: 0 at 0, 1 at 1, else 2^(-10t) · sin((t - p/4) · 2π/p) + 1. In: 1 - out(1 - t).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

// In: t² · ((s + 1) · t - s) with s = kBackOvershoot. Out: 1 - in(1 - t).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

} // namespace engine::easing
