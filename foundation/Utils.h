#pragma once
// Small general operations of the maker's library: the millisecond clock, base64 text decoding,
// recursive child collection and numbered animation frame lists.
#include <cstdint>

namespace engine {
class Array;
class Node;
class String;
}

namespace nembrisk {

class Utils {
public:
    // Wall-clock milliseconds since the epoch (seconds × 1000 + microseconds / 1000). Only
    // differences and comparisons of two readings mean anything.
    static int64_t getMilisecondTime();

    // Decodes standard base64 (RFC 4648, "=" padding) into a new autoreleased string holding the
    // decoded text up to its first zero byte. Null input decodes as empty text.
    static engine::String* b64Decode(const char* text);

    // Every node below `root`, depth-first pre-order, skipping `excluded` and its whole subtree;
    // `root` itself is not included. A new autoreleased array.
    static engine::Array* getChildrenRecursively(engine::Node* root, engine::Node* excluded);

    // `count` sprite frames named `format` with i from `start` up (or down with `reverse`), looked
    // up in the sprite-frame cache. A name missing from the cache is logged and skipped, so an
    // animation built from the list still runs with the frames that exist.
    static engine::Array* createFramesArray(const char* format, int count, int start, bool reverse);
};

} // namespace nembrisk
