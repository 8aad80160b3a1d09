#include "editor/dialogs/triggers/SetupPulsePopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/color/ConfigureHSVWidget.h"
#include "editor/dialogs/common/DialogValues.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/Slider.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
// These values are both the index of a button in its pair and the number stored in the triggers'
// settings.
constexpr int kColorMode = 0, kHSVMode = 1;
constexpr int kChannelTarget = 0, kGroupTarget = 1;
// Numbered channels end at 999 and special ones start right after, so isSpecial is false for 999
// and true for 1000.
constexpr int kMaxChannel = 999, kFirstSpecial = 1000;

constexpr float kTitleShift = -65;
// The colour and HSV area, left of centre.
constexpr Vec2 kAreaAt{-85, 57};
constexpr engine::Size kAreaPanel{260, 130};
// The swatches at the area's top left; Copy and Paste at its top right,
// inside its rounded edge.
constexpr Vec2 kSwatchAt{-105, 43}, kCopyAt{95, 43};
constexpr uint8_t kAreaOpacity = 75;
constexpr Vec2 kHSVAt{-125, 62};
constexpr float kHSVScale = 0.65f;
constexpr Vec2 kCopyRowAt{27, 55};
// The right column: pulse mode, target type and the target.
// The right column stands clear of the panel's rim.
constexpr float kColumnX = 157, kChoiceGap = 35;
constexpr float kModeY = 120, kTypeY = 70, kChoiceDrop = 22;
constexpr Vec2 kTargetAt{kColumnX, -10};
constexpr float kTargetCaptionRise = 30;
constexpr Vec2 kMainOnlyAt{110, -50};
constexpr float kDetailDrop = 30;
// The three times, lower left.
constexpr float kTimeSliderX = -105, kTimeSliderScale = 0.8f, kTimeTopY = -30, kTimeRowGap = 27;
constexpr float kTimeLabelRise = 12, kTimeFieldX = 25;
constexpr engine::Color3B kTimeBoxTint{108, 60, 36};
constexpr Vec2 kTouchAt{-200, -125};
constexpr float kSpawnGap = 90;

constexpr const char* kTimeNames[] = {"Fade In: ", "Hold: ", "Fade Out: "};

bool isSpecial(int channel) {
    return channel >= kFirstSpecial;
}
}  // namespace

SetupPulsePopup* SetupPulsePopup::create(objects::EffectGameObject* single,
                                         const std::vector<objects::GameObject*>& list) {
    return engine::create<SetupPulsePopup>(single, list);
}

// Shared values show, 0 included; only a real difference is mixed.
void SetupPulsePopup::determineStartValues() {
    const Triggers& t = targets_;
    activation_.readFrom(t);
    mainDetail_.readFrom(t);
    start_ = t.common([](auto& o) { return o.settings().tintColor; }).value_or(engine::colors::kWhite);
    // A mixed HSV value gets its own marker, which is handed to the widget; dialogClosing later
    // asks the widget whether it is still mixed.
    hsv_ = t.common([](auto& o) { return o.settings().hsvValue; }).value_or(kMixedHSV);
    targetID_ = t.common([](auto& o) { return o.getTargetID(); }).value_or(0);
    copyChannel_ = t.common([](auto& o) { return o.settings().copyColorIdx; }).value_or(0);
    times_[kFadeIn] = t.common([](auto& o) { return o.settings().fadeInTime; }).value_or(kMixedTime);
    times_[kHold] = t.common([](auto& o) { return o.settings().holdTime; }).value_or(kMixedTime);
    times_[kFadeOut] = t.common([](auto& o) { return o.settings().fadeOutTime; }).value_or(kMixedTime);
    pulseMode_ = t.common([](auto& o) { return o.settings().pulseMode; }).value_or(kUndecided);
    targetType_ = t.common([](auto& o) { return o.settings().pulseTargetType; }).value_or(kUndecided);
}

