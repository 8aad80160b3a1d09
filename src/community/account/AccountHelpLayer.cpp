/*
 * Offers a new login, the account management page and unlinking, all built on the shared account
 * panel. Unlinking passes through two alerts that report back to the same click handler, and the
 * alert's tag tells the handler which step was confirmed. Nothing is deleted until the second
 * alert is accepted; the account is then unlinked and the panel leaves, which brings the account
 * panel back.
 */
#include "community/account/AccountHelpLayer.h"

#include <fmt/format.h>

#include "community/account/AccountLayer.h"
#include "community/account/AccountLoginLayer.h"
#include "online/accounts/ZVAccountManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"

namespace community {

namespace {
constexpr float kStatusRise = 90;
constexpr float kMessageDrop = 18;
constexpr float kButtonStep = 45;
constexpr float kAlertWidth = 300;
constexpr float kManageWidth = 360;
}  // namespace

AccountHelpLayer* AccountHelpLayer::create() {
    return engine::create<AccountHelpLayer>();
}

bool AccountHelpLayer::init() {
    return ui::ZVDropDownLayer::init("Account Help");
}

void AccountHelpLayer::customSetup() {
    setupPanel(kStatusRise, kMessageDrop);
    addTextButton("Refresh Login", 0, [this](engine::Object* s) { onRefreshLogin(s); });
    addTextButton("Manage Account", kButtonStep, [this](engine::Object* s) { onManage(s); });
    // Kept in a member because updatePage switches its visibility; it has to be assigned before
    // the updatePage call below.
    unlink_ = addTextButton("Unlink Account", 2 * kButtonStep, [this](engine::Object* s) { onUnlink(s); });
    // Whichever way this panel goes, the account panel comes back.
    successor_ = [] { return AccountLayer::create(); };
    updatePage();
}

void AccountHelpLayer::updatePage() {
    AccountPanel::updatePage();
    // An account ID of 0 means no account is linked, so there is nothing to unlink.
    unlink_->setVisible(online::ZVAccountManager::sharedState()->getAccountID() != 0);
}

void AccountHelpLayer::onRefreshLogin(engine::Object*) {
    // Opens with an empty name, unlike the account panel's login, which fills in the stored one.
    AccountLoginLayer::create("")->show();
}

void AccountHelpLayer::onManage(engine::Object*) {
    askToOpenManagement("Manage", "Open the account management page?", kManageWidth);
}

void AccountHelpLayer::onUnlink(engine::Object*) {
    const std::string text = fmt::format(
        "Do you really want to <cg>unlink</c> from the account <cl>{}</c>?\n<cy>Unlinking will delete all "
        "save "
        "data on this device.</c>",
        online::ZVAccountManager::sharedState()->getAccountUserName());
    ui::FLAlertLayer* alert =
        ui::FLAlertLayer::create(this, "Unlink Account", text, "Cancel", "Unlink", kAlertWidth);
    // Without this tag the answer would fall through to the base panel's handler and unlinking
    // would never start.
    alert->setTag(kUnlinkTag);
    alert->getBtn2()->updateBGImage("ZV_button_05.png");
    alert->show();
}

// Accepting tag 3 opens the second warning with tag 4, and accepting that one unlinks. Cancel ends
// the chain at either step. Other tags belong to the base panel, so they must not reuse 3 or 4.
void AccountHelpLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) {
    if (!button2) return;
    if (alert->getTag() == kUnlinkTag) {
        ui::FLAlertLayer* warning =
            ui::FLAlertLayer::create(this, "Warning",
                                     "This will <cr>delete</c> ALL <cl>save data</c>.\nDo you want to "
                                     "continue?\n<cy>(You cannot undo this "
                                     "action)</c>",
                                     "Cancel", "DELETE", kAlertWidth);
        warning->setTag(kDeleteTag);
        warning->getBtn2()->updateBGImage("ZV_button_06.png");
        warning->show();
    } else if (alert->getTag() == kDeleteTag) {
        online::ZVAccountManager::sharedState()->unlinkFromAccount();
        // Leaves after unlinking, so the account panel that follows is built from the new state.
        exitLayer(nullptr);
    } else {
        AccountPanel::FLAlert_Clicked(alert, button2);
    }
}

}  // namespace community
