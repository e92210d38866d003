#include "engine/text/LabelTextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine::text {

namespace {
// Entries are swept once there are this many, dropping those unused for this many frames.
constexpr std::size_t kSweepAtEntries = 64;
constexpr uint64_t kIdleFrames = 600;
// A text too long for its fixed frame is laid out again this much smaller each time, down to the
// smallest share of its size (smaller is no longer the label the designer chose: the text is cut).
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.7f;

// The laid-out text fits a frame of this many pixels: every line whole and within the frame.
bool fitsFrame(const TextLayout& layout, int frameWidth, int frameHeight)
{
    return layout.wholeWords && layout.height <= frameHeight && layout.width <= frameWidth;
}

float contentScale()
{
    const float scale = Director::getInstance().getContentScaleFactor();
    return scale > 0 ? scale : 1.0f;
}

uint64_t currentFrame() { return Director::getInstance().getTotalFrames(); }

int toPixels(float designUnits, float scale) { return static_cast<int>(std::lround(designUnits * scale)); }

uint8_t scaled(uint8_t value, uint8_t factor) { return static_cast<uint8_t>((value * factor + 127) / 255); }

Color4B premultiplied(const Color3B& color, uint8_t opacity)
{
    return {scaled(color.r, opacity), scaled(color.g, opacity), scaled(color.b, opacity), opacity};
}

void drawImage(Renderer& renderer, const Texture2D* image, const Rect& quad, const AffineTransform& world, Color4B color)
{
    const float left = quad.origin.x;
    const float bottom = quad.origin.y;
    const float right = left + quad.size.width;
    const float top = bottom + quad.size.height;
    // Texture rows run down from the image's top-left pixel.
    const TexturedVertex corners[4] = {
        {world.apply({left, bottom}), {0, 1}, color},
        {world.apply({right, bottom}), {1, 1}, color},
        {world.apply({left, top}), {0, 0}, color},
        {world.apply({right, top}), {1, 0}, color},
    };
    renderer.drawQuad(image, corners, BlendFunc::alphaPremultiplied());
}
} // namespace

bool LabelTextCache::Look::matches(const Label& label, float contentScale, unsigned generation) const
{
    return scale == contentScale && fontGeneration == generation && fontSize == label.getFontSize() && dimensions == label.getDimensions() &&
           alignment == label.getHorizontalAlignment() && verticalAlignment == label.getVerticalAlignment() &&
           singleLine == label.isSingleLine() &&
           outlineWidth == label.getOutlineWidth() && text == label.getString() && fontName == label.getFontName();
}

void LabelTextCache::Look::take(const Label& label, float contentScale, unsigned generation)
{
    fontGeneration = generation;
    fontName = label.getFontName();
    fontSize = label.getFontSize();
    text = label.getString();
    dimensions = label.getDimensions();
    alignment = label.getHorizontalAlignment();
    verticalAlignment = label.getVerticalAlignment();
    singleLine = label.isSingleLine();
    outlineWidth = label.getOutlineWidth();
    scale = contentScale;
}

LabelTextCache::Entry& LabelTextCache::current(const Label& label)
{
    auto found = entries_.find(&label);
    // The same label at the same revision: nothing changed. A new label at a gone one's address
    // may carry the same revision number, so the identity is checked as well.
    if (found != entries_.end() && found->second.identity == label.getIdentity() &&
        found->second.revision == label.getRevision() && found->second.look.fontGeneration == fonts_.generation()) {
        return found->second;
    }

    const uint64_t now = currentFrame();
    if (found == entries_.end()) {
        if (entries_.size() >= kSweepAtEntries) dropIdleEntries(now);
        found = entries_.try_emplace(&label).first;
    }
    Entry& entry = found->second;
    const float scale = contentScale();
    // A new revision with the same look (a colour of the outline, a text set and set back) keeps
    // the images; so does a new label that happens to live where an old one did and shows the same.
    if (entry.revision == 0 || !entry.look.matches(label, scale, fonts_.generation())) layOut(entry, label, scale);
    entry.identity = label.getIdentity();
    entry.revision = label.getRevision();
    entry.lastUsedFrame = now;
    return entry;
}

