#pragma once
// Menus and their items. A menu is a layer that takes single touches at priority −128 and
// swallows them; a touch that begins on an enabled item selects it, moving switches the selection,
// lifting the finger over the selected item activates it.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class Label;
class Sprite;
class SpriteFrame;

constexpr int kMenuTouchPriority = -128;

using MenuHandler = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(MenuHandler handler = {});
    bool initWithHandler(MenuHandler handler);

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The item's area in its parent's space: what a touch must hit.
    Rect rect() const;
    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }
    bool hasHandler() const { return static_cast<bool>(handler_); }

    MenuItem() = default;

protected:
    MenuHandler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item that shows one of three nodes (normally sprites) for its normal, selected and disabled looks.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, MenuHandler handler = {});
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_image_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }
    // Frame-based looks (what the scene files and the language buttons use).
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemSprite() = default;

private:
    void swapImage(RefPtr<Node>& slot, Node* image);
    void updateImagesVisibility();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_image_;
    RefPtr<Node> disabled_;
};

// The same built from image files or sprite-frame names.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage = {}, MenuHandler handler = {});
    static MenuItemImage* createWithFrameNames(const std::string& normalFrame, const std::string& selectedFrame,
                                               const std::string& disabledFrame = {}, MenuHandler handler = {});
    MenuItemImage() = default;
};

// An item that is a label; it grows a little while pressed.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, MenuHandler handler = {});
    bool initWithLabel(Node* label, MenuHandler handler);
    Node* getLabel() const { return label_.get(); }
    void setLabel(Node* label);
    void setString(const std::string& text);  // when the label is a Label
    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemLabel() = default;

private:
    RefPtr<Node> label_;
    Color3B colorBackup_;
    Color3B disabledColor_{126, 126, 126};
    float originalScale_ = 1;
};

// Cycles through sub-items on each activation; the selected index says which one shows.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, MenuHandler handler = {});
    bool initWithItems(const std::vector<MenuItem*>& items, MenuHandler handler);
    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return subItems_; }
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return selectedIndex_; }
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemToggle() = default;

private:
    std::vector<RefPtr<MenuItem>> subItems_;
    unsigned selectedIndex_ = 0;
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    // Leaving the stage or turning touches off mid-touch drops the selection: no end will come.
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    // Removing the item under the finger ends the touch's selection.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    MenuItem* getSelectedItem() const { return selectedItem_; }

    Menu() = default;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    void dropSelection();

    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;   // a child of this menu while a touch is down
    bool tracking_ = false;
};

} // namespace engine
