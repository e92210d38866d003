// The settings file: whatever lies in settings.json, the store loads it; saved again and reloaded,
// every key reads as it did before the save, in every type, and a new value stored beside them
// survives the reload.
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "support/FuzzStage.h"

namespace {
// What a key reads as, in every type, each with two defaults so that "missing" shows.
struct Reading {
    bool boolA, boolB;
    int intA, intB;
    uint32_t floatA, floatB;  // bit patterns: the store promises bit-exact numbers
    uint64_t doubleA, doubleB;
    std::string stringA, stringB;
    bool operator==(const Reading&) const = default;
};

Reading readKey(engine::SettingsStore& store, const std::string& key)
{
    return {store.getBoolForKey(key, false),
            store.getBoolForKey(key, true),
            store.getIntegerForKey(key, 0),
            store.getIntegerForKey(key, -7),
            std::bit_cast<uint32_t>(store.getFloatForKey(key, 0.0f)),
            std::bit_cast<uint32_t>(store.getFloatForKey(key, -7.5f)),
            std::bit_cast<uint64_t>(store.getDoubleForKey(key, 0.0)),
            std::bit_cast<uint64_t>(store.getDoubleForKey(key, -7.5)),
            store.getStringForKey(key, ""),
            store.getStringForKey(key, "\x01")};
}

// The keys the file names, when it is a JSON object at all; the game's own keys besides.
std::vector<std::string> keysOf(std::string_view text)
{
    std::vector<std::string> keys = {"language", "_highScore", "sound", "backgroundMode", "money"};
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_object()) {
        for (const auto& item : document.items()) keys.push_back(item.key());
    }
    return keys;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    // A clean data folder each time: a damaged file is moved aside, not deleted.
    const std::string folder = engine::FileUtils::getInstance().getWritablePath();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) std::filesystem::remove_all(entry.path(), ignored);

    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.reset();
    fuzz::writeScratchFile("settings-input.json", data, size);
    std::filesystem::copy_file(fuzz::scratchFolder() + "/settings-input.json", store.filePath(), ignored);

    const std::vector<std::string> keys = keysOf(fuzz::asText(data, size));
    std::vector<Reading> before;
    for (const std::string& key : keys) before.push_back(readKey(store, key));

    // A change, so the flush writes the whole store.
    store.setIntegerForKey("fuzz-marker", 12345);
    FUZZ_CHECK(store.flush(), "the settings could not be saved to a writable folder");
    store.reset();

    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "fuzz-marker") continue;
        FUZZ_CHECK(readKey(store, keys[i]) == before[i], "a key reads differently after a save and a reload");
    }
    FUZZ_CHECK(store.getIntegerForKey("fuzz-marker", 0) == 12345, "a value stored beside the file's is lost on reload");
    store.reset();
    return 0;
}
