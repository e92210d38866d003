#pragma once
// Draws a laid-out text into coverage images: white glyphs whose alpha is the ink, so the label's
// colour (and the outline's) is applied when the quad is drawn and tinting costs no re-render.
#include "engine/assets/Texture2D.h"
#include "engine/base/RefPtr.h"
#include "engine/text/TextLayout.h"

namespace engine::text {

struct TextImages {
    RefPtr<Texture2D> fill;
    RefPtr<Texture2D> outline;   // null without an outline
};

// Rows [cropTop, cropTop + cropHeight) of the text block, plus the outline's margin all round.
// Nothing (null images) when that is empty.
TextImages rasteriseText(const TextLayout& layout, int cropTop, int cropHeight);

} // namespace engine::text
