/*
 * Builds a small dialog that steps one coin's unique id with a left and a right arrow. The coin
 * itself holds the number: onUp and onDown read it, write the changed id straight back and then
 * call showID, which prints what the coin now reports. The dialog keeps no copy of the id, and a
 * press takes effect at once.
 */
#include "editor/dialogs/objects/SetIDLayer.h"

#include <limits>

#include <fmt/format.h>

#include "engine/render/LabelBMFont.h"
#include "objects/core/GameObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace editor::dialogs {

namespace {
constexpr float kArrowGap = 100, kArrowTouchMult = 4;
}  // namespace

SetIDLayer* SetIDLayer::create(objects::GameObject* coin) {
    return engine::create<SetIDLayer>(coin);
}

bool SetIDLayer::init(objects::GameObject* coin) {
    if (!coin) return false;
    DialogSpec spec;
    spec.title = "Set ID";
    spec.titleFont = "bigFont.fnt";
    spec.titleInset = 20;
    spec.size = {360, 180};
    spec.okInset = 25;
    if (!initDialog(spec)) return false;
    coin_ = coin;
    idLabel_ = addLabel("", "bigFont.fnt", 1, {0, 0});
    addArrow(
        "ZV_arrow_02_001.png", {-kArrowGap, 0}, 1, [this] { onDown(); }, false, -90)
        ->setSizeMult(kArrowTouchMult);
    addArrow(
        "ZV_arrow_02_001.png", {kArrowGap, 0}, 1, [this] { onUp(); }, false, 90)
        ->setSizeMult(kArrowTouchMult);
    showID();
    return true;
}

// Counts on without a limit of its own; only the number type ends it.
void SetIDLayer::onUp() {
    int id = coin_->getUniqueID();
    if (id < std::numeric_limits<int>::max()) coin_->setUniqueID(id + 1);
    showID();
}

void SetIDLayer::onDown() {
    int id = coin_->getUniqueID();
    // Stops at 0 and lifts a negative id to it as well: 3 becomes 2, 1 becomes 0, -4 becomes 0.
    coin_->setUniqueID(id >= 2 ? id - 1 : 0);
    showID();
}

void SetIDLayer::showID() {
    idLabel_->setString(fmt::format("{}", coin_->getUniqueID()));
}

}  // namespace editor::dialogs
