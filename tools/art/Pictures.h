#pragma once
// Every picture the generator draws, by family. Full-screen pictures are drawn for the 480 x 320
// design screen; sheet pictures come back as named frames for the packer.
#include <vector>

#include "art/Canvas.h"
#include "sheet_packer/SheetBuilder.h"

namespace art {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 320;

// company-splash.png: the warm background with its rays behind the maker's mark.
void drawCompanySplash(Canvas& canvas);
// game-splash.png: the mine's sky, hills and soil in daylight, behind the title.
void drawGameSplash(Canvas& canvas);
// The splashes' round and lettered things, plain textures of their own so that they keep their
// shape whatever the window's width: each with the point of the 480 x 320 screen its centre
// belongs at (design units from the bottom left).
struct SplashPart {
    const char* file;
    double centreX, centreY;
    sheetpack::RgbaImage image;
};
// company-emblem.png: the mark and the wordmark.
std::vector<SplashPart> companySplashParts();
// game-splash-sun.png, game-splash-mine.png, game-splash-miner.png (the miner at his winch, the
// claw and what it reaches for) and game-title.png.
std::vector<SplashPart> gameSplashParts();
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
// The main menu: its sky ("menu-background-sky.jpg", "menu-background-sky-night.png") and its
// ground with the rock face ("menu-background.png", "menu-background-night.png"), both stretched;
// the gold heap beside the start sign ("menu-start-gold.png", "-night.png", plain textures) and the
// level box's nine-slice picture ("editbox_bg_normal.png").
void drawMenuSkyDay(Canvas& canvas);
void drawMenuSkyNight(Canvas& canvas);
void drawMenuGroundDay(Canvas& canvas);
void drawMenuGroundNight(Canvas& canvas);
sheetpack::RgbaImage drawMenuStartGold(bool night);
sheetpack::RgbaImage drawMenuEditBox();
// menu-sheet: the mine's entrance, the clouds and the title; the whistling miner's parts; the start
// sign and the menu's buttons.
std::vector<sheetpack::NamedImage> menuPropFrames();
std::vector<sheetpack::NamedImage> menuMinerFrames();
std::vector<sheetpack::NamedImage> menuButtonFrames();
// shop-sheet: the price tag under each item and the next-level button, at rest and pressed.
std::vector<sheetpack::NamedImage> shopSheetFrames();
// services-sheet: the desktop's achievements and best scores: their board, the unlock notice's
// plank, the medallions (won, locked) and the tier star, the page buttons and the three medals.
std::vector<sheetpack::NamedImage> servicesSheetFrames();
// explosion-sheet: the TNT blast, nine frames.
std::vector<sheetpack::NamedImage> explosionFrames();

} // namespace art
