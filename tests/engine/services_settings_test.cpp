// The settings store: typed values, atomic saves, and recovery from a damaged file.
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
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

// Drives the one shared store through set, flush and reload, then checks both the answers and what
// lies on disk. A test plants a file before its first use of the store, because loading happens on
// that first use, or calls reload() to force another load. reset() stands in for a restart: memory
// is dropped, so later answers must come from the file. The path helpers name the three places a
// save or a damaged load may leave bytes.
class SettingsStoreTest : public enginetest::EngineTest {
protected:
    SettingsStore& store = SettingsStore::getInstance();

    fs::path file() const { return fs::path(dataDir()) / "settings.json"; }
    fs::path temporary() const { return fs::path(dataDir()) / "settings.json.tmp"; }
    // The name carries the clock's time, so this matches only while a test leaves the manual clock
    // at its default epoch. The suffix covers a name already taken in that second, such as "-2".
    fs::path aside(const std::string& suffix = {}) const
    {
        return fs::path(dataDir()) / ("settings.json.corrupt-" + std::to_string(ManualClock::kDefaultEpoch) + suffix);
    }

    static void write(const fs::path& path, const std::string& bytes)
    {
        // Binary mode keeps "\r\n" and stray bytes exactly as given. The stream closes when the
        // helper returns, so the bytes are in the file before the store looks.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::optional<std::string> read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A missing file gives nullopt, which does not equal "". That lets the empty-file case
        // tell a kept empty copy from no copy.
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

// Comparisons are exact, not approximate: the text in the file must carry enough digits to rebuild
// the same bits, about 9 significant ones for a float and 17 for a double.
TEST_F(SettingsStoreTest, EveryTypeSurvivesAFlushAndAFreshLoadExactly)
{
    // Mixes multi-byte UTF-8 with a quote, a newline and a tab, which JSON requires to be escaped
    // inside a string.
    const std::string text = "Thành phố \"vàng\"\n\ttab ทอง";
    store.setBoolForKey("on", true);
    store.setBoolForKey("off", false);
    store.setIntegerForKey("min", INT_MIN);
    store.setIntegerForKey("max", INT_MAX);
    store.setFloatForKey("tenth", 0.1f);
    store.setFloatForKey("huge", FLT_MAX);
    // The smallest subnormal float: a writer or parser that rounds such values away would return
    // 0.
    store.setFloatForKey("tiny", FLT_TRUE_MIN);
    store.setDoubleForKey("third", 1.0 / 3.0);
    // Far below the range of a float, so passing a double through a float on the way would turn it
    // into zero.
    store.setDoubleForKey("small", -1e-300);
    store.setStringForKey("text", text);
    store.setStringForKey("empty", "");
    ASSERT_TRUE(store.flush());

    store.reset();  // as a new process would start
    // The defaults here and on the next read are the opposite of what was stored, so a lost key
    // fails instead of passing by luck.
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
    // The default differs from the stored value on purpose: an empty string is a value, not a
    // missing key.
    EXPECT_EQ(store.getStringForKey("empty", "default"), "");
    // A bool stays a bool: it does not read back as a number.
    EXPECT_EQ(store.getIntegerForKey("on", 7), 7);
    EXPECT_TRUE(logLines().empty());
}

// Numbers convert to other numeric types when the result fits. Bools and strings convert to
// nothing, so "12" does not read as 12, and -7 does not read as true.
TEST_F(SettingsStoreTest, ReadingAnotherTypeConvertsOnlyBetweenNumbers)
{
    store.setIntegerForKey("int", -7);
    store.setFloatForKey("float", 2.75f);
    store.setDoubleForKey("double", -3.5);
    store.setDoubleForKey("beyond", 1e12);
    store.setBoolForKey("bool", true);
    store.setStringForKey("string", "12");

    // One row per key, holding the answer expected from each of the five getters.
    struct Case {
        const char* key;
        // Fractions are cut toward zero: 2.75 gives 2 and -3.5 gives -3, where rounding down would
        // give -4. 1e12 exceeds INT_MAX (2147483647), so the caller gets the default 99 rather
        // than an overflowed number.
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
        // Adds the key to any failure message, since all rows share the same five checks.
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
    // The second save changes another key, yet "gold" must still be in the file afterwards: a save
    // writes the whole store, not just what changed since the last one.
    store.setIntegerForKey("level", 3);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("gold", 500);
    store.setBoolForKey("unsaved", true);

    // Throws away both unsaved changes: "gold" goes from 500 back to the saved 100, and "unsaved"
    // disappears.
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("gold"), 100);
    EXPECT_EQ(store.getIntegerForKey("level"), 3);
    EXPECT_FALSE(store.getBoolForKey("unsaved", false));
    EXPECT_FALSE(fs::exists(temporary()));
}

// A save writes the temporary file first and then renames it over the real one. Stopping between
// the two steps must leave the old file untouched, byte for byte.
TEST_F(SettingsStoreTest, ACrashBetweenTheTemporaryWriteAndTheRenameKeepsTheOldSettings)
{
    store.setIntegerForKey("gold", 100);
    ASSERT_TRUE(store.flush());
    const std::optional<std::string> saved = read(file());
    ASSERT_TRUE(saved);

    store.setIntegerForKey("gold", 999);
    // Armed after the first good save, so the fault hits the save of 999 and there is an older
    // file to fall back on.
    store.setFlushFaultForTesting(SettingsStore::FlushFault::BeforeRename);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(fs::exists(temporary())) << "the crash strikes after the new file is written";
    EXPECT_EQ(read(file()), saved);

    store.reset();  // the restart after the crash
    // The leftover temporary holds 999, but it is not taken as the settings: the renamed file is
    // the one that counts.
    EXPECT_EQ(store.getIntegerForKey("gold"), 100);
    EXPECT_FALSE(fs::exists(temporary())) << "the leftover of the dead save is removed";
    EXPECT_EQ(countLogged("interrupted save"), 1u);

    store.setIntegerForKey("gold", 999);
    // Nothing here disarms the fault, so this also shows that it does not outlast the restart.
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("gold"), 999);
}

// Both copies would get the same time-stamped name. The second takes "-2" instead of replacing the
// first, so neither damaged file is lost.
TEST_F(SettingsStoreTest, TwoDamagedFilesInOneSecondAreBothKept)
{
    write(file(), "first");
    // reload() has to read the file at once: no getter runs before the next write replaces
    // "first".
    store.reload();
    write(file(), "second");
    store.reload();
    EXPECT_EQ(read(aside()), "first");
    EXPECT_EQ(read(aside("-2")), "second");
}

// ---- damaged files ---------------------------------------------------------

struct DamagedFile {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // Read as a C string, so a case cannot contain a zero byte: the content would end there.
    const char* bytes;
};
// Test names show the case's name rather than its bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

// The fixture already derives from GoogleTest's Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SettingsStoreDamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

// None of the cases holds a single usable entry, so the whole file counts as lost and the store
// acts as if it were new.
TEST_P(SettingsStoreDamagedFileTest, IsMovedAsideLoggedOnceAndTheStoreStartsFromDefaults)
{
    const std::string bytes = GetParam().bytes;
    write(file(), bytes);

    // This first read triggers the load. The default -1 also shows that no number from the file,
    // such as the 100 in BareValue, slips through.
    EXPECT_EQ(store.getIntegerForKey("gold", -1), -1);
    EXPECT_TRUE(store.getBoolForKey("sound", true));
    EXPECT_EQ(countLogged("settings:"), 1u);
    EXPECT_EQ(countLogged(aside().filename().string()), 1u) << "the line names where the file went";
    // With no good entry to save back, nothing takes the place of the file that was moved.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read(aside()), bytes) << "the damaged file is kept as it was";

    // Further reads log nothing more; the next flush writes a fresh, valid file.
    store.getStringForKey("name");
    EXPECT_EQ(countLogged("settings:"), 1u);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("gold", 5);
    ASSERT_TRUE(store.flush());
    // Loads the newly written file. The log count below stays at 1, which shows that this file
    // passes as undamaged.
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("gold", -1), 5);
    EXPECT_EQ(countLogged("settings:"), 1u);
}

