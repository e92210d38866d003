#include "engine/base/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Every function takes its float argument to double, works in double with series whose error is far
// below a float's last bit, and rounds once to float at the end. Only +, −, ×, ÷, sqrt, floor,
// frexp/ldexp and integer arithmetic are used: IEEE defines each result exactly, so every processor
// produces the same bits. Constants are written in hexadecimal so that no decimal conversion stands
// between the source and the bits.

namespace engine::pmath {

namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;

// π/2 as the sum of five parts, 149 bits in all, cut from π worked out to 600 bits (Cody and Waite's
// reduction). The first four hold 24 significant bits each, so k × part is exact for every whole k
// below 2^29.
constexpr double kHalfPiParts[5] = {0x1.921fb4p+0, 0x1.4442dp-24, 0x1.846988p-48, 0x1.8cc516p-72,
                                    0x1.01b839a25204ap-96};
// Arguments from here on are reduced with the bits of 2/π instead (Payne and Hanek's reduction).
constexpr float kLargeArgument = 0x1p28f;
// 2/π = 0.A2F9836E 4E441529 ... in hexadecimal: the first 384 bits, enough for the largest float.
constexpr uint32_t kTwoOverPiBits[12] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
                                         0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C};

float quietNaN() { return std::numeric_limits<float>::quiet_NaN(); }

// x = r + quadrant · π/2 (quadrant taken modulo 4), with |r| at most a hair above π/4.
struct Reduced {
    double r;
    unsigned quadrant;
};

Reduced reduceModerate(double x)
{
    const double k = std::floor(x * kTwoOverPi + 0.5);
    // x − k·part0 is exact (the two are within a factor of two); the second part's subtraction keeps
    // its rounding error (Knuth's two-sum) so that arguments near a multiple of π/2 keep their digits.
    const double head = x - k * kHalfPiParts[0];
    const double part = k * kHalfPiParts[1];
    const double sum = head - part;
    const double bent = sum - head;
    const double error = (head - (sum - bent)) - (part + bent);
    const double tail = error - k * kHalfPiParts[2] - k * kHalfPiParts[3] - k * kHalfPiParts[4];
    return {sum + tail, static_cast<unsigned>(static_cast<int64_t>(k) & 3)};
}

// |x| ≥ 2^28: x = M · 2^E with a 24-bit whole M. x · 2/π modulo 4 needs only the bits of 2/π from
// position E − 1 on (the earlier ones give multiples of 4): a 128-bit window W of them, and
// (M · W mod 2^128) / 2^126 is x · 2/π modulo 4 to within 2^-100.
Reduced reduceLarge(float x)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const uint64_t mantissa = (bits & 0x7fffffu) | 0x800000u;
    const int exponent = static_cast<int>((bits >> 23) & 0xffu) - 150;  // x = ±mantissa · 2^exponent
    const int first = exponent - 2;  // the window starts at bit `exponent − 1`, counted from 1
    // limb[3] is the window's most significant 32 bits.
    uint32_t limb[4];
    for (int j = 0; j < 4; ++j) {
        const int at = first + 32 * (3 - j);
        const int word = at / 32;
        const int shift = at % 32;
        const uint32_t high = kTwoOverPiBits[word];
        limb[j] = shift == 0 ? high : (high << shift) | (kTwoOverPiBits[word + 1] >> (32 - shift));
    }
    // M · W modulo 2^128, 32 bits at a time (each product fits in 56 bits).
    uint32_t product[4];
    uint64_t carry = 0;
    for (int j = 0; j < 4; ++j) {
        const uint64_t acc = mantissa * limb[j] + carry;
        product[j] = static_cast<uint32_t>(acc);
        carry = acc >> 32;
    }
    unsigned quadrant = product[3] >> 30;
    product[3] &= 0x3fffffffu;
    // The fraction of a quarter turn, 126 bits; past one half it is the next quadrant less the rest.
    const bool pastHalf = (product[3] & 0x20000000u) != 0;
    if (pastHalf) {
        ++quadrant;
        uint64_t borrow = 1;
        for (uint32_t& p : product) {
            const uint64_t negated = static_cast<uint64_t>(static_cast<uint32_t>(~p)) + borrow;
            p = static_cast<uint32_t>(negated);
            borrow = negated >> 32;
        }
        product[3] &= 0x3fffffffu;
    }
    // Each limb converts exactly; the sum of positive terms, smallest first, rounds only a little.
    const double fraction = std::ldexp(static_cast<double>(product[0]), -126) +
                            std::ldexp(static_cast<double>(product[1]), -94) +
                            std::ldexp(static_cast<double>(product[2]), -62) +
                            std::ldexp(static_cast<double>(product[3]), -30);
    double r = (pastHalf ? -fraction : fraction) * kHalfPi;
    if (x < 0) {
        r = -r;
        quadrant = 0u - quadrant;
    }
    return {r, quadrant & 3};
}

