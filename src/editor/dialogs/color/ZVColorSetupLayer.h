#pragma once
// The level's colour channels as pages of 24 swatches. As a browser (from
// the level settings) a swatch opens the colour dialog on its channel; as a
// chooser (from the object customisation dialog) a swatch closes the pages
// and reports its channel.

#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/common/DialogPopup.h"

namespace state {
class LevelSettingsObject;
}

namespace editor::dialogs {

class ColorChannelSprite;

class ColorSetupDelegate {
  public:
    virtual ~ColorSetupDelegate() = default;
    virtual void colorSetupClosed(int channel) {}
};

class ZVColorSetupLayer : public DialogPopup, public ColorSelectDelegate {
  public:
    static constexpr int kPerPage = 24;
    // Channels 1 to 999 take pages 0 to 41; the last one ends in the special channels.
    static constexpr int kPageCount = 42;

    static ZVColorSetupLayer* create(state::LevelSettingsObject* settings);
    bool init(state::LevelSettingsObject* settings);

    void setCloseOnSelect(bool close) { closeOnSelect_ = close; }
    bool getCloseOnSelect() const { return closeOnSelect_; }
    void setDelegate(ColorSetupDelegate* delegate) { delegate_ = delegate; }

    int getPage() const { return page_; }
    void showPage(int page);
    void onPage(int step);
    // The swatch at position 1..24 of the page shown.
    void selectSwatch(int position);
    static int channelAt(int page, int position) { return page * kPerPage + position; }

    ColorChannelSprite* getSwatch(int position) const { return swatches_[position - 1]; }
    engine::LabelBMFont* getSwatchLabel(int position) const { return labels_[position - 1]; }
    ui::MenuItemSpriteExtra* getPrevArrow() const { return prev_; }
    ui::MenuItemSpriteExtra* getNextArrow() const { return next_; }

    void colorSelectClosed(ColorSelectPopup* popup) override;

  protected:
    void dialogClosing() override;

  private:
    void refresh();

    engine::Ref<state::LevelSettingsObject> settings_;
    std::vector<engine::LabelBMFont*> labels_;  // children
    std::vector<ColorChannelSprite*> swatches_;
    ui::MenuItemSpriteExtra* prev_ = nullptr;
    ui::MenuItemSpriteExtra* next_ = nullptr;
    int page_ = 0;
    bool closeOnSelect_ = false;
    ColorSetupDelegate* delegate_ = nullptr;  // not owned
    int chosen_ = 0;
};

}  // namespace editor::dialogs
