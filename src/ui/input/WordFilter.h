#pragma once
// The word filter of level names: the name is lowered, look-alike digits
// become letters, and every listed word found anywhere in it is replaced by
// a single "-".

#include <string>
#include <utility>
#include <vector>

namespace ui {

// Patterns and their replacements, applied in this order.
std::vector<std::pair<std::string, std::string>> createLeetSubstitutionList();
std::vector<std::string> createProfanityWordList();

// The filtered text, or nothing when no listed word occurs.
bool filterWords(const std::string& text, std::string& filtered);

}  // namespace ui
