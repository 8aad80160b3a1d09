/*
 * Cuts a flat button list into pages, then lays each page out in grid slots; the split drops the
 * new-page tags and init drops the end-row tags.
 */
#include "ui/bars/ListButtonPage.h"

#include "engine/nodes/Menu.h"

namespace ui {

using engine::Vec2;

ListButtonPage* ListButtonPage::create(const std::vector<engine::MenuItem*>& buttons,
                                       const ButtonGrid& grid) {
    return engine::create<ListButtonPage>(buttons, grid);
}

// The top row depends on g.rows, not on how many rows are filled. With 3 columns, 2 rows, size 40
// and gaps of 5 around (0, 0), slot 4 lands at x 0, y -22.5.
Vec2 ListButtonPage::slotPosition(int n, const ButtonGrid& g) {
    float c = static_cast<float>(g.columns), r = static_cast<float>(g.rows);
    float column = static_cast<float>(n % g.columns), row = static_cast<float>(n / g.columns);
    return {g.centre.x - c * g.size / 2 - (c - 1) * g.gapX / 2 + g.size / 2 + column * (g.size + g.gapX),
            g.centre.y + (r - 1) * (g.size + g.gapY) / 2 - row * (g.size + g.gapY)};
}

bool ListButtonPage::init(const std::vector<engine::MenuItem*>& buttons, const ButtonGrid& grid) {
    if (!Layer::init() || grid.columns <= 0) return false;
    menu_ = engine::Menu::create();
    addChild(menu_);
    int slot = 0;
    for (engine::MenuItem* button : buttons) {
        if (!button) continue;
        if (button->getTag() == kEndRowTag) {
            // With 3 columns, slot 4 moves on by 2 to slot 6, the start of the next row.
            slot += grid.columns - slot % grid.columns;
            continue;
        }
        button->setPosition(menu_->convertToNodeSpace(slotPosition(slot, grid)));
        menu_->addChild(button);
        ++slot;
    }
    return true;
}

std::vector<std::vector<engine::MenuItem*>> ListButtonPage::splitIntoPages(
    const std::vector<engine::MenuItem*>& buttons, int perPage) {
    std::vector<std::vector<engine::MenuItem*>> pages(1);
    for (engine::MenuItem* button : buttons) {
        bool newPage = button && button->getTag() == kNewPageTag;
        // One test covers both causes, so a new-page tag right after a full page opens one page,
        // not two.
        if (static_cast<int>(pages.back().size()) >= perPage || newPage) pages.emplace_back();
        if (!newPage) pages.back().push_back(button);
    }
    return pages;
}

}  // namespace ui
