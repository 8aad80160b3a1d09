/*
 * Plain functions over the stored copy password and the description text, with no nodes and no
 * state. The toggles map one stored value to the next, and the dialogs draw themselves from the
 * result.
 */
#include "online_screens/share/ShareRules.h"

#include <algorithm>
#include <cstdio>

#include "online_screens/shared/LevelCopy.h"

namespace online_screens {

namespace {
constexpr std::size_t kFullScaleChars = 70, kMaxChars = 140;
constexpr float kDescWrap = 335, kSmallestScale = 0.7f;
constexpr char kNoBreakSpace = '\xA0';
}  // namespace

// A set or pending password counts as copyable, so it too goes to kNoCopy and is lost.
int toggleCopyable(int password) {
    return password == kNoCopy ? kFreeCopy : kNoCopy;
}

int togglePassword(int password) {
    return password == kFreeCopy ? kPasswordPending : kFreeCopy;
}

int passwordOnClose(int password) {
    return password == kPasswordPending ? kFreeCopy : password;
}

bool copyAllowed(int password) {
    return password != kNoCopy;
}

bool passwordWanted(int password) {
    return password != kNoCopy && password != kFreeCopy;
}

std::string passwordLabelText(int password) {
    if (password == kPasswordPending) return "Tap to Enter a Password";
    if (!passwordWanted(password)) return "";
    // The stored value without its leading digit: the six typed digits.
    std::string digits = std::to_string(password);
    // A stored 1001234 shows as 001234; the extra leading digit is what keeps the typed zeros.
    return "Password: " + digits.substr(1);
}

int passwordFromDigits(const std::string& digits) {
    int number = 0;
    // Other characters are skipped. The pad's limit of six digits keeps the number well inside an
    // int.
    for (char c : digits)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    return encodeCopyPassword(number);
}

DescriptionFit fitDescription(std::size_t characters) {
    std::size_t n = std::min(characters, kMaxChars);
    // For 100 characters: 0.7 + 0.3 * 40 / 140, about 0.79, with a wrap width of about 426.
    float scale = n <= kFullScaleChars
                      ? 1.0f
                      : kSmallestScale + (1 - kSmallestScale) * static_cast<float>(kMaxChars - n) /
                                             static_cast<float>(kMaxChars);
    return {scale, kDescWrap / scale};
}

std::string shareDescriptionText(const std::string& description) {
    std::string text = description;
    text.erase(std::remove(text.begin(), text.end(), kNoBreakSpace), text.end());
    return text.empty() ? std::string("(No description provided)") : text;
}

}  // namespace online_screens
