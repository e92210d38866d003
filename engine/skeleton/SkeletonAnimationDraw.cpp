// Drawing a skeleton node: one quad per slot showing a region, in draw order.
#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

namespace {
// Clamped first because colour products may leave 0..1, which would not fit a byte; rounded, so
// 0.5 gives 127.5 and then 128.
uint8_t toByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
} // namespace

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& worldTransform, uint8_t displayedOpacity)
{
    // The loop reads pose_ directly, without the accessors that would refresh it.
    updatePoseIfNeeded();
    const float opacity = displayedOpacity / 255.0f;
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const SlotPose& slot = pose_.slot(i);
        if (slot.attachment < 0) continue;
        const SlotData& slotData = data_->slots[i];
        const RegionAttachmentData& attachment = slotData.attachments[static_cast<std::size_t>(slot.attachment)];
        if (!attachment.texture) continue;

        // Slot, attachment and node opacity multiply: 0.5 * 1 * 128/255 is about 0.251, which
        // becomes the byte 64.
        const float alpha = slot.color.a * attachment.color.a * opacity;
        if (alpha <= 0) continue;
        float r = slot.color.r * attachment.color.r * color_.r / 255.0f;
        float g = slot.color.g * attachment.color.g * color_.g / 255.0f;
        float b = slot.color.b * attachment.color.b * color_.b / 255.0f;
        const bool premultiplied = attachment.texture->hasPremultipliedAlpha();
        // The premultiplied blend function expects colours already scaled by alpha, so the tint is
        // scaled as well; otherwise a fading slot would stay too bright.
        if (premultiplied) {
            r *= alpha;
            g *= alpha;
            b *= alpha;
        }
        const Color4B color{toByte(r), toByte(g), toByte(b), toByte(alpha)};

        // Corners are stored in the bone's space: the bone transform takes them to node space,
        // then worldTransform takes them on.
        const AffineTransform toWorld = worldTransform * pose_.boneWorld(static_cast<std::size_t>(slotData.bone));
        TexturedVertex corners[4];
        for (int c = 0; c < 4; ++c) corners[c] = {toWorld.apply(attachment.corners[c]), attachment.texCoords[c], color};
        renderer.drawQuad(attachment.texture, corners,
                          premultiplied ? BlendFunc::alphaPremultiplied() : BlendFunc::alphaNonPremultiplied());
    }
}

} // namespace engine
