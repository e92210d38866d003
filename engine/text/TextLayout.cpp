#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/FaceChoice.h"

namespace engine::text {

namespace {

struct RunMetrics {
    int width = 0;
    int height = 0;
    int ascent = 0;     // baseline, from the top of the run's image
    int inkAbove = 0;   // how far its glyphs reach above the baseline, each on its own
    int inkBelow = 0;   // and below it
    bool stacksMarks = false;   // it has marks, which the shaper may stack higher than any glyph
};

// Characters with no script of their own (digits, punctuation, spaces) take the script of the
// text around them, so a run is not cut at every comma.
void resolveScripts(const std::vector<CodePoint>& points, std::vector<ScriptTag>& scripts)
{
    scripts.resize(points.size());
    ScriptTag current{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ScriptTag own = scriptOf(points[i].value);
        if (!isSharedScript(own)) current = own;
        scripts[i] = current;
    }
    ScriptTag next{'Z', 'y', 'y', 'y', '\0'};   // text with no letters at all: "Common"
    for (std::size_t i = points.size(); i-- > 0;) {
        if (isSharedScript(scripts[i])) scripts[i] = next;
        else next = scripts[i];
    }
}

class Layouter {
public:
    Layouter(FontLibrary& fonts, const LayoutRequest& request, LayoutScratch& scratch, TextLayout& layout)
        : fonts_(fonts), request_(request), scratch_(scratch), layout_(layout), faces_(scratch.faces),
          points_(scratch.points), faceOf_(scratch.faceOf), scripts_(scratch.scripts)
    {
    }

    void run()
    {
        TextLayout& layout = layout_;
        layout.width = 0;
        layout.height = 0;
        layout.lineCount = 0;
        layout.outline = request_.outline;
        layout.wholeWords = true;
        faces_.clear();
        points_.clear();
        if (openFaces()) decodeUtf8(request_.text, points_);
        if (points_.empty()) {
            layout.runs.clear();
            return;
        }
        chooseFaces(points_, static_cast<int>(faces_.size()), [this](int font, char32_t c) {
            return faces_[font].fill && fonts_.provides(*(*request_.chain)[font].file, c);
        }, faceOf_);
        for (int& face : faceOf_) {
            if (face < 0 || !faces_[face].fill) face = firstUsable_;
        }
        resolveScripts(points_, scripts_);

        const WidthOf width = [this](std::size_t begin, std::size_t end) { return static_cast<float>(widthOf(begin, end)); };
        layout.wholeWords = breakLines(points_, static_cast<float>(request_.maxWidth), width, scratch_.spans, scratch_.breaking);

        std::vector<LayoutScratch::Line>& lines = scratch_.lines;
        std::vector<int>& runAscents = scratch_.runAscents;
        lines.clear();
        runAscents.clear();
        int top = 0;
        for (const LineSpan& span : scratch_.spans) {
            LayoutScratch::Line line{runCount_, 0};
            // An empty line is as tall as the first font's; others as their runs need.
            const bool empty = span.begin >= span.end;
            const LayoutScratch::Face& firstFace = faces_[empty ? firstUsable_ : faceOf_[span.begin]];
            int ascent = empty ? TTF_FontAscent(firstFace.fill) : 0;
            int descent = empty ? -TTF_FontDescent(firstFace.fill) : 0;
            int lineSkip = empty ? TTF_FontLineSkip(firstFace.fill) : 0;
            forEachRun(span.begin, span.end, [&](int face, std::size_t begin, std::size_t end) {
                const RunMetrics metrics = measure(face, begin, end);
                TTF_Font* font = faces_[face].fill;
                // A face with more room above or below than the label's own (Thai faces keep room
                // for marks stacked over vowels and for vowels under tall consonants, which few
                // texts have) counts only what its glyphs take, and no less than the own face:
                // a line of digits in the Thai face is as tall as in the label's own.
                const bool deep = -TTF_FontDescent(font) > ownDescent();
                const bool tall = TTF_FontAscent(font) > ownAscent() && !metrics.stacksMarks;
                const bool fitted = ownFace_ >= 0 && face != ownFace_ && (deep || tall);
                ascent = std::max(ascent, fitted && tall ? std::max(ownAscent(), metrics.inkAbove) : std::max(metrics.ascent, TTF_FontAscent(font)));
                descent = std::max(descent, fitted && deep ? std::max(ownDescent(), metrics.inkBelow) : metrics.height - metrics.ascent);
                lineSkip = std::max(lineSkip, fitted ? 0 : TTF_FontLineSkip(font));
                LaidRun& run = nextRun();
                run.fill = font;
                run.outline = faces_[face].outline;
                run.script = scripts_[begin];
                run.text.assign(bytesOf(request_.text, points_, begin, end));
                run.x = line.width;
                run.top = 0;
                runAscents.push_back(metrics.ascent);
                line.width += metrics.width;
            });
            // Runs of different fonts share the line's baseline.
            for (std::size_t r = line.firstRun; r < runCount_; ++r) layout.runs[r].top = top + ascent - runAscents[r];
            top += std::max(lineSkip, ascent + descent);
            lines.push_back(line);
        }
        // Runs left over from a longer text before go; the ones kept keep their texts' capacity.
        layout.runs.erase(layout.runs.begin() + static_cast<std::ptrdiff_t>(runCount_), layout.runs.end());

        int widest = 0;
        for (const LayoutScratch::Line& line : lines) widest = std::max(widest, line.width);
        layout.width = std::max(widest, request_.maxWidth);
        layout.height = top;
        layout.lineCount = static_cast<int>(lines.size());
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const int slack = layout.width - lines[l].width;
            const int shift = request_.alignment == TextAlignment::Left ? 0
                              : request_.alignment == TextAlignment::Right ? slack : slack / 2;
            const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstRun : layout.runs.size();
            for (std::size_t r = lines[l].firstRun; r < end; ++r) layout.runs[r].x += shift;
        }
    }

private:
    LaidRun& nextRun()
    {
        std::vector<LaidRun>& runs = layout_.runs;
        if (runCount_ == runs.size()) runs.emplace_back();
        return runs[runCount_++];
    }

