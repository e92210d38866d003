// The menu's achievements and leaderboard buttons on the desktop: the lists open over the menu in
// the game's look from the record in the data folder, turn their pages, keep every touch from the
// menu below, and close with the back key, the close button or a tap outside the board.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "desktop/DesktopHostPlatform.h"
#include "desktop/services/AchievementsOverlay.h"
#include "desktop/services/LeaderboardOverlay.h"
#include "desktop/services/LocalGameServices.h"
#include "desktop/services/ServiceTexts.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "foundation/HostCalls.h"
#include "menu/menu_fixture.h"

namespace {

constexpr int64_t kNewYear = 1767225600;  // 2026-01-01 00:00 UTC
// Adding whole days to kNewYear stays at midnight UTC, so the expected dates can be counted by
// hand: 40 days after 1 January is day 41 of the year, which is 10 February.
constexpr int64_t kOneDay = 86400;

// Opens the lists the way a player does, through the menu's own buttons, and reads them back from
// the scene tree. The data behind them is written straight into the services of the installed
// host, so a test can choose scores and days without playing a game.
class GameServicesListsTest : public menutest::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("services-sheet.plist");
        // The desktop's own host, its game services reading the test's data folder.
        desktop::DesktopHostPlatform::install([this](const std::string& method, const std::vector<std::string>&) { hostCalls.push_back(method); },
                                              false, [](const std::string&) {});
        // Cleared last, so what setting up wrote to the log is not counted by a test.
        clearLog();
    }
    void TearDown() override
    {
        // The backend's callback captures this fixture, so it is dropped before the base class
        // takes the rest down.
        nembrisk::setHostStringCallBackend({});
        MenuTest::TearDown();
    }

    static desktop::LocalGameServices& services()
    {
        // The cast is unchecked: it holds only while the current host is the one SetUp installed.
        return static_cast<desktop::DesktopHostPlatform&>(HostPlatform::current()).services();
    }

    // The player folds the left group out and presses one of its buttons; the list slides in.
    void pressLeftGroupButton(engine::ControlButton* button)
    {
        // The group needs its half second to fold out before its button is pressed, and the list
        // 1.2 seconds to slide in before a test looks at it.
        tap({20, 20});
        runFor(0.5);
        press(button);
        runFor(1.2);
    }
    template <class List>
    List* openList()
    {
        // Opens nothing itself: it looks at the top dialog and gives null when there is none or
        // when it is of another type, so callers assert on the result.
        return dynamic_cast<List*>(topDialog());
    }

    // Looks at direct children only and passes over a node of that name that is not a label. A
    // missing label comes back as a text naming it, such as "(no when)", so the failed comparison
    // tells which one was absent.
    static std::string textOf(engine::Node* parent, const std::string& name)
    {
        for (engine::Node* child : parent->getChildren()) {
            if (child->getName() == name) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
            }
        }
        return "(no " + name + ")";
    }
};