bool SetupPulsePopup::init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list) {
    targets_ = Triggers(single, list);
    DialogSpec spec;
    spec.title = "Setup Pulse Effect";
    spec.titleScale = 0.8f;
    spec.titleInset = 18;  // clear of the panel's rim
    spec.size = {450, 310};
    spec.dimOpacity = 200;
    spec.okInset = 25;
    spec.helpTitle = "Pulse Effect";
    spec.helpText =
        "<cy>Applies a temporary color effect to a group or channel.</c>\n- <cg>Color Mode tints the target "
        "to "
        "the selected color.</c>\n<cl>HSV Mode modifies the base colors Hue, saturation and brightness</c>\n"
        "<cp>HSV mode can optionally use another color as the base (Color ID)</c>\n<cg>Target Type target a "
        "channel or a group.</c>\n <cy>You can toggle the group to target main, detail or both colors.</c>";
    if (targets_.empty() || !initDialog(spec)) return false;
    getTitleLabel()->setPositionX(getTitleLabel()->getPositionX() + kTitleShift);
    writing_ = true;
    // Must run before any control is built, because the picker, widget, boxes and sliders below
    // take their start values from these members.
    determineStartValues();

    // Colour mode: the picker on its dark panel.
    engine::Scale9Sprite* area = engine::Scale9Sprite::create("square02_001.png");
    area->setContentSize(kAreaPanel);
    area->setOpacity(kAreaOpacity);
    area->setPosition(screenPoint(kAreaAt));
    internalLayer_->addChild(area);
    // Nodes added to colorNodes_ or hsvNodes_ are shown and hidden by selectPulseMode. A new
    // control for one mode has to join its list, or it stays visible in the other.
    colorNodes_.push_back(area);
    buildPicker({kAreaAt, 0.8f, kAreaAt + kSwatchAt, kAreaAt + kCopyAt}, start_, colorNodes_);

    // HSV mode: the widget and the channel whose colour it starts from.
    hsvWidget_ = ConfigureHSVWidget::create(hsv_, false);
    hsvWidget_->setScale(kHSVScale);
    hsvWidget_->setPosition(screenPoint(kHSVAt));
    internalLayer_->addChild(hsvWidget_);
    hsvNodes_.push_back(hsvWidget_);
    copyRow_ = addChannelRow(
        "Color ID", kCopyRowAt, kTargetCaptionRise, {50, 40}, [this](int d) { stepCopyChannel(d); },
        [this] { openSpecial(kCopySpecialTag); });
    copyRow_.field->setTag(5);
    hsvNodes_.insert(hsvNodes_.end(), copyRow_.nodes.begin(), copyRow_.nodes.end());

    // Pulse mode and target type.
    addLabel("Pulse Mode", "goldFont.fnt", 0.5f, {kColumnX, kModeY});
    addLabel("Target Type", "goldFont.fnt", 0.5f, {kColumnX, kTypeY});
    const char* modeNames[] = {"Color", "HSV"};
    const char* typeNames[] = {"Channel", "Group"};
    for (int i = 0; i < 2; ++i) {
        float x = kColumnX + (i == 0 ? -kChoiceGap : kChoiceGap);
        modeButtons_[i] = addTextButton(modeNames[i], {x, kModeY - kChoiceDrop}, 45, 0.45f, "bigFont.fnt",
                                        "ZV_button_04.png", 25, [this, i] { selectPulseMode(i); });
        typeButtons_[i] = addTextButton(typeNames[i], {x, kTypeY - kChoiceDrop}, 45, 0.45f, "bigFont.fnt",
                                        "ZV_button_04.png", 25, [this, i] { selectTargetType(i); });
        modeButtons_[i]->setTag(i);
        typeButtons_[i]->setTag(i);
    }
    targetRow_ = addChannelRow(
        "", kTargetAt, kTargetCaptionRise, {50, 30}, [this](int d) { stepTarget(d); },
        [this] { openSpecial(kTargetSpecialTag); }, 0.45f);
    targetRow_.field->setTag(4);
    // Relies on the caption label being the first node of the row. It is created empty, and
    // selectTargetType fills it in according to the type.
    targetLabel_ = dynamic_cast<engine::LabelBMFont*>(targetRow_.nodes.front());

    mainBox_ = addCheck({"Main\nOnly", kMainOnlyAt, mainDetail_.first(), 0.7f, 0.3f},
                        [this] { mainDetail_.pressFirst(targets_); });
    detailBox_ =
        addCheck({"Detail\nOnly", kMainOnlyAt - Vec2(0, kDetailDrop), mainDetail_.second(), 0.7f, 0.3f},
                 [this] { mainDetail_.pressSecond(targets_); });
    mainDetail_.setBoxes(mainBox_, detailBox_);
    // The captions are separate nodes, so they are listed too; otherwise they would remain on
    // screen when the boxes are hidden.
    groupNodes_ = {mainBox_, captionOf(mainBox_), detailBox_, captionOf(detailBox_)};

    // The three times.
    for (int i = 0; i < 3; ++i) {
        // The rows run downwards in the order of the time constants, at y -30, -57 and -84.
        float y = kTimeTopY - i * kTimeRowGap;
        // The mixed marker is negative and no real time, so the slider rests at 0 while the field
        // shows "Mixed".
        timeSliders_[i] = addSlider({kTimeSliderX, y}, kTimeSliderScale,
                                    times_[i] == kMixedTime ? 0 : sliderForTime(times_[i]),
                                    [this, i](float v) { timeMoved(i, v); });
        timeSliders_[i]->getThumb()->setTag(i + 1);
        // The x of the bar's right end: its centre plus half the scaled width. A bar 200 wide
        // would give -105 + 200 * 0.8 / 2 = -25. The caption is anchored on its right edge there.
        float right = kTimeSliderX + timeSliders_[i]->getBarWidth() * kTimeSliderScale / 2;
        addLabel(kTimeNames[i], "goldFont.fnt", 0.5f, {right, y + kTimeLabelRise}, {1, 0.5f});
        FieldSpec f;
        f.at = {kTimeFieldX, y};
        f.size = {50, 20};
        f.box = {60, 20};
        f.allowed = "0123456789.";
        f.limit = 4;
        f.mixed = times_[i] == kMixedTime;
        timeFields_[i] = addField(f);
        timeFields_[i]->setTag(8 + i);
        boxOf(timeFields_[i])->setColor(kTimeBoxTint);
        showTime(i, false);
    }

    touchBox_ = addCheck({"Touch\nTriggered", kTouchAt, activation_.touch(), 0.7f, 0.3f},
                         [this] { activation_.pressTouch(targets_); });
    spawnBox_ = addCheck({"Spawn\nTriggered", kTouchAt + Vec2(kSpawnGap, 0), activation_.spawn(), 0.7f, 0.3f},
                         [this] { activation_.pressSpawn(targets_); });
    activation_.setBoxes(touchBox_, spawnBox_);

    // Both calls run while initialising_ is still true. Otherwise merely opening the dialog on a
    // mixed selection would store kUndecided in every trigger and wipe out their different modes
    // and types.
    selectPulseMode(pulseMode_);
    selectTargetType(targetType_);
    // Comes after selectTargetType, which may have reset a special target to 0.
    showChannel(targetRow_.field, targetID_);
    showChannel(copyRow_.field, copyChannel_);
    initialising_ = false;
    writing_ = false;
    return true;
}

