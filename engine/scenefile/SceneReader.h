#pragma once
// Builds node trees from scene files (NAME.scene, JSON, found through the search paths).
//
// Per node: its loader creates it; the kind's properties, then the common ones, are set (menu
// items and buttons get their handlers here); the "member" binding goes to its target; the
// "custom" integers go to the node; the children are read in file order and added with their z
// and tag; a node that is a NodeLoaderListener is told it is loaded.
//
// A malformed file gives ONE log line "scene file NAME.scene: what (at $.json.path)" and no node.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneBinding.h"

namespace engine {

class Node;
class NodeProperties;
class Scene;

class SceneReader : public Ref {
public:
    // The helpers are not retained: they outlive the reader (usually the game's layer or scene).
    static SceneReader* create(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                               SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    bool init(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
              NodeLoaderListener* listener);

    // The tree of NAME.scene (autoreleased), or null after one log line. Percentages of the root
    // refer to `parentSize`; the default is the director's window size.
    Node* readNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);
    Node* readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& parentSize);
    // The same tree as the only child of a new scene (autoreleased), or null. The scene is made
    // first, so the tree is laid out for the director's layout of new scenes; the file's
    // "backdrop" colour becomes the scene's.
    Scene* createSceneWithNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);

    NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_.get(); }
    MemberVariableAssigner* getMemberVariableAssigner() const { return assigner_; }
    SelectorResolver* getSelectorResolver() const { return resolver_; }
    NodeLoaderListener* getNodeLoaderListener() const { return listener_; }

    // ---- for loaders, while a file is being read ---------------------------
    // The file being read ("MainMenu.scene"), its root (set as soon as it is created) and owner.
    const std::string& getFileName() const { return document_.fileName; }
    Node* getDocumentRoot() const { return document_.root; }
    Ref* getOwner() const { return document_.owner; }
    // The handler named by the node's "selector", or an empty one (logged) when nobody resolves it.
    MenuHandler resolveMenuSelector(const NodeProperties& properties);
    // The same for a control button; `events` gets the "events" mask (default: touch up inside).
    ControlHandler resolveControlSelector(const NodeProperties& properties, unsigned& events);
    // One log line: "scene file NAME: what (at path)".
    void logProblem(const std::string& path, const std::string& what) const;
    // The same line for something the file names that is not there (an image, a sprite frame, a
    // node the tree goes without): an asset problem, which a strict run does not pass.
    void logMissingAsset(const std::string& path, const std::string& what) const;

    SceneReader() = default;

private:
    struct Document {
        std::string fileName;
        Ref* owner = nullptr;
        Node* root = nullptr;
    };

    // Reads the file; `backdrop`, when given, gets the document's backdrop colour if it has one.
    Node* readDocument(const std::string& name, Ref* owner, const Size& parentSize, Color3B* backdrop);
    Node* readNode(const nlohmann::json& value, Node* parent, const Size& parentSize, const std::string& path);
    // The object a binding names ("root" or "owner"); null, logged, when there is none.
    Ref* bindingTarget(const nlohmann::json& binding, const NodeProperties& properties, const char* what);
    void assignMember(Node* node, const NodeProperties& properties);
    void assignCustomProperties(Node* node, const NodeProperties& properties);

    RefPtr<NodeLoaderLibrary> library_;
    MemberVariableAssigner* assigner_ = nullptr;
    SelectorResolver* resolver_ = nullptr;
    NodeLoaderListener* listener_ = nullptr;
    Document document_;
};

} // namespace engine
