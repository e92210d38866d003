/*
 * Prepares the engine to load skeleton files and draw them offscreen, then turns poses and
 * pictures into plain lists of numbers that tests can compare. bonePlaces lists a pose;
 * samplePixels thins out one cell of a frame, and the two counting functions work on such samples.
 */
#include "support/SkeletonFiles.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/TextModule.h"

namespace enginetest {

SkeletonFileTest::SkeletonFileTest() = default;
SkeletonFileTest::~SkeletonFileTest() = default;

void SkeletonFileTest::SetUp()
{
    EngineTest::SetUp();
    checkLeaks = false;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(QZ_RESOURCE_DIR);
    files.setSearchPaths({"spine", "sound", "ccb", "font", "particles", "resources-ipadhd"});
}

void SkeletonFileTest::TearDown()
{
    // The base fixture resets the engine first, while the target still exists, because textures
    // must be destroyed before the renderer that made them.
    EngineTest::TearDown();
    if (engine::text::isInstalled()) engine::text::uninstall();
    target.reset();
}

bool SkeletonFileTest::drawOffscreen(int wide, int high, float designWide, float designHigh)
{
    engine::Director& director = engine::Director::getInstance();
    director.setFrameSize({static_cast<float>(wide), static_cast<float>(high)});
    director.setDesignResolutionSize(designWide, designHigh, engine::ResolutionPolicy::FixedHeight);
    target = engine::SdlRenderer::createOffscreen(wide, high);
    // Returning here leaves the director with the renderer it had.
    if (!target) return false;
    director.setRenderer(target.get());
    return true;
}

std::vector<float> bonePlaces(engine::SkeletonAnimation* skeleton)
{
    std::vector<float> values;
    for (const engine::BoneData& bone : skeleton->getSkeletonData().bones) {
        const engine::SkeletonBoneView view = skeleton->findBone(bone.name);
        // Three values per bone, so bone i starts at index 3 * i.
        values.insert(values.end(), {view.x(), view.y(), view.rotation()});
    }
    return values;
}

uint32_t pixelWord(const SDL_Surface* frame, int x, int y)
{
    // The pitch is in bytes, hence the division by 4: with a pitch of 400, pixel (3, 2) is word 2
    // * 400 / 4 + 3 = 203.
    return static_cast<const uint32_t*>(frame->pixels)[static_cast<std::ptrdiff_t>(y) * frame->pitch / 4 + x];
}

std::vector<uint32_t> samplePixels(const SDL_Surface* frame, int x, int y, int wide, int high)
{
    std::vector<uint32_t> pixels;
    // A cell 5 wide and 4 high gives columns 0, 2, 4 of rows 0 and 2: six words, row by row.
    for (int row = y; row < y + high; row += 2) {
        const auto* line = static_cast<const uint32_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(row) * frame->pitch / 4;
        for (int column = x; column < x + wide; column += 2) pixels.push_back(line[column]);
    }
    return pixels;
}

std::size_t countUnlike(const std::vector<uint32_t>& pixels, uint32_t background)
{
    std::size_t unlike = 0;
    for (const uint32_t pixel : pixels) unlike += pixel != background;
    return unlike;
}

std::size_t countChangedFromFirst(const std::vector<std::vector<uint32_t>>& moments, std::size_t others)
{
    std::size_t changed = 0;
    // `moments` needs at least `others` + 1 samples, each as long as the first. A position counts
    // once however many moments differ there: {1,2}, {1,5}, {1,6} with `others` 2 gives 1.
    for (std::size_t i = 0; i < moments[0].size(); ++i) {
        bool differs = false;
        for (std::size_t moment = 1; moment <= others; ++moment) differs = differs || moments[0][i] != moments[moment][i];
        changed += differs;
    }
    return changed;
}

} // namespace enginetest
