/*
 * Turns the text of a paged answer into numbers, and those numbers into the count label.
 */
#include "online_screens/shared/PageInfo.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace online_screens {

namespace {
int readInt(std::string_view piece) {
    int value = 0;
    // A failed from_chars leaves value at 0, so a piece that starts with no number, or one too big
    // for int, reads 0; "12x" reads 12.
    std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return value;
}
}  // namespace

std::optional<PageInfo> parsePageInfo(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The <= lets a final empty piece be read too; start then passes the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string_view::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    if (pieces.size() < 3) return std::nullopt;
    return PageInfo{readInt(pieces[0]), readInt(pieces[1]), readInt(pieces[2])};
}

std::string pageLabelText(const PageInfo& info) {
    // Offset 20, count 10 and total 25 give "21 to 25 of 25": offsets start at 0, and min trims a
    // short last page.
    return fmt::format("{} to {} of {}", info.offset + 1, std::min(info.offset + info.count, info.total),
                       info.total);
}

}  // namespace online_screens