Reduced reduce(float x)
{
    if (std::fabs(x) <= static_cast<float>(kQuarterPi)) return {x, 0};
    if (std::fabs(x) < kLargeArgument) return reduceModerate(x);
    return reduceLarge(x);
}

// Taylor series on |r| ≤ π/4, by Horner's rule; the first term left out is below 2^-60 of the sum.
// The coefficients after the first term: (−1)^n / (2n + 1)! for sin, (−1)^n / (2n)! for cos.
constexpr double kSinCoefficients[8] = {-1.0 / 6,         1.0 / 120,          -1.0 / 5040,          1.0 / 362880,
                                        -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000, 1.0 / 355687428096000};
constexpr double kCosCoefficients[8] = {-1.0 / 2,        1.0 / 24,          -1.0 / 720,         1.0 / 40320,
                                        -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200, 1.0 / 20922789888000};

// c[0] + z·(c[1] + z·(c[2] + ...)).
double horner(double z, const double (&c)[8])
{
    double sum = c[7];
    for (int i = 6; i >= 0; --i) sum = c[i] + z * sum;
    return sum;
}

double sinSeries(double r)
{
    const double z = r * r;
    return r + r * z * horner(z, kSinCoefficients);
}

double cosSeries(double r)
{
    const double z = r * r;
    return 1 + z * horner(z, kCosCoefficients);
}

// atan t for 0 ≤ t ≤ 1: two half-angle steps, atan t = 2·atan(t / (1 + √(1 + t²))), bring t below
// tan(π/16) ≈ 0.199, where the series t − t³/3 + t⁵/5 − … needs twelve terms.
double atanOfUnit(double t)
{
    double v = t / (1 + std::sqrt(1 + t * t));
    v = v / (1 + std::sqrt(1 + v * v));
    const double z = v * v;
    double sum = 1.0 / 23;
    for (int n = 21; n >= 1; n -= 2) sum = 1.0 / n - z * sum;
    return 4 * (v * sum);
}

// log2 a for a positive finite double that came from a float: a = m · 2^e with m in [√½, √2), and
// ln m = 2·atanh s = 2·(s + s³/3 + s⁵/5 + …) with s = (m − 1)/(m + 1), |s| ≤ 0.172 (m has at most
// 24 significant bits, so m − 1 and m + 1 are exact).
struct Log2 {
    double whole;     // e
    double fraction;  // log2 m, in [-1/2, 1/2)
};

Log2 log2OfFloat(double a)
{
    int e = 0;
    double m = std::frexp(a, &e);
    if (m < 0x1.6a09e667f3bcdp-1) {  // √½
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1);
    const double z = s * s;
    double sum = 1.0 / 23;
    for (int n = 21; n >= 1; n -= 2) sum = 1.0 / n + z * sum;
    return {static_cast<double>(e), 2 * s * sum * kInverseLn2};
}

// 2^(high + low) for -160 < high < 129, |low| tiny: 2^n · e^(f·ln 2) with n the nearest whole
// number to high and f = high − n + low, |f| ≤ 1/2 (high − n is exact).
double exp2Moderate(double high, double low)
{
    const double n = std::floor(high + 0.5);
    const double w = ((high - n) + low) * kLn2;
    double sum = 1;
    for (int k = 14; k >= 1; --k) sum = 1 + w * sum / k;
    return std::ldexp(sum, static_cast<int>(n));
}

