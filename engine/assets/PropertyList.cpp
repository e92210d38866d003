/*
 * Turns XML property lists into engine values and back. Reading goes from the file text through
 * pugixml to a check of the plist root, then Reader walks the tree, with value() and the container
 * methods calling each other one level deeper. A null result travels up through the levels, and
 * readRoot logs the message kept in the Reader. Writing is the mirror: writeValue appends nodes to
 * a document that is saved once the whole tree has gone in. Both directions count depth from 1 and
 * share kMaxDepth.
 */
#include "engine/assets/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/assets/Base64.h"
#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

bool isBlank(const char* text)
{
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    }
    return true;
}

// The result points into the given text, so it must not outlive the parsed document. All-blank
// input gives an empty view, which integer() and real() refuse.
std::string_view trimmed(const char* text)
{
    std::string_view view(text);
    const auto first = view.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = view.find_last_not_of(" \t\r\n");
    return view.substr(first, last - first + 1);
}

// Turns an XML tree into values; the first fault stops it and is kept for the one log line.
class Reader {
public:
    // Chooses by element name, which is case-sensitive. Its own refusals go through fail(), so
    // null comes with a message in error. The root has depth 1, so 256 nested levels pass and an
    // element on level 257 is refused before the recursion goes on.
    Ref* value(const pugi::xml_node& node, int depth)
    {
        if (depth > PropertyList::kMaxDepth) return fail("nested deeper than " + std::to_string(PropertyList::kMaxDepth) + " levels");
        const char* kind = node.name();
        if (std::strcmp(kind, "dict") == 0) return dictionary(node, depth);
        if (std::strcmp(kind, "array") == 0) return array(node, depth);
        // Text is taken as it stands, outer blanks included, and a date is kept as text without
        // being checked.
        if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "date") == 0) return String::create(node.child_value());
        if (std::strcmp(kind, "integer") == 0) return integer(node);
        if (std::strcmp(kind, "real") == 0) return real(node);
        if (std::strcmp(kind, "true") == 0) return Bool::create(true);
        if (std::strcmp(kind, "false") == 0) return Bool::create(false);
        if (std::strcmp(kind, "data") == 0) return data(node);
        if (std::strcmp(kind, "key") == 0) return fail(std::string("<key> \"") + node.child_value() + "\" outside a <dict>");
        return fail(std::string("unknown element <") + kind + ">");
    }

    // Returns null so callers can record a fault and leave in one statement. The first message
    // wins, so an outer level cannot replace the cause found deeper down.
    Ref* fail(std::string message)
    {
        if (error.empty()) error = std::move(message);
        return nullptr;
    }

    std::string error;

