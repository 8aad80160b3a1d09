#pragma once
// A list of records on a table: it owns the table, answers its questions,
// builds one row per record once, and starts the list at its top or at the
// row the player last used. The base shows the default rows (`GameCell` for
// the promotions kind, `ListCell` otherwise); `CustomListView` shows the
// rows of every kind the screens use.

#include "engine/base/Containers.h"
#include "engine/nodes/Layer.h"
#include "ui/lists/TableView.h"
#include "ui/lists/VorlListType.h"

namespace ui {

class VorlListView : public engine::Layer, public TableViewDelegate, public TableViewDataSource {
  public:
    static constexpr const char* kCellIdentifier = "cell-identifier";
    static constexpr float kBottomPadding = 2;

    // A null entry list counts as an empty one.
    static VorlListView* create(engine::Array* entries, float height, float width, int rowLoadParam,
                                VorlListType type);
    using engine::Layer::init;
    bool init(engine::Array* entries, float height, float width, int rowLoadParam, VorlListType type);

    // Sets the row height, fills the table and positions it (once, from init).
    virtual void setupList();
    // A new row of the kind's class at the kind's height, autoreleased.
    virtual TableViewCell* getListCell(std::string_view identifier);
    // Fills a row from the entry at `index`.
    virtual void loadCell(TableViewCell* cell, int index);
    // Refreshes the rows in place where the kind's rows can (their factory's reload).
    void reloadAll();

    float cellHeightForRowAtIndexPath(IndexPath& path, TableView* table) override { return rowHeight_; }
    void didSelectRowAtIndexPath(IndexPath& path, TableView* table) override {}
    unsigned numberOfRowsInSection(unsigned section, TableView* table) override;
    unsigned numberOfSectionsInTableView(TableView* table) override { return 1; }
    TableViewCell* cellForRowAtIndexPath(IndexPath& path, TableView* table) override;
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override {}

    TableView* getTableView() const { return tableView_; }
    engine::Array* getEntries() const { return entries_.get(); }
    VorlListType getListType() const { return listType_; }
    float getListHeight() const { return listHeight_; }
    float getListWidth() const { return listWidth_; }
    float getRowHeight() const { return rowHeight_; }
    int getRowLoadParam() const { return rowLoadParam_; }
    std::size_t entryCount() const { return entries_->count(); }

  protected:
    // Fills the table, sets its top padding and starts it at the top or at
    // the kind's remembered row.
    void fillAndPosition(float topPadding, ListScroll scroll);

    TableView* tableView_ = nullptr;  // child
    engine::Ref<engine::Array> entries_;
    VorlListType listType_ = VorlListType::Friends;
    float listHeight_ = 0;
    float listWidth_ = 0;
    float rowHeight_ = 0;
    int rowLoadParam_ = 0;

  private:
    void scrollToTarget(ListScroll scroll);
};

}  // namespace ui
