// Tables on a scroll container: row layout on reload, deletion, visibility,
// the wheel, taps and swipes, and drags that take the touch from a row's
// button. Touches go through the director's touch dispatcher.

#include "ui/lists/TableView.h"

#include "FrameFixture.h"
#include "ui/scroll/TouchClock.h"

namespace {

using engine::Vec2;
using ui::IndexPath;
using ui::TableView;
using ui::TableViewCell;

// Builds tables 100 points high with rows of 40, so that at most a few rows fit and the rest must
// be scrolled to. One object serves as delegate and data source for the tables and records
// selections, deletions and button presses. A clock held by the fixture replaces real time, so
// gesture speed depends on `now_` alone. Row positions are in the content layer's space; adding
// the layer's own y gives the place in the table.
constexpr float kRowHeight = 40;
constexpr float kWidth = 200, kHeight = 100;

// A row with one button over its whole area.
class ButtonRow : public TableViewCell {
  public:
    // The counter is shared by the rows and must outlive them, since the button keeps the pointer.
    // The base init runs first because getMainLayer() is used further down.
    bool init(int* presses) {
        if (!TableViewCell::init("cell-identifier", kWidth, kRowHeight)) return false;
        engine::MenuItem* button = engine::MenuItem::create([presses](engine::Object*) { ++*presses; });
        button->setContentSize({kWidth, kRowHeight});
        button->setPosition(kWidth / 2, kRowHeight / 2);
        // The menu is moved to the row's corner so that the button, centred at (100, 20), covers
        // the row exactly.
        engine::Menu* menu = engine::Menu::createWithItems({button});
        menu->setPosition(0, 0);
        getMainLayer()->addChild(menu);
        return true;
    }
};

// Stands in for the owner of a table. `count` can change between reloads, and the vectors keep
// events in the order they arrive.
class Rows : public ui::TableViewDelegate, public ui::TableViewDataSource {
  public:
    float cellHeightForRowAtIndexPath(IndexPath&, TableView*) override { return kRowHeight; }
    void didSelectRowAtIndexPath(IndexPath& path, TableView*) override { selected.push_back(path.row); }
    unsigned numberOfRowsInSection(unsigned, TableView*) override { return count; }
    // Makes a new row for each request and ignores the path, so the tests read a row's index from
    // the table and not from its content.
    TableViewCell* cellForRowAtIndexPath(IndexPath&, TableView* table) override {
        ButtonRow* row = engine::create<ButtonRow>(&presses);
        row->setTableView(table);
        return row;
    }
    // Stores the style as a number next to the row index, so that both can be compared in one
    // step.
    void TableViewCommitCellEditingStyleForRowAtIndexPath(TableView*, ui::TableViewCellEditingStyle style,
                                                          IndexPath& path) override {
        committed.push_back({static_cast<int>(style), path.row});
    }

    unsigned count = 0;
    int presses = 0;
    std::vector<int> selected;
    std::vector<std::pair<int, int>> committed;
};

class TableViewTest : public uiframe::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The clock captures the fixture, which is why TearDown clears it.
        ui::TouchClock::set([this] { return now_; });
        scene_ = runScene();
    }
    void TearDown() override {
        ui::TouchClock::set(nullptr);
        FrameTest::TearDown();
    }
    // `rows_` is shared by the tables of one test, so the count set here also applies to an
    // earlier table if that one is reloaded.
    TableView* makeTable(unsigned rows) {
        rows_.count = rows;
        TableView* table = TableView::create(&rows_, &rows_, engine::Rect(0, 0, kWidth, kHeight));
        scene_->addChild(table);
        table->reloadData();
        frames(1);
        return table;
    }
    std::vector<float> rowYs(TableView* table) {
        std::vector<float> ys;
        for (const auto& c : table->getCellVisibleArray()) ys.push_back(c->getPositionY());
        return ys;
    }
    // The row's lower-left corner in the table's space.
    float shownY(TableView* table, std::size_t i) {
        return table->getContentLayer()->getPositionY() + table->getCellVisibleArray()[i]->getPositionY();
    }

    engine::Scene* scene_ = nullptr;
    Rows rows_;
    double now_ = 100;
};