bool isOddWhole(float y) { return std::fabs(y) < 0x1p24f && std::fmod(y, 2.0f) != 0; }

} // namespace

float sin(float radians)
{
    if (!std::isfinite(radians)) return quietNaN();
    if (radians == 0) return radians;  // keeps the sign of zero
    const Reduced at = reduce(radians);
    switch (at.quadrant) {
    case 0: return static_cast<float>(sinSeries(at.r));
    case 1: return static_cast<float>(cosSeries(at.r));
    case 2: return static_cast<float>(-sinSeries(at.r));
    default: return static_cast<float>(-cosSeries(at.r));
    }
}

float cos(float radians)
{
    if (!std::isfinite(radians)) return quietNaN();
    const Reduced at = reduce(radians);
    switch (at.quadrant) {
    case 0: return static_cast<float>(cosSeries(at.r));
    case 1: return static_cast<float>(-sinSeries(at.r));
    case 2: return static_cast<float>(-cosSeries(at.r));
    default: return static_cast<float>(sinSeries(at.r));
    }
}

float tan(float radians)
{
    if (!std::isfinite(radians)) return quietNaN();
    if (radians == 0) return radians;
    const Reduced at = reduce(radians);
    const double s = sinSeries(at.r);
    const double c = cosSeries(at.r);
    return static_cast<float>((at.quadrant & 1) == 0 ? s / c : -c / s);
}

float atan2(float y, float x)
{
    if (std::isnan(x) || std::isnan(y)) return quietNaN();
    const double ay = std::fabs(static_cast<double>(y));
    const double ax = std::fabs(static_cast<double>(x));
    const bool left = std::signbit(x);
    double angle = 0;
    if (ay == 0) {
        angle = left ? kPi : 0;
    } else if (std::isinf(ay)) {
        angle = std::isinf(ax) ? (left ? 3 * kQuarterPi : kQuarterPi) : kHalfPi;
    } else if (ax == 0) {
        angle = kHalfPi;
    } else if (std::isinf(ax)) {
        angle = left ? kPi : 0;
    } else {
        angle = ay <= ax ? atanOfUnit(ay / ax) : kHalfPi - atanOfUnit(ax / ay);
        if (left) angle = kPi - angle;
    }
    const float result = static_cast<float>(angle);
    return std::signbit(y) ? -result : result;
}

float pow(float base, float exponent)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (exponent == 0 || base == 1) return 1;
    if (std::isnan(base) || std::isnan(exponent)) return quietNaN();
    const float size = std::fabs(base);
    if (std::isinf(exponent)) {
        if (size == 1) return 1;
        return (size < 1) == (exponent < 0) ? kInfinity : 0.0f;
    }
    const bool whole = std::floor(exponent) == exponent;
    const bool odd = whole && isOddWhole(exponent);
    if (size == 0) {
        if (exponent < 0) return odd ? std::copysign(kInfinity, base) : kInfinity;
        return odd ? base : 0.0f;
    }
    if (std::isinf(base)) {
        const float magnitude = exponent < 0 ? 0.0f : kInfinity;
        return odd && base < 0 ? -magnitude : magnitude;
    }
    if (base < 0 && !whole) return quietNaN();
    // z = exponent × log2|base| as a sum high + low that loses nothing: exponent has 24 bits, so its
    // products with the whole part (8 bits) and with the fraction split in halves of 26 and 27 bits
    // (Veltkamp's split) are exact, and the first sum keeps its rounding error (two-sum).
    const Log2 log = log2OfFloat(size);
    const double y = exponent;
    const double split = 0x1.0000002p+27 * log.fraction;
    const double fractionHigh = split - (split - log.fraction);
    const double fractionLow = log.fraction - fractionHigh;
    const double wholePart = y * log.whole;
    const double part = y * fractionHigh;
    const double high = wholePart + part;
    const double bent = high - wholePart;
    const double low = (wholePart - (high - bent)) + (part - bent) + y * fractionLow;
    float result = 0;
    if (high >= 129) {
        result = kInfinity;
    } else if (high > -160) {
        result = static_cast<float>(exp2Moderate(high, low));
    }
    return base < 0 && odd ? -result : result;
}

} // namespace engine::pmath
