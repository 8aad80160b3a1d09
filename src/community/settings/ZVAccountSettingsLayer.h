#pragma once
// The own account's settings: who may send messages, who may send friend
// requests, and the video channel the profile shows. "Update" sends them;
// only a success writes them into the stored profile.

#include <array>
#include <string>

#include "ui/input/TextInputDelegate.h"
#include "ui/widgets/FramedPopup.h"

namespace ui {
class MenuItemToggler;
class TextInputNode;
}  // namespace ui

namespace community {

enum class MessageSetting : int { All = 0, Friends = 1, None = 2 };
enum class FriendRequestSetting : int { All = 0, None = 1 };

class ZVAccountSettingsLayer : public ui::FramedPopup, public ui::TextInputDelegate {
  public:
    static constexpr int kChannelLimit = 30;

    static ZVAccountSettingsLayer* create(int accountID);
    using ui::FramedPopup::init;
    bool init(int accountID);

    // Store the pressed choice's tag and tick only it; with no button they only redraw.
    void onMessageSetting(engine::Object* sender);
    void onFriendRequests(engine::Object* sender);
    void onUpdate(engine::Object* sender);
    void onClose(engine::Object* sender) override;
    // Writes the chosen values into the stored profile, when there is one.
    void updateScoreValues();

    void textInputShouldOffset(ui::TextInputNode* field, float offset) override;
    void textInputReturn(ui::TextInputNode* field) override;

    int getMessageSetting() const { return messageSetting_; }
    int getFriendRequestSetting() const { return friendRequestSetting_; }
    const std::string& getChannel() const { return channel_; }
    ui::TextInputNode* getChannelField() const { return channelField_; }
    ui::MenuItemToggler* getMessageChoice(MessageSetting setting) const {
        return messageChoices_[static_cast<std::size_t>(setting)];
    }
    ui::MenuItemToggler* getFriendRequestChoice(FriendRequestSetting setting) const {
        return requestChoices_[static_cast<std::size_t>(setting)];
    }
    ui::MenuItemSpriteExtra* getUpdateButton() const { return update_; }

  private:
    template <std::size_t N>
    static void redraw(const std::array<ui::MenuItemToggler*, N>& group, int value);
    void moveContent(float y);

    int accountID_ = 0;
    int messageSetting_ = 0;
    int friendRequestSetting_ = 0;
    std::string channel_;
    ui::TextInputNode* channelField_ = nullptr;  // children of the internal layer and menu
    std::array<ui::MenuItemToggler*, 3> messageChoices_{};
    std::array<ui::MenuItemToggler*, 2> requestChoices_{};
    ui::MenuItemSpriteExtra* update_ = nullptr;
};

}  // namespace community
