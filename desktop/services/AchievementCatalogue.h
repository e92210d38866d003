#pragma once
// The 44 achievements as the desktop shows them. Slot n (1 to 44) is config::kAchievementIds[n - 1],
// in the order the game's reports fill them (Classes/host/Achievements.cpp): money, gold, diamonds,
// levels, stones blown up, the five shop items bought, stones and diamonds pulled up with their
// booster, five valuable catches in a row, a level cleared and the treasure bag's three surprises.
// Each shows a picture from the game's own sheets, with a smaller second one at its lower right
// where it takes two things to tell (a stone and the dynamite that blew it up), and, where its
// group has steps (20, 250, 1000 nuggets), as many stars as its step.
#include <string>

namespace desktop {

struct AchievementLook {
    const char* picture;
    const char* corner;  // null: none
    int step;            // 1 for the group's first
    int steps;           // 1: a group of one, no stars
};

// The slot of `achievementId`, or 0 when it is none of the game's.
int achievementSlot(const std::string& achievementId);
// The look of `slot` (1 to 44).
const AchievementLook& achievementLook(int slot);

} // namespace desktop
