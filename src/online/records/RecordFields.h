#pragma once
// How the social records read their fields from an answer's key-to-text
// dictionary: a missing key is "", 0 or false.

#include <string>

#include "engine/base/Containers.h"
#include "platform/text/NumberText.h"

namespace online::fields {

inline const std::string& text(const engine::Dictionary& record, const char* key) {
    return record.valueForKey(key);
}
inline int integer(const engine::Dictionary& record, const char* key) {
    return static_cast<int>(platform::parseLong(record.valueForKey(key)));
}
inline bool flag(const engine::Dictionary& record, const char* key) {
    return platform::parseFlag(record.valueForKey(key));
}

}  // namespace online::fields
