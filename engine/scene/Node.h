#pragma once
// The scene-graph node: a transform (position, anchor, scale, rotation), a z-ordered list of
// retained children, and the node's actions and timers.
//
// Entering the stage: children enter first, then the node's own enter code, then its actions and
// timers resume. Leaving: actions and timers pause, then children leave. Removal with clean-up
// also stops actions and timers. Adding a child to a running parent makes it enter during the add.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ActionSlots.h"
#include "engine/core/ScheduleSlots.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

// Repeat count for timers that never stop.
constexpr unsigned kRepeatForever = 0xFFFFFFFEu;
// Tag of a node or action that was given none.
constexpr int kInvalidTag = -1;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // ---- hierarchy --------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const;   // sorted by z, then by order of addition
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) { userObject_ = object; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // ---- stage ------------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    // Stops every action and timer of this node and of its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- transform --------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const
    {
        const Size& size = getContentSize();
        return {size.width * anchorPoint_.x, size.height * anchorPoint_.y};
    }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const
    {
        if (contentSizeStale_) settleContentSize();
        return contentSize_;
    }
    virtual void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    float getScale() const { return scaleX_; }  // meaningful when x and y scale agree
    virtual void setScaleX(float scale) { scaleX_ = scale; transformDirty_ = true; }
    virtual void setScaleY(float scale) { scaleY_ = scale; transformDirty_ = true; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise positive.
    virtual void setRotation(float degrees) { rotation_ = degrees; transformDirty_ = true; }
    float getRotation() const { return rotation_; }
    // When set, the position names the node's bottom-left corner rather than its anchor point
    // (scenes and layers); rotation and scale still turn about the anchor.
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; transformDirty_ = true; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with the node's anchor point as the origin of node space.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // ---- look -------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // When set, the parent's displayed opacity multiplies this node's.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    uint8_t getDisplayedOpacity() const;

    // ---- actions ----------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // ---- timers -----------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    // Calls update(dt) every frame, after the actions have stepped.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls `callback` every `interval` seconds (0: every frame), `repeat` + 1 times
    // (kRepeatForever: until unscheduled), the first time after `delay`. The key names the timer
    // for unschedule; scheduling an existing key again only changes its interval.
    void schedule(const std::string& key, TimerCallback callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, TimerCallback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();

    // Pauses or resumes this node's actions and timers (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // ---- drawing ----------------------------------------------------------
    // Draws this node and its visible subtree; `parentTransform` maps the parent's space to the world.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform, uint8_t displayedOpacity);

public:
    Node();

protected:
    ~Node() override;

    void insertChild(Node* child, int zOrder);
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, std::size_t index, bool cleanup);
    // A node whose content size follows from what it shows may work it out only when it is read
    // (a label: laying text out is dear, and a headless run may never ask): it marks the size
    // stale, and settleContentSize() sets it, through setContentSize, at the first read.
    void markContentSizeStale()
    {
        contentSizeStale_ = true;
        transformDirty_ = true;
    }
    virtual void settleContentSize() const {}

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    mutable bool contentSizeStale_ = false;
    Color3B color_;
    uint8_t opacity_ = 255;
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    std::string name_;
    RefPtr<Ref> userObject_;

private:
    friend class ActionManager;
    friend class Scheduler;
    ActionSlots actionSlots_;       // its running actions, kept by the action manager
    ScheduleSlots scheduleSlots_;   // its update and timers, kept by the scheduler
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // retained
    mutable bool childrenDirty_ = false;
    mutable bool transformDirty_ = true;
    // The rotation the cached cosine and sine belong to: a move alone needs no new ones.
    mutable float trigRotation_ = 0;
    mutable float trigCos_ = 1;
    mutable float trigSin_ = 0;
    mutable AffineTransform cachedTransform_;
};

} // namespace engine
