/*
 * Scrolls a column of rows that a data source supplies and a delegate measures and observes.
 * reloadData builds the rows from the top down, and while a finger is down a timer runs
 * checkBoundaryOfContent, which adds a neighbour where the first or last row leaves a gap in the
 * view. cellVisibleArray_ holds the rows from top to bottom, and indexPathAddedArray_ remembers
 * paths already added, so that their room is not added to the content twice. Touches scroll the
 * table, and their end selects a row or toggles its delete button.
 */
#include "ui/lists/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr const char* kBoundaryKey = "boundary";
}

TableView* TableView::create(TableViewDelegate* delegate, TableViewDataSource* dataSource,
                             const engine::Rect& rect) {
    return engine::create<TableView>(delegate, dataSource, rect);
}

bool TableView::init(TableViewDelegate* delegate, TableViewDataSource* dataSource, const engine::Rect& rect) {
    if (!ScrollLayerExt::init(rect)) return false;
    setLockHorizontal(true);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setTouchEnabled(true);
    setMouseEnabled(true);
    setScrollDelegate(this);
    delegate_ = delegate;
    dataSource_ = dataSource;
    setPosition(0, 0);
    return true;
}

void TableView::registerWithTouchDispatcher() {
    engine::TouchDispatcher& touches = engine::Director::get()->getTouchDispatcher();
    // While priorities are forced, the table registers one below the target priority, for example
    // -501 when the target is -500.
    int priority = touches.getForcePrio() ? touches.getTargetPrio() - 1 : kTouchPriority;
    touches.addTargetedDelegate(this, priority, false);
}

// --- rows ---------------------------------------------------------------------

float TableView::growAndRestack(float y, float h) {
    engine::Size size = getContentLayer()->getContentSize();
    // y is negative here, so subtracting it makes the content taller by the part that did not fit.
    getContentLayer()->setContentSize({size.width, size.height - y});
    if (cellVisibleArray_.empty()) return y;
    TableViewCell* last = cellVisibleArray_.back();
    // With the last row at 0 and a new row 60 high, y is -60: the content grows by 60, the last
    // row moves to 61 and the new row's place is returned as 1.
    last->setPosition(last->getPositionX(), 1 - y);
    float rowY = 1 - y - h;
    // Works upwards from the row just moved, setting each row on top of the one below it, so rows
    // of different heights stay in contact.
    for (std::size_t k = cellVisibleArray_.size() - 1; k-- > 0;) {
        TableViewCell* below = cellVisibleArray_[k + 1];
        cellVisibleArray_[k]->setPosition(cellVisibleArray_[k]->getPositionX(),
                                          below->getPositionY() + below->getContentSize().height);
    }
    return rowY;
}

// Shared by every path that adds a row. The position is the row's lower edge, as the neighbour
// sums in this class show: the next row down sits at this y minus its own height.
void TableView::placeRow(TableViewCell* cell, const IndexPath& path, Vec2 position, float width, float h) {
    cell->setAnchorPoint({0, 1});
    cell->setContentSize({width, h});
    cell->setPosition(position);
    cell->setIndexPath(path);
    cell->resetDeleteButtonPosition();
    cell->setEditable(editable_);
}

void TableView::showRow(TableViewCell* cell, IndexPath path) {
    // The delegate hears of the row once before it joins the content layer and once after. Callers
    // put the row into cellVisibleArray_ first, so cellForRowAtIndexPath already finds it during
    // both calls.
    delegate_->TableViewWillDisplayCellForRowAtIndexPath(path, cell, this);
    getContentLayer()->addChild(cell);
    delegate_->TableViewDidDisplayCellForRowAtIndexPath(path, cell, this);
}

void TableView::reloadData() {
    if (!delegate_ || !dataSource_) return;
    const float width = getContentSize().width;
    TableViewCell* previous = nullptr;
    const unsigned sections = dataSource_->numberOfSectionsInTableView(this);
    for (unsigned i = 0; i < sections; ++i) {
        const unsigned rows = dataSource_->numberOfRowsInSection(i, this);
        // Taken before the row loop, because the loop appends to the array and the new rows must
        // not be mistaken for ones that were already there.
        const std::size_t existing = cellVisibleArray_.size();
        for (unsigned j = 0; j < rows; ++j) {
            if (j < existing && cellVisibleArray_[j]) {
                IndexPath path = cellVisibleArray_[j]->getIndexPath();
                // A row that already exists is kept and not repositioned; the delegate is only
                // told to refresh it, and it becomes the reference for the next new row.
                delegate_->TableViewWillReloadCellForRowAtIndexPath(path, cellVisibleArray_[j], this);
                previous = cellVisibleArray_[j];
                continue;
            }
            IndexPath path = IndexPathWithSectionRow(static_cast<int>(i), static_cast<int>(j));
            const float h = delegate_->cellHeightForRowAtIndexPath(path, this);
            float y =
                previous ? previous->getPositionY() - h : contentHeight() - static_cast<float>(j) * h - h;
            if (y < 0 && !isDuplicateIndexPath(path)) y = growAndRestack(y, h);
            TableViewCell* cell = dataSource_->cellForRowAtIndexPath(path, this);
            if (!cell) continue;
            placeRow(cell, path, Vec2(0, y), width, h);
            cellVisibleArray_.emplace_back(cell);
            indexPathAddedArray_.push_back(path);
            showRow(cell, path);
            previous = cell;
        }
    }
}

