#pragma once
// What a table asks of the list that feeds it: row heights and selection
// (the delegate), row counts and the rows themselves (the data source).

#include "ui/lists/IndexPath.h"

namespace ui {

class TableView;
class TableViewCell;

// The editing style a table reports after deleting a row.
enum class TableViewCellEditingStyle { None = 0, Delete = 1 };

class TableViewDelegate {
  public:
    virtual ~TableViewDelegate() = default;
    virtual void willTweenToIndexPath(IndexPath& path, TableViewCell* cell, TableView* table) {}
    virtual void didEndTweenToIndexPath(IndexPath& path, TableView* table) {}
    virtual void TableViewWillDisplayCellForRowAtIndexPath(IndexPath& path, TableViewCell* cell,
                                                           TableView* table) {}
    virtual void TableViewDidDisplayCellForRowAtIndexPath(IndexPath& path, TableViewCell* cell,
                                                          TableView* table) {}
    virtual void TableViewWillReloadCellForRowAtIndexPath(IndexPath& path, TableViewCell* cell,
                                                          TableView* table) {}
    virtual float cellHeightForRowAtIndexPath(IndexPath& path, TableView* table) = 0;
    virtual void didSelectRowAtIndexPath(IndexPath& path, TableView* table) = 0;
};

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual unsigned numberOfRowsInSection(unsigned section, TableView* table) = 0;
    virtual unsigned numberOfSectionsInTableView(TableView* table) { return 1; }
    virtual void TableViewCommitCellEditingStyleForRowAtIndexPath(TableView* table,
                                                                  TableViewCellEditingStyle style,
                                                                  IndexPath& path) {}
    // A new row, autoreleased, or null to skip the row.
    virtual TableViewCell* cellForRowAtIndexPath(IndexPath& path, TableView* table) = 0;
};

}  // namespace ui
