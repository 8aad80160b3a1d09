#pragma once
// Picks the level's background art, or its ground art with the style of the
// ground line. It only reports the choice; its delegate applies it.

#include <string>

#include "editor/dialogs/common/DialogPopup.h"

namespace engine {
class Sprite;
}

namespace editor::dialogs {

enum class SelectArtType { Background = 0, Ground = 1 };

class SelectArtLayer;

// "bgIcon_%02d_001.png" or "gIcon_%02d_001.png".
std::string artIconFrame(SelectArtType type, int art);

class SelectArtDelegate {
  public:
    virtual ~SelectArtDelegate() = default;
    virtual void selectArtClosed(SelectArtLayer* picker) {}
};

class SelectArtLayer : public DialogPopup {
  public:
    static constexpr int kBackgrounds = 13, kGrounds = 11;

    static SelectArtLayer* create(SelectArtType type);
    bool init(SelectArtType type);

    void setDelegate(SelectArtDelegate* delegate) { delegate_ = delegate; }
    SelectArtType getType() const { return type_; }
    int getSelected() const { return selected_; }
    int getSelectedCustom() const { return line_; }
    // The ground line, 1 or 2; only ground pickers have one.
    void updateSelectedCustom(int line);
    void selectArt(int art);
    engine::Sprite* getIcon(int art) const { return icons_[art - 1]; }

  protected:
    void dialogClosing() override;

  private:
    SelectArtType type_ = SelectArtType::Background;
    int selected_ = 1;
    int line_ = 1;
    SelectArtDelegate* delegate_ = nullptr;  // not owned
    std::vector<engine::Sprite*> icons_;     // children
    std::vector<ui::MenuItemSpriteExtra*> lineButtons_;
};

}  // namespace editor::dialogs
