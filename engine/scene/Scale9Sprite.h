#pragma once
// A picture stretched by nine slices: the four corners keep their size, the edges stretch along
// their length and the centre both ways, so a small framed picture (a text field's border, a
// panel) fills any content size without blurring its corners. The caps are the widths of the
// fixed border in design units; at sizes smaller than the two caps the corners shrink to fit.
// The pieces are nine child sprites on sub-frames of one texture, rebuilt only when the size,
// the caps or the picture change.
#include <array>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class Scale9Sprite : public Node {
public:
    // The image file `filename` (through the search paths) with caps of `capInset` design units on
    // every side; null (logged) when the image cannot be loaded.
    static Scale9Sprite* create(const std::string& filename, float capInset);

    bool initWithFile(const std::string& filename, float capInset);
    void setContentSize(const Size& size) override;
    float getCapInset() const { return capInset_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // The slice sprites, row by row from the bottom left (tests look at their placement).
    Sprite* getSlice(int index) const { return index >= 0 && index < 9 ? slices_[index] : nullptr; }

    Scale9Sprite() = default;

private:
    void layoutSlices();

    RefPtr<Texture2D> texture_;
    float capInset_ = 0;
    std::array<Sprite*, 9> slices_{};  // children: the node holds them
};

} // namespace engine
