/*
 * Places the given buttons in a menu once, at init, turning each list index into a world position
 * and then into the menu's own space.
 */
#include "ui/bars/ButtonPage.h"

#include "engine/nodes/Menu.h"

namespace ui {

using engine::Vec2;

ButtonPage* ButtonPage::create(const std::vector<engine::MenuItem*>& buttons, Vec2 topCentre, int perRow,
                               float buttonSize) {
    return engine::create<ButtonPage>(buttons, topCentre, perRow, buttonSize);
}

// With perRow 3, size 40 and topCentre (0, 0), the columns land at x -44, 0 and 44 and the first
// two rows at y -20 and -64.
Vec2 ButtonPage::slotPosition(int i, Vec2 p, int perRow, float s) {
    int column = i % perRow, row = i / perRow;
    float n = static_cast<float>(perRow);
    return {p.x - n * s / 2 - (n - 1) * kGap / 2 + s / 2 + static_cast<float>(column) * (s + kGap),
            p.y - s / 2 - static_cast<float>(row) * (s + kGap)};
}

bool ButtonPage::init(const std::vector<engine::MenuItem*>& buttons, Vec2 topCentre, int perRow,
                      float buttonSize) {
    if (!Layer::init() || perRow <= 0) return false;
    menu_ = engine::Menu::create();
    addChild(menu_);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A null entry still uses up its index, so it leaves a gap.
        if (!buttons[i]) continue;
        buttons[i]->setPosition(
            menu_->convertToNodeSpace(slotPosition(static_cast<int>(i), topCentre, perRow, buttonSize)));
        menu_->addChild(buttons[i]);
    }
    return true;
}

}  // namespace ui
