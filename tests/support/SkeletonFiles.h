#pragma once
// What the tests of the game's skeleton files share: a fixture that finds the shipped files and can
// have the director draw into an offscreen target, and the pixels sampled from one cell of a frame
// read back (a contact sheet of poses, one cell each).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "support/EngineFixture.h"

struct SDL_Surface;
namespace engine {
class SdlRenderer;
class SkeletonAnimation;
}

namespace enginetest {

class SkeletonFileTest : public EngineTest {
protected:
    SkeletonFileTest();
    ~SkeletonFileTest() override;
    // The shipped resources on the game's search paths; no leak check, as the skeleton files stay
    // in their shared cache.
    void SetUp() override;
    // The engine's textures (and the text module, if a test installed it) go while their renderer
    // still lives.
    void TearDown() override;

    // The director draws into `target`: `wide` x `high` pixels, designed `designWide` x `designHigh`
    // with the fixed-height policy. False when no target could be made.
    bool drawOffscreen(int wide, int high, float designWide = 480, float designHigh = 320);

    std::unique_ptr<engine::SdlRenderer> target;
};

// Every bone's place and turn (x, y, rotation, in the skeleton's bone order), as posed now.
std::vector<float> bonePlaces(engine::SkeletonAnimation* skeleton);

// An RGBA32 frame's pixels, as 32-bit words, at every second column of every second row of the
// rectangle whose top-left pixel is (x, y) (row 0 at the top), `wide` x `high` pixels.
std::vector<uint32_t> samplePixels(const SDL_Surface* frame, int x, int y, int wide, int high);
// The frame's pixel (x, y) as a 32-bit word.
uint32_t pixelWord(const SDL_Surface* frame, int x, int y);
// How many of `pixels` differ from `background`.
std::size_t countUnlike(const std::vector<uint32_t>& pixels, uint32_t background);
// How many positions of the first sample differ from the same position of one of the next
// `others` samples (the moments of one pose: how much of the picture moves).
std::size_t countChangedFromFirst(const std::vector<std::vector<uint32_t>>& moments, std::size_t others);

} // namespace enginetest
