// sound_synth render WAV_DIR   renders every game sound to WAV_DIR/<name>.wav, writes
//                              WAV_DIR/encode.list ("<wav> <shipped file> <kbit/s, 0 for WAV>")
//                              and prints how loud each came out against its target
// sound_synth report SOUND_DIR [DECODED_DIR]
//                              describes the shipped files in SOUND_DIR; with DECODED_DIR, which
//                              holds them decoded back to <name>.wav, it prints their loudness too
//
// tools/make_sounds.sh runs both around the MP3 encoder. Exits 1 when a file cannot be written
// or a shipped file is missing or unreadable, 2 on a bad command line.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/SoundReport.h"
#include "sound_synth/WavFile.h"

namespace {

using Table = std::vector<std::pair<const synth::SoundEntry*, synth::LoudnessLine>>;

void printTable(const Table& table)
{
    std::printf("%s\n", synth::loudnessHeader().c_str());
    for (const auto& row : table) std::printf("%s\n", row.second.text.c_str());
    std::printf("%s\n", synth::loudnessSummary(table).c_str());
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
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        const synth::Sound sound = entry.render();
        const std::string wav = std::string(entry.stem) + ".wav";
        allWritten = synth::writeFile(folder + "/" + wav, synth::encodeWav(sound)) && allWritten;
        list << wav << ' ' << entry.file << ' ' << entry.mp3Kbps << '\n';
        std::printf("%s\n", synth::describeRendered(entry, sound).c_str());
        loudness.emplace_back(&entry, synth::describeLoudness(entry, sound));
    }
    std::printf("\n");
    printTable(loudness);
    return allWritten ? 0 : 1;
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
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        const std::string path = decoded + "/" + entry.stem + ".wav";
        const std::optional<synth::Bytes> bytes = synth::readFile(path);
        std::string problem;
        const std::optional<synth::WavData> wav = bytes ? synth::parseWav(*bytes, &problem) : std::nullopt;
        if (!wav) {
            std::fprintf(stderr, "sound_synth: cannot measure %s: %s\n", path.c_str(), bytes ? problem.c_str() : "unreadable");
            allGood = false;
            continue;
        }
        loudness.emplace_back(&entry, synth::describeLoudness(entry, synth::soundFromWav(*wav, entry.loops)));
    }
    printTable(loudness);
    return allGood ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc >= 3 ? argv[1] : "";
    if (command == "render" && argc == 3) return render(argv[2]);
    if (command == "report" && (argc == 3 || argc == 4)) return report(argv[2], argc == 4 ? argv[3] : "");
    std::fprintf(stderr, "usage: sound_synth render WAV_DIR | sound_synth report SOUND_DIR [DECODED_DIR]\n");
    return 2;
}
