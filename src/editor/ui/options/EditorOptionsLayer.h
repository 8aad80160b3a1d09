#pragma once
// The editor options: two switches and the build palette's grid (buttons
// per row and rows per page), stored when the popup closes.

#include "ui/popups/ZVOptionsLayer.h"

namespace engine {
class LabelBMFont;
}

namespace editor {

class EditorOptionsLayer : public ui::ZVOptionsLayer {
  public:
    static constexpr int kMinPerRow = 6, kMaxPerRow = 12, kMinRows = 2, kMaxRows = 3;
    static EditorOptionsLayer* create();
    bool init() override;
    void setupOptions() override;
    void onButtonsPerRow(engine::Object* sender);
    void onButtonRows(engine::Object* sender);
    void onClose(engine::Object* sender) override;
    int buttonsPerRow() const { return buttonsPerRow_; }
    int rows() const { return rows_; }

  private:
    void addPicker(const char* title, const char* arrow, engine::Vec2 centre, engine::LabelBMFont*& label,
                   int value, void (EditorOptionsLayer::*action)(engine::Object*));
    int buttonsPerRow_ = 0;
    int rows_ = 0;
    engine::LabelBMFont* perRowLabel_ = nullptr;  // children of the internal layer
    engine::LabelBMFont* rowsLabel_ = nullptr;
};

}  // namespace editor
