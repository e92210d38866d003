#include "engine/core/Director.h"

#include <algorithm>

#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

Director& Director::getInstance()
{
    // Never destroyed: nodes released during process exit may still reach their director.
    static Director* instance = new Director();
    return *instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>())
{
    updateView();
    winSize_ = layoutSize_;
    touchDispatcher_->setInputGate([this] { return acceptsInput(); });
    keypadDispatcher_->setInputGate([this] { return acceptsInput(); });
    FrameSource::setDriving(this);
}

Director::~Director()
{
    reset();
    if (FrameSource::driving() == this) FrameSource::setDriving(nullptr);
}

void Director::setContentScaleFactor(float scale) { TextureCache::getInstance().setContentScaleFactor(scale); }

float Director::getContentScaleFactor() const { return TextureCache::getInstance().getContentScaleFactor(); }

void Director::setFrameSize(const Size& pixels)
{
    frameSize_ = pixels;
    hasView_ = true;
    updateView();
    adoptLayoutOnStage();
}

void Director::resizeFrame(const Size& pixels)
{
    frameSize_ = pixels;
    hasView_ = true;
    updateView();
    // Nothing on the stage keeps the old layout: the next scene gets the new one anyway.
    if (!runningScene_ && !nextScene_) winSize_ = layoutSize_;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    designSize_ = {width, height};
    policy_ = policy;
    updateView();
    adoptLayoutOnStage();
}

void Director::setLayoutAspectRange(float narrowest, float widest)
{
    aspectRange_ = {narrowest, widest};
    updateView();
    adoptLayoutOnStage();
}

void Director::updateView()
{
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || designSize_.width <= 0 || designSize_.height <= 0) {
        viewSize_ = layoutSize_ = designSize_;
        designToPixels_ = 1;
        return;
    }
    const float scaleX = frameSize_.width / designSize_.width;
    const float scaleY = frameSize_.height / designSize_.height;
    switch (policy_) {
    case ResolutionPolicy::FixedHeight:
        designToPixels_ = scaleY;
        break;
    case ResolutionPolicy::FixedWidth:
        designToPixels_ = scaleX;
        break;
    case ResolutionPolicy::ShowAll:
        designToPixels_ = std::min(scaleX, scaleY);
        break;
    case ResolutionPolicy::NoBorder:
        designToPixels_ = std::max(scaleX, scaleY);
        break;
    case ResolutionPolicy::ExactFit:
        designToPixels_ = scaleY;
        break;
    }
    viewSize_ = {frameSize_.width / designToPixels_, frameSize_.height / designToPixels_};
    const bool followsView = policy_ == ResolutionPolicy::FixedHeight || policy_ == ResolutionPolicy::FixedWidth;
    layoutSize_ = followsView ? layoutSizeFor(viewSize_, aspectRange_) : designSize_;
}

void Director::adoptLayoutOnStage()
{
    winSize_ = layoutSize_;
    layoutOwner_ = nullptr;
    for (Scene* scene : {runningScene_.get(), nextScene_.get()}) {
        if (!scene) continue;
        scene->setLayoutSize(layoutSize_);
        if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
            if (transition->getInScene()) transition->getInScene()->setLayoutSize(layoutSize_);
            if (transition->getOutScene()) transition->getOutScene()->setLayoutSize(layoutSize_);
        }
    }
}

Size Director::layOutNewScene(const Scene* scene)
{
    winSize_ = layoutSize_;
    layoutOwner_ = scene;
    return layoutSize_;
}

void Director::forgetSceneLayout(const Scene* scene)
{
    if (scene != layoutOwner_) return;
    layoutOwner_ = nullptr;
    const Scene* inForce = nextScene_ ? nextScene_.get() : sceneInForce();
    winSize_ = inForce ? inForce->getLayoutSize() : layoutSize_;
}

Scene* Director::sceneInForce() const
{
    if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_.get())) return transition->getInScene();
    return runningScene_.get();
}

SceneFit Director::getSceneFit() const
{
    const Scene* scene = sceneInForce();
    return scene ? fitScene(scene->getLayoutSize(), viewSize_) : SceneFit{};
}

void Director::takeOffStage(Scene* scene)
{
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        // A transition cut short: its incoming scene never took the stage for good.
        transition->getInScene()->onExit();
        transition->getInScene()->cleanup();
    }
    // A transition's own exit takes its outgoing scene off the stage too.
    scene->onExit();
    scene->cleanup();
}

