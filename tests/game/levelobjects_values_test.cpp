// Weights, values, catch sounds and hanging positions of every kind, read with and without the
// power-ups that change them.
#include <functional>
#include <ostream>
#include <string>

#include "Classes/host/ProjectUtils.h"
#include "levelobjects_fixture.h"

namespace {

using gametest::LevelObjectTest;

// A row with this weight skips the weight check in the test below; the exact float comparison
// works because both sides use this same constant.
constexpr float kRandomWeight = -100;  // the bag's weight is drawn, see the behaviour tests

// One row is one object kind read under one set of power-ups. The object comes from a function
// taking the fixture, because the table is built before any test, and so any fixture, exists.
struct KindCase {
    const char* name;
    std::function<LevelObject*(LevelObjectTest&)> make;
    int bits;  // power-ups owned
    float weight;
    float value;
    const char* sound;  // from playSound, empty for none
    LEVEL_OBJECT tag;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class KindNumbers : public LevelObjectTest, public ::testing::WithParamInterface<KindCase> {};

// The name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; }

// The book triples a stone, 11 to 33 and 20 to 60, while the polish lifts a diamond from 600 to
// 900. A diamond mouse is worth its own 2 plus the diamond, 602 or 902, and the plain mouse stays
// at 2 even with the polish owned. A stone of unknown type keeps weight 7 and pays 10 although the
// book is owned. Gold of 250 still has the normal sound; the high one begins here at 500.
const KindCase kKinds[] = {
    {"Gold0", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 0}}); }, 0, 3, 50, "normal-value.mp3", LEVEL_OBJECT_GOLD},
    {"Gold1", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 1}}); }, 0, 5, 100, "normal-value.mp3", LEVEL_OBJECT_GOLD},
    {"Gold2", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 2}}); }, 0, 7, 250, "normal-value.mp3", LEVEL_OBJECT_GOLD},
    {"Gold3", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 3}}); }, 0, 9, 500, "high-value.mp3", LEVEL_OBJECT_GOLD},
    {"Diamond", [](LevelObjectTest& t) { return t.make<GemSprite>({{"type", 2}}); }, 0, 2, 600, "high-value.mp3", LEVEL_OBJECT_DIAMOND},
    {"PolishedDiamond", [](LevelObjectTest& t) { return t.make<GemSprite>(); }, BIT_DIAMOND_POLISH, 2, 900, "high-value.mp3", LEVEL_OBJECT_DIAMOND},
    {"SmallStone", [](LevelObjectTest& t) { return t.make<StoneSprite>({{"type", 0}}); }, 0, 7, 11, "low-value.mp3", LEVEL_OBJECT_STONE},
    {"BigStone", [](LevelObjectTest& t) { return t.make<StoneSprite>({{"type", 1}}); }, 0, 9, 20, "low-value.mp3", LEVEL_OBJECT_STONE},
    {"SmallStoneWithBook", [](LevelObjectTest& t) { return t.make<StoneSprite>({{"type", 0}}); }, BIT_ROCK_BOOK, 7, 33, "low-value.mp3", LEVEL_OBJECT_STONE},
    {"BigStoneWithBook", [](LevelObjectTest& t) { return t.make<StoneSprite>({{"type", 1}}); }, BIT_ROCK_BOOK, 9, 60, "low-value.mp3", LEVEL_OBJECT_STONE},
    {"UnknownStoneWithBook", [](LevelObjectTest& t) { return t.make<StoneSprite>({{"type", 5}}); }, BIT_ROCK_BOOK, 7, 10, "low-value.mp3", LEVEL_OBJECT_STONE},
    {"Bone", [](LevelObjectTest& t) { return t.make<BoneSprite>({{"boneType", 2}}); }, 0, 3, 7, "low-value.mp3", LEVEL_OBJECT_BONE},
    {"Skull", [](LevelObjectTest& t) { return t.make<SkullSprite>(); }, 0, 2, 20, "low-value.mp3", LEVEL_OBJECT_SKULL},
    {"TNT", [](LevelObjectTest& t) { return t.make<TNTSprite>(); }, 0, 2, 1, "low-value.mp3", LEVEL_OBJECT_TNT},
    {"Mouse", [](LevelObjectTest& t) { return t.make<MouseSprite>({{"type", 0}}); }, BIT_DIAMOND_POLISH, 3, 2, "", LEVEL_OBJECT_MOUSE},
    {"DiamondMouse", [](LevelObjectTest& t) { return t.make<MouseSprite>({{"type", 1}}); }, 0, 5, 602, "", LEVEL_OBJECT_MOUSE},
    {"PolishedDiamondMouse", [](LevelObjectTest& t) { return t.make<MouseSprite>({{"type", 1}}); }, BIT_DIAMOND_POLISH, 5, 902, "", LEVEL_OBJECT_MOUSE},
    {"TreasureBag", [](LevelObjectTest& t) { return t.make<TreasureBagSprite>(); }, BIT_LUCKY_CLOVER, kRandomWeight, 0, "normal-value.mp3", LEVEL_OBJECT_TREASURE_BAG},
};