void LabelTextCache::layOut(Entry& entry, const Label& label, float scale)
{
    entry.look.take(label, scale, fonts_.generation());
    entry.rasterised = false;
    entry.images = {};

    const Size& dimensions = entry.look.dimensions;
    LayoutRequest request{};
    request.text = entry.look.text;
    request.chain = &fonts_.chainFor(entry.look.fontName);
    request.pixelSize = std::max(1, toPixels(entry.look.fontSize, scale));
    request.outline = entry.look.outlineWidth > 0 ? std::max(1, toPixels(entry.look.outlineWidth, scale)) : 0;
    request.maxWidth = dimensions.width > 0 && !entry.look.singleLine ? std::max(1, toPixels(dimensions.width, scale)) : 0;
    request.alignment = entry.look.alignment;
    layOutText(fonts_, request, scratch_, entry.layout);
    // A label in a fixed frame (both dimensions set) shrinks a text that does not fit it.
    if (dimensions.width > 0 && dimensions.height > 0) {
        const int frameWidth = toPixels(dimensions.width, scale);
        const int frameHeight = toPixels(dimensions.height, scale);
        const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(request.pixelSize) * kSmallestShrink)));
        while (!fitsFrame(entry.layout, frameWidth, frameHeight) && request.pixelSize > smallest) {
            const int next = static_cast<int>(static_cast<float>(request.pixelSize) * kShrinkStep);
            request.pixelSize = std::max(smallest, std::min(request.pixelSize - 1, next));
            layOutText(fonts_, request, scratch_, entry.layout);
        }
    }
    entry.drawnFontSize = static_cast<float>(request.pixelSize) / scale;
    const TextLayout& layout = entry.layout;

    // Content: the dimensions where given, else the text block. Pixels / scale = design units.
    const int contentWidth = dimensions.width > 0 ? toPixels(dimensions.width, scale) : layout.width;
    const int contentHeight = dimensions.height > 0 ? toPixels(dimensions.height, scale) : layout.height;
    entry.contentSize = {dimensions.width > 0 ? dimensions.width : static_cast<float>(layout.width) / scale,
                         dimensions.height > 0 ? dimensions.height : static_cast<float>(layout.height) / scale};

    // Text taller than the dimensions shows the part its vertical alignment keeps.
    const int overflow = layout.height - contentHeight;
    const VerticalTextAlignment vertical = entry.look.verticalAlignment;
    const int slack = -overflow;
    const int verticalShare = vertical == VerticalTextAlignment::Top ? 0 : vertical == VerticalTextAlignment::Bottom ? 2 : 1;
    entry.cropTop = overflow > 0 ? overflow * verticalShare / 2 : 0;
    entry.cropHeight = std::min(layout.height, contentHeight);
    const int blockTop = overflow > 0 ? 0 : slack * verticalShare / 2;
    // A line wider than the dimensions (one word too long for them) overhangs by the alignment.
    const int widthSlack = contentWidth - layout.width;
    const TextAlignment horizontal = entry.look.alignment;
    const int blockLeft = horizontal == TextAlignment::Left ? 0 : horizontal == TextAlignment::Right ? widthSlack : widthSlack / 2;

    entry.imageTopLeft = {static_cast<float>(blockLeft - layout.outline) / scale,
                          static_cast<float>(contentHeight - blockTop + layout.outline) / scale};
}

void LabelTextCache::rasterise(Entry& entry)
{
    entry.rasterised = true;
    openOutlineFaces(fonts_, entry.layout);
    entry.images = rasteriseText(entry.layout, entry.cropTop, entry.cropHeight);
    if (!entry.images.fill) return;
    ++rasterisations_;
    const float scale = entry.look.scale;
    const Size size{static_cast<float>(entry.images.fill->getPixelsWide()) / scale,
                    static_cast<float>(entry.images.fill->getPixelsHigh()) / scale};
    entry.quad = Rect(entry.imageTopLeft.x, entry.imageTopLeft.y - size.height, size.width, size.height);
    // The runs are baked into the images: keep only what drawing needs (and the list's room).
    entry.layout.runs.clear();
}

const TextImages& LabelTextCache::images(const Label& label)
{
    Entry& entry = current(label);
    if (!entry.rasterised) rasterise(entry);
    return entry.images;
}

Size LabelTextCache::measure(const Label& label) { return current(label).contentSize; }

float LabelTextCache::drawnFontSize(const Label& label) { return current(label).drawnFontSize; }

void LabelTextCache::draw(const Label& label, Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity)
{
    Entry& entry = current(label);
    if (!entry.rasterised) rasterise(entry);
    entry.lastUsedFrame = currentFrame();
    if (!entry.images.fill) return;
    if (entry.images.outline) {
        drawImage(renderer, entry.images.outline.get(), entry.quad, world, premultiplied(label.getOutlineColor(), displayedOpacity));
    }
    drawImage(renderer, entry.images.fill.get(), entry.quad, world, premultiplied(label.getColor(), displayedOpacity));
}

void LabelTextCache::dropIdleEntries(uint64_t now)
{
    std::erase_if(entries_, [now](const auto& item) { return now - item.second.lastUsedFrame > kIdleFrames; });
}

} // namespace engine::text