bool TableView::deleteTableViewCell(TableViewCell* cell) {
    if (!cell) return false;
    // Holds the row through the whole call, since removing it from its parent and from
    // cellVisibleArray_ may drop the last other references.
    engine::Ref<TableViewCell> keep = cell;
    const float h = cell->getContentSize().height;
    const int index = cell->getIndexPath().row;
    // Copied now, so the data source is told the path the row had when it was deleted.
    IndexPath path = cell->getIndexPath();
    removeIndexPathFromPathAddedArray(path);
    cell->removeFromParentAndCleanup(true);
    cellVisibleArray_.erase(
        std::remove_if(cellVisibleArray_.begin(), cellVisibleArray_.end(),
                       [cell](const engine::Ref<TableViewCell>& c) { return c.get() == cell; }),
        cellVisibleArray_.end());
    // The row number doubles as the array index, which relies on the array starting at row 0 of a
    // single section. Deleting row 0 from rows of 60 at 240, 180 and 120 moves the other two to
    // 240 and 180 and renumbers them 0 and 1.
    for (std::size_t k = static_cast<std::size_t>(std::max(index, 0)); k < cellVisibleArray_.size(); ++k) {
        TableViewCell* below = cellVisibleArray_[k];
        below->setPosition(below->getPositionX(), below->getPositionY() + h);
        IndexPath moved = below->getIndexPath();
        below->setIndexPath({moved.row - 1, moved.section});
    }
    if (dataSource_)
        dataSource_->TableViewCommitCellEditingStyleForRowAtIndexPath(this, TableViewCellEditingStyle::Delete,
                                                                      path);
    return true;
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& path) const {
    for (const engine::Ref<TableViewCell>& c : cellVisibleArray_)
        if (c->getIndexPath() == path) return c.get();
    return nullptr;
}

TableViewCell* TableView::cellForTouch(engine::Touch* touch) const {
    for (const engine::Ref<TableViewCell>& c : cellVisibleArray_) {
        // The touch is converted into each row's own space, so scrolling needs no separate
        // correction here.
        Vec2 local = c->convertToNodeSpace(touch->getLocation());
        const engine::Size& s = c->getContentSize();
        if (engine::Rect(0, 0, s.width, s.height).containsPoint(local)) return c.get();
    }
    return nullptr;
}

bool TableView::isDuplicateIndexPath(const IndexPath& path) const {
    return std::find(indexPathAddedArray_.begin(), indexPathAddedArray_.end(), path) !=
           indexPathAddedArray_.end();
}

bool TableView::removeIndexPathFromPathAddedArray(const IndexPath& path) {
    auto it = std::find(indexPathAddedArray_.begin(), indexPathAddedArray_.end(), path);
    if (it == indexPathAddedArray_.end()) return false;
    indexPathAddedArray_.erase(it);
    return true;
}

// --- touches ------------------------------------------------------------------

void TableView::claimTouch(engine::Touch* touch) {
    engine::TouchDispatcher& touches = engine::Director::get()->getTouchDispatcher();
    // The check keeps one touch from being claimed twice, as a long drag comes through here
    // repeatedly.
    if (!touches.hasClaimed(this, touch)) touches.claimTouch(this, touch);
}

void TableView::cancelAndStoleTouch(engine::Touch* touch) {
    // touchCancelled returns early while this flag is set; otherwise a cancel that reached this
    // table would end its own drag. It has to be lowered again before a real cancel arrives.
    cancellingTouch_ = true;
    engine::Director::get()->getTouchDispatcher().cancelTouchForOthers(touch, this);
    cancellingTouch_ = false;
    claimTouch(touch);
}