private:
    // Stray text between container elements is a fault; blank text is layout.
    bool onlyLayoutText(const pugi::xml_node& container, const char* kind)
    {
        for (const pugi::xml_node& child : container.children()) {
            if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && !isBlank(child.value())) {
                fail(std::string("stray text \"") + std::string(trimmed(child.value())) + "\" in <" + kind + ">");
                return false;
            }
        }
        return true;
    }

    Ref* dictionary(const pugi::xml_node& node, int depth)
    {
        if (!onlyLayoutText(node, "dict")) return nullptr;
        Dictionary* result = Dictionary::create();
        // Null means a key is expected next, non-null that its value is. The pointer refers to
        // text inside the pugixml document, which readRoot keeps alive during the walk; an empty
        // key is still non-null and so counts as present.
        const char* pendingKey = nullptr;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                if (pendingKey) return fail(std::string("key \"") + pendingKey + "\" has no value");
                pendingKey = child.child_value();
                continue;
            }
            if (!pendingKey) return fail(std::string("<") + child.name() + "> in a <dict> has no key");
            Ref* item = value(child, depth + 1);
            if (!item) return nullptr;
            result->setObject(item, pendingKey);
            pendingKey = nullptr;
        }
        // Catches a key left over at the end, which the check inside the loop cannot see.
        if (pendingKey) return fail(std::string("key \"") + pendingKey + "\" has no value");
        return result;
    }

    Ref* array(const pugi::xml_node& node, int depth)
    {
        if (!onlyLayoutText(node, "array")) return nullptr;
        Array* result = Array::create();
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            Ref* item = value(child, depth + 1);
            if (!item) return nullptr;
            result->addObject(item);
        }
        return result;
    }

    // Picks the type by size: 42 becomes an Integer, while 3000000000 is above INT_MAX and becomes
    // a Double. Surrounding blanks are ignored, but anything else left over, as in 12px, is a
    // fault.
    Ref* integer(const pugi::xml_node& node)
    {
        const std::string_view text = trimmed(node.child_value());
        const char* begin = text.data();
        const char* end = begin + text.size();
        // from_chars accepts a minus sign but no plus, so the plus is stepped over by hand.
        if (!text.empty() && *begin == '+') ++begin;
        long long number = 0;
        const auto [stop, status] = std::from_chars(begin, end, number);
        if (status == std::errc() && stop == end && begin != end) {
            if (number >= INT_MIN && number <= INT_MAX) return Integer::create(static_cast<int>(number));
            return Double::create(static_cast<double>(number));
        }
        // On overflow from_chars still moves stop past all the digits, so stop == end proves that
        // nothing but the number was there.
        if (status == std::errc::result_out_of_range && stop == end) {
            // Beyond 64 bits: still a whole number, kept approximately.
            return Double::create(std::strtod(std::string(text).c_str(), nullptr));
        }
        return fail(std::string("bad <integer> \"").append(text) + "\"");
    }

    Ref* real(const pugi::xml_node& node)
    {
        // Copied because strtod needs a terminated string, and the trimmed view may end in the
        // middle of the node's text.
        const std::string text(trimmed(node.child_value()));
        char* stop = nullptr;
        const double number = std::strtod(text.c_str(), &stop);
        // The empty test is needed as strtod stops at the terminator of an empty string too, which
        // would otherwise pass as 0.
        if (text.empty() || *stop != '\0') return fail("bad <real> \"" + text + "\"");
        return Double::create(number);
    }

    Ref* data(const pugi::xml_node& node)
    {
        auto bytes = base64::decode(node.child_value());
        if (!bytes) return fail("bad base64 in <data>");
        return Data::create(std::move(*bytes));
    }
};

Ref* readRoot(std::string_view text, const std::string& sourceName)
{
    pugi::xml_document document;
    // The extra flag keeps blank text when it is an element's only child, so a string of three
    // spaces survives; the default options would drop it. Blanks between elements are still
    // discarded.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        logAssetProblem("engine: property list %s: bad XML at byte %td: %s", sourceName.c_str(), parsed.offset, parsed.description());
        return nullptr;
    }
    const pugi::xml_node plist = document.document_element();
    if (std::strcmp(plist.name(), "plist") != 0) {
        logAssetProblem("engine: property list %s: the root element is <%s>, not <plist>", sourceName.c_str(), plist.name());
        return nullptr;
    }
    pugi::xml_node rootValue;
    for (const pugi::xml_node& child : plist.children()) {
        if (child.type() == pugi::node_element) {
            if (rootValue) {
                logAssetProblem("engine: property list %s: <plist> holds more than one value", sourceName.c_str());
                return nullptr;
            }
            rootValue = child;
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && !isBlank(child.value())) {
            logAssetProblem("engine: property list %s: stray text in <plist>", sourceName.c_str());
            return nullptr;
        }
    }
    if (!rootValue) {
        logAssetProblem("engine: property list %s: <plist> holds no value", sourceName.c_str());
        return nullptr;
    }
    Reader reader;
    // The document must stay in scope until this returns, since the Reader holds pointers into it.
    Ref* root = reader.value(rootValue, 1);
    if (!root) {
        logAssetProblem("engine: property list %s: %s", sourceName.c_str(), reader.error.c_str());
        return nullptr;
    }
    return root;
}

