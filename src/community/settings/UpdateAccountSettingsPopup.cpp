/*
 * Runs one settings request from the moment the popup is built until it is closed. init draws the
 * waiting state, registers as the settings delegate and starts the request. The outcome arrives
 * through the two delegate methods, which both end in showResult, where the first outcome is
 * final. onClose then acts on it through the settings popup, which is held only weakly and may be
 * gone by then.
 */
#include "community/settings/UpdateAccountSettingsPopup.h"
#include "engine/render/Scale9Sprite.h"

#include "community/settings/ZVAccountSettingsLayer.h"
#include "online/accounts/ZVAccountManager.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/Sprites.h"

namespace community {

namespace {
constexpr engine::Size kPanel{200, 100};
constexpr float kMessageDrop = 20, kMessageScale = 0.8f, kCircleRise = 10, kCircleScale = 0.7f;
constexpr float kSuccessScale = 1.5f;

online::ZVAccountManager* accounts() {
    return online::ZVAccountManager::sharedState();
}
}  // namespace

UpdateAccountSettingsPopup* UpdateAccountSettingsPopup::create(ZVAccountSettingsLayer* settings,
                                                               int messageSetting, int friendRequestSetting,
                                                               const std::string& channel) {
    return engine::create<UpdateAccountSettingsPopup>(settings, messageSetting, friendRequestSetting,
                                                      channel);
}

// Covers destruction without onClose, so that the account manager is not left with a pointer to a
// dead popup.
UpdateAccountSettingsPopup::~UpdateAccountSettingsPopup() {
    accounts()->settingsDelegate.clearIf(this);
}

bool UpdateAccountSettingsPopup::init(ZVAccountSettingsLayer* settings, int messageSetting,
                                      int friendRequestSetting, const std::string& channel) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.panel = "ZV_square02.png";
    frame.closeScale = 0.6f;
    // Keys stop here: the screen beneath would take Enter as its play key.
    if (!initFrame(frame)) return false;
    settings_ = settings;
    const engine::Vec2 c = panel_->getPosition();
    message_ = ui::TextArea::create("Updating...", "chatFont.fnt", 1, 400, {0.5f, 1}, 20, false);
    message_->setScale(kMessageScale);
    message_->setPosition(c.x, c.y - kMessageDrop);
    internalLayer_->addChild(message_);
    circle_ = ui::LoadingCircle::create();
    circle_->setTargetScene(internalLayer_);
    circle_->getCircle()->setScale(kCircleScale);
    circle_->getCircle()->setPosition(c.x, c.y + kCircleRise);
    circle_->show();
    // Registered before the request starts, and with the message and circle already built, because
    // showResult uses both. A request that returns false is shown as failed at once.
    accounts()->settingsDelegate.set(this);
    if (!accounts()->updateAccountSettings(messageSetting, friendRequestSetting, channel))
        updateSettingsFailed();
    return true;
}

void UpdateAccountSettingsPopup::showResult(const char* icon, float scale, const char* text) {
    if (finished_) return;
    finished_ = true;
    engine::Sprite* sprite = ui::spriteNamed(icon);
    sprite->setScale(scale);
    sprite->setPosition(circle_->getCircle()->getPosition());
    internalLayer_->addChild(sprite);
    if (circle_->getParent()) circle_->fadeAndRemove();
    message_->setString(text);
}

void UpdateAccountSettingsPopup::updateSettingsFinished() {
    // Checked here as well as in showResult: a success after a shown failure would otherwise still
    // set success_ and make onClose write the values.
    if (finished_) return;
    success_ = true;
    showResult("ZV_completesIcon_001.png", kSuccessScale, "Account settings updated!");
}

void UpdateAccountSettingsPopup::updateSettingsFailed() {
    showResult("exMark_001.png", 1, "Update Failed.");
}

void UpdateAccountSettingsPopup::onClose(engine::Object*) {
    // closePopup may drop the last reference, yet settings_ and success_ are read after it. Closed
    // while still waiting, success_ is false and the settings popup is left alone.
    engine::Ref<UpdateAccountSettingsPopup> keep(this);
    accounts()->settingsDelegate.clearIf(this);
    closePopup();
    if (ZVAccountSettingsLayer* settings = settings_.get(); settings && success_) {
        settings->updateScoreValues();
        settings->onClose(nullptr);
    }
}

}  // namespace community
