/*
 * Implements the scene tree: ownership and order of children, entering and leaving the stage,
 * transforms, and the drawing walk. Child pointers are raw, but each entry holds one reference,
 * taken in addChild() and given back on detaching or in the destructor. Sorting and transforms are
 * lazy: changes set a dirty flag, and the next reader does the work. Actions and timers live in
 * the Director's managers, keyed by the node; they start paused while it is off the stage, and
 * onEnter() and onExit() resume and pause them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/PortableMath.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {
// One counter serves all parents. Inserting and reordering both take the next number, so a larger
// value means a later arrival.
unsigned gOrderOfArrival = 0;

// Compares z alone. That is enough for the upper_bound in insertChild(), since a new child has the
// latest arrival and belongs after its equals anyway.
bool drawsBefore(const Node* a, const Node* b)
{
    return a->getZOrder() < b->getZOrder();
}
} // namespace

Node::Node() = default;

// The managers know this node by its address, and update timers capture it, so both are told to
// forget it here. Children get a null parent before their release, because one that is referenced
// elsewhere lives on and must not point at a dead node.
Node::~Node()
{
    Director& director = Director::getInstance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getActionManager().resumeTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

// ---- hierarchy -----------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child || child == this) return;
    if (child->parent_) {
        // A node has one parent: taking it from the old one without clean-up keeps its actions.
        child->retain();
        // The old parent may hold the last reference, hence the retain before this call and the
        // deferred release after it. Removal without clean-up also leaves timers scheduled; they
        // pause on exit and resume when the child enters again.
        child->parent_->removeChild(child, false);
        child->autorelease();
    }
    child->retain();
    child->tag_ = tag;
    // The child is in the list and knows its parent before onEnter() runs, so its enter code can
    // use both. If this node is off the stage, the child enters later, with it.
    insertChild(child, zOrder);
    child->parent_ = this;
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder)
{
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = ++gOrderOfArrival;
    // The binary search below needs a sorted list, so a pending reorder is settled first.
    // Inserting z 0 into z values 0, 0, 1 puts the child at index 2.
    sortChildrenIfNeeded();
    // Keep the list sorted by z, then by arrival: the new child goes after every equal z.
    auto position = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(position, child);
}

void Node::sortChildrenIfNeeded() const
{
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ < b->zOrder_ || (a->zOrder_ == b->zOrder_ && a->orderOfArrival_ < b->orderOfArrival_);
    });
    childrenDirty_ = false;
}

// Hands out the live list, not a copy: adding or removing children while looping over it
// invalidates the iteration.
const std::vector<Node*>& Node::getChildren() const
{
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::getChildByTag(int tag) const
{
    // The invalid tag marks untagged children, so it matches none of them. Only direct children
    // are searched, and among duplicate tags the first in drawing order wins.
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup)
{
    // Keep it alive until it is fully detached: leaving the stage may release other references.
    child->retain();
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    // Exit or clean-up code may have changed the list, so the position is looked up again. A child
    // that is already gone is neither erased nor released a second time; the last release below
    // only balances the retain at the top.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end() && index < children_.size()) it = children_.begin() + static_cast<long>(index);
    if (it != children_.end() && *it == child) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Working from the back spares shifting the rest, and looping until empty also removes
    // children added by exit code. It bypasses removeChild(), so a subclass that overrides that
    // one for bookkeeping has to override this one too, as Menu does.
    while (!children_.empty()) {
        detachChild(children_.back(), children_.size() - 1, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number moves the child behind its equals, even when z stays the same.
    // Sorting waits for the next reader, so many reorders cost one sort.
    child->orderOfArrival_ = ++gOrderOfArrival;
    childrenDirty_ = true;
}

void Node::setZOrder(int zOrder)
{
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        // Without a parent the value is just stored; addChild() without an explicit z picks it up
        // later.
        zOrder_ = zOrder;
    }
}

// ---- stage ---------------------------------------------------------------

void Node::onEnter()
{
    // A child's enter code may add siblings anywhere in the z order: repeat the pass until every
    // child is on the stage (the guard on running_ keeps anyone from entering twice).
    bool enteredSomeone = true;
    while (enteredSomeone) {
        enteredSomeone = false;
        sortChildrenIfNeeded();
        // Indexes, not iterators, because enter code can make the list reallocate. An override of
        // onEnter() must call the base version: otherwise running_ stays false and this loop never
        // ends.
        for (std::size_t i = 0; i < children_.size(); ++i) {
            Node* child = children_[i];
            if (!child->running_) {
                child->onEnter();
                enteredSomeone = true;
            }
        }
    }
    // Set after the children have entered. Until then addChild() on this node does not call
    // onEnter() itself and leaves newcomers to the loop above.
    running_ = true;
    resumeSchedulerAndActions();
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children leave, so a child added by their exit code is not sent onto a
    // stage this node is leaving.
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i];
        if (child->running_) child->onExit();
    }
}

// Stops actions and timers in the whole subtree but detaches nobody; the children stay in place.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

// ---- transform -----------------------------------------------------------

void Node::setPosition(const Vec2& position)
{
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchorPoint_ = anchor;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
    transformDirty_ = true;
}

AffineTransform Node::nodeToParentTransform() const
{
    if (transformDirty_) {
        // T(position) · R(rotation) · S(scale) · T(−anchor), multiplied out.
        const Vec2 anchor = getAnchorPointInPoints();
        Vec2 origin = position_;
        // Adding the anchor here cancels its subtraction below, so an unrotated node at scale 1
        // has its origin corner, not its anchor, at the position.
        if (ignoreAnchorPointForPosition_) origin += anchor;
        // Sine and cosine are kept for the last angle, so moving or scaling a node does not
        // compute them again.
        if (rotation_ != trigRotation_) {
            const float radians = degreesToRadians(rotation_);
            trigCos_ = pmath::cos(radians);
            trigSin_ = pmath::sin(radians);
            trigRotation_ = rotation_;
        }
        const float cs = trigCos_;
        const float sn = trigSin_;
        AffineTransform& t = cachedTransform_;
        // Positive angles turn clockwise with y pointing up: at 90 degrees and scale 1, a = 0, b =
        // -1, c = 1, d = 0, and (1, 0) maps to (0, -1).
        t.a = cs * scaleX_;
        t.b = -sn * scaleX_;
        t.c = sn * scaleY_;
        t.d = cs * scaleY_;
        // Chosen so that the anchor lands on the origin. Position (100, 50), anchor (20, 10) in
        // points and scale 2 without rotation give tx = 60 and ty = 30, and the anchor maps back
        // to 60 + 2 · 20 = 100.
        t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
        transformDirty_ = false;
    }
    return cachedTransform_;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last. The product is not cached; every call walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The box is in the parent's space and covers the node's own content size; children that stick out
// are not counted.
Rect Node::boundingBox() const
{
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

uint8_t Node::getDisplayedOpacity() const
{
    if (!cascadeOpacity_ || !parent_) return opacity_;
    // The product is computed as int, so it cannot overflow before the division: 128 under a
    // parent shown at 128 gives 16384 / 255 = 64. visit() uses the same formula and the two must
    // stay in step.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// ---- actions -------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    // Off the stage the action is added paused; onEnter() sets it going.
    Director::getInstance().getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::getInstance().getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance().getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance().getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return Director::getInstance().getActionManager().getActionByTag(tag, this); }

std::size_t Node::numberOfRunningActions() const
{
    return Director::getInstance().getActionManager().numberOfRunningActionsInTarget(this);
}

// ---- timers --------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority)
{
    Director::getInstance().getScheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { Director::getInstance().getScheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::string& key, TimerCallback callback, float interval, unsigned repeat, float delay)
{
    Director::getInstance().getScheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const std::string& key, TimerCallback callback, float delay)
{
    // Interval and repeat are both 0; going through schedule() also makes it start paused off the
    // stage.
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { Director::getInstance().getScheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return Director::getInstance().getScheduler().isScheduled(this, key); }

void Node::unscheduleAllSelectors() { Director::getInstance().getScheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions()
{
    Director::getInstance().getScheduler().pauseTarget(this);
    Director::getInstance().getActionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    Director::getInstance().getScheduler().resumeTarget(this);
    Director::getInstance().getActionManager().resumeTarget(this);
}

// ---- drawing -------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity)
{
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    // The parent's world transform and opacity come down as arguments, so drawing needs one
    // multiplication per node instead of a walk to the root.
    const AffineTransform world = parentTransform * nodeToParentTransform();
    const uint8_t displayed = cascadeOpacity_ ? static_cast<uint8_t>(opacity_ * parentOpacity / 255) : opacity_;
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // Relies on the sort above, since it stops at the first z of 0 or more. Children at -1, 0 and
    // 2 draw as -1, this node, 0, 2: negative z lies behind the parent's own drawing.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world, displayed);
    draw(renderer, world, displayed);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, displayed);
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t) {}

} // namespace engine
