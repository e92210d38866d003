// Labels drawn with real fonts: images of plausible size for every script, drawn through the
// label's transform with its colour, re-rendered only when what they show changes.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/RefPtr.h"
#include "TextTestSupport.h"

using namespace engine;
using namespace texttest;

namespace {

// Tests on one fixture that make a label, ask the text module for its image or draw it into a
// recorded list of quads, then measure the result. Images are measured in pixels and labels in
// design units, so expectations cross between the two by multiplying or dividing by kScale.
class LabelTextTest : public TextTest {};

struct Sample {
    const char* language;
    std::string text;
};

const Sample kSamples[] = {
    {"thai", "แตะใต้คนงานเหมืองเพื่อยิงตะขอ"},
    {"vietnamese", "Chạm phía dưới thợ mỏ để phóng móc"},
    {"russian", "Нажмите ниже шахтёра"},
    {"turkish", "Ağır İğne Çıkış"},
};

TEST_F(LabelTextTest, EveryScriptRasterisesToAnImageOfPlausibleSize)
{
    // The size is in design units; times kScale it gives the pixel size that the height and width
    // bounds below are built on.
    constexpr float kSize = 20;
    const float pixels = kSize * kScale;
    for (const Sample& sample : kSamples) {
        RefPtr<Label> label = Label::create(sample.text, kTitleFont, kSize);
        const Texture2D* image = text::labelTexture(*label);
        ASSERT_NE(image, nullptr) << sample.language;
        const Ink ink = inkOf(image);
        EXPECT_GT(ink.pixels, 2000) << sample.language;
        // One line: about a line high, and a fair share of the size per character wide.
        EXPECT_GE(image->getPixelsHigh(), pixels) << sample.language;
        EXPECT_LE(image->getPixelsHigh(), 2 * pixels) << sample.language;
        // The string's size counts UTF-8 bytes, not characters. Over 3 it is the character count
        // for Thai, at three bytes a character, and an underestimate for the other scripts, which
        // keeps this a lower bound: the Russian sample's 38 bytes count as about 12.7 characters
        // instead of 20.
        EXPECT_GT(image->getPixelsWide(), 0.25f * pixels * static_cast<float>(sample.text.size()) / 3) << sample.language;
        // Content size in design units is the image's pixels over the content scale.
        EXPECT_FLOAT_EQ(label->getContentSize().width, image->getPixelsWide() / kScale) << sample.language;
        EXPECT_FLOAT_EQ(label->getContentSize().height, image->getPixelsHigh() / kScale) << sample.language;
    }
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(LabelTextTest, StackedAccentsAreNotCut)
{
    // A capital with two accents reaches above the font's ascent: the image grows rather than clip it.
    RefPtr<Label> plain = Label::create("An", kTitleFont, 20);
    RefPtr<Label> stacked = Label::create("Ấn", kTitleFont, 20);
    const Ink plainInk = inkOf(text::labelTexture(*plain));
    const Ink stackedInk = inkOf(text::labelTexture(*stacked));
    EXPECT_GT(stackedInk.pixels, plainInk.pixels);
    // The two strings differ only in the accents, so the extra ink height is theirs. Asking for
    // more than 10 extra rows keeps a stray edge pixel from passing as two accents.
    EXPECT_GT(stackedInk.lastRow - stackedInk.firstRow, plainInk.lastRow - plainInk.firstRow + 10);
    EXPECT_GE(stackedInk.firstRow, 0);
    EXPECT_LT(stackedInk.lastRow, text::labelTexture(*stacked)->getPixelsHigh());
}

// What each change costs: a rasterisation when what is shown changes, none otherwise.
TEST_F(LabelTextTest, RasterisesOncePerChangeOfWhatItShows)
{
    // One label goes through all the steps, so each step starts from the state the previous ones
    // left.
    RefPtr<Label> label = Label::create("Gold: 100", kTitleFont, 16);
    struct Step {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // change comes in as the argument.
        void (*change)(Label&);
        std::size_t rasterisations;
    };
    // The order matters. Setting "Gold: 100" again costs nothing because the label was created
    // with it, and the step that changes the outline's colour needs the outline of the same width
    // from the step before. An outline adds a second image, yet still counts as one rasterisation.
    const Step steps[] = {
        {"first draw", [](Label&) {}, 1},
        {"drawn again", [](Label&) {}, 0},
        {"the same text again", [](Label& l) { l.setString("Gold: 100"); }, 0},
        {"a new text", [](Label& l) { l.setString("Gold: 250"); }, 1},
        {"a colour", [](Label& l) { l.setColor({255, 200, 0}); }, 0},
        {"opacity", [](Label& l) { l.setOpacity(100); }, 0},
        {"an outline", [](Label& l) { l.enableOutline(Color3B::black(), 1); }, 1},
        {"only the outline's colour", [](Label& l) { l.enableOutline({90, 40, 0}, 1); }, 0},
        {"a new size", [](Label& l) { l.setFontSize(18); }, 1},
        {"dimensions", [](Label& l) { l.setDimensions({200, 40}); }, 1},
        {"alignment", [](Label& l) { l.setHorizontalAlignment(TextAlignment::Left); }, 1},
        {"another face", [](Label& l) { l.setFontName(kThinFont); }, 1},
    };
    for (const Step& step : steps) {
        // The count is read before the change, so work done inside a setter is counted as well as
        // work put off until drawing.
        const std::size_t before = text::rasterisationCount();
        step.change(*label);
        // Three draws tell a label rendered once from one rendered every frame: the expected 1
        // would become 3.
        for (int frame = 0; frame < 3; ++frame) draw(*label);
        EXPECT_EQ(text::rasterisationCount() - before, step.rasterisations) << step.what;
    }
}

TEST_F(LabelTextTest, WrapsToTheDimensionsWidth)
{
    struct Case {
        const char* what;
        std::string text;
        float width;
        int minimumLines;
    };
    const Case cases[] = {
        {"english at spaces", "Tap below the miner to shoot the claw and grab the gold", 120, 3},
        {"thai without spaces", "แตะใต้คนงานเหมืองเพื่อยิงตะขอแล้วดึงทองขึ้นมา", 90, 3},
        {"vietnamese", "Chạm phía dưới thợ mỏ để phóng móc và kéo vàng lên", 120, 3},
    };
    for (const Case& c : cases) {
        // Without dimensions the text stays on one line, which gives the line height the wrapped
        // image is measured against.
        RefPtr<Label> oneLine = Label::create(c.text, kTitleFont, 14);
        // A height of 0 sets no limit: the width wraps the text and the block grows downwards as
        // far as its lines need.
        RefPtr<Label> wrapped = Label::create(c.text, kTitleFont, 14, Size(c.width, 0), TextAlignment::Left);
        const Texture2D* single = text::labelTexture(*oneLine);
        const Texture2D* several = text::labelTexture(*wrapped);
        ASSERT_NE(single, nullptr) << c.what;
        ASSERT_NE(several, nullptr) << c.what;
        EXPECT_GE(several->getPixelsHigh(), c.minimumLines * single->getPixelsHigh() * 9 / 10) << c.what;
        EXPECT_EQ(several->getPixelsWide(), std::lround(c.width * kScale)) << c.what << ": the block is as wide as the dimensions";
        EXPECT_FLOAT_EQ(wrapped->getContentSize().width, c.width) << c.what;
        EXPECT_FLOAT_EQ(wrapped->getContentSize().height, several->getPixelsHigh() / kScale) << c.what;
    }
}

TEST_F(LabelTextTest, NewlinesMakeLines)
{
    RefPtr<Label> one = Label::create("Level 3", kTitleFont, 16);
    RefPtr<Label> three = Label::create("Level 3\nGoal: $650\n", kTitleFont, 16);
    RefPtr<Label> blank = Label::create("Level 3\n\nGoal: $650", kTitleFont, 16);
    // The later checks are exact multiples of this height, so an empty line has to take as much
    // room as one with text.
    const int line = text::labelTexture(*one)->getPixelsHigh();
    EXPECT_EQ(text::labelTexture(*three)->getPixelsHigh(), 3 * line) << "a trailing newline is an empty last line";
    EXPECT_EQ(text::labelTexture(*blank)->getPixelsHigh(), 3 * line);
}

// Where the image sits inside dimensions of 200 x 100: corners in the label's own space.
TEST_F(LabelTextTest, AlignsInsideTheDimensions)
{
    struct Case {
        TextAlignment horizontal;
        VerticalTextAlignment vertical;
        float left, right, bottom, top;   // NAN: not checked
    };
    // NaN can mark an edge as not checked because 0 is a real expected value here. It compares
    // unequal even to itself, hence the std::isnan tests below.
    const float n = NAN;
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, 0, n, n, 100},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, n, 200, 0, n},
        {TextAlignment::Center, VerticalTextAlignment::Center, n, n, n, n},
    };
    for (const Case& c : cases) {
        RefPtr<Label> label = Label::create("Shop", kTitleFont, 16, Size(200, 100), c.horizontal, c.vertical);
        // With the anchor in the bottom left corner and no position set, the quad's corners can be
        // read as coordinates in the label's own space.
        label->setAnchorPoint({0, 0});
        EXPECT_EQ(label->getContentSize(), Size(200, 100));
        const auto& quads = draw(*label);
        ASSERT_EQ(quads.size(), 1u);
        const Vec2 bottomLeft = quads[0].corners[0].position;
        const Vec2 topRight = quads[0].corners[3].position;
        // The block is as wide as the dimensions; its lines align within it.
        EXPECT_NEAR(bottomLeft.x, 0, 0.01f);
        EXPECT_NEAR(topRight.x, 200, 0.01f);
        if (!std::isnan(c.top)) { EXPECT_NEAR(topRight.y, c.top, 0.01f); }
        if (!std::isnan(c.bottom)) { EXPECT_NEAR(bottomLeft.y, c.bottom, 0.01f); }
        // The block's height depends on the font, so the middle is checked instead of the edges:
        // half of 100, give or take half a unit.
        if (c.vertical == VerticalTextAlignment::Center) { EXPECT_NEAR((bottomLeft.y + topRight.y) / 2, 50, 0.5f); }

        // Ink: left alignment inks near the left edge, right alignment near the right edge.
        SDL_Surface* pixels = text::labelTexture(*label)->getSurface();
        int firstInkColumn = pixels->w;
        int lastInkColumn = -1;
        for (int y = 0; y < pixels->h; ++y) {
            // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond four
            // bytes a pixel.
            const auto* row = static_cast<const uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
            for (int x = 0; x < pixels->w; ++x) {
                if (row[x * 4 + 3] == 0) continue;
                firstInkColumn = std::min(firstInkColumn, x);
                lastInkColumn = std::max(lastInkColumn, x);
            }
        }
        const int width = pixels->w;
        // The bounds are shares of the image's width. At 400 pixels, left-aligned ink starts
        // before column 40, right-aligned ink ends after column 360, and the middle of centred ink
        // is within 20 of column 200.
        if (c.horizontal == TextAlignment::Left) { EXPECT_LT(firstInkColumn, width / 10); }
        if (c.horizontal == TextAlignment::Right) { EXPECT_GT(lastInkColumn, width * 9 / 10); }
        if (c.horizontal == TextAlignment::Center) { EXPECT_NEAR((firstInkColumn + lastInkColumn) / 2, width / 2, width / 20); }
    }
}

