#pragma once
// The HSV widget in a dialog of its own, for the object customisation
// dialog: it reports the shift on closing unless the widget still shows a
// mixed selection.

#include <string>

#include "editor/dialogs/common/DialogPopup.h"
#include "platform/toolbox/HSVValue.h"

namespace editor::dialogs {

class ConfigureHSVWidget;
class HSVWidgetPopup;

class HSVWidgetPopupDelegate {
  public:
    virtual ~HSVWidgetPopupDelegate() = default;
    virtual void hsvPopupClosed(HSVWidgetPopup* popup, const platform::HSVValue& value) {}
};

class HSVWidgetPopup : public DialogPopup {
  public:
    // An empty title reads "Setup HSV".
    static HSVWidgetPopup* create(const platform::HSVValue& value, HSVWidgetPopupDelegate* delegate,
                                  const std::string& title);
    bool init(const platform::HSVValue& value, HSVWidgetPopupDelegate* delegate, const std::string& title);

    ConfigureHSVWidget* getWidget() const { return widget_; }

  protected:
    void dialogClosing() override;

  private:
    ConfigureHSVWidget* widget_ = nullptr;        // child
    HSVWidgetPopupDelegate* delegate_ = nullptr;  // not owned
};

}  // namespace editor::dialogs
