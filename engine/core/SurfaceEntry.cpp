#include "engine/core/SurfaceEntry.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Application.h"

namespace engine {

void onSurfaceCreated(int widthPixels, int heightPixels)
{
    Director& director = Director::getInstance();
    if (!director.hasView() || !Application::getInstance()) {
        director.setFrameSize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
        launchApplication();
        return;
    }
    // The drawing context was lost and re-created: only the engine's drawing side is rebuilt. The
    // renderer first (a window's SDL renderer is made anew, its shaders and blend state with it),
    // then every texture uploads again on its next draw.
    reloadSurface();
    const std::size_t textures = TextureCache::getInstance().reloadAllTextures();
    log("engine: the drawing surface was made again (%dx%d pixels); %zu textures upload again", widthPixels, heightPixels, textures);
    NotificationCenter::getInstance().postNotification("engine-come-to-foreground");
}

} // namespace engine
