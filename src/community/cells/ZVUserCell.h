#pragma once
// The row of a friend, a blocked player or a sent friend request: icon and
// name (which opens the profile) and the actions that fit the relation:
// unblock, cancel the request, or message and unfriend.

#include "community/cells/SocialCell.h"
#include "online/records/ZVUserScore.h"

namespace community {

class ZVUserCell : public SocialCell {
  public:
    static ZVUserCell* create(std::string_view identifier, float width, float height);
    void loadFromScore(online::ZVUserScore* score);

    void onViewProfile(engine::Object* sender);
    void onSendMessage(engine::Object* sender);
    void onRemoveFriend(engine::Object* sender);
    void onUnblockUser(engine::Object* sender);
    void onCancelFriendRequest(engine::Object* sender);

    online::ZVUserScore* getScore() const { return score_.get(); }
    ui::MenuItemSpriteExtra* getNameButton() const { return name_; }
    ui::MenuItemSpriteExtra* getMessageButton() const { return message_; }
    ui::MenuItemSpriteExtra* getActionButton() const { return action_; }

  private:
    bool hasAccount() const { return score_ && score_->getAccountID() > 0; }
    void confirmAccountAction(Confirmation question, bool (*send)(int accountID), const char* sending);

    engine::Ref<online::ZVUserScore> score_;
    ui::MenuItemSpriteExtra* name_ = nullptr;  // children of the menu
    ui::MenuItemSpriteExtra* message_ = nullptr;
    ui::MenuItemSpriteExtra* action_ = nullptr;  // unblock, cancel or unfriend
};

}  // namespace community
