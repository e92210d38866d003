/*
 * Helpers without state of their own: they read the engine's clock and sprite-frame cache, and
 * hand back new strings and arrays.
 */
#include "foundation/Utils.h"

extern "C" {
#include <b64/cdecode.h>
}

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"

namespace nembrisk {

int64_t Utils::getMilisecondTime()
{
    return engine::Clock::current().nowMilliseconds();
}

engine::String* Utils::b64Decode(const char* text)
{
    if (!text) return engine::String::create("");
    const std::size_t length = std::strlen(text);
    // Four characters decode to at most three bytes; one more byte for the closing zero. The buffer
    // grows with the input, so a long notice decodes whole instead of running past a fixed block.
    std::vector<char> decoded(length / 4 * 3 + 4, '\0');
    base64_decodestate state;
    base64_init_decodestate(&state);
    const int written = base64_decode_block(text, static_cast<int>(length), decoded.data(), &state);
    // The count written is the index just past the last byte. Ten characters, for example, get 10
    // / 4 * 3 + 4 = 10 bytes of room and decode to at most 7, so the index stays inside.
    decoded[static_cast<std::size_t>(written)] = '\0';
    return engine::String::create(std::string(decoded.data()));
}

static void collectChildren(engine::Node* node, engine::Node* excluded, engine::Array* into)
{
    for (engine::Node* child : node->getChildren()) {
        if (child == excluded) continue;
        // Adding the child before descending gives the pre-order: a parent stands ahead of its own
        // children.
        into->addObject(child);
        collectChildren(child, excluded, into);
    }
}

engine::Array* Utils::getChildrenRecursively(engine::Node* root, engine::Node* excluded)
{
    engine::Array* nodes = engine::Array::create();
    if (root) collectChildren(root, excluded, nodes);
    return nodes;
}

engine::Array* Utils::createFramesArray(const char* format, int count, int start, bool reverse)
{
    // A negative count would become a huge size when cast, so it reserves nothing, and the loop
    // below does not run.
    engine::Array* frames = engine::Array::createWithCapacity(count > 0 ? static_cast<std::size_t>(count) : 0);
    const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    char name[256];
    for (int n = 0; n < count; ++n) {
        // With start 3 and count 4 the numbers run 3, 4, 5, 6, or 6, 5, 4, 3 in reverse.
        const int i = reverse ? start + count - 1 - n : start + n;
        // The format must take exactly one int; names longer than 255 characters are cut.
        std::snprintf(name, sizeof name, format, i);
        engine::SpriteFrame* frame = cache.spriteFrameByName(name);
        if (frame) {
            frames->addObject(frame);
        } else {
            engine::log("nembrisk: Utils::createFramesArray: no sprite frame named %s", name);
        }
    }
    return frames;
}

} // namespace nembrisk
