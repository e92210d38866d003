// The tunes are written as text; a misread note or chord would put the band out of tune.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sound_synth/Notation.h"
#include "sound_synth/WalkingBass.h"

using namespace synth;

namespace {

// An empty `midi` means the text must be refused; the optionals are compared whole, so one
// assertion covers both outcomes.
struct Named {
    const char* name;
    std::optional<int> midi;
};

class NoteNameTest : public ::testing::TestWithParam<Named> {};

TEST_P(NoteNameTest, ReadsAsItsMidiNumber)
{
    EXPECT_EQ(parseNoteName(GetParam().name), GetParam().midi) << GetParam().name;
}

// The octave digit belongs to the letter, and the accidental is applied afterwards, so it may
// cross the octave line: Cb4 is 60 - 1 = 59 and B#3 is 59 + 1 = 60. Lower case is accepted, a
// two-digit octave is not.
INSTANTIATE_TEST_SUITE_P(Names, NoteNameTest,
                         ::testing::Values(Named{"C4", 60}, Named{"A4", 69}, Named{"Bb4", 70}, Named{"C#5", 73},
                                           Named{"Cb4", 59}, Named{"B#3", 60}, Named{"g2", 43}, Named{"H4", std::nullopt},
                                           Named{"C", std::nullopt}, Named{"C10", std::nullopt}, Named{"Cx4", std::nullopt},
                                           Named{"", std::nullopt}));

TEST(Notation, APhraseKeepsTimeThroughRestsAndSkipsWordsItCannotRead)
{
    // E5 fills steps 0 to 2, the rest 2 to 3, G5 3 to 3.5 and A4 3.5 to 6.5. The rest moves time
    // on without making a note.
    const std::vector<Note> notes = parsePhrase("E5:2 r:1 G5:0.5 Q9:1 A4:3");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].midi, 76);
    EXPECT_EQ(notes[1].startStep, 3.0);
    EXPECT_EQ(notes[1].lengthSteps, 0.5);
    EXPECT_EQ(notes[2].startStep, 3.5) << "the unreadable word takes no time";
    EXPECT_EQ(phraseLengthSteps("E5:2 r:1 G5:0.5 Q9:1 A4:3"), 6.5);
}

TEST(Notation, ChordsInOneBarShareItAndQualitiesGiveTheirThirdsAndSevenths)
{
    // Beats are counted from the start of the chart, four to a bar: F at 0, Dm at 4, C7 at 6, Bbm7
    // at 8. Roots are semitones above C, and intervals are semitones above the root, which is
    // itself left out.
    const std::vector<ChordSpan> chart = parseChart("F | Dm C7 | Bbm7 Xq", 4);
    ASSERT_EQ(chart.size(), 4u);
    EXPECT_EQ(chart[0].chord.root, 5);
    EXPECT_EQ(chart[0].chord.intervals(), (std::vector<int>{4, 7}));
    EXPECT_EQ(chart[1].startBeat, 4.0);
    EXPECT_EQ(chart[1].beats, 2.0);
    EXPECT_EQ(chart[1].chord.intervals(), (std::vector<int>{3, 7}));
    EXPECT_EQ(chart[2].startBeat, 6.0);
    EXPECT_EQ(chart[2].chord.intervals(), (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(chart[3].chord.root, 10);
    EXPECT_EQ(chart[3].beats, 4.0) << "an unreadable chord leaves the bar to the one that was read";
    EXPECT_EQ(chart[3].chord.intervals(), (std::vector<int>{3, 7, 10}));
}

TEST(WalkingBass, WalksEveryBeatFromEachRootAndLeadsByAHalfStepIntoTheNextOneAroundTheLoop)
{
    // The chords last 4, 4, 2, 2, 2 and 2 beats, 16 in all. The last argument is the steps in a
    // beat, hence the doubled start beats below.
    const std::vector<ChordSpan> chart = parseChart("C | Am | Dm G7 | C E", 4);
    const std::vector<Note> line = walkingBass(chart, 36, 2);
    ASSERT_EQ(line.size(), 16u) << "one note a beat";
    std::size_t at = 0;
    for (std::size_t span = 0; span < chart.size(); ++span) {
        const int beats = int(chart[span].beats);
        const Note& first = line[at];
        EXPECT_EQ(first.startStep, chart[span].startBeat * 2);
        EXPECT_EQ(first.midi % 12, chart[span].chord.root) << "each chord starts on its root";
        const Note& leadIn = line[at + beats - 1];
        // The remainder wraps the last chord's lead-in to the first note, so E must lead back into
        // C.
        const Note& next = line[(at + beats) % line.size()];
        EXPECT_EQ(std::abs(leadIn.midi - next.midi), 1) << "chord " << span << " leads into the next root";
        at += beats;
    }
    for (const Note& note : line) {
        EXPECT_GE(note.midi, 36 - 6);
        EXPECT_LE(note.midi, 36 + 24) << "stays a bass line";
    }
}

} // namespace
