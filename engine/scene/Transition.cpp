/*
 * Runs a scene change as a scene of its own, holding both scenes while a clock advances and then
 * asking the director to replace it with the incoming one. onEnter resets the clock and schedules
 * update, which turns elapsed time into a progress of 0 to 1 for the progressed hook; finish stops
 * the updates. The fade derives from that hook which scene to draw and how opaque its curtain is,
 * and visit uses both.
 */
#include "engine/scene/Transition.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* incoming)
{
    if (!incoming || !Scene::init()) return false;
    duration_ = duration;
    inScene_ = incoming;
    return true;
}

void TransitionScene::onEnter()
{
    Director::getInstance().getTouchDispatcher().setDispatchEvents(false);
    Scene::onEnter();
    elapsed_ = 0;
    finished_ = false;
    scheduleUpdate();
    inScene_->onEnter();
    // Puts the first frame in its starting state before any update has run: the fade shows the
    // outgoing scene under a clear curtain.
    progressed(0);
}

void TransitionScene::onExit()
{
    Scene::onExit();
    if (outScene_) {
        outScene_->onExit();
        outScene_->cleanup();
        outScene_ = nullptr;
    }
    Director::getInstance().getTouchDispatcher().setDispatchEvents(true);
}

void TransitionScene::update(float dt)
{
    if (finished_) return;
    elapsed_ += dt;
    // A duration of zero or less counts as complete, which avoids the division. With a duration of
    // 2, 0.5 elapsed gives 0.25, and 2.3 is capped at 1.
    const float progress = duration_ > 0 ? static_cast<float>(elapsed_ >= duration_ ? 1.0 : elapsed_ / duration_) : 1.0f;
    progressed(progress);
    if (progress >= 1.0f) finish();
}

void TransitionScene::finish()
{
    // update and outside callers can both end the transition; the flag keeps a second call from
    // asking for another replacement.
    if (finished_) return;
    finished_ = true;
    unscheduleUpdate();
    // A scene asked for earlier in this frame cuts the transition short instead.
    Director& director = Director::getInstance();
    if (!director.getNextScene()) director.replaceScene(inScene_);
}

void TransitionScene::progressed(float) {}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity)
{
    if (outScene_) outScene_->visit(renderer, parentTransform, parentOpacity);
    inScene_->visit(renderer, parentTransform, parentOpacity);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color)
{
    auto* transition = new TransitionFade();
    if (!transition->initWithDuration(duration, incoming, color)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, const Color3B& color)
{
    if (!TransitionScene::initWithDuration(duration, incoming)) return false;
    curtain_ = LayerColor::create({color.r, color.g, color.b, 0});
    return curtain_ != nullptr;
}

void TransitionFade::progressed(float progress)
{
    // Up to full colour over the first half, back down over the second.
    showingIn_ = progress >= 0.5f;
    const float cover = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
    // Adding 0.5 rounds to the nearest value: progress 0.25 gives cover 0.5 and opacity 128, and
    // progress 0.5 gives 255.
    curtain_->setOpacity(static_cast<uint8_t>(cover * 255 + 0.5f));
}

uint8_t TransitionFade::getCurtainOpacity() const { return curtain_->getOpacity(); }

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity)
{
    Scene* shown = showingIn_ ? inScene_.get() : outScene_.get();
    if (shown) shown->visit(renderer, parentTransform, parentOpacity);
    // Each scene fits itself into the view; the curtain covers the whole view, bars and all.
    const Size& view = Director::getInstance().getViewSize();
    if (!(curtain_->getContentSize() == view)) curtain_->setContentSize(view);
    curtain_->visit(renderer, parentTransform, parentOpacity);
}

} // namespace engine
