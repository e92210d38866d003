// Every level layout the game ships ("Level*.scene"), read through the game's loaders with the real
// sheets, against the design rules a file can be checked for: its background slots, objects that
// wear their kind's picture, everything on screen below the winch and within the claw's swing, no
// two pictures overlapping, and a field worth the money the layout's level asks for. A 4:3 screen
// shows the whole field; a wider one shows the same field in its middle, with room for extras at
// the sides that the field's worth does not count on.
#include <algorithm>
#include <compare>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/objects/BoneSprite.h"
#include "Classes/objects/GemSprite.h"
#include "Classes/objects/GoldSprite.h"
#include "Classes/objects/MouseSprite.h"
#include "Classes/objects/SkullSprite.h"
#include "Classes/objects/StoneSprite.h"
#include "Classes/objects/TNTSprite.h"
#include "Classes/objects/TreasureBagSprite.h"
#include "Classes/scenery/BackgroundSprite.h"
#include "GameFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "foundation/SceneFileUtils.h"

namespace {

// The money each layout's level must earn, layouts 1 to 10.
const std::map<int, float> kStepOfLayout = {{1, 650},  {2, 545},  {3, 815},  {4, 1085},  {5, 1355},
                                            {6, 1625}, {7, 1895}, {8, 2165}, {9, 2435}, {10, 2705}};
// Levels 11 and up replay layouts 4 to 10, each asking this much.
constexpr int kFirstReplayedLayout = 4;
constexpr float kReplayStep = 2705;
// A field must hold this many times the step, so that a player can miss some of it.
constexpr float kFieldToStep = 1.8f;

// What matters lies in the width a 4:3 screen shows, centred on every wider one.
constexpr float kCentralWidth = config::kDesignHeight * 4 / 3;
// The winch and the banner fill the screen above this height.
constexpr float kTopOfField = 240;
// The winch stands at (W/2, 276); the claw turns 26 below it and swings ±75° from straight down.
constexpr float kPivotHeight = 250;
constexpr float kSwingDegrees = 75;

struct Screen {
    const char* name;
    engine::Size pixels;
};
// The first is 4:3, where the screen is just the central view.
const Screen kScreens[] = {{"4:3", {1024, 768}}, {"16:9", {1136, 640}}, {"21:9", {2560, 1080}}};

std::filesystem::path layoutFolder() { return std::filesystem::path(QZ_RESOURCE_DIR) / "ccb"; }

struct LayoutName {
    int layout = 0;
    char variant = 0;
    auto operator<=>(const LayoutName&) const = default;
};

constexpr std::string_view kLayoutPrefix = "Level";

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "Level", the layout's number and its variant's letter, as in "Level10c"; nothing else.
std::optional<LayoutName> parseLayoutName(std::string_view name)
{
    if (!name.starts_with(kLayoutPrefix)) return std::nullopt;
    name.remove_prefix(kLayoutPrefix.size());
    if (name.starts_with('0')) return std::nullopt;  // the level scene asks for "Level%d%c"
    LayoutName parsed;
    std::size_t digits = 0;
    for (; digits < name.size() && digits < 4 && isDigit(name[digits]); ++digits)
        parsed.layout = parsed.layout * 10 + (name[digits] - '0');
    if (digits == 0 || name.size() != digits + 1 || !std::islower(static_cast<unsigned char>(name[digits]))) return std::nullopt;
    parsed.variant = name[digits];
    return parsed;
}

// The shipped files that are meant as layouts ("Level" and a digit, unlike "LevelScene"), by
// layout and variant; a name that does not parse comes last.
std::vector<std::string> shippedLayouts()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(layoutFolder(), error)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".scene" && name.starts_with(kLayoutPrefix) && name.size() > kLayoutPrefix.size() &&
            isDigit(name[kLayoutPrefix.size()]))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::optional<LayoutName> x = parseLayoutName(a), y = parseLayoutName(b);
        if (x && y) return *x < *y;
        return x.has_value() > y.has_value() || (!x && !y && a < b);
    });
    return names;
}

struct Kind {
    std::string name;
    std::string restingFrame;  // the picture its collision outline is made for
};

