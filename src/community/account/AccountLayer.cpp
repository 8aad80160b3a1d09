/*
 * Shows the account's link state and runs cloud backup and sync from it. A transfer goes from a
 * button through a cooldown check and a confirming alert to the account manager, which answers
 * later through the backup or sync delegate. While it waits, the panel is locked behind a loading
 * circle; the finished and failed handlers unlock it and set the message. Buttons come in pairs
 * that share a place, and updatePage picks which of each pair is visible.
 */
#include "community/account/AccountLayer.h"

#include <fmt/format.h>

#include "community/account/AccountHelpLayer.h"
#include "community/account/AccountLoginLayer.h"
#include "community/account/AccountRegisterLayer.h"
#include "engine/nodes/Menu.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/cache/RequestKeys.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"

namespace community {

namespace {
constexpr float kStatusRise = 87;
constexpr float kMessageDrop = 17;
constexpr float kButtonStep = 45;
constexpr float kAlertWidth = 300;
constexpr int kCircleZ = 100;
// The one failure code with its own text: -2 asks for a new login, and any other code gives the
// general "try again later" message.
constexpr online::BackupAccountError kLoginRejected = -2;
constexpr const char* kLoginFailedText = "Login failed. Please login to verify your account.";

online::ZVAccountManager* accounts() {
    return online::ZVAccountManager::sharedState();
}
}  // namespace

AccountLayer* AccountLayer::create() {
    return engine::create<AccountLayer>();
}

// Takes the layer out of both delegate slots, so a transfer that ends after the panel is gone does
// not call a destroyed object.
AccountLayer::~AccountLayer() {
    accounts()->backupDelegate.clearIf(this);
    accounts()->syncDelegate.clearIf(this);
}

bool AccountLayer::init() {
    return ui::ZVDropDownLayer::init("Account");
}

void AccountLayer::customSetup() {
    setupPanel(kStatusRise, kMessageDrop);
    // Each offset is used twice: "Log in" and "Save" at 0, "Register" and "Load" at 45, "Help" and
    // "More" at 90. All six must exist before updatePage runs, because it switches every one of
    // them.
    login_ = addTextButton("Log in", 0, [this](engine::Object* s) { onLogin(s); });
    save_ = addTextButton("Save", 0, [this](engine::Object* s) { onBackup(s); });
    register_ = addTextButton("Register", kButtonStep, [this](engine::Object* s) { onRegister(s); });
    load_ = addTextButton("Load", kButtonStep, [this](engine::Object* s) { onSync(s); });
    help_ = addTextButton("Help", 2 * kButtonStep, [this](engine::Object* s) { onHelp(s); });
    more_ = addTextButton("More", 2 * kButtonStep, [this](engine::Object* s) { onMore(s); });
    updatePage();
    accounts()->backupDelegate.set(this);
    accounts()->syncDelegate.set(this);
    circle_ = ui::LoadingCircle::create();
    internalLayer_->addChild(circle_.get(), kCircleZ);
    // Shown once here and hidden straight away; from then on toggleUI only flips its visibility.
    circle_->show();
    circle_->setVisible(false);
}

void AccountLayer::updatePage() {
    AccountPanel::updatePage();
    const LinkState state = currentLinkView().state;
    const bool linked = state == LinkState::Linked;
    login_->setVisible(!linked);
    // Stricter than "not linked": in a state that is neither linked nor NotLoggedIn, "Log in" and
    // "Help" remain while the middle place stays empty, since "Load" is hidden too.
    register_->setVisible(state == LinkState::NotLoggedIn);
    save_->setVisible(linked);
    load_->setVisible(linked);
    help_->setVisible(!linked);
    more_->setVisible(linked);
}

// Locks or frees the panel as a whole: menu, touches, keys and circle change together. loading_ is
// set first and also guards the back key.
void AccountLayer::toggleUI(bool enabled) {
    loading_ = !enabled;
    // Switched, not re-registered: a popup that closed over the panel cleared
    // the force flag, and a new registration would fall beneath the panel.
    getButtonMenu()->setEnabled(enabled);
    if (enabled)
        enableUI();
    else
        disableUI();
    setKeypadEnabled(enabled);
    circle_->setVisible(!enabled);
}

void AccountLayer::keyBackClicked() {
    // Leaving during a transfer would destroy the layer that is waiting for the answer, so the key
    // is ignored until the panel is unlocked.
    if (!loading_) AccountPanel::keyBackClicked();
}

void AccountLayer::onLogin(engine::Object*) {
    AccountLoginLayer::create(accounts()->getAccountUserName())->show();
}

void AccountLayer::onRegister(engine::Object*) {
    AccountRegisterLayer::create()->show();
}

// Shared by backup and sync, each with its own cooldown key and tag. waitText must hold one "{}"
// for the seconds, and as it is not a compile-time constant here, fmt checks it only when it is
// formatted.
void AccountLayer::confirmTransfer(std::string_view cooldownKey, const char* waitText, const char* title,
                                   const char* text, const char* action, int tag) {
    const int left = online::GameLevelManager::sharedState()->cache().getTimeLeft(std::string(cooldownKey),
                                                                                  kCooldownSeconds);
    // With 1 second left the wait notice appears; with 0 the question does. A value above the full
    // cooldown is not taken as a wait either. The notice has no delegate, so closing it does not
    // reach FLAlert_Clicked.
    if (left >= 1 && left <= kCooldownSeconds) {
        ui::FLAlertLayer::create(nullptr, "Too fast", fmt::format(fmt::runtime(waitText), left), "OK",
                                 nullptr)
            ->show();
        return;
    }
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(this, title, text, "Cancel", action, kAlertWidth);
    alert->setTag(tag);
    alert->show();
}

void AccountLayer::onBackup(engine::Object*) {
    confirmTransfer(
        online::keys::kBackupCooldown,
        "Please wait {} seconds before attempting to backup your account again.", "Backup",
        "Do you want to <cg>save</c> your game data to the <cl>Cloud</c>?\n<cy>This will overwrite old "
        "clouddata</c>",
        "Save", kBackupTag);
}

void AccountLayer::onSync(engine::Object*) {
    confirmTransfer(
        online::keys::kSyncCooldown, "Please wait {} seconds before attempting to sync your account again.",
        "Sync",
        "Do you want to <cg>download</c> the save data from the <cl>Cloud</c>?\n<cy>Current save data "
        "will be merged with the cloudsave</c>",
        "Load", kSyncTag);
}

void AccountLayer::onHelp(engine::Object*) {
    askToOpenManagement("Help", "Open the account help page?", kAlertWidth);
}

void AccountLayer::onMore(engine::Object*) {
    // Set before the exit begins, so the help panel is already chosen as the one that follows.
    successor_ = [] { return AccountHelpLayer::create(); };
    exitLayer(nullptr);
}

// Only the second button counts, and the tag tells which transfer was confirmed. Alerts that are
// not this layer's own go on to the base panel.
void AccountLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    if (!button2) return;
    if (alert->getTag() == kBackupTag)
        doBackup();
    else if (alert->getTag() == kSyncTag)
        doSync();
    else
        AccountPanel::FLAlert_Clicked(alert, button2);
}

