#include "editor/dialogs/color/ColorSelectPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/common/DialogValues.h"
#include "engine/render/LabelBMFont.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/Slider.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
constexpr int kBackgroundTrigger = 29, kCustomColorTrigger = 899;
constexpr int kOpacityTriggers[] = {744, 899, 915};
constexpr int kMaxChannel = 999;
constexpr float kBoxX = -205;
constexpr float kSliderScale = 0.55f;
constexpr Vec2 kFadeAt{-70, -62}, kOpacityAt{110, -40};
constexpr float kSliderDrop = 24;
constexpr Vec2 kChannelAt{150, 50}, kColorIdAt{150, -108};
constexpr float kArrowGap = 50;

bool hasOpacity(int id) {
    return std::find(std::begin(kOpacityTriggers), std::end(kOpacityTriggers), id) !=
           std::end(kOpacityTriggers);
}
int playerLinkOf(const objects::EffectGameObject& t) {
    return t.settings().copyPlayerColor1 ? 1 : t.settings().copyPlayerColor2 ? 2 : 0;
}
std::string opacityText(float o) {
    return fmt::format("Opacity: {:.2f}", o);
}
}  // namespace

ColorSelectPopup* ColorSelectPopup::create(objects::EffectGameObject* single,
                                           const std::vector<objects::GameObject*>& list) {
    return engine::create<ColorSelectPopup>(single, list);
}

void ColorSelectPopup::determineStartValues() {
    const Triggers& t = targets_;
    activation_.readFrom(t);
    copyOpacity_ = t.all([](auto& o) { return o.settings().copyOpacity; });
    blending_ = t.all([](auto& o) { return o.settings().customColorBlend; });
    tintGroundOffered_ = t.all([](auto& o) { return o.getObjectKey() == kBackgroundTrigger; });
    tintGround_ = tintGroundOffered_ && t.all([](auto& o) { return o.settings().tintGround; });
    opacityOffered_ = t.any([](auto& o) { return hasOpacity(o.getObjectKey()); });
    colorIdOffered_ = t.any([](auto& o) { return o.getObjectKey() == kCustomColorTrigger; });
    // A player colour shows while no two triggers follow different ones;
    // triggers that follow none do not count.
    bool mixed = false, first = true;
    t.each([&](objects::EffectGameObject& o) {
        int link = playerLinkOf(o);
        if (first) {
            custom_ = link;
            first = false;
        } else if (!mixed && link != 0 && link != custom_) {
            mixed = true;
            custom_ = 0;
        }
    });
    // Shared values show, 0 included; mixed ones fall back to neutral values.
    duration_ = t.common([](auto& o) { return o.settings().effectDuration; }).value_or(0.0f);
    opacity_ = t.common([](auto& o) { return o.settings().targetOpacity; }).value_or(1.0f);
    start_ = t.common([](auto& o) { return o.settings().tintColor; }).value_or(engine::colors::kWhite);
    targetChannel_ = t.common([](auto& o) { return o.getCustomColorIdx(); }).value_or(0);
    copyChannel_ = t.common([](auto& o) { return o.settings().copyColorIdx; }).value_or(0);
    hsv_ = t.common([](auto& o) { return o.settings().hsvValue; }).value_or(kMixedHSV);
    copyMode_ = copyChannel_ != 0;
}

