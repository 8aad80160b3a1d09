#pragma once
// Three sliders that edit an HSV shift: the hue in whole degrees, and the
// saturation and brightness as factors or, in their absolute modes, as
// amounts added. Given the mixed marker it shows "Mixed" until the first
// change, and its owner writes nothing while it still does.

#include "engine/nodes/Node.h"
#include "platform/toolbox/HSVValue.h"

namespace engine {
class LabelBMFont;
class Menu;
}  // namespace engine
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
class Slider;
}  // namespace ui

namespace editor::dialogs {

class ConfigureHSVWidget : public engine::Node {
  public:
    static ConfigureHSVWidget* create(const platform::HSVValue& value, bool noBackground);
    using engine::Node::init;
    bool init(const platform::HSVValue& value, bool noBackground);

    const platform::HSVValue& getHSVVal() const { return value_; }
    bool getIsMixed() const { return mixed_; }

    // What the controls do, for the dialogs' tests and the driver.
    void sliderMoved(int which, float position);
    void pressAbsolute(int which);
    void onReset();
    ui::Slider* getSlider(int which) const { return sliders_[which]; }
    engine::LabelBMFont* getLabel(int which) const { return labels_[which]; }
    ui::MenuItemToggler* getAbsoluteBox(int which) const { return which == kSaturation ? satBox_ : briBox_; }
    ui::MenuItemSpriteExtra* getResetButton() const { return reset_; }

    static constexpr int kHue = 0, kSaturation = 1, kBrightness = 2;

  private:
    void updateSliders();
    void updateLabels();

    platform::HSVValue value_;
    bool mixed_ = false;
    engine::LabelBMFont* labels_[3] = {};  // children
    ui::Slider* sliders_[3] = {};
    ui::MenuItemToggler* satBox_ = nullptr;
    ui::MenuItemToggler* briBox_ = nullptr;
    ui::MenuItemSpriteExtra* reset_ = nullptr;
    engine::Menu* menu_ = nullptr;
};

}  // namespace editor::dialogs
