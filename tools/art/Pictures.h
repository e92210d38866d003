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
// level-bg-day.png, level-bg-night.png: the level's sky, hills and soil, the same place by day and
// by night.
void drawLevelBackgroundDay(Canvas& canvas);
void drawLevelBackgroundNight(Canvas& canvas);
// landscape-N-day.png, landscape-N-night.png, N 0 to 4: the level's sky strip and ground with a
// place of its own on the horizon (forest edge, meadows, orchard, seaside, town).
constexpr int kLandscapeCount = 5;
void drawLandscape(Canvas& canvas, int place, bool night);

// general-sheet: the language buttons, normal and pressed.
std::vector<sheetpack::NamedImage> languageButtonFrames();
// The dialogs' board, buttons and close button; general-sheet holds them after the language buttons.
std::vector<sheetpack::NamedImage> dialogFrames();
// The pause and instruction dialogs' pieces: the round sound and music switches, the wide title
// buttons (and a greyed one for a button not ready yet) and the larger board.
std::vector<sheetpack::NamedImage> dialogIconFrames();
// The options and about dialogs' pieces: the round link buttons, the background-mode badge and
// the developer's button.
std::vector<sheetpack::NamedImage> dialogLinkFrames();
// The instruction pages' pictures: the playfield in miniature, where to tap to shoot the claw and
// where to tap to throw dynamite.
std::vector<sheetpack::NamedImage> instructionPictureFrames();
std::vector<sheetpack::NamedImage> generalSheetFrames();
// level-sheet: the shop's items.
std::vector<sheetpack::NamedImage> shopItemFrames();
// level-sheet, the level objects, each drawn from the outline the claw catches it by: gold and
// diamonds with their sparkle frames; stones, bones and the skull; the TNT barrel, its fragment and
// the treasure bag; the mouse's run cycles.
std::vector<sheetpack::NamedImage> treasureFrames();
std::vector<sheetpack::NamedImage> groundObjectFrames();
std::vector<sheetpack::NamedImage> barrelAndBagFrames();
std::vector<sheetpack::NamedImage> mouseFrames();
// level-sheet: the winch and the claw's parts (halves, front, rope), for the rig to assemble.
std::vector<sheetpack::NamedImage> rigFrames();
// level-sheet: the level's interface: pause button, time banner and its icons, the goal's symbol
// and sign, the dark cover, the dynamite shelf, the warning plate and the high-score plate.
std::vector<sheetpack::NamedImage> levelInterfaceFrames();
// scenery-sheet: the sprites over the landscapes: sun, moon, clouds, trees, the owl's eyes, leaves,
// apples, the dolphin's jump and the helicopter.
std::vector<sheetpack::NamedImage> sceneryFrames();
// shop-sheet: the price tag under each item and the next-level button, at rest and pressed.
std::vector<sheetpack::NamedImage> shopSheetFrames();
// explosion-sheet: the TNT blast, nine frames.
std::vector<sheetpack::NamedImage> explosionFrames();

} // namespace art
