#pragma once
// A game action that is finished as soon as it begins: inside a sequence or parallel it completes
// at its begin call, which lets a one-action list still be built from two. Run by itself on a
// node it never finishes, since its frame step does nothing.
#include "foundation/actions/GameAction.h"

namespace nembrisk {

class ExtraAction : public GameAction {
public:
    static ExtraAction* create();

    void step(float dt) override;
    void update(float phase) override;
    ExtraAction* clone() const override;
    ExtraAction* reverse() const override;

    ExtraAction() = default;
};

} // namespace nembrisk
