// art_generator: draws every picture of the game and packs the sprite sheets.
//   art_generator OUTPUT_FOLDER [--frames FOLDER]
// OUTPUT_FOLDER receives the splash pictures and their own textures, the level's landscapes, the
// main menu's pictures and the sheets (resources/resources-ipadhd); --frames also writes each
// sheet frame as its own PNG, to look at before packing.
// The shop's room goes there too: its back wall as JPEG, the counter and the wall shelf as PNG, each
// by day and by night.
// The game's icon, 16 to 512 pixels, goes to the "icons" folder beside OUTPUT_FOLDER (resources/icons).
// The skeletons, the miner's (miner.json, miner.atlas, miner.png), the new-high-score
// celebration (High-score-zantor.*) and the shop's seller (seller.*), go to the "spine" folder
// beside OUTPUT_FOLDER (resources/spine).
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/GameIcon.h"
#include "art/HighScoreSkeleton.h"
#include "art/JpegOutput.h"
#include "art/Lettering.h"
#include "art/MinerSkeleton.h"
#include "art/Pictures.h"
#include "art/SellerSkeleton.h"
#include "art/SheetOutput.h"
#include "art/ShopRoom.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: art_generator OUTPUT_FOLDER [--frames FOLDER]\n");
    return 2;
}

bool drawScreen(void (*draw)(art::Canvas&), const std::string& path)
{
    art::Canvas canvas(art::kScreenWidth, art::kScreenHeight);
    draw(canvas);
    if (!canvas.writePng(path)) return false;
    std::printf("%s\n", path.c_str());
    return true;
}

// The level sheet holds the shop's items, the level objects, the rig's parts and the level's interface.
std::vector<sheetpack::NamedImage> levelSheetFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    for (auto family : {art::shopItemFrames, art::treasureFrames, art::groundObjectFrames, art::barrelAndBagFrames, art::mouseFrames, art::rigFrames,
                        art::levelInterfaceFrames}) {
        auto more = family();
        for (auto& frame : more) frames.push_back(std::move(frame));
    }
    return frames;
}

// The menu sheet holds the menu's sprites: its props, the whistling miner's parts and its buttons.
std::vector<sheetpack::NamedImage> menuSheetFrames()
{
    std::vector<sheetpack::NamedImage> frames;
    for (auto family : {art::menuPropFrames, art::menuMinerFrames, art::menuButtonFrames}) {
        auto more = family();
        for (auto& frame : more) frames.push_back(std::move(frame));
    }
    return frames;
}

// The main menu's pictures outside its sheet: the stretched sky (by day a JPEG) and ground, the
// gold heap and the level box's nine-slice.
bool writeMenuPictures(const std::string& output)
{
    art::Canvas sky(art::kScreenWidth, art::kScreenHeight);
    art::drawMenuSkyDay(sky);
    bool ok = art::writeJpeg(sky.image(), output + "/menu-background-sky.jpg", 92);
    std::printf("%s\n", (output + "/menu-background-sky.jpg").c_str());
    ok = drawScreen(art::drawMenuSkyNight, output + "/menu-background-sky-night.png") && ok;
    ok = drawScreen(art::drawMenuGroundDay, output + "/menu-background.png") && ok;
    ok = drawScreen(art::drawMenuGroundNight, output + "/menu-background-night.png") && ok;
    for (const bool night : {false, true}) {
        const std::string path = output + (night ? "/menu-start-gold-night.png" : "/menu-start-gold.png");
        ok = art::writePng(art::drawMenuStartGold(night), path) && ok;
        std::printf("%s\n", path.c_str());
    }
    ok = art::writePng(art::drawMenuEditBox(), output + "/editbox_bg_normal.png") && ok;
    std::printf("%s\n", (output + "/editbox_bg_normal.png").c_str());
    return ok;
}