TEST_F(GameServicesListsTest, TheAchievementsButtonListsAllFortyFourTenAPageWithTheirDays)
{
    // The wins are recorded before the menu opens the list. Slots count from 1 and the id table
    // from 0, so index 12 is slot 13.
    services().record().unlock(config::kAchievementIds[0], kNewYear);             // slot 1
    services().record().unlock(config::kAchievementIds[12], kNewYear + 2 * kOneDay);  // slot 13
    services().record().unlock(config::kAchievementIds[43], kNewYear + 40 * kOneDay);  // slot 44
    ASSERT_NE(showMenu(), nullptr);
    pressLeftGroupButton(menu->getAchievementBtn());
    auto* list = openList<desktop::AchievementsOverlay>();
    ASSERT_NE(list, nullptr) << "the achievements list is the top dialog over the menu";
    EXPECT_EQ(hostCalls.back(), "showAchievements");
    EXPECT_EQ(list->titleLabel()->getString(), "Achievements");

    std::vector<int> seen;
    for (int page = 0; page < desktop::AchievementsOverlay::kPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        EXPECT_EQ(list->page(), page);
        EXPECT_EQ(list->backButton()->isVisible(), page > 0) << "nothing to go back to on the first page";
        EXPECT_EQ(list->forwardButton()->isVisible(), page < desktop::AchievementsOverlay::kPageCount - 1);
        const std::vector<engine::Node*>& cells = list->cells()->getChildren();
        // Forty-four slots at ten a page make four full pages and a last one of four.
        EXPECT_EQ(cells.size(), page < 4 ? 10u : 4u);
        for (engine::Node* cell : cells) {
            // A cell carries its slot number as its tag, which ties its texts to the right
            // achievement whatever its position.
            const int slot = cell->getTag();
            seen.push_back(slot);
            EXPECT_EQ(textOf(cell, "name"), desktop::achievementName(services().texts(), slot));
            EXPECT_EQ(textOf(cell, "how"), desktop::achievementHow(services().texts(), slot));
        }
        if (page == 0) {
            EXPECT_EQ(textOf(cells[0], "when"), "1 Jan 2026") << "won on new year's day";
            EXPECT_EQ(textOf(cells[1], "when"), "Not yet");
            EXPECT_EQ(textOf(cells[0], "name"), "Pocket Money");
            EXPECT_EQ(textOf(cells[0], "how"), "Have more than $5,000 in one game.");
        }
        // Page 1 starts at slot 11, so its third cell is slot 13; by the same count the fourth
        // cell of page 4, which starts at 41, is slot 44.
        if (page == 1) {
            EXPECT_EQ(textOf(cells[2], "when"), "3 Jan 2026") << "slot 13: ten levels";
        }
        if (page == 4) {
            EXPECT_EQ(textOf(cells[3], "when"), "10 Feb 2026") << "slot 44: dynamite from a bag";
        }
        // The last page has no forward button to press, so the loop ends with that page still
        // showing, and the step back after it must land on page 3.
        if (list->forwardButton()->isVisible()) {
            press(list->forwardButton());
            step();
        }
    }
    std::vector<int> everySlot;
    for (int slot = 1; slot <= config::kAchievementSlotCount; ++slot) everySlot.push_back(slot);
    // Comparing the whole sequence catches a slot that is missing, shown twice or out of order.
    EXPECT_EQ(seen, everySlot) << "every achievement once, in the service's order";

    press(list->backButton());
    EXPECT_EQ(list->page(), 3) << "and back a page";
}

TEST_F(GameServicesListsTest, TheLeaderboardButtonListsTheTenBestWithTheirDaysOrSaysThereAreNone)
{
    ASSERT_NE(showMenu(), nullptr);
    pressLeftGroupButton(menu->getLeaderboardBtn());
    auto* empty = openList<desktop::LeaderboardOverlay>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(hostCalls.back(), "showLeaderBoard");
    EXPECT_EQ(empty->titleLabel()->getString(), "Best Scores");
    EXPECT_EQ(empty->rows()->getChildrenCount(), 0u);
    bool saysSo = false;
    for (engine::Node* child : empty->board()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        saysSo = saysSo || (label && label->getString() == services().texts().text("no_scores"));
    }
    EXPECT_TRUE(saysSo) << "an empty list says there is nothing yet";
    // Closed and given time to slide out, because an open list would keep the next touches from
    // the menu.
    empty->close();
    runFor(1.2);

    // Twelve scores reported: the ten best stand, best first.
    for (int score : {1200, 800, 5000, 3100, 990, 7300, 2400, 150, 6100, 4000, 999, 2600}) {
        // Reported out of order, so the list must sort them; of the twelve, 800 and 150 are the
        // lowest and drop out.
        services().submitScore(config::kLeaderboardId, score);
    }
    pressLeftGroupButton(menu->getLeaderboardBtn());
    auto* list = openList<desktop::LeaderboardOverlay>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> scores;
    for (engine::Node* row : list->rows()->getChildren()) scores.push_back(textOf(row, "place") + " " + textOf(row, "score"));
    EXPECT_EQ(scores, (std::vector<std::string>{"1 $7300", "2 $6100", "3 $5000", "4 $4000", "5 $3100", "6 $2600", "7 $2400",
                                                "8 $1200", "9 $999", "10 $990"}));
    EXPECT_EQ(textOf(list->rows()->getChildren().front(), "when"), "1 Jan 2026") << "the manual clock's day";
}

