#pragma once
// Provisional (the dialogs branch brings the real save).
void saveHighScore();
