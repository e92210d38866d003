#pragma once
// What each label shows, laid out and rasterised: one entry per label, redone only when the label's
// revision moves and what decides its pixels (font, size, text, dimensions, alignment, outline
// width, the fonts' choice for the language) differs. A label in a fixed frame (width and height
// both set) shrinks a text that does not fit it: more lines than the height holds, a word wider
// than the width, or (a single-line label) a line wider than the width; down to 0.7 of its size,
// then the text is cut as its vertical alignment says. Entries of labels not drawn for a while are dropped, which also clears entries of
// labels that are gone.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"

namespace engine {
class Renderer;
}

namespace engine::text {

class LabelTextCache {
public:
    explicit LabelTextCache(FontLibrary& fonts) : fonts_(fonts) {}

    // The label's content size in design units (laying it out if it changed).
    Size measure(const Label& label);
    // Draws the label's images through `world`, rasterising first if it changed.
    void draw(const Label& label, Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity);
    // The images the label draws now (rasterised if needed).
    const TextImages& images(const Label& label);
    // The size its text is laid out at: its font size, or less where its fixed frame made it shrink.
    float drawnFontSize(const Label& label);

    std::size_t rasterisations() const { return rasterisations_; }

private:
    // Everything that decides the pixels; colours only tint them when drawn.
    struct Look {
        std::string fontName;
        float fontSize = 0;
        std::string text;
        Size dimensions;
        TextAlignment alignment = TextAlignment::Center;
        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
        bool singleLine = false;
        float outlineWidth = 0;
        float scale = 0;
        unsigned fontGeneration = 0;   // the fonts' choice for the language it was laid out with
        bool matches(const Label& label, float contentScale, unsigned generation) const;
        // Copies the label's look in place, so the strings keep their capacity.
        void take(const Label& label, float contentScale, unsigned generation);
    };

    struct Entry {
        Look look;
        uint64_t identity = 0;   // of the label the entry was made for
        unsigned revision = 0;
        Size contentSize;
        float drawnFontSize = 0;   // design units
        TextLayout layout;
        int cropTop = 0;
        int cropHeight = 0;
        Vec2 imageTopLeft;     // node space, design units
        bool rasterised = false;
        TextImages images;
        Rect quad;             // node space, design units, once rasterised
        uint64_t lastUsedFrame = 0;
    };

    Entry& current(const Label& label);
    void layOut(Entry& entry, const Label& label, float scale);
    void rasterise(Entry& entry);
    void dropIdleEntries(uint64_t now);

    FontLibrary& fonts_;
    std::unordered_map<const Label*, Entry> entries_;
    LayoutScratch scratch_;   // shared by every layout: a changed text reuses its buffers
    std::size_t rasterisations_ = 0;
};

} // namespace engine::text