bool ColorSelectPopup::init(objects::EffectGameObject* single,
                            const std::vector<objects::GameObject*>& list) {
    targets_ = Triggers(single, list);
    DialogSpec spec;
    spec.title = "Select Color";
    spec.titleScale = 0.9f;
    spec.size = {450, 300};
    spec.dimOpacity = 150;
    spec.helpTitle = "Color Effect help";
    spec.helpOnLeft = false;
    spec.helpText =
        "<cg>Change attributes of the color channel</c>\n<cy>Copy color inherits the color from another "
        "channel.</c>\n<cl>Color ID changes the target channel this trigger controls.</c>";
    if (targets_.empty() || !initDialog(spec)) return false;
    writing_ = true;
    determineStartValues();

    buildPicker({{0, 36}, 0.9f, {-120, 110}, {185, 110}}, start_, colorNodes_);

    p1Box_ = addCheck({"Player\nColor 1", {kBoxX, 75}, custom_ == 1, 0.7f}, [this] { pressPlayerColor(1); });
    p2Box_ = addCheck({"Player\nColor 2", {kBoxX, 45}, custom_ == 2, 0.7f}, [this] { pressPlayerColor(2); });
    copyColorBox_ = addCheck({"Copy Color", {kBoxX, 15}, copyMode_, 0.7f}, [this] { pressCopyColor(); });
    if (tintGroundOffered_)
        tintBox_ = addCheck({"Tint\nGround", {kBoxX, -15}, tintGround_, 0.7f}, [this] { pressTintGround(); });
    touchBox_ = addCheck({"Touch\nTrigger", {kBoxX, -100}, activation_.touch(), 0.7f},
                         [this] { activation_.pressTouch(targets_); });
    spawnBox_ = addCheck({"Spawn\nTrigger", {kBoxX, -128}, activation_.spawn(), 0.7f},
                         [this] { activation_.pressSpawn(targets_); });
    activation_.setBoxes(touchBox_, spawnBox_);

    // Fade time.
    addLabel("Fade Time: ", "goldFont.fnt", 0.55f, kFadeAt, {1, 0.5f});
    FieldSpec fade;
    fade.at = kFadeAt + Vec2(30, 0);
    fade.allowed = "0123456789.";
    fade.limit = 5;
    fadeField_ = addField(fade);
    fadeSlider_ = addSlider(kFadeAt + Vec2(0, -kSliderDrop), kSliderScale, sliderForTime(duration_),
                            [this](float v) { fadeMoved(v); });
    writeField(fadeField_, timeText(duration_, false));

    if (opacityOffered_) {
        opacityLabel_ = addLabel(opacityText(opacity_), "goldFont.fnt", 0.55f, kOpacityAt);
        opacitySlider_ = addSlider(kOpacityAt + Vec2(0, -kSliderDrop), kSliderScale, opacity_,
                                   [this](float v) { opacityMoved(v); });
        blendBox_ = addCheck({"Blending", {kBoxX, -45}, blending_, 0.7f}, [this] { pressBlending(); });
    }

    // The channel to copy, shown only in copy mode.
    copyNodes_.push_back(addLabel("Channel ID", "goldFont.fnt", 0.5f, kChannelAt + Vec2(0, 30)));
    FieldSpec channel;
    channel.at = kChannelAt;
    channelField_ = addField(channel);
    copyNodes_.push_back(channelField_);
    copyNodes_.push_back(boxOf(channelField_));
    copyNodes_.push_back(addArrow("edit_leftBtn_001.png", kChannelAt - Vec2(kArrowGap, 0), 1.1f,
                                  [this] { stepCopyChannel(-1); }));
    copyNodes_.push_back(addArrow("edit_rightBtn_001.png", kChannelAt + Vec2(kArrowGap, 0), 1.1f,
                                  [this] { stepCopyChannel(1); }));
    copyOpacityBox_ = addCheck({"Copy\nOpacity", kChannelAt + Vec2(-40, -40), copyOpacity_, 0.7f},
                               [this] { pressCopyOpacity(); });
    copyNodes_.push_back(copyOpacityBox_);
    copyNodes_.push_back(captionOf(copyOpacityBox_));

    if (colorIdOffered_) {
        addLabel("Color ID", "goldFont.fnt", 0.5f, kColorIdAt + Vec2(0, 22));
        FieldSpec id;
        id.at = kColorIdAt;
        colorIdField_ = addField(id);
        addArrow("edit_leftBtn_001.png", kColorIdAt - Vec2(kArrowGap, 0), 1.1f, [this] { stepColorID(-1); });
        addArrow("edit_rightBtn_001.png", kColorIdAt + Vec2(kArrowGap, 0), 1.1f, [this] { stepColorID(1); });
        writeField(colorIdField_, targetChannel_ ? fmt::format("{}", targetChannel_) : "");
    }
    showCopyMode();
    writing_ = false;
    return true;
}

