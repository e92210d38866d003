#include "engine/platform/Application.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"

namespace engine {

namespace {
Application* gInstance = nullptr;
ApplicationFactory& factory()
{
    static ApplicationFactory f;
    return f;
}
std::function<void()>& reloadHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

Application::Application() { gInstance = this; }

Application::~Application()
{
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

void setApplicationFactory(ApplicationFactory newFactory) { factory() = std::move(newFactory); }

void setSurfaceReloadHandler(std::function<void()> handler) { reloadHandler() = std::move(handler); }

void onSurfaceCreated(int widthPixels, int heightPixels)
{
    Director& director = Director::getInstance();
    if (!director.hasView() || !gInstance) {
        director.setFrameSize({static_cast<float>(widthPixels), static_cast<float>(heightPixels)});
        if (!factory()) {
            log("engine: surface created but no application factory is set");
            return;
        }
        Application* app = factory()();
        if (!app) {
            log("engine: the application factory made no application");
            return;
        }
        app->applicationDidFinishLaunching();
        return;
    }
    // The drawing context was lost and re-created: only the engine's drawing side is rebuilt. The
    // renderer first (a window's SDL renderer is made anew, its shaders and blend state with it),
    // then every texture uploads again on its next draw.
    if (reloadHandler()) reloadHandler()();
    const std::size_t textures = TextureCache::getInstance().reloadAllTextures();
    log("engine: the drawing surface was made again (%dx%d pixels); %zu textures upload again", widthPixels, heightPixels, textures);
    NotificationCenter::getInstance().postNotification("engine-come-to-foreground");
}

void destroyApplication()
{
    delete gInstance;
    gInstance = nullptr;
}

} // namespace engine