// The first five cases are not a complete JSON object. The last five parse as one, but their only
// entry breaks the type-and-value form. For example, 4294967296 is 2^32: cut to 32 bits it would
// quietly become 0, so it must be refused instead.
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

namespace {

// ---- damage that costs only what is damaged --------------------------------

TEST_F(SettingsStoreTest, OneBadEntryIsDroppedAndLoggedWhileEveryGoodEntryIsKept)
{
    // Good and bad entries alternate, so the loader has to find its way to the next entry after
    // each bad one. In "broken", 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and
    // cannot continue it. 1e400 lies above the largest double, roughly 1.8e308.
    const std::string bytes =
        "{\n"
        "  \"_highScore\": {\"type\":\"integer\",\"value\":48210},\n"
        "  \"broken\": {\"type\":\"string\",\"value\":\"caf\xC3\x28 noir\"},\n"  // invalid UTF-8
        "  \"language\": {\"type\":\"string\",\"value\":\"thai\"},\n"
        "  \"huge\": {\"type\":\"double\",\"value\":1e400},\n"                   // beyond a double
        "  \"level\": {\"type\":\"integer\",\"value\":4294967296},\n"            // beyond an int
        "  \"savedGame\": {\"type\":\"bool\",\"value\":true},\n"
        "  \"sound\": {\"type\":\"bool\",\"value\":\"yes\"},\n"                  // wrong type
        "  \"volume\": {\"type\":\"float\",\"value\":0.5}\n"
        "}\n";
    write(file(), bytes);

    EXPECT_EQ(store.getIntegerForKey("_highScore"), 48210) << "the high score survives a bad neighbour";
    EXPECT_EQ(store.getStringForKey("language"), "thai");
    EXPECT_TRUE(store.getBoolForKey("savedGame", false)) << "the saved game survives";
    EXPECT_EQ(store.getFloatForKey("volume"), 0.5f);
    // The string read would reveal a kept "broken", and the integer read a "level" that had
    // wrapped to 0.
    for (const char* dropped : {"broken", "huge", "level", "sound"}) {
        EXPECT_EQ(store.getStringForKey(dropped, "default"), "default") << dropped << " is dropped";
        EXPECT_EQ(store.getIntegerForKey(dropped, -1), -1) << dropped << " is dropped";
    }

    // Four bad entries still share one log line, which gives their number, their keys and the name
    // of the copy.
    ASSERT_EQ(countLogged("settings:"), 1u) << "one line for the file";
    EXPECT_EQ(countLogged("has 4 malformed entries"), 1u);
    for (const char* dropped : {"\"broken\"", "\"huge\"", "\"level\"", "\"sound\""}) EXPECT_EQ(countLogged(dropped), 1u) << dropped;
    EXPECT_EQ(countLogged(aside().filename().string()), 1u) << "the line names the copy";
    EXPECT_EQ(read(aside()), bytes) << "the damaged file is kept as it was";

    // The good entries are saved at once: the next start reads a clean file and logs nothing.
    clearLog();
    // The test calls no flush() before this restart, so the load itself must have written the
    // cleaned file. Otherwise the same four entries would be reported again.
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("_highScore"), 48210);
    EXPECT_EQ(store.getStringForKey("language"), "thai");
    EXPECT_TRUE(store.getBoolForKey("savedGame", false));
    EXPECT_TRUE(logLines().empty()) << (logLines().empty() ? "" : logLines()[0]);
}

