/*
 * Puts a five-field registration form on the shared credential popup and sends it to the account
 * manager as one request. Both the check on submit and the check of a single field read all the
 * fields afresh. A success raises an alert whose dismissal closes the popup, while a failure shows
 * on a caption and leaves the form open. The form also slides up and back when a text field asks
 * for room.
 */
#include "community/account/AccountRegisterLayer.h"

#include <fmt/format.h>

#include "engine/actions/Move.h"
#include "online/accounts/ZVAccountManager.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/popups/LoadingCircle.h"

namespace community {

namespace {
constexpr float kFirstFieldY = 90;
constexpr float kFieldStep = 45;
constexpr int kUserLimit = 15;
constexpr int kPasswordLimit = 20;
constexpr int kEmailLimit = 50;
constexpr int kEmailTag = 4;
constexpr float kAlertWidth = 320;
constexpr float kSlideSeconds = 0.2f;

online::ZVAccountManager* accounts() {
    return online::ZVAccountManager::sharedState();
}
}  // namespace

AccountRegisterLayer* AccountRegisterLayer::create() {
    return engine::create<AccountRegisterLayer>();
}

AccountRegisterLayer::~AccountRegisterLayer() {
    // The shared manager may still hold this popup from a submit, and must not call it once it is
    // gone.
    accounts()->registerDelegate.clearIf(this);
}

bool AccountRegisterLayer::init() {
    using C = FormCaption;
    const float y = kFirstFieldY;
    // The rows stand at 90, 45, 0, -45 and -90 from the centre. The two e-mail fields share a tag,
    // so a field has to be told apart by its caption slot, not by its tag.
    const std::vector<CredentialField> fields{
        {C::User, 1, "Username: (shown to other players)", "Username", kUserChars, kUserLimit, false, y},
        {C::Password, 2, "Password:", "Password", kPasswordChars, kPasswordLimit, true, y - kFieldStep},
        {C::Confirm, 3, "Confirm Password:", "Confirm Password", kPasswordChars, kPasswordLimit, true,
         y - 2 * kFieldStep, true},
        {C::Email, kEmailTag, "Email:", "Email", kEmailChars, kEmailLimit, false, y - 3 * kFieldStep, true},
        {C::VerifyEmail, kEmailTag, "Verify Email:", "Verify Email", kEmailChars, kEmailLimit, false,
         y - 4 * kFieldStep, true},
    };
    return initForm("Register Account", "Submit", fields);
}

RegisterForm AccountRegisterLayer::form() const {
    using C = FormCaption;
    return {textOf(C::User), textOf(C::Password), textOf(C::Confirm), textOf(C::Email),
            textOf(C::VerifyEmail)};
}

online::AccountError AccountRegisterLayer::checkField(FormCaption caption) const {
    // The whole form goes along, so that a field can be compared with its pair.
    return checkRegisterField(caption, form());
}

void AccountRegisterLayer::onSubmit(engine::Object*) {
    if (isLoading()) return;
    resetLabels();
    disableNodes();
    // A local copy is enough here: unlike the login, nothing has to be linked with the password
    // when the answer comes.
    const RegisterForm f = form();
    if (online::AccountError error = checkRegisterForm(f); error != kFormOk) {
        updateLabel(error);
        return;
    }
    // Set before the request starts, so that the answer has a receiver. If it can't start, -1 goes
    // through the same failure path as a refusal.
    accounts()->registerDelegate.set(this);
    if (accounts()->registerAccount(f.user, f.password, f.email))
        showLoadingUI();
    else
        registerAccountFailed(-1);
}

void AccountRegisterLayer::registerAccountFinished() {
    hideLoadingUI();
    // The fields take no touches while the request runs, so the address read here is still the one
    // that was sent.
    const std::string text = fmt::format(
        "Thank you for registering.\nA confirmation email has been sent to your inbox <cy>{}</c>.\nPlease "
        "<cg>activate</c> your account.",
        textOf(FormCaption::Email));
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(this, "Created", text, "OK", nullptr, kAlertWidth);
    alert->setTag(kCreatedTag);
    alert->show();
}

void AccountRegisterLayer::registerAccountFailed(online::AccountError error) {
    hideLoadingUI();
    updateLabel(error);
}

void AccountRegisterLayer::FLAlert_Clicked(ui::FLAlertLayer* alert, bool) {
    if (alert && alert->getTag() == kCreatedTag) closePopup();
}

void AccountRegisterLayer::textInputShouldOffset(ui::TextInputNode*, float distance) {
    // A slide still under way is stopped first, or two moves would pull the layer to different
    // places.
    internalLayer_->stopAllActions();
    // The target is absolute, not added to the present position: a request for 60 followed by one
    // for 90 ends at 90, not 150.
    internalLayer_->runAction(engine::create<engine::MoveTo>(kSlideSeconds, engine::Vec2(0, distance)));
}

void AccountRegisterLayer::textInputReturn(ui::TextInputNode*) {
    internalLayer_->stopAllActions();
    internalLayer_->runAction(engine::create<engine::MoveTo>(kSlideSeconds, engine::Vec2(0, 0)));
}

}  // namespace community