Kind kindOf(LevelObject* object)
{
    const auto numbered = [](const char* stem, int number) { return stem + std::to_string(number); };
    if (auto* gold = dynamic_cast<GoldSprite*>(object))
        return {numbered("gold of size ", gold->getSize()), gold->getSize() % 2 == 1 ? "gold-0-0.png" : "gold-1-0.png"};
    if (dynamic_cast<GemSprite*>(object)) return {"diamond", "diamond-0.png"};
    if (auto* stone = dynamic_cast<StoneSprite*>(object))
        return {numbered("stone of type ", stone->getType()), numbered("stone-", stone->getType()) + ".png"};
    if (auto* bone = dynamic_cast<BoneSprite*>(object))
        return {numbered("bone of type ", bone->getBoneType()), numbered("bone-", bone->getBoneType()) + ".png"};
    if (auto* mouse = dynamic_cast<MouseSprite*>(object))
        return {numbered("mouse of type ", mouse->getType()), mouse->getType() == 1 ? "gem-mouse-0.png" : "mouse-0.png"};
    if (dynamic_cast<SkullSprite*>(object)) return {"skull", "skull.png"};
    if (dynamic_cast<TNTSprite*>(object)) return {"TNT", "tnt.png"};
    if (dynamic_cast<TreasureBagSprite*>(object)) return {"treasure bag", "treasure-bag.png"};
    return {"unknown level object", ""};
}

std::string describe(LevelObject* object)
{
    std::ostringstream text;
    text << kindOf(object).name << " at (" << object->getPositionX() << ", " << object->getPositionY() << ")";
    return text.str();
}

// The ground an object covers in world space: its collision rectangle, and for a mouse the whole
// lane it patrols (from its start to 180 units to the side it first runs to).
engine::Rect groundOf(LevelObject* object)
{
    engine::Rect rect = object->getCollisionRectangle();
    if (engine::Node* parent = object->getParent()) rect.origin = parent->convertToWorldSpace(rect.origin);
    if (auto* mouse = dynamic_cast<MouseSprite*>(object)) {
        rect.size.width += MouseSprite::kRunDistance;
        if (mouse->getStartDir() == MouseSprite::kRunLeft) rect.origin.x -= MouseSprite::kRunDistance;
    }
    return rect;
}

bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() && b.getMinY() < a.getMaxY();
}

class ShippedLevelLayoutTest : public gametest::GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        engine::FileUtils::getInstance().setSearchPaths(paths);
        GameApplication().registerLoaders();
        for (const char* sheet : {"level-sheet.plist", "explosion-sheet.plist", "scenery-sheet.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    }

    // The layout read for a window of `pixels`; its root, or null.
    engine::RefPtr<engine::Node> open(const engine::Size& pixels)
    {
        engine::Director& director = engine::Director::getInstance();
        director.setFrameSize(pixels);
        director.setDesignResolutionSize(config::kDesignWidth, config::kDesignHeight, engine::ResolutionPolicy::FixedHeight);
        return engine::RefPtr<engine::Node>(nembrisk::SceneFileUtils::sharedUtils()->openNode(GetParam().c_str()));
    }

    // The root's children other than the two background slots, as level objects (null for any
    // child that is not one).
    static std::vector<LevelObject*> objectsOf(engine::Node* root)
    {
        std::vector<LevelObject*> objects;
        for (engine::Node* child : root->getChildren()) {
            if (child->getTag() == 26 || child->getTag() == 43) continue;
            objects.push_back(dynamic_cast<LevelObject*>(child));
        }
        return objects;
    }

    static float windowWidth() { return engine::Director::getInstance().getWinSize().width; }

    static bool inCentralView(const engine::Rect& ground)
    {
        const float centre = windowWidth() / 2, slack = 0.01f;
        return ground.getMinX() >= centre - kCentralWidth / 2 - slack && ground.getMaxX() <= centre + kCentralWidth / 2 + slack;
    }
};

TEST(ShippedLevelLayoutSetTest, TheFirstLayoutShipsAndEveryLayoutHasAllThreeVariants)
{
    const std::vector<std::string> names = shippedLayouts();
    std::map<int, std::set<char>> variants;
    for (const std::string& name : names) {
        const std::optional<LayoutName> parsed = parseLayoutName(name);
        if (!parsed) {
            ADD_FAILURE() << name << ".scene is not named Level, a layout number and a variant letter";
            continue;
        }
        variants[parsed->layout].insert(parsed->variant);
    }
    EXPECT_TRUE(variants.count(1)) << "the first layout is missing";
    // The level scene picks a, b or c at random: all three must be there.
    for (const auto& [layout, letters] : variants) {
        EXPECT_EQ(letters, (std::set<char>{'a', 'b', 'c'})) << "layout " << layout << " needs exactly the variants a, b and c";
        EXPECT_TRUE(kStepOfLayout.count(layout)) << "layout " << layout << " is not one of the layouts 1 to 10";
    }
}

TEST_P(ShippedLevelLayoutTest, ItsRootHoldsTheDayAndNightBackgroundSlots)
{
    engine::RefPtr<engine::Node> root = open(kScreens[0].pixels);
    ASSERT_NE(root.get(), nullptr) << "the layout does not read";
    const engine::Node& rootNode = *root;
    EXPECT_EQ(typeid(rootNode), typeid(engine::Node)) << "the root is a plain Node";
    // Its children's percentages are of the window.
    EXPECT_FLOAT_EQ(root->getContentSize().width, windowWidth());
    EXPECT_FLOAT_EQ(root->getContentSize().height, config::kDesignHeight);

    struct Slot {
        int holder, sprite;
        const char* light;
        bool visible;
    };
    std::ifstream file(layoutFolder() / (GetParam() + ".scene"));
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(document.is_discarded());
    std::set<int> types;
    for (const Slot& slot : {Slot{26, 13, "day", true}, Slot{43, 42, "night", false}}) {
        SCOPED_TRACE("background slot " + std::to_string(slot.holder));
        engine::Node* holder = root->getChildByTag(slot.holder);
        ASSERT_NE(holder, nullptr);
        auto* sprite = dynamic_cast<BackgroundSprite*>(holder->getChildByTag(slot.sprite));
        ASSERT_NE(sprite, nullptr) << "a BackgroundSprite tagged " << slot.sprite;
        EXPECT_EQ(sprite->isVisible(), slot.visible);
        EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, 0.5f);
        const engine::Vec2 centre = holder->convertToWorldSpace(sprite->getPosition());
        EXPECT_FLOAT_EQ(centre.x, windowWidth() / 2) << "the background is centred";
        EXPECT_FLOAT_EQ(centre.y, config::kDesignHeight / 2) << "the background is centred";
        EXPECT_GE(sprite->getType(), 0) << "a landscape of the five";
        EXPECT_LE(sprite->getType(), 4) << "a landscape of the five";
        types.insert(sprite->getType());

        // The picture itself may not be drawn yet; the file must name the landscape of its type.
        std::string texture;
        for (const nlohmann::json& child : document["root"]["children"]) {
            if (child.value("tag", -1) != slot.holder) continue;
            for (const nlohmann::json& inner : child.value("children", nlohmann::json::array()))
                if (inner.value("tag", -1) == slot.sprite) texture = inner.value("texture", "");
        }
        EXPECT_EQ(texture, "landscape-" + std::to_string(sprite->getType()) + "-" + slot.light + ".png");
    }
    EXPECT_EQ(types.size(), 1u) << "the day and the night landscape are the same place";
}

