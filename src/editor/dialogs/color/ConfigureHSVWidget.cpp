/*
 * Edits one HSV shift through three sliders, two boxes that choose between adding and multiplying,
 * and a reset button. value_ holds the shift; controls change it and updateLabels then redraws
 * texts and boxes from it. While mixed_ is set the labels say "Mixed" and value_ is only a
 * placeholder, so the owner has to ask getIsMixed before using the value. Any edit clears that
 * flag for all three parts at once.
 */
#include "editor/dialogs/color/ConfigureHSVWidget.h"

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Sprites.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr engine::Size kBackground{270, 160};
constexpr uint8_t kBackgroundOpacity = 75;
constexpr float kTopLabelY = 66, kRowDrop = 50, kSliderDrop = 25;
constexpr float kLabelScale = 0.5f, kSliderScale = 0.8f;
constexpr float kBoxX = -95, kBoxScale = 0.6f, kBoxTouchMult = 1.5f;
constexpr Vec2 kResetAt{119, 64};
constexpr float kHueSpan = 360, kHueHalf = 180;

// Asked one step before the dialog that holds it, so its boxes are not
// taken by the dialog's own menu.
class WidgetMenu : public engine::Menu {
  public:
    static WidgetMenu* create() { return engine::create<WidgetMenu>(); }
    void registerWithTouchDispatcher() override {
        engine::TouchDispatcher& d = engine::Director::get()->getTouchDispatcher();
        // With forced priorities the number is taken at registration, from the dispatcher's
        // current target priority; otherwise the menu's own priority applies.
        d.addTargetedDelegate(this, d.getForcePrio() ? d.getTargetPrio() - 1 : getTouchPriority(), true);
    }
};

std::string partText(std::string_view name, float v, bool absolute) {
    // An added amount shows its sign and a factor shows an x: 0.25 becomes "+0.25" or "x0.25". A
    // negative amount brings its own minus, so no sign is put before it.
    std::string sign = absolute ? (v > 0 ? "+" : "") : "x";
    return fmt::format("{}: {}{:.2f}", name, sign, v);
}
}  // namespace

ConfigureHSVWidget* ConfigureHSVWidget::create(const platform::HSVValue& value, bool noBackground) {
    return engine::create<ConfigureHSVWidget>(value, noBackground);
}

bool ConfigureHSVWidget::init(const platform::HSVValue& value, bool noBackground) {
    if (!Node::init()) return false;
    if (!noBackground) {
        engine::Scale9Sprite* bg = engine::Scale9Sprite::create("square02_001.png");
        bg->setContentSize(kBackground);
        bg->setOpacity(kBackgroundOpacity);
        addChild(bg);
    }
    menu_ = WidgetMenu::create();
    menu_->setPosition({0, 0});
    addChild(menu_, 1);
    // The index is both the row and the part being edited, so it must agree with kHue, kSaturation
    // and kBrightness, which index the same arrays.
    for (int i = 0; i < 3; ++i) {
        float y = kTopLabelY - i * kRowDrop;
        labels_[i] = engine::LabelBMFont::create("", "goldFont.fnt");
        labels_[i]->setScale(kLabelScale);
        labels_[i]->setPosition({0, y});
        addChild(labels_[i]);
        sliders_[i] = ui::Slider::create(
            [this, i](engine::Object*) {
                // sliders_[i] is assigned only after create returns, so a callback during creation
                // is ignored.
                if (sliders_[i]) sliderMoved(i, sliders_[i]->getValue());
            },
            kSliderScale);
        sliders_[i]->setPosition({0, y - kSliderDrop});
        sliders_[i]->getThumb()->setTag(i + 1);
        addChild(sliders_[i]);
    }
    for (int which : {kSaturation, kBrightness}) {
        engine::Sprite* off = ui::spriteNamed("ZV_checkOff_001.png");
        engine::Sprite* on = ui::spriteNamed("ZV_checkOn_001.png");
        off->setScale(kBoxScale);
        on->setScale(kBoxScale);
        ui::MenuItemToggler* box =
            ui::MenuItemToggler::create(off, on, [this, which](engine::Object*) { pressAbsolute(which); });
        // The tick is set by updateLabels from value_, so the box must not flip itself as well.
        box->setDontToggle(true);
        box->setSizeMult(kBoxTouchMult);
        box->setPosition({kBoxX, kTopLabelY - which * kRowDrop});
        menu_->addChild(box);
        (which == kSaturation ? satBox_ : briBox_) = box;
    }
    reset_ = ui::MenuItemSpriteExtra::create(ui::spriteNamed("ZV_resetBtn_001.png"), nullptr,
                                             [this](engine::Object*) { onReset(); });
    reset_->setPosition(kResetAt);
    menu_->addChild(reset_);

    value_ = value;
    // The hue alone marks a mixed value. The marker is replaced by a default shift so that the
    // sliders get usable positions.
    if (value.hue == kMixedHSV.hue) {
        value_ = {};
        mixed_ = true;
    }
    updateSliders();
    updateLabels();
    return true;
}

