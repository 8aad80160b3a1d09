/*
 * Frames a ConfigureHSVWidget as a dialog and passes its shift to the delegate when the dialog
 * closes.
 */
#include "editor/dialogs/color/HSVWidgetPopup.h"

#include "editor/dialogs/color/ConfigureHSVWidget.h"

namespace editor::dialogs {

HSVWidgetPopup* HSVWidgetPopup::create(const platform::HSVValue& value, HSVWidgetPopupDelegate* delegate,
                                       const std::string& title) {
    return engine::create<HSVWidgetPopup>(value, delegate, title);
}

bool HSVWidgetPopup::init(const platform::HSVValue& value, HSVWidgetPopupDelegate* delegate,
                          const std::string& title) {
    DialogSpec spec;
    spec.title = title.empty() ? "Setup HSV" : title;
    spec.size = {360, 250};
    spec.titleInset = 23;
    spec.okInset = 25;
    if (!initDialog(spec)) return false;
    delegate_ = delegate;
    widget_ = ConfigureHSVWidget::create(value, false);
    widget_->setPosition(screenPoint({0, 0}));
    internalLayer_->addChild(widget_);
    return true;
}

// onClose calls this before closePopup, while the widget can still be read. The current value is
// reported even if no slider was moved, and with a null delegate nothing is sent.
void HSVWidgetPopup::dialogClosing() {
    if (delegate_ && !widget_->getIsMixed()) delegate_->hsvPopupClosed(this, widget_->getHSVVal());
}

}  // namespace editor::dialogs
