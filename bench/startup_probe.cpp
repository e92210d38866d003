// An empty program linked to exactly the libraries the game links: what starting any process of
// ours costs before the game's own code runs (the loader mapping and relocating every shared
// library). bench_level times it beside the game. With an argument it prints how many shared
// libraries it was given.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

int main(int argc, char**)
{
    if (argc < 2) return 0;
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) libraries.insert(line.substr(slash));
    }
    std::printf("%zu\n", libraries.size());
    return 0;
}
