/*
 * Turns touches into button states, looks and control events. State lives in a few flags that
 * getState reduces to a single value; setters change a flag or a look and call needsLayout, which
 * rebuilds title, picture and size from scratch. pushed_ says a touch is being followed,
 * highlighted_ that the button shows as pressed, and they differ when the finger slides off. Touch
 * methods update the state before sending events, so handlers see the new one.
 */
#include "engine/scene/ControlButton.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WidgetTouch.h"

namespace engine {

namespace {
constexpr float kTouchDownZoom = 1.1f;
// No font of its own: the fallback chain draws it (there is no "Arial" among the game's fonts).
constexpr const char* kDefaultFont = "";
constexpr float kDefaultFontSize = 12;
// Upper bound of the loop that sends events; an event added above this one would not be sent until
// this changes.
constexpr unsigned kLastControlEvent = kControlEventValueChanged;
} // namespace

ControlButton* ControlButton::create() { return createAutoreleased<ControlButton>(); }

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize)
{
    ControlButton* button = create();
    if (!button) return nullptr;
    button->setTitleFont(fontName, fontSize);
    button->setTitleForState(title, kControlStateNormal);
    return button;
}

bool ControlButton::init()
{
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    // needsLayout returns early until both children exist, so calls during the setup above do no
    // harm.
    background_ = Sprite::create();
    titleLabel_ = Label::create("", kDefaultFont, kDefaultFontSize);
    if (!background_ || !titleLabel_) return false;
    addChild(background_, 0);
    addChild(titleLabel_, 1);
    titleColors_[kControlStateNormal] = Color3B::white();
    needsLayout();
    return true;
}

// ---- looks -----------------------------------------------------------------

