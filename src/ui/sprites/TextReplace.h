#pragma once
// Text replacement over the nested dictionaries of resource lists: template
// entries of the animation definitions name their variants through a
// placeholder that is replaced in every key and every text value.

#include <string>
#include <string_view>

#include "engine/base/Containers.h"

namespace ui {

// Every occurrence, left to right; the search goes on after each replacement.
std::string replaceAllOccurrences(std::string text, std::string_view from, std::string_view to);

// A new deep copy in which every key and string value has `from` replaced by
// `to`; nested dictionaries are copied the same way, other values are shared.
engine::Ref<engine::Dictionary> replaceInDictionary(const engine::Dictionary* dict, std::string_view from,
                                                    std::string_view to);

}  // namespace ui
