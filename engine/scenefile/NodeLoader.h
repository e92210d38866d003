#pragma once
// A node loader builds the nodes of one class named in scene files and sets the properties of its
// kind. The game's loaders usually override createNode only: a loader derived from SpriteLoader
// builds a GoldSprite and still gets every sprite property.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class SceneReader;

// The properties of one node of a scene file. The document was checked before any node was
// built, so the getters only convert; a key that is absent gives the fallback.
class NodeProperties {
public:
    NodeProperties(const nlohmann::json& node, const Size& parentSize, std::string path)
        : node_(node), parentSize_(parentSize), path_(std::move(path)) {}

    bool has(const char* key) const;
    const nlohmann::json* find(const char* key) const;
    int getInt(const char* key, int fallback = 0) const;
    float getFloat(const char* key, float fallback = 0) const;
    bool getBool(const char* key, bool fallback = false) const;
    std::string getString(const char* key, const std::string& fallback = {}) const;
    Vec2 getPair(const char* key, Vec2 fallback = {}) const;
    // [x, y] with percentages of the parent's width and height.
    Vec2 getPosition(const char* key, Vec2 fallback = {}) const;
    Size getSize(const char* key, Size fallback = {}) const;
    Color3B getColor(const char* key, Color3B fallback = {}) const;

    const Size& getParentSize() const { return parentSize_; }
    // Where the node is in its document ("$.root.children[1]"), for log lines.
    const std::string& getPath() const { return path_; }

private:
    const nlohmann::json& node_;
    Size parentSize_;
    std::string path_;
};

class NodeLoader : public Ref {
public:
    // The loader of plain nodes.
    static NodeLoader* create() { return createAutoreleased<NodeLoader>(); }
    bool init() { return true; }

    // Builds a fresh node of this loader's class (autoreleased); null when it cannot.
    virtual Node* createNode(Node* parent, SceneReader& reader);
    // Sets the properties of this kind; derived loaders call their base's first. They are set
    // before the common ones, so an explicit "size" or "position" wins over what a frame or a text
    // gave the node.
    virtual void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader);
    // Tag, position, anchor, size, scale, rotation, visibility, opacity and colour.
    static void applyCommonProperties(Node* node, const NodeProperties& properties);
    // Appends the property keys this kind reads: the common ones and the kind's own.
    virtual void appendPropertyKeys(std::vector<std::string>& keys) const;
    // Adds a child read from the file (a toggle takes its children as sub-items instead); false
    // when this kind cannot take that child.
    virtual bool addChild(Node* parent, Node* child, int zOrder, int tag);

    // The keys of appendPropertyKeys, gathered once.
    const std::vector<std::string>& getPropertyKeys() const;

    NodeLoader() = default;

protected:
    ~NodeLoader() override = default;

private:
    mutable std::vector<std::string> propertyKeys_;
};

} // namespace engine
