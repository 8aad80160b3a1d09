#pragma once
// The logged-in player's own stored profile and its unread counters, which
// the social screens lower as the player reads and deletes.

#include <string>

namespace online {
class ZVUserScore;
}

namespace community {

enum class OwnCounter { Messages, Requests, Friends };

// The stored profile of the logged-in account; null when nobody is logged
// in or no profile of the account is stored.
online::ZVUserScore* ownProfile();
int ownCount(OwnCounter counter);
// Lowers the counter by `by`, not below 0; nothing without an own profile.
void lowerOwnCount(OwnCounter counter, int by);
// Raises the counter to `at least` when it is lower.
void raiseOwnCount(OwnCounter counter, int atLeast);
void clearOwnCount(OwnCounter counter);

// The user name stored for the account's user id, "-" when none is stored.
std::string storedNameForAccount(int accountID);

}  // namespace community
