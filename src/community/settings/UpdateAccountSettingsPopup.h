#pragma once
// Sends the account settings and shows how it went. Closed after a
// success it has the settings popup write the values into the stored
// profile and close too; after a failure the settings popup stays with the
// player's choices.

#include <string>

#include "online/accounts/AccountDelegates.h"
#include "ui/widgets/FramedPopup.h"

namespace ui {
class LoadingCircle;
class TextArea;
}  // namespace ui

namespace community {

class ZVAccountSettingsLayer;

class UpdateAccountSettingsPopup : public ui::FramedPopup, public online::ZVAccountSettingsDelegate {
  public:
    static UpdateAccountSettingsPopup* create(ZVAccountSettingsLayer* settings, int messageSetting,
                                              int friendRequestSetting, const std::string& channel);
    using ui::FramedPopup::init;
    bool init(ZVAccountSettingsLayer* settings, int messageSetting, int friendRequestSetting,
              const std::string& channel);
    ~UpdateAccountSettingsPopup() override;

    void updateSettingsFinished() override;
    void updateSettingsFailed() override;
    void onClose(engine::Object* sender) override;

    bool succeeded() const { return success_; }
    ui::TextArea* getMessage() const { return message_; }

  private:
    void showResult(const char* icon, float scale, const char* text);

    bool success_ = false;
    bool finished_ = false;
    engine::Weak<ZVAccountSettingsLayer> settings_;
    engine::Ref<ui::LoadingCircle> circle_;
    ui::TextArea* message_ = nullptr;  // child of the internal layer
};

}  // namespace community
