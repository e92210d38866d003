// Loaders of the plain kinds: layers, sprites, labels, draw nodes and menus.
#include <nlohmann/json.hpp>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/LoaderSupport.h"
#include "engine/scenefile/SceneReader.h"

namespace engine {

namespace {
// No font of its own: the fallback chain draws it (there is no "Arial" among the game's fonts).
constexpr const char* kDefaultLabelFont = "";
// Stands only until the document gives a "fontSize"; LabelLoader::applyKindProperties then
// replaces it.
constexpr float kDefaultLabelFontSize = 12;

// Anything other than "left" or "right" falls through to Center, so "center", an empty string and
// a misspelt name all centre the text, and no problem is reported from here.
TextAlignment alignmentFrom(const std::string& name)
{
    if (name == "left") return TextAlignment::Left;
    if (name == "right") return TextAlignment::Right;
    return TextAlignment::Center;
}

// The fallback here is Top, unlike the Center of alignmentFrom: "top" and any unknown name such as
// "middle" both give Top.
VerticalTextAlignment verticalAlignmentFrom(const std::string& name)
{
    if (name == "center") return VerticalTextAlignment::Center;
    if (name == "bottom") return VerticalTextAlignment::Bottom;
    return VerticalTextAlignment::Top;
}
} // namespace

// ---- layers --------------------------------------------------------------------

Node* LayerLoader::createNode(Node*, SceneReader&) { return Layer::create(); }

// Starts as opaque white because createNode gets no properties; whatever the document says about
// the node has to be applied afterwards.
Node* LayerColorLoader::createNode(Node*, SceneReader&) { return LayerColor::create(Color4B{255, 255, 255, 255}); }

Node* MenuLoader::createNode(Node*, SceneReader&) { return Menu::create(); }

Node* DrawNodeLoader::createNode(Node*, SceneReader&) { return DrawNode::create(); }

// ---- Sprite --------------------------------------------------------------------

Node* SpriteLoader::createNode(Node*, SceneReader&) { return Sprite::create(); }

// The base class applies its properties first, then the sprite's own follow. Each key is guarded
// by has(), so one that is absent leaves the value set by create() or the base step.
void SpriteLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    NodeLoader::applyKindProperties(node, properties, reader);
    // By the time this can give null the common properties are already applied, so such a node
    // keeps them and goes without the sprite keys only.
    auto* sprite = nodeAs<Sprite>(node, "Sprite", properties, reader);
    if (!sprite) return;
    if (properties.has("frame")) {
        if (SpriteFrame* frame = findSpriteFrame(properties.getString("frame"), properties, reader))
            sprite->setDisplayFrame(frame);
    }
    // Runs after "frame", so when a node has both keys and the image loads, the texture's frame
    // replaces the named one. If the image is missing or does not load, the frame set above stays.
    if (properties.has("texture")) {
        const std::string file = properties.getString("texture");
        // Checked before loading so that a missing file is reported with its place in the
        // document: a node at "$.root.children[2]" gives "$.root.children[2].texture". A file that
        // exists but yields no texture leaves the sprite unchanged.
        if (!FileUtils::getInstance().isFileExist(file)) {
            reader.logMissingAsset(properties.getPath() + ".texture", "no image file '" + file + "'");
        } else if (Texture2D* texture = TextureCache::getInstance().addImage(file)) {
            sprite->setDisplayFrame(SpriteFrame::create(texture));
        }
    }
    if (properties.has("flipX")) sprite->setFlipX(properties.getBool("flipX"));
    if (properties.has("flipY")) sprite->setFlipY(properties.getBool("flipY"));
}

// Lists the keys that applyKindProperties reads, after those of the base class. It appends and
// must not clear, or the inherited keys would be lost. A key added there has to be added here too.
void SpriteLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    NodeLoader::appendPropertyKeys(keys);
    for (const char* key : {"frame", "texture", "flipX", "flipY"}) keys.emplace_back(key);
}

// ---- Label ---------------------------------------------------------------------

Node* LabelLoader::createNode(Node*, SceneReader&) { return Label::create("", kDefaultLabelFont, kDefaultLabelFontSize); }

// Follows the same pattern as the sprite: base properties, type check, then one guarded setter per
// key. The text goes in last, once font, size, box and alignment are in place.
void LabelLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    NodeLoader::applyKindProperties(node, properties, reader);
    auto* label = nodeAs<Label>(node, "Label", properties, reader);
    if (!label) return;
    if (properties.has("font")) label->setFontName(properties.getString("font"));
    if (properties.has("fontSize")) label->setFontSize(properties.getFloat("fontSize"));
    if (properties.has("dimensions")) label->setDimensions(properties.getSize("dimensions"));
    if (properties.has("alignment")) label->setHorizontalAlignment(alignmentFrom(properties.getString("alignment")));
    if (properties.has("verticalAlignment"))
        label->setVerticalAlignment(verticalAlignmentFrom(properties.getString("verticalAlignment")));
    if (properties.has("singleLine")) label->setSingleLine(properties.getBool("singleLine"));
    if (properties.has("text")) label->setString(properties.getString("text"));
}

// Keep in step with the has() calls above; the order of the names differs from the order in which
// they are applied.
void LabelLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    NodeLoader::appendPropertyKeys(keys);
    for (const char* key : {"text", "font", "fontSize", "dimensions", "alignment", "verticalAlignment", "singleLine"}) keys.emplace_back(key);
}

} // namespace engine
