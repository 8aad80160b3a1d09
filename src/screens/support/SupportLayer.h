#pragma once
// The "Support" panel of the options: the questions page, a support mail with
// the details a helper needs, the low-detail switch, a restore of the
// device's progress from the service and, for logged-in accounts, a request
// for access to the rating suggestions. It also shows the credits and, until
// its vault code is used, a faint hint word.

#include "engine/base/Object.h"
#include "online/OnlineDelegates.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "ui/overlays/ZVDropDownLayer.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
}  // namespace ui

namespace screens {

class SupportLayer : public ui::ZVDropDownLayer,
                     public ui::FLAlertLayerProtocol,
                     public online::UploadActionDelegate,
                     public online_screens::UploadPopupDelegate {
  public:
    static constexpr int kGameVersion = 20;
    static constexpr int kSaveVersion = 29;
    static constexpr float kHintFadeSeconds = 10;
    static constexpr uint8_t kHintOpacity = 100;

    static SupportLayer* create();
    ~SupportLayer() override;
    void customSetup() override;

    void onFAQ();
    void onEmail();
    void onLowDetail();
    void onRestore();
    void onRequestAccess();
    void onQuillfen();
    void onEngineSite();
    void sendSupportMail();
    // The mail's body: game, device, account, platform and versions.
    static std::string supportMailBody();

    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;
    void uploadActionFinished(int id, online::ZVHttpType type) override;
    void uploadActionFailed(int id, online::ZVHttpType type) override;
    void onClosePopup(online_screens::UploadActionPopup* popup) override;

    ui::MenuItemToggler* getLowDetailToggle() const { return lowDetail_; }
    ui::MenuItemSpriteExtra* getRequestButton() const { return request_; }
    ui::MenuItemSpriteExtra* getRestoreButton() const { return restore_; }
    engine::LabelBMFont* getHintLabel() const { return hint_; }
    engine::LabelBMFont* getAudioCredit() const { return audioCredit_; }
    online_screens::UploadActionPopup* getAccessPopup() const { return accessPopup_.get(); }

  private:
    static constexpr int kEmailTag = 1;

    ui::MenuItemToggler* lowDetail_ = nullptr;  // children of the main layer
    ui::MenuItemSpriteExtra* request_ = nullptr;
    ui::MenuItemSpriteExtra* restore_ = nullptr;
    engine::LabelBMFont* audioCredit_ = nullptr;
    engine::LabelBMFont* hint_ = nullptr;  // child of the panel itself
    engine::Weak<online_screens::UploadActionPopup> accessPopup_;
};

}  // namespace screens
