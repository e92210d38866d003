/*
 * Gives each code point a font number, trying the widest span first and narrowing only where no
 * single font covers it: whole text, word, then cluster. Entries start unchosen; words and
 * clusters overwrite theirs, and a last pass gives the leftover separators a neighbour's font. All
 * three levels use the same coverage search, so the earliest covering font in the chain wins at
 * each.
 */
#include "engine/text/FaceChoice.h"

#include "engine/text/UnicodeInfo.h"

namespace engine::text {

namespace {
// Must differ from -1, which is a real answer for an empty chain.
constexpr int kUnchosen = -2;

bool separatesWords(char32_t c) { return isBreakingSpace(c) || c == '\n' || c == '\r'; }

class Chooser {
public:
    Chooser(const std::vector<CodePoint>& points, int fontCount, const Provides& provides)
        : points_(points), fontCount_(fontCount), provides_(provides)
    {
    }

    // The first font with a glyph for every character of [begin, end) that needs one, or -1.
    int firstCovering(std::size_t begin, std::size_t end) const
    {
        // An empty range, or one where nothing needs a glyph, goes to font 0 without asking
        // provides_.
        for (int font = 0; font < fontCount_; ++font) {
            bool covers = true;
            for (std::size_t i = begin; covers && i < end; ++i) {
                const char32_t c = points_[i].value;
                covers = needsNoGlyph(c) || provides_(font, c);
            }
            if (covers) return font;
        }
        return -1;
    }

private:
    const std::vector<CodePoint>& points_;
    int fontCount_;
    const Provides& provides_;
};

void fill(std::vector<int>& faces, std::size_t begin, std::size_t end, int font)
{
    for (std::size_t i = begin; i < end; ++i) faces[i] = font;
}
} // namespace

std::vector<int> chooseFaces(const std::vector<CodePoint>& points, int fontCount, const Provides& provides)
{
    std::vector<int> faces;
    chooseFaces(points, fontCount, provides, faces);
    return faces;
}

void chooseFaces(const std::vector<CodePoint>& points, int fontCount, const Provides& provides, std::vector<int>& faces)
{
    const std::size_t count = points.size();
    if (fontCount <= 0) {
        faces.assign(count, -1);
        return;
    }
    faces.assign(count, kUnchosen);
    const Chooser chooser(points, fontCount, provides);

    if (const int whole = chooser.firstCovering(0, count); whole >= 0) {
        fill(faces, 0, count, whole);
        return;
    }

    std::size_t i = 0;
    while (i < count) {
        if (separatesWords(points[i].value)) { ++i; continue; }
        std::size_t wordEnd = i;
        while (wordEnd < count && !separatesWords(points[wordEnd].value)) ++wordEnd;
        if (const int word = chooser.firstCovering(i, wordEnd); word >= 0) {
            fill(faces, i, wordEnd, word);
        } else {
            // Character by character, each with the marks on it, so a base and its accents share a font.
            std::size_t clusterBegin = i;
            while (clusterBegin < wordEnd) {
                // Starts one past the beginning, so even a word that opens with a stray mark moves
                // forward.
                std::size_t clusterEnd = clusterBegin + 1;
                while (clusterEnd < wordEnd && !startsCluster(points[clusterEnd - 1].value, points[clusterEnd].value)) ++clusterEnd;
                const int font = chooser.firstCovering(clusterBegin, clusterEnd);
                fill(faces, clusterBegin, clusterEnd, font >= 0 ? font : 0);
                clusterBegin = clusterEnd;
            }
        }
        i = wordEnd;
    }

    // Separators: the face before them, or after them at the start of the text.
    int previous = kUnchosen;
    // Faces -2, 1, -2, 0 become 1, 1, 1, 0: the leading separator looks ahead, the later one
    // copies what came before it.
    for (std::size_t k = 0; k < count; ++k) {
        if (faces[k] != kUnchosen) { previous = faces[k]; continue; }
        if (previous != kUnchosen) { faces[k] = previous; continue; }
        std::size_t next = k;
        while (next < count && faces[next] == kUnchosen) ++next;
        // The search reaches the end only when the text is all separators, and then font 0 takes
        // them.
        faces[k] = next < count ? faces[next] : 0;
    }
}

} // namespace engine::text
