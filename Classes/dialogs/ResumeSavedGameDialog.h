#pragma once
// The main menu's question when a saved game exists, from the scene file "ResumeSavedGameDialog":
// it shows the level and money of the checkpoint and offers to resume it (the game goes on in the
// shop before the saved level) or to start a new game (the abandoned game counts for the high
// score, the checkpoint is dropped, and level 1 starts). Closing it keeps the saved game. The
// scene behind keeps running.
#include "engine/base/RefPtr.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

class QVPersistence;
namespace nembrisk {
class StringResource;
}

class ResumeSavedGameDialog : public nembrisk::Dialog {
public:
    static ResumeSavedGameDialog* create() { return engine::createAutoreleased<ResumeSavedGameDialog>(); }
    // Opens the scene file "ResumeSavedGameDialog"; null (logged) when it fails or its root is
    // another class.
    static ResumeSavedGameDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Fills in the checkpoint and the texts and waits off the left edge for the slide-in.
    void onEnter() override;
    // After a choice the scene's layers stay deaf until the next scene registers its own.
    void onExit() override;

    // Touches go; the checkpoint is restored onto a new game and the shop opens.
    virtual void onResumeButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // Touches go; the saved money counts for the high score, which is submitted; the saved game is
    // dropped and level 1 of a new game opens.
    virtual void onNewGameButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The dialog's own close handler (the close button and the close call-back): slides it out.
    void closeDialog(engine::Ref* sender);

    engine::Label* getLevelLabel() const { return levelLabel_.get(); }
    engine::Label* getMoneyLabel() const { return moneyLabel_.get(); }
    engine::Label* getYourSavedGameIsLabel() const { return yourSavedGameIsLabel_.get(); }
    engine::Label* getQuestionLabel() const { return questionLabel_.get(); }
    engine::Label* getCautionLabel() const { return cautionLabel_.get(); }
    engine::ControlButton* getResumeBtn() const { return resumeBtn_.get(); }
    engine::ControlButton* getNewGameBtn() const { return newGameBtn_.get(); }

private:
    // Common first step of both choices; false when a choice was already made.
    bool beginChoice();

    engine::RefPtr<engine::Label> levelLabel_;
    engine::RefPtr<engine::Label> moneyLabel_;
    engine::RefPtr<engine::Label> yourSavedGameIsLabel_;
    engine::RefPtr<engine::Label> questionLabel_;
    engine::RefPtr<engine::Label> cautionLabel_;
    engine::RefPtr<engine::ControlButton> resumeBtn_;
    engine::RefPtr<engine::ControlButton> newGameBtn_;

    // Shared services, taken when the dialog enters the stage.
    nembrisk::StringResource* stringResource_ = nullptr;
    QVPersistence* persistence_ = nullptr;

    // One choice or close per dialog: a second resume would add the saved money twice.
    bool leaving_ = false;
    bool touchesWithdrawn_ = false;
};

class ResumeSavedGameDialogLoader : public engine::LayerLoader {
public:
    static ResumeSavedGameDialogLoader* loader() { return engine::createAutoreleased<ResumeSavedGameDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return ResumeSavedGameDialog::create(); }
};
