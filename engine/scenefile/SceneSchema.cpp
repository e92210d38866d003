/*
 * Checks scene files before a tree is built from them, and holds the parsers for colours,
 * coordinates and control flags. Text first goes through parseSceneText, which bounds the nesting
 * and yields a JSON document; checkSceneDocument then walks that document and returns the problems
 * it met, in walking order. The walk looks up a type for each property key and judges the value by
 * that type, while the rules given by the caller decide which keys a class takes and whether an
 * unknown key is an error. The checks and the public parse functions share the same small helpers,
 * so a value that passes as a colour or coordinate is one that the parser accepts.
 */
#include "engine/scenefile/SceneSchema.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/ControlButton.h"

namespace engine {

using nlohmann::json;

namespace {

// One row of the key table. The key is a view of a string literal, so a row owns nothing and the
// table can be constexpr.
struct KeyType {
    std::string_view key;
    PropertyType type;
};

// Every property key of the format. A key means the same thing, with the same type, on every kind
// that takes it; which kinds take it is the loaders' business.
constexpr KeyType kPropertyTypes[] = {
    {"tag", PropertyType::Integer},
    {"position", PropertyType::Coordinates},
    {"anchor", PropertyType::Pair},
    {"size", PropertyType::Coordinates},
    {"scale", PropertyType::Scale},
    {"rotation", PropertyType::Number},
    {"visible", PropertyType::Boolean},
    {"opacity", PropertyType::Opacity},
    {"color", PropertyType::Color},
    {"z", PropertyType::Integer},
    {"frame", PropertyType::FrameName},
    {"texture", PropertyType::FileName},
    {"file", PropertyType::FileName},
    {"positionType", PropertyType::Text},
    {"autoRemove", PropertyType::Boolean},
    {"flipX", PropertyType::Boolean},
    {"flipY", PropertyType::Boolean},
    {"text", PropertyType::Text},
    {"font", PropertyType::Text},
    {"fontSize", PropertyType::Number},
    {"dimensions", PropertyType::Coordinates},
    {"alignment", PropertyType::Alignment},
    {"verticalAlignment", PropertyType::VerticalAlignment},
    {"singleLine", PropertyType::Boolean},
    {"normal", PropertyType::FrameName},
    {"selected", PropertyType::FrameName},
    {"disabled", PropertyType::FrameName},
    {"enabled", PropertyType::Boolean},
    {"titles", PropertyType::StateTexts},
    {"titleColors", PropertyType::StateColors},
    {"backgrounds", PropertyType::StateFrames},
    {"preferredSize", PropertyType::Coordinates},
    {"zoomOnTouchDown", PropertyType::Boolean},
    {"placeholder", PropertyType::Text},
    {"maxLength", PropertyType::Integer},
    {"member", PropertyType::Member},
    {"selector", PropertyType::Selector},
    {"custom", PropertyType::Custom},
    {"children", PropertyType::Children},
};

// A row shared by the state and event tables, so that findFlag can search either of them.
struct NamedFlag {
    std::string_view name;
    unsigned flag;
};

// The keys accepted in the state maps (titles, titleColors, backgrounds). The message in stateMap
// spells out the same four names, so a new state has to be added in both places.
constexpr NamedFlag kControlStates[] = {
    {"normal", kControlStateNormal},
    {"highlighted", kControlStateHighlighted},
    {"disabled", kControlStateDisabled},
    {"selected", kControlStateSelected},
};

// The names accepted in the "events" list of a selector; matching is exact, including case.
constexpr NamedFlag kControlEvents[] = {
    {"touchDown", kControlEventTouchDown},
    {"touchDragInside", kControlEventTouchDragInside},
    {"touchDragOutside", kControlEventTouchDragOutside},
    {"touchDragEnter", kControlEventTouchDragEnter},
    {"touchDragExit", kControlEventTouchDragExit},
    {"touchUpInside", kControlEventTouchUpInside},
    {"touchUpOutside", kControlEventTouchUpOutside},
    {"touchCancel", kControlEventTouchCancel},
    {"valueChanged", kControlEventValueChanged},
};

// Linear search by exact name. N is deduced from the array, so a table can grow without a separate
// count.
template <std::size_t N>
std::optional<unsigned> findFlag(const NamedFlag (&table)[N], std::string_view name)
{
    for (const NamedFlag& entry : table) {
        if (entry.name == name) return entry.flag;
    }
    // An empty optional keeps an unknown name apart from every flag value, even one of 0.
    return std::nullopt;
}

// Strips spaces only; a tab or line break stays and makes the number parse fail. The result views
// the caller's characters, so it must not outlive them.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A whole decimal number; nothing when any character is left over.
std::optional<float> parseNumber(std::string_view text)
{
    // Spaces around the number are accepted, as in "50 % + 10"; text of nothing but spaces is no
    // number.
    text = trim(text);
    if (text.empty()) return std::nullopt;
    float value = 0;
    // from_chars ignores the locale, so the decimal mark is a dot everywhere. It takes a leading
    // minus but no plus, and the fixed format takes no exponent: "1e3" stops at the "e" and is
    // refused below as having characters left over.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // from_chars also understands "inf" and "nan", which is why the finite test is needed after a
    // successful parse.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The value 0-15 of a hex digit in either case, or -1 for any other character; callers must test
// for -1 before combining digits.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True for whole numbers 0-255. A number written with a fraction, such as 12.0, is a float to the
// JSON library and fails. The type test comes first because get would throw on a string, an array
// or an object.
bool isByte(const json& value)
{
    return value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 255;
}

// The same test for the range of an int: 2147483647 passes, 2147483648 does not.
bool isInt(const json& value)
{
    return value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
}

// A number the reader can hold in a float: a double beyond the float range would not convert.
bool isFloat(const json& value)
{
    return value.is_number() && !(std::fabs(value.get<double>()) > FLT_MAX);
}

// Exactly two numbers, each within float range; the size test comes before the elements are
// indexed.
bool isNumberPair(const json& value)
{
    return value.is_array() && value.size() == 2 && isFloat(value[0]) && isFloat(value[1]);
}

std::string inQuotes(std::string_view text) { return std::string("'").append(text).append("'"); }

// Walks one document, collecting problems.
class DocumentCheck {
public:
    // Both arguments are kept by reference and must outlive the walk; problems are appended, so
    // whatever the vector held stays in front.
    DocumentCheck(const SceneCheckRules& rules, std::vector<SceneProblem>& problems) : rules_(rules), problems_(problems) {}

    void document(const json& doc)
    {
        // The only fault that ends the check at once, since nothing below can look up keys in a
        // non-object. The other faults are recorded and the walk goes on, so one run reports as
        // many as it can.
        if (!doc.is_object()) return error("the document is not a JSON object", "$");
        const auto version = doc.find("version");
        if (version == doc.end()) error("missing 'version'", "$");
        else if (!version->is_number_integer()) error("'version' must be an integer", "$.version");
        else if (version->get<long long>() != kSceneFormatVersion)
            error("unsupported version " + version->dump() + " (this reader knows " + std::to_string(kSceneFormatVersion) + ")", "$.version");
        // "version" is judged above and "root" below; here they are only kept from counting as
        // unknown keys.
        for (const auto& [key, value] : doc.items()) {
            if (key == "backdrop") {
                // The parsed colour is dropped: parsing serves purely as the test of validity.
                if (!parseSceneColor(value)) error("'backdrop' must be \"#RRGGBB\" or [r, g, b] of 0-255", "$.backdrop");
            } else if (key != "version" && key != "root") {
                unknownKey(key, "the document", "$." + key);
            }
        }
        const auto root = doc.find("root");
        if (root == doc.end()) return error("missing 'root'", "$");
        node(*root, "$.root");
    }

private:
    void error(std::string what, std::string path) { problems_.push_back({std::move(what), std::move(path), true}); }

    // The severity of an unknown key comes from the rules, while problems recorded through error
    // are always errors.
    void unknownKey(const std::string& key, const std::string& owner, std::string path)
    {
        problems_.push_back({"unknown key " + inQuotes(key) + " for " + owner, std::move(path), rules_.unknownKeysAreErrors});
    }

    // Hands a well-formed, non-empty frame name to the caller's hook, if there is one. The hook
    // also gets the path, so it can point at the exact place in the document.
    void frameName(const std::string& name, const std::string& path)
    {
        if (rules_.onFrameName) rules_.onFrameName(name, path);
    }

    // Checks one node and, through its "children" property, the whole subtree below it. A missing
    // or bad class does not stop the check: the keys are still judged, only less strictly.
    void node(const json& value, const std::string& path)
    {
        if (!value.is_object()) return error("a node must be an object", path);
        const std::vector<std::string>* kindKeys = nullptr;
        std::string className;
        const auto classEntry = value.find("class");
        if (classEntry == value.end()) {
            error("missing 'class'", path);
        } else if (!classEntry->is_string()) {
            error("'class' must be a string", path + ".class");
        } else {
            className = classEntry->get<std::string>();
            // The pointer is used for the rest of this node's keys, also after "children" has been
            // walked and keysOfClass has been called for other classes. The hook must therefore
            // return a list that stays valid and unchanged across later calls. With no hook set,
            // each class name is reported as unknown.
            kindKeys = rules_.keysOfClass ? rules_.keysOfClass(className) : nullptr;
            if (!kindKeys) error("unknown class " + inQuotes(className), path + ".class");
        }
        const std::vector<std::string>& structural = sceneStructuralKeys();
        for (const auto& [key, property] : value.items()) {
            // "class" has no entry in the type table, so without this skip it would be reported as
            // an unknown key.
            if (key == "class") continue;
            const PropertyType* type = scenePropertyType(key);
            // A named reference: clang 14 cannot capture a structured binding.
            const std::string& name = key;
            const auto has = [&name](const std::vector<std::string>& keys) {
                return std::find(keys.begin(), keys.end(), name) != keys.end();
            };
            // Without a known class, judge the keys the format knows at all: one fault, one report.
            const bool allowed = has(structural) || (kindKeys ? has(*kindKeys) : type != nullptr);
            // Both conditions are needed: a key that a class lists but the type table lacks is
            // reported as well, as there is no type to check its value by.
            if (!type || !allowed) {
                unknownKey(key, className.empty() ? std::string("a node") : className, path + "." + key);
                continue;
            }
            // The structured binding of this loop is also called property and hides the method,
            // hence the explicit this.
            this->property(*type, key, property, path + "." + key);
        }
    }

    // Checks a "member" or "selector" object. Only a selector may carry "events"; in a member
    // binding that field is reported as an unknown key.
    void binding(const json& value, const std::string& key, const std::string& path, bool withEvents)
    {
        if (!value.is_object()) return error(inQuotes(key) + " must be an object {\"name\", \"target\"}", path);
        const auto name = value.find("name");
        if (name == value.end()) error(inQuotes(key) + " needs a 'name'", path);
        else if (!name->is_string() || name->get_ref<const std::string&>().empty())
            error(inQuotes(key) + " name must be a non-empty string", path + ".name");
        // The target may be left out; when present it has to be one of the two words.
        const auto target = value.find("target");
        if (target != value.end() && (!target->is_string() || (*target != "root" && *target != "owner")))
            error(inQuotes(key) + " target must be \"root\" or \"owner\"", path + ".target");
        for (const auto& [field, fieldValue] : value.items()) {
            if (field == "name" || field == "target") continue;
            if (field == "events" && withEvents) {
                const std::string eventsPath = path + ".events";
                if (!fieldValue.is_array() || fieldValue.empty()) {
                    error("'events' must be a non-empty list of control events", eventsPath);
                    continue;
                }
                // Each bad entry gets its own report with its index: ["touchDown", "tap"] gives
                // one problem, at events[1]. Repeated names are accepted.
                for (std::size_t i = 0; i < fieldValue.size(); ++i) {
                    const json& event = fieldValue[i];
                    if (!event.is_string() || !parseControlEvent(event.get_ref<const std::string&>()))
                        error("unknown control event " + event.dump(), eventsPath + "[" + std::to_string(i) + "]");
                }
                continue;
            }
            unknownKey(field, inQuotes(key), path + "." + field);
        }
    }

    // A {state: value} map; `valueCheck` answers the problem of one value or an empty string.
    template <class ValueCheck>
    void stateMap(const json& value, const std::string& key, const std::string& path, ValueCheck valueCheck)
    {
        // An empty object passes, as no state has to be present.
        if (!value.is_object()) return error(inQuotes(key) + " must be an object keyed by control state", path);
        for (const auto& [state, entry] : value.items()) {
            const std::string entryPath = path + "." + state;
            if (!parseControlState(state)) {
                error("unknown control state " + inQuotes(state) + " (normal, highlighted, disabled, selected)", entryPath);
                continue;
            }
            // The check also gets the entry's path, so that it can pass the value on to a hook, as
            // the frame map does with frame names.
            if (std::string problem = valueCheck(entry, entryPath); !problem.empty()) error(inQuotes(key) + " " + problem, entryPath);
        }
    }

    // Judges one value by its type. The path is that of the value itself; cases that look inside
    // the value extend it with ".key" or "[index]". Each case tests the JSON type before reading
    // the value, because get_ref throws on a type mismatch.
    void property(PropertyType type, const std::string& key, const json& value, const std::string& path)
    {
        const std::string name = inQuotes(key);
        switch (type) {
        case PropertyType::Integer:
            if (!isInt(value)) error(name + " must be an integer", path);
            break;
        case PropertyType::Number:
            // Type and range give different messages: "abc" must be a number, while 1e39 is a
            // number but beyond a float.
            if (!value.is_number()) error(name + " must be a number", path);
            else if (!isFloat(value)) error(name + " is out of range", path);
            break;
        case PropertyType::Boolean:
            if (!value.is_boolean()) error(name + " must be true or false", path);
            break;
        case PropertyType::Text:
            // An empty string is valid text, unlike a frame or file name, which must have at least
            // one character.
            if (!value.is_string()) error(name + " must be a string", path);
            break;
        case PropertyType::FrameName:
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) error(name + " must be a frame name", path);
            else frameName(value.get<std::string>(), path);
            break;
        case PropertyType::FileName:
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) error(name + " must be a file name", path);
            else if (rules_.onFileName) rules_.onFileName(value.get<std::string>(), path);
            break;
        case PropertyType::Pair:
            if (!isNumberPair(value)) error(name + " must be [a, b] of numbers", path);
            break;
        case PropertyType::Coordinates:
            if (!value.is_array() || value.size() != 2) {
                error(name + " must be [x, y] of numbers or percentages like \"50%+10\"", path);
                break;
            }
            // Both halves are tested, so each bad one is reported at its own index. For ["50%",
            // "5%0"] only [1] is reported, as the "0" after the percent sign has no operator.
            for (std::size_t i = 0; i < 2; ++i) {
                if (parseSceneCoordinate(value[i])) continue;
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (value[i].is_string()) error("bad percentage " + value[i].dump() + " in " + name, at);
                else error(name + " must be [x, y] of numbers or percentages like \"50%+10\"", at);
            }
            break;
        case PropertyType::Scale:
            // One number or one number per axis; percentages are not accepted here.
            if (!isFloat(value) && !isNumberPair(value)) error(name + " must be a number or [sx, sy]", path);
            break;
        case PropertyType::Color:
            if (!parseSceneColor(value)) error(name + " must be \"#RRGGBB\" or [r, g, b] of 0-255", path);
            break;
        case PropertyType::Opacity:
            if (!isByte(value)) error(name + " must be an integer 0-255", path);
            break;
        case PropertyType::Alignment:
            if (!value.is_string() || (value != "left" && value != "center" && value != "right"))
                error(name + " must be \"left\", \"center\" or \"right\"", path);
            break;
        case PropertyType::VerticalAlignment:
            if (!value.is_string() || (value != "top" && value != "center" && value != "bottom"))
                error(name + " must be \"top\", \"center\" or \"bottom\"", path);
            break;
        case PropertyType::StateTexts:
            stateMap(value, key, path, [](const json& entry, const std::string&) {
                return entry.is_string() ? std::string() : std::string("must be a string");
            });
            break;
        case PropertyType::StateColors:
            stateMap(value, key, path, [](const json& entry, const std::string&) {
                return parseSceneColor(entry) ? std::string() : std::string("must be \"#RRGGBB\" or [r, g, b]");
            });
            break;
        case PropertyType::StateFrames:
            // A well-formed frame name is passed to the hook even if other states of the same map
            // are faulty.
            stateMap(value, key, path, [this](const json& entry, const std::string& entryPath) {
                if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) return std::string("must be a frame name");
                frameName(entry.get<std::string>(), entryPath);
                return std::string();
            });
            break;
        case PropertyType::Member:
            binding(value, key, path, false);
            break;
        case PropertyType::Selector:
            binding(value, key, path, true);
            break;
        case PropertyType::Custom:
            if (!value.is_object()) {
                error(name + " must be an object of integers", path);
                break;
            }
            // The property names are free; only the values are restricted, to the range of an int.
            for (const auto& [field, entry] : value.items()) {
                if (!isInt(entry)) error("custom property " + inQuotes(field) + " must be an integer", path + "." + field);
            }
            break;
        case PropertyType::Children:
            if (!value.is_array()) {
                error(name + " must be a list of nodes", path);
                break;
            }
            // Recurses into node, giving paths such as $.root.children[0].children[2]. The depth
            // of this recursion follows the document's nesting, which parseSceneText limits for
            // the documents it delivers.
            for (std::size_t i = 0; i < value.size(); ++i) node(value[i], path + "[" + std::to_string(i) + "]");
            break;
        }
    }

