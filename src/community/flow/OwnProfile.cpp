/*
 * Reads and changes the unread counters on the logged-in player's stored record. Each counter is
 * reached through a getter and setter pair, and lowering, raising and clearing all write through
 * setCount(), which looks the profile up afresh and keeps the value from going negative.
 */
#include "community/flow/OwnProfile.h"

#include <algorithm>

#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/levels/CreatorNames.h"
#include "online/records/ZVUserScore.h"
#include "online/scores/ScoreRequests.h"

namespace community {

namespace {
struct CounterAccess {
    int (online::ZVUserScore::*get)() const;
    void (online::ZVUserScore::*set)(int);
};
CounterAccess access(OwnCounter counter) {
    using S = online::ZVUserScore;
    switch (counter) {
        case OwnCounter::Messages:
            return {&S::getNewMessages, &S::setNewMessages};
        case OwnCounter::Requests:
            return {&S::getNewRequests, &S::setNewRequests};
        case OwnCounter::Friends:
            // Friends shares the return after the switch, so the function yields a valid pair on
            // every path.
            break;
    }
    return {&S::getNewFriends, &S::setNewFriends};
}
void setCount(OwnCounter counter, int value) {
    // Lowering a count of 2 by 5 asks for -3 and stores 0.
    if (online::ZVUserScore* own = ownProfile()) (own->*access(counter).set)(std::max(0, value));
}
}  // namespace

online::ZVUserScore* ownProfile() {
    const int account = online::ZVAccountManager::sharedState()->getAccountID();
    if (account < 1) return nullptr;
    return online::GameLevelManager::sharedState()->scores().userInfoForAccountID(account);
}

int ownCount(OwnCounter counter) {
    online::ZVUserScore* own = ownProfile();
    return own ? (own->*access(counter).get)() : 0;
}

void lowerOwnCount(OwnCounter counter, int by) {
    // A zero or negative amount is ignored, so this call cannot raise the counter.
    if (by > 0) setCount(counter, ownCount(counter) - by);
}

void raiseOwnCount(OwnCounter counter, int atLeast) {
    // Without a profile the count reads as 0 and setCount() then writes nothing.
    if (ownCount(counter) < atLeast) setCount(counter, atLeast);
}

void clearOwnCount(OwnCounter counter) {
    setCount(counter, 0);
}

std::string storedNameForAccount(int accountID) {
    online::CreatorNames& names = online::GameLevelManager::sharedState()->names();
    std::string name = names.userNameForUserID(names.userIDForAccountID(accountID));
    return name.empty() ? "-" : name;
}

}  // namespace community
