/*
 * Builds a ParticleConfig from a parsed dictionary, or logs one problem and gives nothing. One
 * ConfigReader goes through all the reads; its first fault turns later number, whole and text
 * reads into no-ops, so fromDictionary can run straight through and decide at the end whether to
 * keep the result. The order of the reads thus picks the fault that is reported: with maxParticles
 * missing and a bad blend factor, only maxParticles is named.
 */
#include "engine/particles/ParticleConfig.h"

#include <cmath>

#include "engine/assets/Base64.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace engine {

namespace {

// Decides only what an absent key means; a wrong type or range is a fault for both.
enum class Need { Required, Optional };

// Reads the keys of one file, remembering only the first fault: a broken file gets one line.
class ConfigReader {
public:
    explicit ConfigReader(const Dictionary& dictionary) : dictionary_(dictionary) {}

    bool failed() const { return !fault_.empty(); }
    const std::string& fault() const { return fault_; }

    // A number (<real> or <integer>); absent optional keys leave `out` as it is.
    bool number(const char* key, float& out, Need need = Need::Optional)
    {
        // A false result means out was not written, whether the key is absent or faulty; failed()
        // tells the two apart.
        if (failed()) return false;
        Ref* value = dictionary_.objectForKey(key);
        if (!value) {
            if (need == Need::Required) fail(std::string("missing key '") + key + "'");
            return false;
        }
        double read = 0;
        // Only number objects are accepted; a string holding digits is a fault.
        if (auto* integer = dynamic_cast<Integer*>(value)) read = integer->getValue();
        else if (auto* real = dynamic_cast<Double*>(value)) read = real->getValue();
        else if (auto* single = dynamic_cast<Float*>(value)) read = single->getValue();
        else return fail(std::string("'") + key + "' must be a number");
        // Checked as a double, before narrowing, because a value such as 1e40 would not fit a
        // float. The 1e9 bound also lets whole() cast to a 32-bit int, whose maximum is
        // 2147483647, without overflow.
        if (!std::isfinite(read) || std::fabs(read) > 1e9) return fail(std::string("'") + key + "' is out of range");
        out = static_cast<float>(read);
        return true;
    }

    // A number that must be whole (counts, enum values); files often store them as <real>.
    bool whole(const char* key, int& out, Need need = Need::Optional)
    {
        float read = 0;
        if (!number(key, read, need)) return false;
        // 3.0 passes and 3.5 is refused; negatives work the same way, since the floor of -1.0 is
        // -1.0.
        if (read != std::floor(read)) return fail(std::string("'") + key + "' must be a whole number");
        out = static_cast<int>(read);
        return true;
    }

    bool text(const char* key, std::string& out)
    {
        if (failed()) return false;
        Ref* value = dictionary_.objectForKey(key);
        if (!value) return false;
        auto* string = dynamic_cast<String*>(value);
        if (!string) return fail(std::string("'") + key + "' must be a string");
        out = string->getString();
        return true;
    }

    bool fail(std::string what)
    {
        // Later faults are dropped. The constant false lets a reading method report and leave in
        // one return statement.
        if (fault_.empty()) fault_ = std::move(what);
        return false;
    }

    const Dictionary& dictionary() const { return dictionary_; }

private:
    const Dictionary& dictionary_;
    std::string fault_;
};

// Ties a key to a float member, so a plain number needs a table row and no code of its own. Two
// keys may share a member: radialAccelVariance and radialAccelerationVariance do, and when a file
// has both, the later row overwrites the earlier.
struct FloatKey {
    const char* key;
    float ParticleConfig::*member;
};

// Every optional number of the format that is read as it is.
constexpr FloatKey kOptionalNumbers[] = {
    {"duration", &ParticleConfig::duration},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"particleLifespanVariance", &ParticleConfig::lifespanVariance},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVariance},
    {"finishParticleSize", &ParticleConfig::finishSize},
    {"finishParticleSizeVariance", &ParticleConfig::finishSizeVariance},
    {"rotationStart", &ParticleConfig::rotationStart},
    {"rotationStartVariance", &ParticleConfig::rotationStartVariance},
    {"rotationEnd", &ParticleConfig::rotationEnd},
    {"rotationEndVariance", &ParticleConfig::rotationEndVariance},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"radialAcceleration", &ParticleConfig::radialAcceleration},
    {"radialAccelVariance", &ParticleConfig::radialAccelerationVariance},
    {"radialAccelerationVariance", &ParticleConfig::radialAccelerationVariance},
    {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelerationVariance},
    {"tangentialAccelerationVariance", &ParticleConfig::tangentialAccelerationVariance},
    {"maxRadius", &ParticleConfig::startRadius},
    {"maxRadiusVariance", &ParticleConfig::startRadiusVariance},
    {"minRadius", &ParticleConfig::endRadius},
    {"minRadiusVariance", &ParticleConfig::endRadiusVariance},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVariance},
};

// Each channel has its own key, such as startColorRed for the prefix startColor, and an absent one
// leaves that channel as the caller set it.
void readColor(ConfigReader& reader, const std::string& prefix, Color4F& color)
{
    reader.number((prefix + "Red").c_str(), color.r);
    reader.number((prefix + "Green").c_str(), color.g);
    reader.number((prefix + "Blue").c_str(), color.b);
    reader.number((prefix + "Alpha").c_str(), color.a);
}

