#pragma once
// The list view every screen uses: its kind picks the row class (through the
// kind's registered row factory), the row height, the top padding, the
// filling order and the row it starts at.

#include "ui/lists/VorlListView.h"

namespace ui {

class CustomListView : public VorlListView {
  public:
    // A null entry list counts as an empty one.
    static CustomListView* create(engine::Array* entries, float height, float width, int rowLoadParam,
                                  VorlListType type);

    void setupList() override;
    TableViewCell* getListCell(std::string_view identifier) override;
    void loadCell(TableViewCell* cell, int index) override;
};

}  // namespace ui
