#pragma once
// A reference-counted point: the touch location carried by "touch-location-notification".
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class SSPoint : public engine::Ref, public engine::Vec2 {
public:
    static SSPoint* create();
    bool init() { return true; }
};