TEST_F(SettingsStoreTest, AByteOrderMarkAndSpacingAreNoDamage)
{
    // Starts with the UTF-8 byte order mark and puts "value" before "type", with tabs and a CRLF
    // between tokens. The "}" inside the string would end the entry early for a loader that just
    // searched for braces.
    write(file(), "\xEF\xBB\xBF  {\"gold\" :\t{ \"value\" : 12 , \"type\" : \"integer\" } ,\r\n\"name\":{\"type\":\"string\",\"value\":\"a,}\\\"b\"}}\n\n");
    EXPECT_EQ(store.getIntegerForKey("gold"), 12);
    EXPECT_EQ(store.getStringForKey("name"), "a,}\"b") << "commas, braces and quotes inside a string are text";
    EXPECT_TRUE(logLines().empty()) << (logLines().empty() ? "" : logLines()[0]);
    EXPECT_TRUE(fs::exists(file())) << "an undamaged file stays where it is";
}

TEST_F(SettingsStoreTest, AKeyWrittenTwiceKeepsItsLastValue)
{
    // As a hand edit or another tool may leave it: the later entry is the one meant.
    write(file(),
          "{\n"
          "  \"_highScore\": {\"type\":\"integer\",\"value\":1200},\n"
          "  \"language\": {\"type\":\"string\",\"value\":\"thai\"},\n"
          "  \"_highScore\": {\"type\":\"integer\",\"value\":5400},\n"
          "  \"sound\": {\"type\":\"bool\",\"value\":true},\n"
          "  \"language\": {\"type\":\"string\",\"value\":\"turkish\"},\n"
          "  \"sound\": {\"type\":\"bool\",\"value\":false}\n"
          "}\n");
    // Checked with an integer, a string and a bool: 5400 replaces 1200, "turkish" replaces "thai",
    // and false replaces true.
    EXPECT_EQ(store.getIntegerForKey("_highScore"), 5400);
    EXPECT_EQ(store.getStringForKey("language"), "turkish");
    EXPECT_FALSE(store.getBoolForKey("sound", true));
    EXPECT_TRUE(logLines().empty()) << "no damage: " << (logLines().empty() ? "" : logLines()[0]);

    // Saved again, each key is written once, with that value.
    store.setIntegerForKey("gold", 3);
    // Setting "gold" gives this flush something to save, so the file with the doubled keys is
    // rewritten.
    ASSERT_TRUE(store.flush());
    const std::string saved = read(file()).value_or("");
    // The first and last positions match when the key occurs once, but also when it is absent. The
    // reads after the restart rule out the second case.
    EXPECT_EQ(saved.find("\"_highScore\""), saved.rfind("\"_highScore\"")) << saved;
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("_highScore"), 5400);
    EXPECT_EQ(store.getStringForKey("language"), "turkish");
    EXPECT_FALSE(store.getBoolForKey("sound", true));
}

