/*
 * Turns measurements of a sound, or of its shipped file, into single lines of text for the caller
 * to print; nothing here prints or keeps state. The rendered and mastering lines stand alone,
 * while the loudness table is built in steps: the header, one describeLoudness row per sound, then
 * loudnessSummary over the rows collected. Each row therefore carries its offset and true peak as
 * numbers beside its text, so the summary can compare them without parsing. Shipped files are read
 * from disk and parsed according to the format their catalogue entry calls for.
 */
#include "sound_synth/SoundReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sound_synth/Analysis.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Loudness.h"
#include "sound_synth/MixReport.h"
#include "sound_synth/Mp3Scan.h"
#include "sound_synth/TextFormat.h"
#include "sound_synth/WavFile.h"

namespace synth {

std::string describeRendered(const SoundEntry& entry, const Sound& sound)
{
    std::string line = format("%-20s %s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS", entry.file,
                              sound.channels.size() == 2 ? "stereo" : "mono  ", sound.seconds(), toDbfs(peakOf(sound)),
                              toDbfs(rmsOf(sound)));
    // Must come before the edge readings below: front() and back() on an empty track are
    // undefined.
    if (sound.frames() == 0) return line + "  EMPTY";
    float first = 0.0f, last = 0.0f;
    for (const Track& track : sound.channels) {
        // Takes the larger magnitude over the channels, so a jump at the edge of one side alone
        // still shows.
        first = std::max(first, std::fabs(track.front()));
        last = std::max(last, std::fabs(track.back()));
    }
    // A loop plays its last sample straight into its first, so the step across the join matters
    // there; a one-shot starts from and ends in silence, so its edge levels do.
    if (sound.loops) {
        const LoopJoin join = measureLoopJoin(sound);
        line += format("  loop join step %.4f (near it %.4f, largest %.4f), bend %.4f (near it %.4f)", join.joinStep,
                       join.nearbyStep, join.largestStep, join.joinBend, join.nearbyBend);
    } else {
        line += format("  ends %.4f / %.4f", first, last);
    }
    if (std::strcmp(entry.stem, "dig") == 0) {
        const Track& track = sound.channels.front();
        const std::size_t window = 2048;
        // Both readings use the first channel only, at 0.05 s and 0.40 s; a second figure above
        // the first means the sound brightens.
        const double early = spectralCentroid(track, samplesFor(0.05), window);
        const double late = spectralCentroid(track, samplesFor(0.40), window);
        line += format("  centroid %.0f Hz -> %.0f Hz", early, late);
    }
    return line;
}

std::string describeMastering(const SoundEntry& entry, const MasteringReport& mastering)
{
    // busyShare is a fraction, so 0.25 prints as 25.0%.
    return format("%-20s mastered: level %+.2f dB; the limiter takes off at most %.2f dB, %.2f dB on average, 1 dB or more "
                  "%.1f%% of the time; at most %.2f dB over 100 ms, %.2f dB over 400 ms",
                  entry.file, mastering.gainDb, mastering.maxReductionDb, mastering.meanReductionDb,
                  100.0 * mastering.busyShare, mastering.held100msDb, mastering.held400msDb);
}

std::string loudnessHeader()
{
    // Spaced by hand to sit over the fields describeLoudness prints; change a width there and this
    // needs changing too.
    return "file                 length ch  integrated  moment. max  100 ms max   target       off    peak  true peak  volume     heard\n"
           "                          s          LUFS         LUFS        LUFS     LUFS        LU    dBFS       dBTP              LUFS";
}

LoudnessLine describeLoudness(const SoundEntry& entry, const Sound& sound)
{
    const LoudnessReading reading = measureLoudness(sound);
    LoudnessLine line;
    // Positive means louder than the target: a reading of -14 LUFS against a target of -16 gives
    // +2.
    line.offLu = balancingLoudness(sound, reading) - entry.loudnessLufs;
    line.truePeakDbtp = reading.truePeak;
    // The target column says which reading it is met by: I integrated, M momentary maximum. The
    // last column is that reading as heard at the volume the game plays the sound at.
    line.text = format("%-20s %6.2f %2zu %10.2f%s %11.2f %11.2f %8.1f %s %+8.2f %7.2f %10.2f%s %6.2f %9.2f", entry.file,
                       sound.seconds(), sound.channels.size(), reading.integrated, reading.gated ? " " : "u",
                       reading.momentaryMax, loudestWindowLufs(sound, 0.1), entry.loudnessLufs, sound.loops ? "I" : "M",
                       line.offLu, reading.samplePeak, reading.truePeak,
                       reading.truePeak > kTargetPeakDbfs + 1e-3 ? " OVER" : "     ", entry.playVolume,
                       heardLufs(entry, sound, reading));
    return line;
}

std::string loudnessSummary(const std::vector<std::pair<const SoundEntry*, LoudnessLine>>& lines)
{
    const std::pair<const SoundEntry*, LoudnessLine>* furthest = nullptr;
    const std::pair<const SoundEntry*, LoudnessLine>* highest = nullptr;
    for (const auto& line : lines) {
        // Compares magnitudes, so -3 LU beats +2 LU, yet the summary prints the sign. On a tie the
        // earlier row stays.
        if (!furthest || std::fabs(line.second.offLu) > std::fabs(furthest->second.offLu)) furthest = &line;
        if (!highest || line.second.truePeakDbtp > highest->second.truePeakDbtp) highest = &line;
    }
    // Both pointers are null only when there are no rows.
    if (!furthest || !highest) return "no sounds";
    return format("furthest from its target: %s, %+.2f LU; highest true peak: %s, %.2f dBTP (ceiling %.1f)",
                  furthest->first->file, furthest->second.offLu, highest->first->file, highest->second.truePeakDbtp,
                  kTargetPeakDbfs);
}

std::string describeShipped(const SoundEntry& entry, const std::string& folder, bool& ok)
{
    const std::string path = folder + "/" + entry.file;
    const std::optional<Bytes> bytes = readFile(path);
    // Cleared before the first return, so every failure path leaves it false whatever the caller
    // passed in; it turns true only once the file has parsed.
    ok = false;
    if (!bytes) return format("%-20s MISSING", entry.file);
    const double kib = bytes->size() / 1024.0;
    std::string problem;
    // A bitrate of 0 marks an entry shipped as WAV; any other value sends the bytes to the MP3
    // scanner.
    if (entry.mp3Kbps == 0) {
        const std::optional<WavData> wav = parseWav(*bytes, &problem);
        if (!wav) return format("%-20s BAD WAV: %s", entry.file, problem.c_str());
        ok = true;
        return format("%-20s %6.2f s  %7.1f KiB  WAV %d Hz %d-bit %d ch", entry.file, wav->seconds(), kib, wav->sampleRate,
                      wav->bitsPerSample, wav->channels);
    }
    const std::optional<Mp3Info> mp3 = scanMp3(*bytes, &problem);
    if (!mp3) return format("%-20s BAD MP3: %s", entry.file, problem.c_str());
    ok = true;
    return format("%-20s %6.2f s  %7.1f KiB  MP3 %d Hz %d kbit/s %d ch, %zu frames, delay %d, padding %d", entry.file,
                  mp3->seconds(), kib, mp3->sampleRate, mp3->bitrateKbps, mp3->channels, mp3->audioFrames,
                  mp3->encoderDelay, mp3->padding);
}

} // namespace synth
