#include "desktop/services/OverlayDialog.h"

#include "Classes/dialogs/DialogSteps.h"
#include "Classes/host/ProjectUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WidgetTouch.h"
#include "foundation/DialogDirector.h"

namespace desktop {

namespace {

// The scene behind goes dark as behind every dialog of the game.
constexpr engine::Color4B kBackdrop{20, 10, 4, 140};
// The close button's middle, from the board picture's top right corner.
const engine::Vec2 kCloseFromCorner(-12, -10);

} // namespace

bool OverlayDialog::initWithBoard(const std::string& boardFrame, const std::string& title)
{
    if (!Dialog::init()) return false;
    const engine::Size win = engine::Director::getInstance().getWinSize();
    setContentSize(win);
    addChild(engine::LayerColor::create(kBackdrop, win.width, win.height), -1);

    board_ = engine::Sprite::createWithSpriteFrameName(boardFrame);
    if (!board_) board_ = engine::Sprite::create();  // the missing frame is logged; the content still shows
    board_->setPosition({win.width / 2, win.height / 2});
    addChild(board_.get());
    setDialogNode(board_.get());
    const engine::Size size = board_->getContentSize();

    title_ = engine::Label::create(title, kGameFont, kTitleSize, {size.width - 120, kTitleSize * 1.5f}, engine::TextAlignment::Center,
                                   engine::VerticalTextAlignment::Center);
    title_->setSingleLine(true);
    title_->setColor(kParchmentInk);
    title_->setPosition({size.width / 2, size.height - kTitleFromTop});
    board_->addChild(title_.get());

    closeButton_ = engine::ControlButton::create();
    dialogsteps::setButtonPictures(closeButton_.get(), "dialog-close-0.png", "dialog-close-1.png");
    closeButton_->setZoomOnTouchDown(false);
    closeButton_->setPosition(engine::Vec2(size.width, size.height) + kCloseFromCorner);
    closeButton_->addTargetWithActionForControlEvents(this, [this](engine::Ref*, unsigned) { close(); }, engine::kControlEventTouchUpInside);
    board_->addChild(closeButton_.get());
    return true;
}

bool OverlayDialog::open()
{
    nembrisk::DialogDirector* director = nembrisk::DialogDirector::sharedDirector();
    if (!director->getParentScene()) {
        engine::log("desktop: no scene holds the dialogs; the %s is not shown", title_ ? title_->getString().c_str() : "dialog");
        // The close button holds the dialog as its target: let go, or neither is ever freed.
        cleanup();
        return false;
    }
    dialogsteps::placePanelOffLeft(this);
    director->runWithDialog(this, ProjectUtils::getDialogInTransition());
    return true;
}

void OverlayDialog::close()
{
    // Two ends during one slide-out remove one dialog; a dialog opened over this one is not ours.
    if (nembrisk::DialogDirector::sharedDirector()->getCurrentDialog() == this) dialogsteps::closeTopDialog();
}

void OverlayDialog::onEnter()
{
    Dialog::onEnter();
    // Single touches after the board's buttons (priority −128): whatever they leave is ours, and
    // goes no further.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

bool OverlayDialog::isOnBoard(engine::Touch* touch) const
{
    return board_ && engine::isWorldPointOnNode(board_.get(), touch->getLocation());
}

bool OverlayDialog::touchBegan(engine::Touch* touch)
{
    touchBeganOutside_ = !isOnBoard(touch);
    return true;
}

void OverlayDialog::touchEnded(engine::Touch* touch)
{
    if (touchBeganOutside_ && !isOnBoard(touch)) close();
    touchBeganOutside_ = false;
}

} // namespace desktop
