/*
 * Maps the engine's blend factors to SDL in two ways. A composed mode reproduces the colour
 * factors directly, for renderers that accept custom modes; a plan picks the nearest built-in mode
 * for the rest. The probe at the end tells which kind a given renderer is.
 */
#include "engine/render/SdlBlend.h"

namespace engine {

namespace {

SDL_BlendFactor toSdl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value outside the enumerators, since the switch covers each named factor
    // it lists and has no default.
    return SDL_BLENDFACTOR_ONE;
}

} // namespace

SDL_BlendMode composeSdlBlendMode(BlendFunc blend)
{
    // Only colour uses the requested factors. Alpha is always accumulated as source-over: 0.5
    // drawn on 0.5 gives 0.5 + 0.5 × 0.5 = 0.75.
    return SDL_ComposeCustomBlendMode(toSdl(blend.src), toSdl(blend.dst), SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

SdlBlendPlan builtInSdlBlendPlan(BlendFunc blend)
{
    using F = BlendFactor;
    // The built-in modes multiply the source by its alpha (BLEND, ADD) or not at all (MOD, MUL).
    if ((blend.src == F::One || blend.src == F::SrcAlpha) &&
        (blend.dst == F::OneMinusSrcAlpha || blend.dst == F::One)) {
        SdlBlendPlan plan;
        plan.mode = blend.dst == F::One ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // A premultiplied source is straight texels times an un-premultiplied colour times alpha.
        plan.unpremultiplyColors = blend.src == F::One;
        return plan;
    }
    // Both pairs reduce to source times destination, once through the source factor and once
    // through the destination factor.
    if ((blend.src == F::DstColor && blend.dst == F::Zero) || (blend.src == F::Zero && blend.dst == F::SrcColor)) {
        return {SDL_BLENDMODE_MOD, false, true};
    }
    if (blend.src == F::DstColor && blend.dst == F::OneMinusSrcAlpha) return {SDL_BLENDMODE_MUL, false, false};
    // Any other pair falls back to ordinary alpha blending, an approximation rather than an error.
    return {SDL_BLENDMODE_BLEND, false, false};
}

bool rendererTakesComposedBlendModes(SDL_Renderer* renderer)
{
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    // Tries the composed mode on the draw state without drawing; the previous mode is put back
    // whether or not it was accepted.
    const bool takes = SDL_SetRenderDrawBlendMode(renderer, composeSdlBlendMode(BlendFunc::alphaPremultiplied())) == 0;
    SDL_SetRenderDrawBlendMode(renderer, previous);
    // A refusal is an expected answer, so its message must not linger for a later SDL_GetError.
    if (!takes) SDL_ClearError();
    return takes;
}

} // namespace engine
