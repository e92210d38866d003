// The settings store: typed values, atomic saves, and recovery from a damaged file.
#include "engine/platform/Clock.h"
#include "engine/storage/SettingsStore.h"
#include "support/EngineFixture.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public enginetest::EngineTest {
protected:
    SettingsStore& store = SettingsStore::getInstance();

    fs::path file() const { return fs::path(dataDir()) / "settings.json"; }
    fs::path temporary() const { return fs::path(dataDir()) / "settings.json.tmp"; }
    fs::path aside(const std::string& suffix = {}) const
    {
        return fs::path(dataDir()) / ("settings.json.corrupt-" + std::to_string(ManualClock::kDefaultEpoch) + suffix);
    }

    static void write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::optional<std::string> read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(SettingsStoreTest, AnEmptyStoreAnswersEveryReadWithTheDefault)
{
    EXPECT_TRUE(store.getBoolForKey("sound", true));
    EXPECT_FALSE(store.getBoolForKey("sound", false));
    EXPECT_EQ(store.getIntegerForKey("best", 42), 42);
    EXPECT_EQ(store.getFloatForKey("volume", 0.75f), 0.75f);
    EXPECT_EQ(store.getDoubleForKey("ratio", 2.5), 2.5);
    EXPECT_EQ(store.getStringForKey("name", "miner"), "miner");
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file())) << "reads and a flush with nothing changed write nothing";
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesAFlushAndAFreshLoadExactly)
{
    const std::string text = "Thành phố \"vàng\"\n\ttab ทอง";
    store.setBoolForKey("on", true);
    store.setBoolForKey("off", false);
    store.setIntegerForKey("min", INT_MIN);
    store.setIntegerForKey("max", INT_MAX);
    store.setFloatForKey("tenth", 0.1f);
    store.setFloatForKey("huge", FLT_MAX);
    store.setFloatForKey("tiny", FLT_TRUE_MIN);
    store.setDoubleForKey("third", 1.0 / 3.0);
    store.setDoubleForKey("small", -1e-300);
    store.setStringForKey("text", text);
    store.setStringForKey("empty", "");
    ASSERT_TRUE(store.flush());

    store.reset();  // as a new process would start
    EXPECT_TRUE(store.getBoolForKey("on", false));
    EXPECT_FALSE(store.getBoolForKey("off", true));
    EXPECT_EQ(store.getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(store.getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(store.getFloatForKey("tenth"), 0.1f);
    EXPECT_EQ(store.getFloatForKey("huge"), FLT_MAX);
    EXPECT_EQ(store.getFloatForKey("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(store.getDoubleForKey("third"), 1.0 / 3.0);
    EXPECT_EQ(store.getDoubleForKey("small"), -1e-300);
    EXPECT_EQ(store.getStringForKey("text"), text);
    EXPECT_EQ(store.getStringForKey("empty", "default"), "");
    // A bool stays a bool: it does not read back as a number.
    EXPECT_EQ(store.getIntegerForKey("on", 7), 7);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SettingsStoreTest, ReadingAnotherTypeConvertsOnlyBetweenNumbers)
{
    store.setIntegerForKey("int", -7);
    store.setFloatForKey("float", 2.75f);
    store.setDoubleForKey("double", -3.5);
    store.setDoubleForKey("beyond", 1e12);
    store.setBoolForKey("bool", true);
    store.setStringForKey("string", "12");

    struct Case {
        const char* key;
        int asInteger;
        float asFloat;
        double asDouble;
        bool asBool;
        const char* asString;
    };
    // Defaults are 99, 9.5, 9.25, false and "d": any of them in a row means "not convertible".
    const Case cases[] = {
        {"int", -7, -7.0f, -7.0, false, "d"},
        {"float", 2, 2.75f, 2.75, false, "d"},
        {"double", -3, -3.5f, -3.5, false, "d"},
        {"beyond", 99, 1e12f, 1e12, false, "d"},
        {"bool", 99, 9.5f, 9.25, true, "d"},
        {"string", 99, 9.5f, 9.25, false, "12"},
        {"missing", 99, 9.5f, 9.25, false, "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getIntegerForKey(c.key, 99), c.asInteger);
        EXPECT_EQ(store.getFloatForKey(c.key, 9.5f), c.asFloat);
        EXPECT_EQ(store.getDoubleForKey(c.key, 9.25), c.asDouble);
        EXPECT_EQ(store.getBoolForKey(c.key, false), c.asBool);
        EXPECT_EQ(store.getStringForKey(c.key, "d"), c.asString);
    }
}

TEST_F(SettingsStoreTest, OnlyFlushedValuesSurviveAReload)
{
    store.setIntegerForKey("gold", 100);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("level", 3);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("gold", 500);
    store.setBoolForKey("unsaved", true);

    store.reload();
    EXPECT_EQ(store.getIntegerForKey("gold"), 100);
    EXPECT_EQ(store.getIntegerForKey("level"), 3);
    EXPECT_FALSE(store.getBoolForKey("unsaved", false));
    EXPECT_FALSE(fs::exists(temporary()));
}

TEST_F(SettingsStoreTest, ACrashBetweenTheTemporaryWriteAndTheRenameKeepsTheOldSettings)
{
    store.setIntegerForKey("gold", 100);
    ASSERT_TRUE(store.flush());
    const std::optional<std::string> saved = read(file());
    ASSERT_TRUE(saved);

    store.setIntegerForKey("gold", 999);
    store.setFlushFaultForTesting(SettingsStore::FlushFault::BeforeRename);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(fs::exists(temporary())) << "the crash strikes after the new file is written";
    EXPECT_EQ(read(file()), saved);

    store.reset();  // the restart after the crash
    EXPECT_EQ(store.getIntegerForKey("gold"), 100);
    EXPECT_FALSE(fs::exists(temporary())) << "the leftover of the dead save is removed";
    EXPECT_EQ(countLogged("interrupted save"), 1u);

    store.setIntegerForKey("gold", 999);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("gold"), 999);
}

TEST_F(SettingsStoreTest, TwoDamagedFilesInOneSecondAreBothKept)
{
    write(file(), "first");
    store.reload();
    write(file(), "second");
    store.reload();
    EXPECT_EQ(read(aside()), "first");
    EXPECT_EQ(read(aside("-2")), "second");
}

// ---- damaged files ---------------------------------------------------------

struct DamagedFile {
    const char* name;
    const char* bytes;
};
// Test names show the case's name rather than its bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

class SettingsStoreDamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(SettingsStoreDamagedFileTest, IsMovedAsideLoggedOnceAndTheStoreStartsFromDefaults)
{
    const std::string bytes = GetParam().bytes;
    write(file(), bytes);

    EXPECT_EQ(store.getIntegerForKey("gold", -1), -1);
    EXPECT_TRUE(store.getBoolForKey("sound", true));
    EXPECT_EQ(countLogged("settings:"), 1u);
    EXPECT_EQ(countLogged(aside().filename().string()), 1u) << "the line names where the file went";
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read(aside()), bytes) << "the damaged file is kept as it was";

    // Further reads log nothing more; the next flush writes a fresh, valid file.
    store.getStringForKey("name");
    EXPECT_EQ(countLogged("settings:"), 1u);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("gold", 5);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("gold", -1), 5);
    EXPECT_EQ(countLogged("settings:"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, SettingsStoreDamagedFileTest,
    ::testing::Values(DamagedFile{"Empty", ""},
                      DamagedFile{"NotJson", "gold=100\nsound=on\n"},
                      DamagedFile{"Truncated", "{\n  \"gold\": {\"type\": \"integer\", \"val"},
                      DamagedFile{"BinaryNoise", "\x89PNG\r\n\x1a\n\xff\xfe"},
                      DamagedFile{"TopLevelArray", "[1, 2, 3]"},
                      DamagedFile{"BareValue", "{\"gold\": 100}"},
                      DamagedFile{"TypeMismatch", "{\"sound\": {\"type\": \"bool\", \"value\": 1}}"},
                      DamagedFile{"UnknownType", "{\"gold\": {\"type\": \"long\", \"value\": 1}}"},
                      DamagedFile{"MissingValue", "{\"gold\": {\"type\": \"integer\"}}"},
                      DamagedFile{"IntegerOutOfRange", "{\"gold\": {\"type\": \"integer\", \"value\": 4294967296}}"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

} // namespace
