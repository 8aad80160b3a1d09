/*
 * Puts a two-field login form on the shared credential popup and carries one login request at a
 * time. A submit is checked locally, then handed to the account manager, whose answer comes back
 * through the login delegate. Success links the account and raises an alert whose dismissal closes
 * the popup; failure turns into an error on a caption, and the popup stays open for another try.
 */
#include "community/account/AccountLoginLayer.h"

#include <fmt/format.h>

#include "online/accounts/ZVAccountManager.h"
#include "ui/input/TextInputNode.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"

namespace community {

namespace {
constexpr float kUserY = 80;
constexpr float kPasswordDrop = 50;
constexpr int kUserLimit = 15;
constexpr int kPasswordLimit = 20;
constexpr float kAlertWidth = 320;

online::ZVAccountManager* accounts() {
    return online::ZVAccountManager::sharedState();
}
}  // namespace

AccountLoginLayer* AccountLoginLayer::create(const std::string& userName) {
    return engine::create<AccountLoginLayer>(userName);
}

AccountLoginLayer::~AccountLoginLayer() {
    // The shared manager may still hold this popup from a submit, so it is dropped here; a late
    // answer must not reach a destroyed object.
    accounts()->loginDelegate.clearIf(this);
    // The typed password lives no longer than the popup.
    submitted_.password.assign(submitted_.password.size(), '\0');
}

bool AccountLoginLayer::init(const std::string& userName) {
    using C = FormCaption;
    const std::vector<CredentialField> fields{
        {C::User, 1, "Username:", "Username", kLoginUserChars, kUserLimit, false, kUserY},
        {C::Password, 2, "Password:", "Password", kPasswordChars, kPasswordLimit, true,
         kUserY - kPasswordDrop},
    };
    if (!initForm("Login", "Login", fields)) return false;
    // Only works after initForm, which creates the field. An empty name leaves the placeholder
    // showing.
    if (!userName.empty()) getField(C::User)->setString(userName);
    return true;
}

LoginForm AccountLoginLayer::form() const {
    return {textOf(FormCaption::User), textOf(FormCaption::Password)};
}

online::AccountError AccountLoginLayer::checkField(FormCaption caption) const {
    return checkLoginField(caption, form());
}

void AccountLoginLayer::onSubmit(engine::Object*) {
    if (isLoading()) return;
    resetLabels();
    disableNodes();
    // One snapshot is checked, sent and later linked, so the three steps can't disagree.
    submitted_ = form();
    if (online::AccountError error = checkLoginForm(submitted_); error != kFormOk) {
        updateLabel(error);
        return;
    }
    // Set before the request starts, so that the answer has a receiver. A request that doesn't
    // start takes the failure path with -1, and no loading state is left behind.
    accounts()->loginDelegate.set(this);
    if (accounts()->loginAccount(submitted_.user, submitted_.password))
        showLoadingUI();
    else
        loginAccountFailed(-1);
}

void AccountLoginLayer::loginAccountFinished(int accountID, int userID) {
    accounts()->linkToAccount(submitted_.user, submitted_.password, accountID, userID);
    hideLoadingUI();
    const std::string text =
        fmt::format("Thank you for logging in.\nYou have now linked your account:\n<cg>{}</c>",
                    textOf(FormCaption::User));
    ui::FLAlertLayer* alert =
        ui::FLAlertLayer::create(this, "Login Success", text, "OK", nullptr, kAlertWidth);
    alert->setTag(kSuccessTag);
    alert->show();
}

void AccountLoginLayer::loginAccountFailed(online::AccountError error) {
    hideLoadingUI();
    updateLabel(error);
}

void AccountLoginLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool) {
    // Either way of dismissing the success alert ends the popup; alerts with other tags are
    // ignored.
    if (alert && alert->getTag() == kSuccessTag) closePopup();
}

}  // namespace community
