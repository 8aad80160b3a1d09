#pragma once
// The account help panel: a fresh login, the service's account page, and
// unlinking after two confirmations. When it has slid away the account panel
// comes back in its place.

#include "community/account/AccountPanel.h"

namespace community {

class AccountHelpLayer : public AccountPanel {
  public:
    static constexpr int kUnlinkTag = 3;
    static constexpr int kDeleteTag = 4;

    static AccountHelpLayer* create();
    bool init() override;
    void customSetup() override;
    void updatePage() override;

    void onRefreshLogin(engine::Object* sender);
    void onManage(engine::Object* sender);
    void onUnlink(engine::Object* sender);
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

    ui::MenuItemSpriteExtra* getUnlinkButton() const { return unlink_; }

  private:
    ui::MenuItemSpriteExtra* unlink_ = nullptr;  // child of the button menu
};

}  // namespace community
