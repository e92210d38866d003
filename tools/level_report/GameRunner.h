#pragma once
// Plays variants with the bot by running the real game headless, one process a run (a fresh
// settings folder each, so every run starts alike and repeats exactly), several at a time.
#include <string>
#include <vector>

#include "level_report/LevelPlan.h"
#include "level_report/RunResult.h"

namespace levelreport {

struct RunRequest {
    VariantPlan plan;
    long seed = 0;
};

class GameRunner {
public:
    // Game seconds a run lasts: the instructions, the six-second intro, the 60 s and the end.
    static constexpr double kRunSeconds = 80;

    // `gameBinary`: the quarvelin-zantor program; `resourceRoot`: its resources/ folder.
    GameRunner(std::string gameBinary, std::string resourceRoot, int jobs);

    // The results in the order of `requests`. A run whose program fails or whose trace shows no
    // end of the level comes back with `ended` false (and a line on stderr).
    std::vector<RunResult> play(const std::vector<RunRequest>& requests) const;

private:
    std::string gameBinary_;
    std::string resourceRoot_;
    int jobs_;
};

} // namespace levelreport
