/*
 * Objects count their own references and delete themselves when the last one is released, while a
 * process-wide counter follows construction and destruction.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
long gLiveObjects = 0;
}

Ref::Ref() { ++gLiveObjects; }

Ref::~Ref() { --gLiveObjects; }

long Ref::liveObjectCount() { return gLiveObjects; }

void Ref::retain() { ++referenceCount_; }

void Ref::release()
{
    if (referenceCount_ == 0) {
        log("engine: release of an object whose reference count is already 0");
        return;
    }
    if (--referenceCount_ == 0) {
        // No member may be touched after this, and the caller's pointer is dead too.
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::current().addObject(this);
    return this;
}

} // namespace engine
