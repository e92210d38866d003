#pragma once
// XML property lists (the Apple plist DTD) to and from engine values:
// <dict> Dictionary (text keys), <array> Array, <string> and <date> String, <integer> Integer
// (Double when out of int range), <real> Double, <true/>/<false/> Bool, <data> Data (base64).
//
// Readers return autoreleased values, or null after ONE log line naming the source and the fault.
#include <string>
#include <string_view>

namespace engine {

class Dictionary;
class Ref;

class PropertyList {
public:
    // Containers nested deeper than this are refused: hostile files must not exhaust the stack.
    static constexpr int kMaxDepth = 256;

    // `name` is found through the FileUtils search paths.
    static Dictionary* readDictionaryFromFile(const std::string& name);
    static Dictionary* readDictionaryFromString(std::string_view text, const std::string& sourceName);
    // Any root kind.
    static Ref* readFromFile(const std::string& name);
    static Ref* readFromString(std::string_view text, const std::string& sourceName);

    // The XML text of `root` (Dictionary, Array, String, Integer, Float, Double, Bool, Data, nested),
    // which the readers turn back into equal values. Empty, with a log line, when something in it
    // has no property-list form.
    static std::string writeToString(Ref* root);
};

} // namespace engine
