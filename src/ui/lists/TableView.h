#pragma once
// A vertical table of rows on a scroll container. It asks its data source
// for the rows and its delegate for their heights, stacks every row once per
// reload (rows are not reused), hides rows outside the view, and tells a tap
// from a drag and a sideways swipe. Every 10 points a finger travels
// vertically it takes the touch away from the buttons inside the rows, so a
// drag never presses a row's button.

#include <vector>

#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewProtocols.h"
#include "ui/scroll/ScrollLayerExt.h"

namespace ui {

class TableView : public ScrollLayerExt, public ScrollLayerExtDelegate {
  public:
    static constexpr int kTouchPriority = -138;
    static constexpr float kStealDistance = 10;
    static constexpr float kSwipeMinX = 64;
    static constexpr float kSwipeMaxY = 16;

    // Not owned: the list view that creates the table is both and outlives it.
    static TableView* create(TableViewDelegate* delegate, TableViewDataSource* dataSource,
                             const engine::Rect& rect);
    using ScrollLayerExt::init;
    bool init(TableViewDelegate* delegate, TableViewDataSource* dataSource, const engine::Rect& rect);

    void reloadData();
    bool deleteTableViewCell(TableViewCell* cell);
    TableViewCell* cellForRowAtIndexPath(const IndexPath& path) const;
    TableViewCell* dequeueReusableCellWithIdentifier(const char*) const { return nullptr; }
    void scrollToIndexPath(const IndexPath&) {}
    TableViewCell* cellForTouch(engine::Touch* touch) const;
    // Keeps receiving the touch's moves and end.
    void claimTouch(engine::Touch* touch);
    // Cancels the touch for everything else that claimed it, then claims it.
    void cancelAndStoleTouch(engine::Touch* touch);
    void scrollWheel(float a, float b) override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Per-frame check while a finger is down (adds rows the data source has
    // gained since the reload).
    void checkBoundaryOfContent(float dt);
    // 2 while the row shows inside the view, 1 outside.
    int checkBoundaryOfCell(TableViewCell* cell) const;
    int checkBoundaryOfCell(engine::Vec2 point, float height) const;
    void checkFirstCell(TableViewCell* cell);
    void checkLastCell(TableViewCell* cell);
    TableViewCell* isDuplicateInVisibleCellArray(const IndexPath& path) const {
        return cellForRowAtIndexPath(path);
    }
    bool isDuplicateIndexPath(const IndexPath& path) const;
    bool removeIndexPathFromPathAddedArray(const IndexPath& path);

    const std::vector<engine::Ref<TableViewCell>>& getCellVisibleArray() const { return cellVisibleArray_; }
    const std::vector<IndexPath>& getIndexPathAddedArray() const { return indexPathAddedArray_; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* d) { delegate_ = d; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* d) { dataSource_ = d; }
    bool getEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    TableViewCell* getTouchCell() const { return touchCell_.get(); }
    bool getIsScheduled() const { return isScheduled_; }
    bool getIsTouch() const override { return tableIsTouch_; }
    void setIsTouch(bool v) override { tableIsTouch_ = v; }
    bool getClipsToBounds() const override { return tableClips_; }
    void setClipsToBounds(bool v) override { tableClips_ = v; }
    // Stored only: claims follow the container's own flag.
    bool getTouchDispatch() const override { return tableTouchDispatch_; }
    void setTouchDispatch(bool v) override { tableTouchDispatch_ = v; }

  private:
    void finishTouch(engine::Touch* touch);
    void stopBoundaryCheck();
    // Grows the content layer by -y and stacks the rows against its top;
    // returns the new row's y.
    float growAndRestack(float y, float h);
    void placeRow(TableViewCell* cell, const IndexPath& path, engine::Vec2 position, float width, float h);
    void showRow(TableViewCell* cell, IndexPath path);
    float contentHeight() const { return getContentLayer()->getContentSize().height; }
    float contentY() const { return getContentLayer()->getPositionY(); }

    bool isScheduled_ = false;
    engine::Touch* beginTouch_ = nullptr;  // compared only
    engine::Vec2 beginLocation_;
    engine::Vec2 lastCellPos_;
    engine::Vec2 checkLocation_;
    engine::Weak<TableViewCell> touchCell_;
    bool editable_ = true;
    bool tableIsTouch_ = false;
    std::vector<engine::Ref<TableViewCell>> cellVisibleArray_;
    std::vector<IndexPath> indexPathAddedArray_;
    TableViewDelegate* delegate_ = nullptr;
    TableViewDataSource* dataSource_ = nullptr;
    bool tableClips_ = true;
    bool tableTouchDispatch_ = false;
    float lastStealY_ = 0;
    bool cancellingTouch_ = false;
};

}  // namespace ui