void AccountLayer::doBackup() {
    updatePage();
    // Claimed again right before the request, so the answer comes to this layer even if the slot
    // changed since the panel was set up.
    accounts()->backupDelegate.set(this);
    if (accounts()->backupAccount())
        showLoadingUI();
    else
        backupAccountFailed(-1);
}

// Follows the same steps as doBackup, but with the sync delegate and handlers; a change to one
// usually belongs in both.
void AccountLayer::doSync() {
    updatePage();
    accounts()->syncDelegate.set(this);
    if (accounts()->syncAccount())
        showLoadingUI();
    else
        syncAccountFailed(-1);
}

void AccountLayer::backupAccountFinished() {
    // The panel is unlocked before the message and the alert appear, so it can be used again once
    // the alert is closed.
    hideLoadingUI();
    setMessage("Backup successful", kSuccessColor);
    ui::FLAlertLayer::create(nullptr, "Backup", "Your <cg>save data</c> has been <cy>backed up</c>.", "OK",
                             nullptr)
        ->show();
}

void AccountLayer::syncAccountFinished() {
    hideLoadingUI();
    setMessage("Sync successful", kSuccessColor);
    ui::FLAlertLayer::create(nullptr, "Sync", "<cg>Save data</c> has been <cy>restored</c>.", "OK", nullptr)
        ->show();
}

void AccountLayer::backupAccountFailed(online::BackupAccountError error) {
    // Also reached when the request never started and no loading state was shown, so hiding it has
    // to work in that case as well.
    hideLoadingUI();
    setMessage(error == kLoginRejected ? kLoginFailedText : "Backup failed. Please try again later.",
               kFailureColor);
}

void AccountLayer::syncAccountFailed(online::BackupAccountError error) {
    hideLoadingUI();
    setMessage(error == kLoginRejected ? kLoginFailedText : "Sync failed. Please try again later.",
               kFailureColor);
}

}  // namespace community
