#pragma once
// Every picture the generator draws, by family. Full-screen pictures are drawn for the 480 x 320
// design screen; sheet pictures come back as named frames for the packer.
#include <vector>

#include "art/Canvas.h"
#include "sheet_packer/SheetBuilder.h"

namespace art {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 320;

// company-splash.png: the maker's mark on a warm background.
void drawCompanySplash(Canvas& canvas);
// game-splash.png: the title over the mine in daylight.
void drawGameSplash(Canvas& canvas);

// general-sheet: the language buttons, normal and pressed.
std::vector<sheetpack::NamedImage> languageButtonFrames();
// level-sheet: the shop's items.
std::vector<sheetpack::NamedImage> shopItemFrames();
// explosion-sheet: the TNT blast, nine frames.
std::vector<sheetpack::NamedImage> explosionFrames();

} // namespace art