TEST_P(KindNumbers, WeighPayAndSoundAsTheirKind)
{
    const KindCase& c = GetParam();
    // The power-ups are in force before the object is made, so this covers objects that find them
    // already owned. The reverse order has its own test further down.
    Level::sharedLevel()->setBitwise(c.bits);
    LevelObject* object = place(c.make(*this), {100, 100});

    EXPECT_EQ(object->getTag(), c.tag);
    if (c.weight != kRandomWeight) {
        EXPECT_FLOAT_EQ(object->getWeight(), c.weight);
    }
    EXPECT_FLOAT_EQ(object->getValue(), c.value);

    // Anything recorded while the object was made and placed would spoil the count of one.
    recordedAudio().clearCalls();
    object->playSound();
    if (*c.sound) {
        // This must be an ASSERT, since back() on an empty list is undefined.
        ASSERT_EQ(recordedAudio().countCalls("playEffect"), 1u);
        EXPECT_EQ(recordedAudio().calls().back().file, c.sound);
        EXPECT_FALSE(recordedAudio().calls().back().flag) << "catch sounds never loop";
    } else {
        // The mice are silent here. Their sound comes from stickClaw, which
        // TheCaughtMouseSoundsByItsLoad checks.
        EXPECT_EQ(recordedAudio().countCalls("playEffect"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindNumbers, ::testing::ValuesIn(kKinds), caseName);

TEST_F(LevelObjectTest, APowerUpBoughtAfterTheObjectEnteredCountsAtTheCatch)
{
    // The same stone reads 20 and then 60 without being made again, so its value has to be worked
    // out when asked for and not stored on entry.
    StoneSprite* stone = place(make<StoneSprite>({{"type", 1}}), {50, 50});
    EXPECT_FLOAT_EQ(stone->getValue(), 20);
    Level::sharedLevel()->setBitwise(BIT_ROCK_BOOK);
    EXPECT_FLOAT_EQ(stone->getValue(), 60);
}

// The offset is how much further down the object hangs than its half height alone would put it; a
// negative one, such as -8 for the diamond, lifts it.
struct HangCase {
    const char* name;
    std::function<LevelObject*(LevelObjectTest&)> make;
    float offset;
    float rotation;
};

void PrintTo(const HangCase& c, std::ostream* out) { *out << c.name; }

class Hanging : public LevelObjectTest, public ::testing::WithParamInterface<HangCase> {};

std::string hangName(const ::testing::TestParamInfo<HangCase>& info) { return info.param.name; }

// Rows hold offsets and not finished positions, because the test reads the height from the object
// and so follows the picture named in make.
const HangCase kHangs[] = {
    {"Gold0", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 0}}, "gold-1-0.png"); }, 7, 0},
    {"Gold1", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 1}}, "gold-0-0.png"); }, 5, 0},
    {"Gold2", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 2}}, "gold-1-0.png"); }, -3, 0},
    {"Gold3", [](LevelObjectTest& t) { return t.make<GoldSprite>({{"size", 3}}, "gold-0-0.png"); }, -3, 0},
    {"Diamond", [](LevelObjectTest& t) { return t.make<GemSprite>({}, "diamond-0.png"); }, -8, 0},
    {"Stone", [](LevelObjectTest& t) { return t.make<StoneSprite>({}, "TNT-fragment.png"); }, 12, 0},
    {"Bone", [](LevelObjectTest& t) { return t.make<BoneSprite>({}, "TNT-fragment.png"); }, 8, 0},
    {"Skull", [](LevelObjectTest& t) { return t.make<SkullSprite>({}, "TNT-fragment.png"); }, 12, 0},
    {"TNT", [](LevelObjectTest& t) { return t.make<TNTSprite>({}, "TNT-fragment.png"); }, 12, 0},
    {"TreasureBag", [](LevelObjectTest& t) { return t.make<TreasureBagSprite>({}, "TNT-fragment.png"); }, 6, -40},
    {"Mouse", [](LevelObjectTest& t) { return t.make<MouseSprite>({}, "mouse-0.png"); }, 4, 0},
};

