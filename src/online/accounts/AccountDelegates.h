#pragma once
// The callback interfaces of the account manager, one per operation; every
// method does nothing by default.

namespace online {

// Register and login failures: -1 failed or unexpected answer, -2 user name
// taken, -3 e-mail taken, -4 user name invalid, -5 password invalid, -6
// e-mail invalid, -10 the game is linked to another account, -12 the account
// is disabled, -13 the account is linked to another platform account (the
// popups decide -7, -8, -9 and -99 themselves).
using AccountError = int;
// Backup and sync failures: -1 failed, -2 the stored login is no longer accepted.
using BackupAccountError = int;

class ZVAccountRegisterDelegate {
  public:
    virtual ~ZVAccountRegisterDelegate() = default;
    virtual void registerAccountFinished() {}
    virtual void registerAccountFailed(AccountError error) {}
};

class ZVAccountLoginDelegate {
  public:
    virtual ~ZVAccountLoginDelegate() = default;
    virtual void loginAccountFinished(int accountID, int userID) {}
    virtual void loginAccountFailed(AccountError error) {}
};

class ZVAccountDelegate {
  public:
    virtual ~ZVAccountDelegate() = default;
    virtual void accountStatusChanged() {}
};

class ZVAccountBackupDelegate {
  public:
    virtual ~ZVAccountBackupDelegate() = default;
    virtual void backupAccountFinished() {}
    virtual void backupAccountFailed(BackupAccountError error) {}
};

class ZVAccountSyncDelegate {
  public:
    virtual ~ZVAccountSyncDelegate() = default;
    virtual void syncAccountFinished() {}
    virtual void syncAccountFailed(BackupAccountError error) {}
};

class ZVAccountSettingsDelegate {
  public:
    virtual ~ZVAccountSettingsDelegate() = default;
    virtual void updateSettingsFinished() {}
    virtual void updateSettingsFailed() {}
};

}  // namespace online
