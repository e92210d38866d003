/*
 * Opens levels without a real display and adds up, for each, the value of the objects lying wholly
 * inside the central 4:3 view. The engine's shared objects are first set up with a manual clock
 * and a null renderer, then each level is opened and summed, and finally the shared state is taken
 * down again. Setup has to precede the first level, and the teardown has to run before the local
 * clock and renderer go out of scope.
 */
#include "level_report/FieldValue.h"

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/state/LevelObject.h"
#include "engine/assets/AssetCaches.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/SceneFileUtils.h"

namespace levelreport {

namespace {
// 4:3: the window is exactly the central view of 427 design units.
const engine::Size kScreenPixels(1024, 768);
constexpr float kCentralWidth = config::kDesignHeight * 4 / 3;
// Allowance for float rounding, so that an object lying exactly on the edge still counts.
constexpr float kSlack = 0.01f;
const char* const kSheets[] = {"level-sheet.plist", "explosion-sheet.plist", "scenery-sheet.plist"};

// The ground an object covers in world space; a mouse's reaches along the lane it patrols.
engine::Rect groundOf(LevelObject* object)
{
    engine::Rect rect = object->getCollisionRectangle();
    // Only the origin is converted; the size is taken as it is, which fits parents that move their
    // children without scaling or turning them.
    if (engine::Node* parent = object->getParent()) rect.origin = parent->convertToWorldSpace(rect.origin);
    if (auto* mouse = dynamic_cast<MouseSprite*>(object)) {
        // The lane lengthens the rectangle by the run distance. For a mouse at 200 to 230, that
        // means up to 230 + kRunDistance, or from 200 - kRunDistance to 230 if it starts to the
        // left.
        rect.size.width += MouseSprite::kRunDistance;
        if (mouse->getStartDir() == MouseSprite::kRunLeft) rect.origin.x -= MouseSprite::kRunDistance;
    }
    return rect;
}

float fieldOf(engine::Node* root)
{
    const float centre = engine::Director::getInstance().getWinSize().width / 2;
    float field = 0;
    for (engine::Node* child : root->getChildren()) {
        auto* object = dynamic_cast<LevelObject*>(child);
        if (!object) continue;  // the background slots
        const engine::Rect ground = groundOf(object);
        // An object partly outside the view adds nothing, not a share of its value. A mouse is
        // judged by its whole lane.
        if (ground.getMinX() < centre - kCentralWidth / 2 - kSlack || ground.getMaxX() > centre + kCentralWidth / 2 + kSlack) continue;
        field += object->getValue();
    }
    return field;
}
} // namespace

std::map<std::string, float> measureFieldValues(const std::string& resourceRoot, const std::vector<std::string>& names)
{
    engine::ManualClock clock;
    engine::NullRenderer renderer;
    engine::Clock::setCurrent(&clock);
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    director.setFrameSize(kScreenPixels);
    director.setContentScaleFactor(config::kContentScaleFactor);
    director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(resourceRoot);
    // The sheets below are named without a folder, so the root and search paths have to be set
    // before they load.
    files.setSearchPaths(std::vector<std::string>(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end()));
    GameApplication().registerLoaders();
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);

    std::map<std::string, float> fields;
    for (const std::string& name : names) {
        const std::string file = "Level" + name;
        engine::RefPtr<engine::Node> root(nembrisk::SceneFileUtils::sharedUtils()->openNode(file.c_str()));
        // A level that does not open gets no entry, which tells it apart from one worth 0.
        if (root) fields[name] = fieldOf(root.get());
    }

    // Drained first, so that objects waiting for release go while the director and the caches are
    // still there.
    engine::AutoreleasePool::current().drain();
    director.reset();
    engine::NodeLoaderLibrary::resetSharedLibrary();
    engine::removeAllAssetCaches();
    // Both pointers lead to locals of this function and must not outlive it.
    director.setRenderer(nullptr);
    engine::Clock::setCurrent(nullptr);
    return fields;
}

} // namespace levelreport
