// Loaders of the kinds that take touches: menu items, control buttons and edit boxes.
#include <nlohmann/json.hpp>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/LoaderSupport.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/SceneSchema.h"

namespace engine {

using nlohmann::json;

namespace {
// No font of its own: the fallback chain draws it (there is no "Arial" among the game's fonts).
constexpr const char* kDefaultItemFont = "";
constexpr float kDefaultItemFontSize = 12;
constexpr Size kDefaultEditBoxSize{200, 30};
} // namespace

// A miss goes to the asset-problem log, not the ordinary one, and the null result lets the caller
// leave the node's look as it was and carry on with the other properties.
SpriteFrame* findSpriteFrame(const std::string& name, const NodeProperties& properties, SceneReader& reader)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(name);
    if (!frame) reader.logMissingAsset(properties.getPath(), "no sprite frame '" + name + "'");
    return frame;
}

// ---- menu items ------------------------------------------------------------------

void MenuItemLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    NodeLoader::applyKindProperties(node, properties, reader);
    auto* item = nodeAs<MenuItem>(node, "MenuItem", properties, reader);
    if (!item) return;
    // Keys that are absent are skipped, not set to a default, so whatever a game's loader gave the
    // item in createNode stands.
    if (properties.has("enabled")) item->setEnabled(properties.getBool("enabled", true));
    if (properties.has("selector")) item->setHandler(reader.resolveMenuSelector(properties));
}

// The reader passes these lists to the document check as the keys a class knows, so a key read in
// applyKindProperties has to be listed here too. The base call comes first and brings in the
// common keys.
void MenuItemLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    NodeLoader::appendPropertyKeys(keys);
    for (const char* key : {"enabled", "selector"}) keys.emplace_back(key);
}

Node* MenuItemImageLoader::createNode(Node*, SceneReader&)
{
    // The normal look is a frameless sprite until the file names its frame.
    auto* item = new MenuItemImage();
    // The two null looks stay empty until applyKindProperties finds their names. The new item
    // holds one reference: failure must release it, while success passes it to the autorelease
    // pool.
    if (!item->initWithNormalSprite(Sprite::create(), nullptr, nullptr, {})) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

void MenuItemImageLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    MenuItemLoader::applyKindProperties(node, properties, reader);
    auto* item = nodeAs<MenuItemSprite>(node, "MenuItemImage", properties, reader);
    if (!item) return;
    using Setter = void (MenuItemSprite::*)(SpriteFrame*);
    // Each row pairs a key with the setter for it. A new look needs a row here and its key in
    // appendPropertyKeys.
    const std::pair<const char*, Setter> looks[] = {
        {"normal", &MenuItemSprite::setNormalSpriteFrame},
        {"selected", &MenuItemSprite::setSelectedSpriteFrame},
        {"disabled", &MenuItemSprite::setDisabledSpriteFrame},
    };
    for (const auto& [key, setter] : looks) {
        if (!properties.has(key)) continue;
        if (SpriteFrame* frame = findSpriteFrame(properties.getString(key), properties, reader)) (item->*setter)(frame);
    }
}

void MenuItemImageLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    MenuItemLoader::appendPropertyKeys(keys);
    for (const char* key : {"normal", "selected", "disabled"}) keys.emplace_back(key);
}

Node* MenuItemLabelLoader::createNode(Node*, SceneReader&)
{
    return MenuItemLabel::create(Label::create("", kDefaultItemFont, kDefaultItemFontSize));
}

void MenuItemLabelLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    MenuItemLoader::applyKindProperties(node, properties, reader);
    auto* item = nodeAs<MenuItemLabel>(node, "MenuItemLabel", properties, reader);
    if (!item) return;
    // The item's label need not be a Label; with another kind, the text and font keys are passed
    // over without a log line.
    auto* label = dynamic_cast<Label*>(item->getLabel());
    if (!label) return;
    // Font and size go first and the string is set last, even without a "text" key, because the
    // item takes its size from setString. A file that gives only "fontSize" 24 would otherwise
    // leave the item with the size measured at 12.
    if (properties.has("font")) label->setFontName(properties.getString("font"));
    if (properties.has("fontSize")) label->setFontSize(properties.getFloat("fontSize"));
    // setString also gives the item the label's new size.
    item->setString(properties.getString("text", label->getString()));
}

void MenuItemLabelLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    MenuItemLoader::appendPropertyKeys(keys);
    for (const char* key : {"text", "font", "fontSize"}) keys.emplace_back(key);
}

Node* MenuItemToggleLoader::createNode(Node*, SceneReader&) { return MenuItemToggle::create({}); }

// The z-order is dropped, since addSubItem takes the item alone and the sub-items follow the order
// of the calls. Returning false makes the reader log the child and leave it out.
bool MenuItemToggleLoader::addChild(Node* parent, Node* child, int, int tag)
{
    auto* toggle = dynamic_cast<MenuItemToggle*>(parent);
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!toggle || !item) return false;
    item->setTag(tag);
    toggle->addSubItem(item);
    return true;
}