TEST_F(LabelTextTest, TextTallerThanItsDimensionsIsCut)
{
    // Six lines cannot fit 30 units even at the smallest size shrinking allows: 6 * 16 * 0.7 is
    // already about 67. The image therefore has to end at the frame.
    RefPtr<Label> label = Label::create("one\ntwo\nthree\nfour\nfive\nsix", kTitleFont, 16, Size(100, 30));
    EXPECT_EQ(label->getContentSize(), Size(100, 30));
    const Texture2D* image = text::labelTexture(*label);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPixelsHigh(), std::lround(30 * kScale));
}

// Width of the ink in a label image, in pixels.
int inkWidth(const Texture2D* texture)
{
    SDL_Surface* surface = texture ? texture->getSurface() : nullptr;
    if (!surface) return 0;
    // Both start outside the image, first past the right edge and last before the left, so the
    // first inked pixel sets both. If none is found last stays below first, which the return turns
    // into 0.
    int first = surface->w, last = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last < first ? 0 : last - first + 1;
}

TEST_F(LabelTextTest, AFixedFrameShrinksATextTooLongForItAndNoOther)
{
    // The frames below are fractions of this measured width, so the cases do not depend on the
    // font's exact metrics. A frame of 0.85 needs a size near 13.6, still above the floor of 11.2.
    const float natural = Label::create("Продолжить", kTitleFont, 16)->getContentSize().width;
    struct Case {
        const char* what;
        std::string text;
        Size frame;
        bool singleLine;
        bool shrinks;
    };
    // A frame 22 high has no room for two lines even at the floor, as 2 * 11.2 is 22.4, so two
    // words there must shrink instead of wrapping. The same text in a frame 60 high appears with
    // and without the single-line flag, which alone decides whether it shrinks.
    const Case cases[] = {
        {"a word wider than its frame", "Продолжить", Size(natural * 0.85f, 22), false, true},
        {"two words on one line's height", "Sonraki Bölüm", Size(natural * 0.9f, 22), false, true},
        {"a single line wider than its frame, which two lines would fit", "Sonraki Bölüm", Size(natural * 0.9f, 60), true, true},
        {"more lines than the frame holds", "Привет, шахтёр! Нажми на товар, расскажу о нём.", Size(120, 40), false, true},
        {"a text that fits", "Продолжить", Size(natural + 10, 22), false, false},
        {"two lines that fit", "Sonraki Bölüm", Size(natural * 0.9f, 60), false, false},
        {"wrapping with no height: grows instead", "Привет, шахтёр! Нажми на товар, расскажу о нём.", Size(120, 0), false, false},
        {"one line, no frame", "Продолжить", Size(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Label> label = Label::create(c.text, kTitleFont, 16, c.frame, TextAlignment::Center, VerticalTextAlignment::Center);
        label->setSingleLine(c.singleLine);
        const Texture2D* image = text::labelTexture(*label);
        ASSERT_NE(image, nullptr);
        const float drawn = text::drawnFontSize(*label);
        // Texts that keep their size skip the frame checks, since some of these cases have no
        // height or no frame to be held to.
        if (!c.shrinks) {
            EXPECT_FLOAT_EQ(drawn, 16);
            continue;
        }
        EXPECT_LT(drawn, 16);
        EXPECT_GE(drawn, 16 * 0.7f);
        EXPECT_EQ(label->getContentSize(), c.frame) << "the frame stays as it was set";
        EXPECT_LE(inkWidth(image), std::lround(c.frame.width * kScale)) << "within the frame's width";
        EXPECT_LE(inkOf(image).lastRow - inkOf(image).firstRow, std::lround(c.frame.height * kScale)) << "and its height";
        // Ink starting in row 0 could be the remainder of a cut letter; an empty row above it
        // shows that the top is whole.
        EXPECT_GT(inkOf(image).firstRow, 0) << "nothing cut at the top";
        if (c.singleLine) {
            EXPECT_LT(inkOf(image).lastRow - inkOf(image).firstRow, std::lround(drawn * kScale * 1.3f)) << "on one line";
        }
    }
    // Shrinking stops at 0.7 of the size: beyond that the text is cut.
    RefPtr<Label> tooLong = Label::create("one\ntwo\nthree\nfour\nfive\nsix", kTitleFont, 16, Size(100, 30));
    text::labelTexture(*tooLong);
    // The floor is rounded up to a whole pixel size and then turned back into design units. With a
    // scale of 2, 32 * 0.7 = 22.4 becomes 23 pixels, or 11.5 units.
    EXPECT_FLOAT_EQ(text::drawnFontSize(*tooLong), std::ceil(16 * kScale * 0.7f) / kScale);
}

TEST_F(LabelTextTest, DrawsThroughItsTransformWithItsColourAndOpacity)
{
    RefPtr<Label> label = Label::create("Bonus", kTitleFont, 16);
    label->setPosition(100, 50);
    label->setColor({255, 200, 0});
    label->enableOutline({60, 30, 0}, 1);
    const Size size = label->getContentSize();

    // Starting a frame empties the recorded quads, so indexes 0 and 1 below belong to this label.
    drawn.beginFrame();
    label->draw(drawn, label->nodeToParentTransform(), 128);
    ASSERT_EQ(drawn.quads.size(), 2u) << "the outline, then the letters on it";
    EXPECT_EQ(drawn.quads[0].texture, text::labelOutlineTexture(*label));
    EXPECT_EQ(drawn.quads[1].texture, text::labelTexture(*label));

    // Premultiplied: the colour scaled by the opacity.
    const Color4B outline = drawn.quads[0].corners[0].color;
    const Color4B fill = drawn.quads[1].corners[0].color;
    // Each channel is scaled by 128 / 255: 60 becomes 30 and 30 becomes 15. In the fill, 255
    // becomes 128 and 200 becomes 100.
    EXPECT_EQ(outline, (Color4B{30, 15, 0, 128}));
    EXPECT_EQ(fill, (Color4B{128, 100, 0, 128}));

    // Centred on its position (anchor in the middle); the outline reaches one unit past the text.
    const Vec2 bottomLeft = drawn.quads[1].corners[0].position;
    const Vec2 topRight = drawn.quads[1].corners[3].position;
    // The letters' image carries the outline's margin too, while the content size leaves it out. A
    // content width of 40 would put the quad's edges at 79 and 121.
    EXPECT_NEAR(bottomLeft.x, 100 - size.width / 2 - 1, 0.01f);
    EXPECT_NEAR(topRight.x, 100 + size.width / 2 + 1, 0.01f);
    EXPECT_NEAR(bottomLeft.y, 50 - size.height / 2 - 1, 0.01f);
    EXPECT_NEAR(topRight.y, 50 + size.height / 2 + 1, 0.01f);
    EXPECT_EQ(drawn.quads[1].corners[2].texCoord, Vec2(0, 0)) << "top-left corner shows the image's first row";
}

} // namespace

namespace {

// A label whose storage the test owns, so that a second label can be made exactly where the first
// one lived, as the allocator often does when a scene's labels go and the next scene's come.
struct PlacedLabel : Label {
    // Public here, so the test can end a label's life by calling it directly, without the memory
    // being freed.
    ~PlacedLabel() override = default;
};

TEST_F(LabelTextTest, ANewLabelWhereAGoneOneLivedShowsItsOwnTextNotTheGoneOnes)
{
    // Aligned and sized for the label, so it can be built here twice. Both labels are held by
    // plain pointers and destroyed by hand, because this memory did not come from an allocation
    // that could be deleted.
    alignas(PlacedLabel) unsigned char storage[sizeof(PlacedLabel)];
    auto* gone = new (storage) PlacedLabel();
    gone->initWithString("$182", kTitleFont, 16, Size(), TextAlignment::Center, VerticalTextAlignment::Top);
    const unsigned goneRevision = gone->getRevision();
    // The image has to be made while the first label lives; otherwise there would be no earlier
    // picture for the second label to be confused with.
    ASSERT_NE(text::labelTexture(*gone), nullptr);
    gone->~PlacedLabel();

    // Same address, same revision number, nothing to show: no picture at all.
    auto* next = new (storage) PlacedLabel();
    next->initWithString("", kTitleFont, 16, Size(), TextAlignment::Center, VerticalTextAlignment::Top);
    ASSERT_EQ(static_cast<const void*>(next), static_cast<const void*>(storage));
    // If the revisions differed, they alone would tell the two labels apart, and the check below
    // would pass without showing anything about reused addresses.
    ASSERT_EQ(next->getRevision(), goneRevision) << "the case this test is about: the revisions agree";
    const Texture2D* image = text::labelTexture(*next);
    EXPECT_TRUE(image == nullptr || inkOf(image).pixels == 0) << "an empty label drew the gone label's \"$182\"";
    next->~PlacedLabel();
}

} // namespace
