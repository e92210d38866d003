/*
 * Turns the JSON of one scene-file node into typed values and applies the properties that all
 * kinds share. The getters go through find and give the fallback for an absent key as well as for
 * a value of the wrong type, so callers that must tell absence apart ask has first. Positions and
 * sizes are resolved against the parent's size given at construction. NodeLoader supplies the
 * default steps of a load, which derived loaders override or extend: create the node, set the
 * kind's properties, then the common ones, and later add children.
 */
#include "engine/scenefile/NodeLoader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneSchema.h"

namespace engine {

using nlohmann::json;

// ---- NodeProperties -------------------------------------------------------

const json* NodeProperties::find(const char* key) const
{
    // The pointer leads into the document itself, so it is valid only as long as that JSON lives
    // unchanged. A key whose value is null still counts as present.
    const auto entry = node_.find(key);
    return entry == node_.end() ? nullptr : &*entry;
}

bool NodeProperties::has(const char* key) const { return find(key) != nullptr; }

int NodeProperties::getInt(const char* key, int fallback) const
{
    const json* value = find(key);
    // A number written with a fraction, even 3.0, is not an integer to the JSON library and gives
    // the fallback; getFloat takes both 3 and 3.0.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float NodeProperties::getFloat(const char* key, float fallback) const
{
    const json* value = find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

bool NodeProperties::getBool(const char* key, bool fallback) const
{
    const json* value = find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string NodeProperties::getString(const char* key, const std::string& fallback) const
{
    const json* value = find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

Vec2 NodeProperties::getPair(const char* key, Vec2 fallback) const
{
    const json* value = find(key);
    if (!value || !value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        return fallback;
    return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

Vec2 NodeProperties::getPosition(const char* key, Vec2 fallback) const
{
    const json* value = find(key);
    if (!value || !value->is_array() || value->size() != 2) return fallback;
    // Each coordinate is resolved on its own axis: in a parent of 400 by 300, 50 percent for both
    // gives (200, 150). If either one fails to parse, the whole pair falls back.
    const auto x = parseSceneCoordinate((*value)[0]);
    const auto y = parseSceneCoordinate((*value)[1]);
    if (!x || !y) return fallback;
    return {x->resolve(parentSize_.width), y->resolve(parentSize_.height)};
}

Size NodeProperties::getSize(const char* key, Size fallback) const
{
    // Sizes share the notation of positions, with x as width and y as height.
    const Vec2 size = getPosition(key, {fallback.width, fallback.height});
    return {size.x, size.y};
}

Color3B NodeProperties::getColor(const char* key, Color3B fallback) const
{
    const json* value = find(key);
    if (!value) return fallback;
    return parseSceneColor(*value).value_or(fallback);
}

// ---- NodeLoader -------------------------------------------------------------

Node* NodeLoader::createNode(Node* /*parent*/, SceneReader& /*reader*/) { return Node::create(); }

// Plain nodes have nothing beyond the common properties; derived loaders still call this so that
// the chain of bases stays uniform.
void NodeLoader::applyKindProperties(Node* /*node*/, const NodeProperties& /*properties*/, SceneReader& /*reader*/) {}

// Keys that are absent are not touched, so a size that came from a sprite frame or a text survives
// unless the file states its own.
void NodeLoader::applyCommonProperties(Node* node, const NodeProperties& properties)
{
    if (properties.has("tag")) node->setTag(properties.getInt("tag"));
    if (properties.has("size")) node->setContentSize(properties.getSize("size"));
    if (properties.has("anchor")) node->setAnchorPoint(properties.getPair("anchor"));
    if (properties.has("position")) node->setPosition(properties.getPosition("position"));
    // One number scales both axes, a pair scales each: 2 doubles the node, [2, 0.5] doubles its
    // width and halves its height. Anything else gives 1 on both axes.
    if (const json* scale = properties.find("scale")) {
        if (scale->is_number()) {
            node->setScale(scale->get<float>());
        } else {
            const Vec2 pair = properties.getPair("scale", {1, 1});
            node->setScaleX(pair.x);
            node->setScaleY(pair.y);
        }
    }
    if (properties.has("rotation")) node->setRotation(properties.getFloat("rotation"));
    if (properties.has("visible")) node->setVisible(properties.getBool("visible", true));
    if (properties.has("opacity")) node->setOpacity(static_cast<uint8_t>(properties.getInt("opacity", 255)));
    if (properties.has("color")) node->setColor(properties.getColor("color"));
}

void NodeLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    // "z" is listed although applyCommonProperties does not read it: the reader takes it when it
    // adds the node to its parent.
    for (const char* key : {"tag", "position", "anchor", "size", "scale", "rotation", "visible", "opacity", "color", "z"})
        keys.emplace_back(key);
}

bool NodeLoader::addChild(Node* parent, Node* child, int zOrder, int tag)
{
    parent->addChild(child, zOrder, tag);
    return true;
}

const std::vector<std::string>& NodeLoader::getPropertyKeys() const
{
    // An empty list means not gathered yet. The call is virtual, so it collects the keys of the
    // actual loader class; later calls return the stored list, which must therefore not depend on
    // state that changes.
    if (propertyKeys_.empty()) appendPropertyKeys(propertyKeys_);
    return propertyKeys_;
}

} // namespace engine
