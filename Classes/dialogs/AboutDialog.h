#pragma once
// The game's name and version, its rights notice and the maker's links, from the scene file
// "AboutDialog".
// The link buttons hand their page to the host and leave the dialog open. The tenth touch on one
// showing of the dialog turns on the developer entry of the options dialogs opened afterwards.
// The scene behind keeps running.
#include "engine/base/RefPtr.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "foundation/Dialog.h"

class AboutDialog : public nembrisk::Dialog {
public:
    // The touch of one showing that turns the developer entry on.
    static constexpr int kTouchesToShowDebugOption = 10;

    static AboutDialog* create() { return engine::createAutoreleased<AboutDialog>(); }
    // Opens the scene file "AboutDialog"; null (logged) when it fails or its root is another class.
    static AboutDialog* dialog();

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Takes every touch that reaches it (without keeping it from others), fills in the name, the
    // version ("v1.0.0") and the rights notice, and waits off the left edge for the slide-in.
    void onEnter() override;
    // Counts the touches of this showing.
    void touchesBegan(const engine::TouchSet& touches) override;

    virtual void onEmailButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onWebsiteButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The community button (where a Google+ button once was; it keeps that button's member and selector).
    virtual void onGooglePlusButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onYoutubeButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onTwitterButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    virtual void onForumButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The dialog's own close handler (the close button and the close call-back): slides it out.
    void closeDialog(engine::Ref* sender);

    engine::Label* getGameNameLabel() const { return gameNameLabel_.get(); }
    engine::Label* getCopyrightLabel() const { return copyrightLabel_.get(); }
    engine::Label* getVersionLabel() const { return versionLabel_.get(); }
    engine::ControlButton* getEmailBtn() const { return emailBtn_.get(); }
    engine::ControlButton* getWebsiteBtn() const { return websiteBtn_.get(); }
    engine::ControlButton* getGoogleplusBtn() const { return googleplusBtn_.get(); }
    engine::ControlButton* getYoutubeBtn() const { return youtubeBtn_.get(); }
    engine::ControlButton* getTwitterBtn() const { return twitterBtn_.get(); }
    engine::ControlButton* getForumBtn() const { return forumBtn_.get(); }
    int getTouchCount() const { return touchCount_; }

private:
    engine::RefPtr<engine::Label> gameNameLabel_;
    engine::RefPtr<engine::Label> copyrightLabel_;
    engine::RefPtr<engine::Label> versionLabel_;
    engine::RefPtr<engine::ControlButton> emailBtn_;
    engine::RefPtr<engine::ControlButton> websiteBtn_;
    engine::RefPtr<engine::ControlButton> googleplusBtn_;
    engine::RefPtr<engine::ControlButton> youtubeBtn_;
    engine::RefPtr<engine::ControlButton> twitterBtn_;
    engine::RefPtr<engine::ControlButton> forumBtn_;
    // Touches on this showing; every new dialog starts from zero.
    int touchCount_ = 0;
    bool leaving_ = false;
};

class AboutDialogLoader : public engine::LayerLoader {
public:
    static AboutDialogLoader* loader() { return engine::createAutoreleased<AboutDialogLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return AboutDialog::create(); }
};