void ConfigureHSVWidget::sliderMoved(int which, float position) {
    if (which == kHue) {
        // Maps 0..1 to -180..180 and cuts to whole degrees towards zero: 0.75 gives 90, and the
        // middle gives 0.
        value_.hue = static_cast<float>(static_cast<int>(position * kHueSpan - kHueHalf));
    } else {
        float v = roundTwo(position);
        // The same position means different things in the two modes: 0.75 is +0.5 when adding
        // (range -1 to 1) and x1.5 when multiplying (range 0 to 2).
        bool absolute = which == kSaturation ? value_.absoluteSaturation : value_.absoluteBrightness;
        (which == kSaturation ? value_.saturation : value_.brightness) = absolute ? v * 2 - 1 : v * 2;
    }
    mixed_ = false;
    updateLabels();
}

void ConfigureHSVWidget::pressAbsolute(int which) {
    bool& absolute = which == kSaturation ? value_.absoluteSaturation : value_.absoluteBrightness;
    // The old number makes no sense in the other mode, so the part restarts at the value that
    // changes nothing: 0 when adding, 1 when multiplying. Both lie at the slider's middle, hence
    // the fixed 0.5 below.
    absolute = !absolute;
    (which == kSaturation ? value_.saturation : value_.brightness) = absolute ? 0.0f : 1.0f;
    sliders_[which]->setValue(0.5f);
    // If the value was mixed, the two parts not touched now count as well, with the defaults set
    // in init.
    mixed_ = false;
    updateLabels();
}

void ConfigureHSVWidget::onReset() {
    value_ = {};
    mixed_ = false;
    updateSliders();
    updateLabels();
}

void ConfigureHSVWidget::updateSliders() {
    sliders_[kHue]->setValue((value_.hue + kHueHalf) / kHueSpan);
    // The inverse of the mapping in sliderMoved: an added 0.5 gives (0.5 + 1) / 2 = 0.75, and a
    // factor of 1.5 gives 0.75 too. Change both together, or the thumbs will jump when a stored
    // shift is loaded.
    auto position = [](float v, bool absolute) { return absolute ? (v + 1) / 2 : v / 2; };
    sliders_[kSaturation]->setValue(position(value_.saturation, value_.absoluteSaturation));
    sliders_[kBrightness]->setValue(position(value_.brightness, value_.absoluteBrightness));
}

void ConfigureHSVWidget::updateLabels() {
    // The boxes are set before the mixed case returns, so they follow value_ there too.
    satBox_->toggle(value_.absoluteSaturation);
    briBox_->toggle(value_.absoluteBrightness);
    if (mixed_) {
        labels_[kHue]->setString("Hue: Mixed");
        labels_[kSaturation]->setString("Saturation: Mixed");
        labels_[kBrightness]->setString("Brightness: Mixed");
        return;
    }
    int hue = static_cast<int>(value_.hue);
    // Only a positive hue gets a plus; 0 is shown bare and a negative one has its own minus.
    labels_[kHue]->setString(fmt::format("Hue: {}{}", hue > 0 ? "+" : "", hue));
    labels_[kSaturation]->setString(partText("Saturation", value_.saturation, value_.absoluteSaturation));
    labels_[kBrightness]->setString(partText("Brightness", value_.brightness, value_.absoluteBrightness));
}

}  // namespace editor::dialogs
