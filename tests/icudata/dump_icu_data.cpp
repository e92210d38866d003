// Writes the ICU data package this machine's ICU carries (the library's built-in common data) to
// a file, so that icupkg can take items out of it: the test of the phone's trimmed data builds its
// package from the very data the desktop game breaks lines with.
#include <unicode/utypes.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The package's symbol in libicudata ("icudt72_dat" for ICU 72).
extern "C" const uint8_t U_ICUDATA_ENTRY_POINT[];

namespace {
// The package's layout (ICU's "common data" format): a data header, then the table of contents, a
// count and (name offset, data offset) pairs counted from the table's start; each item's end is
// the next one's start, the last one's is given by `lastItemSize` below.
uint32_t readU32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24; }
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: dump_icu_data OUT.dat PACKAGE-BYTES\n");
        return 2;
    }
    const uint8_t* package = U_ICUDATA_ENTRY_POINT;
    const uint16_t headerSize = static_cast<uint16_t>(package[0] | package[1] << 8);
    if (package[2] != 0xda || package[3] != 0x27 || readU32(package + headerSize) == 0) {
        std::fprintf(stderr, "dump_icu_data: the built-in ICU data is no package\n");
        return 1;
    }
    const long size = std::atol(argv[2]);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || size <= headerSize || std::fwrite(package, 1, static_cast<std::size_t>(size), out) != static_cast<std::size_t>(size)) {
        std::fprintf(stderr, "dump_icu_data: cannot write %s\n", argv[1]);
        return 1;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
