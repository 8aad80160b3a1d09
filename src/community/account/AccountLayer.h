#pragma once
// The account panel: the link state, log in and registration, the cloud
// backup and sync with their cool-downs, help, and the way to the help panel.
// While a backup or sync runs its own buttons and back key are off.

#include <string_view>

#include "community/account/AccountPanel.h"

namespace ui {
class LoadingCircle;
}

namespace community {

class AccountLayer : public AccountPanel,
                     public online::ZVAccountBackupDelegate,
                     public online::ZVAccountSyncDelegate {
  public:
    static constexpr int kBackupTag = 1;
    static constexpr int kSyncTag = 2;
    static constexpr int kCooldownSeconds = 30;
    static constexpr engine::Color3B kSuccessColor{0, 255, 0};
    static constexpr engine::Color3B kFailureColor{255, 75, 0};

    static AccountLayer* create();
    ~AccountLayer() override;
    bool init() override;
    void customSetup() override;
    void updatePage() override;

    void toggleUI(bool enabled);
    void showLoadingUI() { toggleUI(false); }
    void hideLoadingUI() { toggleUI(true); }
    void doBackup();
    void doSync();

    void onLogin(engine::Object* sender);
    void onRegister(engine::Object* sender);
    void onBackup(engine::Object* sender);
    void onSync(engine::Object* sender);
    void onHelp(engine::Object* sender);
    void onMore(engine::Object* sender);

    void backupAccountFinished() override;
    void backupAccountFailed(online::BackupAccountError error) override;
    void syncAccountFinished() override;
    void syncAccountFailed(online::BackupAccountError error) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;
    void keyBackClicked() override;

    ui::MenuItemSpriteExtra* getLoginButton() const { return login_; }
    ui::MenuItemSpriteExtra* getRegisterButton() const { return register_; }
    ui::MenuItemSpriteExtra* getSaveButton() const { return save_; }
    ui::MenuItemSpriteExtra* getLoadButton() const { return load_; }
    ui::MenuItemSpriteExtra* getHelpButton() const { return help_; }
    ui::MenuItemSpriteExtra* getMoreButton() const { return more_; }
    ui::LoadingCircle* getLoadingCircle() const { return circle_.get(); }
    bool isLoading() const { return loading_; }

  private:
    // "Too fast" when the cool-down has 1 to 30 seconds left, else the confirmation.
    void confirmTransfer(std::string_view cooldownKey, const char* waitText, const char* title,
                         const char* text, const char* action, int tag);

    ui::MenuItemSpriteExtra* login_ = nullptr;  // children of the button menu
    ui::MenuItemSpriteExtra* register_ = nullptr;
    ui::MenuItemSpriteExtra* save_ = nullptr;
    ui::MenuItemSpriteExtra* load_ = nullptr;
    ui::MenuItemSpriteExtra* help_ = nullptr;
    ui::MenuItemSpriteExtra* more_ = nullptr;
    engine::Ref<ui::LoadingCircle> circle_;
    bool loading_ = false;
};

}  // namespace community
