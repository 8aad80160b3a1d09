#pragma once
// The registration popup: user name, password twice and e-mail twice,
// checked in order on submit and field by field as editing ends, then sent
// to the account manager. The new account is not linked; the player logs in
// next.

#include "community/account/CredentialPopup.h"
#include "online/accounts/AccountDelegates.h"

namespace community {

class AccountRegisterLayer : public CredentialPopup, public online::ZVAccountRegisterDelegate {
  public:
    static constexpr int kCreatedTag = 1;

    static AccountRegisterLayer* create();
    ~AccountRegisterLayer() override;
    bool init() override;

    RegisterForm form() const;
    void onSubmit(engine::Object* sender) override;
    void registerAccountFinished() override;
    void registerAccountFailed(online::AccountError error) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;
    void textInputShouldOffset(ui::TextInputNode* field, float distance) override;
    void textInputReturn(ui::TextInputNode* field) override;

  protected:
    online::AccountError checkField(FormCaption caption) const override;
    FormMessage messageFor(online::AccountError code) const override { return registerMessage(code); }
};

}  // namespace community
