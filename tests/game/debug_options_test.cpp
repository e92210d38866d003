// The developer switches: off at every start, each read back as set, independent of each other.
#include "Classes/dialogs/DebugOptionScene.h"
#include "GameFixture.h"

namespace {

using Reader = bool (*)();
using Setter = void (*)(bool);

// The switches are static functions, so pairs of pointers let one loop test them all. A new switch
// needs only a row in the table below.
struct Switch {
    const char* name;
    Reader read;
    Setter set;
};

const Switch kSwitches[] = {
    {"exit button", &DebugOptionScene::doesShowExitBtn, &DebugOptionScene::setShowExitBtn},
    {"level input", &DebugOptionScene::doesShowInputLevel, &DebugOptionScene::setShowInputLevel},
    {"debug draw", &DebugOptionScene::doesShowDebugDraw, &DebugOptionScene::setShowDebugDraw},
    {"automatic test", &DebugOptionScene::doesShowAutoTestBtn, &DebugOptionScene::setShowAutoTestBtn},
};

class DebugOptionsTest : public gametest::GameTest {};

TEST_F(DebugOptionsTest, EverySwitchStartsOff)
{
    for (const Switch& s : kSwitches) EXPECT_FALSE(s.read()) << s.name;
}

TEST_F(DebugOptionsTest, EachSwitchReadsBackAsSetAndLeavesTheOthersAlone)
{
    for (const Switch& on : kSwitches) {
        on.set(true);
        // Comparing addresses within the table tells which row was turned on: that one must read
        // true and the others false. Turning it off again afterwards keeps the next round from
        // seeing two switches on.
        for (const Switch& s : kSwitches) EXPECT_EQ(s.read(), &s == &on) << on.name << " on, reading " << s.name;
        on.set(false);
        EXPECT_FALSE(on.read()) << "toggled twice, " << on.name << " is as it was";
    }
}

} // namespace
