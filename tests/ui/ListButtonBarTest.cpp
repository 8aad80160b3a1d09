// The paged button bar: pages from counts and markers, arrows only with more
// than one page, looping through real arrow taps, and the delegate told of
// every page change.

#include <vector>

#include "UiFixture.h"
#include "engine/nodes/Menu.h"
#include "ui/bars/ListButtonBar.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace uitest {
namespace {

using engine::Vec2;

class ListButtonBarTest : public UiTest, public ui::ListButtonBarDelegate {
  protected:
    void listButtonBarSwitchedPage(ui::ListButtonBar*, int page) override { reported.push_back(page); }

    // Buttons tagged 1, 2, ...; `markers` maps an index to a marker tag.
    static std::vector<engine::MenuItem*> buttons(int count, std::vector<std::pair<int, int>> markers = {}) {
        std::vector<engine::MenuItem*> out;
        for (int i = 0; i < count; ++i) {
            engine::MenuItem* b = engine::MenuItem::create(nullptr);
            b->setContentSize({30, 30});
            b->setTag(i + 1);
            for (auto [at, tag] : markers)
                if (at == i) b->setTag(tag);
            out.push_back(b);
        }
        return out;
    }
    static ui::ListButtonBarSpec spec() {
        ui::ListButtonBarSpec s;
        s.grid = {{240, 160}, 8, 2, 5, 5, 30};
        s.arrowDistance = 210;
        s.arrowNumber = 1;
        return s;
    }
    static std::vector<std::size_t> pageSizes(ui::ListButtonBar* bar) {
        std::vector<std::size_t> sizes;
        for (const auto& page : bar->getPages()) sizes.push_back(page->getMenu()->getChildren().size());
        return sizes;
    }

    std::vector<int> reported;
};

TEST_F(ListButtonBarTest, ButtonsFillPagesOfColumnsTimesRowsAndMarkersOpenPagesAndEndRows) {
    EXPECT_EQ(pageSizes(ui::ListButtonBar::create(buttons(30), spec())), (std::vector<std::size_t>{16, 14}));
    // The tenth button opens page two and is left out.
    EXPECT_EQ(pageSizes(ui::ListButtonBar::create(buttons(30, {{9, ui::kNewPageTag}}), spec())),
              (std::vector<std::size_t>{9, 16, 4}));
    // A row end on page one moves the rest of the row down.
    ui::ListButtonBar* bar = ui::ListButtonBar::create(buttons(10, {{2, ui::kEndRowTag}}), spec());
    ASSERT_EQ(pageSizes(bar), (std::vector<std::size_t>{9}));
    engine::Menu* menu = bar->getPages()[0]->getMenu();
    engine::Node* afterMarker = menu->getChildByTag(4);
    EXPECT_EQ(afterMarker->getPositionX(), menu->getChildByTag(1)->getPositionX());
    EXPECT_LT(afterMarker->getPositionY(), menu->getChildByTag(2)->getPositionY());
}

TEST_F(ListButtonBarTest, OnePageShowsNeitherArrowsNorDots) {
    ui::ListButtonBar* bar = ui::ListButtonBar::create(buttons(16), spec());
    scene()->addChild(bar);
    frames(10);
    EXPECT_EQ(bar->getLeftArrow(), nullptr);
    EXPECT_EQ(bar->getRightArrow(), nullptr);
    EXPECT_FALSE(bar->getScrollLayer()->isLooped());
    for (engine::Sprite* dot : bar->getScrollLayer()->getDots()) EXPECT_FALSE(dot->isVisible());
}

TEST_F(ListButtonBarTest, TheArrowsLoopThroughThePagesAndEveryChangeIsTold) {
    ui::ListButtonBar* bar = ui::ListButtonBar::create(buttons(40), spec());  // three pages
    bar->setDelegate(this);
    scene()->addChild(bar);
    frames(1);
    ASSERT_NE(bar->getLeftArrow(), nullptr);
    for (auto [arrow, x] : {std::pair{bar->getLeftArrow(), 30.f}, std::pair{bar->getRightArrow(), 450.f}}) {
        EXPECT_FLOAT_EQ(centreOf(arrow).x, x);
        EXPECT_FLOAT_EQ(centreOf(arrow).y, 160);
    }
    EXPECT_FALSE(bar->getScrollLayer()->isTouchEnabled());

    tap(centreOf(bar->getLeftArrow()));
    EXPECT_EQ(reported, std::vector<int>{-1});  // told as given, shown as the last page
    EXPECT_EQ(bar->getScrollLayer()->getCurrentScreen(), -1);
    EXPECT_EQ(bar->getPage(), 2);

    tap(centreOf(bar->getRightArrow()));
    tap(centreOf(bar->getRightArrow()));
    EXPECT_EQ(reported, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(bar->getPage(), 1);

    bar->goToPage(1);  // no change, still told
    EXPECT_EQ(reported.back(), 1);
    EXPECT_EQ(reported.size(), 4u);
}

}  // namespace
}  // namespace uitest
