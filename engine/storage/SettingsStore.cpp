#include "engine/storage/SettingsStore.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/JsonMembers.h"
#include "engine/storage/DamagedFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

namespace {

constexpr const char* kFileName = "settings.json";
// Settings are a few dozen short entries; anything this large is not ours to read.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
// More dropped entries than this are counted, not listed.
constexpr std::size_t kMaxDroppedListed = 8;

using SettingsValue = std::variant<bool, int, float, double, std::string>;

// The type names of the file, in the order of SettingsStore::Value's alternatives.
constexpr const char* kTypeNames[] = {"bool", "integer", "float", "double", "string"};
static_assert(std::size(kTypeNames) == std::variant_size_v<SettingsValue>);

// The value of a numeric entry as a double; nothing for bool and string.
template <class Value>
std::optional<double> numericValue(const Value& value)
{
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) return *number;
    if (const double* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

// Decodes one entry {"type": ..., "value": ...}; false when it has the wrong shape.
template <class Value>
bool decodeEntry(const json& entry, Value& out)
{
    if (!entry.is_object()) return false;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return false;
    const std::string& name = type->template get_ref<const std::string&>();

    if (name == "bool" && value->is_boolean()) {
        out = value->template get<bool>();
        return true;
    }
    if (name == "integer" && value->is_number_integer()) {
        if (value->is_number_unsigned()) {
            const auto number = value->template get<uint64_t>();
            if (number > static_cast<uint64_t>(INT32_MAX)) return false;
            out = static_cast<int>(number);
        } else {
            const auto number = value->template get<int64_t>();
            if (number < INT32_MIN || number > INT32_MAX) return false;
            out = static_cast<int>(number);
        }
        return true;
    }
    if ((name == "float" || name == "double") && value->is_number()) {
        const double number = value->template get<double>();
        if (!std::isfinite(number)) return false;
        if (name == "double") {
            out = number;
        } else {
            if (std::fabs(number) > FLT_MAX) return false;
            out = static_cast<float>(number);
        }
        return true;
    }
    if (name == "string" && value->is_string()) {
        out = value->template get<std::string>();
        return true;
    }
    return false;
}

// What a file's text holds: every entry that decodes, and what was wrong with the rest.
struct DecodedFile {
    std::map<std::string, SettingsValue> values;
    std::vector<std::string> dropped;  // one description per entry left out
    std::string damage;                // what is wrong with the file as a whole; empty when nothing
};

DecodedFile decodeFile(const std::string& text)
{
    DecodedFile result;
    if (text.empty()) {
        result.damage = "is empty";
        return result;
    }
    const JsonMembers split = splitJsonObjectMembers(text);
    for (const JsonMemberText& member : split.members) {
        const json key = json::parse(member.key, nullptr, /*allow_exceptions=*/false);
        if (!key.is_string()) {
            result.dropped.push_back("a key that is not valid text: " + std::string(member.key.substr(0, 40)));
            continue;
        }
        const std::string& name = key.get_ref<const std::string&>();
        const json entry = json::parse(member.value, nullptr, /*allow_exceptions=*/false);
        SettingsValue value;
        if (entry.is_discarded()) {
            result.dropped.push_back("\"" + name + "\": not valid JSON (a number out of range, broken UTF-8, ...)");
        } else if (!decodeEntry(entry, value)) {
            result.dropped.push_back("\"" + name + "\": not a {\"type\", \"value\"} entry of a known type with a fitting value");
        } else {
            // As in any JSON reader, the last of two entries with one key wins.
            result.values.insert_or_assign(name, std::move(value));
        }
    }
    if (!split.intact) {
        result.damage = split.members.empty() ? "is not a JSON object of settings" : "is cut short or damaged after its last complete entry";
    } else if (!result.dropped.empty()) {
        result.damage = "has " + std::to_string(result.dropped.size()) + " malformed " + (result.dropped.size() == 1 ? "entry" : "entries");
    }
    return result;
}

// Keeps a copy of a bad file beside it, which stays in place until a save replaces it: a second
// name for the same bytes where the folder allows it, else a copy. Empty with `problem` set.
std::string copyAside(const fs::path& file, std::string& problem)
{
    const std::string aside = asideName(file);
    if (::link(file.c_str(), aside.c_str()) == 0) return aside;
    std::error_code error;
    if (fs::copy_file(file, aside, error)) return aside;
    problem = error.message();
    return {};
}

} // namespace

SettingsStore& SettingsStore::getInstance()
{
    static SettingsStore instance;
    return instance;
}

std::string SettingsStore::filePath() const
{
    return (fs::path(FileUtils::getInstance().getWritablePath()) / kFileName).string();
}

// ---- reads -----------------------------------------------------------------

const SettingsStore::Value* SettingsStore::find(const std::string& key)
{
    ensureLoaded();
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue)
{
    const Value* value = find(key);
    const bool* stored = value ? std::get_if<bool>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue)
{
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (const int* stored = std::get_if<int>(value)) return *stored;
    const std::optional<double> number = numericValue(*value);
    // The bounds are exact doubles; anything in [INT_MIN, INT_MAX + 1) truncates into range.
    if (!number || !(*number >= -2147483648.0 && *number < 2147483648.0)) return defaultValue;
    return static_cast<int>(*number);
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue)
{
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (const float* stored = std::get_if<float>(value)) return *stored;
    const std::optional<double> number = numericValue(*value);
    if (!number || std::fabs(*number) > FLT_MAX) return defaultValue;
    return static_cast<float>(*number);
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue)
{
    const Value* value = find(key);
    if (!value) return defaultValue;
    return numericValue(*value).value_or(defaultValue);
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    const Value* value = find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

// ---- writes ----------------------------------------------------------------

void SettingsStore::set(const std::string& key, Value value)
{
    ensureLoaded();
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }

void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }

void SettingsStore::setFloatForKey(const std::string& key, float value)
{
    if (!std::isfinite(value)) {
        log("settings: \"%s\" not stored: %f is not a finite number", key.c_str(), static_cast<double>(value));
        return;
    }
    set(key, value);
}

void SettingsStore::setDoubleForKey(const std::string& key, double value)
{
    if (!std::isfinite(value)) {
        log("settings: \"%s\" not stored: %f is not a finite number", key.c_str(), value);
        return;
    }
    set(key, value);
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

// ---- the file --------------------------------------------------------------

void SettingsStore::ensureLoaded()
{
    if (!loaded_) load();
}

void SettingsStore::reload() { load(); }

void SettingsStore::reset()
{
    values_.clear();
    loaded_ = false;
    dirty_ = false;
    // What was set is dropped, so a save held back by a batch has nothing left to write.
    flushWanted_ = false;
    flushFault_ = FlushFault::None;
}

// Removes what interrupted saves left: "settings.json.tmp" and the unique "settings.json.tmp-*".
void SettingsStore::removeLeftoverTemporaries(const fs::path& file)
{
    const std::string preferred = file.filename().string() + ".tmp";
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name != preferred && name.rfind(preferred + "-", 0) != 0) continue;
        std::error_code removeError;
        // A directory is not ours to empty: only an empty one goes.
        if (fs::remove(entry->path(), removeError)) {
            log("settings: removed %s left by an interrupted save", entry->path().c_str());
        } else {
            log("settings: cannot remove %s left by an interrupted save (%s); saves use another temporary file",
                entry->path().c_str(), removeError ? removeError.message().c_str() : "it is not there any more");
        }
    }
}

