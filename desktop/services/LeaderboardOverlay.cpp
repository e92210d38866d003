/*
 * Builds the whole list once, in init: one row node for each score, or a single centred line when
 * there are no scores. Rows take their place from their position in the vector and nothing here
 * sorts, so the caller must pass the scores best first. The texts are used only while building and
 * are not kept.
 */
#include "desktop/services/LeaderboardOverlay.h"

#include "desktop/HostTexts.h"
#include "desktop/services/ServiceArt.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace desktop {

namespace {

// On the board (see AchievementsOverlay.cpp): ten rows under the title, centred on the parchment.
constexpr float kFirstRowTop = 258;
// A row is 20 high, so 1.5 units stay free between rows. Place 1 stands at 258 - 21.5 = 236.5 and
// place 10 at 258 - 215 = 43.
constexpr float kRowHeight = 21.5f;
const engine::Size kRow(300, 20);
// Centres the row on the board: 56 + 300 / 2 = 206, the middle the achievements list uses too.
constexpr float kRowLeft = 56;
constexpr float kPlaceX = 16;
constexpr float kScoreLeft = 40;
constexpr float kScoreWidth = 130;
// The day ends 6 units short of the row's right edge, so its frame spans 174 to 294. The score's
// ends at 40 + 130 = 170, and widening either by more than 4 makes them overlap.
constexpr float kWhenWidth = 120;
constexpr float kPlaceSize = 10;
constexpr float kScoreSize = 14;
constexpr float kWhenSize = 10;
constexpr float kEmptySize = 14;

constexpr engine::Color3B kWhenInk{96, 66, 38};
constexpr engine::Color3B kOnMedalInk{74, 44, 18};
const engine::Color4F kStripe{0.89f, 0.80f, 0.62f, 0.45f};
const char* const kMedals[] = {"medal-gold.png", "medal-silver.png", "medal-bronze.png"};

// Every label is as high as the row and centred in it, so texts of different sizes share one
// middle line when placed at half the row's height.
engine::Label* rowLabel(const std::string& text, float size, float width, engine::TextAlignment alignment, engine::Color3B ink)
{
    engine::Label* label = engine::Label::create(text, kGameFont, size, {width, kRow.height}, alignment, engine::VerticalTextAlignment::Center);
    label->setSingleLine(true);
    label->setColor(ink);
    return label;
}

} // namespace

LeaderboardOverlay* LeaderboardOverlay::create(const std::vector<BestScore>& scores, HostTexts& texts)
{
    return engine::createAutoreleased<LeaderboardOverlay>(scores, texts);
}

bool LeaderboardOverlay::init(const std::vector<BestScore>& scores, HostTexts& texts)
{
    ensureServicesSheet();
    if (!initWithBoard("services-board.png", texts.text("best_scores_title"))) return false;
    // Made before the check for no scores, so rows() gives a node without children then, not null.
    rows_ = engine::Node::create();
    board()->addChild(rows_.get());
    if (scores.empty()) {
        engine::Label* none = engine::Label::create(texts.text("no_scores"), kGameFont, kEmptySize, {320, 80}, engine::TextAlignment::Center,
                                                    engine::VerticalTextAlignment::Center);
        none->setColor(kParchmentInk);
        none->setPosition({board()->getContentSize().width / 2, board()->getContentSize().height / 2});
        // Goes on the board, not in rows_, whose children are score rows only.
        board()->addChild(none);
        return true;
    }
    // Scores past kBestScoresKept are left out: the board has no room for more rows.
    for (std::size_t i = 0; i < scores.size() && i < ServiceRecord::kBestScoresKept; ++i) {
        engine::Node* row = makeRow(static_cast<int>(i) + 1, scores[i], texts);
        row->setPosition({kRowLeft, kFirstRowTop - (static_cast<float>(i) + 1) * kRowHeight});
        rows_->addChild(row);
    }
    return true;
}

engine::Node* LeaderboardOverlay::makeRow(int place, const BestScore& score, HostTexts& texts) const
{
    engine::Node* row = engine::Node::create();
    row->setContentSize(kRow);
    // The tag is the place, counted from 1.
    row->setTag(place);
    // Odd places get the darker ground, so the stripes start with the first row. It is added
    // first, to lie under the medal and the labels.
    if (place % 2 == 1) {
        engine::DrawNode* stripe = engine::DrawNode::create();
        const engine::Vec2 corners[] = {{0, 0}, {kRow.width, 0}, {kRow.width, kRow.height}, {0, kRow.height}};
        stripe->drawPolygon(corners, 4, kStripe, 0, kStripe);
        row->addChild(stripe);
    }
    const float middle = kRow.height / 2;
    // kMedals has three entries, and this test keeps place - 1 within them.
    if (place <= 3) {
        engine::Sprite* medal = serviceSprite(kMedals[place - 1]);
        medal->setPosition({kPlaceX, middle});
        row->addChild(medal);
    }
    // Centred on the same point as the medal and added after it, so that the number reads on top,
    // in the ink meant for medals.
    engine::Label* number = rowLabel(std::to_string(place), kPlaceSize, 24, engine::TextAlignment::Center, place <= 3 ? kOnMedalInk : kWhenInk);
    number->setName("place");
    number->setPosition({kPlaceX, middle});
    row->addChild(number);
    // Appended, not "$" + text: GCC 12 at -O3 takes the latter's insert for an overlapping copy (bug 105651).
    std::string amount = "$";
    amount += std::to_string(score.score);
    engine::Label* money = rowLabel(amount, kScoreSize, kScoreWidth, engine::TextAlignment::Left, kParchmentInk);
    money->setName("score");
    money->setAnchorPoint({0, 0.5f});
    money->setPosition({kScoreLeft, middle});
    row->addChild(money);
    engine::Label* when = rowLabel(calendarDate(texts, score.at), kWhenSize, kWhenWidth, engine::TextAlignment::Right, kWhenInk);
    when->setName("when");
    when->setAnchorPoint({1, 0.5f});
    when->setPosition({kRow.width - 6, middle});
    row->addChild(when);
    return row;
}

} // namespace desktop
