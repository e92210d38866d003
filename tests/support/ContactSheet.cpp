/*
 * Collects frames of the running scene on one SDL surface and writes it as a PNG. Each placed
 * scene is rendered, read back and copied into its cell, so saving gives whatever has been placed
 * so far.
 */
#include "support/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

ContactSheet::ContactSheet(int columns, int rows, int cellWidth, int cellHeight)
    : sheet_(SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, rows * cellHeight, 32, SDL_PIXELFORMAT_RGBA32)),
      cellWidth_(cellWidth), cellHeight_(cellHeight)
{
}

ContactSheet::~ContactSheet()
{
    if (sheet_) SDL_FreeSurface(sheet_);
}

bool ContactSheet::placeRunningScene(engine::SdlRenderer& renderer, int row, int column, const std::string& cellPath)
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || !sheet_) return false;
    renderer.beginFrame();
    scene->visit(renderer, engine::AffineTransform::identity(), 255);
    renderer.endFrame();
    SDL_Surface* cell = renderer.readPixels();
    if (!cell) return false;
    SDL_Rect where{column * cellWidth_, row * cellHeight_, cellWidth_, cellHeight_};
    // Only the x and y of `where` matter to SDL here: the picture is copied at its own size, not
    // scaled to the cell.
    SDL_BlitSurface(cell, nullptr, sheet_, &where);
    const bool kept = cellPath.empty() || IMG_SavePNG(cell, cellPath.c_str()) == 0;
    SDL_FreeSurface(cell);
    return kept;
}

bool ContactSheet::save(const std::string& path) const { return sheet_ && IMG_SavePNG(sheet_, path.c_str()) == 0; }

} // namespace enginetest
