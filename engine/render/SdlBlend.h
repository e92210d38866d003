#pragma once
// Our blend functions as SDL blend modes. Renderers that take composed modes (the accelerated ones)
// draw premultiplied texels exactly as the blend function says. SDL's software renderer knows only
// its built-in modes, which expect straight alpha: it gets textures un-premultiplied at upload and,
// where the source factor is One, vertex colours un-premultiplied as they are batched.
#include <SDL.h>

#include "engine/base/Color.h"

namespace engine {

struct SdlBlendPlan {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // Divide vertex rgb by vertex alpha before drawing (built-in modes only).
    bool unpremultiplyColors = false;
    // False when the built-in mode only approximates the blend function.
    bool exact = true;
};

// The composed mode for `blend`; destination alpha always follows "over" so an opaque target
// stays opaque (screenshots).
SDL_BlendMode composeSdlBlendMode(BlendFunc blend);

// How `blend` is drawn on a renderer without composed modes, on straight-alpha texels.
SdlBlendPlan builtInSdlBlendPlan(BlendFunc blend);

// Whether `renderer` accepts composed blend modes (SDL's software renderer does not).
bool rendererTakesComposedBlendModes(SDL_Renderer* renderer);

} // namespace engine
