/*
 * Connects a list's kind to its rows. The kind's settings give height, padding and tint, its
 * registered factory makes and fills the rows, and a kind lacking what a step needs falls back to
 * the VorlListView behaviour.
 */
#include "ui/lists/CustomListView.h"

#include "ui/lists/ListRowFactory.h"

namespace ui {

CustomListView* CustomListView::create(engine::Array* entries, float height, float width, int rowLoadParam,
                                       VorlListType type) {
    return engine::create<CustomListView>(entries, height, width, rowLoadParam, type);
}

void CustomListView::setupList() {
    const std::optional<ListKind> kind = findListKind(listType_);
    if (!kind) {
        VorlListView::setupList();
        return;
    }
    // Set before the list is filled, because getListCell passes rowHeight_ to the factory.
    rowHeight_ = kind->rowHeight;
    fillAndPosition(kind->paddingFor(entryCount()), kind->scroll);
}

TableViewCell* CustomListView::getListCell(std::string_view identifier) {
    const ListRowFactory* factory = ListRowFactories::find(listType_);
    if (!factory || !findListKind(listType_)) return VorlListView::getListCell(identifier);
    // `make` needs no check here: ListRowFactories::add refuses a factory without it.
    return factory->make(identifier, listWidth_, rowHeight_);
}

void CustomListView::loadCell(TableViewCell* cell, int index) {
    const ListRowFactory* factory = ListRowFactories::find(listType_);
    const std::optional<ListKind> kind = findListKind(listType_);
    if (!factory || !kind) {
        VorlListView::loadCell(cell, index);
        return;
    }
    engine::Object* entry = entries_->objectAtIndex(static_cast<std::size_t>(index));
    // A tint applied before loading can be overridden by the row's own load; one applied after it
    // has the last word.
    if (kind->tint == RowTint::BeforeLoad) cell->updateBGColor(index);
    if (factory->load) factory->load(cell, entry, index);
    if (kind->tint == RowTint::AfterLoad) cell->updateBGColor(index);
}

}  // namespace ui
