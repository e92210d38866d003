#pragma once
// Pictures of a scene for the tests that keep screenshots and contact sheets to look at.
#include <memory>
#include <string>

struct SDL_Surface;
namespace engine {
class Scene;
class SdlRenderer;
}

namespace enginetest {

// Draws `scene` into `target` and returns the picture of a window `width` x `height` pixels: the
// lower left corner of a target that may be larger (one target of the largest window serves all).
// The caller frees it; null when nothing could be drawn.
SDL_Surface* photograph(engine::SdlRenderer& target, engine::Scene* scene, int width, int height);

// A picture that frees itself; the director's running scene photographed into one.
using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
Picture photographRunningScene(engine::SdlRenderer& target, int width, int height);

// An empty contact sheet, `width` x `height` pixels of the dark brown the cells stand on; the
// caller frees it (keepSheet does).
SDL_Surface* newSheet(int width, int height);

// Writes `sheet` as the PNG `path`, frees it and says where it went (`what`: "menu contact sheet").
bool keepSheet(SDL_Surface* sheet, const std::string& path, const std::string& what);

} // namespace enginetest
