#pragma once
// The player's account on the online service: registration and login,
// linking the game to an account and unlinking it, the cloud backup of the
// whole saved game and its sync back, and the privacy settings. The linked
// account's values are the state's account store (saved with the game).

#include <string>

#include "engine/nodes/Node.h"
#include "online/accounts/AccountDelegates.h"
#include "online/transport/DelegateSlot.h"
#include "online/transport/RunningRequests.h"

namespace engine {
struct HttpResponse;
}

namespace online {

class ZVAccountManager : public engine::Node {
  public:
    static constexpr int kLongTransferSeconds = 600;

    static ZVAccountManager* sharedState();
    static void resetSharedState();

    const std::string& getAccountPassword() const;
    const std::string& getAccountUserName() const;
    int getAccountID() const;
    // The password under the password codec, as the requests send it ("zvp").
    std::string getZVP() const;

    // Each returns false (nothing sent) while the same operation runs.
    bool registerAccount(const std::string& userName, const std::string& password, const std::string& email);
    bool loginAccount(const std::string& userName, const std::string& password);
    bool backupAccount();
    bool syncAccount();
    bool updateAccountSettings(int messageSetting, int friendRequestSetting, const std::string& channel);

    void linkToAccount(const std::string& userName, const std::string& password, int accountID, int userID);
    // Resets the game to first-start data and forgets everything cached of
    // the previous account's social world.
    void unlinkFromAccount();

    DelegateSlot<ZVAccountRegisterDelegate> registerDelegate;
    DelegateSlot<ZVAccountLoginDelegate> loginDelegate;
    DelegateSlot<ZVAccountDelegate> accountDelegate;
    DelegateSlot<ZVAccountBackupDelegate> backupDelegate;
    DelegateSlot<ZVAccountSyncDelegate> syncDelegate;
    DelegateSlot<ZVAccountSettingsDelegate> settingsDelegate;

    // The answer handlers (by request type).
    void onRegisterAccountCompleted(const std::string& answer);
    void onLoginAccountCompleted(const std::string& answer);
    void onBackupAccountCompleted(const std::string& answer);
    void onSyncAccountCompleted(const std::string& answer);
    void onUpdateAccountSettingsCompleted(const std::string& answer);

  private:
    void post(const char* path, std::string body, const char* tag, int type, int timeout);
    void onCompleted(const engine::HttpResponse& response);
    void loginRefused();
    void statusChanged();

    RunningRequests active_;
};

}  // namespace online
