#pragma once
// How a list view builds the rows of a kind whose row class lives in a later
// folder: that folder registers one factory per kind, and the application
// connects them once at launch. A kind with no factory gets plain `ListCell`
// rows (the promotions kind gets `GameCell` rows, which live here).

#include <functional>
#include <string_view>

#include "engine/base/Object.h"
#include "ui/lists/VorlListType.h"

namespace ui {

class TableViewCell;

struct ListRowFactory {
    // A new row of the kind's class, autoreleased, or null to leave the row out.
    std::function<TableViewCell*(std::string_view identifier, float width, float height)> make;
    // Fills the row from its entry; the entry is what the kind's rows expect
    // (the list view does not check it) and may be null.
    std::function<void(TableViewCell* cell, engine::Object* entry, int index)> load;
    // Optional: the entry whose row the list starts at (kinds that scroll).
    std::function<bool(engine::Object* entry)> isScrollTarget;
    // Optional: refreshes a row in place when its data changed.
    std::function<void(TableViewCell* cell)> reload;
};

class ListRowFactories {
  public:
    // Replaces any factory of the kind; a factory without `make` removes it.
    static void add(VorlListType type, ListRowFactory factory);
    static void remove(VorlListType type);
    static void clear();
    // Null when no factory is registered for the kind.
    static const ListRowFactory* find(VorlListType type);
};

}  // namespace ui
