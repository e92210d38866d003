#include "engine/storage/JsonMembers.h"

namespace engine {

namespace {

class MemberScanner {
public:
    MemberScanner(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    JsonMembers scan()
    {
        JsonMembers result;
        // A byte-order mark, as some editors write one, is no damage.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
        skipSpace();
        if (!take('{')) return result;
        skipSpace();
        if (take('}')) {
            result.intact = atEndAfterSpace();
            return result;
        }
        for (;;) {
            skipSpace();
            const std::size_t keyStart = at_;
            if (!string()) return result;
            const std::string_view key = text_.substr(keyStart, at_ - keyStart);
            skipSpace();
            if (!take(':')) return result;
            skipSpace();
            const std::size_t valueStart = at_;
            if (!value()) return result;
            const std::string_view valueText = text_.substr(valueStart, at_ - valueStart);
            skipSpace();
            // A member counts once the separator after it shows that its value is complete.
            if (take(',')) {
                result.members.push_back({key, valueText});
                continue;
            }
            if (take('}')) {
                result.members.push_back({key, valueText});
                result.intact = atEndAfterSpace();
                return result;
            }
            return result;
        }
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }

    bool take(char c)
    {
        if (atEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    void skipSpace()
    {
        while (!atEnd() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
    }

    bool atEndAfterSpace()
    {
        skipSpace();
        return atEnd();
    }

    // A string from its opening quote to just past its closing one.
    bool string()
    {
        if (!take('"')) return false;
        while (!atEnd()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (c == '\\') ++at_;
        }
        return false;
    }

    // One value: a string, an array or object with everything inside it, or a bare scalar.
    bool value()
    {
        if (atEnd()) return false;
        const char first = text_[at_];
        if (first == '"') return string();
        if (first == '{' || first == '[') return nested();
        const std::size_t start = at_;
        while (!atEnd()) {
            const char c = text_[at_];
            if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r') break;
            ++at_;
        }
        return at_ > start;
    }

    // An array or object, balanced; the brackets need not match in kind (the value's parse judges).
    bool nested()
    {
        int depth = 0;
        while (!atEnd()) {
            const char c = text_[at_];
            if (c == '"') {
                if (!string()) return false;
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') {
                if (++depth > maxDepth_) return false;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) return true;
            }
        }
        return false;
    }

    std::string_view text_;
    int maxDepth_;
    std::size_t at_ = 0;
};

} // namespace

JsonMembers splitJsonObjectMembers(std::string_view text, int maxDepth) { return MemberScanner(text, maxDepth).scan(); }

} // namespace engine
