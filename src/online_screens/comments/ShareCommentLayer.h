#pragma once
// The text entry for a level comment, a profile update or the optional
// message of a friend request. Comments are sent and the popup closes at
// once (the screen that holds the comment-upload slot hears the answer); a
// friend request waits in the sending popup for its answer.

#include <string>

#include "online/OnlineDelegates.h"
#include "online/records/ZVComment.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class TextArea;
class TextInputNode;
}  // namespace ui

namespace online_screens {

class ShareCommentLayer : public ui::FramedPopup,
                          public ui::TextInputDelegate,
                          public online::UploadActionDelegate,
                          public UploadPopupDelegate {
  public:
    static ShareCommentLayer* create(const std::string& title, int limit, online::CommentType type,
                                     int targetID);
    using ui::FramedPopup::init;
    bool init(const std::string& title, int limit, online::CommentType type, int targetID);
    ~ShareCommentLayer() override;

    void onShare();
    void onClose(engine::Object* sender) override;
    void updateDescText(const std::string& text);
    void textChanged(ui::TextInputNode* field) override;
    void textInputOpened(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override;
    void uploadActionFinished(int id, online::ZVHttpType type) override;
    void uploadActionFailed(int id, online::ZVHttpType type) override;
    void onClosePopup(UploadActionPopup* popup) override;

    ui::TextInputNode* getInput() const { return input_; }
    ui::TextArea* getTextArea() const { return text_; }
    engine::LabelBMFont* getCountLabel() const { return countLabel_; }
    UploadActionPopup* getSendingPopup() const { return sending_.get(); }

  private:
    void updateCharCountLabel();
    void closeFromButton() { onClose(nullptr); }

    int limit_ = 0;
    int target_ = 0;
    online::CommentType type_ = online::CommentType::Level;
    std::string text_s_;
    std::string placeholder_;
    bool succeeded_ = false;
    ui::TextInputNode* input_ = nullptr;  // children
    ui::TextArea* text_ = nullptr;
    engine::LabelBMFont* countLabel_ = nullptr;
    engine::Weak<UploadActionPopup> sending_;
};

}  // namespace online_screens
