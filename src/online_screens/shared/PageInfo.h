#pragma once
// The page info of a paged answer ("total:offset:count") as numbers, which
// arrows it allows, and the count label the list screens show.

#include <optional>
#include <string>
#include <string_view>

namespace online_screens {

struct PageInfo {
    int total = 0;
    int offset = 0;
    int count = 0;

    bool hasPrevious() const { return offset != 0; }
    bool hasNext() const { return offset + count < total; }
};

// Nothing for a text with fewer than three pieces; an empty piece between
// two separators reads 0, trailing empty pieces are dropped.
std::optional<PageInfo> parsePageInfo(std::string_view text);
// "%i to %i of %i": the first and last entry shown and the total.
std::string pageLabelText(const PageInfo& info);

}  // namespace online_screens
