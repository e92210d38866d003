/*
 * Applies one change to the target node, or to the sprite it may be, when update() is called; the
 * progress value is ignored. Parameters are fixed in init() and the node's earlier state is not
 * recorded, so a reverse is built from the parameters alone and does not restore what was there
 * before.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// ---- visibility ------------------------------------------------------------

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float)
{
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

// The reverse hides the node even if it was already visible before Show ran.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float)
{
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }

void ToggleVisibility::update(float)
{
    // Reads the visibility at the step itself, so the outcome depends on what earlier actions did.
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// Toggling twice gives back the first state, so a plain copy is a true reverse.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

// ---- Place -----------------------------------------------------------------

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Vec2& position)
{
    position_ = position;
    return true;
}

void Place::update(float)
{
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

// The position before the step is unknown, so the reverse goes to the same place and does not move
// the node back.
Place* Place::reverse() const { return create(position_); }

// ---- flips -----------------------------------------------------------------

FlipX* FlipX::create(bool flip) { return createAutoreleased<FlipX>(flip); }

bool FlipX::init(bool flip)
{
    flip_ = flip;
    return true;
}

void FlipX::update(float)
{
    // dynamic_cast yields null both for a null target and for a node that is not a Sprite, so one
    // test covers both cases.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipX(flip_);
}

FlipX* FlipX::clone() const { return create(flip_); }

// Sets the opposite value and does not toggle: if the sprite was already flipped, FlipX(true)
// followed by its reverse leaves it unflipped.
FlipX* FlipX::reverse() const { return create(!flip_); }

FlipY* FlipY::create(bool flip) { return createAutoreleased<FlipY>(flip); }

bool FlipY::init(bool flip)
{
    flip_ = flip;
    return true;
}

void FlipY::update(float)
{
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlipY(flip_);
}

FlipY* FlipY::clone() const { return create(flip_); }

FlipY* FlipY::reverse() const { return create(!flip_); }

// ---- RemoveSelf ------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup)
{
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float)
{
    // Keep this the last statement: with clean-up the call stops this very action, so no member
    // should be used after it.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

// A removal cannot be undone from here, as the former parent is not stored. The null carries
// outward: a Repeat around this action has no reverse either.
RemoveSelf* RemoveSelf::reverse() const { return actiondetail::noReverse<RemoveSelf>("RemoveSelf"); }

} // namespace engine
