#pragma once
// The row of a received friend request: a selection toggle for the page's
// deletion, the sender's icon and name, "View" (the request popup) and a
// delete button.

#include "community/cells/SocialCell.h"
#include "online/records/ZVUserScore.h"

namespace community {

class ZVRequestCell : public SocialCell {
  public:
    static ZVRequestCell* create(std::string_view identifier, float width, float height);
    void loadFromScore(online::ZVUserScore* score);
    void updateToggle();

    void onViewProfile(engine::Object* sender);
    void onViewFriendRequest(engine::Object* sender);
    void onDeleteRequest(engine::Object* sender);
    void onToggle(engine::Object* sender);
    // Clears the record's new mark and lowers the own unread request count once.
    void markAsRead();

    online::ZVUserScore* getScore() const { return score_.get(); }
    ui::MenuItemToggler* getToggle() const { return toggle_; }
    ui::MenuItemSpriteExtra* getViewButton() const { return view_; }
    ui::MenuItemSpriteExtra* getRemoveButton() const { return delete_; }

  private:
    bool hasAccount() const { return score_ && score_->getAccountID() > 0; }

    engine::Ref<online::ZVUserScore> score_;
    ui::MenuItemToggler* toggle_ = nullptr;  // children of the menu
    ui::MenuItemSpriteExtra* view_ = nullptr;
    ui::MenuItemSpriteExtra* delete_ = nullptr;
};

}  // namespace community