TEST_F(SettingsStoreTest, AFileCutShortKeepsTheEntriesBeforeTheCut)
{
    // The cut falls inside the second value. The half-read "russ" must not be used, so "language"
    // falls back to its default while the complete first entry stays.
    write(file(), "{\n  \"_highScore\": {\"type\":\"integer\",\"value\":900},\n  \"language\": {\"type\":\"string\",\"value\":\"russ");
    EXPECT_EQ(store.getIntegerForKey("_highScore"), 900);
    EXPECT_EQ(store.getStringForKey("language", "english"), "english");
    EXPECT_EQ(countLogged("is cut short or damaged after its last complete entry"), 1u);
    EXPECT_TRUE(fs::exists(aside()));
}

TEST_F(SettingsStoreTest, AFileOverOneMebibyteIsRefusedUnreadAndMovedAside)
{
    struct Case {
        const char* name;
        std::uintmax_t bytes;
    };
    // Valid entries padded past the cap still count as too large; 512 MB is made sparse, not written.
    for (const Case& c : {Case{"just over", 1024 * 1024 + 1}, Case{"512 MB", 512ull * 1024 * 1024}}) {
        SCOPED_TRACE(c.name);
        // The object is left open here; its closing brace comes after the padding, which keeps the
        // oversized file valid JSON.
        std::string text = "{\"_highScore\": {\"type\":\"integer\",\"value\":7}";
        // Text, spaces and brace add up to 1048577 bytes, one over the cap: the count of spaces
        // leaves out the text's length and one more byte for the brace.
        write(file(), text + std::string(1024 * 1024 + 1 - text.size() - 1, ' ') + "}");
        // Changes nothing in the first case, which already has that size. In the second it extends
        // the file with zero bytes.
        fs::resize_file(file(), c.bytes);
        clearLog();
        store.reload();
        // The entry itself is valid and holds 7, so -1 shows that size alone rejects the file.
        EXPECT_EQ(store.getIntegerForKey("_highScore", -1), -1) << "nothing of the file is read";
        EXPECT_EQ(countLogged("is larger than 1048576 bytes"), 1u);
        EXPECT_FALSE(fs::exists(file())) << "the file is moved aside";
        // Clears the copies between rounds, so the next one starts with its name free and no 512
        // MB file stays behind. The rfind call with position 0 tests for a prefix.
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir())) {
            if (entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) fs::remove(entry.path());
        }
    }
    store.setIntegerForKey("_highScore", 5);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("_highScore"), 5);
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryThatCannotBeRemovedIsLoggedAndSavingStillWorks)
{
    // A folder with something in it, because fs::remove would succeed on an empty one.
    fs::create_directories(temporary() / "something");
    // The first use of the store, which is when it tries to clear away a leftover temporary.
    store.setIntegerForKey("gold", 10);
    EXPECT_EQ(countLogged("cannot remove " + temporary().string()), 1u) << "the line says what is in the way";
    EXPECT_EQ(countLogged("removed " + temporary().string()), 0u) << "nothing claims it was removed";

    ASSERT_TRUE(store.flush()) << "the save goes through another temporary file";
    store.setIntegerForKey("gold", 20);
    ASSERT_TRUE(store.flush());
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("gold"), 20);
    EXPECT_TRUE(fs::is_directory(temporary())) << "the folder in the way is not emptied";
    // The substitute temporary file must be gone as well, having been renamed into place by the
    // save.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "settings.json" || name == "settings.json.tmp") << "nothing else is left: " << name;
    }
}

