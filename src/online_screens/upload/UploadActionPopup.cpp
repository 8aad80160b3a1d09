/*
 * Shows a message with a spinner, then swaps the spinner for a result icon and the message for the
 * result text. Both public result methods go through showResult(), which accepts one result per
 * popup. Closing is passed to the delegate if there is one; otherwise the popup closes itself.
 */
#include "online_screens/upload/UploadActionPopup.h"

#include "engine/core/Director.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{200, 100};
constexpr float kMessageWidth = 400, kMessageScale = 0.8f, kLineSpace = 20, kMessageBelowMiddle = 20;
constexpr float kCircleScale = 0.7f, kCircleAboveMiddle = 14;
constexpr float kSuccessIconScale = 1.5f, kFailIconScale = 1;
}  // namespace

UploadActionPopup* UploadActionPopup::create(UploadPopupDelegate* delegate, const std::string& message) {
    return engine::create<UploadActionPopup>(delegate, message);
}

bool UploadActionPopup::init(UploadPopupDelegate* delegate, const std::string& message) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.panel = "ZV_square02.png";
    if (!initFrame(frame)) return false;
    // Stored only once the frame exists, so a failed init leaves no delegate set.
    delegate_ = delegate;
    engine::Size win = engine::Director::get()->getWinSize();
    const engine::Vec2 middle{win.width / 2, win.height / 2};

    message_ = ui::TextArea::create(message, "chatFont.fnt", 1, kMessageWidth, {0.5f, 1}, kLineSpace, false);
    message_->setScale(kMessageScale);
    message_->setPosition(middle.x, middle.y - kMessageBelowMiddle);
    internalLayer_->addChild(message_);

    circle_ = ui::LoadingCircle::create();
    // The circle gets its target, overlay setting, scale and position before show(), so it appears
    // in its final form inside the popup.
    circle_->setTargetScene(internalLayer_);
    circle_->setDarkOverlay(false);
    circle_->getCircle()->setScale(kCircleScale);
    circle_->getCircle()->setPosition(middle.x, middle.y + kCircleAboveMiddle);
    circle_->show();
    return true;
}

void UploadActionPopup::showResult(const char* icon, float iconScale, const std::string& text) {
    // One result per popup: a second one would stack icons over a gone circle.
    if (resultIcon_) return;
    // The icon takes the spinner's place. circle_ is a counted reference, so its position can
    // still be read if the circle has already left the layer.
    engine::Vec2 at = circle_->getCircle()->getPosition();
    // The icon pointer is also the finished flag: once it is set, isFinished() is true and a later
    // result is dropped whole, its text included.
    resultIcon_ = ui::spriteNamed(icon);
    resultIcon_->setScale(iconScale);
    resultIcon_->setPosition(at.x, at.y);
    internalLayer_->addChild(resultIcon_);
    // A circle that has no parent is already off the screen and needs no fade.
    if (circle_->getParent()) circle_->fadeAndRemove();
    message_->setString(text);
}

void UploadActionPopup::showSuccessMessage(const std::string& text) {
    showResult("ZV_completesIcon_001.png", kSuccessIconScale, text);
}

void UploadActionPopup::showFailMessage(const std::string& text) {
    showResult("exMark_001.png", kFailIconScale, text);
}

void UploadActionPopup::onClose(engine::Object*) {
    if (UploadPopupDelegate* delegate = delegate_.get()) {
        // The delegate may close the popup during this call, so nothing of the popup is touched
        // afterwards.
        delegate->onClosePopup(this);
        return;
    }
    closePopup();
}

}  // namespace online_screens
