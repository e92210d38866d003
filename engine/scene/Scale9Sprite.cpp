/*
 * Cuts one texture into a three-by-three grid of child sprites and fits them to the node's content
 * size. initWithFile loads the texture, clamps the cap, makes the slices and ends with
 * setContentSize, which runs layoutSlices for the first time. Later size changes only move, scale,
 * show or hide the same slices. Both loops index slices_ as row * 3 + column with row 0 at the
 * bottom, so they must keep the same order.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& filename, float capInset)
{
    auto* sprite = new Scale9Sprite();
    if (!sprite->initWithFile(filename, capInset)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Scale9Sprite::initWithFile(const std::string& filename, float capInset)
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // The texture cache logs the missing or undecodable file itself.
    texture_ = TextureCache::getInstance().addImage(filename);
    if (!texture_) return false;
    const float scale = std::max(Director::getInstance().getContentScaleFactor(), 1e-3f);
    const Size pixels = texture_->getContentSizeInPixels();
    // Caps wider than half the picture would leave no middle to stretch.
    const float capPixels = std::clamp(capInset * scale, 0.0f, std::min(pixels.width, pixels.height) / 2);
    // Kept in design units after the clamp, so it can be less than was asked: 10 at scale 2 is 20
    // pixels, but a 30 by 60 picture clamps that to 15 and stores 7.5.
    capInset_ = capPixels / scale;

    // Source columns and rows in texture pixels; rows run from the image's top.
    const float xs[4] = {0, capPixels, pixels.width - capPixels, pixels.width};
    // Descending, so that row 0 is the bottom strip: with a height of 64 and a cap of 8 its rect
    // starts at 56 and is 8 high.
    const float ys[4] = {pixels.height, pixels.height - capPixels, capPixels, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect rect(xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]);
            SpriteFrame* frame = SpriteFrame::create(texture_.get(), rect, false, Vec2(), rect.size);
            Sprite* slice = Sprite::createWithSpriteFrame(frame);
            if (!slice) return false;
            slice->setAnchorPoint({0, 0});
            addChild(slice);
            slices_[static_cast<std::size_t>(row * 3 + column)] = slice;
        }
    }
    setContentSize(texture_->getContentSize());
    return true;
}

void Scale9Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    // A size set before the slices exist is only stored.
    if (slices_[0]) layoutSlices();
}

void Scale9Sprite::layoutSlices()
{
    const Size size = getContentSize();
    // Corners keep their size unless the box is smaller than both caps together.
    const float capX = std::min(capInset_, size.width / 2);
    const float capY = std::min(capInset_, size.height / 2);
    const float xs[4] = {0, capX, size.width - capX, size.width};
    const float ys[4] = {0, capY, size.height - capY, size.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Sprite* slice = slices_[static_cast<std::size_t>(row * 3 + column)];
            const Size source = slice->getContentSize();
            const float width = xs[column + 1] - xs[column];
            const float height = ys[row + 1] - ys[row];
            slice->setPosition(xs[column], ys[row]);
            // A cap of 8 in a box 10 wide shrinks to 5, giving a scale of 0.625 and an empty
            // middle column. The zero check covers caps that take half the picture, whose middle
            // slices have no source width.
            slice->setScaleX(source.width > 0 ? width / source.width : 0);
            slice->setScaleY(source.height > 0 ? height / source.height : 0);
            // A slice squeezed to nothing draws nothing.
            slice->setVisible(width > 0 && height > 0);
        }
    }
}

} // namespace engine
