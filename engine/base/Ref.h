#pragma once
// Intrusive reference counting. Every engine object starts with one reference owned by its creator;
// `autorelease` hands that reference to the autorelease pool, which drops it at the end of the frame.
#include <cstdint>

namespace engine {

class Ref {
public:
    void retain();
    void release();
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // Number of engine objects alive in the process: the leak checks compare it before and after.
    static long liveObjectCount();

protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

// The factory idiom of the engine and the game: construct, initialise, autorelease; a failed
// initialisation yields no object.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}

} // namespace engine
