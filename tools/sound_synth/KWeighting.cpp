#include "sound_synth/KWeighting.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

// ITU-R BS.1770-4 (10/2015), Annex 1, Tables 1 and 2, give the two stages only as coefficients for
// 48 kHz. Our sounds are 44.1 kHz, so the stages are rebuilt from the analogue shapes those
// coefficients come from (bilinear transform with frequency pre-warping). The shape parameters
// below are the ones fitted to the tabulated coefficients in B. De Man, "Evaluation of
// implementations of the EBU R128 loudness measurement", AES 145th Convention, 2018; with them the
// 48 kHz stages reproduce all 14 decimals of the table (the tests check it).
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kShelfMidExponent = 0.4996667741545416; // where the shelf's slope sits between its two levels
constexpr double kHighPassHz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;

} // namespace

KWeightingCoefficients kWeightingFor(double sampleRate)
{
    KWeightingCoefficients out;
    {
        const double k = std::tan(std::numbers::pi * kShelfHz / sampleRate);
        const double high = std::pow(10.0, kShelfGainDb / 20.0);
        const double middle = std::pow(high, kShelfMidExponent);
        const double a0 = 1.0 + k / kShelfQ + k * k;
        out.shelf.b0 = (high + middle * k / kShelfQ + k * k) / a0;
        out.shelf.b1 = 2.0 * (k * k - high) / a0;
        out.shelf.b2 = (high - middle * k / kShelfQ + k * k) / a0;
        out.shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        out.shelf.a2 = (1.0 - k / kShelfQ + k * k) / a0;
    }
    {
        const double k = std::tan(std::numbers::pi * kHighPassHz / sampleRate);
        const double a0 = 1.0 + k / kHighPassQ + k * k;
        // The recommendation leaves the high-pass numerator as 1, -2, 1 (unity gain at Nyquist).
        out.highPass.b0 = 1.0;
        out.highPass.b1 = -2.0;
        out.highPass.b2 = 1.0;
        out.highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        out.highPass.a2 = (1.0 - k / kHighPassQ + k * k) / a0;
    }
    return out;
}

KWeightingFilter::KWeightingFilter(double sampleRate)
{
    const KWeightingCoefficients c = kWeightingFor(sampleRate);
    shelf_.c = c.shelf;
    highPass_.c = c.highPass;
}

double KWeightingFilter::process(double in)
{
    return highPass_.process(shelf_.process(in));
}

double KWeightingFilter::Stage::process(double in)
{
    const double out = c.b0 * in + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
    x2 = x1;
    x1 = in;
    y2 = y1;
    y1 = out;
    return out;
}

} // namespace synth
