#pragma once
// The director owns the frame loop and the running scene.
//
// One frame, in this order: the work other threads handed over runs (EngineThreadQueue); queued
// input is dispatched; every running action steps; per-frame update callbacks run; interval timers
// fire; a pending scene change takes effect; the frame is drawn (skipped when the renderer needs
// no pixels); the autorelease pool is drained.
//
// One scene change per frame: the first request made during a frame wins, a second one in the same
// frame is refused. Between frames (the host setting up) a request replaces a waiting scene, which
// is cleaned up. Input goes only to a running scene that is not leaving: while a change is pending
// or a transition runs, queued touches and back-key presses are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ViewFit.h"
#include "engine/render/FrameSource.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy { ExactFit, ShowAll, NoBorder, FixedHeight, FixedWidth };

// It drives the renderers' frames: their scale and, when a window is read back, the running scene.
class Director : private FrameSource {
public:
    static Director& getInstance();

    // ---- view -------------------------------------------------------------
    // The window (or surface) size in pixels, and everything counts as laid out for it from now
    // on, the scenes on the stage included (start-up, tests). The first call means the view exists.
    void setFrameSize(const Size& pixels);
    // The window or surface changed size while the game runs (a resize, full screen, a phone
    // turned): the scenes made from now on are laid out for the new size; the scenes made before
    // keep their layout and are shown whole, fitted into the view (ViewFit.h), and getWinSize
    // keeps answering the running scene's layout until the next scene is made.
    void resizeFrame(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    bool hasView() const { return hasView_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The aspects (width / height) a layout may have, 0 for no limit: a view outside them gets
    // bars beside its scenes. Like setFrameSize, everything counts as laid out anew.
    void setLayoutAspectRange(float narrowest, float widest);
    const AspectRange& getLayoutAspectRange() const { return aspectRange_; }
    // The layout in force: the design area the running scene was laid out for, or the scene being
    // made once it exists. With the fixed-height policy 320 high and 320 × aspect wide (within
    // the aspect range).
    const Size& getWinSize() const { return winSize_; }
    const Size& getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // The whole window in design units (what the renderer maps to the frame's pixels).
    const Size& getViewSize() const { return viewSize_; }
    // The layout a scene made now gets: Scene::init asks, and from then on it is the layout in force.
    Size layOutNewScene(const Scene* scene);
    // A scene going away: when its layout was in force only because it was made, the running
    // (or waiting) scene's layout is in force again (a scene that was refused or never staged).
    void forgetSceneLayout(const Scene* scene);
    // Where the running scene (a transition's incoming one) stands in the view: the identity while
    // it fills the view as laid out.
    SceneFit getSceneFit() const;
    // A point of the view (design units of the whole window) in the running scene's own units.
    Vec2 convertViewToScene(Vec2 viewPoint) const { return getSceneFit().viewToScene(viewPoint); }
    // Design units to frame pixels (frame height / design height with the fixed-height policy).
    float getDesignToPixelScale() const { return designToPixels_; }
    // Kept by the texture cache, whose textures and frames it sizes (see TextureCache).
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const;
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // ---- loop ---------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Stops frames entirely (no input, actions, updates or timers advance) until startAnimation.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Runs one frame of `dt` seconds (the host's loop calls this); nothing happens while stopped.
    void mainLoop(float dt);
    uint64_t getTotalFrames() const { return totalFrames_; }
    // Asks the host to end the application after this frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // ---- scenes -------------------------------------------------------------
    // The first scene; it enters the stage at the scene-change point of the next frame.
    void runWithScene(Scene* scene);
    // The next frame's scene-change point makes `scene` the running scene (a transition scene
    // runs until it hands over to its incoming scene). During a frame, false with one log line
    // when another scene already waits for this frame's change: the first request wins.
    bool replaceScene(Scene* scene);
    // Whether replaceScene would take a new scene now (callers that must not build one in vain).
    bool canReplaceScene() const;
    Scene* getRunningScene() const { return runningScene_.get(); }
    // The scene waiting for this frame's scene-change point, or null.
    Scene* getNextScene() const { return nextScene_.get(); }
    // Whether the running scene still takes input: it is not a transition and no scene is waiting
    // to replace it. Queued touches and back-key presses are dropped while it is false.
    bool acceptsInput() const;
    // Observers of scene changes (the desktop trace): called when a new scene becomes the running one.
    void setSceneChangeObserver(std::function<void(Scene*)> observer) { sceneChangeObserver_ = std::move(observer); }
    // Applies a pending scene change now (also done inside each frame).
    void applyPendingScene();

    // ---- services -----------------------------------------------------------
    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }
    KeypadDispatcher& getKeypadDispatcher() { return *keypadDispatcher_; }
    // Not owned; null means the null renderer (nothing drawn).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // Tears everything down to a fresh director (tests, and the end of the application):
    // the scenes leave the stage, all actions, timers and touch handlers go, the pool is drained.
    void reset();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    Director();
    ~Director();
    // The view and the layout of new scenes, from the frame, the design size and the policy.
    void updateView();
    // Every scene on the stage counts as laid out for the layout of new scenes (setFrameSize).
    void adoptLayoutOnStage();
    // The scene whose layout input and drawing follow: the running scene, or a transition's incoming one.
    Scene* sceneInForce() const;
    // The scene leaves the stage and is cleaned up, a transition with both of its scenes.
    static void takeOffStage(Scene* scene);
    // A scene that never took the stage is cleaned up, a transition with its incoming scene.
    static void dropUnstaged(Scene* scene);
    // Whether `scene` is the running transition's incoming scene, waiting to take over.
    bool isHandover(const Scene* scene) const;
    void drawScene();
    float designToPixelScale() const override { return designToPixels_; }
    void drawFrameContent(Renderer& renderer) override;

    Size frameSize_{1136, 640};
    Size designSize_{480, 320};
    Size winSize_{480, 320};
    Size viewSize_{480, 320};
    // What a scene made now is laid out for.
    Size layoutSize_{480, 320};
    AspectRange aspectRange_;
    // The scene made last, while its layout is in force without it being on the stage; not retained.
    const Scene* layoutOwner_ = nullptr;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    float designToPixels_ = 2;
    bool hasView_ = false;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool endRequested_ = false;
    bool inFrame_ = false;
    uint64_t totalFrames_ = 0;

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::function<void(Scene*)> sceneChangeObserver_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    Renderer* renderer_ = nullptr;
};

} // namespace engine
