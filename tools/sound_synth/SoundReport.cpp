#include "sound_synth/SoundReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sound_synth/Analysis.h"
#include "sound_synth/Levels.h"
#include "sound_synth/Mp3Scan.h"
#include "sound_synth/WavFile.h"

namespace synth {

namespace {

template <class... Values>
std::string format(const char* pattern, Values... values)
{
    char line[512];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

} // namespace

std::string describeRendered(const SoundEntry& entry, const Sound& sound)
{
    std::string line = format("%-20s %s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS", entry.file,
                              sound.channels.size() == 2 ? "stereo" : "mono  ", sound.seconds(), toDbfs(peakOf(sound)),
                              toDbfs(rmsOf(sound)));
    if (sound.frames() == 0) return line + "  EMPTY";
    float first = 0.0f, last = 0.0f;
    for (const Track& track : sound.channels) {
        first = std::max(first, std::fabs(track.front()));
        last = std::max(last, std::fabs(track.back()));
    }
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
        const double early = spectralCentroid(track, samplesFor(0.05), window);
        const double late = spectralCentroid(track, samplesFor(0.40), window);
        line += format("  centroid %.0f Hz -> %.0f Hz", early, late);
    }
    return line;
}

std::string describeShipped(const SoundEntry& entry, const std::string& folder, bool& ok)
{
    const std::string path = folder + "/" + entry.file;
    const std::optional<Bytes> bytes = readFile(path);
    ok = false;
    if (!bytes) return format("%-20s MISSING", entry.file);
    const double kib = bytes->size() / 1024.0;
    std::string problem;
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
