#pragma once
// Text laid out in pixels: lines broken to a width, each line cut into runs of one font and one
// script (each run is shaped as a whole by SDL2_ttf/HarfBuzz), runs placed on a shared baseline and
// lines aligned left, centre or right.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/UnicodeInfo.h"

namespace engine::text {

struct LaidRun {
    TTF_Font* fill;
    TTF_Font* outline;   // null without an outline
    ScriptTag script;
    std::string text;    // UTF-8
    int x;               // top-left of the run's fill image in the text block, pixels
    int top;
};

struct TextLayout {
    std::vector<LaidRun> runs;
    int width = 0;       // the text block, pixels: the wrap width when there is one
    int height = 0;
    int lineCount = 0;
    int outline = 0;     // outline width, pixels; the images extend this far around the block
};

struct LayoutRequest {
    std::string_view text;
    const FontChain* chain;
    int pixelSize;
    int outline;         // pixels
    int maxWidth;        // pixels; 0: no wrapping
    TextAlignment alignment;
};

TextLayout layOutText(FontLibrary& fonts, const LayoutRequest& request);

// Tells SDL2_ttf which script the next text it shapes with `font` is in.
void useScript(TTF_Font* font, const ScriptTag& script);

} // namespace engine::text
