#pragma once
// Assigns colour channels to placed objects: for the base and the detail
// part a custom channel, a player colour, the light background or the
// object's default, an HSV shift per part, copying and pasting the colour
// state, browsing the channel pages and editing the chosen channel; and for
// a text object its text.

#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/HSVWidgetPopup.h"
#include "editor/dialogs/color/ZVColorSetupLayer.h"
#include "editor/dialogs/common/DialogPopup.h"
#include "editor/dialogs/common/EditedTargets.h"

#include <optional>

namespace objects {
class ZVSpriteColor;
}

namespace editor::dialogs {

class ColorChannelSprite;

class CustomizeObjectLayer : public DialogPopup,
                             public HSVWidgetPopupDelegate,
                             public ColorSelectDelegate,
                             public ColorSetupDelegate {
  public:
    static constexpr int kBase = 1, kDetail = 2, kText = 3;
    static constexpr int kPlusTag = 1008;
    static constexpr int kMixed = -1;
    static constexpr int kMinPlus = 10, kMaxChannel = 999;

    static CustomizeObjectLayer* create(objects::GameObject* single,
                                        const std::vector<objects::GameObject*>& list);
    bool init(objects::GameObject* single, const std::vector<objects::GameObject*>& list);

    void onSelectMode(int part);
    // A channel button: 0 (default), 1..9, 1005..1007, or kPlusTag for the "+" channel.
    void onChannelButton(int tag);
    void stepPlus(int step);
    void onNextFree();
    void onBrowse();
    void onHSV(int tag);
    void onEditSwatch();
    void onCopy();
    void onPaste();
    void onResetText();
    // Breaks the text object into one object a letter.
    void onSplit();

    // The current part's channel: the effective one, or the one chosen
    // (0 when that is the default); kMixed when the selection differs.
    int getActiveMode(bool chosen) const;
    int getPart() const { return part_; }
    int getPlusChannel() const { return plus_; }
    int getHighlighted() const { return highlighted_; }
    ui::MenuItemSpriteExtra* getModeButton(int part) const { return modeButtons_[part - 1]; }
    ui::MenuItemSpriteExtra* getChannelButton(int tag) const;
    ui::MenuItemSpriteExtra* getHSVButton(int part) const { return hsvButtons_[part - 1]; }
    ui::MenuItemSpriteExtra* getCopyButton() const { return copyButton_; }
    ui::MenuItemSpriteExtra* getPasteButton() const { return pasteButton_; }
    ui::TextInputNode* getPlusField() const { return plusField_; }
    ui::TextInputNode* getTextField() const { return textField_; }
    engine::Node* getEditSwatch() const { return swatchButton_; }
    engine::LabelBMFont* getChannelLabel() const { return channelLabel_; }

    void hsvPopupClosed(HSVWidgetPopup* popup, const platform::HSVValue& value) override;
    void colorSelectClosed(ColorSelectPopup* popup) override;
    void colorSetupClosed(int channel) override;
    void textInputOpened(ui::TextInputNode* field) override;

  protected:
    void fieldTyped(ui::TextInputNode* field, const std::string& text) override;
    void dialogClosing() override;

  private:
    template <class F>
    void eachRecord(int part, F f) const;
    // Copy, Paste and Browse beside the panel, or above it in a narrow window.
    void placeSideButtons(engine::Size win);
    void writeChannel(int channel);
    void chooseChannel(int channel);
    void refresh();
    void updateCurrentSelection();
    void highlight(int tag, bool rewriteField);
    void updateHSVButtons();
    void updateSwatch();
    std::optional<platform::HSVValue> commonShift(int part) const;

    EditedTargets<objects::GameObject> targets_;
    int part_ = kBase;
    int plus_ = kMinPlus;
    int highlighted_ = kMixed;
    bool hasBase_ = false, hasDetail_ = false;
    objects::GameObject* textObject_ = nullptr;    // the single text object, if that is what is edited
    engine::LabelBMFont* channelLabel_ = nullptr;  // children
    ui::MenuItemSpriteExtra* modeButtons_[3] = {};
    ui::MenuItemSpriteExtra* hsvButtons_[2] = {};
    std::vector<std::pair<int, ui::MenuItemSpriteExtra*>> channelButtons_;
    ui::MenuItemSpriteExtra* copyButton_ = nullptr;
    ui::MenuItemSpriteExtra* pasteButton_ = nullptr;
    ui::MenuItemSpriteExtra* browseButton_ = nullptr;
    ui::TextInputNode* plusField_ = nullptr;
    std::vector<engine::Node*> plusNodes_;  // the field, its box and arrows
    ui::TextInputNode* textField_ = nullptr;
    ColorChannelSprite* swatch_ = nullptr;
    ui::MenuItemSpriteExtra* swatchButton_ = nullptr;
    std::vector<engine::Node*> colorNodes_, textNodes_;
};

}  // namespace editor::dialogs
