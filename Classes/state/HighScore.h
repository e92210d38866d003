#pragma once
// The end-of-game high-score save: the level's money becomes the stored high score when it beats
// it, and the stored high score goes to the game service's leaderboard. It reads only the shared
// level state and settings, so whoever ends a game (the playing loop at game over, the pause
// dialog leaving level 1) runs it as a call-back of its own.

// Stores the money, truncated toward zero, when it is above the stored high score; then submits
// the stored high score under the configured leaderboard id.
void saveHighScore();