void ControlButton::setTitleForState(const std::string& title, ControlState state)
{
    titles_[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const
{
    auto it = titles_.find(state);
    // A state without a title of its own borrows the normal one; with neither, the title is empty.
    // Colours and backgrounds fall back the same way.
    if (it == titles_.end()) it = titles_.find(kControlStateNormal);
    return it == titles_.end() ? std::string() : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state)
{
    titleColors_[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const
{
    auto it = titleColors_.find(state);
    if (it == titleColors_.end()) it = titleColors_.find(kControlStateNormal);
    return it == titleColors_.end() ? Color3B::white() : it->second;
}

void ControlButton::setTitleFont(const std::string& fontName, float fontSize)
{
    titleLabel_->setFontName(fontName);
    titleLabel_->setFontSize(fontSize);
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state)
{
    if (frame) {
        backgrounds_[state] = frame;
    } else {
        // Null removes the entry instead of storing it, so the state falls back to the normal
        // picture again.
        backgrounds_.erase(state);
    }
    needsLayout();
}

SpriteFrame* ControlButton::getBackgroundSpriteFrameForState(ControlState state) const
{
    auto it = backgrounds_.find(state);
    if (it == backgrounds_.end()) it = backgrounds_.find(kControlStateNormal);
    return it == backgrounds_.end() ? nullptr : it->second.get();
}

void ControlButton::setPreferredSize(const Size& size)
{
    preferredSize_ = size;
    needsLayout();
}

// Runs after any change of look or state. The size comes from the preferred size or else from the
// normal state's picture, not the current one, so the button keeps its size as states change.
void ControlButton::needsLayout()
{
    if (!background_ || !titleLabel_) return;
    const ControlState state = getState();
    titleLabel_->setString(getTitleForState(state));
    titleLabel_->setColor(getTitleColorForState(state));

    SpriteFrame* frame = getBackgroundSpriteFrameForState(state);
    SpriteFrame* normalFrame = getBackgroundSpriteFrameForState(kControlStateNormal);
    Size size = preferredSize_;
    // Both dimensions must be positive; a preferred size of 200 by 0 is ignored as a whole.
    // Without a normal picture the title's size decides, which is why the title is set first.
    if (size.width <= 0 || size.height <= 0) {
        size = normalFrame ? normalFrame->getOriginalSize() : titleLabel_->getContentSize();
    }
    background_->setVisible(frame != nullptr);
    if (frame) {
        // Every state's picture is stretched to the button's size.
        background_->setDisplayFrame(frame);
        const Size natural = frame->getOriginalSize();
        // With a button 100 wide, a highlighted picture 50 wide is scaled by 2. An empty picture
        // keeps scale 1 to avoid dividing by zero.
        background_->setScaleX(natural.width > 0 ? size.width / natural.width : 1);
        background_->setScaleY(natural.height > 0 ? size.height / natural.height : 1);
    }
    setContentSize(size);
    background_->setPosition(size.width / 2, size.height / 2);
    titleLabel_->setPosition(size.width / 2, size.height / 2);
}

// ---- state -----------------------------------------------------------------

void ControlButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Goes through setHighlighted so that the zoom is undone too; that call also does the layout.
    if (!enabled && highlighted_) {
        setHighlighted(false);
        return;
    }
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    needsLayout();
    // Grow a little under the finger; go back to the scale the button had before.
    if (highlighted && zoomOnTouchDown_ && !zoomed_) {
        // zoomed_ keeps a repeated highlight from zooming twice and saving the enlarged scale.
        // From 0.8 the button grows to 0.88 and returns to exactly 0.8.
        zoomed_ = true;
        scaleBeforeZoom_ = getScale();
        setScale(scaleBeforeZoom_ * kTouchDownZoom);
    } else if (!highlighted && zoomed_) {
        // Tests zoomed_ and not zoomOnTouchDown_, so the scale is restored even if zooming was
        // switched off during the touch.
        zoomed_ = false;
        setScale(scaleBeforeZoom_);
    }
}

void ControlButton::setSelected(bool selected)
{
    selected_ = selected;
    needsLayout();
}

// The order is the priority: disabled hides highlighted, and highlighted hides selected. A
// selected button therefore still shows as pressed under a finger.
ControlState ControlButton::getState() const
{
    if (!enabled_) return kControlStateDisabled;
    if (highlighted_) return kControlStateHighlighted;
    if (selected_) return kControlStateSelected;
    return kControlStateNormal;
}

// ---- targets ---------------------------------------------------------------

void ControlButton::addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, unsigned events)
{
    if (!handler || events == 0) {
        log("ControlButton: ignoring a target without a handler or events");
        return;
    }
    targets_.push_back({target, std::move(handler), events});
}

void ControlButton::removeAllTargets()
{
    // Swap out first: releasing a target may run code that touches this button.
    std::vector<Target> removed;
    removed.swap(targets_);
}

void ControlButton::cleanup()
{
    // The handlers and retained targets go before the base class cleans up.
    removeAllTargets();
    Layer::cleanup();
}

void ControlButton::sendActionsForControlEvents(unsigned events)
{
    if (targets_.empty()) return;
    // Handlers may add or remove targets, or remove this button: work on a copy, keep both alive.
    RefPtr<ControlButton> keepAlive(this);
    // Removing targets in a handler does not stop this round: those in the copy are still called.
    const std::vector<Target> snapshot = targets_;
    // Walks the mask one bit at a time, from 1 to 256. A mask of 33 sends touch down (1), then
    // touch up inside (32).
    for (unsigned event = 1; event <= kLastControlEvent; event <<= 1) {
        if (!(events & event)) continue;
        for (const Target& target : snapshot) {
            if (target.events & event) target.handler(this, event);
        }
    }
}

// ---- touches ---------------------------------------------------------------

bool ControlButton::isTouchInside(const Touch* touch) const
{
    return isWorldPointOnNode(this, touch->getLocation());
}

bool ControlButton::touchBegan(Touch* touch)
{
    // Refusing while pushed_ is set means one finger at a time; a second touch cannot start
    // another press.
    if (!enabled_ || pushed_ || !isVisibleWithAncestors(this) || !isTouchInside(touch)) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch)
{
    // A button disabled or selected during the touch loses its highlight and sends no drag events,
    // but pushed_ stays set until the touch ends or is cancelled.
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // highlighted_ doubles as the record of whether the finger was inside at the last move, so
    // comparing it with the new position tells enter and exit from plain dragging.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::touchEnded(Touch* touch)
{
    if (!pushed_) return;
    // Cleared before the handlers run and even when disabled, otherwise touchBegan would refuse
    // every later touch.
    pushed_ = false;
    // Judge inside before the zoom goes back, as the finger saw the button.
    const bool inside = isTouchInside(touch);
    setHighlighted(false);
    if (!enabled_) return;
    sendActionsForControlEvents(inside ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::touchCancelled(Touch*)
{
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

// Ends a press silently: the highlight and zoom are undone, but no cancel event is sent. With
// pushed_ cleared, a late end or cancel is ignored.
void ControlButton::letGo()
{
    pushed_ = false;
    if (highlighted_) setHighlighted(false);
}

void ControlButton::onExit()
{
    letGo();
    Layer::onExit();
}

void ControlButton::setTouchEnabled(bool enabled)
{
    // Let go first, while the press can still be undone; turning touches on leaves a press as it
    // is.
    if (!enabled) letGo();
    Layer::setTouchEnabled(enabled);
}

} // namespace engine
