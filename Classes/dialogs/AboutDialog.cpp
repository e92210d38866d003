/*
 * Shows the about panel, with the game's name, rights notice and version, and sends its buttons to
 * mail, web pages or the way out. dialog() opens the scene file; its members and button selectors
 * are resolved by name through the two on... overrides, and onEnter then fills the labels. Touches
 * are counted on the side, and enough of them turn on the debug button of OptionDialog. The close
 * button and the dialog's close callback both end in closeDialog, where leaving_ lets only the
 * first call through.
 */
#include "Classes/dialogs/AboutDialog.h"

#include <cstring>
#include <string>
#include <utility>

#include "Classes/core/GameConfig.h"
#include "Classes/core/GameVersion.h"
#include "Classes/dialogs/DialogSteps.h"
#include "Classes/dialogs/OptionDialog.h"
#include "engine/actions/CallbackActions.h"
#include "engine/base/Value.h"
#include "foundation/PlatformUtils.h"
#include "foundation/SceneFileUtils.h"
#include "foundation/StringResource.h"
#include "foundation/Trace.h"
#include "foundation/Utils.h"

namespace {

// A page under the maker's site.
void openMakerPage(const char* path)
{
    // Each path starts with a slash and the site ends without one, so plain joining puts exactly
    // one slash between them.
    const std::string link = std::string(config::kMakerSite) + path;
    nembrisk::PlatformUtils::openURL(link.c_str());
}

} // namespace

AboutDialog* AboutDialog::dialog()
{
    engine::Node* root = nembrisk::SceneFileUtils::sharedUtils()->openNode("AboutDialog");
    // A cast from null gives null, so the one test below covers both a file that didn't load and a
    // root of another class. Callers must be ready for null.
    auto* about = dynamic_cast<AboutDialog*>(root);
    if (root && !about) engine::log("AboutDialog: the scene file's root is not an AboutDialog");
    if (!about) return nullptr;
    // Missing parts are only logged and the dialog is still returned, so later code can't take a
    // bound member for granted.
    if (!about->getDialogNode()) engine::log("AboutDialog: the scene file binds no dialogNode");
    const std::pair<const char*, engine::Node*> members[] = {
        {"gameNameLabel", about->gameNameLabel_.get()}, {"copyrightLabel", about->copyrightLabel_.get()},
        {"versionLabel", about->versionLabel_.get()},
        {"emailBtn", about->emailBtn_.get()},           {"websiteBtn", about->websiteBtn_.get()},
        {"googleplusBtn", about->googleplusBtn_.get()}, {"youtubeBtn", about->youtubeBtn_.get()},
        {"twitterBtn", about->twitterBtn_.get()},       {"forumBtn", about->forumBtn_.get()},
    };
    for (const auto& [name, node] : members) {
        if (!node) engine::log("AboutDialog: the scene file binds no %s", name);
    }
    return about;
}

bool AboutDialog::onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Only names addressed to this dialog are looked at, and the null test must come before
    // strcmp, which can't take a null pointer.
    if (target == this && memberName) {
        if (std::strcmp(memberName, "gameNameLabel") == 0) return bindMember(gameNameLabel_, node, memberName);
        if (std::strcmp(memberName, "copyrightLabel") == 0) return bindMember(copyrightLabel_, node, memberName);
        if (std::strcmp(memberName, "versionLabel") == 0) return bindMember(versionLabel_, node, memberName);
        if (std::strcmp(memberName, "emailBtn") == 0) return bindMember(emailBtn_, node, memberName);
        if (std::strcmp(memberName, "websiteBtn") == 0) return bindMember(websiteBtn_, node, memberName);
        if (std::strcmp(memberName, "googleplusBtn") == 0) return bindMember(googleplusBtn_, node, memberName);
        if (std::strcmp(memberName, "youtubeBtn") == 0) return bindMember(youtubeBtn_, node, memberName);
        if (std::strcmp(memberName, "twitterBtn") == 0) return bindMember(twitterBtn_, node, memberName);
        if (std::strcmp(memberName, "forumBtn") == 0) return bindMember(forumBtn_, node, memberName);
    }
    // Names not listed above, dialogNode among them, are left to the base class.
    return Dialog::onAssignMember(target, memberName, node);
}

