/*
 * Holds the rules for message texts as plain functions without state: reply subjects, body scale
 * and the remaining-character counter.
 */
#include "community/messages/MessageRules.h"

namespace community {

namespace {
constexpr std::string_view kReplyPrefix = "Re: ";
constexpr engine::Color3B kWhite{255, 255, 255}, kRed{255, 0, 0};
constexpr uint8_t kFaint = 100, kFull = 255;
}  // namespace

std::string replySubject(const std::string& subject) {
    // The prefix counts anywhere in the subject, so replying to "Re: Hi" keeps it as it is and
    // prefixes do not pile up.
    if (subject.find(kReplyPrefix) != std::string::npos) return subject;
    return std::string(kReplyPrefix) + subject;
}

float bodyScale(std::size_t length) {
    // Lengths up to 100 give 1, 101 to 150 give 0.98, 151 to 180 give 0.96, and longer ones 0.94.
    if (length > 180) return 0.94f;
    if (length > 150) return 0.96f;
    if (length <= 100) return 1;
    return 0.98f;
}

// With a limit of 300, 209 characters are faint white, 210 full white and 270 red with 30 left.
// Past the limit the count goes negative: 301 gives -1.
CharCount charCount(std::size_t length, int limit) {
    const int n = static_cast<int>(length);
    // In whole tenths of the limit, so no rounding decides the colour.
    if (n * 10 < limit * 7) return {limit - n, kWhite, kFaint};
    if (n * 10 < limit * 9) return {limit - n, kWhite, kFull};
    return {limit - n, kRed, kFull};
}

}  // namespace community
