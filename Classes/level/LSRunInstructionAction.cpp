/*
 * Holds the play flow until the player has seen the guide, which opens only while the persisted
 * first-run flag is set. Both ways out meet in one notification: without a dialog, update posts it
 * itself; otherwise the action stays unfinished until it arrives from elsewhere.
 */
#include "Classes/level/LSRunInstructionAction.h"

#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "foundation/DialogDirector.h"

namespace {
constexpr const char* kDoneNotification = "showing-instruction-action-done-notification";
}

LSRunInstructionAction* LSRunInstructionAction::create()
{
    return engine::createAutoreleased<LSRunInstructionAction>();
}

bool LSRunInstructionAction::init()
{
    persistence_ = QVPersistence::sharedInstance();
    engine::NotificationCenter::getInstance().addObserver(this, kDoneNotification,
                                                          [this](engine::Ref* object) { receiveDoneNotification(object); });
    return GameAction::init();
}

LSRunInstructionAction::~LSRunInstructionAction()
{
    // The observer's lambda captures a raw this, so it must be gone before the object is.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

void LSRunInstructionAction::update(float phase)
{
    if (phase != kPhaseBegin) return;
    if (persistence_->getRunLevelFirstTime()) {
        if (InstructionDialog* dialog = InstructionDialog::dialog()) {
            if (passGoalSpr_) passGoalSpr_->setVisible(false);
            nembrisk::DialogDirector::sharedDirector()->runWithDialog(dialog, ProjectUtils::getDialogInTransition());
            // Cleared only once the dialog has been started: if it cannot be built, the flag stays
            // set and a later level tries again.
            persistence_->setRunLevelFirstTime(false);
            return;
        }
        // Without its file the guide cannot show; the level must not wait for it.
    }
    engine::NotificationCenter::getInstance().postNotification(kDoneNotification);
}

void LSRunInstructionAction::receiveDoneNotification(engine::Ref*)
{
    _done = true;
}