TEST_F(SettingsStoreTest, AFailedSaveIsLoggedOnceKeepsEveryChangeAndTheNextFlushSavesIt)
{
    store.setIntegerForKey("gold", 1);
    ASSERT_TRUE(store.flush());

    // A folder where the file goes: the rename cannot replace it.
    fs::remove(file());
    // The folder is not empty, so a rename cannot put a file in its place.
    fs::create_directories(file() / "in-the-way");
    store.setIntegerForKey("gold", 2);
    clearLog();
    EXPECT_FALSE(store.flush()) << "a failed rename is a failed save";
    store.setStringForKey("language", "turkish");
    EXPECT_FALSE(store.flush()) << "still failing";
    // A failed save leaves the changes marked as unsaved. If the mark were cleared, this flush
    // would return true and the value 2 would be lost at exit.
    EXPECT_FALSE(store.flush()) << "a flush with nothing new set still tries";
    EXPECT_EQ(countLogged("settings:"), 1u) << "one line for the run of failures";
    EXPECT_EQ(countLogged("cannot replace " + file().string()), 1u);
    EXPECT_EQ(store.getIntegerForKey("gold"), 2) << "memory keeps the change";

    fs::remove_all(file());
    clearLog();
    ASSERT_TRUE(store.flush()) << "the next flush tries again";
    EXPECT_EQ(countLogged("saved " + file().string() + " again"), 1u);
    // Drops memory, so the two reads below prove what reached the file and not what was still
    // held.
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("gold"), 2) << "nothing was silently lost";
    EXPECT_EQ(store.getStringForKey("language"), "turkish");
}

// Batches nest. Inside one, flush() just notes that a save is wanted, and the end of the outermost
// batch carries it out, so the file goes from the old state to the new one in a single step.
TEST_F(SettingsStoreTest, ABatchHoldsItsFlushesBackAndSavesEverythingOnceWhenTheOutermostEnds)
{
    store.setIntegerForKey("level", 3);
    ASSERT_TRUE(store.flush());
    const std::optional<std::string> before = read(file());
    const uint64_t saves = store.savesWritten();

    store.beginBatch();
    store.setBoolForKey("savedGame", true);
    EXPECT_TRUE(store.flush()) << "held back, and no save has failed";
    {
        // Begins a nested batch and ends it at the closing brace, the scoped form of beginBatch()
        // and endBatch().
        SettingsStore::Batch inner(store);
        store.setIntegerForKey("level", 4);
        store.flush();
    }
    EXPECT_EQ(store.savesWritten(), saves) << "an inner batch's end saves nothing";
    EXPECT_EQ(read(file()), before) << "the file still holds the state before the batch";
    store.setIntegerForKey("money", 1303);
    store.flush();
    EXPECT_TRUE(store.endBatch());
    // Three flushes were asked for, one of them in the inner batch, and they became one save.
    EXPECT_EQ(store.savesWritten(), saves + 1) << "one save for the whole batch";
    store.reload();
    EXPECT_TRUE(store.getBoolForKey("savedGame"));
    EXPECT_EQ(store.getIntegerForKey("level"), 4);
    EXPECT_EQ(store.getIntegerForKey("money"), 1303);

    // A batch in which nobody asked for a save writes nothing; one whose changes were dropped neither.
    store.beginBatch();
    store.setIntegerForKey("money", 5);
    // True means that no save failed, not that one took place: 5 is in memory but not in the file.
    EXPECT_TRUE(store.endBatch());
    store.beginBatch();
    store.setIntegerForKey("money", 6);
    store.flush();
    // A reset in the middle of a batch drops the change and the pending save request with it, yet
    // the batch must still be ended.
    store.reset();
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(store.savesWritten(), saves + 1);
    // Neither 5 nor 6 reached the file.
    EXPECT_EQ(store.getIntegerForKey("money"), 1303);
}

