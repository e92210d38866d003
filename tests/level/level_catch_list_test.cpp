// The catch list at the end of a passed level, drawn offscreen with real text at 1136 × 640: one
// line per kind that earned money, a picture and its amount, coming one a second and sinking out
// of view. Frame by frame from the end of play to the shop, no two lines touch. A sheet of six
// moments is kept under the build folder (screenshots/level/ending-catch-list.png) to look at.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/host/ProjectUtils.h"
#include "Classes/level/LevelScene.h"
#include "Classes/state/Level.h"
#include "Classes/state/Statistics.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextModule.h"
#include "level_fixture.h"
#include "support/ContactSheet.h"

namespace leveltest {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

// A level that caught something of every kind, the long amounts beside the short ones.
struct Earned {
    LEVEL_OBJECT kind;
    int money;
};
constexpr Earned kEveryKind[] = {
    {LEVEL_OBJECT_DIAMOND, 1800}, {LEVEL_OBJECT_GOLD, 12000}, {LEVEL_OBJECT_TREASURE_BAG, 2200}, {LEVEL_OBJECT_SKULL, 20},
    {LEVEL_OBJECT_BONE, 14},      {LEVEL_OBJECT_STONE, 536},  {LEVEL_OBJECT_MOUSE, 2},          {LEVEL_OBJECT_TNT, 1},
};

bool shopAsked = false;

// One line of the list: its amount (on the running scene) and its picture (on the level).
struct Line {
    engine::Label* amount = nullptr;
    engine::Sprite* picture = nullptr;
};

std::string nameOf(const Line& line)
{
    if (line.amount) return line.amount->getString();
    return line.picture ? "a picture without its amount" : "nothing";
}

engine::Rect onScreen(const engine::Node* node)
{
    const engine::Rect box = node->boundingBox();
    const engine::Node* parent = node->getParent();
    return {parent ? parent->convertToWorldSpace(box.origin) : box.origin, box.size};
}

class LevelCatchListTest : public LevelPictureTest {
protected:
    void SetUp() override
    {
        LevelPictureTest::SetUp();
        ASSERT_TRUE(openWindow({kWidth, kHeight}));
        writeLayout("1a", object("StoneSprite", 40, 40, R"("frame": "stone-0.png")"));
        shopAsked = false;
        ProjectUtils::setSceneFactory(SCENE_SHOP, [] {
            shopAsked = true;
            return engine::Scene::create();
        });
    }

    // The lines built since `sceneBefore` and `levelBefore` (the children before the end), in order.
    std::vector<Line> lines(const std::vector<engine::Node*>& sceneBefore, const std::vector<engine::Node*>& levelBefore) const
    {
        auto isNew = [](const std::vector<engine::Node*>& before, engine::Node* child) {
            return std::find(before.begin(), before.end(), child) == before.end();
        };
        std::vector<engine::Label*> amounts;
        for (engine::Node* child : engine::Director::getInstance().getRunningScene()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child); label && isNew(sceneBefore, child)) amounts.push_back(label);
        }
        std::vector<engine::Sprite*> pictures;
        for (engine::Node* child : level()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && !dynamic_cast<engine::Label*>(child) && child->getZOrder() == 1 && isNew(levelBefore, child)) {
                pictures.push_back(sprite);
            }
        }
        std::vector<Line> built(std::max(amounts.size(), pictures.size()));
        for (std::size_t i = 0; i < amounts.size(); ++i) built[i].amount = amounts[i];
        for (std::size_t i = 0; i < pictures.size(); ++i) built[i].picture = pictures[i];
        return built;
    }
};

TEST_F(LevelCatchListTest, NoTwoLinesOfTheCatchListOverlapAtAnyMomentAsTheySink)
{
    startPlaying("1a");
    for (const Earned& earned : kEveryKind) Statistics::sharedInstance()->countMoneyForEachLevelObject(earned.kind, earned.money);
    Level::sharedLevel()->changeMoney(20000);
    const std::vector<engine::Node*> sceneBefore = engine::Director::getInstance().getRunningScene()->getChildren();
    const std::vector<engine::Node*> levelBefore = level()->getChildren();
    engine::NotificationCenter::getInstance().postNotification("run-player-playing-action-done-notification",
                                                               engine::Integer::create(COMPLETION_LEVEL_PASSED));
    const double end = now();

    // Six moments on one sheet: the list filling up and sinking away.
    const double moments[] = {4.6, 5.6, 7.1, 8.6, 10.1, 12.6};
    constexpr int kColumns = 3;
    enginetest::ContactSheet sheet(kColumns, 2, kWidth, kHeight);
    std::size_t photographed = 0;

    const engine::Rect window({0, 0}, engine::Director::getInstance().getWinSize());
    std::size_t mostLines = 0;
    std::vector<std::string> overlaps;
    while (!shopAsked && now() - end < 15) {
        step();
        if (!level()) break;
        const std::vector<Line> built = lines(sceneBefore, levelBefore);
        mostLines = std::max(mostLines, built.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            for (std::size_t j = i + 1; j < built.size(); ++j) {
                for (const engine::Node* a : {static_cast<engine::Node*>(built[i].amount), static_cast<engine::Node*>(built[i].picture)}) {
                    for (const engine::Node* b : {static_cast<engine::Node*>(built[j].amount), static_cast<engine::Node*>(built[j].picture)}) {
                        // Off the bottom the lines come to rest, one on the other, unseen.
                        if (!a || !b || !window.intersectsRect(onScreen(a)) || !window.intersectsRect(onScreen(b))) continue;
                        if (!onScreen(a).intersectsRect(onScreen(b))) continue;
                        std::ostringstream what;
                        what.precision(3);
                        what << "at " << now() - end << " s: line " << i << " (" << nameOf(built[i]) << ") and line " << j << " ("
                             << nameOf(built[j]) << ")";
                        overlaps.push_back(what.str());
                    }
                }
            }
        }
        if (photographed < std::size(moments) && now() - end >= moments[photographed]) {
            const int cell = static_cast<int>(photographed);
            EXPECT_TRUE(sheet.placeRunningScene(*camera_.target, cell / kColumns, cell % kColumns)) << "moment " << cell;
            ++photographed;
        }
    }
    EXPECT_TRUE(shopAsked) << "the shop follows the list";
    EXPECT_EQ(mostLines, std::size(kEveryKind)) << "a line for every kind";
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlapping moments, the first " << (overlaps.empty() ? "" : overlaps.front());
    EXPECT_EQ(photographed, std::size(moments));

    const std::filesystem::path folder = std::filesystem::path(QZ_SCREENSHOT_DIR) / "level";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "ending-catch-list.png").string();
    EXPECT_TRUE(sheet.save(path)) << path;
    std::cout << "catch list sheet: " << path << std::endl;
}

} // namespace
} // namespace leveltest
