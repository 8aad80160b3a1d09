#include "host/drive/SceneQuery.h"

#include <functional>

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
    if (!node || !node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        forEachVisibleInDrawOrder(children[i], fn);
    fn(node);
    for (; i < children.size(); ++i) forEachVisibleInDrawOrder(children[i], fn);
}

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

std::string buttonName(const engine::MenuItem* item) {
    if (auto text = firstLabelBelow(item)) return *text;
    if (auto frame = firstFrameBelow(item)) return *frame;
    if (item->getTag() != engine::kDefaultTag) return "tag:" + std::to_string(item->getTag());
    return "";
}

}  // namespace

std::optional<std::string> labelText(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::LabelBMFont*>(node)) return label->getString();
    return std::nullopt;
}

std::vector<ButtonInfo> visibleButtons(engine::Scene* scene) {
    std::vector<ButtonInfo> buttons;
    forEachVisibleInDrawOrder(scene, [&](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        if (!item || !item->isEnabled()) return;
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        if (!menu || !menu->isEnabled()) return;
        engine::Size size = item->getContentSize();
        buttons.push_back(
            {buttonName(item), item->convertToWorldSpace({size.width / 2, size.height / 2}), item});
    });
    return buttons;
}

std::vector<std::string> visibleTexts(engine::Scene* scene) {
    std::vector<std::string> texts;
    forEachVisibleInDrawOrder(scene, [&](engine::Node* node) {
        if (auto text = labelText(node)) texts.push_back(std::move(*text));
    });
    return texts;
}

}  // namespace host
