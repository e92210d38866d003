// The portable float maths (engine/base/PortableMath.h): accuracy against the system library's
// double functions rounded to float, the special values, the very same bits on every processor
// (fingerprints pinned here pass natively and under qemu on aarch64 and 32-bit ARM), and no call
// to the system's own float maths left in the game, the engine or the bot.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/PortableMath.h"

namespace {

uint32_t bitsOf(float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float floatOf(uint32_t u)
{
    float f = 0;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// Distance in representable floats between two finite floats of the same sign.
int64_t ulpsApart(float a, float b)
{
    if (a == b) return 0;
    auto ordered = [](float f) {
        const int64_t u = bitsOf(f);
        return (u & 0x80000000) ? -(u & 0x7fffffff) : u;
    };
    const int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

struct Accuracy {
    int64_t worstUlps = 0;
    float worstInput = 0;
    long calls = 0;
    long notNearest = 0;
};

// Compares `ours` with the system's double function rounded to float: that is the nearest float
// but in the rare case where the double result sits within an ulp of a float's midpoint.
void measure(Accuracy& a, float input, float ours, double reference)
{
    const float nearest = static_cast<float>(reference);
    ++a.calls;
    if (ours == nearest || (std::isnan(ours) && std::isnan(nearest))) return;
    ++a.notNearest;
    const int64_t ulps = ulpsApart(ours, nearest);
    if (ulps > a.worstUlps) {
        a.worstUlps = ulps;
        a.worstInput = input;
    }
}

void expectAccurate(const Accuracy& a, const char* what)
{
    EXPECT_LE(a.worstUlps, 1) << what << ": worst at input " << a.worstInput;
    // Correctly rounded but for about one call in a million.
    EXPECT_LE(static_cast<double>(a.notNearest), 1e-5 * static_cast<double>(a.calls))
        << what << ": " << a.notNearest << " of " << a.calls << " calls are not the nearest float";
}

// Every `step`-th float from `low` to `high`, both signs.
void sweep(float low, float high, uint32_t step, const std::function<void(float)>& visit)
{
    for (uint32_t u = bitsOf(low); u <= bitsOf(high); u += step) {
        visit(floatOf(u));
        visit(-floatOf(u));
    }
}

TEST(PortableMath, SinCosAndTanAreTheNearestFloatNearlyAlwaysAndNeverAnUlpOff)
{
    Accuracy sine, cosine, tangent;
    auto visit = [&](float x) {
        measure(sine, x, engine::pmath::sin(x), std::sin(static_cast<double>(x)));
        measure(cosine, x, engine::pmath::cos(x), std::cos(static_cast<double>(x)));
        measure(tangent, x, engine::pmath::tan(x), std::tan(static_cast<double>(x)));
    };
    // Tiny angles, the game's angles (a few turns), and far out to where a float holds whole numbers.
    sweep(1e-30f, 1e-3f, 4099, visit);
    sweep(1e-3f, 64.0f, 197, visit);
    sweep(64.0f, 3e8f, 4001, visit);
    // Past 2^28 the bits of 2/π reduce the argument: every binade up to the largest float.
    for (uint32_t exponent = 155; exponent <= 254; ++exponent) {
        for (uint32_t m = 0; m < 0x800000; m += 4093) visit(floatOf(exponent << 23 | m));
    }
    expectAccurate(sine, "sin");
    expectAccurate(cosine, "cos");
    expectAccurate(tangent, "tan");
}

TEST(PortableMath, SinCosAndTanNearMultiplesOfHalfPiKeepTheirDigits)
{
    // The floats nearest to k·π/2, where the reduction cancels the most: sin and cos there are
    // as small as their arguments' distance to the multiple, and still the nearest float.
    Accuracy a;
    for (int k = 1; k < 200000; k += 7) {
        const float x = static_cast<float>(k * 1.5707963267948966);
        for (float y : {std::nextafter(x, 0.0f), x, std::nextafter(x, 1e30f)}) {
            measure(a, y, engine::pmath::sin(y), std::sin(static_cast<double>(y)));
            measure(a, y, engine::pmath::cos(y), std::cos(static_cast<double>(y)));
            measure(a, y, engine::pmath::tan(y), std::tan(static_cast<double>(y)));
        }
    }
    expectAccurate(a, "sin, cos and tan near k·π/2");
}

TEST(PortableMath, Atan2IsTheNearestFloatNearlyAlwaysInEveryQuadrant)
{
    Accuracy a;
    auto visit = [&](float y, float x) {
        measure(a, y, engine::pmath::atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x)));
    };
    const float xs[] = {1e-30f, 1e-4f, 0.3f, 0.7f, 1.0f, 1.7f, 33.0f, 1e6f, 1e30f};
    for (float x : xs) {
        sweep(1e-30f, 1e30f, 40009, [&](float y) {
            visit(y, x);
            visit(y, -x);
        });
    }
    // Ratios near one, where atan2 turns from its first half-quadrant to its second.
    sweep(0.9f, 1.1f, 61, [&](float y) { visit(y, 1.0f); });
    expectAccurate(a, "atan2");
}

TEST(PortableMath, PowIsTheNearestFloatNearlyAlways)
{
    Accuracy a;
    auto visit = [&](float base, float exponent) {
        measure(a, base, engine::pmath::pow(base, exponent),
                std::pow(static_cast<double>(base), static_cast<double>(exponent)));
    };
    // The eases: t^rate and t^(1/rate) on [0, 1], and the elastic curve's 2^(-10t).
    for (float rate : {0.25f, 0.5f, 1.0f / 3, 2.0f, 2.5f, 3.0f, 4.0f}) {
        sweep(1e-6f, 1.0f, 1009, [&](float t) {
            if (t > 0) visit(t, rate);
        });
    }
    sweep(1e-6f, 16.0f, 401, [&](float t) { visit(2.0f, -10 * t); });
    // Bases across the range with exponents of every size, up to where the result leaves float.
    for (float exponent : {-37.5f, -8.0f, -1.5f, -0.001f, 0.001f, 0.7f, 1.0f, 3.0f, 7.25f, 19.0f}) {
        sweep(1e-30f, 1e30f, 30011, [&](float base) { visit(base, exponent); });
    }
    expectAccurate(a, "pow");
}

struct SpecialCase {
    const char* what;
    float result;
    float expected;
};

TEST(PortableMath, SpecialValuesAreTheCStandardsAndNaNIsAlwaysTheSameBits)
{
    using namespace engine::pmath;
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float pi = std::numbers::pi_v<float>;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<SpecialCase> cases = {
        {"sin(+0)", sin(0.0f), 0.0f},            {"sin(-0)", sin(-0.0f), -0.0f},
        {"cos(-0)", cos(-0.0f), 1.0f},           {"tan(-0)", tan(-0.0f), -0.0f},
        {"atan2(+0, +0)", atan2(0.0f, 0.0f), 0.0f},
        {"atan2(-0, +0)", atan2(-0.0f, 0.0f), -0.0f},
        {"atan2(+0, -0)", atan2(0.0f, -0.0f), pi},
        {"atan2(-0, -1)", atan2(-0.0f, -1.0f), -pi},
        {"atan2(1, 0)", atan2(1.0f, 0.0f), pi / 2},
        {"atan2(-1, -0)", atan2(-1.0f, -0.0f), -pi / 2},
        {"atan2(inf, inf)", atan2(inf, inf), pi / 4},
        {"atan2(-inf, -inf)", atan2(-inf, -inf), -3 * pi / 4},
        {"atan2(1, -inf)", atan2(1.0f, -inf), pi},
        {"atan2(-1, inf)", atan2(-1.0f, inf), -0.0f},
        {"atan2(inf, 5)", atan2(inf, 5.0f), pi / 2},
        {"pow(nan, 0)", pow(nan, 0.0f), 1.0f},    {"pow(1, nan)", pow(1.0f, nan), 1.0f},
        {"pow(-1, inf)", pow(-1.0f, inf), 1.0f},  {"pow(0.5, inf)", pow(0.5f, inf), 0.0f},
        {"pow(0.5, -inf)", pow(0.5f, -inf), inf}, {"pow(2, inf)", pow(2.0f, inf), inf},
        {"pow(-0, -3)", pow(-0.0f, -3.0f), -inf}, {"pow(-0, -2)", pow(-0.0f, -2.0f), inf},
        {"pow(-0, 3)", pow(-0.0f, 3.0f), -0.0f},  {"pow(-0, 0.5)", pow(-0.0f, 0.5f), 0.0f},
        {"pow(-inf, -3)", pow(-inf, -3.0f), -0.0f}, {"pow(-inf, 3)", pow(-inf, 3.0f), -inf},
        {"pow(-inf, 2)", pow(-inf, 2.0f), inf},   {"pow(inf, -1)", pow(inf, -1.0f), 0.0f},
        {"pow(-2, 3)", pow(-2.0f, 3.0f), -8.0f},  {"pow(-2, -2)", pow(-2.0f, -2.0f), 0.25f},
        {"pow(2, 10)", pow(2.0f, 10.0f), 1024.0f}, {"pow(2, -149)", pow(2.0f, -149.0f), floatOf(1)},
        {"pow(2, -151)", pow(2.0f, -151.0f), 0.0f}, {"pow(2, 128)", pow(2.0f, 128.0f), inf},
        {"pow(10, -2)", pow(10.0f, -2.0f), 0.01f}, {"pow(9, 0.5)", pow(9.0f, 0.5f), 3.0f},
    };
    for (const SpecialCase& c : cases) {
        EXPECT_EQ(bitsOf(c.result), bitsOf(c.expected)) << c.what << " gave " << c.result;
    }
    // Invalid cases and NaN in all give the one quiet NaN, 0x7fc00000, on every processor.
    const float invalid[] = {sin(inf), cos(-inf), tan(inf), sin(nan), atan2(nan, 1.0f), atan2(1.0f, -nan),
                             pow(-2.0f, 0.5f), pow(nan, 2.0f), pow(2.0f, nan)};
    for (float r : invalid) EXPECT_EQ(bitsOf(r), 0x7fc00000u) << r;
}

// FNV-1a over the result bits of a function across a sweep of inputs.
uint64_t fingerprint(const std::function<float(float)>& f, float low, float high, uint32_t step)
{
    uint64_t hash = 1469598103934665603ull;
    sweep(low, high, step, [&](float x) {
        hash ^= bitsOf(f(x));
        hash *= 1099511628211ull;
    });
    return hash;
}

TEST(PortableMath, GiveTheSameBitsOnEveryProcessor)
{
    // Fingerprints of a few hundred thousand results each, pinned from an x86-64 run. The suite runs
    // under qemu for aarch64 and 32-bit ARM too (scripts/cross-check), where they must hold as well.
    using namespace engine::pmath;
    struct Fingerprint {
        const char* what;
        uint64_t measured;
        uint64_t pinned;
    };
    const Fingerprint fingerprints[] = {
        {"sin", fingerprint([](float x) { return sin(x); }, 1e-6f, 1e9f, 1009), 0x567d0d9c005c5621},
        {"cos", fingerprint([](float x) { return cos(x); }, 1e-6f, 1e9f, 1009), 0xd8cab9a959acfaff},
        {"tan", fingerprint([](float x) { return tan(x); }, 1e-6f, 1e9f, 1009), 0x6b83cb74621afbff},
        {"atan2", fingerprint([](float y) { return atan2(y, 0.61f) + atan2(0.37f, y); }, 1e-20f, 1e20f, 997),
         0x89335c40c6b55c3b},
        {"pow", fingerprint([](float x) { return pow(x, 2.7f) + pow(2.0f, -x) + pow(-x, 3.0f); }, 1e-9f, 60.0f, 1013),
         0x3859d6a967f8ac11},
    };
    for (const Fingerprint& f : fingerprints) {
        EXPECT_EQ(f.measured, f.pinned) << f.what << std::hex << " fingerprint 0x" << f.measured;
    }
}

// ---- no system float maths in the game, the engine or the bot ------------------------------------

// The source without comments and string literals, so that only code is searched.
std::string codeOnly(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            out += ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            for (++i; i < text.size() && text[i] != quote; ++i) {
                if (text[i] == '\\') ++i;
            }
            out += "\"\"";
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Calls of the system's transcendental functions in `code`: `std::name(` or an unqualified C name.
std::vector<std::string> systemMathsCalls(const std::string& code)
{
    static const std::set<std::string> stdNames = {"sin",  "cos",  "tan",   "asin",  "acos",  "atan", "atan2",
                                                   "sinh", "cosh", "tanh",  "exp",   "exp2",  "expm1", "log",
                                                   "log2", "log10", "log1p", "pow",  "hypot", "cbrt", "erf"};
    std::vector<std::string> found;
    for (std::size_t i = 0; i < code.size();) {
        if (!isWordCharacter(code[i]) || (i > 0 && isWordCharacter(code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && isWordCharacter(code[end])) ++end;
        const std::string word = code.substr(i, end - i);
        std::size_t next = end;
        while (next < code.size() && code[next] == ' ') ++next;
        const bool called = next < code.size() && code[next] == '(';
        const bool viaStd = i >= 5 && code.compare(i - 5, 5, "std::") == 0 && (i == 5 || !isWordCharacter(code[i - 6]));
        const bool qualified = i >= 1 && (code[i - 1] == ':' || code[i - 1] == '.' || code[i - 1] == '>');
        // The C library's float and double names unqualified (sinf, powf, atan2 ...); a plain `log(`
        // is the engine's logger.
        const bool cName = !qualified && word != "log" &&
                           (stdNames.count(word) > 0 ||
                            (word.size() > 1 && word.back() == 'f' && stdNames.count(word.substr(0, word.size() - 1)) > 0));
        if (called && ((viaStd && stdNames.count(word) > 0) || cName)) found.push_back(code.substr(i >= 5 && viaStd ? i - 5 : i, end - i + (viaStd ? 5 : 0)));
        i = end;
    }
    return found;
}

TEST(PortableMath, TheSourceScanFindsSystemCallsButNotOursOrTheLogger)
{
    EXPECT_EQ(systemMathsCalls("a = std::sin(x) + std::pow (b, 2);"), (std::vector<std::string>{"std::sin", "std::pow"}));
    EXPECT_EQ(systemMathsCalls("a = atan2f(y, x) + cosf(t);"), (std::vector<std::string>{"atan2f", "cosf"}));
    EXPECT_TRUE(systemMathsCalls("a = pmath::sin(x) + engine::pmath::pow(b, 2); log(\"%f\", v); p.cos(1);").empty());
    EXPECT_TRUE(systemMathsCalls("float sinus(float); std::sqrt(v); std::fmod(a, b); mysin(t);").empty());
    EXPECT_TRUE(systemMathsCalls(codeOnly("// std::sin(x) in a comment\nconst char* s = \"std::cos(\";")).empty());
}

TEST(PortableMath, NoGameEngineOrBotCodeCallsTheSystemsFloatMaths)
{
    const std::filesystem::path root = QZ_SOURCE_DIR;
    std::vector<std::string> offenders;
    for (const char* folder : {"engine", "foundation", "Classes", "desktop", "cpp"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            if (entry.path().stem() == "PortableMath") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& call : systemMathsCalls(codeOnly(text.str()))) {
                offenders.push_back(std::filesystem::relative(entry.path(), root).string() + ": " + call);
            }
        }
    }
    std::string list;
    for (const std::string& o : offenders) list += "\n  " + o;
    EXPECT_TRUE(offenders.empty()) << "use engine::pmath (engine/base/PortableMath.h), which gives the same bits on "
                                      "every processor:" << list;
}

} // namespace
