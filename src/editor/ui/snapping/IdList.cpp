/*
 * Expands id text in one pass, with index i marking the next unread character.
 */
#include "editor/ui/snapping/IdList.h"

#include <charconv>

namespace editor {

std::vector<int> expandIdList(std::string_view text) {
    std::vector<int> ids;
    std::size_t i = 0;
    auto readNumber = [&](int& out) {
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), out);
        if (ec != std::errc()) return false;
        i = static_cast<std::size_t>(end - text.data());
        return true;
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '|') {
            ids.push_back(kPageBreak);
            ++i;
            continue;
        }
        int first = 0;
        if (c < '0' || c > '9' || !readNumber(first)) {
            // Separators and other stray characters are stepped over.
            ++i;
            continue;
        }
        int last = first;
        if (i < text.size() && text[i] == '-') {
            ++i;
            // With no number after the dash, "7-" yields just 7.
            if (!readNumber(last)) last = first;
        }
        // "2-5" adds 2, 3, 4 and 5, while "5-2" adds nothing.
        for (int id = first; id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

}  // namespace editor
