#pragma once
// Where a row sits in a table: its section and its row within the section.

namespace ui {

struct IndexPath {
    int row = 0;
    int section = 0;
    bool operator==(const IndexPath&) const = default;
};

inline IndexPath IndexPathWithSectionRow(int section, int row) {
    return IndexPath{row, section};
}

}  // namespace ui