void SettingsStore::load()
{
    values_.clear();
    loaded_ = true;
    dirty_ = false;
    flushFailing_ = false;

    const fs::path file = filePath();
    std::error_code error;
    // A temporary file only survives a save that died before its rename: the real file is still
    // the last complete one, so the leftover is dropped.
    removeLeftoverTemporaries(file);
    if (!fs::exists(fs::symlink_status(file, error))) return;

    std::string problem;
    DecodedFile decoded;
    if (std::optional<std::string> text = readFileWithin(file, kMaxFileBytes, problem)) {
        decoded = decodeFile(*text);
        problem = decoded.damage;
    }
    if (problem.empty()) {
        values_ = std::move(decoded.values);
        return;
    }

    // One line per damaged file, naming the dropped entries.
    if (!decoded.dropped.empty()) {
        problem += " (dropped ";
        for (std::size_t i = 0; i < decoded.dropped.size() && i < kMaxDroppedListed; ++i) problem += (i ? "; " : "") + decoded.dropped[i];
        if (decoded.dropped.size() > kMaxDroppedListed) problem += "; and " + std::to_string(decoded.dropped.size() - kMaxDroppedListed) + " more";
        problem += ")";
    }

    std::string asideProblem;
    if (!decoded.values.empty()) {
        // Keep the player's good entries: a copy of the damaged file goes aside, and a clean file
        // with what survived replaces it at once (if that save fails, the damaged file stays and
        // the next start recovers the same entries again).
        const std::string aside = copyAside(file, asideProblem);
        values_ = std::move(decoded.values);
        dirty_ = true;
        if (!aside.empty()) {
            log("settings: %s %s; kept %zu good entries, a copy of the file is %s", file.c_str(), problem.c_str(), values_.size(), aside.c_str());
        } else {
            log("settings: %s %s; kept %zu good entries, no copy of the file could be made (%s)", file.c_str(), problem.c_str(),
                values_.size(), asideProblem.c_str());
        }
        flush();
        return;
    }

    const std::string aside = moveAside(file, asideProblem);
    if (!aside.empty()) {
        log("settings: %s %s; moved it to %s and starting from defaults", file.c_str(), problem.c_str(), aside.c_str());
    } else {
        log("settings: %s %s and could not be moved aside (%s); starting from defaults", file.c_str(),
            problem.c_str(), asideProblem.c_str());
    }
    // The next flush writes a fresh file even if nothing is set.
    dirty_ = true;
}

