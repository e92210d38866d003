#pragma once
// The pictures of the desktop's game services: their own sheet (services-sheet, loaded the first
// time one is needed; the game's sheets are loaded by its splash) and the achievement badge, a
// medallion with the achievement's picture (AchievementCatalogue.h): gold and in full colour once
// won, stone and greyed while not.
#include <string>

namespace engine {
class Node;
class Sprite;
}

namespace desktop {

// The badge is this many design units across.
constexpr float kBadgeSize = 36;

// Loads services-sheet.plist once; false (the cache's log line) when it cannot be read.
bool ensureServicesSheet();
// A sprite of the named frame; a frame that is not there is an asset problem (logged) and gives
// an empty sprite, so a list still lays out.
engine::Sprite* serviceSprite(const std::string& frameName);
// The badge of `slot`, kBadgeSize across, its anchor in its middle.
engine::Node* makeAchievementBadge(int slot, bool won);

} // namespace desktop
