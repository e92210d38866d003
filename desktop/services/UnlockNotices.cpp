#include "desktop/services/UnlockNotices.h"

#include "desktop/HostTexts.h"
#include "desktop/services/OverlayDialog.h"
#include "desktop/services/ServiceArt.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/actions/EaseCurves.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace desktop {

namespace {

constexpr const char* kStepKey = "unlock-notices";
constexpr float kWholeNotice = 2 * UnlockNotices::kSlideSeconds + UnlockNotices::kStaySeconds;

// The notice's plank is 232 x 48 units on a 238 x 56 canvas (its shadow falls down to the right);
// the badge stands in its left end, the two lines of text beside it.
const engine::Vec2 kBadgeAt(30, 30);
constexpr float kTextLeft = 54;
constexpr float kTextWidth = 170;
constexpr float kHeadingSize = 9;
constexpr float kNameSize = 14;
constexpr engine::Color3B kHeadingInk{138, 98, 52};

engine::Label* line(engine::Node* plank, const std::string& text, float size, engine::Color3B ink, float fromTop)
{
    engine::Label* label = engine::Label::create(text, kGameFont, size, {kTextWidth, size * 1.5f}, engine::TextAlignment::Left,
                                                 engine::VerticalTextAlignment::Center);
    label->setSingleLine(true);
    label->setColor(ink);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({kTextLeft, plank->getContentSize().height - fromTop});
    plank->addChild(label);
    return label;
}

// The plank of `slot`'s notice, its anchor in its middle.
engine::Node* makePlank(int slot, HostTexts& texts)
{
    ensureServicesSheet();
    engine::Sprite* plank = serviceSprite("notice-plank.png");
    engine::Node* badge = makeAchievementBadge(slot, true);
    badge->setPosition({kBadgeAt.x, plank->getContentSize().height - kBadgeAt.y});
    plank->addChild(badge);
    line(plank, texts.text("notice_title"), kHeadingSize, kHeadingInk, 19);
    line(plank, achievementName(texts, slot), kNameSize, kParchmentInk, 35);
    return plank;
}

// The view in design units: the notice stands over the whole window, whatever a scene's layout.
engine::Size viewSize()
{
    const engine::Director& director = engine::Director::getInstance();
    const float scale = director.getDesignToPixelScale();
    if (scale <= 0) return director.getWinSize();
    return {director.getFrameSize().width / scale, director.getFrameSize().height / scale};
}

} // namespace

UnlockNotices::UnlockNotices(HostTexts& texts) : texts_(texts), clock_(engine::Node::create()) {}

UnlockNotices::~UnlockNotices() = default;  // the clock's node unschedules its step as it goes

void UnlockNotices::show(int slot)
{
    queue_.push_back(slot);
    // Scheduled on the first notice, and again after a director reset (the end of a run, a test)
    // let go of every step.
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    if (!scheduler.isScheduled(clock_.get(), kStepKey)) {
        plank_ = nullptr;
        showingSlot_ = 0;
        scheduler.schedule(clock_.get(), kStepKey, [this](float dt) { step(dt); }, 0, engine::kRepeatForever, 0, false);
    }
    if (!plank_) showNext();
}

void UnlockNotices::showNext()
{
    plank_ = nullptr;
    showingSlot_ = 0;
    if (queue_.empty()) return;
    showingSlot_ = queue_.front();
    queue_.pop_front();
    plank_ = makePlank(showingSlot_, texts_);
    shownFor_ = 0;
    place();
}

void UnlockNotices::step(float dt)
{
    if (!plank_) return;
    shownFor_ += dt;
    if (shownFor_ >= kWholeNotice) {
        showNext();
        return;
    }
    place();
}

void UnlockNotices::place()
{
    // In from below, a stay, out again: eased in and out like the game's other slides.
    const engine::Size view = viewSize();
    const float height = plank_->getContentSize().height;
    const float hidden = -height / 2 - 2;
    float shown = 1;
    if (shownFor_ < kSlideSeconds) {
        shown = engine::easing::sineOut(shownFor_ / kSlideSeconds);
    } else if (shownFor_ > kSlideSeconds + kStaySeconds) {
        shown = 1 - engine::easing::sineIn((shownFor_ - kSlideSeconds - kStaySeconds) / kSlideSeconds);
    }
    plank_->setPosition({view.width / 2, hidden + (kShownAboveBottom - hidden) * shown});
}

void UnlockNotices::draw(engine::Renderer& renderer, const engine::AffineTransform&)
{
    if (plank_) plank_->visit(renderer, engine::AffineTransform::identity(), 255);
}

} // namespace desktop
