#pragma once
// A push button with a background picture and a title per state. It is a layer taking single
// touches at priority −128 and swallowing them, and reports control events to its targets.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class Label;
class Sprite;
class SpriteFrame;

enum ControlState : unsigned {
    kControlStateNormal = 1 << 0,
    kControlStateHighlighted = 1 << 1,
    kControlStateDisabled = 1 << 2,
    kControlStateSelected = 1 << 3,
};

enum ControlEvent : unsigned {
    kControlEventTouchDown = 1 << 0,
    kControlEventTouchDragInside = 1 << 1,
    kControlEventTouchDragOutside = 1 << 2,
    kControlEventTouchDragEnter = 1 << 3,
    kControlEventTouchDragExit = 1 << 4,
    kControlEventTouchUpInside = 1 << 5,
    kControlEventTouchUpOutside = 1 << 6,
    kControlEventTouchCancel = 1 << 7,
    kControlEventValueChanged = 1 << 8,
};

// A control-button handler gets the button and the event that fired.
using ControlHandler = std::function<void(Ref* sender, unsigned controlEvent)>;

class ControlButton : public Layer {
public:
    static ControlButton* create();
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool init() override;

    void setTitleForState(const std::string& title, ControlState state);
    // The title of `state`, falling back to the normal state's.
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleFont(const std::string& fontName, float fontSize);
    Label* getTitleLabel() const { return titleLabel_.get(); }
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    // The frame shown in `state`, falling back to the normal state's (null: no background).
    SpriteFrame* getBackgroundSpriteFrameForState(ControlState state) const;
    Sprite* getBackgroundSprite() const { return background_.get(); }
    // Zero: the size of the normal background picture.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    ControlState getState() const;

    // `target` is retained while registered; `events` is a mask of ControlEvent.
    void addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, unsigned events);
    void removeAllTargets();
    // Calls the handlers of each event in the mask, events in ascending order, handlers in the
    // order they were added.
    void sendActionsForControlEvents(unsigned events);
    // Also drops every target: a target that owns the button (its layer) would otherwise keep
    // both alive after the scene is gone.
    void cleanup() override;

    bool isTouchInside(const Touch* touch) const;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    // Leaving the stage or turning touches off mid-touch lets go of the button: no end will come.
    void onExit() override;
    void setTouchEnabled(bool enabled) override;

    ControlButton() = default;

private:
    struct Target {
        RefPtr<Ref> target;
        ControlHandler handler;
        unsigned events = 0;
    };
    void needsLayout();
    void letGo();

    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color3B> titleColors_;
    std::map<unsigned, RefPtr<SpriteFrame>> backgrounds_;
    RefPtr<Label> titleLabel_;
    RefPtr<Sprite> background_;
    std::vector<Target> targets_;
    Size preferredSize_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool pushed_ = false;
    bool zoomOnTouchDown_ = true;
    bool zoomed_ = false;
    float scaleBeforeZoom_ = 1;
};

} // namespace engine
