// The bot's numbers for the claw, the TNT blast and the mice are the game's own constants, not
// copies that agree today: each of the bot's names is bound to the game's object itself, so a
// change to the claw (or a copy written into the bot) shows here.
#include <gtest/gtest.h>

#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/rig/ClawNode.h"
#include "desktop/AutoPlayer.h"
#include "desktop/MouseWatch.h"
#include "desktop/ShotPlanner.h"

namespace {

struct SharedNumber {
    const char* bot;
    const float* botObject;
    const float* gameObject;
};

TEST(BotNumbers, EveryNumberTheBotTakesFromTheGameIsTheGamesOwnObject)
{
    const SharedNumber numbers[] = {
        {"AutoPlayer::kSwingSpeed", &desktop::AutoPlayer::kSwingSpeed, &ClawNode::kSwingDegreesPerSecond},
        {"AutoPlayer::kSwingPause", &desktop::AutoPlayer::kSwingPause, &ClawNode::kSwingPauseSeconds},
        {"AutoPlayer::kMaxAngle", &desktop::AutoPlayer::kMaxAngle, &ClawNode::kMaxSwingDegrees},
        {"AutoPlayer::kPullFactor", &desktop::AutoPlayer::kPullFactor, &ClawNode::kPullTimeFactor},
        {"AutoPlayer::kBlastRadius", &desktop::AutoPlayer::kBlastRadius, &TNTSprite::kBlastRadius},
        {"ShotPlanner::kDigSpeed", &desktop::ShotPlanner::kDigSpeed, &ClawNode::kDigSpeed},
        {"ShotPlanner::kMaxAngle", &desktop::ShotPlanner::kMaxAngle, &ClawNode::kMaxSwingDegrees},
        {"MouseWatch::kBeat", &desktop::MouseWatch::kBeat, &MouseSprite::kRunDistance},
        {"MouseWatch::kStand", &desktop::MouseWatch::kStand, &MouseSprite::kMeanPauseSeconds},
    };
    for (const SharedNumber& number : numbers) {
        EXPECT_EQ(number.botObject, number.gameObject) << number.bot << " is a copy, not the game's own number";
    }
}

} // namespace
