#pragma once
// Text laid out in pixels: lines broken to a width, each line cut into runs of one font and one
// script (each run is shaped as a whole by SDL2_ttf/HarfBuzz), runs placed on a shared baseline and
// lines aligned left, centre or right.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/text/CodePoints.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/UnicodeInfo.h"

namespace engine::text {

struct LaidRun {
    TTF_Font* fill;
    TTF_Font* outline;   // null without an outline, and until openOutlineFaces (only drawing needs it)
    FontFile* file;      // the font of the run and its size in pixels, for opening the outline
    int pixelSize;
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
    bool wholeWords = true;   // false: a word wider than the wrap width was cut inside
};

struct LayoutRequest {
    std::string_view text;
    const FontChain* chain;
    int pixelSize;
    int outline;         // pixels
    int maxWidth;        // pixels; 0: no wrapping
    TextAlignment alignment;
};

// The working buffers of laying out, kept from one layout to the next: once they have grown to the
// texts at hand, laying out again allocates nothing (nor does refilling a TextLayout whose runs'
// texts fit the ones it held).
struct LayoutScratch {
    // A font of the chain at the size the request asks for, opened when a character needs it.
    struct Face {
        int size = 0;
        bool opened = false;
        TTF_Font* fill = nullptr;   // null when it cannot be opened
    };
    struct Line {
        std::size_t firstRun;
        int width;
    };
    std::vector<Face> faces;          // one per font of the chain
    std::vector<CodePoint> points;
    std::vector<int> faceOf;          // per code point
    std::vector<ScriptTag> scripts;   // per code point
    std::vector<LineSpan> spans;
    LineBreakScratch breaking;
    std::vector<Line> lines;
    std::vector<int> runAscents;      // per run
    std::string utf8;                 // one run's text, for measuring
};

TextLayout layOutText(FontLibrary& fonts, const LayoutRequest& request);
// The same into `layout`, with `scratch`'s buffers.
void layOutText(FontLibrary& fonts, const LayoutRequest& request, LayoutScratch& scratch, TextLayout& layout);

// Opens the outline faces of the layout's runs (when it has an outline), which drawing needs and
// measuring does not.
void openOutlineFaces(FontLibrary& fonts, TextLayout& layout);

// Tells SDL2_ttf which script the next text it shapes with `font` is in.
void useScript(TTF_Font* font, const ScriptTag& script);

} // namespace engine::text
