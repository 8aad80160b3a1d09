/*
 * Builds the dialog for move triggers and carries each edit to all the selected triggers at once.
 * init reads one shared value per setting, or kMixed where the triggers differ, then lays out the
 * controls and fills them. After that a slider, arrow, lock box or typed text updates the cached
 * member, writes it to the targets and refreshes the matching control where there is one. Offsets
 * are stored in level units but shown in points, so they pass through kUnitsPerPoint on the way in
 * and out.
 */
#include "editor/dialogs/triggers/ZVMoveCommandLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/effects/GroupCommandObject.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/Slider.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr float kAxisX = 105, kAxisY = 95, kFieldGap = 45, kSliderDrop = 32, kLockGap = 60;
constexpr float kSliderScale = 0.8f;
constexpr float kEasingY = 10, kEasingNameDrop = 30, kEasingArrowGap = 100, kEasingWidth = 150;
constexpr float kTimeY = -60;
constexpr Vec2 kTouchAt{-196, -110};
constexpr float kSpawnDrop = 25;
constexpr Vec2 kTargetAt{170, -80};
constexpr float kTargetArrowGap = 40, kTargetCaptionRise = 75;
constexpr int kSliderSpanPoints = 200;
constexpr int kMinTarget = 1;

int unitsOf(float stored) {
    return static_cast<int>(stored);
}
}  // namespace

ZVMoveCommandLayer* ZVMoveCommandLayer::create(objects::EffectGameObject* single,
                                               const std::vector<objects::GameObject*>& list) {
    return engine::create<ZVMoveCommandLayer>(single, list);
}

int ZVMoveCommandLayer::posFromSliderValue(float value) {
    return static_cast<int>(std::floor((value - 0.5f) * kSliderSpanPoints)) * kUnitsPerPoint;
}

// The way back: 150 units are 50 points, and 50 / 200 + 0.5 is 0.75. A larger offset can be typed
// but only pins the knob to an end: 900 units give 2.0, clamped to 1.
float ZVMoveCommandLayer::sliderValueFromPos(int units) {
    // Without this test kMixed would count as a huge negative offset and put the knob at 0 instead
    // of the middle.
    if (units == kMixed) return 0.5f;
    float v = static_cast<float>(units / kUnitsPerPoint) / kSliderSpanPoints + 0.5f;
    return std::clamp(v, 0.0f, 1.0f);
}

