#pragma once
// Reading the service's plain-text answers: sections joined by "#", records by
// "|", and a record as key, value, key, value ... joined by ":" (comments "~").

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Containers.h"

namespace online::answer {

// Pieces at every occurrence of the whole separator; empty pieces are kept.
std::vector<std::string> splitWhole(std::string_view text, std::string_view separator);
// Pieces at a one-character separator, empty pieces kept but not a trailing one.
std::vector<std::string> split(std::string_view text, char separator);
// Piece 2n is a key and piece 2n+1 its value (a text object); a last unpaired
// piece is dropped.
engine::Dictionary* responseToDict(std::string_view text, bool tilde);
engine::Dictionary* pairsToDict(const std::vector<std::string>& pieces);
// The text without any ":" (or "~" when `tilde`), "|" and "#", so a free text
// cannot add fields to a record the service builds from it.
std::string removeDelimiterChars(std::string_view text, bool tilde);
// True for a whole decimal integer below zero ("-2"), the service's "nothing to list".
bool isNegativeNumber(std::string_view text);
int toInt(std::string_view text);

}  // namespace online::answer
