#pragma once
// The row of a received or sent message: a selection toggle for the page's
// deletion, the subject, the other party (which opens the profile), the
// age, "View" and a delete button.

#include "community/cells/SocialCell.h"
#include "online/records/ZVUserMessage.h"

namespace community {

class ZVMessageCell : public SocialCell {
  public:
    static ZVMessageCell* create(std::string_view identifier, float width, float height);
    void loadFromMessage(online::ZVUserMessage* message);
    void updateToggle();

    void onViewProfile(engine::Object* sender);
    void onViewMessage(engine::Object* sender);
    void onDeleteMessage(engine::Object* sender);
    void onToggle(engine::Object* sender);
    // Marks the message read; a received one lowers the own unread count.
    void markAsRead();

    online::ZVUserMessage* getMessage() const { return message_.get(); }
    ui::MenuItemToggler* getToggle() const { return toggle_; }
    ui::MenuItemSpriteExtra* getViewButton() const { return view_; }
    ui::MenuItemSpriteExtra* getRemoveButton() const { return delete_; }

  private:
    engine::Ref<online::ZVUserMessage> message_;
    ui::MenuItemToggler* toggle_ = nullptr;  // children of the menu
    ui::MenuItemSpriteExtra* view_ = nullptr;
    ui::MenuItemSpriteExtra* delete_ = nullptr;
};

// Marks a message read; only a received message that was unread lowers the
// own count of new messages (sent ones were never counted). True when it was unread.
bool markMessageRead(online::ZVUserMessage* message);

}  // namespace community
