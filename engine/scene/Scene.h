#pragma once
// The root of what is on screen: a node the size of the visible design area.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

public:
    Scene() = default;
};

} // namespace engine
