// Lines of the trace file: the common head and each kind of event and notification object.
#include <nlohmann/json.hpp>

#include "desktop/TraceFormat.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;

// The engine fixture unchanged, under a name for this group of tests.
class TraceFormatTest : public enginetest::EngineTest {};

// A point class of the kind the game posts: a Ref that is also a Vec2.
class TestPoint : public engine::Ref, public engine::Vec2 {
public:
    TestPoint(float px, float py) : engine::Vec2(px, py) {}
};

// A class of our own, to see that other objects are named by class.
class CoinPurse : public engine::Ref {};

TEST_F(TraceFormatTest, EveryLineStartsWithTimeFrameAndEvent)
{
    // Checks the raw text, as parsing would lose the order of the keys and the number of decimals.
    // 1.23456 is rounded to 1.235, and rfind with position 0 asks whether the line starts with the
    // text.
    const std::string line = desktop::logLine(1.23456, 42, "hello");
    EXPECT_EQ(line.rfind(R"({"t":1.235,"frame":42,"event":"log",)", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(desktop::logLine(2, 0, "x").rfind(R"({"t":2.000,)", 0), 0u) << "three decimals, always";
    const json parsed = json::parse(line);
    EXPECT_EQ(parsed["line"], "hello");
}

TEST_F(TraceFormatTest, NotificationObjectsAreTyped)
{
    // An object to post and the JSON expected under "object" in its line.
    struct Case {
        engine::Ref* object;
        json expected;
    };
    // These two live on the stack, and the table keeps plain pointers to them, so they have to
    // outlast the loop.
    TestPoint point(12.5f, 0.1f);
    CoinPurse purse;
    // A null object becomes JSON null; the others become an object with one key that tells the
    // type. 0.1f widened to double is about 0.100000001, which is not equal to 0.1, so floats have
    // to be written in their short decimal form, in the point too. A class without a form of its
    // own is given by its full name, namespace included.
    const Case cases[] = {
        {nullptr, nullptr},
        {engine::Integer::create(-7), {{"int", -7}}},
        {engine::Float::create(0.1f), {{"float", 0.1}}},
        {engine::Double::create(2.25), {{"double", 2.25}}},
        {engine::String::create("gold \"nugget\""), {{"string", "gold \"nugget\""}}},
        {engine::Bool::create(true), {{"bool", true}}},
        {&point, {{"point", {12.5, 0.1}}}},
        {&purse, {{"type", "(anonymous namespace)::CoinPurse"}}},
        {engine::Scene::create(), {{"type", "engine::Scene"}}},
    };
    for (const Case& c : cases) {
        const json line = json::parse(desktop::notificationLine(0.5, 3, "money-changed", c.object));
        EXPECT_EQ(line["event"], "notification");
        EXPECT_EQ(line["name"], "money-changed");
        EXPECT_EQ(line["object"], c.expected) << line.dump();
    }
}

TEST_F(TraceFormatTest, SceneLinesNameTheTagAndTheFirstChildsClass)
{
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(4);
    // A scene without children still gives a line; its class is null rather than left out or
    // empty.
    const json bare = json::parse(desktop::sceneLine(0, 1, scene));
    EXPECT_EQ(bare["event"], "scene");
    EXPECT_EQ(bare["tag"], 4);
    EXPECT_TRUE(bare["class"].is_null());

    // The second child is of another class, so taking the last child instead of the first would
    // show.
    scene->addChild(engine::Layer::create());
    scene->addChild(engine::Scene::create());
    const json filled = json::parse(desktop::sceneLine(0, 1, scene));
    EXPECT_EQ(filled["class"], "engine::Layer");
}

TEST_F(TraceFormatTest, HostCallsCarryTheirArgumentsAsAnArray)
{
    // The arguments come as one JSON value, and "args" is an array in all three forms: a list
    // stays as it is, null becomes an empty array, and a single value is wrapped, so "url" becomes
    // ["url"].
    const json call = json::parse(desktop::hostLine(1, 2, "locateBannerAds", {3, true}));
    EXPECT_EQ(call["event"], "host");
    EXPECT_EQ(call["method"], "locateBannerAds");
    EXPECT_EQ(call["args"], json::array({3, true}));
    EXPECT_EQ(json::parse(desktop::hostLine(1, 2, "attachAdsView", nullptr))["args"], json::array());
    EXPECT_EQ(json::parse(desktop::hostLine(1, 2, "open", "url"))["args"], json::array({"url"}));
}

TEST_F(TraceFormatTest, AnyTextStaysOneValidLine)
{
    // The last bytes are not valid UTF-8, on which the JSON library throws by default when
    // writing, so logLine has to deal with them itself.
    const std::string nasty = "tab\there\nnew line \"quoted\" \\ back \xff\xfe broken utf-8";
    const std::string line = desktop::logLine(0, 0, nasty);
    // A reader takes the trace line by line, so a line break inside the text has to be escaped.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const json parsed = json::parse(line);
    // Looks only at the readable part; what becomes of the broken bytes is left open.
    EXPECT_NE(parsed["line"].get<std::string>().find("new line \"quoted\""), std::string::npos);
}

} // namespace
