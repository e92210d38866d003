// One sample of each language, rendered as the game shows it (titles in the bold face with an
// outline, help text in the light face wrapped to a panel) and saved as a picture for a person to
// judge the fonts by: <test temp dir>/qz-text-samples.png.
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/PropertyList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "TextTestSupport.h"

using namespace engine;
using namespace texttest;

namespace {

class SamplesTest : public TextTest {};

// Lays a label's coverage image over `canvas` in `colour`.
void paint(SDL_Surface* canvas, const Texture2D* image, int left, int top, SDL_Color colour)
{
    // A null image paints nothing. The caller can therefore ask for an outline image for every
    // label, including the help texts, which have no outline enabled.
    SDL_Surface* mask = image ? image->getSurface() : nullptr;
    if (!mask) return;
    // The loops clip at the bottom and right edges of the canvas only, so left and top must not be
    // negative.
    for (int y = 0; y < mask->h && top + y < canvas->h; ++y) {
        const auto* source = static_cast<const uint8_t*>(mask->pixels) + static_cast<std::ptrdiff_t>(y) * mask->pitch;
        auto* target = static_cast<uint8_t*>(canvas->pixels) + static_cast<std::ptrdiff_t>(top + y) * canvas->pitch;
        for (int x = 0; x < mask->w && left + x < canvas->w; ++x) {
            // Only the image's alpha is used, as coverage; the colour comes from the argument.
            const unsigned alpha = source[x * 4 + 3];
            uint8_t* pixel = target + (left + x) * 4;
            const uint8_t ink[3] = {colour.r, colour.g, colour.b};
            // A weighted average in whole numbers: 255 painted over 92 at alpha 128 gives (255 *
            // 128 + 92 * 127) / 255 = 173. The canvas's own alpha byte is left as it was filled,
            // so the picture stays opaque.
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>((ink[c] * alpha + pixel[c] * (255 - alpha)) / 255);
        }
    }
}

TEST_F(SamplesTest, EveryLanguageRendersToAPicture)
{
    struct Line {
        // Holds the label until the end of the test, since its images are fetched once for
        // measuring and again for painting.
        RefPtr<Label> label;
        SDL_Color colour;
        SDL_Color outline;
    };
    std::vector<Line> lines;
    for (const char* language : {"en", "ru", "th", "tr", "vi"}) {
        Dictionary* strings = PropertyList::readDictionaryFromFile(std::string(language) + ".lproj/strings.plist");
        ASSERT_NE(strings, nullptr) << language;
        auto text = [&](const char* key) {
            const auto* value = strings->objectForKeyAs<String>(key);
            // A key that is not in the file gives an empty string, so no null pointer is
            // dereferenced.
            return value ? value->getString() : std::string();
        };
        RefPtr<Label> title = Label::create(text("level_completed") + " · " + text("choose_language"), kTitleFont, 20);
        title->enableOutline({70, 35, 10}, 0.75f);
        lines.push_back({title, {255, 214, 90, 255}, {70, 35, 10, 255}});
        RefPtr<Label> help = Label::create(text("tap_below_to_shoot_the_claw"), kThinFont, 10, Size(200, 0), TextAlignment::Left);
        lines.push_back({help, {255, 255, 255, 255}, {}});
    }

    int width = 0;
    // The canvas is measured before it is made. Two images 40 pixels high need 16 + 52 + 52 = 120:
    // they are painted at 8 and 60, and the last ends at 100. The 32 added to the width is 16 on
    // each side.
    int height = 16;
    for (const Line& line : lines) {
        const Texture2D* image = text::labelTexture(*line.label);
        ASSERT_NE(image, nullptr) << line.label->getString();
        width = std::max(width, image->getPixelsWide() + 32);
        height += image->getPixelsHigh() + 12;
    }
    // This format puts red, green, blue and alpha in that byte order in memory on every platform,
    // which paint relies on when it writes bytes 0 to 2.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(canvas, nullptr);
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 92, 58, 34, 255));   // the mine's earth
    int top = 8;
    for (const Line& line : lines) {
        const Texture2D* image = text::labelTexture(*line.label);
        // The outline goes first, at the same place as the letters, because they have to cover its
        // middle.
        paint(canvas, text::labelOutlineTexture(*line.label), 16, top, line.outline);
        paint(canvas, image, 16, top, line.colour);
        // Must be the same step as in the measuring loop, or the last lines would run off the
        // canvas and be clipped.
        top += image->getPixelsHigh() + 12;
    }
    const std::string path = ::testing::TempDir() + "qz-text-samples.png";
    // IMG_SavePNG returns 0 on success. A failure here does not end the test, so the canvas is
    // still freed.
    EXPECT_EQ(IMG_SavePNG(canvas, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(canvas);
    std::printf("text samples: %s\n", path.c_str());
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

} // namespace
