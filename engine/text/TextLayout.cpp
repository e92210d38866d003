#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/FaceChoice.h"

namespace engine::text {

namespace {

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
    // Walks backwards so that a character whose tag still counts as shared takes the script after
    // it: digits that open a text join the first letters.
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
        sizeFaces();
        decodeUtf8(request_.text, points_);
        if (!points_.empty() && !findFirstUsable()) points_.clear();
        if (points_.empty()) {
            layout.runs.clear();
            return;
        }
        // Fonts are opened at this size only when a character asks for them: most texts need one.
        chooseFaces(points_, static_cast<int>(faces_.size()), [this](int font, char32_t c) {
            return fonts_.provides(*(*request_.chain)[font].file, c) && fill(font);
        }, faceOf_);
        for (int& face : faceOf_) {
            if (face < 0 || !fill(face)) face = firstUsable_;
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
            TTF_Font* firstFont = fill(empty ? firstUsable_ : faceOf_[span.begin]);
            int ascent = empty ? TTF_FontAscent(firstFont) : 0;
            int descent = empty ? -TTF_FontDescent(firstFont) : 0;
            int lineSkip = empty ? TTF_FontLineSkip(firstFont) : 0;
            forEachRun(span.begin, span.end, [&](int face, std::size_t begin, std::size_t end) {
                const RunMetrics metrics = measure(face, begin, end);
                TTF_Font* font = fill(face);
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
                run.outline = nullptr;
                run.file = (*request_.chain)[face].file;
                run.pixelSize = faces_[face].size;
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
    // Hands out a run that may still hold an earlier text's values, so the caller must set all its
    // fields. The reference holds until the next call, which may grow the vector.
    LaidRun& nextRun()
    {
        std::vector<LaidRun>& runs = layout_.runs;
        if (runCount_ == runs.size()) runs.emplace_back();
        return runs[runCount_++];
    }

    // Each font of the chain at the size asked for (each matched to the label's own face), none
    // opened yet.
    void sizeFaces()
    {
        faces_.clear();
        for (const ChainFont& font : *request_.chain) {
            if (font.labelsOwn) ownFace_ = static_cast<int>(faces_.size());
            LayoutScratch::Face face;
            face.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(request_.pixelSize) * font.sizeScale)));
            faces_.push_back(face);
        }
    }

    // The chain's font `face` at its size, opened on first use (null when it cannot be).
    TTF_Font* fill(int face)
    {
        LayoutScratch::Face& f = faces_[static_cast<std::size_t>(face)];
        if (!f.opened) {
            f.opened = true;
            f.fill = fonts_.face(*(*request_.chain)[static_cast<std::size_t>(face)].file, f.size, 0);
        }
        return f.fill;
    }

    // The first font of the chain that opens at its size; false when none does.
    bool findFirstUsable()
    {
        for (int face = 0; face < static_cast<int>(faces_.size()); ++face) {
            if (fill(face)) {
                firstUsable_ = face;
                return true;
            }
        }
        return false;
    }

    // Calls `visit(face, begin, end)` for each stretch of [begin, end) in one font and one script.
    template <class Visit>
    void forEachRun(std::size_t begin, std::size_t end, Visit&& visit) const
    {
        std::size_t runBegin = begin;
        // Going one past the last code point closes the final run; an empty range makes no visit.
        for (std::size_t i = begin + 1; i <= end; ++i) {
            if (i < end && faceOf_[i] == faceOf_[runBegin] && scripts_[i] == scripts_[runBegin]) continue;
            visit(faceOf_[runBegin], runBegin, i);
            runBegin = i;
        }
    }

    // The label's own face's room above and below the baseline (0 when it has none).
    int ownAscent()
    {
        TTF_Font* own = ownFace_ >= 0 ? fill(ownFace_) : nullptr;
        return own ? TTF_FontAscent(own) : 0;
    }
    int ownDescent()
    {
        TTF_Font* own = ownFace_ >= 0 ? fill(ownFace_) : nullptr;
        return own ? -TTF_FontDescent(own) : 0;
    }

    int widthOf(std::size_t begin, std::size_t end)
    {
        int width = 0;
        forEachRun(begin, end, [&](int face, std::size_t b, std::size_t e) { width += measure(face, b, e).width; });
        return width;
    }

    // The run [begin, end) in its font: shaped once per font, script and text (RunMeasures).
    RunMetrics measure(int face, std::size_t begin, std::size_t end)
    {
        TTF_Font* font = fill(face);
        const std::string_view bytes = bytesOf(request_.text, points_, begin, end);
        RunMeasures& known = fonts_.runMeasures();
        if (const RunMetrics* metrics = known.find(font, scripts_[begin], bytes)) return *metrics;
        RunMetrics metrics = shape(font, begin, end, bytes);
        known.keep(font, scripts_[begin], bytes, metrics);
        return metrics;
    }

    RunMetrics shape(TTF_Font* font, std::size_t begin, std::size_t end, std::string_view bytes)
    {
        useScript(font, scripts_[begin]);
        std::string& utf8 = scratch_.utf8;
        utf8.assign(bytes);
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
    // Runs filled so far; layout_.runs can be longer until run() erases the rest.
    std::size_t runCount_ = 0;
    std::vector<CodePoint>& points_;
    std::vector<int>& faceOf_;
    std::vector<ScriptTag>& scripts_;
};

} // namespace

void openOutlineFaces(FontLibrary& fonts, TextLayout& layout)
{
    if (layout.outline <= 0) return;
    for (LaidRun& run : layout.runs) {
        if (!run.outline && run.file) run.outline = fonts.face(*run.file, run.pixelSize, layout.outline);
    }
}

// The script stays set on the font, which runs of other scripts may share, so it has to be set
// before each measuring or rendering.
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
    // Without a chain there are no fonts to open, so the layout is emptied here; the Layouter
    // dereferences the chain unchecked.
    if (!request.chain) {
        layout.runs.clear();
        layout.width = layout.height = layout.lineCount = layout.outline = 0;
        return;
    }
    Layouter(fonts, request, scratch, layout).run();
}

} // namespace engine::text
