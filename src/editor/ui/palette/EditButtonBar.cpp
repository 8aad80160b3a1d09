/*
 * Lays a flat list of buttons out as grid pages inside a scroller and moves between those pages
 * with two arrow buttons. Both creation and reloadItems go through loadFromItems, which scales the
 * buttons, cuts the list into pages and rebuilds every child node. The list in items_ outlives
 * each rebuild, while the scroller, pages and arrows are replaced. Page moves go through goToPage,
 * and getPage turns the scroller's position back into a valid page index.
 */
#include "editor/ui/palette/EditButtonBar.h"

#include <algorithm>

#include "editor/ui/palette/CreateMenuItem.h"
#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "ui/bars/ButtonPage.h"
#include "ui/scroll/VorlScrollLayer.h"
#include "ui/widgets/SpriteButton.h"

namespace editor {
namespace {
constexpr float kDotScale = 0.4f;
constexpr float kDotsY = 2;
constexpr float kArrowScale = 0.6f;
constexpr float kArrowSizeMult = 1.1f;
constexpr float kArrowInset = 16;
}  // namespace

EditButtonBar* EditButtonBar::create(const std::vector<engine::Node*>& items, engine::Vec2 position, int tab,
                                     bool recordsPlace, int buttonsPerRow, int rows) {
    return engine::create<EditButtonBar>(items, position, tab, recordsPlace, buttonsPerRow, rows);
}

bool EditButtonBar::init(const std::vector<engine::Node*>& items, engine::Vec2 position, int tab,
                         bool recordsPlace, int buttonsPerRow, int rows) {
    if (!Node::init()) return false;
    position_ = position;
    tab_ = tab;
    recordsPlace_ = recordsPlace;
    loadFromItems(items, buttonsPerRow, rows, false);
    return true;
}

float EditButtonBar::scaleFor(float w, int perRow, int rows) {
    // The gaps are taken off before dividing, and the tighter direction wins. Width 480 with 10 by
    // 2 buttons gives across (240 - 36) / 10 / 40 = 0.51 and down (78 - 4) / 2 / 40 = 0.925, so
    // the scale is 0.51.
    float across =
        ((w - kSideSpace) - kGap * static_cast<float>(perRow - 1)) / static_cast<float>(perRow) / kButtonSize;
    float down =
        (kStripHeight - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows) / kButtonSize;
    return std::min(across, down);
}

void EditButtonBar::loadFromItems(const std::vector<engine::Node*>& items, int perRow, int rows,
                                  bool keepPage) {
    // Read before the scroller and pages are dropped, because getPage needs both.
    int remembered = scroller_ ? getPage() : 0;
    // Hold the new buttons before the old pages let go of them.
    std::vector<engine::Ref<engine::Node>> fresh(items.begin(), items.end());
    // The same buttons may return in the new list, as they do from reloadItems, so they are
    // detached without cleanup before new pages take them.
    for (auto& old : items_) old->removeFromParentAndCleanup(false);
    items_ = std::move(fresh);
    pages_.clear();
    removeAllChildren(true);
    scroller_ = nullptr;
    arrows_ = nullptr;

    const float w = engine::Director::get()->getWinSize().width;
    const float scale = scaleFor(w, perRow, rows);
    const float pitch = scale * kButtonSize;
    const std::size_t perPage = static_cast<std::size_t>(perRow) * static_cast<std::size_t>(rows);
    // Starting with one group means an empty list still yields one empty page.
    std::vector<std::vector<engine::MenuItem*>> groups(1);
    for (auto& node : items_) {
        bool pageBreak = node->getTag() == 0 && !dynamic_cast<engine::MenuItem*>(node.get());
        if (pageBreak || groups.back().size() >= perPage) {
            // A break on a page that is already full starts one page, not two.
            if (!(pageBreak && groups.back().empty())) groups.emplace_back();
            if (pageBreak) continue;
        }
        auto* button = dynamic_cast<engine::MenuItem*>(node.get());
        if (!button) continue;  // neither a button nor a page break
        button->setScale(scale);
        if (auto* extra = dynamic_cast<ui::MenuItemSpriteExtra*>(button)) extra->setOriginalScale(scale);
        if (recordsPlace_)
            if (auto* item = dynamic_cast<CreateMenuItem*>(button)) {
                // The group being filled is the last one, so its index is the button's page.
                item->setPage(static_cast<int>(groups.size()) - 1);
                item->setTab(tab_);
            }
        groups.back().push_back(button);
    }
    // A break at the end of the list opens a group that nothing fills.
    if (groups.size() > 1 && groups.back().empty()) groups.pop_back();
    std::vector<engine::Layer*> layers;
    for (const auto& group : groups) {
        ui::ButtonPage* page = ui::ButtonPage::create(group, position_, perRow, pitch);
        pages_.emplace_back(page);
        layers.push_back(page);
    }
    const bool paged = pages_.size() > 1;
    scroller_ = ui::VorlScrollLayer::create(layers, 0, paged);
    scroller_->setDotScale(kDotScale);
    scroller_->setPagesIndicatorPosition({w * 0.5f, kDotsY});
    scroller_->setTouchEnabled(false);
    if (!paged) scroller_->togglePageIndicators(false);
    addChild(scroller_);
    if (paged) {
        // Puts the arrows level with the grid's bottom edge: two rows at pitch 37 give (4 + 74) /
        // 2 = 39 below the centre.
        float y =
            position_.y - (kGap * static_cast<float>(rows - 1) + static_cast<float>(rows) * pitch) * 0.5f;
        float dx = kArrowInset + (w - kSideSpace) * 0.5f;
        auto* left = ui::makeSpriteButton(
            "ZV_arrow_02_001.png", [this](engine::Object* s) { onLeft(s); }, kArrowScale, kArrowSizeMult);
        auto* right = ui::makeSpriteButton(
            "ZV_arrow_02_001.png", [this](engine::Object* s) { onRight(s); }, kArrowScale, kArrowSizeMult);
        if (auto* image = dynamic_cast<engine::Sprite*>(right->getNormalImage())) image->setFlipX(true);
        engine::Menu* menu = engine::Menu::createWithItems({left, right});
        menu->setPosition({0, 0});
        left->setPosition({position_.x - dx, y});
        right->setPosition({position_.x + dx, y});
        addChild(menu);
        arrows_ = menu;
    }
    // Page 0 needs no move, since the new scroller starts there.
    if (keepPage && remembered > 0) goToPage(remembered);
}

// The raw pointers stay valid because items_ holds its references until loadFromItems has taken
// new ones.
void EditButtonBar::reloadItems(int perRow, int rows) {
    if (items_.empty()) return;
    std::vector<engine::Node*> items;
    for (auto& node : items_) items.push_back(node.get());
    loadFromItems(items, perRow, rows, false);
    goToPage(0);
}

void EditButtonBar::goToPage(int page) {
    if (!scroller_) return;
    // The index is not clamped: onLeft on page 0 passes -1, and getPage folds whatever the
    // scroller then reports.
    scroller_->instantMoveToPage(page - 1);
    scroller_->instantMoveToPage(page);
}

int EditButtonBar::getPage() const {
    if (!scroller_ || pages_.empty()) return 0;
    int n = static_cast<int>(pages_.size());
    // The second modulo handles negative screens: with 3 pages, -1 gives -1, then 2, and 2 stays
    // 2.
    return ((scroller_->getCurrentScreen() % n) + n) % n;
}

void EditButtonBar::onLeft(engine::Object*) {
    goToPage(getPage() - 1);
}
void EditButtonBar::onRight(engine::Object*) {
    goToPage(getPage() + 1);
}

}  // namespace editor