bool TableView::touchBegan(engine::Touch* touch) {
    // A touch the scroll layer refuses leaves the state untouched and starts no timer.
    if (!beginScroll(touch)) return false;
    beginTouch_ = touch;
    beginLocation_ = checkLocation_ = touch->getLocation();
    // A second finger finds the timer already running and does not schedule another.
    if (!isScheduled_) {
        schedule([this](float dt) { checkBoundaryOfContent(dt); }, kBoundaryKey);
        isScheduled_ = true;
    }
    lastStealY_ = touch->getLocation().y;
    return true;
}

void TableView::touchMoved(engine::Touch* touch) {
    ScrollLayerExt::touchMoved(touch);
    tableIsTouch_ = true;
    const Vec2 location = touch->getLocation();
    if (touch == beginTouch_) checkLocation_ = location;
    // Measured from the last steal and not from the previous move, so a slow drag made of tiny
    // moves still adds up. Only vertical travel counts, which leaves sideways swipes to the rows.
    if (std::fabs(location.y - lastStealY_) >= kStealDistance) {
        lastStealY_ = location.y;
        cancelAndStoleTouch(touch);
    }
}

void TableView::touchEnded(engine::Touch* touch) {
    ScrollLayerExt::touchEnded(touch);
    finishTouch(touch);
    stopBoundaryCheck();
}

void TableView::touchCancelled(engine::Touch* touch) {
    if (cancellingTouch_) return;
    ScrollLayerExt::touchCancelled(touch);
    finishTouch(touch);
    stopBoundaryCheck();
}

void TableView::stopBoundaryCheck() {
    if (!isScheduled_) return;
    unschedule(kBoundaryKey);
    isScheduled_ = false;
}

void TableView::finishTouch(engine::Touch* touch) {
    // Only the finger that began last can select or swipe; another one lifting just resets the
    // shared state below.
    if (touch == beginTouch_) {
        const Vec2 d = beginLocation_ - touch->getLocation();
        TableViewCell* cell = cellForTouch(touch);
        touchCell_ = cell;
        // The absolute values accept a swipe in either direction, and a second swipe hides the
        // button again. In a table that is not editable, the same movement is tested as a tap
        // instead.
        if (std::fabs(d.x) > kSwipeMinX && std::fabs(d.y) < kSwipeMaxY && editable_) {
            if (cell) cell->showDeleteButton(!cell->isDeleteButtonShow());
        } else if (cell && delegate_ && !getIsScrolling()) {
            // A local copy of the path stays valid even if the delegate deletes the row while
            // handling the selection.
            IndexPath path = cell->getIndexPath();
            delegate_->didSelectRowAtIndexPath(path, this);
        }
        beginTouch_ = nullptr;
    }
    beginLocation_ = checkLocation_ = Vec2();
    tableIsTouch_ = false;
}

void TableView::scrollWheel(float a, float) {
    if (a != 0) scrollLayer(a);
}

// --- rows gained while a finger is down -----------------------------------------

int TableView::checkBoundaryOfCell(Vec2 point, float height) const {
    // Subtracting the content height and adding contentY() turns a content position into a view
    // position. With content 600 high, contentY() 300 and a view of 300, a row of 60 at 540 has
    // its edges at 300 and 240.
    const float top = point.y + height - contentHeight() + contentY();
    const float bottom = point.y - contentHeight() + contentY();
    const float view = getContentSize().height;
    // Returns 2 when either edge lies in the view, borders included, and 1 otherwise. A row that
    // covers the whole view with both edges outside therefore counts as 1.
    if ((top >= 0 && top <= view) || (bottom >= 0 && bottom <= view)) return 2;
    return 1;
}

int TableView::checkBoundaryOfCell(TableViewCell* cell) const {
    return checkBoundaryOfCell(cell->getPosition(), cell->getContentSize().height);
}

void TableView::checkFirstCell(TableViewCell* cell) {
    if (!delegate_ || !dataSource_ || checkBoundaryOfCell(cell) == 1) return;
    // Goes on only if the first row's upper edge is below the top of the view, meaning there is a
    // gap to fill.
    if (cell->getPositionY() + cell->getContentSize().height - contentHeight() + contentY() >=
        getContentSize().height)
        return;
    IndexPath path{cell->getIndexPath().row - 1, cell->getIndexPath().section};
    // The test for a negative row comes first, because the cast below it would turn -1 into a huge
    // number.
    if (path.row < 0 ||
        static_cast<unsigned>(path.row) >= dataSource_->numberOfRowsInSection(path.section, this) ||
        isDuplicateInVisibleCellArray(path))
        return;
    const float h = delegate_->cellHeightForRowAtIndexPath(path, this);
    TableViewCell* row = dataSource_->cellForRowAtIndexPath(path, this);
    if (!row) return;
    placeRow(row, path, Vec2(0, cell->getPositionY() + cell->getContentSize().height), getContentSize().width,
             h);
    // Goes in at the front to keep the array in top-to-bottom order, which the callers rely on
    // when they take front() as the highest row.
    cellVisibleArray_.insert(cellVisibleArray_.begin(), engine::Ref<TableViewCell>(row));
    if (!isDuplicateIndexPath(path)) indexPathAddedArray_.insert(indexPathAddedArray_.begin(), path);
    showRow(row, path);
}

