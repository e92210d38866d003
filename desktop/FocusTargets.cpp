#include "desktop/FocusTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/shop/ShopScene.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WidgetTouch.h"
#include "foundation/Dialog.h"
#include "foundation/DialogDirector.h"

namespace desktop {

namespace {

engine::Rect worldBox(const engine::Node& node)
{
    const engine::Node* parent = node.getParent();
    const engine::Rect box = node.boundingBox();
    return parent ? parent->nodeToWorldTransform().applyToRect(box) : box;
}

FocusTarget targetFor(engine::Node& node, const engine::Rect& area)
{
    return {&node, area, {area.getMidX(), area.getMidY()}};
}

bool takesTouches(const engine::Node& node) { return node.isRunning() && engine::isVisibleWithAncestors(&node); }

bool isWithin(const engine::Node* node, const engine::Node* ancestor)
{
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// The item of `menu` a touch at `world` would select: the topmost enabled, visible one there.
engine::MenuItem* menuItemAt(const engine::Menu& menu, engine::Vec2 world)
{
    const engine::Vec2 point = menu.convertToNodeSpace(world);
    const auto& children = menu.getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<engine::MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) return item;
    }
    return nullptr;
}

// The node a tap at `world` would go to first among the targeted handlers (a button, or a menu's
// item), or null when none of them would take it.
engine::Node* firstClaimAt(engine::TouchDispatcher& touches, engine::Vec2 world)
{
    engine::Node* claimed = nullptr;
    touches.forEachHandler([&](engine::TouchDelegate* delegate, bool targeted) {
        if (claimed || !targeted) return;
        if (auto* button = dynamic_cast<engine::ControlButton*>(delegate)) {
            if (button->isEnabled() && takesTouches(*button) && engine::isWorldPointOnNode(button, world)) claimed = button;
        } else if (auto* menu = dynamic_cast<engine::Menu*>(delegate)) {
            if (menu->isEnabled() && takesTouches(*menu)) claimed = menuItemAt(*menu, world);
        }
    });
    return claimed;
}

void addShopItems(const ShopScene& shop, std::vector<FocusTarget>& out)
{
    for (int kind = 0; kind < ShopScene::kItemCount; ++kind) {
        engine::Node* item = shop.getShopItem(kind);
        engine::Node* picture = item ? item->getChildByTag(ShopScene::kItemPictureTag) : nullptr;
        if (!picture || !engine::isVisibleWithAncestors(picture)) continue;
        const engine::Size& size = picture->getContentSize();
        out.push_back(targetFor(*picture, picture->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height})));
    }
}

} // namespace

void collectFocusTargets(engine::TouchDispatcher& touches, std::vector<FocusTarget>& out)
{
    out.clear();
    if (!engine::Director::getInstance().acceptsInput() || !touches.isDispatchEvents()) return;
    touches.forEachHandler([&](engine::TouchDelegate* delegate, bool targeted) {
        if (!targeted) {
            if (auto* shop = dynamic_cast<ShopScene*>(delegate); shop && takesTouches(*shop)) addShopItems(*shop, out);
            return;
        }
        if (auto* button = dynamic_cast<engine::ControlButton*>(delegate)) {
            if (button->isEnabled() && takesTouches(*button)) out.push_back(targetFor(*button, worldBox(*button)));
        } else if (auto* menu = dynamic_cast<engine::Menu*>(delegate)) {
            if (!menu->isEnabled() || !takesTouches(*menu)) return;
            for (engine::Node* child : menu->getChildren()) {
                auto* item = dynamic_cast<engine::MenuItem*>(child);
                if (item && item->isVisible() && item->isEnabled()) {
                    out.push_back(targetFor(*item, menu->nodeToWorldTransform().applyToRect(item->rect())));
                }
            }
        }
    });
    // A dialog on top keeps the focus inside it: the scene under it keeps its own touches (the shop
    // and the level ignore them while a dialog shows), its buttons and menus do not.
    const nembrisk::Dialog* dialog = nembrisk::DialogDirector::sharedDirector()->getCurrentDialog();
    if (dialog && dialog->isRunning()) {
        std::erase_if(out, [dialog](const FocusTarget& target) { return !isWithin(target.node, dialog); });
    }
    // What a tap at its press point would not reach is no target: a point off the scene's stage
    // (a piece parked beside it, which a resized window covers with bars), or one another handler
    // claims first. A shop item is reached unless a button or item stands over it (the shop's own
    // layer takes what they leave).
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    const engine::Size stage = scene ? scene->getLayoutSize() : engine::Size{};
    std::erase_if(out, [&](const FocusTarget& target) {
        const engine::Vec2 at = target.pressPoint;
        if (scene && (at.x < 0 || at.y < 0 || at.x > stage.width || at.y > stage.height)) return true;
        engine::Node* claimed = firstClaimAt(touches, at);
        return claimed != target.node && (claimed || dynamic_cast<engine::ControlButton*>(target.node) ||
                                          dynamic_cast<engine::MenuItem*>(target.node));
    });
    sortInReadingOrder(out);
}

