#pragma once
// The small modal popup that stands over a screen while a one-shot online
// action runs: a message with a spinner that later becomes a success or a
// failure. The screen that opens it keeps a weak pointer, shows exactly one
// result and decides in its onClosePopup what closing means. The close button
// works at once, also while the action still runs.

#include <string>

#include "ui/widgets/DelegateRef.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class Sprite;
}
namespace ui {
class LoadingCircle;
class TextArea;
}  // namespace ui

namespace online_screens {

class UploadActionPopup;

class UploadPopupDelegate {
  public:
    virtual ~UploadPopupDelegate() = default;
    // The implementer must close the popup here (closePopup).
    virtual void onClosePopup(UploadActionPopup* popup) {}
};

class UploadActionPopup : public ui::FramedPopup {
  public:
    static UploadActionPopup* create(UploadPopupDelegate* delegate, const std::string& message);
    using ui::FramedPopup::init;
    bool init(UploadPopupDelegate* delegate, const std::string& message);

    void showSuccessMessage(const std::string& text);
    void showFailMessage(const std::string& text);
    // With a delegate, the delegate decides; without one the popup just goes.
    void onClose(engine::Object* sender) override;

    UploadPopupDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(UploadPopupDelegate* delegate) { delegate_ = delegate; }
    ui::TextArea* getMessage() const { return message_; }
    ui::LoadingCircle* getCircle() const { return circle_.get(); }
    engine::Sprite* getResultIcon() const { return resultIcon_; }
    bool isFinished() const { return resultIcon_ != nullptr; }

  private:
    void showResult(const char* icon, float iconScale, const std::string& text);

    ui::DelegateRef<UploadPopupDelegate> delegate_;
    ui::TextArea* message_ = nullptr;  // children of the internal layer
    engine::Sprite* resultIcon_ = nullptr;
    engine::Ref<ui::LoadingCircle> circle_;
};

}  // namespace online_screens
