/*
 * Gives a texture a small table of SDL copies, one slot per renderer, and tracks which renderers
 * are alive. claim creates the table on first use and registers destroyCopies as its deleter; find
 * only looks. Whether an SDL texture is destroyed or merely forgotten depends on the list of live
 * serials.
 */
#include "engine/render/SdlTextureCopies.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace engine::sdlcopies {

namespace {

// A window renderer, an offscreen one for screenshots, the odd test renderer: a few slots suffice.
constexpr int kSlots = 4;

struct Copies {
    Copy slots[kSlots];
    int nextEviction = 0;
};

std::vector<uint64_t>& liveRenderers()
{
    static std::vector<uint64_t> serials;
    return serials;
}

void freeCopy(Copy& copy)
{
    // With its renderer gone, SDL has already freed the texture; destroying it again would be a
    // double free.
    if (copy.texture && isRendererAlive(copy.renderer)) SDL_DestroyTexture(copy.texture);
    copy = Copy();
}

void destroyCopies(void* handle)
{
    auto* copies = static_cast<Copies*>(handle);
    for (Copy& copy : copies->slots) freeCopy(copy);
    delete copies;
}

} // namespace

uint64_t registerRenderer()
{
    // Starts at 1 because serial 0 marks an empty slot.
    static uint64_t lastSerial = 0;
    liveRenderers().push_back(++lastSerial);
    return lastSerial;
}

void unregisterRenderer(uint64_t serial)
{
    auto& serials = liveRenderers();
    serials.erase(std::remove(serials.begin(), serials.end(), serial), serials.end());
}

bool isRendererAlive(uint64_t serial)
{
    const auto& serials = liveRenderers();
    return serial != 0 && std::find(serials.begin(), serials.end(), serial) != serials.end();
}

const Copy* find(const Texture2D& texture, uint64_t serial)
{
    const auto* copies = static_cast<const Copies*>(texture.getBackendHandle());
    if (!copies) return nullptr;
    for (const Copy& copy : copies->slots) {
        if (copy.renderer == serial) return &copy;
    }
    return nullptr;
}

Copy& claim(Texture2D& texture, uint64_t serial)
{
    auto* copies = static_cast<Copies*>(texture.getBackendHandle());
    if (!copies) {
        copies = new Copies();
        texture.setBackendHandle(copies, destroyCopies);
    }
    for (Copy& copy : copies->slots) {
        // Reusing this renderer's own slot first keeps a serial from holding two.
        if (copy.renderer == serial || copy.renderer == 0 || !isRendererAlive(copy.renderer)) {
            freeCopy(copy);
            copy.renderer = serial;
            return copy;
        }
    }
    // All slots belong to other live renderers. Evictions rotate 0, 1, 2, 3, 0, and the loser
    // uploads again when it next draws.
    Copy& oldest = copies->slots[copies->nextEviction];
    copies->nextEviction = (copies->nextEviction + 1) % kSlots;
    freeCopy(oldest);
    oldest.renderer = serial;
    return oldest;
}

} // namespace engine::sdlcopies
