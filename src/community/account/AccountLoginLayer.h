#pragma once
// The login popup: user name and password, checked on submit and as editing
// ends, sent to the account manager; a success links the game to the
// account with the names taken at the submit.

#include <string>

#include "community/account/CredentialPopup.h"
#include "online/accounts/AccountDelegates.h"

namespace community {

class AccountLoginLayer : public CredentialPopup, public online::ZVAccountLoginDelegate {
  public:
    static constexpr int kSuccessTag = 2;

    static AccountLoginLayer* create(const std::string& userName);
    ~AccountLoginLayer() override;
    using CredentialPopup::init;
    bool init(const std::string& userName);

    LoginForm form() const;
    void onSubmit(engine::Object* sender) override;
    void loginAccountFinished(int accountID, int userID) override;
    void loginAccountFailed(online::AccountError error) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

  protected:
    online::AccountError checkField(FormCaption caption) const override;
    FormMessage messageFor(online::AccountError code) const override { return loginMessage(code); }

  private:
    LoginForm submitted_;  // kept for linking when the answer comes
};

}  // namespace community
