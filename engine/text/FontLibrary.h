#pragma once
// The fonts labels are drawn with: each label's face, then a fallback chain for the characters it
// lacks. Font files are read once (through FileUtils, so search paths apply) and opened by SDL2_ttf
// at each pixel size and outline width asked for.
//
// One face per language: given the letters the current language writes (setLanguageSample), every
// chain starts with the first of its fonts that has all of them, so that every label of a screen
// shows in that one face, and the label's own face wherever it covers the language.
//
// A missing or unreadable font gets ONE log line, then the chain goes on with the next font.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/RunMeasures.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

struct FontSetup {
    // Tried in order after the label's own face.
    std::vector<std::string> fallbacks{"font/fallback-1.ttf", "font/fallback-2.ttf", "font/fallback-3.ttf"};
    // The chain for faces whose name says "Thin" or "Light", so light text stays light.
    std::vector<std::string> lightFallbacks{"font/fallback-light-1.ttf", "font/fallback-light-2.ttf",
                                            "font/fallback-light-3.ttf"};
};

class FontFile;

// One font of a chain, with the scale that matches its letters' height to the label's own face.
struct ChainFont {
    FontFile* file;
    float sizeScale;
    bool labelsOwn = false;   // the label's own face (its lines keep that face's spacing)
};

using FontChain = std::vector<ChainFont>;

class FontLibrary {
public:
    explicit FontLibrary(FontSetup setup);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The fonts that exist for a label face: the language's face first (see above), then the
    // label's own and its fallbacks; empty when none can be read. Sizes match the label's own face.
    const FontChain& chainFor(const std::string& fontName);

    // The text the current language writes (all of its texts, with the digits and signs shown
    // beside them); empty: no language, each chain starts with its own face. Chains made before are
    // made again, and generation() moves on so that laid-out labels are laid out again.
    void setLanguageSample(std::string_view text);
    unsigned generation() const { return generation_; }

    // True when `file` draws `c`, directly or as its canonical parts (ğ as g and a breve).
    bool provides(FontFile& file, char32_t c);

    // `file` opened at `pixelSize` with an outline of `outline` pixels (null when it cannot be).
    TTF_Font* face(FontFile& file, int pixelSize, int outline);

    // Fonts opened so far (each size and outline counts once).
    std::size_t openFaceCount() const { return faces_.size(); }

    // What runs of text measured in these fonts (valid while the fonts are open, as they are until
    // the library goes).
    RunMeasures& runMeasures() { return runMeasures_; }

private:
    struct LetterHeights {
        float lowerCase = 0;   // of "x"
        float capital = 0;     // of "H"
    };
    FontFile* fileFor(const std::string& name);
    bool coversLanguage(FontFile& file);
    static LetterHeights letterHeights(FontFile& file);
    static float matchingScale(const LetterHeights& first, const LetterHeights& other);

    FontSetup setup_;
    std::map<std::string, std::unique_ptr<FontFile>> files_;   // by name as asked for
    std::map<std::string, FontChain> chains_;                  // by label face name
    std::map<std::tuple<FontFile*, int, int>, TTF_Font*> faces_;
    std::vector<char32_t> languageLetters_;   // sorted, each once; only those that need a glyph
    unsigned generation_ = 0;
    RunMeasures runMeasures_;
};

} // namespace engine::text