void SetupPulsePopup::showTime(int which, bool force) {
    float t = times_[which];
    // An exact float comparison works here because the marker is assigned as it stands and never
    // calculated.
    writeField(timeFields_[which], t == kMixedTime ? "Mixed" : timeText(t, force));
}

void SetupPulsePopup::writeTime(int which, float seconds) {
    times_[which] = seconds;
    targets_.each([&](objects::EffectGameObject& t) {
        // The order must match kFadeIn, kHold and kFadeOut, since which indexes this array as well
        // as times_.
        float* fields[] = {&t.settings().fadeInTime, &t.settings().holdTime, &t.settings().fadeOutTime};
        *fields[which] = seconds;
    });
}

void SetupPulsePopup::selectPulseMode(int mode) {
    // Any other number becomes kUndecided, which matches neither button index: both buttons get
    // the plain face, and the colour and HSV areas are both hidden.
    pulseMode_ = mode == kColorMode || mode == kHSVMode ? mode : kUndecided;
    for (int i = 0; i < 2; ++i)
        setButtonFace(modeButtons_[i], i == pulseMode_ ? "ZV_button_02.png" : "ZV_button_04.png");
    showNodes(colorNodes_, pulseMode_ == kColorMode);
    showNodes(hsvNodes_, pulseMode_ == kHSVMode);
    if (!initialising_)
        targets_.each([&](objects::EffectGameObject& t) { t.settings().pulseMode = pulseMode_; });
}

void SetupPulsePopup::selectTargetType(int type) {
    targetType_ = type == kChannelTarget || type == kGroupTarget ? type : kUndecided;
    for (int i = 0; i < 2; ++i)
        setButtonFace(typeButtons_[i], i == targetType_ ? "ZV_button_02.png" : "ZV_button_04.png");
    targetLabel_->setString(targetType_ == kChannelTarget ? "Channel ID"
                            : targetType_ == kGroupTarget ? "Group ID"
                                                          : "ID");
    // Only a channel can have a special id, so the button is hidden and disabled for a group and
    // for an undecided type alike.
    targetRow_.special->setVisible(targetType_ == kChannelTarget);
    targetRow_.special->setEnabled(targetType_ == kChannelTarget);
    showNodes(groupNodes_, targetType_ == kGroupTarget);
    // A group has no special ids; this holds even while the dialog is built.
    if (targetType_ == kGroupTarget && isSpecial(targetID_)) {
        // Switching to a group with target 1005, for example, sets the target to 0 on the
        // triggers, in their labels and in the field. A numbered target such as 12 is kept and now
        // read as a group.
        targetID_ = 0;
        targets_.each([](objects::EffectGameObject& t) { t.setTargetID(0); });
        refreshTriggerLabels();
        showChannel(targetRow_.field, targetID_);
    }
    if (!initialising_)
        targets_.each([&](objects::EffectGameObject& t) { t.settings().pulseTargetType = targetType_; });
}

