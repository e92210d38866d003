/*
 * Keeps a label's text and layout data and postpones measuring it. Setters that really alter a
 * value end in changed(), which bumps the revision, puts the label on a process-wide list of
 * unmeasured labels and runs the font hook. settleContentSize() later takes the label off that
 * list and stores what measure() returns, from the installed measurer or a rough estimate.
 * Measuring, font loading and drawing go through three replaceable static hooks. The list holds
 * bare pointers, so a label has to leave it before it dies.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/Utf8Text.h"

namespace engine {

namespace {
Label::Measurer& installedMeasurer()
{
    static Label::Measurer measurer;
    return measurer;
}

Label::FontLoader& installedFontLoader()
{
    static Label::FontLoader loader;
    return loader;
}

Label::Drawer& installedDrawer()
{
    static Label::Drawer drawer;
    return drawer;
}

// The labels changed since their content size was last measured. Never destroyed: labels may
// outlive every other static at exit.
std::vector<const Label*>& staleLabels()
{
    // Room for 64 labels up front spares the first few changes a reallocation; the list still
    // grows beyond that.
    static auto* labels = [] {
        auto* list = new std::vector<const Label*>();
        list->reserve(64);
        return list;
    }();
    return *labels;
}

constexpr float kCharacterWidthPerSize = 0.6f;
constexpr float kLineHeightPerSize = 1.2f;
} // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    auto* label = new Label();
    if (!label->initWithString(text, fontName, fontSize, dimensions, alignment, verticalAlignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    // The fields are written directly rather than through the setters, so the whole set-up counts
    // as one change and the font hook runs once, with every value in place.
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    changed();
    return true;
}

// The list does not own its labels; without this, settleContentSizes() would later measure a
// destroyed one.
Label::~Label() { unlist(); }

Label::Measurer Label::setMeasurer(Measurer measurer)
{
    // Pending labels are measured under the outgoing measurer first, so their sizes match the one
    // in force when they changed.
    settleContentSizes();
    return std::exchange(installedMeasurer(), std::move(measurer));
}

Label::FontLoader Label::setFontLoader(FontLoader loader) { return std::exchange(installedFontLoader(), std::move(loader)); }

Label::Drawer Label::setDrawer(Drawer drawer) { return std::exchange(installedDrawer(), std::move(drawer)); }

void Label::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    changed();
}

void Label::setFontName(const std::string& fontName)
{
    if (fontName == fontName_) return;
    fontName_ = fontName;
    changed();
}

void Label::setFontSize(float fontSize)
{
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    changed();
}

void Label::setDimensions(const Size& dimensions)
{
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    changed();
}

void Label::setHorizontalAlignment(TextAlignment alignment)
{
    if (alignment == alignment_) return;
    alignment_ = alignment;
    changed();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment)
{
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    changed();
}

void Label::setSingleLine(bool singleLine)
{
    if (singleLine == singleLine_) return;
    singleLine_ = singleLine;
    changed();
}

void Label::enableOutline(const Color3B& color, float width)
{
    // Both values must match to skip the change: a new colour at the same width still needs a new
    // rendering.
    if (color == outlineColor_ && width == outlineWidth_) return;
    outlineColor_ = color;
    outlineWidth_ = width;
    changed();
}

uint64_t Label::nextIdentity()
{
    // Labels are made on the engine thread only.
    static uint64_t made = 0;
    // Counting starts at 1, so 0 is never the identity of a label.
    return ++made;
}

void Label::changed()
{
    ++revision_;
    // A label is listed once however often it changes; a second entry would be left behind by
    // unlist(), which knows one index.
    if (staleIndex_ < 0) {
        std::vector<const Label*>& stale = staleLabels();
        staleIndex_ = static_cast<std::ptrdiff_t>(stale.size());
        stale.push_back(this);
    }
    markContentSizeStale();
    if (const FontLoader& loader = installedFontLoader()) loader(*this);
}

void Label::unlist() const
{
    // Constant-time removal: the last entry fills the gap and learns its new index. With A, B, C
    // at 0, 1, 2, removing A leaves C, B and sets C's index to 0. When the label is itself the
    // last entry, it is written over itself and popped, which is why its own index is reset to -1
    // only at the end.
    if (staleIndex_ < 0) return;
    std::vector<const Label*>& stale = staleLabels();
    const Label* last = stale.back();
    stale[static_cast<std::size_t>(staleIndex_)] = last;
    last->staleIndex_ = staleIndex_;
    stale.pop_back();
    staleIndex_ = -1;
}

void Label::settleContentSize() const
{
    // Leaving the list comes before measuring, so a change made while measuring can list the label
    // again.
    unlist();
    contentSizeStale_ = false;   // before measuring: a measurer may read the size
    const Size size = measure();
    // Labels are never const objects; the size is what the label shows, worked out late.
    const_cast<Label*>(this)->Node::setContentSize(size);
}

void Label::setContentSize(const Size& size)
{
    unlist();
    Node::setContentSize(size);
}

void Label::settleContentSizes()
{
    // Each pass removes at least the last entry before measuring it. Labels that change during the
    // measuring are appended and settled by the same loop.
    std::vector<const Label*>& stale = staleLabels();
    while (!stale.empty()) stale.back()->settleContentSize();
}

Size Label::measure() const
{
    // An installed measurer decides even when both dimensions are fixed.
    if (const Measurer& measurer = installedMeasurer()) return measurer(*this);
    if (dimensions_.width > 0 && dimensions_.height > 0) return dimensions_;

    // A rough guess until the text module measures for real: fixed-width characters, explicit line breaks.
    std::size_t lines = 1;
    // Only the longest line, in code points rather than bytes, sets the width. Empty text still
    // counts as one line, and a trailing newline adds another.
    std::size_t longest = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text_.find('\n', start);
        const std::string line = text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        longest = std::max(longest, utf8::countCodePoints(line));
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    // "Hi\nthere" at size 10 has 2 lines and a longest of 5, giving 30 by 24. With a fixed width
    // of 12 it needs ceil(30 / 12) = 3 lines and becomes 12 by 36.
    float width = static_cast<float>(longest) * kCharacterWidthPerSize * fontSize_;
    if (dimensions_.width > 0) {
        // Wrapped at the given width: as many lines as the estimate needs.
        lines = std::max(lines, static_cast<std::size_t>(std::ceil(width / dimensions_.width)));
        width = dimensions_.width;
    }
    const float height = dimensions_.height > 0 ? dimensions_.height : static_cast<float>(lines) * kLineHeightPerSize * fontSize_;
    return {width, height};
}

void Label::draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity)
{
    if (const Drawer& drawer = installedDrawer()) drawer(*this, renderer, world, displayedOpacity);
}

} // namespace engine
