#pragma once
// Steps through the level fonts; each step is applied at once.

#include "editor/dialogs/common/DialogPopup.h"

namespace state {
class LevelSettingsObject;
}

namespace editor::dialogs {

class SelectFontLayer : public DialogPopup {
  public:
    static constexpr int kFontCount = 12;

    static SelectFontLayer* create(state::LevelSettingsObject* settings);
    bool init(state::LevelSettingsObject* settings);

    void onArrow(int step);
    int getFontShown() const { return shown_; }
    engine::LabelBMFont* getFontLabel() const { return label_; }

  private:
    void updateFontLabel();

    engine::Ref<state::LevelSettingsObject> settings_;
    int shown_ = -1;
    engine::LabelBMFont* label_ = nullptr;  // child
};

}  // namespace editor::dialogs
