// The two short tunes around a level: a curious little run up before it starts, and a cheerful
// "ta-da" when the goal is reached.
#include <string_view>

#include "sound_synth/Instruments.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mixing.h"
#include "sound_synth/Notation.h"
#include "sound_synth/Room.h"
#include "sound_synth/Sounds.h"

namespace synth {

namespace {

enum class Colour { Wooden, Bright };

// Plays a phrase into a mono one-shot with a little room around it.
Sound playJingle(std::string_view phrase, double stepSeconds, double length, Colour colour, int bassMidi)
{
    Track out = silence(length);
    const std::vector<Note> notes = parsePhrase(phrase);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i];
        const double hz = midiToHz(note.midi);
        const std::size_t start = samplesFor(note.startStep * stepSeconds);
        const double held = note.lengthSteps * stepSeconds;
        const bool last = i + 1 == notes.size();
        const float velocity = last ? 1.0f : 0.85f;
        if (colour == Colour::Wooden) {
            mixInto(out, marimba(hz, velocity), start, 0.6f);
            mixInto(out, pluck(hz, held, velocity), start, 0.25f);
        } else {
            mixInto(out, pluck(hz, held, velocity), start, 0.55f);
            mixInto(out, marimba(hz * 2.0, velocity), start, 0.22f);
        }
        if (last && bassMidi > 0) mixInto(out, bass(midiToHz(bassMidi), held, 1.0f), start, 0.5f);
    }
    Sound sound = monoSound(std::move(out));
    addRoom(sound, {0.6, 0.5, 0.2});
    finishOneShot(sound, 0.25);
    return sound;
}

} // namespace

Sound renderLevelIntroJingle()
{
    // Up the C major chord to the sixth and back to an open G, with a low C under it: "ready?"
    return playJingle("C5:1 E5:1 G5:1 A5:1 G5:4", 0.19, 2.1, Colour::Wooden, 48);
}

Sound renderLevelCompleteJingle()
{
    // A quick run to the top C, a skip down and back: "ta-da!"
    return playJingle("C5:1 E5:1 G5:1 C6:2 G5:1 C6:4", 0.14, 2.2, Colour::Bright, 0);
}

} // namespace synth
