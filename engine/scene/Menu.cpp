/*
 * Provides tappable items and the menu that drives them. The menu claims a touch that begins on a
 * visible, enabled item, shows the item under the finger as pressed while the finger moves, and
 * activates it if the finger lifts over it. Items hold the handler and the enabled and pressed
 * flags; the kinds differ in how they show these: by switching images, by colouring and scaling a
 * label, or by passing them to sub-items. The menu's tracking flag and selected item last from the
 * touch's start to its end, so whatever cuts a touch short has to reset both.
 */
#include "engine/scene/Menu.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WidgetTouch.h"

namespace engine {

namespace {
constexpr float kLabelPressedZoom = 1.2f;
} // namespace

// ---- MenuItem ------------------------------------------------------------

MenuItem* MenuItem::create(MenuHandler handler)
{
    auto* item = new MenuItem();
    if (!item->initWithHandler(std::move(handler))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithHandler(MenuHandler handler)
{
    setAnchorPoint({0.5f, 0.5f});
    handler_ = std::move(handler);
    return true;
}

void MenuItem::activate()
{
    // A disabled item, or one without a handler, ignores activation.
    if (!enabled_ || !handler_) return;
    // The handler may replace itself or remove this item: run a copy and keep the item alive.
    RefPtr<MenuItem> keepAlive(this);
    MenuHandler handler = handler_;
    handler(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const { return boundingBox(); }

// ---- MenuItemSprite --------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuHandler handler)
{
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(handler))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler)
{
    if (!normal) {
        log("MenuItemSprite: an item needs a normal image");
        return false;
    }
    if (!initWithHandler(std::move(handler))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::swapImage(RefPtr<Node>& slot, Node* image)
{
    // Without this, setting the same image again would remove it with cleanup and then add it
    // back.
    if (slot.get() == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Images fill the item from its bottom-left corner.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // Also needed when the slot was emptied: clearing the selected image of a pressed item brings
    // the normal one back.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    swapImage(normal_, image);
    // Only the normal image sets the size, so the area that takes touches stays the same in each
    // state. Clearing the image keeps the last size.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { swapImage(selected_image_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { swapImage(disabled_, image); }

void MenuItemSprite::setNormalSpriteFrame(SpriteFrame* frame)
{
    // A null frame empties the slot.
    setNormalImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemSprite::setSelectedSpriteFrame(SpriteFrame* frame)
{
    setSelectedImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemSprite::setDisabledSpriteFrame(SpriteFrame* frame)
{
    setDisabledImage(frame ? Sprite::createWithSpriteFrame(frame) : nullptr);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    // The base class has to set the flag first, because the choice of image reads it.
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    // Exactly one look shows; a missing selected or disabled image falls back to the normal one.
    Node* shown = normal_.get();
    // Disabled wins over pressed: an item that is both, and has no disabled image, shows the
    // normal one and not the selected one.
    if (!enabled_ && disabled_) shown = disabled_.get();
    else if (enabled_ && selected_ && selected_image_) shown = selected_image_.get();
    for (Node* image : {normal_.get(), selected_image_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

// ---- MenuItemImage ---------------------------------------------------------

namespace {
// Both image creators end here. Only the normal sprite is required; a null one for another state
// leaves that slot empty.
MenuItemImage* makeImageItem(Sprite* normal, Sprite* selected, Sprite* disabled, MenuHandler handler)
{
    auto* item = new MenuItemImage();
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(handler))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}
} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, MenuHandler handler)
{
    // Missing files are logged by the texture cache; an item without its normal image is not made.
    Sprite* normal = Sprite::create(normalImage);
    if (!normal) return nullptr;
    Sprite* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
    Sprite* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
    return makeImageItem(normal, selected, disabled, std::move(handler));
}

MenuItemImage* MenuItemImage::createWithFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                                   const std::string& disabledFrame, MenuHandler handler)
{
    Sprite* normal = Sprite::createWithSpriteFrameName(normalFrame);
    if (!normal) return nullptr;
    Sprite* selected = selectedFrame.empty() ? nullptr : Sprite::createWithSpriteFrameName(selectedFrame);
    Sprite* disabled = disabledFrame.empty() ? nullptr : Sprite::createWithSpriteFrameName(disabledFrame);
    return makeImageItem(normal, selected, disabled, std::move(handler));
}

// ---- MenuItemLabel ---------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, MenuHandler handler)
{
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, std::move(handler))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, MenuHandler handler)
{
    if (!label) {
        log("MenuItemLabel: an item needs a label");
        return false;
    }
    if (!initWithHandler(std::move(handler))) return false;
    originalScale_ = getScale();
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label)
{
    if (label_.get() == label) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label) return;
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    addChild(label);
    // Saved before the disabled colour is put on, so that enabling the item restores the label's
    // own colour.
    colorBackup_ = label->getColor();
    if (!enabled_) label->setColor(disabledColor_);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text)
{
    // Only a Label has a text to set; with another kind of node the call does nothing.
    auto* label = dynamic_cast<Label*>(label_.get());
    if (!label) return;
    label->setString(text);
    // The label has measured itself again by now; taking over its size keeps the touch area in
    // step with the text.
    setContentSize(label->getContentSize());
}

void MenuItemLabel::activate()
{
    if (!enabled_) return;
    // The resting scale is back before the handler runs, so a handler that reads or animates the
    // scale does not start from the enlarged one.
    setScale(originalScale_);
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!enabled_) return;
    // Saved only on the first press: a repeated call would take the enlarged scale for the resting
    // one, and 1 would grow to 1.2 and then 1.44. An item at 0.5 goes to 0.6 and back to 0.5.
    if (!selected_) originalScale_ = getScale();
    MenuItem::selected();
    setScale(originalScale_ * kLabelPressedZoom);
}

void MenuItemLabel::unselected()
{
    if (!enabled_) return;
    // An item that is not pressed keeps its present scale, which may have been set since the last
    // press.
    if (selected_) setScale(originalScale_);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Disabling twice would save the disabled colour as the backup and lose the original.
    if (enabled == enabled_) return;
    if (label_) {
        if (enabled) {
            label_->setColor(colorBackup_);
        } else {
            colorBackup_ = label_->getColor();
            label_->setColor(disabledColor_);
        }
    }
    MenuItem::setEnabled(enabled);
}

// ---- MenuItemToggle --------------------------------------------------------

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, MenuHandler handler)
{
    auto* toggle = new MenuItemToggle();
    if (!toggle->initWithItems(items, std::move(handler))) {
        toggle->release();
        return nullptr;
    }
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::initWithItems(const std::vector<MenuItem*>& items, MenuHandler handler)
{
    if (!initWithHandler(std::move(handler))) return false;
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (!item) return;
    subItems_.emplace_back(item);
    // The first item is shown at once and gives the toggle its size; later ones wait for their
    // turn.
    if (subItems_.size() == 1) setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(unsigned index)
{
    // An empty toggle refuses every index, including 0.
    if (index >= subItems_.size()) {
        log("MenuItemToggle: index %u is out of range (%zu items); keeping %u", index, subItems_.size(), selectedIndex_);
        return;
    }
    // Only the shown item is a child; the others stay in subItems_. It is removed without cleanup
    // because it may be shown again. The parent check matters for the very first item, which is
    // already the selected one but has not been added yet.
    if (MenuItem* shown = selectedItem(); shown && shown->getParent() == this) removeChild(shown, false);
    selectedIndex_ = index;
    MenuItem* item = subItems_[index].get();
    addChild(item);
    const Size size = item->getContentSize();
    setContentSize(size);
    // Centres an item whose anchor is its middle, as initWithHandler sets it: one of 80 by 40 goes
    // to (40, 20).
    item->setPosition(size.width / 2, size.height / 2);
}

MenuItem* MenuItemToggle::selectedItem() const
{
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_].get() : nullptr;
}

void MenuItemToggle::activate()
{
    if (!enabled_) return;
    // Moves on before the handler runs, so the handler sees the new index. With three items, index
    // 2 goes to (2 + 1) % 3 = 0. The check for an empty list also prevents a division by zero.
    if (!subItems_.empty()) setSelectedIndex((selectedIndex_ + 1) % static_cast<unsigned>(subItems_.size()));
    // Runs the toggle's own handler; the handlers of the sub-items are not called.
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    // The shown item draws the pressed look, so the state is passed on to it.
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    // Goes to the hidden items too, so the next one shown has the right look.
    for (const auto& item : subItems_) item->setEnabled(enabled);
}

// ---- Menu --------------------------------------------------------------------

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    if (!menu->initWithItems(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) return false;
    // One touch at a time, taken from later handlers once claimed: a tap on an item does not reach
    // what lies behind it, while a touch that misses the items is not claimed.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The menu's origin sits at the centre of the screen: items at (0, 0) are centred.
    const Size win = Director::getInstance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    for (MenuItem* item : items) addChild(item);
    return true;
}

void Menu::alignItemsVertically(float padding)
{
    // Starting at -padding cancels the one gap too many that the loop adds. Three items 40 high
    // with padding 10 give -10 + 3 * 50 = 140, so y starts at 70 and the centres land at 50, 0 and
    // -50. Hidden children take up room as well.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding)
{
    // Works like the vertical case, from left to right: two items 100 wide with padding 20 give a
    // width of 220, and their centres land at -60 and 60.
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const
{
    // Matters after the start of a touch too: if the menu is hidden while the finger is down, no
    // item is found and the release fires nothing.
    if (!isVisibleWithAncestors(this)) return nullptr;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // Topmost first: the item drawn last wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Hidden and disabled items are passed over and do not block, so an enabled item
        // underneath can still be hit.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch)
{
    // While one finger is tracked, a second one is refused, so two touches cannot compete for the
    // selected item.
    if (tracking_ || !enabled_ || !isVisibleWithAncestors(this)) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    tracking_ = true;
    selectedItem_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch)
{
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch);
    // Moves within the same item stop here. Sliding off all items leaves the selection empty but
    // keeps tracking, so sliding onto this or another item presses it.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch)
{
    if (!tracking_) return;
    // Reset before the handler can run, so the menu is already free for a new touch if the handler
    // leads to one.
    tracking_ = false;
    // Keep both alive: the item's handler may remove the item or this menu.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> item(std::exchange(selectedItem_, nullptr));
    if (!item) return;
    // Has to come before activate(): a toggle changes its shown item there, and the pressed look
    // must leave the item that received it.
    item->unselected();
    // The end may come without a move: only an item still under the finger fires.
    if (itemForTouch(touch) == item.get()) item->activate();
}

void Menu::touchCancelled(Touch*) { dropSelection(); }

// Ends the touch without running a handler. The selection is emptied before unselected() is
// called, so the menu no longer refers to the item by then.
void Menu::dropSelection()
{
    tracking_ = false;
    if (MenuItem* item = std::exchange(selectedItem_, nullptr)) item->unselected();
}

void Menu::onExit()
{
    // Leaving the stage takes the menu off the touch dispatcher, so it cannot count on hearing the
    // end of a running touch. Without this the item would stay pressed, and the tracking flag
    // would refuse touches after the menu returns.
    dropSelection();
    Layer::onExit();
}

void Menu::setTouchEnabled(bool enabled)
{
    // Same reason as in onExit; done before the layer is unregistered.
    if (!enabled) dropSelection();
    Layer::setTouchEnabled(enabled);
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // The rest of the touch must not reach an item that has left the menu. The null test keeps a
    // null child from matching an empty selection, which would end a touch that has only slid off
    // the items.
    if (child && child == selectedItem_) {
        selectedItem_ = nullptr;
        tracking_ = false;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup)
{
    // Cleared before the children go, whichever of them was selected; later moves and the end of
    // that touch are then ignored.
    selectedItem_ = nullptr;
    tracking_ = false;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

} // namespace engine