void ColorSelectPopup::showCopyMode() {
    showNodes(colorNodes_, !copyMode_);
    showNodes(copyNodes_, copyMode_);
    writeField(channelField_, fmt::format("{}", copyChannel_));
}

void ColorSelectPopup::colorPicked(engine::Color3B color) {
    targets_.each([&](objects::EffectGameObject& t) { t.settings().tintColor = color; });
}

void ColorSelectPopup::fadeMoved(float value) {
    duration_ = value * kSliderSeconds;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
    writeField(fadeField_, timeText(duration_, false));
}

void ColorSelectPopup::opacityMoved(float value) {
    opacity_ = snapOpacity(value);
    targets_.each([&](objects::EffectGameObject& t) { t.settings().targetOpacity = opacity_; });
    opacityLabel_->setString(opacityText(opacity_));
}

void ColorSelectPopup::pressPlayerColor(int player) {
    custom_ = custom_ == player ? 0 : player;
    targets_.each([&](objects::EffectGameObject& t) {
        t.settings().copyPlayerColor1 = custom_ == 1;
        t.settings().copyPlayerColor2 = custom_ == 2;
    });
    p1Box_->toggle(custom_ == 1);
    p2Box_->toggle(custom_ == 2);
}

void ColorSelectPopup::pressBlending() {
    blending_ = !blending_;
    targets_.each([&](objects::EffectGameObject& t) { t.setCustomColorBlend(blending_); });
    blendBox_->toggle(blending_);
}

void ColorSelectPopup::pressTintGround() {
    tintGround_ = !tintGround_;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().tintGround = tintGround_; });
    tintBox_->toggle(tintGround_);
}

void ColorSelectPopup::pressCopyOpacity() {
    copyOpacity_ = !copyOpacity_;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().copyOpacity = copyOpacity_; });
    copyOpacityBox_->toggle(copyOpacity_);
}

void ColorSelectPopup::pressCopyColor() {
    copyMode_ = !copyMode_;
    copyColorBox_->toggle(copyMode_);
    writeCopyChannel(0);
    showCopyMode();
}

// A trigger never copies the channel it drives.
void ColorSelectPopup::writeCopyChannel(int channel) {
    copyChannel_ = channel;
    targets_.each([&](objects::EffectGameObject& t) {
        t.settings().copyColorIdx = t.getTargetColorIndex() == channel ? 0 : channel;
    });
}

void ColorSelectPopup::stepCopyChannel(int direction) {
    int from = copyChannel_ > kMaxChannel ? 0 : copyChannel_;
    writeCopyChannel(std::clamp(from + direction, 0, kMaxChannel));
    writeField(channelField_, fmt::format("{}", copyChannel_));
}

void ColorSelectPopup::writeColorID(int channel) {
    targetChannel_ = std::clamp(channel, 1, kMaxChannel);
    targets_.each([&](objects::EffectGameObject& t) {
        t.setCustomColorIdx(targetChannel_);
        setTriggerLabel(t, targetChannel_);
    });
}

void ColorSelectPopup::stepColorID(int direction) {
    writeColorID(targetChannel_ + direction);
    writeField(colorIdField_, fmt::format("{}", targetChannel_));
}

void ColorSelectPopup::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    if (field == fadeField_) {
        duration_ = roundTwo(readReal(text));
        targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
        fadeSlider_->setValue(sliderForTime(duration_));
    } else if (field == channelField_) {
        writeCopyChannel(std::clamp(readInt(text), 0, kMaxChannel));
    } else if (field == colorIdField_) {
        writeColorID(readInt(text));
    }
}

void ColorSelectPopup::dialogClosing() {
    if (delegate_) delegate_->colorSelectClosed(this);
}

}  // namespace editor::dialogs