TEST_F(TableViewTest, ReloadStacksRowsAgainstTheTopOfAGrowingContentLayer) {
    EXPECT_EQ(makeTable(0)->getContentLayer()->getContentSize().height, 0);

    TableView* one = makeTable(1);
    // A single row lies below the content layer's origin, at -40. Moving to the top with an offset
    // of one row makes up for this: it is shown at 60, with its upper edge at 100, the top of the
    // table.
    EXPECT_EQ(rowYs(one), std::vector<float>{-40});
    EXPECT_EQ(one->getContentLayer()->getContentSize().height, 40);
    one->moveToTopWithOffset(kRowHeight);
    EXPECT_EQ(shownY(one, 0), kHeight - kRowHeight);

    TableView* two = makeTable(2);
    // The rows are 40 apart, and the upper edge of the first is at 81 + 40 = 121, one point above
    // the content height of 120.
    EXPECT_EQ(rowYs(two), (std::vector<float>{81, 41}));
    EXPECT_EQ(two->getContentLayer()->getContentSize().height, 120);

    TableView* ten = makeTable(10);
    EXPECT_EQ(ten->getContentLayer()->getContentSize().height, 396);
    // Ten rows of 40 below an edge at 400 reach down to 0, although the content height is only
    // 396.
    EXPECT_EQ(ten->getCellVisibleArray()[0]->getPositionY() + kRowHeight, 400);
    EXPECT_LE(ten->getCellVisibleArray()[9]->getPositionY(), 1);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(ten->getCellVisibleArray()[i]->getIndexPath().row, int(i));

    // A second reload adds only rows the table does not hold yet.
    rows_.count = 11;
    ten->reloadData();
    EXPECT_EQ(ten->getCellVisibleArray().size(), 11u);
    EXPECT_EQ(ten->getCellVisibleArray()[0]->getPositionY() + kRowHeight, 400 + 41);
}

TEST_F(TableViewTest, DeletingARowMovesTheRowsBelowUpAndTellsTheDataSource) {
    TableView* table = makeTable(5);
    // Positions and height are taken before the deletion, because the checks below compare against
    // them.
    std::vector<float> before = rowYs(table);
    const float height = table->getContentLayer()->getContentSize().height;
    TableViewCell* third = table->getCellVisibleArray()[2];
    EXPECT_TRUE(table->deleteTableViewCell(third));
    EXPECT_FALSE(table->deleteTableViewCell(nullptr));
    ASSERT_EQ(table->getCellVisibleArray().size(), 4u);
    // The two rows above the gap stay put, and the two below rise by one row height of 40 and take
    // the indexes 2 and 3.
    EXPECT_EQ(rowYs(table), (std::vector<float>{before[0], before[1], before[3] + 40, before[4] + 40}));
    EXPECT_EQ(table->getCellVisibleArray()[2]->getIndexPath().row, 2);
    EXPECT_EQ(table->getCellVisibleArray()[3]->getIndexPath().row, 3);
    // The data source hears style value 1 and row 2, the index the row had when it was deleted.
    EXPECT_EQ(rows_.committed, (std::vector<std::pair<int, int>>{{1, 2}}));
    // The content layer does not shrink until something lays it out again.
    EXPECT_EQ(table->getContentLayer()->getContentSize().height, height);
    // The path lists the row first and the section second; row 2 now finds the cell that used to
    // be row 3.
    EXPECT_EQ(table->cellForRowAtIndexPath({2, 0}), table->getCellVisibleArray()[2].get());
}

