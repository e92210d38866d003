#pragma once
// What measuring a run of text told, kept so the same run is shaped once: the shaper's answer for a
// font, a script and a text never changes, and the game lays out the same runs again and again
// (a label made and then given its outline, the flying money's "$250", a line the breaker tried,
// the screens read again). A fixed number of entries, each with room for a short text made once,
// so finding and keeping answers allocates nothing; longer texts are measured every time.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/UnicodeInfo.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

struct RunMetrics {
    int width = 0;
    int height = 0;
    int ascent = 0;     // baseline, from the top of the run's image
    int inkAbove = 0;   // how far its glyphs reach above the baseline, each on its own
    int inkBelow = 0;   // and below it
    bool stacksMarks = false;   // it has marks, which the shaper may stack higher than any glyph
};

class RunMeasures {
public:
    // Texts longer than this (bytes) are not kept.
    static constexpr std::size_t kLongestText = 48;

    RunMeasures();

    // The metrics kept for the run, or null.
    const RunMetrics* find(TTF_Font* font, const ScriptTag& script, std::string_view text);
    // Keeps them (in place of the least recently used entry of its set).
    void keep(TTF_Font* font, const ScriptTag& script, std::string_view text, const RunMetrics& metrics);

    std::size_t hits() const { return hits_; }
    std::size_t misses() const { return misses_; }

private:
    static constexpr std::size_t kWays = 4;
    static constexpr std::size_t kSets = 128;

    struct Entry {
        TTF_Font* font = nullptr;
        ScriptTag script{};
        uint64_t hash = 0;
        std::string text;
        RunMetrics metrics;
        uint64_t lastUse = 0;
    };

    static uint64_t hashOf(TTF_Font* font, const ScriptTag& script, std::string_view text);
    Entry* setOf(uint64_t hash) { return &entries_[(hash % kSets) * kWays]; }

    std::vector<Entry> entries_;   // kSets sets of kWays
    uint64_t uses_ = 0;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

} // namespace engine::text
