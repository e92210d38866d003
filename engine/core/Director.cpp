#include "engine/core/Director.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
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
    updateWinSize();
    touchDispatcher_->setInputGate([this] { return acceptsInput(); });
    keypadDispatcher_->setInputGate([this] { return acceptsInput(); });
}

Director::~Director() { reset(); }

void Director::setContentScaleFactor(float scale)
{
    if (scale != contentScaleFactor_) Label::settleContentSizes();
    contentScaleFactor_ = scale;
}

void Director::setFrameSize(const Size& pixels)
{
    frameSize_ = pixels;
    hasView_ = true;
    updateWinSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    designSize_ = {width, height};
    policy_ = policy;
    updateWinSize();
}

void Director::updateWinSize()
{
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || designSize_.width <= 0 || designSize_.height <= 0) {
        winSize_ = designSize_;
        designToPixels_ = 1;
        return;
    }
    const float scaleX = frameSize_.width / designSize_.width;
    const float scaleY = frameSize_.height / designSize_.height;
    switch (policy_) {
    case ResolutionPolicy::FixedHeight:
        designToPixels_ = scaleY;
        winSize_ = {frameSize_.width / scaleY, designSize_.height};
        break;
    case ResolutionPolicy::FixedWidth:
        designToPixels_ = scaleX;
        winSize_ = {designSize_.width, frameSize_.height / scaleX};
        break;
    case ResolutionPolicy::ShowAll:
        designToPixels_ = std::min(scaleX, scaleY);
        winSize_ = designSize_;
        break;
    case ResolutionPolicy::NoBorder:
        designToPixels_ = std::max(scaleX, scaleY);
        winSize_ = designSize_;
        break;
    case ResolutionPolicy::ExactFit:
        designToPixels_ = scaleY;
        winSize_ = designSize_;
        break;
    }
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
    if (runningScene_) runningScene_->visit(*renderer_, AffineTransform::identity(), 255);
    renderer_->endFrame();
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
}

} // namespace engine
