#pragma once
// The durability trial's plan of changes, shared by the writer and the checker: save number g
// changes two of the keys below to values that depend on g alone, and sets "generation" to g. So
// from a file's "generation" the checker knows the value every key must have.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace durability {

using Value = std::variant<int, bool, double, std::string>;

enum class Kind { Integer, Bool, Double, Text };

struct Key {
    const char* name;
    Kind kind;
};

// The game's own kinds of keys: counters, switches, a language, a few longer texts.
constexpr std::array<Key, 12> kKeys = {{
    {"_highScore", Kind::Integer}, {"level", Kind::Integer}, {"money", Kind::Integer}, {"goldCounter", Kind::Integer},
    {"sound", Kind::Bool}, {"music", Kind::Bool}, {"savedGame", Kind::Bool},
    {"language", Kind::Text}, {"note", Kind::Text}, {"ทอง", Kind::Text},
    {"ratio", Kind::Double}, {"volume", Kind::Double},
}};

constexpr const char* kGenerationKey = "generation";

// The keys save number `g` changes (possibly the same one twice).
inline std::array<std::size_t, 2> keysChangedBy(int64_t g)
{
    return {static_cast<std::size_t>(g * 5 % kKeys.size()), static_cast<std::size_t>((g * 11 + 3) % kKeys.size())};
}

// The value save number `g` gives key `index`.
inline Value valueAt(std::size_t index, int64_t g)
{
    switch (kKeys[index].kind) {
    case Kind::Integer: return static_cast<int>(g * 37 % 1000003);
    case Kind::Bool: return g % 2 == 1;
    case Kind::Double: return static_cast<double>(g) / 7.0;
    case Kind::Text: break;
    }
    // Texts change length, so the file does too: a torn write would show.
    return "gen " + std::to_string(g) + " " + std::string(static_cast<std::size_t>(g % 97), g % 2 ? 'x' : 'y') + " vàng";
}

} // namespace durability
