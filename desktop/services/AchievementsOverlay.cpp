/*
 * Lays out the wins it is given as pages of cells on the dialog's board. init copies the wins,
 * builds the parts that stay (the count, the page label and the two buttons) and then calls
 * showPage, which swaps the children of one container node for freshly made cells. The page
 * buttons come back to showPage with the current page plus or minus one. Cells are made again at
 * every turn, so the texts object handed to init must live as long as pages can be turned.
 */
#include "desktop/services/AchievementsOverlay.h"

#include <algorithm>

#include "Classes/dialogs/DialogSteps.h"
#include "desktop/HostTexts.h"
#include "desktop/services/ServiceArt.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace desktop {

namespace {

// The board (services-board.png) is 404 x 292 units on a 412 x 302 canvas; its parchment spans
// x 15 to 397 and y 21 to 287 of the canvas, y up. Two columns of five cells stand between the
// title and the footer with the page buttons.
constexpr float kColumnLeft[2] = {22, 208};
// The top edge of the first row. Rows step down by 39.5 and a cell is 37 high, which leaves a gap
// of 2.5. The fifth row lands at 260 - 5 * 39.5 = 62.5, above the footer's middle at 40.
constexpr float kFirstRowTop = 260;
constexpr float kRowHeight = 39.5f;
const engine::Size kCell(182, 37);
constexpr float kFooterY = 40;
// Both buttons stand 160 units from kBoardMiddle, so moving one means moving the other.
const engine::Vec2 kBackButtonAt(46, kFooterY);
const engine::Vec2 kForwardButtonAt(366, kFooterY);
constexpr float kBoardMiddle = 206;

// Inside a cell: the badge on the left, the name and the day on the first line, how to win it below.
constexpr float kBadgeScale = 0.9f;
// The how-to-win text runs from 39 to 179, which is 3 units short of the cell's right edge, where
// the day ends too.
constexpr float kTextLeft = 39;
constexpr float kNameWidth = 94;
constexpr float kWhenWidth = 48;
constexpr float kHowWidth = 140;
constexpr float kNameSize = 10.5f;
constexpr float kHowSize = 8;
constexpr float kWhenSize = 7.5f;
constexpr float kFooterSize = 11;
constexpr float kPageSize = 9;

constexpr engine::Color3B kLockedInk{122, 96, 70};
constexpr engine::Color3B kHowInk{96, 66, 38};
constexpr engine::Color3B kWonInk{46, 110, 40};
constexpr engine::Color3B kNotYetInk{150, 124, 98};
// Won cells glow a little gold on the parchment, the others sit a shade darker.
const engine::Color4F kWonCell{0.97f, 0.77f, 0.19f, 0.2f};
const engine::Color4F kLockedCell{0.89f, 0.80f, 0.62f, 0.45f};
constexpr float kCellCorner = 4;

engine::Label* cellLabel(const std::string& text, float size, const engine::Size& frame, engine::TextAlignment alignment,
                         engine::Color3B ink)
{
    engine::Label* label = engine::Label::create(text, kGameFont, size, frame, alignment, engine::VerticalTextAlignment::Center);
    label->setColor(ink);
    return label;
}

// A rectangle with its corners cut, the cell's ground.
void drawCellGround(engine::DrawNode* ground, const engine::Size& size, const engine::Color4F& fill)
{
    // Eight points, going round from the bottom edge: each corner of the rectangle becomes two, c
    // units along either side. For a cell of 182 x 37 the first edge runs from (4, 0) to (178, 0)
    // and the cut rises to (182, 4).
    const float c = kCellCorner, w = size.width, h = size.height;
    const engine::Vec2 corners[] = {{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}};
    ground->drawPolygon(corners, std::size(corners), fill, 0, fill);
}

} // namespace

AchievementsOverlay* AchievementsOverlay::create(const Wins& wins, HostTexts& texts)
{
    return engine::createAutoreleased<AchievementsOverlay>(wins, texts);
}

