#pragma once
// What the driver reads off the running scene: the buttons a player could
// press and the texts a player could read, in drawing order (the last drawn
// is on top).

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class MenuItem;
class Node;
class Scene;
}  // namespace engine

namespace host {

struct ButtonInfo {
    std::string name;
    engine::Vec2 position;  // the item's centre in design points
    engine::MenuItem* item = nullptr;
    bool enabled = true;  // the item and its menu
    // A layer that swallows touches hears them before the item's menu, as a
    // popup's does: a tap on the item reaches the layer instead.
    bool underModal = false;
};

// Visible menu items of menus, none of whose ancestors is hidden; `enabled`
// says whether a tap can press one. An item is named by the first label among its descendants, else
// "tag:<tag>" (empty without a tag); sprite frames keep no name to go by.
std::vector<ButtonInfo> visibleButtons(engine::Scene* scene);
// The strings of the visible labels; during a scene transition, those of the
// scene it shows.
std::vector<std::string> visibleTexts(engine::Scene* scene);

// The text a label node shows, or nothing for any other node.
std::optional<std::string> labelText(const engine::Node* node);

}  // namespace host
