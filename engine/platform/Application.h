#pragma once
// The application object: the game derives from it. The host's surface-created entry makes the one
// instance on the first call and runs its launch handler; background and foreground reach it
// through the host as well.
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

// The host calls this each time its rendering surface is created, with the surface size in pixels.
// First call: sets the view's frame size, creates the application and runs its launch handler.
// Later calls (the drawing context was re-created): the renderer's reload handler rebuilds its
// drawing state, every cached texture is uploaded again when next drawn
// (TextureCache::reloadAllTextures), and "engine-come-to-foreground" is posted; the application is
// not involved.
void onSurfaceCreated(int widthPixels, int heightPixels);

// Hooks for renderer backends that must re-create their textures when the surface comes back.
void setSurfaceReloadHandler(std::function<void()> handler);

// Destroys the application object (the host's shutdown; tests).
void destroyApplication();

} // namespace engine
