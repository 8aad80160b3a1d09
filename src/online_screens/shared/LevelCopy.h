#pragma once
// Copying a level into the player's own levels, the name check every own
// level passes before it leaves its page, and the copy password: what the
// share settings store (0 no copying, 1 a free copy, else 1000000 plus the
// number the creator chose) and which typed numbers open a copy.

#include <string>

namespace state {
class ZVGameLevel;
}

namespace online_screens {

inline constexpr int kNoCopy = 0;
inline constexpr int kFreeCopy = 1;
inline constexpr int kPasswordBase = 1000000;
inline constexpr int kOldPasswordBase = 10000;
inline constexpr int kMaxPasswordAttempts = 4;  // more failures lock the keypad

// The stored value for a chosen number.
int encodeCopyPassword(int number);
// Whether the typed number opens a level whose stored value is `stored`
// (the older 5-digit form is still accepted).
bool copyPasswordMatches(int stored, int typed);

// The copy's name: " 2" appended to names of at most 18 characters.
std::string copyName(const std::string& name);

// An empty name becomes the temporary name ("Unknown" without one). A name
// other than `openingName` restarts the revision, and when other own levels
// share the name the level takes one more than their highest revision, so
// the cloud merge tells the two apart.
void verifyLevelName(state::ZVGameLevel& level, const std::string& openingName);

// A new own level at the top of the own levels with the source's level
// string, name, song, two-player flag and original level id (the source's
// own id when it is not a copy itself); its name is checked as above.
state::ZVGameLevel* makeLevelCopy(state::ZVGameLevel& source);

}  // namespace online_screens
