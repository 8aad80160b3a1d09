#pragma once
// What the two account panels share: the drop-down frame, the status line
// and message read from the account manager's link state, a menu of wide
// text buttons, the alert that opens the service's account page, and the
// panel that takes this one's place once it has slid away.

#include <functional>
#include <string>
#include <string_view>

#include "online/accounts/AccountDelegates.h"
#include "platform/OnlineSettings.h"
#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Menu;
}  // namespace engine
namespace ui {
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace community {

enum class LinkState { Linked, LoginRequired, NotLoggedIn };

struct LinkView {
    LinkState state;
    std::string status;
    std::string message;
};
// From the account manager's id, name and stored password.
LinkView currentLinkView();

// The page where the player manages the account: the build's setting, or
// when that is empty the service's own page on its address.
std::string accountManagementUrl(std::string_view setting = platform::online::kAccountPageUrl);

class AccountPanel : public ui::ZVDropDownLayer,
                     public online::ZVAccountDelegate,
                     public ui::FLAlertLayerProtocol {
  public:
    static constexpr int kPanelZ = 100;
    static constexpr int kManageTag = 5;
    static constexpr engine::Color3B kMessageColor{255, 255, 255};

    ~AccountPanel() override;
    void accountStatusChanged() override { updatePage(); }
    virtual void updatePage();
    void layerHidden() override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

    engine::LabelBMFont* getStatusLabel() const { return status_; }
    ui::TextArea* getMessage() const { return message_; }
    engine::Menu* getButtonMenu() const { return buttons_; }

  protected:
    // The status line `statusRise` above the centre, the message
    // `messageDrop` under it, the button menu; registers as account delegate.
    void setupPanel(float statusRise, float messageDrop);
    // A 160-wide text button `drop` below the buttons' base (30 above the centre).
    ui::MenuItemSpriteExtra* addTextButton(const char* caption, float drop,
                                           std::function<void(engine::Object*)> callback);
    void setMessage(const std::string& text, engine::Color3B color);
    void askToOpenManagement(const char* title, const char* text, float width);
    // Set to make a panel in this one's place when it has slid away.
    std::function<ui::ZVDropDownLayer*()> successor_;

  private:
    engine::LabelBMFont* status_ = nullptr;  // children of the internal layer
    ui::TextArea* message_ = nullptr;
    engine::Menu* buttons_ = nullptr;
};

}  // namespace community
