/*
 * Connects a node to the touch and keypad dispatchers, and adds a variant that fills its rectangle
 * with one colour. Off the stage the setters only store their values; onEnter registers whatever
 * is enabled and onExit removes it. On a running layer a change reaches the dispatcher at once.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() = default;

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher& dispatcher = Director::getInstance().getTouchDispatcher();
    // The swallow flag is passed only for one-by-one touches, so it has no effect in the other
    // mode.
    if (touchMode_ == TouchMode::AllAtOnce) {
        dispatcher.addStandardDelegate(this, touchPriority_, this);
    } else {
        dispatcher.addTargetedDelegate(this, touchPriority_, swallowsTouches_, this);
    }
}

void Layer::unregisterFromTouchDispatcher() { Director::getInstance().getTouchDispatcher().removeDelegate(this); }

void Layer::reregisterIfActive()
{
    // Mode, priority and swallowing are handed over at registration, so a change needs a removal
    // and a new entry. Off the stage nothing is needed, as onEnter reads the current values.
    if (running_ && touchEnabled_) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchEnabled(bool enabled)
{
    // Without this check, enabling twice on a running layer would register it twice.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode)
{
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterIfActive();
}

void Layer::setTouchPriority(int priority)
{
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterIfActive();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterIfActive();
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        Director::getInstance().getKeypadDispatcher().addDelegate(this, this);
    } else {
        Director::getInstance().getKeypadDispatcher().removeDelegate(this);
    }
}

void Layer::onEnter()
{
    // The flags tested here are the ones onExit tests, and the setters update the dispatchers in
    // between, so what is registered here or later is removed on exit.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::getInstance().getKeypadDispatcher().addDelegate(this, this);
    Node::onEnter();
}

void Layer::onExit()
{
    if (touchEnabled_) unregisterFromTouchDispatcher();
    if (keypadEnabled_) Director::getInstance().getKeypadDispatcher().removeDelegate(this);
    Node::onExit();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    // The window size is read once; the layer does not follow a later change.
    const Size win = Director::getInstance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Has to follow Layer::init, which sets the window's size.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, uint8_t displayedOpacity)
{
    // The alpha comes from the displayed opacity, while color_ gives only red, green and blue.
    const Color4F c = Color4F::from(color_, displayedOpacity);
    const float w = contentSize_.width;
    const float h = contentSize_.height;
    // Two triangles share the diagonal from (w, 0) to (0, h). Each corner is transformed by
    // itself, so a rotated layer is drawn rotated.
    const ColoredVertex v[6] = {
        {world.apply({0, 0}), c}, {world.apply({w, 0}), c}, {world.apply({0, h}), c},
        {world.apply({w, 0}), c}, {world.apply({w, h}), c}, {world.apply({0, h}), c},
    };
    renderer.drawTriangles(v, 6, blend_);
}

} // namespace engine
