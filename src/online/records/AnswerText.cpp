/*
 * Cuts the service's text answers into pieces and key-value dictionaries, and checks or converts
 * the numbers in them. The other functions for splitting build on splitWhole, which keeps empty
 * pieces, whereas split drops one at the end.
 */
#include "online/records/AnswerText.h"

#include "platform/text/NumberText.h"

namespace online::answer {

// The result has at least one piece, even for empty text: "a##b" cut at "#" gives "a", "" and "b".
std::vector<std::string> splitWhole(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces = splitWhole(text, std::string_view(&separator, 1));
    // Drops a single empty piece at the end, so "1,2," gives two pieces and empty text gives none.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

engine::Dictionary* pairsToDict(const std::vector<std::string>& pieces) {
    engine::Dictionary* dict = engine::Dictionary::create();
    // Comparing i + 1 avoids subtracting from an unsigned size of zero, and ignores a last key
    // without a value.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        dict->setObject(engine::String::create(pieces[i + 1]), pieces[i]);
    return dict;
}

engine::Dictionary* responseToDict(std::string_view text, bool tilde) {
    return pairsToDict(split(text, tilde ? '~' : ':'));
}

std::string removeDelimiterChars(std::string_view text, bool tilde) {
    // The pair separator of the other mode is kept.
    const std::string_view removed = tilde ? "~|#" : ":|#";
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (removed.find(c) == std::string_view::npos) out.push_back(c);
    return out;
}

bool isNegativeNumber(std::string_view text) {
    // A lone "-" is not a number.
    if (text.size() < 2 || text[0] != '-') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

int toInt(std::string_view text) {
    return static_cast<int>(platform::parseLong(text));
}

}  // namespace online::answer