void SetupPulsePopup::colorPicked(engine::Color3B color) {
    // Written straight to the triggers; start_ keeps the colour the dialog opened with.
    targets_.each([&](objects::EffectGameObject& t) { t.settings().tintColor = color; });
}

void SetupPulsePopup::timeMoved(int which, float value) {
    // Rounds to a tenth by formatting and reading the text back, so the stored time equals the one
    // decimal shown: a position worth 1.26 s is stored as 1.3.
    writeTime(which, readReal(fmt::format("{:.1f}", value * kSliderSeconds)));
    showTime(which, true);
}

void SetupPulsePopup::refreshTriggerLabels() {
    // Special ids are labelled with their name text, numbered ones with the plain number.
    // targetID_ must be up to date before this is called.
    std::string text = isSpecial(targetID_) ? ZVSpecialColorSelect::textForColorIdx(targetID_)
                                            : fmt::format("{}", targetID_);
    targets_.each([&](objects::EffectGameObject& t) { setTriggerLabel(t, text); });
}

void SetupPulsePopup::writeTarget(int target) {
    targetID_ = target;
    targets_.each([&](objects::EffectGameObject& t) { t.setTargetID(targetID_); });
    refreshTriggerLabels();
}

void SetupPulsePopup::stepTarget(int direction) {
    // Stepping from a special id starts over at 0: from 1005, up gives 1, and down gives -1, which
    // is limited to 1. The lower limit of 1 also means that a mixed target, held as 0, becomes 1
    // in either direction.
    int from = isSpecial(targetID_) ? 0 : targetID_;
    writeTarget(std::clamp(from + direction, 1, kMaxChannel));
    showChannel(targetRow_.field, targetID_);
}

void SetupPulsePopup::writeCopyChannel(int channel) {
    copyChannel_ = channel;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().copyColorIdx = copyChannel_; });
}

void SetupPulsePopup::stepCopyChannel(int direction) {
    int from = isSpecial(copyChannel_) ? 0 : copyChannel_;
    // Unlike the target, the copy channel may be 0. From a special id, up gives 1 and down gives
    // 0.
    writeCopyChannel(std::clamp(from + direction, 0, kMaxChannel));
    showChannel(copyRow_.field, copyChannel_);
}

void SetupPulsePopup::openSpecial(int tag) {
    // The picker opens on the current id of the row that asked for it and reports back to this
    // dialog through colorSelectClosed.
    ZVSpecialColorSelect* picker =
        ZVSpecialColorSelect::create(tag == kCopySpecialTag ? copyChannel_ : targetID_, this);
    // Both rows share one callback, so the tag is what tells it which row the answer belongs to.
    picker->setTag(tag);
    picker->show();
}

void SetupPulsePopup::colorSelectClosed(ZVSpecialColorSelect* picker, int channel) {
    // A result below 1000 is no special channel and leaves both rows as they were.
    if (!isSpecial(channel)) return;
    if (picker->getTag() == kCopySpecialTag) {
        writeCopyChannel(channel);
        showChannel(copyRow_.field, channel);
    } else if (picker->getTag() == kTargetSpecialTag) {
        writeTarget(channel);
        showChannel(targetRow_.field, channel);
    }
}

void SetupPulsePopup::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    for (int i = 0; i < 3; ++i)
        if (field == timeFields_[i]) {
            // Negative input becomes 0, which also keeps typed times apart from the mixed marker.
            // Typed values are not rounded to tenths as slider values are: 0.25 is stored as read.
            writeTime(i, std::max(0.0f, readReal(text)));
            // Follows the typed time; the field itself is not rewritten here.
            timeSliders_[i]->setValue(sliderForTime(times_[i]));
            return;
        }
    // Typed targets stay within 1 to 999 and copy channels within 0 to 999: a typed 1500 becomes
    // 999, so special ids come from the picker and not from typing.
    if (field == targetRow_.field)
        writeTarget(std::clamp(readInt(text), 1, kMaxChannel));
    else if (field == copyRow_.field)
        writeCopyChannel(std::clamp(readInt(text), 0, kMaxChannel));
}

void SetupPulsePopup::dialogClosing() {
    // A widget that is still mixed has no single value to give, so each trigger keeps its own HSV.
    if (hsvWidget_->getIsMixed()) return;
    platform::HSVValue hsv = hsvWidget_->getHSVVal();
    // Written whatever the pulse mode is, since the widget exists in colour mode too and is merely
    // hidden.
    targets_.each([&](objects::EffectGameObject& t) { t.settings().hsvValue = hsv; });
}

}  // namespace editor::dialogs