TEST_P(Hanging, HangsBelowTheClawsMiddleByItsOffset)
{
    const HangCase& c = GetParam();
    auto* claw = gametest::TestClaw::create();
    // A claw of 20 by 30 puts its middle at (10, 15), the two numbers the expectations start from.
    claw->setContentSize({20, 30});
    stage->addChild(claw);
    LevelObject* object = c.make(*this);
    // With a scale of 1 a position worked out from the unscaled height would pass too. For an
    // object 40 high with offset 12 the expected y is 15 - 30 - 12 = -27.
    object->setScale(1.5f);
    claw->addChild(object);
    object->stickClaw(claw);

    EXPECT_FLOAT_EQ(object->getPositionX(), 10);
    EXPECT_FLOAT_EQ(object->getPositionY(), 15 - object->getContentSize().height * 1.5f / 2 - c.offset);
    EXPECT_FLOAT_EQ(object->getRotation(), c.rotation);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Hanging, ::testing::ValuesIn(kHangs), hangName);

TEST_F(LevelObjectTest, TheCaughtMouseSoundsByItsLoad)
{
    auto* claw = gametest::TestClaw::create();
    stage->addChild(claw);
    for (int type : {0, 1}) {
        MouseSprite* mouse = make<MouseSprite>({{"type", type}}, "mouse-0.png");
        claw->addChild(mouse);
        // Cleared after the mouse joins the claw, so the one effect counted is the one stickClaw
        // plays.
        recordedAudio().clearCalls();
        mouse->stickClaw(claw);
        ASSERT_EQ(recordedAudio().countCalls("playEffect"), 1u);
        EXPECT_EQ(recordedAudio().calls().back().file, type == 1 ? "high-value.mp3" : "low-value.mp3");
    }
}

TEST_F(LevelObjectTest, EveryKindHasItsStatisticsPicture)
{
    // The index is the LEVEL_OBJECT value, so the order must follow the enum and a new kind needs
    // its picture here too.
    const char* expected[] = {"diamond-0.png", "gold-0-0.png", "treasure-bag.png", "skull.png",
                              "bone-2.png",    "stone-0.png",  "mouse-0.png",      "TNT-fragment.png"};
    for (int kind = 0; kind < LEVEL_OBJECT_KIND_COUNT; ++kind) {
        EXPECT_STREQ(ProjectUtils::getLevelObjectFrameName(static_cast<LEVEL_OBJECT>(kind)), expected[kind]);
    }
    // The values just past both ends, 8 after the eight pictures and -1 before the first, must
    // give the placeholder name.
    EXPECT_STREQ(ProjectUtils::getLevelObjectFrameName(static_cast<LEVEL_OBJECT>(8)), "wrong-frame-name");
    EXPECT_STREQ(ProjectUtils::getLevelObjectFrameName(static_cast<LEVEL_OBJECT>(-1)), "wrong-frame-name");
}

TEST_F(LevelObjectTest, EnteringTheStageJoinsTheLevelOnceInEntryOrder)
{
    SkullSprite* skull = place(make<SkullSprite>(), {10, 10});
    BoneSprite* bone = place(make<BoneSprite>(), {20, 10});
    // The skull leaves once the bone has joined. If its return registered it again, the count
    // would be 3 or the skull would stand behind the bone, and the checks on index 0 and on the
    // successors would fail.
    skull->removeFromParentAndCleanup(false);
    stage->addChild(skull);  // entering again changes nothing

    engine::Array* objects = Level::sharedLevel()->getObjects();
    ASSERT_EQ(objects->count(), 2u);
    EXPECT_EQ(objects->objectAtIndex(0), skull);
    EXPECT_EQ(skull->getSuccessor(), bone);
    EXPECT_EQ(bone->getSuccessor(), nullptr);
}

} // namespace