void TableView::checkLastCell(TableViewCell* cell) {
    if (!delegate_ || !dataSource_ || checkBoundaryOfCell(cell) == 1) return;
    // The mirror of the test in checkFirstCell: a lower edge at or below the view's bottom leaves
    // no gap.
    if (cell->getPositionY() - contentHeight() + contentY() <= 0) return;
    IndexPath path{cell->getIndexPath().row + 1, cell->getIndexPath().section};
    if (static_cast<unsigned>(path.row) >= dataSource_->numberOfRowsInSection(path.section, this) ||
        isDuplicateInVisibleCellArray(path))
        return;
    const float h = delegate_->cellHeightForRowAtIndexPath(path, this);
    TableViewCell* row = dataSource_->cellForRowAtIndexPath(path, this);
    Vec2 position(-(getContentSize().width * 0.5f), cell->getPositionY() - h);
    // Read once, before the path is recorded, because it decides both whether the content may grow
    // and whether the path is added below.
    const bool isNew = !isDuplicateIndexPath(path);
    // Growing moves the existing rows, so the new place has to come from the return value and not
    // from the position computed earlier.
    if (position.y < 0 && isNew) position.y = growAndRestack(position.y, h);
    if (!row) return;
    placeRow(row, path, position, getContentSize().width, h);
    cellVisibleArray_.emplace_back(row);
    if (isNew) indexPathAddedArray_.push_back(path);
    showRow(row, path);
}

void TableView::checkBoundaryOfContent(float) {
    if (!delegate_ || !dataSource_) return;
    if (!cellVisibleArray_.empty()) {
        // Both ends are fetched before anything is added. A row inserted at the front by
        // checkFirstCell does not change which row is last.
        TableViewCell* first = cellVisibleArray_.front();
        TableViewCell* last = cellVisibleArray_.back();
        if (cellVisibleArray_.size() == 1) {
            const unsigned n = dataSource_->numberOfRowsInSection(first->getIndexPath().section, this);
            // A lone row 0 can only gain a row below it, and a lone final row of section 0 only
            // one above.
            if (first->getIndexPath() == IndexPath{0, 0})
                checkLastCell(last);
            else if (last->getIndexPath().section == 0 &&
                     n == static_cast<unsigned>(last->getIndexPath().row + 1))
                checkFirstCell(first);
        } else {
            checkFirstCell(first);
            checkLastCell(last);
        }
        return;
    }
    const unsigned n = dataSource_->numberOfRowsInSection(0, this);
    if (n == 0) return;
    // With no rows, the scroll position picks the end to start from. For content 600 high in a
    // view of 300, contentY() 620 puts the content's lower edge at 20, so the last row is chosen;
    // 280 shows the upper edge, so row 0 is; 450 shows neither edge and returns.
    const bool fromBottom = contentY() - contentHeight() >= 0;
    if (!fromBottom && contentY() > getContentSize().height) return;
    IndexPath path = fromBottom ? IndexPath{static_cast<int>(n) - 1, 0} : IndexPath{0, 0};
    if (isDuplicateInVisibleCellArray(path)) return;
    const float h = delegate_->cellHeightForRowAtIndexPath(path, this);
    if (checkBoundaryOfCell(lastCellPos_, h) == 1) return;
    TableViewCell* row = dataSource_->cellForRowAtIndexPath(path, this);
    if (!row) return;
    const float width = getContentSize().width;
    if (fromBottom)
        placeRow(row, path, lastCellPos_, width * 0.5f, h);
    else
        placeRow(row, path, Vec2(0, contentHeight() - h), width, h);
    // cellVisibleArray_ is empty at this point, so the side matters only for indexPathAddedArray_,
    // which may still hold earlier paths.
    const bool atFront = !fromBottom || n == 1;
    cellVisibleArray_.insert(atFront ? cellVisibleArray_.begin() : cellVisibleArray_.end(),
                             engine::Ref<TableViewCell>(row));
    if (!isDuplicateIndexPath(path)) {
        if (atFront)
            indexPathAddedArray_.insert(indexPathAddedArray_.begin(), path);
        else
            indexPathAddedArray_.push_back(path);
    }
    showRow(row, path);
}

}  // namespace ui
