#pragma once
// What the colour and pulse dialogs share: the picker with its two swatches
// (the colour now and the colour at opening) and the Copy and Paste buttons
// of the editor's colour clipboard, and the copy channel row ("Channel ID"
// or "Color ID": a field between two arrows). Picked colours are handed to
// the dialog only once it has opened, so opening writes nothing.

#include "editor/dialogs/color/ZVColorPicker.h"
#include "editor/dialogs/common/DialogPopup.h"

namespace engine {
class Sprite;
}

namespace editor::dialogs {

// A channel field between two arrows under its caption, with the button that
// opens the special channel picker.
struct ChannelRow {
    ui::TextInputNode* field = nullptr;
    ui::MenuItemSpriteExtra* special = nullptr;
    std::vector<engine::Node*> nodes;  // caption, field, its box, arrows and special button
};

struct PickerLayout {
    engine::Vec2 picker;  // from the window's centre
    float scale = 1;
    engine::Vec2 swatch;  // the current swatch; the opening one is 30 below
    engine::Vec2 copy;    // "Copy"; "Paste" is 40 below
    float buttonScale = 0.6f;
};

class ColorDialogBase : public DialogPopup, public ColorPickerDelegate {
  public:
    void colorValueChanged(engine::Color3B color) override;
    void show() override;

    ZVColorPicker* getPicker() const { return picker_; }
    engine::Color3B getCurrentColor() const { return current_; }
    engine::Color3B getOpeningColor() const { return opening_; }
    engine::Sprite* getCurrentSwatch() const { return currentSwatch_; }
    engine::Sprite* getOpeningSwatch() const { return openingSwatch_; }
    void onCopyColor();
    void onPasteColor();

  protected:
    // Told about every picked colour once the dialog shows.
    virtual void colorPicked(engine::Color3B color) = 0;
    // The nodes belong to `modeNodes`, so a mode switch can hide them.
    void buildPicker(const PickerLayout& layout, engine::Color3B start,
                     std::vector<engine::Node*>& modeNodes);
    // The arrows tell `step` -1 or +1.
    ChannelRow addChannelRow(std::string_view caption, engine::Vec2 at, float captionRise,
                             engine::Vec2 specialOffset, const std::function<void(int)>& step,
                             std::function<void()> special, float captionScale = 0.5f);
    // A channel's number, or "0" with the short name of a special channel.
    void showChannel(ui::TextInputNode* field, int channel);

    bool blockColor_ = true;

  private:
    ZVColorPicker* picker_ = nullptr;  // children
    engine::Sprite* currentSwatch_ = nullptr;
    engine::Sprite* openingSwatch_ = nullptr;
    engine::Color3B current_ = engine::colors::kWhite;
    engine::Color3B opening_ = engine::colors::kWhite;
};

}  // namespace editor::dialogs