void readBlend(ConfigReader& reader, const char* key, BlendFactor& factor)
{
    int glEnum = 0;
    if (!reader.whole(key, glEnum)) return;
    if (const std::optional<BlendFactor> known = blendFactorFromGlEnum(glEnum)) factor = *known;
    else reader.fail(std::string("'") + key + "' is not a blend factor (" + std::to_string(glEnum) + ")");
}

void readEmbeddedImage(ConfigReader& reader, ParticleConfig& config)
{
    Ref* value = reader.dictionary().objectForKey("textureImageData");
    if (!value) return;
    if (auto* data = dynamic_cast<Data*>(value)) {
        config.embeddedImage = data->getBytes();
    } else if (auto* text = dynamic_cast<String*>(value)) {
        // Checked only if the image is needed: a good textureFileName makes it irrelevant.
        if (std::optional<std::vector<uint8_t>> bytes = base64::decode(text->getString())) config.embeddedImage = std::move(*bytes);
        else config.embeddedImageUnreadable = true;
    } else {
        // Text that does not decode only sets a flag above, but a value of another type fails the
        // whole file.
        reader.fail("'textureImageData' must be base64 text");
    }
}

} // namespace

// The cases are OpenGL's own blend constants; written in decimal, 770 is 0x302, source alpha, and
// 771 is 0x303. Other values give nullopt, which readBlend turns into a fault, so one unlisted
// factor refuses the whole file.
std::optional<BlendFactor> blendFactorFromGlEnum(int value)
{
    switch (value) {
    case 0: return BlendFactor::Zero;
    case 1: return BlendFactor::One;
    case 0x300: return BlendFactor::SrcColor;
    case 0x301: return BlendFactor::OneMinusSrcColor;
    case 0x302: return BlendFactor::SrcAlpha;
    case 0x303: return BlendFactor::OneMinusSrcAlpha;
    case 0x304: return BlendFactor::DstAlpha;
    case 0x305: return BlendFactor::OneMinusDstAlpha;
    case 0x306: return BlendFactor::DstColor;
    case 0x307: return BlendFactor::OneMinusDstColor;
    default: return std::nullopt;
    }
}

std::optional<ParticleConfig> ParticleConfig::fromDictionary(const Dictionary& dictionary, const std::string& fileName)
{
    ParticleConfig config;
    ConfigReader reader(dictionary);

    reader.whole("maxParticles", config.maxParticles, Need::Required);
    // Both ends of the range are accepted; 0 is refused rather than raised to 1.
    if (!reader.failed() && (config.maxParticles < 1 || config.maxParticles > kMaxParticlesLimit))
        reader.fail("'maxParticles' must be 1 to " + std::to_string(kMaxParticlesLimit));
    int emitterType = 0;
    reader.whole("emitterType", emitterType, Need::Required);
    if (!reader.failed() && emitterType != 0 && emitterType != 1) reader.fail("'emitterType' must be 0 (gravity) or 1 (radius)");
    // A refused value such as 2 falls to Gravity here, but that config is discarded at the end.
    config.mode = emitterType == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    reader.number("particleLifespan", config.lifespan, Need::Required);
    if (!reader.failed() && config.lifespan < 0) reader.fail("'particleLifespan' must not be negative");
    reader.number("startParticleSize", config.startSize, Need::Required);

    // Members whose keys the file leaves out keep the defaults they were built with.
    for (const FloatKey& entry : kOptionalNumbers) reader.number(entry.key, config.*entry.member);
    reader.number("gravityx", config.gravity.x);
    reader.number("gravityy", config.gravity.y);
    reader.number("sourcePositionx", config.sourcePosition.x);
    reader.number("sourcePositiony", config.sourcePosition.y);
    reader.number("sourcePositionVariancex", config.sourcePositionVariance.x);
    reader.number("sourcePositionVariancey", config.sourcePositionVariance.y);

    readColor(reader, "startColor", config.startColor);
    readColor(reader, "startColorVariance", config.startColorVariance);
    // Has to sit between the two reads: startColor must be filled before the copy, and the finish
    // channels overwrite it afterwards. With startColorRed 0.8 and no finishColorRed,
    // finishColor.r ends as 0.8.
    config.finishColor = config.startColor;  // a channel the file leaves out keeps its start value
    readColor(reader, "finishColor", config.finishColor);
    readColor(reader, "finishColorVariance", config.finishColorVariance);

    readBlend(reader, "blendFuncSource", config.blend.src);
    readBlend(reader, "blendFuncDestination", config.blend.dst);

    reader.text("textureFileName", config.textureFileName);
    readEmbeddedImage(reader, config);
    int yCoordFlipped = 1;
    // Only -1 flips: an absent key leaves 1, and 0 or another whole number counts as not flipped,
    // without a fault.
    reader.whole("yCoordFlipped", yCoordFlipped);
    config.textureFlipped = yCoordFlipped == -1;

    if (reader.failed()) {
        logAssetProblem("particle file %s: %s", fileName.c_str(), reader.fault().c_str());
        return std::nullopt;
    }
    return config;
}

} // namespace engine