void sortInReadingOrder(std::vector<FocusTarget>& targets)
{
    // Top to bottom by middles first, then rows gathered and each sorted from left to right.
    // (std::sort, not stable_sort: the mark is drawn every frame and must not allocate.)
    std::sort(targets.begin(), targets.end(), [](const FocusTarget& a, const FocusTarget& b) {
        if (a.area.getMidY() != b.area.getMidY()) return a.area.getMidY() > b.area.getMidY();
        return a.area.getMidX() < b.area.getMidX();
    });
    std::size_t rowStart = 0;
    while (rowStart < targets.size()) {
        const FocusTarget& first = targets[rowStart];
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < targets.size()) {
            const FocusTarget& next = targets[rowEnd];
            const float tolerance = std::min(first.area.size.height, next.area.size.height) / 2;
            if (first.area.getMidY() - next.area.getMidY() > tolerance) break;
            ++rowEnd;
        }
        std::sort(targets.begin() + static_cast<std::ptrdiff_t>(rowStart), targets.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                  [](const FocusTarget& a, const FocusTarget& b) {
                      if (a.area.getMidX() != b.area.getMidX()) return a.area.getMidX() < b.area.getMidX();
                      return a.area.getMidY() > b.area.getMidY();
                  });
        rowStart = rowEnd;
    }
}

int neighbourOf(const std::vector<FocusTarget>& targets, int from, FocusDirection direction)
{
    const int count = static_cast<int>(targets.size());
    if (count == 0) return -1;
    if (from < 0 || from >= count) return 0;
    const engine::Vec2 way = direction == FocusDirection::Up     ? engine::Vec2(0, 1)
                             : direction == FocusDirection::Down ? engine::Vec2(0, -1)
                             : direction == FocusDirection::Left ? engine::Vec2(-1, 0)
                                                                 : engine::Vec2(1, 0);
    const FocusTarget& origin = targets[static_cast<std::size_t>(from)];
    const bool vertical = way.y != 0;
    // Far more than any distance on a screen.
    constexpr float kOutOfLine = 1e6f;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        if (i == from) continue;
        const FocusTarget& other = targets[static_cast<std::size_t>(i)];
        const engine::Vec2 delta = other.pressPoint - origin.pressPoint;
        const float along = delta.x * way.x + delta.y * way.y;
        // Less than half the smaller one's size that way is beside it (a row mate), not beyond.
        const float beyond = vertical ? std::min(origin.area.size.height, other.area.size.height) / 2
                                      : std::min(origin.area.size.width, other.area.size.width) / 2;
        if (along <= std::max(beyond, 1.0f)) continue;
        const float sideways = std::fabs(delta.x * way.y - delta.y * way.x);
        // A target in line with this one (its row for left and right, its column for up and
        // down) comes before any other, the nearest first.
        const bool inLine = vertical ? origin.area.getMinX() < other.area.getMaxX() && other.area.getMinX() < origin.area.getMaxX()
                                     : origin.area.getMinY() < other.area.getMaxY() && other.area.getMinY() < origin.area.getMaxY();
        const float score = along + 2 * sideways + (inLine ? 0 : kOutOfLine);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best >= 0) return best;
    const bool forward = direction == FocusDirection::Right || direction == FocusDirection::Down;
    return forward ? (from + 1) % count : (from + count - 1) % count;
}

int targetAt(const std::vector<FocusTarget>& targets, engine::Vec2 point)
{
    // Later targets lie lower or further right; overlaps were left out when they were collected.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].area.containsPoint(point)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace desktop
