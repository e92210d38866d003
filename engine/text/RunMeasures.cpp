/*
 * A run's hash picks one set of four entries, and only those are compared or replaced. Finding and
 * keeping both stamp entries from one counter, so stamps order them by last use. Keeping doesn't
 * look for an existing copy, so call it only after a find returned null.
 */
#include "engine/text/RunMeasures.h"

namespace engine::text {

RunMeasures::RunMeasures() : entries_(kSets * kWays)
{
    for (Entry& entry : entries_) entry.text.reserve(kLongestText);
}

uint64_t RunMeasures::hashOf(TTF_Font* font, const ScriptTag& script, std::string_view text)
{
    // FNV-1a over the text, the script and the font's address.
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (char c : text) mix(static_cast<unsigned char>(c));
    for (char c : script) mix(static_cast<unsigned char>(c));
    const auto address = reinterpret_cast<uintptr_t>(font);
    for (std::size_t shift = 0; shift < sizeof address * 8; shift += 8) mix(static_cast<unsigned char>(address >> shift));
    return hash;
}

const RunMetrics* RunMeasures::find(TTF_Font* font, const ScriptTag& script, std::string_view text)
{
    // Too long to have been kept, so it counts as neither hit nor miss.
    if (text.size() > kLongestText) return nullptr;
    const uint64_t hash = hashOf(font, script, text);
    // Hash 130 gives set 2, entries 8 to 11.
    Entry* set = setOf(hash);
    for (std::size_t way = 0; way < kWays; ++way) {
        Entry& entry = set[way];
        if (entry.font == font && entry.hash == hash && entry.script == script && entry.text == text) {
            entry.lastUse = ++uses_;
            ++hits_;
            // Points into the table: a later keep in this set may overwrite it.
            return &entry.metrics;
        }
    }
    ++misses_;
    return nullptr;
}

void RunMeasures::keep(TTF_Font* font, const ScriptTag& script, std::string_view text, const RunMetrics& metrics)
{
    if (!font || text.size() > kLongestText) return;
    const uint64_t hash = hashOf(font, script, text);
    Entry* set = setOf(hash);
    Entry* oldest = set;
    for (std::size_t way = 1; way < kWays; ++way) {
        // Unfilled entries have stamp 0 and go first: stamps 7, 3, 0, 0 choose the third.
        if (set[way].lastUse < oldest->lastUse) oldest = &set[way];
    }
    oldest->font = font;
    oldest->script = script;
    oldest->hash = hash;
    oldest->text.assign(text);   // within the room reserved for it
    oldest->metrics = metrics;
    oldest->lastUse = ++uses_;
}

} // namespace engine::text
