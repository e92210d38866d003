#pragma once
// Small helpers the base loaders share.
#include <string>

#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/SceneReader.h"

namespace engine {

class SpriteFrame;

// The node as the loader's kind; null, logged, when a game loader built something else.
template <class T>
T* nodeAs(Node* node, const char* kind, const NodeProperties& properties, SceneReader& reader)
{
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) reader.logProblem(properties.getPath(), std::string("the loader built no ") + kind + "; its properties are ignored");
    return typed;
}

// The frame of the sprite-frame cache; null, logged as an asset problem, when there is none.
SpriteFrame* findSpriteFrame(const std::string& name, const NodeProperties& properties, SceneReader& reader);

} // namespace engine