bool AchievementsOverlay::init(const Wins& wins, HostTexts& texts)
{
    // Before initWithBoard, which looks the board's picture up by its frame name. board() is null
    // until that call has run, so everything added to it comes after.
    ensureServicesSheet();
    if (!initWithBoard("services-board.png", texts.text("achievements_title"))) return false;
    wins_ = wins;
    texts_ = &texts;
    // A win counts by being present, whatever its time: a stored time of 0 is still a win.
    const int won = static_cast<int>(std::count_if(wins_.begin(), wins_.end(), [](const auto& at) { return at.has_value(); }));

    cells_ = engine::Node::create();
    board()->addChild(cells_.get());
    engine::Label* count = cellLabel(wonCount(texts, won, config::kAchievementSlotCount), kFooterSize, {200, kFooterSize * 1.5f},
                                     engine::TextAlignment::Center, kParchmentInk);
    count->setSingleLine(true);
    count->setPosition({kBoardMiddle, kFooterY + 7});
    board()->addChild(count);
    pageLabel_ = cellLabel("", kPageSize, {80, kPageSize * 1.5f}, engine::TextAlignment::Center, kHowInk);
    pageLabel_->setPosition({kBoardMiddle, kFooterY - 8});
    board()->addChild(pageLabel_.get());

    const auto pageButton = [this](const char* stem, const engine::Vec2& at, int step) {
        engine::ControlButton* button = engine::ControlButton::create();
        dialogsteps::setButtonPictures(button, std::string(stem) + "-0.png", std::string(stem) + "-1.png");
        button->setZoomOnTouchDown(false);
        button->setPosition(at);
        // page_ is read when the button is pressed, not when it is made, so one handler serves
        // every page.
        button->addTargetWithActionForControlEvents(this, [this, step](engine::Ref*, unsigned) { showPage(page_ + step); },
                                                    engine::kControlEventTouchUpInside);
        board()->addChild(button);
        return button;
    };
    backButton_ = pageButton("page-back-btn", kBackButtonAt, -1);
    forwardButton_ = pageButton("page-forward-btn", kForwardButtonAt, +1);
    // No real page has this number, so showPage(0) does not take page 0 for the one already shown
    // and return with an empty board. It comes last because showPage uses the container, the label
    // and both buttons.
    page_ = -1;
    showPage(0);
    return true;
}

void AchievementsOverlay::showPage(int page)
{
    // A step past either end is clamped to the page already shown and ends at the next line, with
    // no cells rebuilt.
    page = std::clamp(page, 0, kPageCount - 1);
    if (page == page_) return;
    page_ = page;
    // Only the cells go. The buttons are children of the board, so the one whose press led here
    // stays.
    cells_->removeAllChildren();
    // Pages count from 0 and slots from 1: page 4 starts at slot 41, and the last slot is cut from
    // 50 to 44, leaving four cells.
    const int first = page_ * kPerPage + 1;
    const int last = std::min(first + kPerPage - 1, config::kAchievementSlotCount);
    for (int slot = first; slot <= last; ++slot) {
        const int index = slot - first;
        engine::Node* cell = makeCell(slot);
        // Reading order: left to right, then down.
        cell->setPosition({kColumnLeft[index % 2], kFirstRowTop - (index / 2 + 1) * kRowHeight});
        cells_->addChild(cell);
    }
    pageLabel_->setString(std::to_string(page_ + 1) + " / " + std::to_string(kPageCount));
    // At the ends there is nowhere to turn to: the button is not there to press.
    backButton_->setVisible(page_ > 0);
    forwardButton_->setVisible(page_ < kPageCount - 1);
}

engine::Node* AchievementsOverlay::makeCell(int slot) const
{
    HostTexts& texts = *texts_;
    // Slot 1 is at index 0. There is no range check here: the caller keeps slot within 1 to
    // kAchievementSlotCount.
    const std::optional<int64_t>& wonAt = wins_[static_cast<std::size_t>(slot - 1)];
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(kCell);
    cell->setTag(slot);

    engine::DrawNode* ground = engine::DrawNode::create();
    drawCellGround(ground, kCell, wonAt ? kWonCell : kLockedCell);
    cell->addChild(ground);
    engine::Node* badge = makeAchievementBadge(slot, wonAt.has_value());
    badge->setScale(kBadgeScale);
    badge->setPosition({kBadgeSize * kBadgeScale / 2 + 2, kCell.height / 2});
    cell->addChild(badge);

    // The name and the day both hang from this line, 1 unit below the cell's top.
    const float top = kCell.height - 1;
    engine::Label* name = cellLabel(achievementName(texts, slot), kNameSize, {kNameWidth, kNameSize * 1.4f}, engine::TextAlignment::Left,
                                    wonAt ? kParchmentInk : kLockedInk);
    name->setSingleLine(true);
    name->setName("name");
    name->setAnchorPoint({0, 1});
    name->setPosition({kTextLeft, top});
    cell->addChild(name);
    // The frame takes its height from the name's size, not its own, so that the smaller text is
    // centred on the same line as the name.
    engine::Label* when = cellLabel(wonAt ? calendarDate(texts, *wonAt) : texts.text("not_won_yet"), kWhenSize, {kWhenWidth, kNameSize * 1.4f},
                                    engine::TextAlignment::Right, wonAt ? kWonInk : kNotYetInk);
    when->setSingleLine(true);
    when->setName("when");
    when->setAnchorPoint({1, 1});
    when->setPosition({kCell.width - 3, top});
    cell->addChild(when);
    // What the first line leaves: 37 - 14.7 - 1 = 21.3 units, filled from the cell's bottom. Not
    // held to a single line, unlike the two labels above.
    engine::Label* how = cellLabel(achievementHow(texts, slot), kHowSize, {kHowWidth, kCell.height - kNameSize * 1.4f - 1},
                                   engine::TextAlignment::Left, kHowInk);
    how->setName("how");
    how->setAnchorPoint({0, 0});
    how->setPosition({kTextLeft, 0});
    cell->addChild(how);
    return cell;
}

} // namespace desktop
