#pragma once
// Typed reads of the text values that resource lists keep in dictionaries;
// an absent key reads as 0 or false.

#include <string_view>

#include "engine/base/Containers.h"

namespace ui {

inline int dictInt(const engine::Dictionary* d, std::string_view key) {
    auto* s = d->get<engine::String>(key);
    return s ? s->intValue() : 0;
}
inline float dictFloat(const engine::Dictionary* d, std::string_view key) {
    auto* s = d->get<engine::String>(key);
    return s ? s->floatValue() : 0.0f;
}
inline bool dictFlag(const engine::Dictionary* d, std::string_view key) {
    auto* s = d->get<engine::String>(key);
    return s && s->boolValue();
}

}  // namespace ui