void Director::dropUnstaged(Scene* scene)
{
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) transition->getInScene()->cleanup();
    scene->cleanup();
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

bool Director::canReplaceScene() const
{
    return !nextScene_ || !inFrame_ || isHandover(nextScene_.get());
}

bool Director::replaceScene(Scene* scene)
{
    if (!scene) return false;
    if (nextScene_ == scene) return true;
    if (!canReplaceScene()) {
        // Two requests in one frame (two taps, a tap and a timer): the second scene would be
        // dropped unseen. The caller keeps what it made.
        log("Director: a scene change is already waiting for this frame; the second request is refused");
        return false;
    }
    if (nextScene_ && !isHandover(nextScene_.get())) {
        RefPtr<Scene> dropped = std::move(nextScene_);
        dropUnstaged(dropped.get());
    }
    nextScene_ = scene;
    return true;
}

bool Director::isHandover(const Scene* scene) const
{
    // A new scene may still cut a finished transition short: its incoming scene, already on the
    // stage, then leaves with it.
    const auto* transition = dynamic_cast<const TransitionScene*>(runningScene_.get());
    return transition && transition->getInScene() == scene;
}

bool Director::acceptsInput() const
{
    return !nextScene_ && !dynamic_cast<TransitionScene*>(runningScene_.get());
}

void Director::applyPendingScene()
{
    if (!nextScene_) return;
    RefPtr<Scene> incoming = std::move(nextScene_);
    RefPtr<Scene> outgoing = runningScene_;
    auto* outgoingTransition = dynamic_cast<TransitionScene*>(outgoing.get());
    auto* incomingTransition = dynamic_cast<TransitionScene*>(incoming.get());

    if (outgoingTransition && outgoingTransition->getInScene() == incoming.get()) {
        // Handover: the transition's incoming scene is on the stage already; the outgoing scene
        // leaves with the transition.
        runningScene_ = incoming;
        outgoingTransition->onExit();
        outgoingTransition->cleanup();
    } else {
        // A new transition keeps a plain outgoing scene on the stage until its end; anything else
        // that was running leaves now.
        if (incomingTransition && !outgoingTransition) {
            incomingTransition->setOutScene(outgoing.get());
        } else if (outgoing) {
            takeOffStage(outgoing.get());
        }
        runningScene_ = incoming;
        incoming->onEnter();
    }
    // The scene on the stage sets the layout in force from now on.
    winSize_ = sceneInForce()->getLayoutSize();
    layoutOwner_ = nullptr;
    if (sceneChangeObserver_ && !incomingTransition) sceneChangeObserver_(runningScene_.get());
}

void Director::mainLoop(float dt)
{
    if (!animating_) return;
    ++totalFrames_;
    inFrame_ = true;
    {
        // Whatever the frame's work changes in the settings is saved once, before the frame is drawn.
        SettingsStore::Batch frameSaves;
        EngineThreadQueue::shared().runPosted();  // what other threads handed over (a host's banner)
        touchDispatcher_->dispatchQueued();
        keypadDispatcher_->dispatchQueued();
        actionManager_->update(dt);
        scheduler_->runUpdates(dt);
        scheduler_->runTimers(dt);
        applyPendingScene();
    }
    inFrame_ = false;
    if (renderer_ && renderer_->needsFrames()) drawScene();
    AutoreleasePool::current().drain();
}

void Director::drawScene()
{
    renderer_->beginFrame();
    drawFrameContent(*renderer_);
    renderer_->endFrame();
}

void Director::drawFrameContent(Renderer& renderer)
{
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::identity(), 255);
}

void Director::reset()
{
    if (nextScene_) {
        RefPtr<Scene> dropped = std::move(nextScene_);
        dropUnstaged(dropped.get());
    }
    if (runningScene_) {
        RefPtr<Scene> leaving = std::move(runningScene_);
        takeOffStage(leaving.get());
    }
    EngineThreadQueue::shared().discardPosted();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->clearTouches();
    touchDispatcher_->setDispatchEvents(true);
    keypadDispatcher_->removeAllDelegates();
    AutoreleasePool::current().drain();
    animating_ = true;
    endRequested_ = false;
    inFrame_ = false;
    totalFrames_ = 0;
    sceneChangeObserver_ = nullptr;
    renderer_ = nullptr;
    winSize_ = layoutSize_;
    layoutOwner_ = nullptr;
}

} // namespace engine