engine::ControlHandler AboutDialog::onResolveControlSelector(engine::Ref* target, const char* selector)
{
    if (target == this && selector) {
        // The texts are the selector names from the scene file, with the colon as part of the
        // name. A new button needs a row here and a method with the same two parameters.
        static constexpr dialogsteps::ButtonSelector<AboutDialog> kButtons[] = {
            {"onEmailButtonClickListener:", &AboutDialog::onEmailButtonClickListener},
            {"onWebsiteButtonClickListener:", &AboutDialog::onWebsiteButtonClickListener},
            {"onGooglePlusButtonClickListener:", &AboutDialog::onGooglePlusButtonClickListener},
            {"onYoutubeButtonClickListener:", &AboutDialog::onYoutubeButtonClickListener},
            {"onTwitterButtonClickListener:", &AboutDialog::onTwitterButtonClickListener},
            {"onForumButtonClickListener:", &AboutDialog::onForumButtonClickListener},
        };
        // An empty handler means that no row matched, and the search goes on to the close button.
        if (engine::ControlHandler handler = dialogsteps::handlerFor(this, selector, kButtons)) return handler;
        // closeDialog takes only the sender, so it doesn't fit the table; the lambda drops the
        // event argument. It holds a bare this and must not be called after the dialog is gone.
        if (std::strcmp(selector, "onCloseButtonClickListener:") == 0) {
            return [this](engine::Ref* sender, unsigned) { closeDialog(sender); };
        }
    }
    return Dialog::onResolveControlSelector(target, selector);
}

void AboutDialog::onEnter()
{
    Dialog::onEnter();
    // Every touch, all at once, priority 0 and not swallowed: the count sees touches anywhere.
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchPriority(0);
    setTouchEnabled(true);
    nembrisk::StringResource* strings = nembrisk::StringResource::sharedInstance();
    // The labels are tested because dialog() lets a panel with unbound members through.
    if (gameNameLabel_) gameNameLabel_->setString(strings->getString("game_name")->getString());
    // The notice is stored as base64, so it has to be decoded before it can be shown.
    if (copyrightLabel_) copyrightLabel_->setString(nembrisk::Utils::b64Decode(config::kRightsNoticeBase64)->getString());
    if (versionLabel_) versionLabel_->setString(std::string("v") + config::kGameVersion);
    dialogsteps::placePanelOffLeft(this);
    // Closing from outside the button takes the same path, so leaving_ guards both ways out.
    setCloseCallFunc(engine::CallFuncO::create([this](engine::Ref* dialog) { closeDialog(dialog); }, this, this));
}

void AboutDialog::touchesBegan(const engine::TouchSet&)
{
    NEMBRISK_TRACE("touches began");
    // Each call counts once, however many touches its set holds. The count stops at the limit, so
    // the equality test below is true only once per dialog object.
    if (touchCount_ >= kTouchesToShowDebugOption) return;  // from the tenth on nothing changes
    ++touchCount_;
    if (touchCount_ == kTouchesToShowDebugOption) {
        engine::log("Show Debug Option Btn");
        // Set on the class, not on an instance, so no OptionDialog has to be at hand here.
        OptionDialog::setShowDebugOptionBtn(true);
    }
}

void AboutDialog::onEmailButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("feedback mail");
    nembrisk::PlatformUtils::sendFeedback(config::kProductName);
}

void AboutDialog::onWebsiteButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("web site");
    // The home page needs no path, so it doesn't go through openMakerPage.
    nembrisk::PlatformUtils::openURL(config::kMakerSite);
}

void AboutDialog::onGooglePlusButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("community page");
    openMakerPage(config::kMakerCommunityPath);
}

void AboutDialog::onYoutubeButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("YouTube page");
    openMakerPage(config::kMakerYoutubePath);
}

void AboutDialog::onTwitterButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("Twitter page");
    // Twitter is reached by account id, not by a path under the maker's site.
    nembrisk::PlatformUtils::openTwitterPage(config::kMakerTwitterAccountId);
}

void AboutDialog::onForumButtonClickListener(engine::Ref*, unsigned)
{
    NEMBRISK_TRACE("forum");
    openMakerPage(config::kMakerForumPath);
}

void AboutDialog::closeDialog(engine::Ref*)
{
    NEMBRISK_TRACE("close");
    // closeTopDialog doesn't name this dialog. A second tap during closing could otherwise close
    // whichever dialog is on top by then.
    if (leaving_) return;
    // Set before the closing starts, so a call that comes back in during it is stopped as well.
    leaving_ = true;
    dialogsteps::closeTopDialog();
}
