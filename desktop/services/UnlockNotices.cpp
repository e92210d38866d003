#include "desktop/services/UnlockNotices.h"

#include "desktop/overlay/OverlayDialog.h"
#include "desktop/overlay/TopLayer.h"
#include "desktop/services/ServiceArt.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace desktop {

namespace {

// The notice's plank is 232 x 48 units on a 238 x 56 canvas (its shadow falls down to the right);
// the badge stands in its left end, the two lines of text beside it.
const engine::Vec2 kBadgeAt(30, 30);
constexpr float kTextLeft = 54;
constexpr float kTextWidth = 170;
constexpr float kHeadingSize = 9;
constexpr float kNameSize = 14;
constexpr engine::Color3B kHeadingInk{138, 98, 52};

// The plank of `slot`'s notice, its anchor in its middle.
engine::Node* makePlank(int slot)
{
    ensureServicesSheet();
    engine::Sprite* plank = serviceSprite("notice-plank.png");
    const engine::Size size = plank->getContentSize();
    engine::Node* badge = makeAchievementBadge(slot, true);
    badge->setPosition({kBadgeAt.x, size.height - kBadgeAt.y});
    plank->addChild(badge);

    const ServiceTexts& texts = ServiceTexts::current();
    engine::Label* heading = engine::Label::create(texts.text("notice_title"), kGameFont, kHeadingSize, {kTextWidth, kHeadingSize * 1.5f},
                                                   engine::TextAlignment::Left, engine::VerticalTextAlignment::Center);
    heading->setSingleLine(true);
    heading->setColor(kHeadingInk);
    heading->setAnchorPoint({0, 0.5f});
    heading->setPosition({kTextLeft, size.height - 19});
    plank->addChild(heading);
    engine::Label* name = engine::Label::create(texts.achievementName(slot), kGameFont, kNameSize, {kTextWidth, kNameSize * 1.5f},
                                                engine::TextAlignment::Left, engine::VerticalTextAlignment::Center);
    name->setSingleLine(true);
    name->setColor(kParchmentInk);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition({kTextLeft, size.height - 35});
    plank->addChild(name);
    return plank;
}

// The view in design units: the overlay is drawn over the whole window, whatever a scene's layout.
engine::Size viewSize()
{
    const engine::Director& director = engine::Director::getInstance();
    const float scale = director.getDesignToPixelScale();
    if (scale <= 0) return director.getWinSize();
    return {director.getFrameSize().width / scale, director.getFrameSize().height / scale};
}

} // namespace

UnlockNotices::~UnlockNotices()
{
    // Its call-back points back here: nothing may run it once the notices are gone.
    if (plank_) {
        plank_->stopAllActions();
        plank_->removeFromParent();
    }
}

void UnlockNotices::show(int slot)
{
    // A director reset (the end of a run, a test) took the notice on screen away with its actions.
    if (plank_ && !plank_->getParent()) {
        plank_ = nullptr;
        showingSlot_ = 0;
    }
    queue_.push_back(slot);
    if (!plank_) showNext();
}

void UnlockNotices::showNext()
{
    if (queue_.empty()) return;
    showingSlot_ = queue_.front();
    queue_.pop_front();
    plank_ = makePlank(showingSlot_);
    const engine::Size view = viewSize();
    const float height = plank_->getContentSize().height;
    const engine::Vec2 hidden(view.width / 2, -height / 2 - 2);
    const engine::Vec2 shown(view.width / 2, kShownAboveBottom);
    plank_->setPosition(hidden);
    topLayer()->addChild(plank_.get());
    plank_->runAction(engine::Sequence::create({
        engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, shown)),
        engine::DelayTime::create(kStaySeconds),
        engine::EaseSineIn::create(engine::MoveTo::create(kSlideSeconds, hidden)),
        engine::CallFunc::create([this] { finished(); }),
    }));
}

void UnlockNotices::finished()
{
    // Held until the call-back that runs on it is over.
    engine::RefPtr<engine::Node> done = std::move(plank_);
    showingSlot_ = 0;
    done->removeFromParent();
    showNext();
}

} // namespace desktop
