#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/CodePoints.h"
#include "engine/text/UnicodeInfo.h"

namespace engine::text {

namespace {
// Coverage and shape questions are the same at every size: ask a small face.
constexpr int kProbePixelSize = 64;
// A fallback may shrink to sit level with the first font, never grow: big text overflows layouts.
constexpr float kSmallestSizeScale = 0.8f;

bool hasExtension(const std::string& name)
{
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

bool namesLightFace(const std::string& name)
{
    return name.find("Thin") != std::string::npos || name.find("Light") != std::string::npos;
}
} // namespace

class FontFile {
public:
    explicit FontFile(std::string name) : name_(std::move(name)) {}

    // Reads the file on first use; false (after one log line) when it is missing or not a font.
    bool load()
    {
        if (state_ != State::Unread) return state_ == State::Ready;
        state_ = State::Failed;
        FileUtils& files = FileUtils::getInstance();
        std::string path = files.fullPathForFilename(name_);
        if (path.empty() && !hasExtension(name_)) path = files.fullPathForFilename(name_ + ".ttf");
        if (path.empty()) {
            logAssetProblem("text: font \"%s\" not found; using the next font of its chain", name_.c_str());
            return false;
        }
        std::optional<std::vector<uint8_t>> bytes = files.readData(path);
        if (!bytes || bytes->empty()) {
            logAssetProblem("text: cannot read font %s; using the next font of its chain", path.c_str());
            return false;
        }
        bytes_ = std::move(*bytes);
        path_ = path;
        state_ = State::Ready;
        probe_ = open(kProbePixelSize, 0);
        if (!probe_) {
            logAssetProblem("text: %s is not a usable font (%s); using the next font of its chain", path.c_str(), TTF_GetError());
            state_ = State::Failed;
            bytes_.clear();
            return false;
        }
        return true;
    }

    // A new SDL2_ttf font over the bytes read (the bytes outlive every font opened on them).
    TTF_Font* open(int pixelSize, int outline) const
    {
        if (state_ != State::Ready) return nullptr;
        SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
        if (!font) return nullptr;
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        return font;
    }

    TTF_Font* probe() const { return probe_; }
    const std::string& path() const { return path_; }

    ~FontFile()
    {
        if (probe_) TTF_CloseFont(probe_);
    }

private:
    enum class State { Unread, Ready, Failed };
    std::string name_;
    std::string path_;
    std::vector<uint8_t> bytes_;
    TTF_Font* probe_ = nullptr;
    State state_ = State::Unread;
};

FontLibrary::FontLibrary(FontSetup setup) : setup_(std::move(setup)) {}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : faces_) {
        if (font) TTF_CloseFont(font);
    }
}

FontFile* FontLibrary::fileFor(const std::string& name)
{
    auto [it, added] = files_.try_emplace(name);
    if (added) it->second = std::make_unique<FontFile>(name);
    return it->second->load() ? it->second.get() : nullptr;
}

const FontChain& FontLibrary::chainFor(const std::string& fontName)
{
    if (auto found = chains_.find(fontName); found != chains_.end()) return found->second;

    std::vector<FontFile*> files;
    FontFile* own = fontName.empty() ? nullptr : fileFor(fontName);
    if (own) files.push_back(own);
    for (const std::string& name : namesLightFace(fontName) ? setup_.lightFallbacks : setup_.fallbacks) {
        FontFile* file = fileFor(name);
        if (file && std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    if (files.empty()) logAssetProblem("text: no font can draw labels in \"%s\"; they show nothing", fontName.c_str());

    FontChain chain;
    // Every font is sized to sit level with the label's own face (or its first font), whichever
    // font heads the chain for the language.
    const LetterHeights ownHeights = files.empty() ? LetterHeights{} : letterHeights(*files.front());
    if (!languageLetters_.empty()) {
        const auto languageFace = std::find_if(files.begin(), files.end(), [this](FontFile* file) { return coversLanguage(*file); });
        if (languageFace != files.end()) std::rotate(files.begin(), languageFace, languageFace + 1);
    }
    for (FontFile* file : files) chain.push_back({file, matchingScale(ownHeights, letterHeights(*file)), file == own});
    return chains_.emplace(fontName, std::move(chain)).first->second;
}

void FontLibrary::setLanguageSample(std::string_view text)
{
    std::vector<char32_t> letters;
    for (const CodePoint& point : decodeUtf8(text)) {
        if (!needsNoGlyph(point.value)) letters.push_back(point.value);
    }
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    if (letters == languageLetters_) return;
    languageLetters_ = std::move(letters);
    chains_.clear();
    ++generation_;
}

bool FontLibrary::coversLanguage(FontFile& file)
{
    return std::all_of(languageLetters_.begin(), languageLetters_.end(), [&](char32_t c) { return provides(file, c); });
}

bool FontLibrary::provides(FontFile& file, char32_t c)
{
    TTF_Font* probe = file.probe();
    if (!probe) return false;
    if (TTF_GlyphIsProvided32(probe, c)) return true;
    // The shaper draws a precomposed letter the font lacks from its parts, when the font has those.
    char32_t first = 0;
    char32_t second = 0;
    if (!decompose(c, first, second)) return false;
    return provides(file, first) && (second == 0 || provides(file, second));
}

TTF_Font* FontLibrary::face(FontFile& file, int pixelSize, int outline)
{
    const auto key = std::make_tuple(&file, pixelSize, outline);
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;
    // A size that fails is remembered as failed: one log line, not one a frame.
    TTF_Font* font = file.open(pixelSize, outline);
    if (!font) logAssetProblem("text: cannot open %s at %d pixels: %s", file.path().c_str(), pixelSize, TTF_GetError());
    faces_.emplace(key, font);
    return font;
}

FontLibrary::LetterHeights FontLibrary::letterHeights(FontFile& file)
{
    TTF_Font* probe = file.probe();
    auto heightOf = [probe](char32_t letter) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (!probe || !TTF_GlyphIsProvided32(probe, letter)) return 0.0f;
        if (TTF_GlyphMetrics32(probe, letter, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0.0f;
        return static_cast<float>(maxY - minY);
    };
    return {heightOf('x'), heightOf('H')};
}

float FontLibrary::matchingScale(const LetterHeights& first, const LetterHeights& other)
{
    // Halfway (geometrically) between matching the lower-case and the capital height: wide faces
    // with tall capitals would otherwise look a size larger than the face they stand in for.
    if (first.lowerCase <= 0 || other.lowerCase <= 0) return 1;
    float scale = first.lowerCase / other.lowerCase;
    if (first.capital > 0 && other.capital > 0) scale = std::sqrt(scale * first.capital / other.capital);
    return std::clamp(scale, kSmallestSizeScale, 1.0f);
}

} // namespace engine::text
