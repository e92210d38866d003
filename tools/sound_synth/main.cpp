// sound_synth render WAV_DIR   renders every game sound to WAV_DIR/<name>.wav, writes
//                              WAV_DIR/encode.list ("<wav> <shipped file> <kbit/s, 0 for WAV>")
//                              and prints how loud each came out against its target
// sound_synth gains WAV_DIR DECODED_DIR
//                              for each MP3 of WAV_DIR/encode.list, decoded back to
//                              DECODED_DIR/<name>.wav, prints "<wav> <factor>": what to scale the
//                              encoder's input by so that the file plays as loud as it was rendered
// sound_synth report SOUND_DIR [DECODED_DIR]
//                              describes the shipped files in SOUND_DIR; with DECODED_DIR, which
//                              holds them decoded back to <name>.wav, it prints their loudness too,
//                              in the file and as heard at the volume the game plays each at
//
// tools/make_sounds.sh runs them around the MP3 encoder. Exits 1 when a file cannot be written
// or a shipped file is missing or unreadable, 2 on a bad command line.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "sound_synth/Loudness.h"
#include "sound_synth/MixReport.h"
#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/SoundReport.h"
#include "sound_synth/WavFile.h"

namespace {

using Table = std::vector<std::pair<const synth::SoundEntry*, synth::LoudnessLine>>;

void printTable(const Table& table, const std::vector<synth::ShippedSound>& sounds)
{
    std::printf("%s\n", synth::loudnessHeader().c_str());
    for (const auto& row : table) std::printf("%s\n", row.second.text.c_str());
    std::printf("%s\n\n%s\n", synth::loudnessSummary(table).c_str(), synth::describeMix(sounds).c_str());
}

// A decoded (or rendered) WAV as a sound; null, with one line on stderr, when it cannot be read.
std::optional<synth::Sound> readSound(const std::string& path, bool loops)
{
    const std::optional<synth::Bytes> bytes = synth::readFile(path);
    std::string problem;
    const std::optional<synth::WavData> wav = bytes ? synth::parseWav(*bytes, &problem) : std::nullopt;
    if (!wav) {
        std::fprintf(stderr, "sound_synth: cannot measure %s: %s\n", path.c_str(), bytes ? problem.c_str() : "unreadable");
        return std::nullopt;
    }
    return synth::soundFromWav(*wav, loops);
}

int render(const std::string& folder)
{
    std::ofstream list(folder + "/encode.list", std::ios::trunc);
    if (!list) {
        std::fprintf(stderr, "sound_synth: cannot write %s/encode.list\n", folder.c_str());
        return 1;
    }
    bool allWritten = true;
    Table loudness;
    std::vector<synth::ShippedSound> sounds;
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        synth::MasteringReport mastering;
        const synth::Sound sound = entry.finish(entry.synthesise(), &mastering);
        const std::string wav = std::string(entry.stem) + ".wav";
        allWritten = synth::writeFile(folder + "/" + wav, synth::encodeWav(sound)) && allWritten;
        list << wav << ' ' << entry.file << ' ' << entry.mp3Kbps << '\n';
        std::printf("%s\n", synth::describeRendered(entry, sound).c_str());
        if (entry.isMusic) std::printf("%s\n", synth::describeMastering(entry, mastering).c_str());
        loudness.emplace_back(&entry, synth::describeLoudness(entry, sound));
        sounds.push_back({&entry, sound});
    }
    std::printf("\n");
    printTable(loudness, sounds);
    return allWritten ? 0 : 1;
}

int gains(const std::string& rendered, const std::string& decoded)
{
    bool allRead = true;
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        if (entry.mp3Kbps == 0) continue;
        const std::string wav = std::string(entry.stem) + ".wav";
        const std::optional<synth::Sound> before = readSound(rendered + "/" + wav, entry.loops);
        const std::optional<synth::Sound> after = readSound(decoded + "/" + wav, entry.loops);
        if (!before || !after) {
            allRead = false;
            continue;
        }
        const double wanted = synth::balancingLoudness(*before, synth::measureLoudness(*before));
        const double played = synth::balancingLoudness(*after, synth::measureLoudness(*after));
        std::printf("%s %.6f\n", wav.c_str(), std::isfinite(wanted - played) ? std::pow(10.0, (wanted - played) / 20.0) : 1.0);
    }
    return allRead ? 0 : 1;
}

int report(const std::string& folder, const std::string& decoded)
{
    bool allGood = true;
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        bool ok = false;
        std::printf("%s\n", synth::describeShipped(entry, folder, ok).c_str());
        allGood = allGood && ok;
    }
    if (decoded.empty()) return allGood ? 0 : 1;
    std::printf("\n");
    Table loudness;
    std::vector<synth::ShippedSound> sounds;
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        const std::optional<synth::Sound> sound = readSound(decoded + "/" + entry.stem + ".wav", entry.loops);
        if (!sound) {
            allGood = false;
            continue;
        }
        loudness.emplace_back(&entry, synth::describeLoudness(entry, *sound));
        sounds.push_back({&entry, *sound});
    }
    printTable(loudness, sounds);
    return allGood ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc >= 3 ? argv[1] : "";
    if (command == "render" && argc == 3) return render(argv[2]);
    if (command == "gains" && argc == 4) return gains(argv[2], argv[3]);
    if (command == "report" && (argc == 3 || argc == 4)) return report(argv[2], argc == 4 ? argv[3] : "");
    std::fprintf(stderr, "usage: sound_synth render WAV_DIR | sound_synth gains WAV_DIR DECODED_DIR | "
                         "sound_synth report SOUND_DIR [DECODED_DIR]\n");
    return 2;
}
