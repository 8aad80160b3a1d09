#pragma once
// The saved part of the account manager: the linked account's user name,
// password and id. The password is written sealed (see SecretBox); a stored
// value that does not open reads as no password. The account requests are
// built on top of it; its keys live in the game manager's save file and are
// read only by the first load of a run.

#include <string>

#include "engine/nodes/Node.h"
#include "state/Singleton.h"
#include "state/online/SecretBox.h"
#include "state/seams/SaveSection.h"

namespace state {

class AccountStore : public engine::Node, public SaveSection, public Singleton<AccountStore> {
  public:
    static constexpr const char* kDefaultKeyFile = "account.key";

    // Its saved state comes from the game manager's load: a first use before
    // the game manager exists runs that load now, so it cannot replace later changes.
    bool init() override;

    // Where the password key is kept; by default a file beside the save
    // files that no backup copies. The application may move it.
    static void setKeyFilePath(std::string path);

    void firstSetup() override {}
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;

    const std::string& getAccountUserName() const { return userName_; }
    const std::string& getAccountPassword() const { return password_; }
    int getAccountID() const { return accountID_; }
    void linkAccount(std::string userName, std::string password, int accountID);
    void unlinkAccount() { linkAccount("", "", 0); }

  private:
    static std::string& keyFilePath();
    SecretBox box() const;

    std::string userName_;
    std::string password_;
    int accountID_ = 0;
};

}  // namespace state
