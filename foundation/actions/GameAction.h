#pragma once
// An action that ends when it says so rather than after a duration: the play flow's steps (an
// instruction, the level intro, the playing loop) end on game events. The frame time is ignored;
// each frame the action gets a phase call, update(phase), with one of three phases:
//   kPhaseBegin (0)       just started on its target: begin the work;
//   kPhaseRunning (0.5)   not finished yet: poll;
//   kPhaseFinishing (1)   done: one last call before the action is stopped.
// An action finishes by setting _done. One that sets it outside its phase call (from a call-back
// between frames) gets one more finishing call before it is removed, so finishing calls must be
// harmless to repeat. Composites make their children's phase calls directly, never their step.
#include "engine/actions/Action.h"

namespace nembrisk {

class GameAction : public engine::Action {
public:
    static constexpr float kPhaseBegin = 0.0f;
    static constexpr float kPhaseRunning = 0.5f;
    static constexpr float kPhaseFinishing = 1.0f;

    // Factories of concrete game actions call it after construction, then autorelease.
    bool init();

    bool isDone() const override;
    void startWithTarget(engine::Node* target) override;
    // Turns the frame into a phase call: begin on the first step, then running or finishing.
    void step(float dt) override;
    // Game actions have no general way back: logs and gives no action.
    GameAction* reverse() const override;

protected:
    GameAction() = default;

    bool _done = false;       // set by the action when its work is finished
    bool _firstStep = false;  // set by the start, cleared by the first step
};

} // namespace nembrisk
