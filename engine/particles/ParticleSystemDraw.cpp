// Drawing a particle system: one quad per particle, square, turned by its rotation, tinted by its
// colour (premultiplied, as the textures are).
#include <cmath>
#include <utility>

#include "engine/assets/Texture2D.h"
#include "engine/base/PortableMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
enum Corner { kBottomLeft = 0, kBottomRight = 1, kTopLeft = 2, kTopRight = 3 };

uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(unit, 0.0f), 1.0f) * 255.0f)); }
} // namespace

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity)
{
    const Texture2D* texture = texture_.get();
    if (!texture || count_ == 0) return;

    // Texture coordinates run 0..1 from the image's top-left pixel, rows as stored.
    Vec2 texCoords[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    if (config_.textureFlipped) {
        std::swap(texCoords[kBottomLeft], texCoords[kTopLeft]);
        std::swap(texCoords[kBottomRight], texCoords[kTopRight]);
    }
    const AffineTransform referenceToNode = referenceToNodeLinear(world);
    const Vec2 origin = currentOrigin(world);
    const BlendFunc blend = getBlendFunc();
    const bool premultiplied = texture->hasPremultipliedAlpha();
    const float opacity = displayedOpacity / 255.0f;
    const float tint[3] = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f};

    TexturedVertex corners[4];
    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& p = pool_[i];
        const Vec2 centre = nodePosition(p, origin, referenceToNode);
        const float half = p.size / 2;
        // Clockwise by the particle's rotation: x' = x·cos + y·sin, y' = −x·sin + y·cos.
        float cs = 1;
        float sn = 0;
        if (p.rotation != 0) {
            const float radians = degreesToRadians(p.rotation);
            cs = pmath::cos(radians);
            sn = pmath::sin(radians);
        }
        const Vec2 right(half * cs, -half * sn);  // the turned (half, 0)
        const Vec2 up(half * sn, half * cs);      // the turned (0, half)

        const float alpha = std::fmin(std::fmax(p.color.a, 0.0f), 1.0f) * opacity;
        const float scale = premultiplied ? alpha : 1.0f;
        const Color4B color{toByte(p.color.r * tint[0] * scale), toByte(p.color.g * tint[1] * scale),
                            toByte(p.color.b * tint[2] * scale), toByte(alpha)};
        corners[kBottomLeft] = {world.apply(centre - right - up), texCoords[kBottomLeft], color};
        corners[kBottomRight] = {world.apply(centre + right - up), texCoords[kBottomRight], color};
        corners[kTopLeft] = {world.apply(centre - right + up), texCoords[kTopLeft], color};
        corners[kTopRight] = {world.apply(centre + right + up), texCoords[kTopRight], color};
        renderer.drawQuad(texture, corners, blend);
    }
}

} // namespace engine
