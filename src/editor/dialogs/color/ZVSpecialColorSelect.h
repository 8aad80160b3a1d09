#pragma once
// The small dialog that picks one of the special colour channels (the
// background, grounds, line, 3D line, object and player colours), and the
// short names every dialog shows for channels above 999.

#include <string>

#include "editor/dialogs/common/DialogPopup.h"

namespace editor::dialogs {

class ZVSpecialColorSelect;

class ZVSpecialColorSelectDelegate {
  public:
    virtual ~ZVSpecialColorSelectDelegate() = default;
    virtual void colorSelectClosed(ZVSpecialColorSelect* picker, int channel) {}
};

class ZVSpecialColorSelect : public DialogPopup {
  public:
    static ZVSpecialColorSelect* create(int channel, ZVSpecialColorSelectDelegate* delegate);
    bool init(int channel, ZVSpecialColorSelectDelegate* delegate);

    // "BG", "G1", ... for the special channels, "NA" for any other.
    static std::string textForColorIdx(int channel);

    int getSelected() const { return selected_; }
    void select(int channel);
    // The button of a channel, for tests and the driver.
    ui::MenuItemSpriteExtra* buttonFor(int channel) const;

  protected:
    void dialogClosing() override;

  private:
    ZVSpecialColorSelectDelegate* delegate_ = nullptr;  // not owned
    int selected_ = 0;
    std::vector<std::pair<int, ui::MenuItemSpriteExtra*>> buttons_;  // children
};

}  // namespace editor::dialogs
