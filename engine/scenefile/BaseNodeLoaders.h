#pragma once
// The loaders of the engine's own node kinds. A game class derives from the loader of its kind and
// overrides createNode; a new base kind is one more line in NodeLoaderLibrary::registerBaseKinds.
#include "engine/scenefile/NodeLoader.h"

namespace engine {

// Declares the factory every loader has: `static XLoader* create()`.
#define QZ_NODE_LOADER_CREATE(Loader) \
    static Loader* create() { return createAutoreleased<Loader>(); }

class LayerLoader : public NodeLoader {
public:
    QZ_NODE_LOADER_CREATE(LayerLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
};

// White and opaque unless the file says otherwise ("color", "opacity", "size" are common keys).
class LayerColorLoader : public LayerLoader {
public:
    QZ_NODE_LOADER_CREATE(LayerColorLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
};

// "frame" (a sprite-frame cache name) or "texture" (an image file), "flipX", "flipY".
class SpriteLoader : public NodeLoader {
public:
    QZ_NODE_LOADER_CREATE(SpriteLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

// "text", "font", "fontSize", "dimensions", "alignment", "verticalAlignment".
class LabelLoader : public NodeLoader {
public:
    QZ_NODE_LOADER_CREATE(LabelLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

class DrawNodeLoader : public NodeLoader {
public:
    QZ_NODE_LOADER_CREATE(DrawNodeLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
};

class MenuLoader : public LayerLoader {
public:
    QZ_NODE_LOADER_CREATE(MenuLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
};

// What every menu item reads: "enabled" and its "selector".
class MenuItemLoader : public NodeLoader {
public:
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

// "normal", "selected", "disabled": sprite-frame names.
class MenuItemImageLoader : public MenuItemLoader {
public:
    QZ_NODE_LOADER_CREATE(MenuItemImageLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

// "text", "font", "fontSize" of the item's label.
class MenuItemLabelLoader : public MenuItemLoader {
public:
    QZ_NODE_LOADER_CREATE(MenuItemLabelLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

// Its children in the file are its sub-items, in order.
class MenuItemToggleLoader : public MenuItemLoader {
public:
    QZ_NODE_LOADER_CREATE(MenuItemToggleLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    bool addChild(Node* parent, Node* child, int zOrder, int tag) override;
};

// "titles", "titleColors", "backgrounds" per state, "font", "fontSize", "preferredSize",
// "zoomOnTouchDown", "enabled", and a "selector" with optional "events".
class ControlButtonLoader : public LayerLoader {
public:
    QZ_NODE_LOADER_CREATE(ControlButtonLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

// "size", "placeholder", "maxLength", "font", "fontSize".
class EditBoxLoader : public LayerLoader {
public:
    QZ_NODE_LOADER_CREATE(EditBoxLoader)
    Node* createNode(Node* parent, SceneReader& reader) override;
    void applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader) override;
    void appendPropertyKeys(std::vector<std::string>& keys) const override;
};

} // namespace engine