// A held-back flush cannot know how its own save will end, so it reports how the last real one
// went: true before any failure, false after one.
TEST_F(SettingsStoreTest, ABatchWhoseSaveFailsSaysSoAndTheFlushesInsideTheNextOneToo)
{
    store.setIntegerForKey("gold", 1);
    ASSERT_TRUE(store.flush());
    fs::remove(file());
    fs::create_directories(file() / "in-the-way");
    clearLog();
    store.beginBatch();
    store.setIntegerForKey("gold", 2);
    EXPECT_TRUE(store.flush()) << "nothing has failed yet";
    EXPECT_FALSE(store.endBatch()) << "the batch's one save failed";
    store.beginBatch();
    store.setIntegerForKey("gold", 3);
    EXPECT_FALSE(store.flush()) << "the last save failed";
    // Cleared while the batch is still open, so the attempt made at its end is the first to find
    // the path free.
    fs::remove_all(file());
    EXPECT_TRUE(store.endBatch()) << "the folder is gone: this save goes through";
    // The held-back flush returned false without trying to save, so it adds no second line.
    EXPECT_EQ(countLogged("cannot replace"), 1u);
    store.reset();
    EXPECT_EQ(store.getIntegerForKey("gold"), 3);
}

TEST_F(SettingsStoreTest, ADataFolderThatIsAFileIsLoggedOnceNotOnEveryUseUntilItCanBeMade)
{
    // A file where the data folder goes: nothing can be saved there, and every use asks for it.
    const fs::path folder = fs::path(dataDir()) / "data";
    write(folder, "not a folder");
    FileUtils::getInstance().setWritablePath(folder.string());
    // Comes after the path change, so the next use of the store starts fresh in the new folder.
    // The log is cleared last, leaving just the lines from the loop.
    store.reset();
    clearLog();
    // Each round sets, flushes and reads, so all three kinds of use meet the blocked folder 30
    // times. The last value set is 29.
    for (int save = 0; save < 30; ++save) {
        store.setIntegerForKey("goldCounter", save);
        EXPECT_FALSE(store.flush());
        store.getIntegerForKey("goldCounter");
    }
    EXPECT_EQ(countLogged("cannot create the data folder"), 1u) << "once, as the failed save";
    EXPECT_EQ(countLogged("settings: cannot save"), 1u);

    fs::remove(folder);
    // Nothing was set since the last failure, so this flush saves what the failed ones left
    // pending.
    EXPECT_TRUE(store.flush()) << "the folder can be made now";
    EXPECT_EQ(store.getIntegerForKey("goldCounter"), 29);
    // Broken again later: a new run of failures, a new line.
    fs::remove_all(folder);
    write(folder, "again");
    // A new value is needed here: after a good save, a flush with nothing changed returns true
    // without touching the disk.
    store.setIntegerForKey("goldCounter", 30);
    EXPECT_FALSE(store.flush());
    // The log was not cleared in between, so 2 is one line for each run of failures. The
    // successful save is what ended the first run.
    EXPECT_EQ(countLogged("cannot create the data folder"), 2u);
    fs::remove(folder);
}

} // namespace
