/*
 * Holds the process's current Application, the factory that makes it and the surface reload hook.
 * The factory must be set before launchApplication(), and its product registers itself through the
 * base constructor; destroyApplication() deletes whichever object is registered.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* gInstance = nullptr;
// Built on first use, so it can be set even during static initialisation.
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
    // Destroying an older object must not clear a newer one's registration.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

void setApplicationFactory(ApplicationFactory newFactory) { factory() = std::move(newFactory); }

void setSurfaceReloadHandler(std::function<void()> handler) { reloadHandler() = std::move(handler); }

bool launchApplication()
{
    if (!factory()) {
        log("engine: surface created but no application factory is set");
        return false;
    }
    Application* app = factory()();
    if (!app) {
        log("engine: the application factory made no application");
        return false;
    }
    app->applicationDidFinishLaunching();
    return true;
}

void reloadSurface()
{
    if (reloadHandler()) reloadHandler()();
}

void destroyApplication()
{
    delete gInstance;
    gInstance = nullptr;
}

} // namespace engine