bool ZVMoveCommandLayer::init(objects::EffectGameObject* single,
                              const std::vector<objects::GameObject*>& list) {
    targets_ = Triggers(single, list);
    DialogSpec spec;
    spec.title = "Setup move command";
    spec.titleFont = "bigFont.fnt";
    spec.titleScale = 0.6f;
    spec.titleInset = 15;
    spec.size = {430, 310};
    spec.dimOpacity = 200;
    spec.okInset = 25;
    spec.helpTitle = "Move command help";
    spec.helpOnLeft = false;
    spec.helpText =
        "Move a target group. <cy>10 points</c> = <cp>1 grid step</c>.\n<cy>- Move commands stack</c>\n<cl>- "
        "Lock to player x/y will make the blocks move the same speed as the player for the set "
        "duration.</c>\n<cg>- Easing modifies the movement acceleration</c>";
    // An empty selection fails before initDialog runs, so no dialog is built with nothing to edit.
    if (targets_.empty() || !initDialog(spec)) return false;
    writing_ = true;

    // common gives a value only when the targets agree on it; value_or turns disagreement into
    // kMixed, which the code below tests before it shows or converts a number.
    duration_ = targets_.common([](auto& t) { return t.settings().effectDuration; }).value_or(kMixed);
    easing_ = targets_.common([](auto& t) { return t.settings().moveCommandEasing; }).value_or(kMixed);
    moveX_ = targets_.common([](auto& t) { return unitsOf(t.settings().moveCommandPos.x); }).value_or(kMixed);
    moveY_ = targets_.common([](auto& t) { return unitsOf(t.settings().moveCommandPos.y); }).value_or(kMixed);
    target_ = targets_.common([](auto& t) { return t.getTargetID(); }).value_or(kMixed);
    // A lock box has no mixed state: it starts checked only if all targets have the lock.
    lockX_ = targets_.all([](auto& t) { return t.settings().moveLockX; });
    lockY_ = targets_.all([](auto& t) { return t.settings().moveLockY; });
    // Must come before the two activation boxes are made, as they take their first state from
    // touch() and spawn().
    activation_.readFrom(targets_);

    // Move time.
    addLabel("Move Time: ", "goldFont.fnt", 0.7f, {0, kTimeY}, {1, 0.5f});
    FieldSpec time;
    time.at = {kFieldGap, kTimeY};
    time.box = {70, 30};
    time.allowed = "0123456789.";
    time.limit = 4;
    time.maxWidth = 200;
    time.mixed = duration_ == kMixed;
    timeField_ = addField(time);
    // A mixed time has no place on the slider, so the knob starts at 0 rather than at a position
    // worked out from kMixed.
    timeSlider_ = addSlider(
        {0, kTimeY - kSliderDrop}, kSliderScale, duration_ == kMixed ? 0 : sliderForTime(duration_),
        [this](float v) { timeMoved(v); }, false);

    // Easing.
    addLabel("Easing", "goldFont.fnt", 0.8f, {0, kEasingY});
    easingLabel_ = addLabel("", "bigFont.fnt", 0.7f, {0, kEasingY - kEasingNameDrop});
    addArrow("ZV_arrow_01_001.png", {-kEasingArrowGap, kEasingY - kEasingNameDrop}, 0.7f,
             [this] { stepEasing(-1); });
    addArrow(
        "ZV_arrow_01_001.png", {kEasingArrowGap, kEasingY - kEasingNameDrop}, 0.7f, [this] { stepEasing(1); },
        true);

    // The two axes, each with its field, slider and lock.
    for (bool yAxis : {false, true}) {
        // false is the x axis on the left, true the y axis on the right. The lambdas below capture
        // yAxis by value, so each control still knows its axis after the loop has ended.
        float x = yAxis ? kAxisX : -kAxisX;
        addLabel(yAxis ? "Move Y:" : "Move X:", "goldFont.fnt", 0.7f, {x, kAxisY}, {1, 0.5f});
        FieldSpec f;
        f.at = {x + kFieldGap, kAxisY};
        f.size = {60, 40};
        f.box = {70, 30};
        f.allowed = "0123456789-";
        f.limit = 5;
        f.mixed = (yAxis ? moveY_ : moveX_) == kMixed;
        (yAxis ? yField_ : xField_) = addField(f);
        (yAxis ? ySlider_ : xSlider_) = addSlider(
            {x, kAxisY - kSliderDrop}, kSliderScale, sliderValueFromPos(yAxis ? moveY_ : moveX_),
            [this, yAxis](float v) { axisMoved(yAxis, v); }, false);
        CheckSpec lock{yAxis ? "Lock to player Y" : "Lock to player X",
                       {x - kLockGap, kAxisY - kLockGap},
                       yAxis ? lockY_ : lockX_,
                       0.7f,
                       0.4f};
        (yAxis ? lockYBox_ : lockXBox_) = addCheck(lock, [this, yAxis] { pressLock(yAxis); });
    }

    touchBox_ = addCheck({"Touch Triggered", kTouchAt, activation_.touch(), 0.7f, 0.4f},
                         [this] { activation_.pressTouch(targets_); });
    spawnBox_ = addCheck({"Spawn Triggered", kTouchAt - Vec2(0, kSpawnDrop), activation_.spawn(), 0.7f, 0.4f},
                         [this] { activation_.pressSpawn(targets_); });
    // Handed over once both boxes exist: the press callbacks pass only the targets, so activation_
    // has to know the boxes itself.
    activation_.setBoxes(touchBox_, spawnBox_);

    // Target group.
    addLabel("Target\nGroup ID", "goldFont.fnt", 0.5f, kTargetAt + Vec2(0, kTargetCaptionRise));
    FieldSpec target;
    target.at = kTargetAt;
    target.mixed = target_ == kMixed;
    targetField_ = addField(target);
    addArrow(
        "edit_leftBtn_001.png", kTargetAt + Vec2(0, kTargetArrowGap), 1.4f, [this] { stepTarget(1); }, false,
        90);
    addArrow(
        "edit_rightBtn_001.png", kTargetAt - Vec2(0, kTargetArrowGap), 1.4f, [this] { stepTarget(-1); },
        false, 90);

    // A mixed target leaves the text empty; printing it would show the marker -99999 as if it were
    // a group.
    writeField(targetField_, target_ == kMixed ? "" : fmt::format("{}", target_));
    for (bool yAxis : {false, true}) {
        int units = yAxis ? moveY_ : moveX_;
        writeField(yAxis ? yField_ : xField_,
                   units == kMixed ? "" : fmt::format("{}", units / kUnitsPerPoint));
    }
    updateDurLabel(false);
    showEasing();
    writing_ = false;
    return true;
}

