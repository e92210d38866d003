/*
 * An owning pointer that pairs each retain with one release: copies add a reference, and moves
 * hand it over and leave the source null.
 */
#pragma once
// A field that holds a reference: retains what it is given, releases it when replaced or destroyed.
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own, so a newly created object passed in here goes to a count of 2
    // and its creator must still release or autorelease its own.
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { if (object_) object_->release(); }

    RefPtr& operator=(T* object)
    {
        if (object != object_) {
            // Retaining the new object first matters when only the old one keeps it alive. The
            // field is also updated before the release, so code run by a destructor already sees
            // the new value.
            if (object) object->retain();
            T* old = std::exchange(object_, object);
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(const RefPtr& other) { return *this = other.object_; }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
            if (old) old->release();
        }
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace engine
