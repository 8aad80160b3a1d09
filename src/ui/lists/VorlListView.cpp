/*
 * Feeds a table from an array of entries, acting as both its delegate and its data source. init
 * stores the sizes, creates the table and runs setupList, which picks the row height before the
 * reload calls back here for counts, heights and rows. Scrolling to a target comes last, since it
 * starts from the position the move to the top leaves behind.
 */
#include "ui/lists/VorlListView.h"

#include "ui/lists/GameCell.h"
#include "ui/lists/ListCell.h"
#include "ui/lists/ListRowFactory.h"

namespace ui {

namespace {
constexpr float kDefaultRowHeight = 40;
constexpr float kDefaultTopPadding = 30;
constexpr float kPromotionTopPadding = 5;
}  // namespace

VorlListView* VorlListView::create(engine::Array* entries, float height, float width, int rowLoadParam,
                                   VorlListType type) {
    return engine::create<VorlListView>(entries, height, width, rowLoadParam, type);
}

bool VorlListView::init(engine::Array* entries, float height, float width, int rowLoadParam,
                        VorlListType type) {
    if (!engine::Layer::init()) return false;
    entries_ = entries ? entries : engine::Array::create();
    listHeight_ = height;
    listWidth_ = width;
    rowLoadParam_ = rowLoadParam;
    setTouchEnabled(true);
    setContentSize({width, height});
    tableView_ = TableView::create(this, this, engine::Rect(0, 0, width, height));
    addChild(tableView_);
    // Must be set before setupList, which reads the kind to choose height, padding and scroll
    // mode.
    listType_ = type;
    setupList();
    // Rows that do not fill the list: nothing to drag, wheel or step through.
    if (static_cast<float>(entryCount()) * rowHeight_ < listHeight_) {
        // Only a strictly shorter total turns input off: in a list 200 high, four rows of 40
        // disable it, while five fill it exactly and keep it on.
        tableView_->setTouchEnabled(false);
        tableView_->setMouseEnabled(false);
        tableView_->setKeyboardEnabled(false);
    }
    tableView_->setBottomPadding(kBottomPadding);
    return true;
}

void VorlListView::setupList() {
    const bool promotions = listType_ == VorlListType::Promotions;
    const std::optional<ListKind> kind = findListKind(listType_);
    // Dereferencing the lookup is valid because kListKinds has a Promotions entry. Other kinds
    // take the default height and padding here and use only their scroll mode from the table.
    rowHeight_ = promotions ? kind->rowHeight : kDefaultRowHeight;
    fillAndPosition(promotions ? kPromotionTopPadding : kDefaultTopPadding,
                    kind ? kind->scroll : ListScroll::None);
}

void VorlListView::fillAndPosition(float topPadding, ListScroll scroll) {
    tableView_->reloadData();
    tableView_->setTopPadding(topPadding);
    // A single row needs the offset: the table stacks it below the content's top.
    if (entryCount() == 1)
        tableView_->moveToTopWithOffset(rowHeight_);
    else
        tableView_->moveToTop();
    scrollToTarget(scroll);
}

void VorlListView::scrollToTarget(ListScroll scroll) {
    const ListRowFactory* factory = ListRowFactories::find(listType_);
    if (scroll == ListScroll::None || !factory || !factory->isScrollTarget || entryCount() == 1) return;
    // The entry count doubles as "not found", as no valid index can equal it.
    std::size_t target = entryCount();
    for (std::size_t i = 0; i < entryCount(); ++i)
        if (factory->isScrollTarget(entries_->objectAtIndex(i))) {
            target = i;
            break;
        }
    if (target == entryCount()) return;
    const float i = static_cast<float>(target);
    // Targets near the top stay where they are. With rows of 40 in a list 220 high, index 3 gives
    // 80, within the half height of 110, so nothing moves; index 4 gives 120 and scrolls.
    if ((i - 1) * rowHeight_ <= listHeight_ * 0.5f) return;
    ContentLayer* content = tableView_->getContentLayer();
    // Shifts the content so the target's middle meets the list's middle. For index 4 above, the
    // shift is 200 - 110 - 20 = 70: the row's centre, 180 below the first row's top, ends up 110
    // below it.
    float y = content->getPositionY() + (i + 1) * rowHeight_ - listHeight_ * 0.5f - rowHeight_ * 0.5f;
    if (scroll == ListScroll::ToTargetCapped && y > tableView_->getMaxY()) y = tableView_->getMaxY();
    tableView_->setContentOffset({content->getPositionX(), y}, false);
}

TableViewCell* VorlListView::getListCell(std::string_view identifier) {
    if (listType_ == VorlListType::Promotions) return GameCell::create(identifier, listWidth_, rowHeight_);
    return ListCell::create(identifier, listWidth_, rowHeight_);
}

void VorlListView::loadCell(TableViewCell* cell, int index) {
    engine::Object* entry = entries_->objectAtIndex(static_cast<std::size_t>(index));
    // The row's class decides how it is filled, and a row of neither class is left as it is. A
    // promotion entry that isn't a string loads as empty text.
    if (GameCell* game = dynamic_cast<GameCell*>(cell)) {
        auto* code = dynamic_cast<engine::String*>(entry);
        game->loadFromString(code ? code->getString() : std::string());
    } else if (ListCell* plain = dynamic_cast<ListCell*>(cell)) {
        plain->loadFromObject(entry, index + 1, rowLoadParam_, index);
    }
}

void VorlListView::reloadAll() {
    const ListRowFactory* factory = ListRowFactories::find(listType_);
    // Does nothing for a kind whose factory is absent or has no reload function.
    if (!tableView_ || !factory || !factory->reload) return;
    for (const engine::Ref<TableViewCell>& row : tableView_->getCellVisibleArray())
        factory->reload(row.get());
}

unsigned VorlListView::numberOfRowsInSection(unsigned, TableView*) {
    return static_cast<unsigned>(entryCount());
}

TableViewCell* VorlListView::cellForRowAtIndexPath(IndexPath& path, TableView* table) {
    TableViewCell* row = table->dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!row) row = getListCell(kCellIdentifier);
    if (!row) return nullptr;
    // The link is set before loading, so code that fills the row can already reach its table.
    row->setTableView(tableView_);
    loadCell(row, path.row);
    return row;
}

}  // namespace ui