std::string SettingsStore::serialize() const
{
    // One key per line, so the file reads and diffs well by hand. Text that is not UTF-8 cannot go
    // into JSON as it is: bad bytes become U+FFFD instead of failing the save.
    constexpr auto kReplaceBadText = json::error_handler_t::replace;
    std::string text = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : values_) {
        json entry = json::object();
        entry["type"] = kTypeNames[value.index()];
        // Floats are widened exactly; the writer prints doubles with round-trip precision.
        std::visit([&](const auto& stored) { entry["value"] = stored; }, value);
        text += separator;
        text += json(key).dump(-1, ' ', false, kReplaceBadText);
        text += ": ";
        text += entry.dump(-1, ' ', false, kReplaceBadText);
        separator = ",\n  ";
    }
    text += values_.empty() ? "}\n" : "\n}\n";
    return text;
}

void SettingsStore::beginBatch() { ++batchDepth_; }

bool SettingsStore::endBatch()
{
    if (batchDepth_ > 0) --batchDepth_;
    // Without a save of its own, the answer is flush()'s inside a batch: are saves succeeding.
    if (batchDepth_ > 0 || !flushWanted_) return !flushFailing_;
    flushWanted_ = false;
    return flush();
}

bool SettingsStore::flush()
{
    if (batchDepth_ > 0) {
        flushWanted_ = true;
        return !flushFailing_;
    }
    ensureLoaded();
    if (!dirty_) return true;

    const fs::path file = filePath();
    std::string problem;
    std::string temporary;
    const int fd = openTemporary(file.string() + ".tmp", temporary, problem);
    if (fd < 0 || !writeDurably(fd, serialize(), problem)) {
        flushFailed("cannot save " + (temporary.empty() ? file.string() + ".tmp" : temporary) + ": " + problem);
        std::error_code ignored;
        if (fd >= 0) fs::remove(temporary, ignored);
        return false;
    }
    // A crash here leaves the complete old file plus the new temporary one; load drops the latter.
    if (flushFault_ == FlushFault::BeforeRename) return false;

    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        flushFailed("cannot replace " + file.string() + ": " + std::strerror(errno));
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    // The new file is in place; a failed folder sync only weakens durability across a power cut.
    if (!syncFolder(file.parent_path(), problem)) {
        log("settings: saved %s but could not sync its folder: %s", file.c_str(), problem.c_str());
    }
    if (flushFailing_) log("settings: saved %s again; nothing set meanwhile was lost", file.c_str());
    flushFailing_ = false;
    dirty_ = false;
    ++savesWritten_;
    return true;
}

void SettingsStore::flushFailed(const std::string& why)
{
    // Memory keeps every change and stays dirty, so each later flush tries again; one line per
    // run of failures is enough.
    if (!flushFailing_) log("settings: %s; the values are kept and the next save tries again", why.c_str());
    flushFailing_ = true;
}

} // namespace engine
