#pragma once
// Runs a game action again and again: each time the action is seen done it is started afresh in
// that frame, without a finishing call or stop in between. With a count of 0 it never ends by
// itself; with N it ends in the frame after the last run is seen done.
#include "engine/base/RefPtr.h"
#include "foundation/actions/GameAction.h"

namespace nembrisk {

class GameRepeat : public GameAction {
public:
    // No action, with a log line, when `action` is null.
    static GameRepeat* create(GameAction* action, unsigned int times);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float phase) override;
    // Over the same inner action, as many times.
    GameRepeat* clone() const override;
    // A copy: repeating has no direction.
    GameRepeat* reverse() const override;

    virtual GameAction* getInnerAction() const;
    virtual void setInnerAction(GameAction* action);
    virtual unsigned int getTimes() const;
    virtual void setTimes(unsigned int times);

    GameRepeat() = default;

private:
    engine::RefPtr<GameAction> _innerAction;
    unsigned int _times = 0;  // 0: without end
    unsigned int _runs = 0;   // runs begun since the repeat was started
};

} // namespace nembrisk
