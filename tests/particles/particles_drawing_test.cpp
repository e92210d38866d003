// What a particle looks like: one quad each, its colour and size moving from start to finish,
// its turn, the file's blend on premultiplied textures, and where its image comes from.
#include <zlib.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Base64.h"
#include "engine/assets/Texture2D.h"
#include "engine/particles/ParticleSystem.h"
#include "particles/ParticleTestSupport.h"

namespace {

using namespace engine;

// Steps a particle system on the stage and checks the quads the fixture's renderer kept from the
// last frame: colour, size, turn, texture coordinates and blend. The tests of looks cut the system
// down to one particle, so the first quad is that particle. The image tests write their own plist
// into the data folder, which is on the search path, and look at the texture and the log. Tests
// that loop over drawn files detach each system before the next, or its quads would mix in.
class ParticleDrawingTest : public particlestest::ParticleTest {
protected:
    ParticleSystem* systemWithOneParticle(const char* file)
    {
        // Cap and rate replace the file's own before the first frame. At 60 a second one particle
        // is due per 1/60 s frame, so a single step brings it out at age 0, and the cap holds back
        // a second while it lives.
        ParticleSystem* system = ParticleSystem::create(file);
        if (!system) return nullptr;
        node->addChild(system);
        system->setTotalParticles(1);
        system->setEmissionRate(60);
        step();
        return system;
    }

    // A particle file in the data folder, its image given only as embedded bytes.
    std::string writeEmbeddedImageFile(const std::string& name, const std::string& embeddedText)
    {
        // The text goes in unescaped, so it must hold no XML markup. The named image does not
        // exist, which leaves the embedded data as the one source. The stream closes on return,
        // before the caller loads the file.
        std::ofstream out(dataDir() + "/" + name);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "<key>maxParticles</key><integer>3</integer>\n<key>emitterType</key><integer>0</integer>\n"
               "<key>particleLifespan</key><real>1</real>\n<key>startParticleSize</key><real>4</real>\n"
               "<key>textureFileName</key><string>not-shipped.png</string>\n"
               "<key>textureImageData</key><string>"
            << embeddedText << "</string>\n</dict>\n</plist>\n";
        return name;
    }

