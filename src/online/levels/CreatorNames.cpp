/*
 * Learns who made a level: the id pair goes into two maps kept here, the name into the shared
 * OnlineLevelStore. Looking up an unknown id in either map gives 0.
 */
#include "online/levels/CreatorNames.h"

#include "state/online/OnlineLevelStore.h"

namespace online {

void CreatorNames::storeUserName(int userID, int accountID, const std::string& name) {
    if (userID < 1) return;
    if (accountID >= 1) {
        accountIDByUserDict_[userID] = accountID;
        userIDByAccountDict_[accountID] = userID;
    }
    // The account id is read back from the map, so a call without one still passes the pair learnt
    // earlier, or 0.
    state::OnlineLevelStore::sharedState()->storeUserName(userID, name, accountIDForUserID(userID));
}

std::string CreatorNames::userNameForUserID(int userID) const {
    return state::OnlineLevelStore::sharedState()->userNameForUserID(userID);
}

int CreatorNames::accountIDForUserID(int userID) const {
    const auto found = accountIDByUserDict_.find(userID);
    return found == accountIDByUserDict_.end() ? 0 : found->second;
}

int CreatorNames::userIDForAccountID(int accountID) const {
    const auto found = userIDByAccountDict_.find(accountID);
    return found == userIDByAccountDict_.end() ? 0 : found->second;
}

}  // namespace online
