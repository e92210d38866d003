#include "engine/core/SurfaceEntry.h"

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
    // The drawing context was lost and re-created: only the renderer's state is rebuilt.
    reloadSurface();
    NotificationCenter::getInstance().postNotification("engine-come-to-foreground");
}

} // namespace engine
