#pragma once
// The player's dynamite sticks in a row, and the touch area for throwing one.
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/NodeLoader.h"

namespace engine {
class Sprite;
}

class DynamitePoolNode : public engine::Node {
public:
    static constexpr float kStickSpacing = 10;
    static constexpr float kStickScale = 0.35f;
    static constexpr float kStickRotation = 20;

    static DynamitePoolNode* create() { return engine::createAutoreleased<DynamitePoolNode>(); }
    bool init() override;

    // One more stick at the end of the row.
    void add();
    // The last stick of the row, or null when the pool is empty.
    engine::Sprite* getLast() const;
    // Takes the last stick out of the row and off the level's count. The sprite stays alive to the
    // end of the frame, so the throw that took it from getLast() can fly it elsewhere.
    void removeLast();
    // The area a touch must fall into to throw a stick.
    engine::Rect getRect() const;

    std::size_t getStickCount() const;

private:
    engine::RefPtr<engine::Array> sticks_;  // the stick sprites in the order added
};

class DynamitePoolNodeLoader : public engine::NodeLoader {
public:
    static DynamitePoolNodeLoader* loader() { return engine::createAutoreleased<DynamitePoolNodeLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return DynamitePoolNode::create(); }
};