// to_chars without a precision gives the shortest digits that read back as the same double, with a
// point whatever the locale: 0.1 stays 0.1 rather than 0.1000000000000000055.
std::string shortestText(double number)
{
    char buffer[64];
    const auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return status == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Appends `value` under `parent`; false (after a log line) for something with no plist form.
bool writeValue(pugi::xml_node parent, Ref* value, int depth)
{
    // The same limit as the reader's, so nesting written here can be read again. A container that
    // holds itself would recurse without end but for this test.
    if (depth > PropertyList::kMaxDepth) {
        log("engine: property list writer: values nested deeper than %d levels (a cycle?)", PropertyList::kMaxDepth);
        return false;
    }
    // dynamic_cast of a null pointer gives null, so a null value falls through every case to the
    // refusal at the end.
    if (auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        pugi::xml_node node = parent.append_child("dict");
        for (const auto& [key, item] : dictionary->stringEntries()) {
            node.append_child("key").text().set(key.c_str());
            if (!writeValue(node, item.get(), depth + 1)) return false;
        }
        return true;
    }
    if (auto* array = dynamic_cast<Array*>(value)) {
        pugi::xml_node node = parent.append_child("array");
        for (const auto& item : *array) {
            if (!writeValue(node, item.get(), depth + 1)) return false;
        }
        return true;
    }
    if (auto* text = dynamic_cast<String*>(value)) {
        parent.append_child("string").text().set(text->getCString());
    } else if (auto* integer = dynamic_cast<Integer*>(value)) {
        parent.append_child("integer").text().set(integer->getValue());
    } else if (auto* real = dynamic_cast<Double*>(value)) {
        parent.append_child("real").text().set(shortestText(real->getValue()).c_str());
    } else if (auto* single = dynamic_cast<Float*>(value)) {
        // Widened to double before printing, so a Float of 0.1 is written as 0.10000000149011612
        // and is read back as a Double.
        parent.append_child("real").text().set(shortestText(single->getValue()).c_str());
    } else if (auto* flag = dynamic_cast<Bool*>(value)) {
        parent.append_child(flag->getValue() ? "true" : "false");
    } else if (auto* bytes = dynamic_cast<Data*>(value)) {
        parent.append_child("data").text().set(base64::encode(bytes->getBytes()).c_str());
    } else {
        log("engine: property list writer: a %s has no property-list form", value ? "value of this kind" : "null value");
        return false;
    }
    return true;
}

} // namespace

Ref* PropertyList::readFromString(std::string_view text, const std::string& sourceName)
{
    return readRoot(text, sourceName);
}

Dictionary* PropertyList::readDictionaryFromString(std::string_view text, const std::string& sourceName)
{
    Ref* root = readRoot(text, sourceName);
    if (!root) return nullptr;
    auto* dictionary = dynamic_cast<Dictionary*>(root);
    if (!dictionary) logAssetProblem("engine: property list %s: the root value is not a <dict>", sourceName.c_str());
    return dictionary;
}

namespace {
// The text of a property-list file and its full path, or nothing (logged) when it cannot be read.
std::optional<std::pair<std::string, std::string>> readPropertyListFile(const std::string& name)
{
    const FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(name);
    auto text = fullPath.empty() ? std::nullopt : files.readText(fullPath);
    if (!text) {
        logAssetProblem("engine: property list not found: %s", name.c_str());
        return std::nullopt;
    }
    // The full path goes along so that later faults name the file that was really read.
    return std::make_pair(std::move(*text), fullPath);
}
} // namespace

Ref* PropertyList::readFromFile(const std::string& name)
{
    auto file = readPropertyListFile(name);
    return file ? readFromString(file->first, file->second) : nullptr;
}

Dictionary* PropertyList::readDictionaryFromFile(const std::string& name)
{
    auto file = readPropertyListFile(name);
    return file ? readDictionaryFromString(file->first, file->second) : nullptr;
}

// Builds the whole document in memory first, so a value that cannot be written gives an empty
// string and not a broken-off text.
std::string PropertyList::writeToString(Ref* root)
{
    pugi::xml_document document;
    // The declaration has to be the first node; save() sees it and adds none of its own.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    if (!writeValue(plist, root, 1)) return {};

    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace engine
