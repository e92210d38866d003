#pragma once
// The game's settings: typed values by key, kept in one JSON file "settings.json" in the writable
// data folder. Values load lazily on first use; set* changes memory only and flush() persists.
//
// File format (see docs/settings-format.md): one JSON object, each key mapping to its type and value,
//   { "soundOn": {"type": "bool", "value": true}, "best": {"type": "integer", "value": 1200},
//     "volume": {"type": "float", "value": 0.5}, "name": {"type": "string", "value": "Ana"} }
// Types are "bool", "integer", "float", "double" and "string"; numbers are written with enough
// digits to read back bit-exact.
//
// A flush writes "settings.json.tmp" (or a unique "settings.json.tmp-XXXXXX" when something that
// cannot be written over sits there), syncs it, renames it over "settings.json" and syncs the
// folder, so a crash leaves the old or the new file whole. A failed flush is logged once, keeps
// every value in memory, and the next flush tries again.
//
// A batch holds saves back: flush() inside one only notes that a save is wanted, and the outermost
// batch's end saves once. Keys that only make sense together reach the file in one atomic write or
// not at all, and the director's batch around each frame's work means a frame saves at most once.
//
// A damaged file loses only what is damaged: every entry that decodes is kept, each bad one is
// dropped with a log line, a copy of the file goes to "settings.json.corrupt-<unix-seconds>", and
// a clean file is saved at once. A file with nothing to keep, one that cannot be read, or one over
// 1 MiB (refused unread) is renamed there instead, and the store starts empty.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    static SettingsStore& getInstance();

    // Each read returns the caller's default when the key is missing or holds another kind of
    // value. Numeric kinds (integer, float, double) convert among themselves; a non-integral or
    // out-of-range number read as an integer is truncated toward zero, or the default when it
    // does not fit.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});

    // A setter replaces the key's value and type. Non-finite numbers cannot be stored (logged, ignored).
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Persists the values if anything changed since the last load or flush. False when the file
    // could not be written (logged; memory keeps the values, so a later flush can retry). Inside a
    // batch it writes nothing: the save is made when the outermost batch ends, and the result is
    // whether saves are succeeding so far (false while the last one failed).
    bool flush();

    // Opens a batch (they nest). endBatch() closes one; closing the outermost saves once if a flush
    // was asked for meanwhile, and returns that save's result; a close that saves nothing answers
    // as flush() inside a batch does.
    void beginBatch();
    bool endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    // A batch for one scope.
    class Batch {
    public:
        explicit Batch(SettingsStore& store = getInstance()) : store_(store) { store_.beginBatch(); }
        ~Batch() { store_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store_;
    };

    // How many times the file has been written since the process started (tests, benchmarks).
    uint64_t savesWritten() const { return savesWritten_; }

    // Forgets unflushed changes and reads the file again (tests, a change of data folder).
    void reload();

    // Drops everything in memory; the next use loads from the then-current data folder.
    void reset();

    // The file the store reads and writes, in the current data folder.
    std::string filePath() const;

    // Stops a flush at a chosen point, as if the process died there (tests only).
    enum class FlushFault { None, BeforeRename };
    void setFlushFaultForTesting(FlushFault fault) { flushFault_ = fault; }

private:
    SettingsStore() = default;

    using Value = std::variant<bool, int, float, double, std::string>;

    void ensureLoaded();
    void load();
    static void removeLeftoverTemporaries(const std::filesystem::path& file);
    void flushFailed(const std::string& why);
    void set(const std::string& key, Value value);
    const Value* find(const std::string& key);
    std::string serialize() const;

    std::map<std::string, Value> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool flushFailing_ = false;  // the last flush failed (logged once until one succeeds)
    int batchDepth_ = 0;
    bool flushWanted_ = false;   // a flush was asked for inside the open batch
    uint64_t savesWritten_ = 0;
    FlushFault flushFault_ = FlushFault::None;
};

} // namespace engine