void ZVMoveCommandLayer::updateDurLabel(bool force) {
    writeField(timeField_, duration_ == kMixed ? "Mixed" : timeText(duration_, force));
}

void ZVMoveCommandLayer::showEasing() {
    easingLabel_->setString(easing_ == kMixed ? "Mixed" : gameplay::easeToText(easing_));
    easingLabel_->limitLabelWidth(kEasingWidth, 0.7f, 0);
}

void ZVMoveCommandLayer::timeMoved(float value) {
    // A drag gives all targets one time, which also ends a mixed state.
    duration_ = value * kSliderSeconds;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
    updateDurLabel(true);
}

void ZVMoveCommandLayer::writeAxis(bool yAxis, int units) {
    (yAxis ? moveY_ : moveX_) = units;
    targets_.each([&](objects::EffectGameObject& t) {
        // Taken by reference, so that the assignment below lands in the trigger's own settings and
        // not in a copy.
        engine::Vec2& pos = t.settings().moveCommandPos;
        (yAxis ? pos.y : pos.x) = static_cast<float>(units);
    });
}

void ZVMoveCommandLayer::axisMoved(bool yAxis, float value) {
    // Converted once, so that the stored units and the points shown in the field come from the
    // same number.
    int units = posFromSliderValue(value);
    writeAxis(yAxis, units);
    writeField(yAxis ? yField_ : xField_, fmt::format("{}", units / kUnitsPerPoint));
}

void ZVMoveCommandLayer::stepEasing(int direction) {
    // Steps stop at 0 and kMaxEasing instead of wrapping round. From kMixed either arrow lands on
    // 0, because -99999 plus or minus 1 is clamped up.
    easing_ = std::clamp(easing_ + direction, 0, kMaxEasing);
    targets_.each([&](objects::EffectGameObject& t) { t.settings().moveCommandEasing = easing_; });
    showEasing();
}

void ZVMoveCommandLayer::writeTarget(int target) {
    // Serves both typing and the arrows: 0 or a negative number becomes kMinTarget, and so does
    // the first step away from kMixed.
    target_ = std::clamp(target, kMinTarget, kMaxTargetID);
    targets_.each([&](objects::EffectGameObject& t) {
        t.setTargetID(target_);
        // The label on the trigger was made with the old number, so it has to be set along with
        // the target.
        setTriggerLabel(t, target_);
    });
}

void ZVMoveCommandLayer::stepTarget(int direction) {
    writeTarget(target_ + direction);
    writeField(targetField_, fmt::format("{}", target_));
}

void ZVMoveCommandLayer::pressLock(bool yAxis) {
    // A reference to the member itself: flipping it updates the cached state from which the
    // targets and the box are then set.
    bool& lock = yAxis ? lockY_ : lockX_;
    lock = !lock;
    targets_.each([&](objects::EffectGameObject& t) {
        (yAxis ? t.settings().moveLockY : t.settings().moveLockX) = lock;
    });
    (yAxis ? lockYBox_ : lockXBox_)->toggle(lock);
}

void ZVMoveCommandLayer::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    if (field == timeField_) {
        // Only the slider follows here. Writing the rounded time back into the field would change
        // the text while the user is still typing it.
        duration_ = roundTwo(readReal(text));
        targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
        timeSlider_->setValue(sliderForTime(duration_));
    } else if (field == xField_ || field == yField_) {
        bool yAxis = field == yField_;
        // The field holds points, so a typed 10 is stored as 30 units.
        int units = readInt(text) * kUnitsPerPoint;
        writeAxis(yAxis, units);
        (yAxis ? ySlider_ : xSlider_)->setValue(sliderValueFromPos(units));
    } else if (field == targetField_) {
        writeTarget(readInt(text));
    }
}

}  // namespace editor::dialogs
