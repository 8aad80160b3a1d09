/*
 * Cuts text at any of several single characters, unlike a split at one whole separator string; the
 * array form wraps the same pieces.
 */
#include "platform/text/StringSplit.h"

namespace platform {

std::vector<std::string> splitAtCharacters(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t at = text.find_first_of(separators, start);
        if (at == std::string_view::npos) at = text.size();
        pieces.emplace_back(text.substr(start, at - start));
        // Steps over one separator: "a,,b," gives "a", "" and "b", then start equals the size, 5,
        // and the loop ends.
        start = at + 1;
    }
    return pieces;
}

engine::Array* splitToStringArray(std::string_view text, std::string_view separators) {
    engine::Array* array = engine::Array::create();
    for (std::string& piece : splitAtCharacters(text, separators))
        array->addObject(engine::String::create(std::move(piece)));
    return array;
}

}  // namespace platform
