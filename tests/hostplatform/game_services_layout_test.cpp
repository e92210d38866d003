// The lists and the notice in every language, laid out by the real text module in each language's
// face: every name, way to win, day and title fits its frame (a long one shrinks, never below the
// smallest size a frame allows, where it would be cut), and every cell stays on the parchment.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "desktop/services/AchievementsOverlay.h"
#include "desktop/services/LeaderboardOverlay.h"
#include "desktop/HostTexts.h"
#include "desktop/services/UnlockNotices.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextModule.h"
#include "foundation/StringResource.h"
#include "game/GameFixture.h"

namespace {

// A frame shrinks its text in 5 % steps to 0.7 of its size at most (rounded up to whole pixels);
// a text drawn there may have been cut, one drawn a step larger fits.
constexpr float kSmallestShrink = 0.7f;
constexpr int64_t kSomeDay = 1767225600 + 250 * 86400;  // a long month name: 8 Sep 2026

class GameServicesLayoutTest : public gametest::GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end()});
        for (const char* sheet : {"general-sheet.plist", "level-sheet.plist", "services-sheet.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
        }
        nembrisk::StringResource::sharedInstance()->init(LANGUAGE_CODES, LANGUAGE_FILES, GetParam());
        engine::text::install();
    }
    void TearDown() override
    {
        engine::text::uninstall();
        texts.forget();  // its tables are the engine's objects, counted by the leak check
        GameTest::TearDown();
    }

    // Every label under `node`, with where it stands.
    static void collectLabels(engine::Node* node, std::vector<engine::Label*>& labels)
    {
        if (auto* label = dynamic_cast<engine::Label*>(node)) labels.push_back(label);
        for (engine::Node* child : node->getChildren()) collectLabels(child, labels);
    }
    static void expectFits(engine::Node* root, const std::string& where)
    {
        std::vector<engine::Label*> labels;
        collectLabels(root, labels);
        for (engine::Label* label : labels) {
            if (label->getString().empty()) continue;
            const float drawn = engine::text::drawnFontSize(*label);
            const float pixel = 1 / engine::Director::getInstance().getContentScaleFactor();
            EXPECT_GT(drawn, label->getFontSize() * kSmallestShrink + pixel)
                << where << ": \"" << label->getString() << "\" does not fit its " << label->getDimensions().width << " x "
                << label->getDimensions().height << " frame at size " << label->getFontSize();
        }
    }
    // The parchment inside the board's frame, in the board's units (see AchievementsOverlay.cpp).
    static engine::Rect parchment() { return {15, 21, 382, 266}; }

    desktop::HostTexts texts;
};

TEST_P(GameServicesLayoutTest, EveryAchievementFitsItsCellOnEveryPageAndTheCellsStayOnTheParchment)
{
    desktop::AchievementsOverlay::Wins wins{};
    for (std::size_t i = 0; i < wins.size(); i += 2) wins[i] = kSomeDay;  // won and not, side by side
    desktop::AchievementsOverlay* list = desktop::AchievementsOverlay::create(wins, texts);
    ASSERT_NE(list, nullptr);
    expectFits(list->board(), "the board");
    for (int page = 0; page < desktop::AchievementsOverlay::kPageCount; ++page) {
        list->showPage(page);
        for (engine::Node* cell : list->cells()->getChildren()) {
            const std::string where = std::string(GetParam()) + ", slot " + std::to_string(cell->getTag());
            expectFits(cell, where);
            const engine::Rect box = cell->boundingBox();
            EXPECT_TRUE(parchment().containsPoint(box.origin) && parchment().containsPoint({box.getMaxX(), box.getMaxY()})) << where;
            for (engine::Node* other : list->cells()->getChildren()) {
                if (other == cell) continue;
                EXPECT_FALSE(box.intersectsRect(other->boundingBox())) << where << " and " << other->getTag();
            }
        }
    }
    list->cleanup();  // never opened: its buttons let go of it
}

TEST_P(GameServicesLayoutTest, TheBestScoresAndTheirEmptyLineFit)
{
    std::vector<desktop::BestScore> scores;
    for (int i = 0; i < 10; ++i) scores.push_back({2147483647 - i * 1000000, kSomeDay - i * 86400});
    desktop::LeaderboardOverlay* full = desktop::LeaderboardOverlay::create(scores, texts);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->rows()->getChildrenCount(), 10u);
    expectFits(full->board(), std::string(GetParam()) + ", ten best");
    full->cleanup();
    desktop::LeaderboardOverlay* empty = desktop::LeaderboardOverlay::create({}, texts);
    ASSERT_NE(empty, nullptr);
    expectFits(empty->board(), std::string(GetParam()) + ", none yet");
    empty->cleanup();
}

TEST_P(GameServicesLayoutTest, EveryAchievementsNoticeFitsItsPlank)
{
    for (int slot = 1; slot <= config::kAchievementSlotCount; ++slot) {
        desktop::UnlockNotices notices(texts);  // each one by itself, at once
        notices.show(slot);
        ASSERT_NE(notices.showing(), nullptr);
        expectFits(notices.showing(), std::string(GetParam()) + ", notice " + std::to_string(slot));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameServicesLayoutTest, ::testing::ValuesIn(LANGUAGE_CODES, LANGUAGE_CODES + std::size(LANGUAGE_CODES) - 1),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
