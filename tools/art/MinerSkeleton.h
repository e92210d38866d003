#pragma once
// The miner as a skeleton: his parts drawn one by one and packed on one page ("miner.png" with
// "miner.atlas"), and "miner.json" with his bones, slots and the poses the game plays.
#include <string>

namespace art {

// Writes miner.json, miner.atlas and miner.png into `folder`; false, with one line on stderr, on failure.
bool writeMinerSkeleton(const std::string& folder);

} // namespace art
