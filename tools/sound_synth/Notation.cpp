/*
 * Turns score text into timed notes and chords. Text is split on whitespace and read a word at a
 * time, and a word that cannot be read is skipped instead of failing the whole score. parsePhrase
 * keeps a running position in steps and parseChart one in beats, so each result's start depends on
 * the words before it. Note names and chord roots share semitonesAboveC, which reports how much it
 * consumed so that the caller can read the octave or chord kind after it.
 */
#include "sound_synth/Notation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace synth {

namespace {

// Semitones above the C of the same octave: -1 for Cb up to 12 for B#.
std::optional<int> semitonesAboveC(std::string_view name, std::size_t& used)
{
    static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty()) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int pitch = kNatural[letter - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitch += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return pitch;
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

struct Word {
    std::optional<int> midi; // empty for a rest
    double steps = 0.0;
};

std::optional<Word> readWord(const std::string& word)
{
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string_view pitch(word.data(), colon);
    const std::string_view length(word.data() + colon + 1, word.size() - colon - 1);
    Word parsed;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), parsed.steps);
    // The number must fill the whole length, so "2x" is refused. Writing the test as !(x > 0)
    // turns away NaN along with zero and negatives.
    if (error != std::errc() || end != length.data() + length.size() || !(parsed.steps > 0.0)) return std::nullopt;
    if (pitch == "r") return parsed;
    parsed.midi = parseNoteName(pitch);
    if (!parsed.midi) return std::nullopt;
    return parsed;
}

} // namespace

double midiToHz(double midi)
{
    // Equal temperament from A4, MIDI 69, at 440 Hz: 81 gives 880. Fractions fall between the
    // semitones.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A4 gives 12 * 5 + 9 = 69 and Cb4 gives 12 * 5 - 1 = 59. A name without an octave is refused.
std::optional<int> parseNoteName(std::string_view name)
{
    std::size_t used = 0;
    const std::optional<int> pitch = semitonesAboveC(name, used);
    if (!pitch || used >= name.size()) return std::nullopt;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + used, name.data() + name.size(), octave);
    // from_chars accepts a minus sign, so "C-1" parses and is turned away by the range test.
    if (error != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) return std::nullopt;
    // The octave belongs to the letter: "Cb4" is the B just below middle C.
    return 12 * (octave + 1) + *pitch;
}

std::vector<Note> parsePhrase(std::string_view text)
{
    std::vector<Note> notes;
    double at = 0.0;
    for (const std::string& word : wordsOf(text)) {
        const std::optional<Word> parsed = readWord(word);
        if (!parsed) {
            std::fprintf(stderr, "sound_synth: skipping unreadable note \"%s\"\n", word.c_str());
            // The skipped word takes no time, so the notes after it start earlier.
            // phraseLengthSteps leaves out the same words, which keeps the two in agreement.
            continue;
        }
        // A rest adds no note but still moves the position on: "E5:2 r:1 G5:1" puts G5 at step 3.
        if (parsed->midi) notes.push_back({at, parsed->steps, *parsed->midi});
        at += parsed->steps;
    }
    return notes;
}

double phraseLengthSteps(std::string_view text)
{
    double total = 0.0;
    for (const std::string& word : wordsOf(text)) {
        if (const std::optional<Word> parsed = readWord(word)) total += parsed->steps;
    }
    return total;
}

std::vector<int> Chord::intervals() const
{
    std::vector<int> tones{minor ? 3 : 4, 7};
    if (seventh) tones.push_back(10);
    return tones;
}

std::optional<Chord> parseChord(std::string_view symbol)
{
    std::size_t used = 0;
    const std::optional<int> root = semitonesAboveC(symbol, used);
    if (!root) return std::nullopt;
    const std::string_view rest = symbol.substr(used);
    Chord chord;
    // Folds the spellings that leave the octave back into 0..11: Cb's -1 becomes 11 and B#'s 12
    // becomes 0.
    chord.root = (*root + 12) % 12;
    if (rest == "m" || rest == "m7") chord.minor = true;
    if (rest == "7" || rest == "m7") chord.seventh = true;
    if (!rest.empty() && rest != "m" && rest != "7" && rest != "m7") return std::nullopt;
    return chord;
}

std::vector<ChordSpan> parseChart(std::string_view text, int beatsPerBar)
{
    std::vector<ChordSpan> spans;
    double barStart = 0.0;
    std::size_t from = 0;
    // With `<=` an empty piece after a final '|' is still visited, which substr allows. The last
    // piece sets `from` to one past the size, ending the loop.
    while (from <= text.size()) {
        std::size_t bar = text.find('|', from);
        if (bar == std::string_view::npos) bar = text.size();
        std::vector<Chord> chords;
        for (const std::string& symbol : wordsOf(text.substr(from, bar - from))) {
            if (const std::optional<Chord> chord = parseChord(symbol)) {
                chords.push_back(*chord);
            } else {
                std::fprintf(stderr, "sound_synth: skipping unreadable chord \"%s\"\n", symbol.c_str());
            }
        }
        // A bar with no readable chord takes no time, so a trailing '|' adds no silent bar, but a
        // wholly unreadable bar pulls the later ones forward.
        if (!chords.empty()) {
            // Only the readable chords share the bar: "Bb C7" in a 4-beat bar starting at beat 8
            // gives spans at 8 and 10, two beats each.
            const double each = double(beatsPerBar) / chords.size();
            for (std::size_t i = 0; i < chords.size(); ++i) spans.push_back({chords[i], barStart + i * each, each});
            barStart += beatsPerBar;
        }
        from = bar + 1;
    }
    return spans;
}

} // namespace synth
