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
    const Texture2D* owner = nullptr;
    Copy slots[kSlots];
    int nextEviction = 0;
};

std::vector<uint64_t>& liveRenderers()
{
    static std::vector<uint64_t> serials;
    return serials;
}

// Every texture's copies, for freeUnheldCopies (a few hundred textures at most). Never destroyed:
// textures held by static caches are destroyed at exit, after any static list would be.
std::vector<Copies*>& allCopies()
{
    static auto* copies = new std::vector<Copies*>();
    return *copies;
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
    auto& all = allCopies();
    all.erase(std::remove(all.begin(), all.end(), copies), all.end());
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

Copy* find(const Texture2D& texture, uint64_t serial)
{
    auto* copies = static_cast<Copies*>(texture.getBackendHandle());
    if (!copies) return nullptr;
    for (Copy& copy : copies->slots) {
        if (copy.renderer == serial) return &copy;
    }
    return nullptr;
}

Copy& claim(Texture2D& texture, uint64_t serial)
{
    auto* copies = static_cast<Copies*>(texture.getBackendHandle());
    if (!copies) {
        copies = new Copies();
        copies->owner = &texture;
        texture.setBackendHandle(copies, destroyCopies);
        allCopies().push_back(copies);
    }
    for (Copy& copy : copies->slots) {
        if (copy.renderer == serial || copy.renderer == 0 || !isRendererAlive(copy.renderer)) {
            freeCopy(copy);
            copy.renderer = serial;
            return copy;
        }
    }
    Copy& oldest = copies->slots[copies->nextEviction];
    copies->nextEviction = (copies->nextEviction + 1) % kSlots;
    freeCopy(oldest);
    oldest.renderer = serial;
    return oldest;
}

int freeUnheldCopies(uint64_t serial, uint64_t drawnBeforeMs)
{
    int freed = 0;
    for (Copies* copies : allCopies()) {
        // One reference left: the texture cache's (or the one node's that stopped drawing it).
        if (copies->owner->getReferenceCount() > 1) continue;
        for (Copy& copy : copies->slots) {
            if (copy.renderer != serial || !copy.texture || copy.lastDrawnMs >= drawnBeforeMs) continue;
            SDL_DestroyTexture(copy.texture);
            copy = Copy();
            ++freed;
        }
    }
    return freed;
}

} // namespace engine::sdlcopies
