// The pulse dialog, the HSV widget and its popup, and the special channel
// picker: what they show on one trigger and on a mixed selection, and what
// reaches the saved level string.

#include <tuple>

#include "DialogFixture.h"
#include "editor/dialogs/color/ColorSelectPopup.h"
#include "editor/dialogs/color/ConfigureHSVWidget.h"
#include "editor/dialogs/color/HSVWidgetPopup.h"
#include "editor/dialogs/color/ZVColorPicker.h"
#include "editor/dialogs/color/ZVSpecialColorSelect.h"
#include "editor/dialogs/common/DialogValues.h"
#include "editor/dialogs/triggers/SetupPulsePopup.h"
#include "engine/render/LabelBMFont.h"
#include "ui/widgets/Slider.h"

namespace dialogtest {
namespace {

using editor::dialogs::ConfigureHSVWidget;
using editor::dialogs::HSVWidgetPopup;
using editor::dialogs::SetupPulsePopup;
using editor::dialogs::ZVSpecialColorSelect;

constexpr int kRed = 7, kFadeIn = 45, kHold = 46, kFadeOut = 47, kPulseMode = 48, kHSV = 49;
constexpr int kCopyChannel = 50, kTarget = 51, kPulseTarget = 52, kMainOnly = 65, kDetailOnly = 66;

TEST_F(DialogTest, PulseDialogOnOneTriggerWritesWhatIsSetUnderItsKeys) {
    EffectGameObject* pulse = trigger(1006);
    pulse->setTargetID(3);
    ui_->selectObject(pulse);
    auto* dialog = pressEdit<SetupPulsePopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(savedKeys(pulse).count(kRed));  // colour mode at opening, nothing written yet
    EXPECT_EQ(savedKeys(pulse)[kTarget], "3");

    dialog->selectPulseMode(1);
    EXPECT_FALSE(dialog->getPicker()->isVisible());
    EXPECT_TRUE(dialog->getHSVWidget()->isVisible());
    type(dialog->getTargetField(), "12");
    dialog->timeMoved(SetupPulsePopup::kHold, 0.37f);
    EXPECT_EQ(dialog->getTimeField(SetupPulsePopup::kHold)->getString(), "3.70");
    type(dialog->getTimeField(SetupPulsePopup::kFadeIn), "12.5");
    EXPECT_FLOAT_EQ(dialog->getTimeSlider(SetupPulsePopup::kFadeIn)->getValue(), 1);
    type(dialog->getTimeField(SetupPulsePopup::kFadeOut), "0");
    dialog->stepCopyChannel(1);
    dialog->stepCopyChannel(1);
    dialog->getHSVWidget()->sliderMoved(ConfigureHSVWidget::kHue, 0.75f);
    EXPECT_TRUE(pulse->settings().hsvValue.isDefault());  // the shift is written on closing
    dialog->onClose(nullptr);

    auto keys = savedKeys(pulse);
    EXPECT_EQ(keys[kTarget], "12");
    EXPECT_EQ(keys[kHold], "3.7");
    EXPECT_EQ(keys[kFadeIn], "12.5");
    EXPECT_EQ(keys.count(kFadeOut), 0u);
    EXPECT_EQ(keys[kPulseMode], "1");
    EXPECT_EQ(keys[kCopyChannel], "2");
    EXPECT_EQ(keys[kHSV].substr(0, 3), "90a");
    EXPECT_EQ(keys.count(kRed), 0u);
    EXPECT_EQ(openDialog<SetupPulsePopup>(), nullptr);
}

// Two default triggers share every value: nothing there is mixed.
TEST_F(DialogTest, PulseDialogShowsSharedZerosAndMarksOnlyRealDifferencesMixed) {
    EffectGameObject* a = trigger(1006, 100);
    EffectGameObject* b = trigger(1006, 160);
    a->settings().holdTime = 1;
    b->settings().holdTime = 2;
    b->settings().hsvValue.hue = 30;
    a->settings().tintColor = {255, 0, 0};
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<SetupPulsePopup>();
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(dialog->getTime(SetupPulsePopup::kFadeIn), 0);
    EXPECT_EQ(dialog->getTimeField(SetupPulsePopup::kFadeIn)->getString(), "0");
    EXPECT_EQ(dialog->getTimeField(SetupPulsePopup::kHold)->getString(), "Mixed");
    EXPECT_EQ(dialog->getPulseMode(), 0);
    EXPECT_TRUE(dialog->getPicker()->isVisible());
    EXPECT_EQ(dialog->getTargetType(), 0);
    EXPECT_EQ(dialog->getTargetLabel()->getString(), "Channel ID");
    EXPECT_TRUE(dialog->getHSVWidget()->getIsMixed());
    EXPECT_EQ(dialog->getCurrentColor(), engine::colors::kWhite);
    dialog->onClose(nullptr);

    EXPECT_EQ(a->settings().holdTime, 1);
    EXPECT_EQ(b->settings().holdTime, 2);
    EXPECT_EQ(a->settings().hsvValue.hue, 0);
    EXPECT_EQ(b->settings().hsvValue.hue, 30);
    EXPECT_EQ(a->settings().tintColor, (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(b->settings().tintColor, engine::colors::kWhite);
}

TEST_F(DialogTest, PulseTargetTypeDecidesWhichTargetControlsShow) {
    EffectGameObject* pulse = trigger(1006);
    pulse->setTargetID(1005);
    pulse->settings().pulseTargetType = 1;
    ui_->selectObject(pulse);
    auto* dialog = pressEdit<SetupPulsePopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(pulse->getTargetID(), 0);  // a group has no special ids, even at opening
    EXPECT_EQ(dialog->getTargetLabel()->getString(), "Group ID");
    EXPECT_FALSE(dialog->getTargetSpecialButton()->isVisible());
    EXPECT_TRUE(dialog->getMainOnlyBox()->isVisible());

    dialog->selectTargetType(0);
    EXPECT_EQ(savedKeys(pulse).count(kPulseTarget), 0u);
    EXPECT_TRUE(dialog->getTargetSpecialButton()->isVisible());
    EXPECT_FALSE(dialog->getMainOnlyBox()->isVisible());
    EXPECT_FALSE(dialog->getDetailOnlyBox()->isVisible());

    // A special target steps to 1 either way.
    for (int direction : {-1, 1}) {
        pulse->setTargetID(1003);
        dialog->onClose(nullptr);
        ui_->selectObject(pulse);
        dialog = pressEdit<SetupPulsePopup>();
        EXPECT_EQ(dialog->getTargetField()->getLabel()->getString(), "3DL");
        dialog->stepTarget(direction);
        EXPECT_EQ(pulse->getTargetID(), 1) << direction;
    }
}

// A trigger with both flags saves only one of them, so the choice would be lost.
TEST_F(DialogTest, PulseMainAndDetailOnlyNeverBothStaySet) {
    EffectGameObject* a = trigger(1006, 100);
    EffectGameObject* b = trigger(1006, 160);
    for (EffectGameObject* t : {a, b}) t->settings().pulseTargetType = 1;
    a->settings().groupSecondaryOnly = true;
    ui_->selectObjects({a, b});
    auto* dialog = pressEdit<SetupPulsePopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getDetailOnlyBox()->getIsActive());

    dialog->getMainOnlyBox()->activate();
    for (EffectGameObject* t : {a, b}) {
        auto keys = savedKeys(t);
        EXPECT_EQ(keys.count(kMainOnly), 1u);
        EXPECT_EQ(keys.count(kDetailOnly), 0u);
        EXPECT_FALSE(t->settings().groupSecondaryOnly);
    }
    dialog->getDetailOnlyBox()->activate();
    EXPECT_FALSE(dialog->getMainOnlyBox()->getIsActive());
    for (EffectGameObject* t : {a, b}) EXPECT_EQ(savedKeys(t).count(kDetailOnly), 1u);
}

TEST_F(DialogTest, PulseSpecialPickerSetsTargetAndCopyChannels) {
    EffectGameObject* pulse = trigger(1006);
    ui_->selectObject(pulse);
    auto* dialog = pressEdit<SetupPulsePopup>();
    ASSERT_NE(dialog, nullptr);

    for (int tag : {SetupPulsePopup::kTargetSpecialTag, SetupPulsePopup::kCopySpecialTag}) {
        dialog->openSpecial(tag);
        auto* picker = openDialog<ZVSpecialColorSelect>();
        ASSERT_NE(picker, nullptr);
        picker->buttonFor(1003)->activate();
        picker->onClose(nullptr);
    }
    EXPECT_EQ(pulse->getTargetID(), 1003);
    EXPECT_EQ(pulse->settings().copyColorIdx, 1003);
    EXPECT_EQ(dialog->getTargetField()->getString(), "0");
    EXPECT_EQ(dialog->getCopyField()->getLabel()->getString(), "3DL");

    dialog->openSpecial(SetupPulsePopup::kCopySpecialTag);
    openDialog<ZVSpecialColorSelect>()->select(5);  // below 1000: ignored
    openDialog<ZVSpecialColorSelect>()->onClose(nullptr);
    EXPECT_EQ(pulse->settings().copyColorIdx, 1003);
}

// The editor label a trigger may carry shows its target; triggers without
// one (most colour triggers) are passed over.
TEST_F(DialogTest, TargetChangesRewriteOnlyTheLabelsTriggersCarry) {
    // The editor gives each trigger that shows a target its label when it is placed.
    auto label = [](EffectGameObject* t) {
        return dynamic_cast<engine::LabelBMFont*>(t->getChildByTag(editor::dialogs::kTriggerLabelTag));
    };
    EffectGameObject* custom = trigger(899, 100);
    EffectGameObject* background = trigger(29, 160);
    engine::LabelBMFont* customLabel = label(custom);
    ASSERT_NE(customLabel, nullptr);
    ui_->selectObjects({custom, background});
    auto* colour = pressEdit<editor::dialogs::ColorSelectPopup>();
    ASSERT_NE(colour, nullptr);
    type(colour->getColorIDField(), "7");
    EXPECT_EQ(customLabel->getString(), "7");
    EXPECT_EQ(background->getCustomColorIdx(), 7);
    EXPECT_EQ(background->getChildByTag(editor::dialogs::kTriggerLabelTag), nullptr);
    colour->onClose(nullptr);

    EffectGameObject* pulse = trigger(1006, 220);
    engine::LabelBMFont* pulseLabel = label(pulse);
    ASSERT_NE(pulseLabel, nullptr);
    ui_->selectObject(pulse);
    auto* dialog = pressEdit<SetupPulsePopup>();
    dialog->openSpecial(SetupPulsePopup::kTargetSpecialTag);
    openDialog<ZVSpecialColorSelect>()->select(1009);
    openDialog<ZVSpecialColorSelect>()->onClose(nullptr);
    EXPECT_EQ(pulseLabel->getString(), "G2");
    dialog->stepTarget(1);
    EXPECT_EQ(pulseLabel->getString(), "1");
}

class RecordingSpecial : public editor::dialogs::ZVSpecialColorSelectDelegate {
  public:
    void colorSelectClosed(ZVSpecialColorSelect*, int channel) override { reported = channel; }
    int reported = -1;
};

TEST_F(DialogTest, SpecialPickerNamesAndReportsChannels) {
    for (auto [channel, name] :
         {std::pair{1000, "BG"}, {1003, "3DL"}, {1009, "G2"}, {1012, "Lighter"}, {1008, "NA"}, {5, "NA"}})
        EXPECT_EQ(ZVSpecialColorSelect::textForColorIdx(channel), name) << channel;
    RecordingSpecial delegate;
    auto* picker = ZVSpecialColorSelect::create(1003, &delegate);
    picker->show();
    EXPECT_EQ(picker->buttonFor(1007), nullptr);  // light background is not offered
    picker->onClose(nullptr);
    EXPECT_EQ(delegate.reported, 1003);
}

TEST_F(DialogTest, HSVWidgetSlidersAndLabels) {
    auto* widget = ConfigureHSVWidget::create({}, false);
    // slider, position, absolute mode, value, label
    for (auto [which, position, absolute, value, label] :
         {std::tuple{ConfigureHSVWidget::kHue, 0.75f, false, 90.0f, "Hue: +90"},
          {ConfigureHSVWidget::kHue, 0.1f, false, -144.0f, "Hue: -144"},
          {ConfigureHSVWidget::kSaturation, 0.333f, false, 0.66f, "Saturation: x0.66"},
          {ConfigureHSVWidget::kSaturation, 0.333f, true, -0.34f, "Saturation: -0.34"},
          {ConfigureHSVWidget::kBrightness, 0.9f, true, 0.8f, "Brightness: +0.80"}}) {
        widget->onReset();
        if (absolute) widget->pressAbsolute(which);
        widget->sliderMoved(which, position);
        const auto& hsv = widget->getHSVVal();
        float got = which == ConfigureHSVWidget::kHue          ? hsv.hue
                    : which == ConfigureHSVWidget::kSaturation ? hsv.saturation
                                                               : hsv.brightness;
        EXPECT_FLOAT_EQ(got, value) << label;
        EXPECT_EQ(widget->getLabel(which)->getString(), label);
    }
    widget->onReset();
    widget->pressAbsolute(ConfigureHSVWidget::kBrightness);
    EXPECT_EQ(widget->getHSVVal().brightness, 0);
    EXPECT_FLOAT_EQ(widget->getSlider(ConfigureHSVWidget::kBrightness)->getValue(), 0.5f);
    widget->pressAbsolute(ConfigureHSVWidget::kBrightness);
    EXPECT_EQ(widget->getHSVVal().brightness, 1);
}

class RecordingHSV : public editor::dialogs::HSVWidgetPopupDelegate {
  public:
    void hsvPopupClosed(HSVWidgetPopup*, const platform::HSVValue& value) override {
        ++calls;
        last = value;
    }
    int calls = 0;
    platform::HSVValue last;
};

TEST_F(DialogTest, HSVPopupReportsOnlyATouchedShift) {
    RecordingHSV delegate;
    auto* untouched = HSVWidgetPopup::create(editor::dialogs::kMixedHSV, &delegate, "");
    untouched->show();
    EXPECT_EQ(untouched->getTitleLabel()->getString(), "Setup HSV");
    EXPECT_EQ(untouched->getWidget()->getLabel(ConfigureHSVWidget::kHue)->getString(), "Hue: Mixed");
    untouched->onClose(nullptr);
    EXPECT_EQ(delegate.calls, 0);

    auto* touched = HSVWidgetPopup::create(editor::dialogs::kMixedHSV, &delegate, "Base HSV");
    touched->show();
    touched->getWidget()->sliderMoved(ConfigureHSVWidget::kSaturation, 0.25f);
    touched->onClose(nullptr);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_FLOAT_EQ(delegate.last.saturation, 0.5f);
    EXPECT_EQ(delegate.last.hue, 0);
}

}  // namespace
}  // namespace dialogtest