    const SceneCheckRules& rules_;
    std::vector<SceneProblem>& problems_;
};

} // namespace

// Returns null for a key the format does not know. The pointer leads into a constant table and
// stays valid for the whole run.
const PropertyType* scenePropertyType(std::string_view key)
{
    for (const KeyType& entry : kPropertyTypes) {
        if (entry.key == key) return &entry.type;
    }
    return nullptr;
}

// Keys that the node check allows on any class, whatever keysOfClass lists. The vector is built on
// first use and lives until the program ends, so callers may keep the reference.
const std::vector<std::string>& sceneStructuralKeys()
{
    static const std::vector<std::string> keys = {"class", "member", "custom", "children"};
    return keys;
}

// Reads a coordinate as a percentage plus an offset. A plain number 12 gives {0, 12}, "50%" gives
// {50, 0} and "50% - 3" gives {50, -3}. A string without a percent sign, such as "12", is refused;
// plain offsets have to be JSON numbers.
std::optional<SceneCoordinate> parseSceneCoordinate(const json& value)
{
    if (value.is_number()) {
        if (!isFloat(value)) return std::nullopt;
        return SceneCoordinate{0, value.get<float>()};
    }
    if (!value.is_string()) return std::nullopt;
    const std::string_view text = value.get_ref<const std::string&>();
    const std::size_t percentSign = text.find('%');
    if (percentSign == std::string_view::npos) return std::nullopt;
    // The text before the first percent sign has to be a number by itself, so "%" fails while
    // "-25%" gives -25.
    const std::optional<float> percent = parseNumber(text.substr(0, percentSign));
    if (!percent) return std::nullopt;
    std::string_view rest = trim(text.substr(percentSign + 1));
    if (rest.empty()) return SceneCoordinate{*percent, 0};
    const char sign = rest.front();
    // Whatever follows the percent sign must start with an operator, which also refuses a second
    // percent sign.
    if (sign != '+' && sign != '-') return std::nullopt;
    rest.remove_prefix(1);
    rest = trim(rest);
    // The sign is the operator: a second one ("50%--3") is a typo, not a negative offset.
    if (rest.empty() || rest.front() == '-' || rest.front() == '+') return std::nullopt;
    const std::optional<float> offset = parseNumber(rest);
    if (!offset) return std::nullopt;
    // The offset was parsed without its sign, so a minus is applied here.
    return SceneCoordinate{*percent, sign == '-' ? -*offset : *offset};
}

