#include "engine/storage/SettingsStore.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

namespace {

constexpr const char* kFileName = "settings.json";

// The type names of the file, in the order of SettingsStore::Value's alternatives.
constexpr const char* kTypeNames[] = {"bool", "integer", "float", "double", "string"};
static_assert(std::size(kTypeNames) == std::variant_size_v<std::variant<bool, int, float, double, std::string>>);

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

// The whole file, or nothing with `problem` set.
std::optional<std::string> readWholeFile(const fs::path& path, std::string& problem)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        problem = "is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return text;
}

// Renames a bad file to "<file>.corrupt-<unix-seconds>" (plus "-2", "-3" ... when that name is taken,
// so an earlier one is never overwritten). Returns the new name, or empty with `problem` set.
std::string moveAside(const fs::path& file, std::string& problem)
{
    const std::string base = file.string() + ".corrupt-" + std::to_string(Clock::current().nowSeconds());
    std::string aside = base;
    std::error_code error;
    for (int suffix = 2; fs::exists(fs::symlink_status(aside, error)); ++suffix) {
        aside = base + "-" + std::to_string(suffix);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        problem = std::strerror(errno);
        return {};
    }
    return aside;
}

// Writes `text` to a new file at `path` and syncs it to the disk.
bool writeDurably(const fs::path& path, const std::string& text, std::string& problem)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = std::string("cannot create it: ") + std::strerror(errno);
        return false;
    }
    const char* cursor = text.data();
    std::size_t remaining = text.size();
    while (remaining > 0) {
        const ssize_t written = ::write(fd, cursor, remaining);
        if (written < 0) {
            if (errno == EINTR) continue;
            problem = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        cursor += written;
        remaining -= static_cast<std::size_t>(written);
    }
    // Unbuffered writes, so fsync alone pushes the bytes down before the rename makes them current.
    if (::fsync(fd) != 0) {
        problem = std::string("fsync failed: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        problem = std::string("close failed: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// Makes a rename inside `folder` durable.
bool syncFolder(const fs::path& folder, std::string& problem)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        problem = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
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
    flushFault_ = FlushFault::None;
}

void SettingsStore::load()
{
    values_.clear();
    loaded_ = true;
    dirty_ = false;

    const fs::path file = filePath();
    const fs::path temporary = file.string() + ".tmp";
    std::error_code error;

    // A temporary file only survives a save that died before its rename: the real file is still
    // the last complete one, so the leftover is dropped.
    if (fs::exists(fs::symlink_status(temporary, error))) {
        fs::remove(temporary, error);
        log("settings: removed %s left by an interrupted save", temporary.c_str());
    }
    if (!fs::exists(fs::symlink_status(file, error))) return;

    std::string problem;
    std::map<std::string, Value> loaded;
    if (std::optional<std::string> text = readWholeFile(file, problem)) {
        const json document = json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (document.is_discarded()) {
            problem = text->empty() ? "is empty" : "is not valid JSON (truncated or damaged)";
        } else if (!document.is_object()) {
            problem = "is not a JSON object";
        } else {
            for (const auto& [key, entry] : document.items()) {
                Value value;
                if (!decodeEntry(entry, value)) {
                    problem = "has a malformed entry \"" + key + "\"";
                    break;
                }
                loaded.emplace(key, std::move(value));
            }
        }
    }
    if (problem.empty()) {
        values_ = std::move(loaded);
        return;
    }

    std::string moveProblem;
    const std::string aside = moveAside(file, moveProblem);
    if (!aside.empty()) {
        log("settings: %s %s; moved it to %s and starting from defaults", file.c_str(), problem.c_str(), aside.c_str());
    } else {
        log("settings: %s %s and could not be moved aside (%s); starting from defaults", file.c_str(),
            problem.c_str(), moveProblem.c_str());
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

bool SettingsStore::flush()
{
    ensureLoaded();
    if (!dirty_) return true;

    const fs::path file = filePath();
    const fs::path temporary = file.string() + ".tmp";
    std::string problem;
    if (!writeDurably(temporary, serialize(), problem)) {
        log("settings: cannot save %s: %s", temporary.c_str(), problem.c_str());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    // A crash here leaves the complete old file plus the new temporary one; load drops the latter.
    if (flushFault_ == FlushFault::BeforeRename) return false;

    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        log("settings: cannot replace %s: %s", file.c_str(), std::strerror(errno));
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    // The new file is in place; a failed folder sync only weakens durability across a power cut.
    if (!syncFolder(file.parent_path(), problem)) {
        log("settings: saved %s but could not sync its folder: %s", file.c_str(), problem.c_str());
    }
    dirty_ = false;
    return true;
}

} // namespace engine
