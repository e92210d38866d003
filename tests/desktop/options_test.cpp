// The desktop game's command line: every option, good and bad values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "desktop/HostOptions.h"

namespace {

using desktop::HostOptions;
using desktop::ParsedOptions;
using desktop::parseOptions;
using desktop::seedForRandom;

// Command lines go through parseOptions and the tests look at the outcome, then at the options or
// the error text. The outcome is Run, Help or Error, and the options are meaningful here once it
// is Run, which is why it is usually asserted first. The seed test goes one step further, passing
// the parsed seed through seedForRandom into the C library's generator and checking the draws.
// This helper saves the tests with literal arguments from building the argument list themselves.
ParsedOptions parse(std::initializer_list<const char*> args) { return parseOptions({args.begin(), args.end()}); }

TEST(HostOptions, NoArgumentsMeanAWindowedRunOfTheDefaultSize)
{
    const ParsedOptions parsed = parse({});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run);
    const HostOptions& o = parsed.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.autoplay) << "the player plays unless the bot is asked for";
    EXPECT_FALSE(o.strict) << "a broken asset is logged and the game goes on unless asked";
    EXPECT_EQ(o.windowWidth, 1136);
    EXPECT_EQ(o.windowHeight, 640);
    // Tested for being absent: a given seed or hour of 0 must stay distinguishable from none
    // given.
    EXPECT_FALSE(o.frames || o.seconds || o.epoch || o.seed || o.hour);
    EXPECT_EQ(o.money, 0.0f) << "a developer's level starts with no money unless asked";
    EXPECT_TRUE(o.dataDir.empty() && o.scriptPath.empty() && o.tracePath.empty() && o.screenshots.empty());
}

TEST(HostOptions, EveryOptionIsRead)
{
    // Each value differs from its default, so an option that is parsed but not stored shows up.
    // The -7 after --seed is read as its value although it starts with a dash, and a repeated
    // --screenshot adds an entry instead of replacing the one before.
    const ParsedOptions parsed =
        parse({"--headless", "--autoplay", "--strict", "--window", "800x480", "--frames", "90", "--seconds", "2.5", "--epoch", "1700000000",
               "--seed", "-7", "--data-dir", "/tmp/qz", "--hour", "23", "--script", "in.txt", "--trace", "out.jsonl", "--money", "390",
               "--screenshot", "1.5:/tmp/a.png", "--screenshot", "0:b:c.png"});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
    const HostOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.strict);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.frames, 90u);
    // Exact comparison works because 2.5, like the 1.5 below, has an exact binary form.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.epoch, 1700000000);
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.dataDir, "/tmp/qz");
    EXPECT_EQ(o.hour, 23);
    EXPECT_EQ(o.scriptPath, "in.txt");
    EXPECT_EQ(o.tracePath, "out.jsonl");
    EXPECT_EQ(o.money, 390.0f);
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].time, 1.5);
    EXPECT_EQ(o.screenshots[0].path, "/tmp/a.png");
    EXPECT_EQ(o.screenshots[1].time, 0.0);
    // The text 0:b:c.png splits into time 0 and path b:c.png, so a path may hold colons. Time 0 is
    // allowed, while a negative time is refused in the table of bad values.
    EXPECT_EQ(o.screenshots[1].path, "b:c.png") << "only the first colon separates the time";
}

// The seed is any 64-bit number on every processor, and the generator starts the same from it: on
// x86-64 srand48 takes a long's low 32 bits, which a 32-bit long holds too. The first two draws
// are what x86-64 gives from srand48 of the number itself (whole-game traces recorded so stay).
TEST(HostOptions, AnySixtyFourBitSeedIsTakenAndSeedsTheGeneratorAlikeOnEveryProcessor)
{
    struct Case {
        const char* given;
        int64_t seed;
        long first;
        long second;
    };
    // Seeds that share their low 32 bits share their draws. 2^32 + 3 repeats the row of 3, -2^40
    // has 32 zero bits at the bottom and so draws as seed 0 would, and the largest int64_t leaves
    // 32 one bits, the pattern of -1. 2^31 is the first positive seed that a signed 32-bit long
    // cannot hold.
    const Case cases[] = {
        {"3", 3, 1681984273, 1854724446},
        {"17", 17, 2092652556, 1563238973},
        {"-7", -7, 161516272, 1756144977},
        {"2147483648", 2147483648LL, 1440592238, 536660416},  // refused where a long has 32 bits
        {"4294967299", 4294967299LL, 1681984273, 1854724446},  // 2^32 + 3: as 3
        {"-1099511627776", -1099511627776LL, 366850414, 1610402240},
        {"9223372036854775807", INT64_MAX, 644300343, 97305740},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parseOptions({"--seed", c.given});
        // The outcome must be asserted before the seed is dereferenced below, since a refused
        // command line may leave it unset.
        ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << c.given << ": " << parsed.error;
        ASSERT_EQ(parsed.options.seed, c.seed) << c.given;
        // The generator's state is shared by the whole process, so each case seeds it again and
        // does not depend on the rows before it. The two draws must then follow with no other use
        // of the generator between them.
        srand48(seedForRandom(*parsed.options.seed));
        const long first = lrand48();
        EXPECT_EQ(first, c.first) << c.given;
        EXPECT_EQ(lrand48(), c.second) << c.given;
    }
    // This is 2^63, one more than the last row of the table. It has to be refused, not wrapped
    // round or clamped to the largest value.
    EXPECT_EQ(parseOptions({"--seed", "9223372036854775808"}).outcome, ParsedOptions::Outcome::Error) << "beyond 64 bits";
}

