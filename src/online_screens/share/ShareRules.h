#pragma once
// The share dialogs' decisions without nodes: how the two copy toggles move
// the stored copy password, what the password line says, which face a star
// request shows and how small a long description is drawn.

#include <string>

namespace online_screens {

// While the settings are open: a password is wanted but not typed yet.
inline constexpr int kPasswordPending = -1;

int toggleCopyable(int password);
int togglePassword(int password);
// A password never typed leaves the level freely copyable.
int passwordOnClose(int password);
bool copyAllowed(int password);
// The enter-password button shows for a pending or a set password.
bool passwordWanted(int password);
std::string passwordLabelText(int password);
// The number pad's digits as the stored value.
int passwordFromDigits(const std::string& digits);

struct DescriptionFit {
    float scale;
    float wrapWidth;
};
// The description box holds up to 140 characters at any length.
DescriptionFit fitDescription(std::size_t characters);
// The text the share dialog shows: the description without 0xA0 bytes,
// or a notice when there is none.
std::string shareDescriptionText(const std::string& description);

}  // namespace online_screens