TEST_F(GameServicesListsTest, WhileAListIsOpenTheMenuBelowTakesNoTouch)
{
    ASSERT_NE(showMenu(), nullptr);
    pressLeftGroupButton(menu->getAchievementBtn());
    ASSERT_NE(openList<desktop::AchievementsOverlay>(), nullptr);
    // Taken after the list is open and compared with the count after the press, so earlier log
    // lines naming the scene do not matter.
    const std::size_t before = countLogged("LevelScene");
    press(menu->getStartMenuItem());  // under the board's left edge: on the board, not outside it
    runFor(1);
    EXPECT_EQ(countLogged("LevelScene"), before) << "start did not begin a game";
    EXPECT_EQ(running()->getChildren().front(), menu) << "the menu stays";
    EXPECT_NE(openList<desktop::AchievementsOverlay>(), nullptr) << "a tap on the board leaves the list open";
}

// One way to close a list. The function is a plain pointer, so the lambdas below can capture
// nothing and get the fixture and the list as arguments. It takes the base fixture because
// ClosingAList is declared only after this type.
struct CloseCase {
    const char* name;
    void (*close)(GameServicesListsTest& test, desktop::OverlayDialog& list);
};

// Public forwarders let the CloseCase functions, which stand outside the fixture, tap, press and
// go back.
class ClosingAList : public GameServicesListsTest, public ::testing::WithParamInterface<CloseCase> {
public:
    void tapAt(engine::Vec2 point) { tap(point); }
    void back() { pressBack(); }
    void pressButton(engine::Node* node) { press(node); }
};

TEST_P(ClosingAList, ClosesItAndGivesTheMenuItsTouchesBack)
{
    ASSERT_NE(showMenu(), nullptr);
    // Both lists in one run: the second can open only if closing the first gave the menu its
    // touches back.
    for (engine::ControlButton* button : {menu->getAchievementBtn(), menu->getLeaderboardBtn()}) {
        pressLeftGroupButton(button);
        auto* list = dynamic_cast<desktop::OverlayDialog*>(topDialog());
        ASSERT_NE(list, nullptr);
        GetParam().close(*this, *list);
        runFor(1.5);
        EXPECT_EQ(topDialog(), nullptr) << "the list slid out and is gone, and nothing else opened";
    }
    // The menu answers again: its exit question opens on the back key.
    pressBack();
    step();
    EXPECT_NE(topDialog(), nullptr);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. The casts down to ClosingAList hold because this suite's tests are built on it. For
// the outside tap, 568 less 412 leaves 156 units, 78 on either side of a centred board, so x = 30
// is clear of it.
INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingAList,
    ::testing::Values(CloseCase{"BackKey", [](GameServicesListsTest& test, desktop::OverlayDialog&) {
                                    static_cast<ClosingAList&>(test).back();
                                }},
                      CloseCase{"CloseButton", [](GameServicesListsTest& test, desktop::OverlayDialog& list) {
                                    static_cast<ClosingAList&>(test).pressButton(list.closeButton());
                                }},
                      CloseCase{"TapOutsideTheBoard", [](GameServicesListsTest& test, desktop::OverlayDialog&) {
                                    // The left edge of a 568-unit-wide window, beside the 412-unit board.
                                    static_cast<ClosingAList&>(test).tapAt({30, 160});
                                }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

} // namespace