TEST_P(ShippedLevelLayoutTest, ItsLandscapesAreThoseLaidOutInTheSceneryFileOfItsType)
{
    // Scenery<type>.scene is where a landscape pair is laid out; tools/copy_scenery.sh copies it here.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path);
        return nlohmann::json::parse(file, nullptr, false);
    };
    const nlohmann::json layout = read(layoutFolder() / (GetParam() + ".scene"));
    ASSERT_FALSE(layout.is_discarded());
    const nlohmann::json& children = layout["root"]["children"];
    ASSERT_GE(children.size(), 2u);
    const int type = children[0]["children"][0]["custom"].value("type", -1);
    const nlohmann::json scenery = read(layoutFolder() / ("Scenery" + std::to_string(type) + ".scene"));
    ASSERT_FALSE(scenery.is_discarded()) << "no Scenery file for type " << type;
    const nlohmann::json& holders = scenery["root"]["children"];
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(children[0], holders[0]) << "the day landscape differs from Scenery" << type << " (run tools/copy_scenery.sh)";
    EXPECT_EQ(children[1], holders[1]) << "the night landscape differs from Scenery" << type << " (run tools/copy_scenery.sh)";
}

TEST_P(ShippedLevelLayoutTest, ItsLandscapesHoldTheChildrenTheirTypeAnimates)
{
    engine::RefPtr<engine::Node> root = open(kScreens[0].pixels);
    ASSERT_NE(root.get(), nullptr) << "the layout does not read";
    const std::map<int, std::vector<int>> tagsOfType = {
        {0, {45, 27, 28, 29}}, {1, {30, 31}}, {2, {32, 33, 34, 35}}, {3, {36}}, {4, {37, 38, 39}}};
    for (const auto& [holderTag, spriteTag] : {std::pair{26, 13}, std::pair{43, 42}}) {
        engine::Node* holder = root->getChildByTag(holderTag);
        ASSERT_NE(holder, nullptr);
        auto* sprite = dynamic_cast<BackgroundSprite*>(holder->getChildByTag(spriteTag));
        ASSERT_NE(sprite, nullptr);
        const auto tags = tagsOfType.find(sprite->getType());
        ASSERT_NE(tags, tagsOfType.end());
        for (int tag : tags->second)
            EXPECT_NE(dynamic_cast<engine::Sprite*>(sprite->getChildByTag(tag)), nullptr)
                << "landscape " << spriteTag << " of type " << sprite->getType() << " has no sprite tagged " << tag;
    }
}

