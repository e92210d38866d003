#pragma once
// The application object: start-up, background and foreground.
#include <cstdint>

#include "engine/platform/Application.h"

class GameApplication : public engine::Application {
public:
    // Tells the engine to make a GameApplication at the host's first surface-created call.
    static void install();

    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Registers every scene-file node class of the game with the loader library.
    void registerLoaders();
    // Puts every full-screen scene's factory into the routing table (ProjectUtils::createScene).
    static void registerScenes();

    int64_t getEnterBackgroundTime() const { return enterBackgroundTime; }

private:
    // Wall-clock seconds at which the application last went to the background; 0 until then.
    int64_t enterBackgroundTime = 0;
};
