#pragma once
// The application object: the game derives from it. The host's surface-created entry
// (engine/core/SurfaceEntry.h) makes the one instance on the first call and runs its launch
// handler; background and foreground reach it through the host as well.
#include <functional>

namespace engine {

class Application {
public:
    virtual ~Application();

    // Start-up; true when the application is ready to run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The one instance, or null before the first surface-created call.
    static Application* getInstance();

protected:
    Application();
};

using ApplicationFactory = std::function<Application*()>;
// The game tells the engine how to make its application object (once, before the first surface).
void setApplicationFactory(ApplicationFactory factory);

// The application factory's one instance, made and launched (the first surface's step, which
// engine/core/SurfaceEntry.h takes); false, with one log line, when there is no factory or it made
// no application.
bool launchApplication();

// Hooks for renderer backends that must re-create their textures when the surface comes back.
void setSurfaceReloadHandler(std::function<void()> handler);
// Runs that hook (a re-created surface), if one is set.
void reloadSurface();

// Destroys the application object (the host's shutdown; tests).
void destroyApplication();

} // namespace engine