TEST_P(ShippedLevelLayoutTest, EveryOtherChildIsALevelObjectWearingItsKindsPicture)
{
    engine::RefPtr<engine::Node> root = open(kScreens[0].pixels);
    ASSERT_NE(root.get(), nullptr) << "the layout does not read";
    const std::vector<LevelObject*> objects = objectsOf(root.get());
    EXPECT_FALSE(objects.empty());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ASSERT_NE(objects[i], nullptr) << "child " << i << " of the objects is not a level object";
        const std::string frame = kindOf(objects[i]).restingFrame;
        EXPECT_TRUE(objects[i]->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName(frame)))
            << describe(objects[i]) << " does not show " << frame;
        EXPECT_GT(objects[i]->getNumberOfPolygonPoint(), 0) << describe(objects[i]) << " has no outline the claw can touch";
    }
}

TEST_P(ShippedLevelLayoutTest, EveryObjectLiesOnScreenBelowTheWinchWithinTheClawsSwing)
{
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        engine::RefPtr<engine::Node> root = open(screen.pixels);
        ASSERT_NE(root.get(), nullptr) << "the layout does not read";
        const float centre = windowWidth() / 2;
        for (LevelObject* object : objectsOf(root.get())) {
            if (!object) continue;  // told by the test above
            const engine::Rect ground = groundOf(object);
            EXPECT_GE(ground.getMinX(), 0) << describe(object) << " reaches off the left of the screen";
            EXPECT_LE(ground.getMaxX(), windowWidth()) << describe(object) << " reaches off the right of the screen";
            EXPECT_LE(ground.getMaxY(), kTopOfField) << describe(object) << " reaches up among the winch and the banner";
            EXPECT_GE(ground.getMinY(), 0) << describe(object) << " reaches below the screen";

            // The claw reaches an object when some of it lies within the swing: its lower corner
            // nearest the middle, or its lower edge where that spans the middle.
            const float nearestX = std::clamp(centre, ground.getMinX(), ground.getMaxX());
            const float degrees =
                std::atan2(std::fabs(nearestX - centre), kPivotHeight - ground.getMinY()) * 180 / std::numbers::pi_v<float>;
            EXPECT_LE(degrees, kSwingDegrees) << describe(object) << " lies outside the claw's swing";
        }
    }
}

TEST_P(ShippedLevelLayoutTest, NoTwoObjectsCoverTheSameGround)
{
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        engine::RefPtr<engine::Node> root = open(screen.pixels);
        ASSERT_NE(root.get(), nullptr) << "the layout does not read";
        std::vector<LevelObject*> objects = objectsOf(root.get());
        objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            for (std::size_t j = i + 1; j < objects.size(); ++j) {
                EXPECT_FALSE(overlap(groundOf(objects[i]), groundOf(objects[j])))
                    << describe(objects[i]) << " overlaps " << describe(objects[j]);
            }
        }
    }
}

TEST_P(ShippedLevelLayoutTest, ItsFieldInTheCentralViewIsWorthEnoughMoreThanTheStep)
{
    const std::optional<LayoutName> name = parseLayoutName(GetParam());
    ASSERT_TRUE(name);
    const auto step = kStepOfLayout.find(name->layout);
    ASSERT_NE(step, kStepOfLayout.end()) << "no step known for layout " << name->layout;
    // Replayed layouts must also pay for the later levels' step.
    const float demanded = name->layout >= kFirstReplayedLayout ? std::max(step->second, kReplayStep) : step->second;

    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        engine::RefPtr<engine::Node> root = open(screen.pixels);
        ASSERT_NE(root.get(), nullptr) << "the layout does not read";
        // Values with no power-up; a bag counts as its poorest content (its own value is 0).
        float field = 0;
        int count = 0;
        for (LevelObject* object : objectsOf(root.get())) {
            if (!object || !inCentralView(groundOf(object))) continue;
            field += object->getValue();
            ++count;
        }
        if (&screen == &kScreens[0]) {
            std::ostringstream figures;
            figures << std::fixed << std::setprecision(0) << GetParam() << ": " << count << " objects, field value " << field
                    << " = " << std::setprecision(2) << field / step->second << " x the step of " << std::setprecision(0)
                    << step->second;
            std::cout << figures.str() << std::endl;
        }
        EXPECT_GE(field, kFieldToStep * demanded) << "the field holds " << field << "; the level asks for " << demanded
                                                  << ", so the field must hold at least " << kFieldToStep * demanded;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelLayoutTest, ::testing::ValuesIn(shippedLayouts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
