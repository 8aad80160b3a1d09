#pragma once
// The names of level creators and commenters learnt from answers, by user id,
// and the pairs of user and account id. The names live in the online level
// store, where new level records look their creator up.

#include <string>
#include <unordered_map>

namespace online {

class CreatorNames {
  public:
    // Nothing for a user id below 1; the account pair only for a positive account id.
    void storeUserName(int userID, int accountID, const std::string& name);
    // "-" when the id is not positive or has no name.
    std::string userNameForUserID(int userID) const;
    int accountIDForUserID(int userID) const;
    int userIDForAccountID(int accountID) const;

  private:
    std::unordered_map<int, int> accountIDByUserDict_;
    std::unordered_map<int, int> userIDByAccountDict_;
};

}  // namespace online
