/*
 * Runs the account operations: register, login, backup, sync and settings, plus linking and
 * unlinking the player. Each request method claims its key in active_, builds a form and hands it
 * to post; the answer returns through onCompleted, which picks the handler by request type. The
 * handler frees the key first and then tells the delegate in its slot, if there is one. A login
 * only reports the ids it received; storing the account is left to linkToAccount.
 */
#include "online/accounts/ZVAccountManager.h"

#include "engine/net/HttpResponse.h"
#include "online/GameLevelManager.h"
#include "online/accounts/CloudSave.h"
#include "online/cache/RequestKeys.h"
#include "online/records/AnswerText.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/FormBody.h"
#include "online/transport/OnlineTransport.h"
#include "online/transport/ZVHttpType.h"
#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/QuickSave.h"
#include "state/manager/GameManager.h"
#include "state/online/AccountStore.h"

namespace online {

namespace {
// These keys mark an operation as running. A request method and its handler must use the same one,
// or the key is not freed and later calls return false.
constexpr const char* kRegisterKey = "reg_account";
constexpr const char* kLoginKey = "login_account";
constexpr const char* kBackupKey = "bak_account";
constexpr const char* kSyncKey = "sync_account";
constexpr const char* kSettingsKey = "acc_sett";

constexpr int kAccountDisabled = -12;
constexpr int kOtherPlatformAccount = -13;
constexpr int kLinkedElsewhere = -10;
constexpr int kFailed = -1;
// Used for backup and sync; the same number from a registration means the user name is taken.
constexpr int kLoginRefused = -2;

engine::Ref<ZVAccountManager>& instance() {
    static engine::Ref<ZVAccountManager> manager;
    return manager;
}

state::AccountStore& account() {
    return *state::AccountStore::sharedState();
}

std::string secret() {
    return std::string(platform::online::kAccountSecret);
}
}  // namespace

ZVAccountManager* ZVAccountManager::sharedState() {
    if (!instance()) {
        auto* manager = new ZVAccountManager();
        instance() = manager;
        manager->release();
    }
    return instance().get();
}

// The next sharedState call makes a new manager with no operation running. post's callback holds
// only a weak reference, so an answer still on its way does not keep the old manager alive.
void ZVAccountManager::resetSharedState() {
    instance().reset();
}

const std::string& ZVAccountManager::getAccountPassword() const {
    return account().getAccountPassword();
}
const std::string& ZVAccountManager::getAccountUserName() const {
    return account().getAccountUserName();
}
int ZVAccountManager::getAccountID() const {
    return account().getAccountID();
}

// Encoded afresh from the stored password on each call, so it follows a new login; after
// loginRefused it encodes an empty password.
std::string ZVAccountManager::getZVP() const {
    return platform::base64EncodeEnc(getAccountPassword(), platform::online::kPasswordKey);
}

void ZVAccountManager::post(const char* path, std::string body, const char* tag, int type, int timeout) {
    engine::Weak<ZVAccountManager> self(this);
    OnlineTransport::Post request{OnlineTransport::urlFor(path), std::move(body), tag, type, timeout};
    auto* sent = OnlineTransport::post(std::move(request), [self](const engine::HttpResponse& response) {
        if (ZVAccountManager* manager = self.get()) manager->onCompleted(response);
    });
    // A request that could not be started ends through the normal path, so its key is freed like
    // any other. This happens inside the caller: backupAccount, for example, may have told its
    // delegate before it returns true.
    if (!sent) {
        engine::HttpResponse failed;
        failed.tag = tag;
        failed.requestType = type;
        onCompleted(failed);
    }
}

void ZVAccountManager::onCompleted(const engine::HttpResponse& response) {
    const std::string answer = OnlineTransport::answerText(response);
    switch (static_cast<ZVHttpType>(response.requestType)) {
        case ZVHttpType::BackupAccount:
            return onBackupAccountCompleted(answer);
        case ZVHttpType::SyncAccount:
            return onSyncAccountCompleted(answer);
        case ZVHttpType::RegisterAccount:
            return onRegisterAccountCompleted(answer);
        case ZVHttpType::LoginAccount:
            return onLoginAccountCompleted(answer);
        case ZVHttpType::AccountSettings:
            return onUpdateAccountSettingsCompleted(answer);
        // Any other type is dropped without freeing a key, so a new operation needs its own case
        // here or it could run only once.
        default:
            return;
    }
}

bool ZVAccountManager::registerAccount(const std::string& userName, const std::string& password,
                                       const std::string& email) {
    if (!active_.start(kRegisterKey)) return false;
    FormBody body;
    body.add("userName", userName).add("password", password).add("email", email).add("secret", secret());
    post("accounts/registerZVAccount.php", body.str(), "RegisterAccount",
         static_cast<int>(ZVHttpType::RegisterAccount), 0);
    return true;
}

void ZVAccountManager::onRegisterAccountCompleted(const std::string& answer) {
    // Freed before the delegate check, so an operation whose screen has gone can still be started
    // again.
    active_.finish(kRegisterKey);
    ZVAccountRegisterDelegate* delegate = registerDelegate.get();
    if (!delegate) return;
    if (answer == "1") {
        delegate->registerAccountFinished();
    } else {
        // The service's number goes on to the screen: "-3" arrives as -3, e-mail taken.
        delegate->registerAccountFailed(answer::toInt(answer));
    }
}

bool ZVAccountManager::loginAccount(const std::string& userName, const std::string& password) {
    if (!active_.start(kLoginKey)) return false;
    FormBody body;
    body.add("udid", state::GameManager::sharedState()->getPlayerUDID())
        .add("userName", userName)
        .add("password", password)
        .add("secret", secret());
    post("accounts/loginZVAccount.php", body.str(), "LoginAccount",
         static_cast<int>(ZVHttpType::LoginAccount), 0);
    return true;
}

void ZVAccountManager::onLoginAccountCompleted(const std::string& answer) {
    active_.finish(kLoginKey);
    ZVAccountLoginDelegate* delegate = loginDelegate.get();
    if (!delegate) return;
    // Tested before the split, since a lone number has fewer than two pieces and would end as the
    // general failure.
    if (answer == "-12") return delegate->loginAccountFailed(kAccountDisabled);
    if (answer == "-13") return delegate->loginAccountFailed(kOtherPlatformAccount);
    const auto pieces = answer::split(answer, ',');
    if (answer == kFailAnswer || pieces.size() < 2) return delegate->loginAccountFailed(kFailed);
    const int accountID = answer::toInt(pieces[0]);
    const int userID = answer::toInt(pieces[1]);
    if (accountID <= 0) return delegate->loginAccountFailed(kFailed);
    // A player already linked may log in only to the same account. With account 71 stored,
    // "71,2500" passes and "90,2500" fails with -10; with 0 stored, both pass.
    if (getAccountID() != 0 && getAccountID() != accountID)
        return delegate->loginAccountFailed(kLinkedElsewhere);
    delegate->loginAccountFinished(accountID, userID);
}

void ZVAccountManager::statusChanged() {
    if (ZVAccountDelegate* delegate = accountDelegate.get()) delegate->accountStatusChanged();
    state::GameManager::sharedState()->accountStatusChanged();
}

void ZVAccountManager::linkToAccount(const std::string& userName, const std::string& password, int accountID,
                                     int userID) {
    account().linkAccount(userName, password, accountID);
    state::GameManager* game = state::GameManager::sharedState();
    game->setPlayerName(userName);
    game->setPlayerUserID(userID);
    statusChanged();
}

// Works through the login, the game manager, the own levels and the cached social data in turn;
// listeners are told last, when all of it is done.
void ZVAccountManager::unlinkFromAccount() {
    account().unlinkAccount();
    state::GameManager* game = state::GameManager::sharedState();
    game->setIsResetting(true);
    game->firstLoad();
    game->setIsResetting(false);
    state::LocalLevelManager::sharedState()->firstLoad();
    // The next account must not see this one's friends, requests, messages
    // and profiles, nor inherit a score the service accepted for it.
    GameLevelManager::sharedState()->forgetAccountData();
    game->setPlayerScoreValid(false);
    statusChanged();
}

bool ZVAccountManager::backupAccount() {
    if (!active_.start(kBackupKey)) return false;
    state::GameManager* game = state::GameManager::sharedState();
    std::string saveData;
    {
        // Level records are written without their level data.
        state::QuickSave::Scope quick;
        // The closing brace ends the scope before the own levels are written further down, so they
        // do not fall under it.
        game->setQuickSave(true);
        MusicDownloadManager::sharedState()->clearUnusedSongs();
        saveData = game->getCompressedSaveString();
        game->setQuickSave(false);
    }
    state::LocalLevelManager* own = state::LocalLevelManager::sharedState();
    own->updateLevelOrder();
    // The game comes first and the own levels second, joined by ';'. CloudSave::parse splits on
    // that character and reads pieces 0 and 1 in this order.
    saveData += ";" + own->getCompressedSaveString();
    FormBody body;
    body.add("userName", getAccountUserName())
        .add("password", getAccountPassword())
        .add("gameVersion", GameLevelManager::kGameVersion)
        .add("binaryVersion", GameLevelManager::kBinaryVersion)
        .add("saveData", saveData)
        .add("secret", secret());
    post("accounts/backupZVAccount.php", body.str(), "BackupAccount",
         static_cast<int>(ZVHttpType::BackupAccount), kLongTransferSeconds);
    return true;
}

// Blanks the stored password but keeps the user name and account id, so loginAccount still accepts
// only that account. Unlike statusChanged, it tells the delegate alone and not the game manager.
void ZVAccountManager::loginRefused() {
    account().linkAccount(getAccountUserName(), "", getAccountID());
    if (ZVAccountDelegate* delegate = accountDelegate.get()) delegate->accountStatusChanged();
}

void ZVAccountManager::onBackupAccountCompleted(const std::string& answer) {
    active_.finish(kBackupKey);
    ZVAccountBackupDelegate* delegate = backupDelegate.get();
    if (answer == kFailAnswer) {
        if (delegate) delegate->backupAccountFailed(kFailed);
        return;
    }
    if (answer == "-2") {
        loginRefused();
        // Fetched again because accountStatusChanged has just run screen code, which may have
        // closed the screen that held the slot.
        if ((delegate = backupDelegate.get())) delegate->backupAccountFailed(kLoginRefused);
        return;
    }
    // Reached by any answer other than the two failures. The cooldown stamp and the unmodified
    // marks are set only now, so a failed backup leaves both as they were.
    GameLevelManager::sharedState()->cache().makeTimeStamp(std::string(keys::kBackupCooldown));
    state::LocalLevelManager::sharedState()->markLevelsAsUnmodified();
    if (delegate) delegate->backupAccountFinished();
}

bool ZVAccountManager::syncAccount() {
    if (!active_.start(kSyncKey)) return false;
    FormBody body;
    body.add("userName", getAccountUserName())
        .add("password", getAccountPassword())
        .add("secret", secret())
        .add("gameVersion", GameLevelManager::kGameVersion)
        .add("binaryVersion", GameLevelManager::kBinaryVersion);
    post("accounts/syncZVAccount20.php", body.str(), "SyncAccount", static_cast<int>(ZVHttpType::SyncAccount),
         kLongTransferSeconds);
    return true;
}

void ZVAccountManager::onSyncAccountCompleted(const std::string& answer) {
    active_.finish(kSyncKey);
    // The delegate is looked up when fail runs, not here, so the lookup still holds after
    // loginRefused has called into a screen.
    auto fail = [this](int error) {
        if (ZVAccountSyncDelegate* delegate = syncDelegate.get()) delegate->syncAccountFailed(error);
    };
    if (answer == kFailAnswer) return fail(kFailed);
    if (answer == "-2") {
        loginRefused();
        return fail(kLoginRefused);
    }
    // Both saved documents are decoded before anything is loaded: a copy
    // that does not decode changes nothing.
    std::optional<CloudSave> save = CloudSave::parse(answer);
    if (!save) return fail(kFailed);
    // Stamped only once the copy has decoded, so a refused or unreadable answer sets no cooldown.
    GameLevelManager::sharedState()->cache().makeTimeStamp(std::string(keys::kSyncCooldown));
    // Loaded before the delegate is told, so a screen reacting to the finish reads the synced
    // game.
    save->apply(getAccountUserName());
    if (ZVAccountSyncDelegate* delegate = syncDelegate.get()) delegate->syncAccountFinished();
}

bool ZVAccountManager::updateAccountSettings(int messageSetting, int friendRequestSetting,
                                             const std::string& channel) {
    if (!active_.start(kSettingsKey)) return false;
    FormBody body;
    body.add("accountID", getAccountID())
        .add("zvp", getZVP())
        .add("mS", messageSetting)
        .add("frS", friendRequestSetting)
        .add("yt", channel)
        .add("secret", secret());
    post("updateZVAccSettings20.php", body.str(), kSettingsKey, static_cast<int>(ZVHttpType::AccountSettings),
         0);
    return true;
}

void ZVAccountManager::onUpdateAccountSettingsCompleted(const std::string& answer) {
    active_.finish(kSettingsKey);
    ZVAccountSettingsDelegate* delegate = settingsDelegate.get();
    if (!delegate) return;
    // Any text but the fail answer counts as accepted.
    if (answer == kFailAnswer) {
        delegate->updateSettingsFailed();
    } else {
        delegate->updateSettingsFinished();
    }
}

}  // namespace online
