#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The source adds nothing when its alpha is 0 and it is either weighted by that alpha or black;
// the destination then stays as it was when its factor is 1 (One, or 1 − that alpha).
bool keepsDestination(BlendFunc blend) { return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha; }

template <class Color>
bool addsNothing(const Color& color, BlendFunc blend)
{
    if (color.a != 0) return false;
    return blend.src == BlendFactor::SrcAlpha || (color.r == 0 && color.g == 0 && color.b == 0);
}

} // namespace

bool drawsNothing(const TexturedVertex corners[4], BlendFunc blend)
{
    if (!keepsDestination(blend)) return false;
    for (int i = 0; i < 4; ++i) {
        if (!addsNothing(corners[i].color, blend)) return false;
    }
    return true;
}

bool drawsNothing(const ColoredVertex* vertices, std::size_t count, BlendFunc blend)
{
    if (!keepsDestination(blend)) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!addsNothing(vertices[i].color, blend)) return false;
    }
    return true;
}

} // namespace engine
