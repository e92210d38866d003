#pragma once
// A TrueType text label. This node carries the text and its layout data; the text module
// rasterises it (once per font, size, text and dimensions) and measures its content size. A
// change is measured when the content size is next read (or the label drawn), so a text set
// several times before anyone looks, or never looked at (a headless run), is laid out once or
// not at all; the size read is the one measuring at the change would have given.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // `dimensions` of zero mean one line as wide as the text.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions = Size(), TextAlignment alignment = TextAlignment::Center,
                         VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    // Setting the text it already shows changes nothing and costs nothing.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }
    // One line that never wraps (newlines aside): in a fixed frame (dimensions set) a text wider
    // than the frame shrinks instead. Buttons' titles and signs.
    void setSingleLine(bool singleLine);
    bool isSingleLine() const { return singleLine_; }
    // A dark outline or shadow for text over busy art (0 width: none).
    void enableOutline(const Color3B& color, float width);
    const Color3B& getOutlineColor() const { return outlineColor_; }
    float getOutlineWidth() const { return outlineWidth_; }

    // Bumped whenever what the label shows changes: the rasteriser re-renders only then.
    unsigned getRevision() const { return revision_; }
    // Different for every label the process ever makes: a new label where a gone one lived (the
    // same address, perhaps the same revision) is still told apart from it.
    uint64_t getIdentity() const { return identity_; }

    // The text module installs a measurer (text, font, size, dimensions -> content size in
    // design units). Without one, the content size is the dimensions, or an estimate of
    // 0.6 × size per character by 1.2 × size per line. Returns the measurer it replaces.
    using Measurer = std::function<Size(const Label&)>;
    static Measurer setMeasurer(Measurer measurer);

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity) override;
    // A size set by hand holds until the label next changes.
    void setContentSize(const Size& size) override;

    // Measures every label whose change is still to be measured. Called before anything that
    // measuring depends on changes: the measurer, the language's fonts, the content scale.
    static void settleContentSizes();

    // The text module's font hook: called at every change with the label, so the fonts it names
    // are read (and a missing one reported) as it is made or changed, not when it is first measured.
    // Returns the hook it replaces.
    using FontLoader = std::function<void(const Label&)>;
    static FontLoader setFontLoader(FontLoader loader);

    // The text module's rendering hook: draws the label's texture (null: nothing drawn).
    // Returns the drawer it replaces.
    using Drawer = std::function<void(Label&, Renderer&, const AffineTransform&, uint8_t)>;
    static Drawer setDrawer(Drawer drawer);

    Label() = default;

protected:
    ~Label() override;
    void settleContentSize() const override;

private:
    void changed();
    Size measure() const;
    // Leaves the list of labels whose change is still to be measured.
    void unlist() const;

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    bool singleLine_ = false;
    Color3B outlineColor_ = Color3B::black();
    float outlineWidth_ = 0;
    unsigned revision_ = 0;
    uint64_t identity_ = nextIdentity();
    mutable std::ptrdiff_t staleIndex_ = -1;   // its place in that list, -1 when measured

    static uint64_t nextIdentity();
};

} // namespace engine
