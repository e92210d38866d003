#pragma once
// Where the main menu's pieces stand, in design units from the bottom left of the 480 x 320 screen
// (the scene file "MenuScene" places the sprites; the pictures are drawn to meet them there).
namespace art::menu {

// The grass line the miner, the sign and the gold heap stand on.
constexpr double kGrassLine = 80;
// The mine's entrance sits at the foot of the rock face, its sill on the grass.
constexpr double kCaveX = 336;

// The whistling miner's parts share one canvas, drawn at twice the size the menu shows them (the
// scene file gives "minerSpr" scale 0.5), his boots on its bottom edge. The menu starts the whistle
// particle at (105, 180) in the body's own coordinates: that is where his lips are.
constexpr int kMinerCanvasWidth = 180;
constexpr int kMinerCanvasHeight = 250;
constexpr double kMinerScale = 2;
constexpr double kLipsX = 105, kLipsY = 180;  // canvas units, from the bottom left

} // namespace art::menu