    bool openFaces()
    {
        const FontChain& chain = *request_.chain;
        for (const ChainFont& font : chain) {
            if (font.labelsOwn) ownFace_ = static_cast<int>(faces_.size());
            const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(request_.pixelSize) * font.sizeScale)));
            LayoutScratch::Face face;
            face.fill = fonts_.face(*font.file, size, 0);
            if (face.fill && request_.outline > 0) face.outline = fonts_.face(*font.file, size, request_.outline);
            if (face.fill && firstUsable_ < 0) firstUsable_ = static_cast<int>(faces_.size());
            faces_.push_back(face);
        }
        return firstUsable_ >= 0;
    }

    // Calls `visit(face, begin, end)` for each stretch of [begin, end) in one font and one script.
    template <class Visit>
    void forEachRun(std::size_t begin, std::size_t end, Visit&& visit) const
    {
        std::size_t runBegin = begin;
        for (std::size_t i = begin + 1; i <= end; ++i) {
            if (i < end && faceOf_[i] == faceOf_[runBegin] && scripts_[i] == scripts_[runBegin]) continue;
            visit(faceOf_[runBegin], runBegin, i);
            runBegin = i;
        }
    }

    // The label's own face's room above and below the baseline (0 when it has none).
    int ownAscent() const { return ownFace_ >= 0 && faces_[ownFace_].fill ? TTF_FontAscent(faces_[ownFace_].fill) : 0; }
    int ownDescent() const { return ownFace_ >= 0 && faces_[ownFace_].fill ? -TTF_FontDescent(faces_[ownFace_].fill) : 0; }

    int widthOf(std::size_t begin, std::size_t end) const
    {
        int width = 0;
        forEachRun(begin, end, [&](int face, std::size_t b, std::size_t e) { width += measure(face, b, e).width; });
        return width;
    }

    RunMetrics measure(int face, std::size_t begin, std::size_t end) const
    {
        TTF_Font* font = faces_[face].fill;
        useScript(font, scripts_[begin]);
        std::string& utf8 = scratch_.utf8;
        utf8.assign(bytesOf(request_.text, points_, begin, end));
        RunMetrics metrics;
        TTF_SizeUTF8(font, utf8.c_str(), &metrics.width, &metrics.height);

        // SDL2_ttf grows the image for glyphs that reach past the font's ascent or descent (stacked
        // Vietnamese accents), which moves the baseline down by the part above. The part below is
        // what the glyphs hang under the descent; the rest of the growth is above.
        const int descent = -TTF_FontDescent(font);
        int below = descent;
        for (std::size_t i = begin; i < end; ++i) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphIsProvided32(font, points_[i].value) &&
                TTF_GlyphMetrics32(font, points_[i].value, &minX, &maxX, &minY, &maxY, &advance) == 0) {
                below = std::max(below, -minY);
                metrics.inkBelow = std::max(metrics.inkBelow, -minY);
                metrics.inkAbove = std::max(metrics.inkAbove, maxY);
            }
            metrics.stacksMarks = metrics.stacksMarks || isExtendingMark(points_[i].value);
        }
        const int growth = std::max(0, metrics.height - TTF_FontHeight(font));
        const int growthBelow = std::clamp(below - descent, 0, growth);
        metrics.ascent = TTF_FontAscent(font) + growth - growthBelow;
        return metrics;
    }

    FontLibrary& fonts_;
    const LayoutRequest& request_;
    LayoutScratch& scratch_;
    TextLayout& layout_;
    std::vector<LayoutScratch::Face>& faces_;
    int firstUsable_ = -1;
    int ownFace_ = -1;   // the label's own face in faces_, -1 when it has none
    std::size_t runCount_ = 0;
    std::vector<CodePoint>& points_;
    std::vector<int>& faceOf_;
    std::vector<ScriptTag>& scripts_;
};

} // namespace

void useScript(TTF_Font* font, const ScriptTag& script)
{
    TTF_SetFontScriptName(font, isSharedScript(script) ? "Zyyy" : script.data());
}

TextLayout layOutText(FontLibrary& fonts, const LayoutRequest& request)
{
    LayoutScratch scratch;
    TextLayout layout;
    layOutText(fonts, request, scratch, layout);
    return layout;
}

void layOutText(FontLibrary& fonts, const LayoutRequest& request, LayoutScratch& scratch, TextLayout& layout)
{
    if (!request.chain) {
        layout.runs.clear();
        layout.width = layout.height = layout.lineCount = layout.outline = 0;
        return;
    }
    Layouter(fonts, request, scratch, layout).run();
}

} // namespace engine::text
