#pragma once
// The frame every editor dialog is built on: the dim backdrop, the panel,
// the title, the "OK" button that closes it (as the back key does), the
// help button, and the pieces its sections are made of: number fields on
// their dark boxes, check boxes with captions, arrows and caption buttons.
// Text the dialog writes into its own fields does not come back to it as
// typing, and every field lets go of its keyboard when the dialog closes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Menu.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class ButtonSprite;
class MenuItemSpriteExtra;
class MenuItemToggler;
class TextInputNode;
class Slider;
}  // namespace ui

namespace editor::dialogs {

struct DialogSpec {
    std::string title;
    engine::Size size{300, 240};
    uint8_t dimOpacity = 150;
    std::string titleFont = "goldFont.fnt";
    float titleScale = 0.7f;
    float titleInset = 18;
    std::string helpTitle = "Help";
    std::string helpText;
    bool helpOnLeft = true;
    float helpInset = 22;     // from the panel's top and side edges to the help button's middle
    float panelDrop = 0;      // how far the panel and its help button stand below the window's centre
    float okInset = 24;       // from the panel's bottom edge to the "OK" button's middle
    bool showInstant = true;  // false: the panel scales in
};

struct FieldSpec {
    engine::Vec2 at;  // from the window's centre
    engine::Size size{50, 40};
    engine::Size box{50, 30};
    std::string allowed = "0123456789";
    int limit = 3;
    bool mixed = false;  // the placeholder reads "Mixed"
    std::string placeholder = "Num";
    bool clearAtZero = true;
    float maxWidth = 80;
    std::string boxFrame = "square02_small.png";
};

struct CheckSpec {
    std::string caption;
    engine::Vec2 at;  // from the window's centre
    bool on = false;
    float scale = 0.8f;
    float captionScale = 0.35f;
    float captionWidth = 110;
};

class DialogPopup : public ui::FramedPopup, public ui::TextInputDelegate {
  public:
    void onClose(engine::Object* sender) override;
    void textChanged(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override { textChanged(field); }
    void textInputShouldOffset(ui::TextInputNode* field, float distance) override;
    void textInputReturn(ui::TextInputNode* field) override;

    // Pressing through the dialog's own controls, for tests and the driver.
    const std::vector<ui::TextInputNode*>& fields() const { return fields_; }

  protected:
    bool initDialog(const DialogSpec& spec);
    // Told about typing; never about text the dialog wrote itself.
    virtual void fieldTyped(ui::TextInputNode* field, const std::string& text) {}
    // Runs before the fields let go and the dialog goes.
    virtual void dialogClosing() {}

    ui::TextInputNode* addField(const FieldSpec& spec);
    // The box behind a field and the caption beside a check box, for dialogs that hide them together.
    engine::Node* boxOf(ui::TextInputNode* field) const;
    engine::Node* captionOf(ui::MenuItemToggler* box) const;
    // Writes a field's text without hearing it back as typing.
    void writeField(ui::TextInputNode* field, std::string_view text);
    ui::MenuItemToggler* addCheck(const CheckSpec& spec, std::function<void()> pressed);
    ui::MenuItemSpriteExtra* addArrow(std::string_view frame, engine::Vec2 at, float scale,
                                      std::function<void()> pressed, bool flipX = false, float rotation = 0);
    ui::MenuItemSpriteExtra* addTextButton(std::string_view caption, engine::Vec2 at, int width, float scale,
                                           std::string_view font, std::string_view texture, float height,
                                           std::function<void()> pressed);
    engine::LabelBMFont* addLabel(std::string_view text, std::string_view font, float scale, engine::Vec2 at,
                                  engine::Vec2 anchor = {0.5f, 0.5f});
    ui::Slider* addSlider(engine::Vec2 at, float scale, float value, std::function<void(float)> moved,
                          bool showBar = true);
    engine::Vec2 screenPoint(engine::Vec2 fromCentre) const;
    static void showNodes(const std::vector<engine::Node*>& nodes, bool visible);

    bool writing_ = false;

  private:
    std::vector<ui::TextInputNode*> fields_;                           // children of the internal layer
    std::vector<std::pair<engine::Node*, engine::Node*>> companions_;  // a control and the node beside it
};

// A caption face ("ZV_button_01.png" or "ZV_button_04.png") swapped on a button built by addTextButton.
void setButtonFace(ui::MenuItemSpriteExtra* button, std::string_view texture);

}  // namespace editor::dialogs
