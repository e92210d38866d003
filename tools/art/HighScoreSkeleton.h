#pragma once
// The new-high-score celebration as a skeleton: a golden trophy that pops in over a burst of
// light, coins, stars and confetti flying out and falling, a shine sweeping the cup, then all of it
// fading. Its parts are packed on one page ("High-score-zantor.png" with "High-score-zantor.atlas");
// "High-score-zantor.json" holds the one animation, "New-high-score". No lettering: it speaks every
// language.
#include <string>

namespace art {

// The animation's length in the file's seconds (the game plays it at 0.75 speed).
constexpr double kNewHighScoreSeconds = 2.2;

// Writes the three files into `folder`; false, with one line on stderr, on failure.
bool writeHighScoreSkeleton(const std::string& folder);

} // namespace art