// Accepts [r, g, b] or "#RRGGBB". The short form "#RGB" and names of colours give nothing.
std::optional<Color3B> parseSceneColor(const json& value)
{
    if (value.is_array()) {
        if (value.size() != 3 || !isByte(value[0]) || !isByte(value[1]) || !isByte(value[2])) return std::nullopt;
        // isByte has vouched for each element, so the conversions to uint8_t lose nothing.
        return Color3B{value[0].get<uint8_t>(), value[1].get<uint8_t>(), value[2].get<uint8_t>()};
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    // The exact length lets the loop below index up to text[6] without further tests.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    uint8_t channels[3];
    // Channel i takes the characters 1 + 2i and 2 + 2i. For "#FF8000" that is FF = 15 * 16 + 15 =
    // 255, then 80 = 8 * 16 + 0 = 128, then 00 = 0.
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color3B{channels[0], channels[1], channels[2]};
}

std::optional<unsigned> parseControlState(std::string_view name) { return findFlag(kControlStates, name); }

std::optional<unsigned> parseControlEvent(std::string_view name) { return findFlag(kControlEvents, name); }

namespace {

// The deepest nesting of arrays and objects in JSON text, counted without parsing it; stops
// counting past `limit`. Brackets inside strings do not count.
int nestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string and expose the brackets behind it.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level too many settles the answer, so the result is at most limit + 1 and the
            // rest of the text is not scanned.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            // Unmatched closing brackets can take the depth below zero. That does not matter here,
            // because the JSON parser refuses such text when it reaches the bracket.
            --depth;
        }
    }
    return deepest;
}

} // namespace

