#pragma once
// Objects handed to automatic release live until the pool is drained, once per frame.
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void addObject(Ref* object);
    // Releases every object added since the last drain. Objects released here may autorelease
    // others; those are drained in the same call. Keeps its capacity, so a steady frame allocates nothing.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool();
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

} // namespace engine