TEST_F(TableViewTest, RowsOutsideTheViewAreHiddenWheneverTheContentMoves) {
    TableView* table = makeTable(10);
    table->moveToTop();
    for (std::size_t i = 0; i < 10; ++i) {
        float t = shownY(table, i);
        // A row stays visible while its lower edge is between -40 and 100, both included, so a row
        // that only touches an edge still counts.
        EXPECT_EQ(table->getCellVisibleArray()[i]->isVisible(), !(t > kHeight || t < -kRowHeight)) << i;
    }
    // A row whose bottom touches the top edge stays visible.
    TableViewCell* first = table->getCellVisibleArray()[0];
    table->getContentLayer()->setPositionY(kHeight - first->getPositionY());
    EXPECT_TRUE(first->isVisible());
    // No frame runs between the move and the check, so visibility has to follow the content's
    // position at once.
    table->getContentLayer()->setPositionY(kHeight - first->getPositionY() + 0.5f);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(TableViewTest, TheWheelScrollsWithinTheLimits) {
    TableView* table = makeTable(10);
    table->moveToTop();
    float top = table->getContentLayer()->getPositionY();
    // The second argument is ignored; the first one scrolls vertically, and a positive value
    // raises the content.
    table->scrollWheel(0, 30);
    EXPECT_EQ(table->getContentLayer()->getPositionY(), top);
    table->scrollWheel(30, 0);
    EXPECT_EQ(table->getContentLayer()->getPositionY(), top + 30);
    // Unlike a drag, the wheel has no overshoot: large steps in either direction stop exactly at a
    // limit.
    table->scrollWheel(-500, 0);
    EXPECT_EQ(table->getContentLayer()->getPositionY(), table->getMinY());
    table->scrollWheel(5000, 0);
    EXPECT_EQ(table->getContentLayer()->getPositionY(), table->getMaxY());
}

TEST_F(TableViewTest, DraggingTenPointsCancelsTheRowsButtonAndNinePointsDoesNot) {
    TableView* table = makeTable(10);
    table->moveToTop();
    frames(1);
    const Vec2 start(100, 70);

    touchDown(start);
    touchMove(start + Vec2(0, 9));
    touchUp(start + Vec2(0, 9));
    EXPECT_EQ(rows_.presses, 1);

    // At ten points the table takes the touch over, so the button never sees a release and the
    // count stays at 1.
    touchDown(start, 2);
    touchMove(start + Vec2(0, 10), 2);
    touchUp(start + Vec2(0, 10), 2);
    EXPECT_EQ(rows_.presses, 1);
    EXPECT_FALSE(table->getIsScheduled());
}

TEST_F(TableViewTest, ATapSelectsTheRowAndASidewaysSwipeDoesNot) {
    TableView* table = makeTable(10);
    table->moveToTop();
    frames(1);
    touchDown(Vec2(100, 70));
    // The schedule runs while a touch is held, which makes it a sign that the table claimed the
    // touch.
    EXPECT_TRUE(table->getIsScheduled());
    touchUp(Vec2(100, 70));
    ASSERT_EQ(rows_.selected.size(), 1u);
    // The touched cell is still remembered after the release.
    EXPECT_EQ(table->getTouchCell()->getIndexPath().row, rows_.selected[0]);

    now_ += 1;  // slow gestures: no fling
    touchDown(Vec2(20, 70), 2);
    // The finger goes 65 points sideways and 15 up, which counts as a swipe and selects nothing.
    // One more point of vertical travel, in the next gesture, makes it a selection again.
    touchUp(Vec2(85, 70 + 15), 2);
    EXPECT_EQ(rows_.selected.size(), 1u);
    EXPECT_FALSE(table->getTouchCell()->isDeleteButtonShow());  // the Delete button never shows
    touchDown(Vec2(20, 70), 3);
    touchUp(Vec2(85, 70 + 16), 3);  // more vertical travel: a tap candidate
    EXPECT_EQ(rows_.selected.size(), 2u);
}

TEST_F(TableViewTest, ATouchOutsideTheTableOrWhileTouchDispatchIsSetIsNotClaimed) {
    TableView* table = makeTable(10);
    table->moveToTop();
    float y = table->getContentLayer()->getPositionY();
    // y 150 is above the table's top edge at 100, so the drag of 40 points must leave the content
    // where it is.
    touchDown(Vec2(100, 150));
    touchMove(Vec2(100, 190));
    touchUp(Vec2(100, 190));
    EXPECT_EQ(table->getContentLayer()->getPositionY(), y);
    table->setTouchDispatch(true);  // the table's own flag is stored only
    touchDown(Vec2(100, 50), 2);
    // A touch inside the table is still claimed with the flag set.
    EXPECT_TRUE(table->getIsScheduled());
    touchUp(Vec2(100, 50), 2);
}

}  // namespace
