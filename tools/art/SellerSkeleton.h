#pragma once
// The shop's seller as a skeleton: a stout, friendly shopkeeper in the miner's style (bowler hat,
// bushy grey moustache and brows, striped shirt, green apron), facing the customer across the
// counter. His parts are packed on one page ("seller.png" with "seller.atlas"); "seller.json" holds
// his bones and the animations the shop plays: "hi", "talk", "wait", "blink", "happy" and "sad".
// The game shows him at scale 0.25, about 150 design units tall, the origin between his feet.
#include <string>

namespace art {

// Writes the three files into `folder`; false, with one line on stderr, on failure.
bool writeSellerSkeleton(const std::string& folder);

} // namespace art
