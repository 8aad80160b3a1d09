#pragma once
// Writes a new message or a reply to one account: a subject and a body,
// each with a counter of the characters left. An unfinished reply is kept
// by the manager under the answered message, so reopening it restores it.

#include "community/flow/ActionFlow.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class MenuItemSpriteExtra;
class TextArea;
class TextInputNode;
}  // namespace ui

namespace community {

class ZVWriteMessagePopup : public ui::FramedPopup,
                            public ui::TextInputDelegate,
                            public ui::FLAlertLayerProtocol {
  public:
    static constexpr int kSubjectTag = 0;
    static constexpr int kBodyTag = 1;
    static constexpr int kResetTag = 1;

    // A message id of 0 writes a new message, a positive one a reply to it.
    static ZVWriteMessagePopup* create(int accountID, int messageID);
    using ui::FramedPopup::init;
    bool init(int accountID, int messageID);

    void onSend(engine::Object* sender);
    void onClose(engine::Object* sender) override;
    void onClearBody(engine::Object* sender);
    void closeMessagePopup(bool sent);
    void updateSubject(const std::string& text) { updateText(text, false); }
    void updateBody(const std::string& text) { updateText(text, true); }
    void updateText(const std::string& text, bool body);
    void updateCharCountLabel(bool body);

    void textChanged(ui::TextInputNode* field) override;
    void textInputOpened(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override;
    void textInputShouldOffset(ui::TextInputNode* field, float offset) override;
    void textInputReturn(ui::TextInputNode* field) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool button2) override;

    ui::TextInputNode* getSubjectField() const { return subjectField_; }
    ui::TextInputNode* getBodyField() const { return bodyField_; }
    ui::TextArea* getBodyArea() const { return bodyArea_; }
    engine::LabelBMFont* getSubjectCount() const { return subjectCount_; }
    engine::LabelBMFont* getBodyCount() const { return bodyCount_; }
    ui::MenuItemSpriteExtra* getSendButton() const { return send_; }
    ui::MenuItemSpriteExtra* getResetButton() const { return reset_; }
    ActionFlow* getFlow() const { return flow_.get(); }
    const std::string& getSubject() const { return subject_; }
    const std::string& getBody() const { return body_; }

  private:
    void closeKeyboards();
    void moveContent(float y);

    int accountID_ = 0;
    int messageID_ = 0;
    std::string subject_;
    std::string body_;
    engine::Ref<ActionFlow> flow_;
    ui::TextInputNode* subjectField_ = nullptr;  // children of the internal layer and menu
    ui::TextInputNode* bodyField_ = nullptr;
    ui::TextArea* subjectArea_ = nullptr;
    ui::TextArea* bodyArea_ = nullptr;
    engine::LabelBMFont* subjectCount_ = nullptr;
    engine::LabelBMFont* bodyCount_ = nullptr;
    ui::MenuItemSpriteExtra* send_ = nullptr;
    ui::MenuItemSpriteExtra* reset_ = nullptr;
};

}  // namespace community
