#pragma once
// The shop on its real scene file and art, on the manual clock: a host that records what the shop
// asks of it, the achievement reports, and stand-ins for the level and the menu that note when
// they were asked for. Tests read as the player's story: open the shop, tap an item, tap again,
// press next level.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameFixture.h"
#include "support/Screenshots.h"

namespace engine {
class Node;
}
class ShopScene;

namespace shoptest {

// Host calls the shop makes, in order: "showRateAppPrompt", "locateBannerAds 0 1",
// "showInterstitial", "performFullScreen".
struct HostLog {
    std::vector<std::string> calls;
    std::size_t count(const std::string& call) const;
};

struct AchievementReport {
    int type;
    int value;
    int item;
    bool operator==(const AchievementReport&) const = default;
};

class ShopTest : public gametest::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A game at `level` (the level about to be played) with `money`, and the shop opened on it
    // (one frame run). The random generator is seeded with `seed` just before.
    ShopScene* openShop(int level, float money, long seed = 1);
    ShopScene* shop() const;

    // The centre of an item's slot on screen: a tap there with any y counts for it.
    engine::Vec2 slotCentre(int type, float y = 160) const;
    void tapItem(int type, float y = 160);
    // The item's price (its node tag), or -1 without the item.
    int priceOf(int type) const;
    bool offered(int type) const;
    // The first item on offer, or -1.
    int firstOffered() const;
    // Makes item `type` cost `price` and be on offer (a set-up for the purchase stories).
    void offer(int type, int price);

    // Game time from now until the stand-in of `sceneType` is asked for, running frames; -1 within `limit`.
    double secondsUntilAsked(int sceneType, double limit = 5);
    int timesAsked(int sceneType) const;

    std::string text(const char* key) const;
    std::string sellerAnimation() const;

    std::shared_ptr<HostLog> host;
    std::vector<AchievementReport> reports;
};

// A shop test that also draws: the text module and a camera on the director's frame, whose
// pictures are kept among the shop's screenshots.
class ShopPictureTest : public ShopTest {
protected:
    // The stage is cleared, then the engine's textures go while their renderer still lives.
    void TearDown() override;
    // From SetUp, after ShopTest::SetUp: false when no target could be made.
    bool openWindow(enginetest::WindowSize size);

    enginetest::ScreenshotCamera camera_;
};

} // namespace shoptest
