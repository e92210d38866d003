// Base64 both ways: the engine's strict decoder (property-list <data>) and the maker's lenient text
// decoder (notices from the host). Whatever the engine decodes encodes back to text that decodes to
// the same bytes, and any bytes survive an encode and a decode.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/Base64.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Value.h"
#include "foundation/Utils.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::asText(data, size);
    const std::vector<uint8_t> bytes(data, data + size);

    const std::optional<std::vector<uint8_t>> decoded = engine::base64::decode(text);
    if (decoded) {
        const std::string again = engine::base64::encode(*decoded);
        const std::optional<std::vector<uint8_t>> redecoded = engine::base64::decode(again);
        FUZZ_CHECK(redecoded && *redecoded == *decoded, "decoded bytes encode to text that decodes to other bytes");
    }
    const std::optional<std::vector<uint8_t>> roundTrip = engine::base64::decode(engine::base64::encode(bytes));
    FUZZ_CHECK(roundTrip && *roundTrip == bytes, "encoded bytes do not decode to themselves");

    // The maker's decoder reads a C string: the input up to its first zero byte.
    const std::string cText(text.substr(0, text.find('\0')));
    const engine::String* lenient = nembrisk::Utils::b64Decode(cText.c_str());
    FUZZ_CHECK(lenient != nullptr, "the text decoder returned no string");
    if (const auto strict = engine::base64::decode(cText)) {
        // Valid text decodes alike in both, up to the first zero byte the maker's string ends at.
        const std::string expected(strict->cbegin(), std::find(strict->cbegin(), strict->cend(), uint8_t{0}));
        FUZZ_CHECK(lenient->getString() == expected, "the two base64 decoders disagree on valid text");
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
