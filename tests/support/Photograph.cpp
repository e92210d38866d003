/*
 * Draws a scene through a renderer, reads the frame back and cuts the window's part out of it;
 * also makes and saves the sheets for such pictures. Surfaces are handed over as raw pointers, and
 * keepSheet takes ownership of the one it gets.
 */
#include "support/Photograph.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "engine/base/Geometry.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

SDL_Surface* photograph(engine::SdlRenderer& target, engine::Scene* scene, int width, int height)
{
    if (!scene) return nullptr;
    target.beginFrame();
    scene->visit(target, engine::AffineTransform::identity(), 255);
    target.endFrame();
    SDL_Surface* frame = target.readPixels();
    if (!frame) return nullptr;
    // Surface rows count from the top and the window sits at the bottom: in a frame 1000 high, a
    // window 600 high starts at row 400.
    SDL_Rect drawn{0, frame->h - height, width, height};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot) SDL_BlitSurface(frame, &drawn, shot, nullptr);
    SDL_FreeSurface(frame);
    return shot;
}

Picture photographRunningScene(engine::SdlRenderer& target, int width, int height)
{
    return Picture(photograph(target, engine::Director::getInstance().getRunningScene(), width, height), &SDL_FreeSurface);
}

SDL_Surface* newSheet(int width, int height)
{
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet) SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 36, 34, 255));
    return sheet;
}

bool keepSheet(SDL_Surface* sheet, const std::string& path, const std::string& what)
{
    // IMG_SavePNG returns 0 on success. A null sheet gives false, and SDL_FreeSurface accepts
    // null.
    const bool written = sheet && IMG_SavePNG(sheet, path.c_str()) == 0;
    SDL_FreeSurface(sheet);
    std::cout << what << ": " << path << std::endl;
    return written;
}

} // namespace enginetest
