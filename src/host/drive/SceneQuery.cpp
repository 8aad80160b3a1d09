/*
 * Reads buttons and label texts off the node tree without changing it. Both public queries walk
 * the tree with forEachVisibleInDrawOrder and collect what they recognise by dynamic_cast. For
 * buttons, the touch dispatcher's order is also consulted to tell whether a layer would take the
 * tap first. The results hold for the moment of the call: a ButtonInfo keeps a plain pointer to
 * its item.
 */
#include "host/drive/SceneQuery.h"

#include <functional>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace host {

namespace {

// Visits the visible nodes in the order they are drawn: children of negative
// z, the node, then the rest.
void forEachVisibleInDrawOrder(engine::Node* node, const std::function<void(engine::Node*)>& fn) {
    // A hidden node ends the walk for its whole subtree. A null scene ends it too, so the queries
    // then return empty lists.
    if (!node || !node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z, as it stops at the first that is not negative.
    // Children with z -1, 0 and 2 give: -1, the node itself, 0, 2.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        forEachVisibleInDrawOrder(children[i], fn);
    fn(node);
    for (; i < children.size(); ++i) forEachVisibleInDrawOrder(children[i], fn);
}

// Depth first, each child before its own descendants. Visibility is not looked at, so a hidden
// label can supply the text.
std::optional<std::string> firstLabelBelow(const engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        if (auto text = labelText(child)) return text;
        if (auto text = firstLabelBelow(child)) return text;
    }
    return std::nullopt;
}

// The frame name of the first sprite below the node that shows a named frame.
std::optional<std::string> firstFrameBelow(const engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
            auto* frame = dynamic_cast<engine::SpriteFrame*>(sprite->displayFrame());
            if (frame && !frame->getName().empty()) return frame->getName();
        }
        if (auto name = firstFrameBelow(child)) return name;
    }
    return std::nullopt;
}

// Tries a label's text, then a sprite's frame name, then the tag; an item with the default tag and
// none of these gets an empty name.
std::string buttonName(const engine::MenuItem* item) {
    if (auto text = firstLabelBelow(item)) return *text;
    if (auto frame = firstFrameBelow(item)) return *frame;
    if (item->getTag() != engine::kDefaultTag) return "tag:" + std::to_string(item->getTag());
    return "";
}

// A node can be visible itself and yet not be drawn because a parent is hidden, hence the climb to
// the root.
bool shownInRunningScene(const engine::Node* node) {
    if (!node->isRunning()) return false;
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool isAncestor(const engine::Node* node, const engine::Node* of) {
    for (const engine::Node* n = of->getParent(); n; n = n->getParent())
        if (n == node) return true;
    return false;
}

// A shown layer other than a menu that swallows touches and hears them before
// the menu. The menu's own popup, which holds it, hands its buttons their touches.
bool coveredBySwallowingLayer(const engine::Menu* menu,
                              const std::vector<engine::TouchDispatcher::TargetedEntry>& order) {
    for (const engine::TouchDispatcher::TargetedEntry& entry : order) {
        // Entries are in the order they hear a touch, so those after the menu cannot take it
        // first. With a swallowing popup layer before the menu the answer is true; with the menu
        // first it is false.
        if (entry.delegate == menu) return false;
        const auto* layer = dynamic_cast<const engine::Layer*>(entry.delegate);
        if (entry.swallows && layer && !dynamic_cast<const engine::Menu*>(layer) &&
            !isAncestor(layer, menu) && shownInRunningScene(layer))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> labelText(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::LabelBMFont*>(node)) return label->getString();
    return std::nullopt;
}

std::vector<ButtonInfo> visibleButtons(engine::Scene* scene) {
    std::vector<ButtonInfo> buttons;
    // One snapshot of the order serves every button of this walk.
    const auto order = engine::Director::get()->getTouchDispatcher().targetedInOrder();
    forEachVisibleInDrawOrder(scene, [&](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        if (!item) return;
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        // An item whose parent is not a menu is left out.
        if (!menu) return;
        engine::Size size = item->getContentSize();
        // The centre is taken in the item's own space and then converted, so the scale and
        // position of its parents count. A 100 by 40 item converts the local point (50, 20).
        ButtonInfo info{buttonName(item), item->convertToWorldSpace({size.width / 2, size.height / 2}), item};
        info.enabled = item->isEnabled() && menu->isEnabled();
        info.underModal = coveredBySwallowingLayer(menu, order);
        buttons.push_back(std::move(info));
    });
    return buttons;
}

std::vector<std::string> visibleTexts(engine::Scene* scene) {
    // A transition draws the scene it leaves, then the one it brings in.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        scene = transition->isShowingIncoming() ? transition->getInScene() : transition->getOutScene();
    std::vector<std::string> texts;
    forEachVisibleInDrawOrder(scene, [&](engine::Node* node) {
        if (auto text = labelText(node)) texts.push_back(std::move(*text));
    });
    return texts;
}

}  // namespace host
