#pragma once
// The little JSON the driver answers with: quoted strings and numbers in the
// C locale's form.

#include <string>
#include <string_view>
#include <vector>

namespace host {

std::string jsonQuote(std::string_view text);
// The shortest form that reads back as the same float; whole values without ".0".
std::string jsonNumber(float value);
std::string jsonStringArray(const std::vector<std::string>& items);

}  // namespace host
