#pragma once
// One received friend request: who sent it, what they wrote and when, with
// accept, remove and block. A finished action closes the popup once its
// sending popup is closed; closing marks the request read on the service.

#include "community/flow/ActionFlow.h"
#include "online/records/ZVFriendRequest.h"
#include "ui/widgets/FramedPopup.h"

namespace ui {
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace community {

// The request text's scale by its length: 1 up to 70 characters, shrinking
// to 0.7 at 140 and staying there.
float requestTextScale(std::size_t length);

class FriendRequestPopup : public ui::FramedPopup {
  public:
    static constexpr float kTextLineWidth = 210;

    static FriendRequestPopup* create(online::ZVFriendRequest* request);
    using ui::FramedPopup::init;
    bool init(online::ZVFriendRequest* request);

    void onAccept(engine::Object* sender);
    void onRemove(engine::Object* sender);
    void onBlock(engine::Object* sender);
    void onClose(engine::Object* sender) override;

    online::ZVFriendRequest* getRequest() const { return request_.get(); }
    ui::TextArea* getText() const { return text_; }
    ui::MenuItemSpriteExtra* getAcceptButton() const { return accept_; }
    ui::MenuItemSpriteExtra* getRemoveButton() const { return remove_; }
    ui::MenuItemSpriteExtra* getBlockButton() const { return block_; }
    ActionFlow* getFlow() const { return flow_.get(); }

  private:
    void loadFromZVFriendRequest(online::ZVFriendRequest* request);
    // The answer concerns this popup when it names the request or its sender.
    Action action(std::function<bool()> send, const char* sending) const;

    engine::Ref<online::ZVFriendRequest> request_;
    engine::Ref<ActionFlow> flow_;
    ui::TextArea* text_ = nullptr;  // children of the internal layer and menu
    ui::MenuItemSpriteExtra* accept_ = nullptr;
    ui::MenuItemSpriteExtra* remove_ = nullptr;
    ui::MenuItemSpriteExtra* block_ = nullptr;
};

}  // namespace community
