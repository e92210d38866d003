// sound_synth render WAV_DIR   renders every game sound to WAV_DIR/<name>.wav and writes
//                              WAV_DIR/encode.list ("<wav> <shipped file> <kbit/s, 0 for WAV>")
// sound_synth report SOUND_DIR describes the shipped files in SOUND_DIR
//
// tools/make_sounds.sh runs both around the MP3 encoder. Exits 1 when a file cannot be written
// or a shipped file is missing or unreadable, 2 on a bad command line.
#include <cstdio>
#include <fstream>
#include <string>

#include "sound_synth/SoundCatalogue.h"
#include "sound_synth/SoundReport.h"
#include "sound_synth/WavFile.h"

namespace {

int render(const std::string& folder)
{
    std::ofstream list(folder + "/encode.list", std::ios::trunc);
    if (!list) {
        std::fprintf(stderr, "sound_synth: cannot write %s/encode.list\n", folder.c_str());
        return 1;
    }
    bool allWritten = true;
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        const synth::Sound sound = entry.render();
        const std::string wav = std::string(entry.stem) + ".wav";
        allWritten = synth::writeFile(folder + "/" + wav, synth::encodeWav(sound)) && allWritten;
        list << wav << ' ' << entry.file << ' ' << entry.mp3Kbps << '\n';
        std::printf("%s\n", synth::describeRendered(entry, sound).c_str());
    }
    return allWritten ? 0 : 1;
}

int report(const std::string& folder)
{
    bool allGood = true;
    for (const synth::SoundEntry& entry : synth::soundCatalogue()) {
        bool ok = false;
        std::printf("%s\n", synth::describeShipped(entry, folder, ok).c_str());
        allGood = allGood && ok;
    }
    return allGood ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "render") return render(argv[2]);
    if (command == "report") return report(argv[2]);
    std::fprintf(stderr, "usage: sound_synth render WAV_DIR | sound_synth report SOUND_DIR\n");
    return 2;
}
