#pragma once
// The rules of writing a message, apart from the popup that shows them:
// the reply subject, the body's scale by its length and the counter of the
// characters left with its colour.

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

namespace community {

inline constexpr int kSubjectLimit = 35;
inline constexpr int kBodyLimit = 200;

// "Re: " in front, unless the subject holds "Re: " anywhere already.
std::string replySubject(const std::string& subject);
// 0.94 above 180 characters, 0.96 above 150, 1 up to 100, 0.98 between.
float bodyScale(std::size_t length);

struct CharCount {
    int left;
    engine::Color3B color;
    uint8_t opacity;
};
// White and faint below 70 % of the limit, white from 70 %, red from 90 %.
CharCount charCount(std::size_t length, int limit);

}  // namespace community