// The shop's room by day and by night: "shop-background.jpg", "shop-desk-night.png" and so on.
bool drawShopRoom(const std::string& output)
{
    bool ok = true;
    for (art::Light light : {art::Light::Day, art::Light::Night}) {
        const std::string night = light == art::Light::Night ? "-night" : "";
        art::Canvas background(art::kScreenWidth, art::kScreenHeight), desk(art::kScreenWidth, art::kScreenHeight),
            shelf(art::kScreenWidth, art::kShopShelfHeight);
        art::drawShopBackground(background, light);
        art::drawShopDesk(desk, light);
        art::drawShopShelf(shelf, light);
        const std::string paths[] = {output + "/shop-background" + night + ".jpg", output + "/shop-desk" + night + ".png",
                                     output + "/shop-shelf" + night + ".png"};
        ok = art::writeJpeg(background.image(), paths[0]) && ok;
        ok = desk.writePng(paths[1]) && ok;
        ok = shelf.writePng(paths[2]) && ok;
        for (const std::string& path : paths) std::printf("%s\n", path.c_str());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) return usage();
    const std::string output = argv[1];
    std::string framesFolder;
    if (argc == 4) {
        if (std::string(argv[2]) != "--frames") return usage();
        framesFolder = argv[3];
    }

    // A missing face would silently become another one: stop instead.
    bool fonts = true;
    for (const art::Typeface* face : {&art::typefaces::title, &art::typefaces::rounded, &art::typefaces::thai}) {
        fonts = art::typefaceInstalled(*face) && fonts;
    }
    if (!fonts) return 1;

    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (!framesFolder.empty()) std::filesystem::create_directories(framesFolder, error);

    bool ok = drawScreen(art::drawCompanySplash, output + "/company-splash.png");
    ok = drawScreen(art::drawGameSplash, output + "/game-splash.png") && ok;
    for (auto parts : {art::companySplashParts, art::gameSplashParts}) {
        for (const art::SplashPart& part : parts()) {
            const std::string path = output + "/" + part.file;
            ok = art::writePng(part.image, path) && ok;
            std::printf("%s at (%g, %g)\n", path.c_str(), part.centreX, part.centreY);
        }
    }
    ok = drawScreen(art::drawLevelBackgroundDay, output + "/level-bg-day.png") && ok;
    ok = drawScreen(art::drawLevelBackgroundNight, output + "/level-bg-night.png") && ok;
    ok = writeMenuPictures(output) && ok;
    for (int place = 0; place < art::kLandscapeCount; ++place) {
        for (bool night : {false, true}) {
            art::Canvas canvas(art::kScreenWidth, art::kScreenHeight);
            art::drawLandscape(canvas, place, night);
            const std::string path = output + "/landscape-" + std::to_string(place) + (night ? "-night" : "-day") + ".png";
            ok = canvas.writePng(path) && ok;
            std::printf("%s\n", path.c_str());
        }
    }

    ok = drawShopRoom(output) && ok;

    const struct {
        const char* name;
        std::vector<sheetpack::NamedImage> (*frames)();
    } sheets[] = {
        {"general-sheet", art::generalSheetFrames},
        {"level-sheet", levelSheetFrames},
        {"explosion-sheet", art::explosionFrames},
        {"scenery-sheet", art::sceneryFrames},
        {"menu-sheet", menuSheetFrames},
        {"shop-sheet", art::shopSheetFrames},
        {"services-sheet", art::servicesSheetFrames},
    };
    for (const auto& sheet : sheets) {
        const auto frames = sheet.frames();
        ok = art::writeSheet(output, sheet.name, frames) && ok;
        if (!framesFolder.empty()) ok = art::writeFrames(framesFolder, frames) && ok;
    }
    std::filesystem::path sheetFolder = std::filesystem::path(output).lexically_normal();
    if (!sheetFolder.has_filename()) sheetFolder = sheetFolder.parent_path();  // "resources/resources-ipadhd/"
    const std::filesystem::path spine = sheetFolder.parent_path() / "spine";
    std::filesystem::create_directories(spine, error);
    ok = art::writeMinerSkeleton(spine.string()) && ok;
    ok = art::writeHighScoreSkeleton(spine.string()) && ok;
    ok = art::writeSellerSkeleton(spine.string()) && ok;
    // The game's icon in every size the desktop asks for, beside the skeletons (resources/icons).
    const std::filesystem::path icons = sheetFolder.parent_path() / "icons";
    std::filesystem::create_directories(icons, error);
    ok = art::writeGameIcons(icons.string()) && ok;
    return ok ? 0 : 1;
}