    std::vector<uint8_t> pngBytes(int width, int height)
    {
        const std::string path = dataDir() + "/embedded-source.png";
        // A failed write is reported but does not stop the helper, which may then return no bytes.
        EXPECT_TRUE(particlestest::writeWhitePng(path, width, height));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

std::vector<uint8_t> gzipped(const std::vector<uint8_t>& bytes)
{
    z_stream stream{};
    // Window bits of 15 + 16 ask zlib for a gzip wrapper instead of its own. The buffer is sized
    // by deflateBound, so one deflate call with Z_FINISH can complete; any other outcome gives an
    // empty vector, which the caller asserts against.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

TEST_F(ParticleDrawingTest, ColourAndSizeMoveFromStartToFinishOverTheLife)
{
    // gravity.plist: red and opaque to blue and clear, 8 to 16 units, over 2 s; drawn premultiplied.
    ParticleSystem* system = systemWithOneParticle("gravity.plist");
    ASSERT_NE(system, nullptr);
    int age = 0;  // frames since the birth
    // Ages 0, 0.5, 1 and 1.5 s, all short of the 2 s life, so it is the same particle throughout.
    for (int frames : {0, 30, 30, 30}) {
        step(frames);
        age += frames;
        ASSERT_EQ(drawn.quads.size(), 1u);
        const float t = static_cast<float>(age) / 60.0f;
        // The share counts twice for red, once for the fade to blue and once for the premultiplied
        // alpha. At 0.5 s it is 0.75: red 255 × 0.5625 ≈ 143, blue 255 × 0.25 × 0.75 ≈ 48, alpha ≈
        // 191, and the width is 10.
        const float left = 1 - t / 2;  // share of the start colour
        const Color4B color = drawn.quads[0].corners[0].color;
        EXPECT_NEAR(color.r, 255 * left * left, 1.0) << "age " << t;
        EXPECT_EQ(color.g, 0) << "age " << t;
        EXPECT_NEAR(color.b, 255 * (1 - left) * left, 1.0) << "age " << t;
        EXPECT_NEAR(color.a, 255 * left, 1.0) << "age " << t;
        for (const TexturedVertex& corner : drawn.quads[0].corners) EXPECT_EQ(corner.color, color);
        EXPECT_NEAR(drawn.quads[0].width(), 8 + 4 * t, 1e-3) << "age " << t;
        EXPECT_NEAR(drawn.quads[0].height(), 8 + 4 * t, 1e-3) << "age " << t;
    }
}

TEST_F(ParticleDrawingTest, QuadsTurnClockwiseByTheParticlesRotation)
{
    // still.plist: 4 units wide, turned 30° at birth.
    ASSERT_NE(systemWithOneParticle("still.plist"), nullptr);
    ASSERT_EQ(drawn.quads.size(), 1u);
    const auto& corners = drawn.quads[0].corners;
    // Corners run bottom left, bottom right, top left, top right. Dividing by the width of 4
    // leaves unit vectors; with y upwards, 30° clockwise takes the bottom edge to about (0.87,
    // -0.5).
    const Vec2 bottomEdge = (corners[1].position - corners[0].position) / 4;
    const Vec2 leftEdge = (corners[2].position - corners[0].position) / 4;
    const float radians = degreesToRadians(30);
    EXPECT_TRUE(bottomEdge.fuzzyEquals({std::cos(radians), -std::sin(radians)}, 1e-4f));
    EXPECT_TRUE(leftEdge.fuzzyEquals({std::sin(radians), std::cos(radians)}, 1e-4f));
}

TEST_F(ParticleDrawingTest, AnImageStoredUpsideDownIsDrawnTheRightWayUp)
{
    struct Case {
        const char* file;
        Vec2 bottomLeft, topRight;  // texture coordinates; (0, 0) is the image's first stored pixel
    };
    // With the top row stored first, the quad's bottom takes v = 1; for the flipped file the
    // bottom row comes first, so it takes v = 0.
    const Case cases[] = {{"still.plist", {0, 1}, {1, 0}}, {"flipped.plist", {0, 0}, {1, 1}}};
    for (const Case& c : cases) {
        ParticleSystem* system = systemWithOneParticle(c.file);
        ASSERT_NE(system, nullptr) << c.file;
        ASSERT_EQ(drawn.quads.size(), 1u) << c.file;
        EXPECT_EQ(drawn.quads[0].corners[0].texCoord, c.bottomLeft) << c.file;
        EXPECT_EQ(drawn.quads[0].corners[3].texCoord, c.topRight) << c.file;
        system->removeFromParent();
    }
}

TEST_F(ParticleDrawingTest, TheFilesBlendIsTakenForPremultipliedTextures)
{
    engine::FileUtils::getInstance().addSearchPath("particles");
    struct Case {
        const char* file;
        BlendFunc expected;
    };
    // A premultiplied colour already carries its alpha, so the source factor has to be One;
    // multiplying again would darken half-clear pixels. The destination factor still tells
    // additive from ordinary blending.
    const Case cases[] = {
        {"gravity.plist", {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}},  // 770 / 771
        {"sparkle-burst.plist", {BlendFactor::One, BlendFactor::One}},         // 770 / 1: additive
        {"still.plist", {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}},    // none given
    };
    for (const Case& c : cases) {
        ParticleSystem* system = systemWithOneParticle(c.file);
        ASSERT_NE(system, nullptr) << c.file;
        ASSERT_FALSE(drawn.quads.empty()) << c.file;
        EXPECT_EQ(drawn.quads[0].blend, c.expected) << c.file;
        EXPECT_EQ(drawn.quads[0].texture, system->getTexture()) << c.file;
        system->removeFromParent();
    }
}

TEST_F(ParticleDrawingTest, AnEmbeddedImageServesWhenTheNamedFileIsMissing)
{
    // Unequal sides, so a swapped width and height would show.
    const std::vector<uint8_t> png = pngBytes(5, 3);
    struct Case {
        const char* what;
        std::vector<uint8_t> stored;
    };
    const Case cases[] = {{"gzip", gzipped(png)}, {"plain", png}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.stored.empty()) << c.what;
        const std::string file = writeEmbeddedImageFile(std::string(c.what) + ".plist", base64::encode(c.stored));
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << c.what;
        ASSERT_NE(system->getTexture(), nullptr) << c.what;
        EXPECT_EQ(system->getTexture()->getPixelsWide(), 5) << c.what;
        EXPECT_EQ(system->getTexture()->getPixelsHigh(), 3) << c.what;
    }
    // Falling back to the embedded image is not worth a log line, even though the named file is
    // missing.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ParticleDrawingTest, WithoutAnyImageTheSystemRunsAndDrawsNothing)
{
    struct Case {
        const char* what;
        std::string file;
        const char* logs;
    };
    const std::vector<uint8_t> notAnImage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // Each case fails at a different stage: finding the file, reading the image, unpacking (the
    // gzip header stops after five of its ten bytes) and decoding, as an asterisk is outside the
    // base64 alphabet.
    const Case cases[] = {
        {"no such file, nothing embedded", "missing-texture.plist", "no-such-image.png"},
        {"embedded bytes that are no image", writeEmbeddedImageFile("junk.plist", base64::encode(notAnImage)), "embedded image"},
        {"embedded gzip cut short", writeEmbeddedImageFile("cut.plist", base64::encode({0x1f, 0x8b, 8, 0, 0})), "embedded image"},
        {"embedded text that is not base64", writeEmbeddedImageFile("text.plist", "***"), "not base64"},
    };
    for (const Case& c : cases) {
        // Emptied each round, so the single line expected below comes from this load.
        clearLog();
        ParticleSystem* system = ParticleSystem::create(c.file);
        ASSERT_NE(system, nullptr) << c.what;
        EXPECT_EQ(system->getTexture(), nullptr) << c.what;
        ASSERT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_NE(logLines()[0].find(c.file), std::string::npos) << logLines()[0];
        EXPECT_NE(logLines()[0].find(c.logs), std::string::npos) << logLines()[0];

        node->addChild(system);
        // The written files allow 3 particles of 1 s, so about 3 a second: half a second is enough
        // for a birth, which shows that the simulation runs without a texture.
        runFor(0.5);
        EXPECT_GT(system->getParticleCount(), 0u) << c.what;
        EXPECT_TRUE(drawn.quads.empty()) << c.what;
        system->removeFromParent();
    }
}

} // namespace