// Returns nothing on success and one problem on failure. After a failure the document is null,
// whatever it held before. A nesting of exactly kSceneMaxNesting levels is still accepted.
std::optional<SceneProblem> parseSceneText(const std::string& text, json& document)
{
    document = json();
    // The reader and the checks walk the tree recursively: a bound keeps them off the stack's end.
    if (nestingDepth(text, kSceneMaxNesting) > kSceneMaxNesting)
        return SceneProblem{"nested deeper than " + std::to_string(kSceneMaxNesting) + " levels", "$", true};
    try {
        // parse_error derives from json::exception, so its handler has to come first to give the
        // byte position.
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        document = json();
        return SceneProblem{"not valid JSON (byte " + std::to_string(error.byte) + ")", "$", true};
    } catch (const json::exception& error) {
        // Well-formed text the library still refuses, such as a number beyond a double's range.
        document = json();
        return SceneProblem{std::string("not readable JSON (") + error.what() + ")", "$", true};
    }
    return std::nullopt;
}

// An empty result means that no problem was found; otherwise the caller has to look at each
// problem's severity, since unknown keys need not be errors. A null document, as left by a failed
// parse, gives a single problem.
std::vector<SceneProblem> checkSceneDocument(const json& document, const SceneCheckRules& rules)
{
    std::vector<SceneProblem> problems;
    // The walker exists only for this statement, so its references to the rules and the local
    // vector cannot outlive them.
    DocumentCheck(rules, problems).document(document);
    return problems;
}

} // namespace engine
