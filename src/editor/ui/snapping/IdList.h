#pragma once
// Id lists written as text, the way the palette and offset tables are kept:
// ids and ranges ("2-5") separated by spaces or commas, "|" for a page break.

#include <string_view>
#include <vector>

namespace editor {

inline constexpr int kPageBreak = 0;

// The ids of a list in its order, a range ascending, a page break as 0.
std::vector<int> expandIdList(std::string_view text);

}  // namespace editor
