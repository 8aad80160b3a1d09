#pragma once
// The build palette's twelve fixed tabs: each tab's icon, its object ids in
// button order (0 for a page break) and the ids drawn on the second face.

#include <string_view>
#include <vector>

namespace editor {

inline constexpr int kFixedTabCount = 12;
inline constexpr int kCustomTab = 12;
inline constexpr int kTabCount = 13;

struct PaletteTab {
    std::string_view icon;
    std::string_view ids;         // ids and ranges, "|" a page break
    std::string_view secondFace;  // ids on background 5, the rest on 4
};

const PaletteTab& paletteTab(int tab);
std::vector<int> paletteIds(int tab);
// Background 5 or 4 of an id in its tab.
int paletteBackground(int tab, int id);

}  // namespace editor