// The limit comes from counting microseconds in an int64_t: 9223372036854 s is 9223372036854000000
// µs, just under the maximum of 9223372036854775807. One second more passes it, and that value
// stands among the refused ones below.
TEST(HostOptions, TheLatestEpochTheClockHoldsIsAccepted)
{
    const ParsedOptions parsed = parse({"--headless", "--epoch", "9223372036854"});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
    EXPECT_EQ(parsed.options.epoch, 9223372036854LL);
}

TEST(HostOptions, ALevelLimitForTheBotAlsoAsksForTheBot)
{
    const ParsedOptions parsed = parse({"--autoplay-levels", "3"});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
    EXPECT_TRUE(parsed.options.autoplay) << "a limit for the bot means the bot plays";
    EXPECT_EQ(parsed.options.autoplayLevels, 3);
    // Zero is a real limit and must not be mistaken for no limit, which is the case of the last
    // check.
    const ParsedOptions none = parse({"--autoplay", "--autoplay-levels", "0"});
    EXPECT_EQ(none.options.autoplayLevels, 0) << "no level at all: the bot only gets the game going";
    EXPECT_FALSE(parse({"--autoplay"}).options.autoplayLevels) << "without a limit the bot plays on";
}

TEST(HostOptions, HelpWinsOverEverythingElse)
{
    EXPECT_EQ(parse({"--help"}).outcome, ParsedOptions::Outcome::Help);
    // An unknown option is an error by itself, but here --help comes before it and decides the
    // outcome.
    EXPECT_EQ(parse({"--headless", "--help", "--bogus"}).outcome, ParsedOptions::Outcome::Help);
}

TEST(HostOptions, BadOptionsAndValuesAreRefusedWithTheReason)
{
    struct Case {
        // Whole argument lists, so a case can also leave out a value or put good options before
        // the bad one.
        std::vector<std::string> args;
        // Text the error must contain, either the option or the refused value, so that the user
        // can tell which argument to mend. The rest of the wording is free.
        std::string mentions;
    };
    // Many rows sit just outside a range: hour 24 after 23, and 0 for frames and seconds, which
    // must be positive. 16777217 is 2^24 + 1, the first whole number a float cannot hold, and
    // money is kept as a float. The value inf reads as a number in C's own conversions, so it
    // needs a refusal of its own.
    const Case cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"extra"}, "extra"},
        {{"--window"}, "--window"},
        {{"--window", "1136"}, "1136"},
        {{"--window", "0x640"}, "0x640"},
        {{"--window", "100x-5"}, "100x-5"},
        {{"--window", "axb"}, "axb"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "1.5"}, "1.5"},
        {{"--frames", "-3"}, "-3"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "soon"}, "soon"},
        {{"--seconds", "inf"}, "inf"},
        {{"--epoch", "-1"}, "--epoch"},
        {{"--epoch", "9223372036855"}, "9223372036855"},  // its microseconds overflow an int64_t
        {{"--epoch", "99999999999999999999"}, "--epoch"},
        {{"--seed", "x"}, "--seed"},
        {{"--hour", "24"}, "24"},
        {{"--hour", "-1"}, "--hour"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--script", ""}, "--script"},
        {{"--trace"}, "--trace"},
        {{"--money", "-5"}, "-5"},
        {{"--money", "1.5"}, "1.5"},
        {{"--money", "16777217"}, "16777217"},
        {{"--screenshot", "a.png"}, "a.png"},
        {{"--screenshot", "1:"}, "--screenshot"},
        {{"--screenshot", "-1:a.png"}, "-1:a.png"},
        {{"--headless", "--frames", "10", "--screenshot", "x:a.png"}, "x:a.png"},
        {{"--autoplay-levels", "-1"}, "-1"},
        {{"--autoplay-levels", "two"}, "two"},
        {{"--autoplay-levels"}, "--autoplay-levels"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parseOptions(c.args);
        // The joined arguments serve the failure messages alone. The checks do not stop the loop,
        // so one run reports each row that fails.
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        EXPECT_EQ(parsed.outcome, ParsedOptions::Outcome::Error) << joined;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << joined << "-> " << parsed.error;
    }
}

TEST(HostOptions, UsageNamesEveryOption)
{
    const std::string usage = desktop::usageText("qz");
    // The list is kept by hand: a new option is covered once it is added here. Only the presence
    // of the name is checked, not its description.
    for (const char* option : {"--headless", "--window", "--frames", "--seconds", "--epoch", "--seed", "--data-dir",
                               "--hour", "--script", "--trace", "--money", "--screenshot", "--strict", "--help",
                               "--autoplay", "--autoplay-levels"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
