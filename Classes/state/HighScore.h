#pragma once
// The end-of-game high-score save: the level's money becomes the stored high score when it beats
// it, and the stored high score goes to the game service's leaderboard. It reads only the shared
// level state and settings, so whoever ends a game (the level's game over, the pause dialog
// leaving level 1, the resume prompt's new game) calls it directly.

// Stores the money, truncated toward zero, when it is above the stored high score; then submits
// the stored high score under the configured leaderboard id.
void saveHighScore();

// A lost game: in one save, the saved game is dropped and the money becomes the stored high score
// when it beats it (two saves would leave a moment in which a kill loses the score or brings the
// lost game back); then the high score is submitted.
void saveLostGame();

// A new game over a saved one: in one save, the saved game's money becomes the stored high score
// when it beats it (the abandoned game counts like a finished one) and the saved game is dropped;
// then the high score is submitted.
void abandonSavedGame();
