/*
 * Builds a bar of button pages inside a scroller and, when there is more than one page, the two
 * arrows that flip them. ListButtonPage cuts the list into groups, each group becomes a page, and
 * the pages go to the scroller as its layers. Both arrow handlers end in goToPage, which moves the
 * scroller first and then informs the delegate.
 */
#include "ui/bars/ListButtonBar.h"

#include <fmt/format.h>

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "ui/widgets/SpriteButton.h"

namespace ui {

using engine::Vec2;

ListButtonBar* ListButtonBar::create(const std::vector<engine::MenuItem*>& buttons,
                                     const ListButtonBarSpec& spec) {
    return engine::create<ListButtonBar>(buttons, spec);
}

bool ListButtonBar::init(const std::vector<engine::MenuItem*>& buttons, const ListButtonBarSpec& spec) {
    const ButtonGrid& grid = spec.grid;
    // Checked before the split: with rows 0 the page capacity would be 0, and each button would
    // open a page of its own.
    if (!Node::init() || grid.columns <= 0 || grid.rows <= 0) return false;
    std::vector<engine::Layer*> layers;
    for (const std::vector<engine::MenuItem*>& group :
         ListButtonPage::splitIntoPages(buttons, grid.columns * grid.rows)) {
        ListButtonPage* page = ListButtonPage::create(group, grid);
        if (!page) return false;
        pages_.emplace_back(page);
        layers.push_back(page);
    }
    // The split returns at least one page, so an empty list gives a single blank page.
    const bool paged = pages_.size() > 1;
    scrollLayer_ = VorlScrollLayer::create(layers, 0, paged);
    if (!scrollLayer_) return false;
    addChild(scrollLayer_);
    engine::Director* director = engine::Director::get();
    scrollLayer_->setPagesIndicatorPosition(
        {director->getWinSize().width / 2, director->getScreenBottom() + kDotsRise});
    scrollLayer_->setTouchEnabled(false);
    if (!paged) {
        scrollLayer_->setShowPagesIndicator(false);
        scrollLayer_->togglePageIndicators(false);
        // A single page gets no arrows, so left_ and right_ stay null.
        return true;
    }
    const std::string arrow = fmt::format("ZV_arrow_{:02d}_001.png", spec.arrowNumber);
    left_ = makeSpriteButton(
        arrow, [this](engine::Object* s) { onLeft(s); }, kArrowScale, kArrowSizeMult);
    right_ = makeSpriteButton(
        arrow, [this](engine::Object* s) { onRight(s); }, kArrowScale, kArrowSizeMult);
    // Both arrows use the same picture, so the right one is mirrored.
    if (auto* image = dynamic_cast<engine::Sprite*>(right_->getNormalImage())) image->setFlipX(true);
    engine::Menu* menu = engine::Menu::createWithItems({left_, right_});
    addChild(menu);
    left_->setPosition(menu->convertToNodeSpace(grid.centre + Vec2(-spec.arrowDistance, 0)));
    right_->setPosition(menu->convertToNodeSpace(grid.centre + Vec2(spec.arrowDistance, 0)));
    return true;
}

int ListButtonBar::getPage() const {
    return scrollLayer_->getRelativePageForNum(scrollLayer_->getCurrentScreen());
}

void ListButtonBar::goToPage(int page) {
    scrollLayer_->instantMoveToPage(page - 1);
    scrollLayer_->instantMoveToPage(page);
    if (ListButtonBarDelegate* d = delegate_.get()) d->listButtonBarSwitchedPage(this, page);
}

// From screen 0 this passes -1, and the delegate is told -1; getPage gives the wrapped number.
void ListButtonBar::onLeft(engine::Object*) {
    goToPage(scrollLayer_->getCurrentScreen() - 1);
}

void ListButtonBar::onRight(engine::Object*) {
    goToPage(scrollLayer_->getCurrentScreen() + 1);
}

}  // namespace ui
