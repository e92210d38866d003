#pragma once
// Opens a scene-editor file by name, as a node tree or as a whole scene, through the shared loader
// library so that the game's own classes are built where a file names them.
namespace engine {
class MemberVariableAssigner;
class Node;
class Ref;
class Scene;
class SelectorResolver;
}

namespace nembrisk {

class SceneFileUtils {
public:
    static SceneFileUtils* sharedUtils();

    // The root of the file's tree (autoreleased), or null when the reader could not build it.
    engine::Node* openNode(const char* name);
    engine::Node* openNode(const char* name, engine::MemberVariableAssigner* assigner,
                           engine::SelectorResolver* resolver, engine::Ref* owner);
    // A new scene whose only child is the file's root.
    engine::Scene* openScene(const char* name);
    engine::Scene* openScene(const char* name, engine::Ref* owner);

private:
    SceneFileUtils() = default;
};

} // namespace nembrisk
