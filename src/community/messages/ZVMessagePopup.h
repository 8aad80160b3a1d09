#pragma once
// One message, received or sent: subject, the other party, age and the
// body, downloaded when the record does not carry it yet. A received
// message offers reply and block; every message can be removed. A finished
// block or removal closes the popup once its sending popup is closed.

#include "community/flow/ActionFlow.h"
#include "online/OnlineDelegates.h"
#include "online/records/ZVUserMessage.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class LoadingCircle;
class MenuItemSpriteExtra;
class TextArea;
}  // namespace ui

namespace community {

class ZVMessagePopup : public ui::FramedPopup, public online::DownloadMessageDelegate {
  public:
    static ZVMessagePopup* create(online::ZVUserMessage* message);
    using ui::FramedPopup::init;
    bool init(online::ZVUserMessage* message);
    ~ZVMessagePopup() override;

    void loadFromZVMessage(online::ZVUserMessage* message);
    void onReply(engine::Object* sender);
    void onBlock(engine::Object* sender);
    void onRemove(engine::Object* sender);
    void onClose(engine::Object* sender) override;

    void downloadMessageFinished(online::ZVUserMessage* message) override;
    void downloadMessageFailed(int messageID) override;

    online::ZVUserMessage* getMessage() const { return message_.get(); }
    ui::TextArea* getBody() const { return body_; }
    engine::LabelBMFont* getErrorLabel() const { return error_; }
    ui::LoadingCircle* getLoadingCircle() const { return circle_.get(); }
    ui::MenuItemSpriteExtra* getReplyButton() const { return reply_; }
    ui::MenuItemSpriteExtra* getBlockButton() const { return block_; }
    ui::MenuItemSpriteExtra* getRemoveButton() const { return remove_; }
    ActionFlow* getFlow() const { return flow_.get(); }

  private:
    Action action(std::function<bool()> send, const char* sending) const;

    engine::Ref<online::ZVUserMessage> message_;
    engine::Ref<ActionFlow> flow_;
    engine::Ref<ui::LoadingCircle> circle_;
    engine::LabelBMFont* error_ = nullptr;  // children of the internal layer and menu
    ui::TextArea* body_ = nullptr;
    ui::MenuItemSpriteExtra* reply_ = nullptr;
    ui::MenuItemSpriteExtra* block_ = nullptr;
    ui::MenuItemSpriteExtra* remove_ = nullptr;
};

}  // namespace community
