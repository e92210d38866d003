#pragma once
// Splits the text of one JSON object into the raw texts of its members, without parsing the
// values, so that a reader can keep every member that parses and drop the few that do not (a bad
// number, broken UTF-8, a file cut short). Only the object's own structure is followed: strings,
// brackets and commas; what a member's text holds is the caller's to judge.
#include <string_view>
#include <vector>

namespace engine {

struct JsonMemberText {
    std::string_view key;    // the key's JSON string, quotes included
    std::string_view value;  // the value's JSON text, as it stands in the file
};

struct JsonMembers {
    std::vector<JsonMemberText> members;  // in file order, up to where the structure broke
    bool intact = false;                  // the text is exactly one object, well formed to its end
};

// Values nested deeper than `maxDepth` arrays and objects end the split (as broken structure).
JsonMembers splitJsonObjectMembers(std::string_view text, int maxDepth = 64);

} // namespace engine