// ---- ControlButton -----------------------------------------------------------------

Node* ControlButtonLoader::createNode(Node*, SceneReader&) { return ControlButton::create(); }

// Titles, colours and backgrounds are objects keyed by state name, with one setter call per usable
// entry. A state name that does not parse falls back to the normal state, and a colour that does
// not parse becomes white.
void ControlButtonLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    LayerLoader::applyKindProperties(node, properties, reader);
    auto* button = nodeAs<ControlButton>(node, "ControlButton", properties, reader);
    if (!button) return;
    if (const json* titles = properties.find("titles")) {
        for (const auto& [state, title] : titles->items())
            button->setTitleForState(title.get<std::string>(), static_cast<ControlState>(parseControlState(state).value_or(kControlStateNormal)));
    }
    if (const json* colors = properties.find("titleColors")) {
        for (const auto& [state, color] : colors->items()) {
            button->setTitleColorForState(parseSceneColor(color).value_or(Color3B::white()),
                                          static_cast<ControlState>(parseControlState(state).value_or(kControlStateNormal)));
        }
    }
    if (const json* backgrounds = properties.find("backgrounds")) {
        for (const auto& [state, frameName] : backgrounds->items()) {
            if (SpriteFrame* frame = findSpriteFrame(frameName.get<std::string>(), properties, reader))
                button->setBackgroundSpriteFrameForState(frame, static_cast<ControlState>(parseControlState(state).value_or(kControlStateNormal)));
        }
    }
    if (properties.has("font") || properties.has("fontSize")) {
        // setTitleFont takes name and size together, so the one the file leaves out comes from the
        // current title: with only "fontSize" 20, the name is kept. Without a title label the
        // defaults stand in.
        const Label* title = button->getTitleLabel();
        button->setTitleFont(properties.getString("font", title ? title->getFontName() : kDefaultItemFont),
                             properties.getFloat("fontSize", title ? title->getFontSize() : kDefaultItemFontSize));
    }
    if (properties.has("preferredSize")) button->setPreferredSize(properties.getSize("preferredSize"));
    if (properties.has("zoomOnTouchDown")) button->setZoomOnTouchDown(properties.getBool("zoomOnTouchDown", true));
    if (properties.has("enabled")) button->setEnabled(properties.getBool("enabled", true));
    if (properties.has("selector")) {
        // Filled in by the resolver with the listed events, or with touch-up-inside when the file
        // lists none. When the selector resolves to nothing, no action is added and the reader has
        // logged why.
        unsigned events = 0;
        if (ControlHandler handler = reader.resolveControlSelector(properties, events)) {
            // No target is retained: the handler's object (root or owner) owns the button, and a
            // retain would keep both alive.
            button->addTargetWithActionForControlEvents(nullptr, std::move(handler), events);
        }
    }
}

void ControlButtonLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    LayerLoader::appendPropertyKeys(keys);
    for (const char* key : {"titles", "titleColors", "backgrounds", "font", "fontSize", "preferredSize",
                            "zoomOnTouchDown", "enabled", "selector"})
        keys.emplace_back(key);
}

// ---- EditBox -------------------------------------------------------------------------

Node* EditBoxLoader::createNode(Node*, SceneReader&) { return EditBox::create(kDefaultEditBoxSize); }

void EditBoxLoader::applyKindProperties(Node* node, const NodeProperties& properties, SceneReader& reader)
{
    LayerLoader::applyKindProperties(node, properties, reader);
    auto* box = nodeAs<EditBox>(node, "EditBox", properties, reader);
    if (!box) return;
    if (properties.has("size")) {
        // The box lays its text out at creation: move the text to the new middle line.
        const Size size = properties.getSize("size");
        // applyCommonProperties sets "size" once more afterwards, but through a plain Node
        // pointer; the key is read here as well so that the label can follow. A size of 300 by 50
        // puts the label at y 25.
        box->setContentSize(size);
        if (Label* label = box->getLabel()) label->setPosition(0, size.height / 2);
    }
    if (properties.has("placeholder")) box->setPlaceHolder(properties.getString("placeholder"));
    if (properties.has("maxLength")) box->setMaxLength(properties.getInt("maxLength"));
    // As with the button's title, name and size are set in one call, so the missing one is taken
    // from the label the box already has.
    if (properties.has("font") || properties.has("fontSize")) {
        const Label* label = box->getLabel();
        box->setFont(properties.getString("font", label ? label->getFontName() : kDefaultItemFont),
                     properties.getFloat("fontSize", label ? label->getFontSize() : kDefaultItemFontSize));
    }
}

// "size" is read above yet not listed, because it is one of the common keys that the base call
// appends.
void EditBoxLoader::appendPropertyKeys(std::vector<std::string>& keys) const
{
    LayerLoader::appendPropertyKeys(keys);
    for (const char* key : {"placeholder", "maxLength", "font", "fontSize"}) keys.emplace_back(key);
}

} // namespace engine
