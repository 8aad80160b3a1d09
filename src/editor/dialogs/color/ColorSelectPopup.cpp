/*
 * Edits either a set of colour triggers or one channel of a level's colour store, and a null
 * channels_ is what marks the trigger form. init loads the start values through
 * determineStartValues or readChannel, then builds only the controls that apply, so several
 * control pointers stay null in some forms. Each press, slider move or typed value updates a
 * member and is written at once, mostly through write(), which picks the right target. The HSV
 * shift is the exception: it stays in its widget until dialogClosing. copyMode_ decides whether
 * the picker nodes or the copy nodes are visible.
 */
#include "editor/dialogs/color/ColorSelectPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/dialogs/color/ConfigureHSVWidget.h"
#include "editor/dialogs/common/DialogValues.h"
#include "engine/render/LabelBMFont.h"
#include "objects/core/ObjectIds.h"
#include "state/seams/LevelColorChannels.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"
#include "ui/widgets/Slider.h"

namespace editor::dialogs {

using engine::Vec2;

namespace {
namespace ObjectId = objects::ObjectId;
// The colour triggers that also set an opacity.
constexpr int kOpacityTriggers[] = {ObjectId::Line3DColorTrigger, ObjectId::ColorTrigger,
                                    ObjectId::LineColorTrigger};
constexpr int kMaxChannel = 999, kFirstSpecial = 1000;
constexpr int kLineChannel = 1002, kLine3DChannel = 1003;
constexpr float kChannelPickerY = 20, kTriggerPickerY = 36;
constexpr float kHSVScale = 0.85f, kHSVX = -38;
// A channel stores -1 for "follows no player", while custom_ uses 0 for the same state;
// readChannel and pressPlayerColor convert between the two.
constexpr int kNoPlayerLink = -1;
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
    // Player 1 wins if both flags are set, so the result is always a single 0, 1 or 2.
    return t.settings().copyPlayerColor1 ? 1 : t.settings().copyPlayerColor2 ? 2 : 0;
}
// Channels whose definition carries an opacity and blending.
bool channelHasOpacity(int channel) {
    // Channels 1, 999, 1002 and 1003 pass; 0, 1000 and 1001 do not.
    return (channel >= 1 && channel <= kMaxChannel) || channel == kLineChannel || channel == kLine3DChannel;
}
std::string opacityText(float o) {
    return fmt::format("Opacity: {:.2f}", o);
}
}  // namespace

ColorSelectPopup* ColorSelectPopup::create(objects::EffectGameObject* single,
                                           const std::vector<objects::GameObject*>& list) {
    return engine::create<ColorSelectPopup>(single, list, nullptr, 0);
}

ColorSelectPopup* ColorSelectPopup::create(state::LevelColorChannels* channels, int channel) {
    // A null store must stop here: passed on to init, it would be taken for the trigger form.
    if (!channels) return nullptr;
    return engine::create<ColorSelectPopup>(nullptr, std::vector<objects::GameObject*>{}, channels, channel);
}

template <class OnTrigger, class OnChannel>
void ColorSelectPopup::write(OnTrigger onTrigger, OnChannel onChannel) {
    if (!channels_) {
        targets_.each(onTrigger);
        return;
    }
    // Works on a whole record: it is read fresh, changed by the callback in the fields it cares
    // about, and stored back. Settings the callback does not touch therefore keep their current
    // values. The number is stamped on so that the record goes back under channel_.
    state::ColorChannelData data = channels_->colorChannel(channel_);
    data.channel = channel_;
    onChannel(data);
    channels_->setColorChannel(data);
}

void ColorSelectPopup::readChannel() {
    state::ColorChannelData a = channels_->colorChannel(channel_);
    // Any link other than 1 or 2, including -1, becomes 0, so neither player box is ticked.
    custom_ = a.playerLink == 1 || a.playerLink == 2 ? a.playerLink : 0;
    custom2_ = a.blending;
    opacity_ = a.fromOpacity;
    start_ = a.fromColor;
    duration_ = 0;
    copyChannel_ = a.copiedChannel;
    copyOpacity_ = a.copyOpacity;
    hsv_ = a.hsv;
    opacityOffered_ = channelHasOpacity(channel_);
    copyMode_ = copyChannel_ != 0;
}

// Reduces many triggers to one set of start values. It only reads the colour settings, so opening
// the dialog on differing triggers does not level them; a value becomes common once its control is
// used.
void ColorSelectPopup::determineStartValues() {
    const Triggers& t = targets_;
    activation_.readFrom(t);
    copyOpacity_ = t.all([](auto& o) { return o.settings().copyOpacity; });
    custom2_ = t.all([](auto& o) { return o.settings().customColorBlend; });
    // Ground tinting is offered only if every trigger is a background colour trigger, whereas one
    // fitting trigger is enough to offer opacity or the colour ID.
    tintGroundOffered_ = t.all([](auto& o) { return o.getObjectKey() == ObjectId::BackgroundColorTrigger; });
    tintGround_ = tintGroundOffered_ && t.all([](auto& o) { return o.settings().tintGround; });
    opacityOffered_ = t.any([](auto& o) { return hasOpacity(o.getObjectKey()); });
    colorIdOffered_ = t.any([](auto& o) { return o.getObjectKey() == ObjectId::ColorTrigger; });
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
    // Differing shifts become kMixedHSV, which the HSV widget recognises by its hue and which
    // keeps dialogClosing from overwriting them.
    hsv_ = t.common([](auto& o) { return o.settings().hsvValue; }).value_or(kMixedHSV);
    // Triggers copying channels 3 and 5 have no common value, so copyChannel_ is 0 and the dialog
    // opens with the picker, just as if nothing were copied.
    copyMode_ = copyChannel_ != 0;
}

bool ColorSelectPopup::init(objects::EffectGameObject* single, const std::vector<objects::GameObject*>& list,
                            state::LevelColorChannels* channels, int channel) {
    targets_ = Triggers(single, list);
    channels_ = channels;
    // The index is kept inside the store's tables: -1 becomes 0, and a number past the end becomes
    // the last slot. The trigger form passes 0 and does not use it.
    channel_ = std::clamp(channel, 0, state::kColorChannelSlots - 1);
    bool onTriggers = !channels_;
    DialogSpec spec;
    spec.title = "Select Color";
    spec.titleScale = 0.9f;
    spec.titleInset = 19;  // the large title stays clear of the panel's rim
    spec.size = {450, 300};
    spec.dimOpacity = 150;
    spec.helpTitle = "Color Effect help";
    spec.helpText =
        "<cg>Change attributes of the color channel</c>\n<cy>Copy color inherits the color from another "
        "channel.</c>\n<cl>Color ID changes the target channel this trigger controls.</c>";
    // An empty trigger set is refused before any window is built. The channel form has no triggers
    // by design, so the test applies only to the other form.
    if ((onTriggers && targets_.empty()) || !initDialog(spec)) return false;
    // Stays set until all fields hold their start values, including the channel field that
    // showCopyMode fills at the end.
    writing_ = true;
    if (onTriggers)
        determineStartValues();
    else
        readChannel();

    // The HSV widget below uses the same height, as it takes the picker's place in copy mode.
    float pickerY = onTriggers ? kTriggerPickerY : kChannelPickerY;
    // Needs start_, so it has to come after the start values are loaded. The picker, swatches,
    // Copy and Paste end up in colorNodes_.
    buildPicker({{0, pickerY}, 0.9f, {-120, 110}, {185, 110}}, start_, colorNodes_);

    p1Box_ = addCheck({"Player\nColor 1", {kBoxX, 75}, custom_ == 1, 0.7f}, [this] { pressPlayerColor(1); });
    p2Box_ = addCheck({"Player\nColor 2", {kBoxX, 45}, custom_ == 2, 0.7f}, [this] { pressPlayerColor(2); });
    copyColorBox_ = addCheck({"Copy Color", {kBoxX, 15}, copyMode_, 0.7f}, [this] { pressCopyColor(); });
    // readChannel leaves tintGroundOffered_ false, so this box exists only on triggers. That is
    // why pressTintGround can write to targets_ directly.
    if (tintGroundOffered_)
        tintBox_ = addCheck({"Tint\nGround", {kBoxX, -15}, tintGround_, 0.7f}, [this] { pressTintGround(); });
    if (onTriggers) {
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
    }

    // The label, slider and blending box exist only under this condition, and opacityMoved and
    // pressBlending use them without a null check. Blending is thus offered exactly when opacity
    // is.
    if (opacityOffered_) {
        opacityLabel_ = addLabel(opacityText(opacity_), "goldFont.fnt", 0.55f, kOpacityAt);
        opacitySlider_ = addSlider(kOpacityAt + Vec2(0, -kSliderDrop), kSliderScale, opacity_,
                                   [this](float v) { opacityMoved(v); });
        blendBox_ = addCheck({"Blending", {kBoxX, -45}, custom2_, 0.7f}, [this] { pressBlending(); });
    }

    // The channel to copy and the shift applied to its colour, shown only in copy mode.
    hsvWidget_ = ConfigureHSVWidget::create(hsv_, false);
    hsvWidget_->setScale(kHSVScale);
    hsvWidget_->setPosition(screenPoint({kHSVX, pickerY}));
    internalLayer_->addChild(hsvWidget_);
    copyNodes_.push_back(hsvWidget_);
    ChannelRow row = addChannelRow(
        "Channel ID", kChannelAt, 30, {kArrowGap, 30}, [this](int d) { stepCopyChannel(d); },
        [this] { openSpecial(); });
    channelField_ = row.field;
    channelField_->setTag(4);
    specialButton_ = row.special;
    copyNodes_.insert(copyNodes_.end(), row.nodes.begin(), row.nodes.end());
    copyOpacityBox_ = addCheck({"Copy\nOpacity", kChannelAt + Vec2(-40, -40), copyOpacity_, 0.7f},
                               [this] { pressCopyOpacity(); });
    copyNodes_.push_back(copyOpacityBox_);
    // A box's caption is a separate node; left out of the list, it would stay visible when the box
    // is hidden.
    copyNodes_.push_back(captionOf(copyOpacityBox_));

    // These nodes join neither list, so the target channel can be changed in both modes.
    if (onTriggers && colorIdOffered_) {
        addLabel("Color ID", "goldFont.fnt", 0.5f, kColorIdAt + Vec2(0, 22));
        FieldSpec id;
        id.at = kColorIdAt;
        colorIdField_ = addField(id);
        addArrow("edit_leftBtn_001.png", kColorIdAt - Vec2(kArrowGap, 0), 1.1f, [this] { stepColorID(-1); });
        addArrow("edit_rightBtn_001.png", kColorIdAt + Vec2(kArrowGap, 0), 1.1f, [this] { stepColorID(1); });
        // 0 stands for triggers without a common target and is shown as an empty field, since a
        // real target is 1 to 999.
        writeField(colorIdField_, targetChannel_ ? fmt::format("{}", targetChannel_) : "");
    }
    // Comes last because it needs both node lists complete and channelField_ in place.
    showCopyMode();
    writing_ = false;
    return true;
}

void ColorSelectPopup::showCopyMode() {
    showNodes(colorNodes_, !copyMode_);
    showNodes(copyNodes_, copyMode_);
    showChannel(channelField_, copyChannel_);
}

// Reached only after show() has cleared blockColor_. Triggers with mixed colours start the picker
// at white, and without that block the white would be written into all of them.
void ColorSelectPopup::colorPicked(engine::Color3B color) {
    write([&](objects::EffectGameObject& t) { t.settings().tintColor = color; },
          [&](state::ColorChannelData& a) { a.fromColor = color; });
}

void ColorSelectPopup::fadeMoved(float value) {
    // The slider's position is a fraction of kSliderSeconds. The field is rewritten afterwards so
    // both controls show the same time.
    duration_ = value * kSliderSeconds;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
    writeField(fadeField_, timeText(duration_, false));
}

void ColorSelectPopup::opacityMoved(float value) {
    // Snapped before it is stored, so the label shows the very value that was written.
    opacity_ = snapOpacity(value);
    write([&](objects::EffectGameObject& t) { t.settings().targetOpacity = opacity_; },
          [&](state::ColorChannelData& a) { a.fromOpacity = opacity_; });
    opacityLabel_->setString(opacityText(opacity_));
}

void ColorSelectPopup::pressPlayerColor(int player) {
    // Pressing the active player again switches the link off. From 1, pressing 2 gives 2, and
    // pressing 2 once more gives 0, which a channel stores as -1. Both flags are written each
    // time, so one trigger never follows both players.
    custom_ = custom_ == player ? 0 : player;
    write(
        [&](objects::EffectGameObject& t) {
            t.settings().copyPlayerColor1 = custom_ == 1;
            t.settings().copyPlayerColor2 = custom_ == 2;
        },
        [&](state::ColorChannelData& a) { a.playerLink = custom_ == 0 ? kNoPlayerLink : custom_; });
    p1Box_->toggle(custom_ == 1);
    p2Box_->toggle(custom_ == 2);
}

void ColorSelectPopup::pressBlending() {
    custom2_ = !custom2_;
    write([&](objects::EffectGameObject& t) { t.setCustomColorBlend(custom2_); },
          [&](state::ColorChannelData& a) { a.blending = custom2_; });
    blendBox_->toggle(custom2_);
}

void ColorSelectPopup::pressTintGround() {
    tintGround_ = !tintGround_;
    targets_.each([&](objects::EffectGameObject& t) { t.settings().tintGround = tintGround_; });
    tintBox_->toggle(tintGround_);
}

void ColorSelectPopup::pressCopyOpacity() {
    copyOpacity_ = !copyOpacity_;
    write([&](objects::EffectGameObject& t) { t.settings().copyOpacity = copyOpacity_; },
          [&](state::ColorChannelData& a) { a.copyOpacity = copyOpacity_; });
    copyOpacityBox_->toggle(copyOpacity_);
}

void ColorSelectPopup::pressCopyColor() {
    copyMode_ = !copyMode_;
    copyColorBox_->toggle(copyMode_);
    // Switching either way writes 0. Leaving copy mode therefore drops the copied channel, and
    // coming back starts at 0, not at the earlier number. Copy mode left at channel 0 is not
    // remembered: the next opening derives the mode from a nonzero channel.
    writeCopyChannel(0);
    showCopyMode();
}

// A channel never copies itself.
void ColorSelectPopup::writeCopyChannel(int channel) {
    // The check for self-copying is made per trigger, since the edited ones can have different
    // targets. With channel 5 chosen, a trigger targeting 5 stores 0 and one targeting 7 stores 5,
    // while copyChannel_ stays 5 for the display.
    copyChannel_ = channel;
    write(
        [&](objects::EffectGameObject& t) {
            t.settings().copyColorIdx = t.getTargetColorIndex() == channel ? 0 : channel;
        },
        [&](state::ColorChannelData& a) { a.copiedChannel = channel == channel_ ? 0 : channel; });
}

void ColorSelectPopup::stepCopyChannel(int direction) {
    // The arrows walk through 0 to 999 only. A special channel counts as 0, so from 1002 the right
    // arrow gives 1 and the left one gives 0; from 999 the right arrow stays at 999.
    int from = copyChannel_ > kMaxChannel ? 0 : copyChannel_;
    writeCopyChannel(std::clamp(from + direction, 0, kMaxChannel));
    showChannel(channelField_, copyChannel_);
}

void ColorSelectPopup::openSpecial() {
    ZVSpecialColorSelect::create(copyChannel_, this)->show();
}

void ColorSelectPopup::colorSelectClosed(ZVSpecialColorSelect*, int channel) {
    // Anything below 1000 is no special channel, so the copied channel is left as it was.
    if (channel < kFirstSpecial) return;
    writeCopyChannel(channel);
    showChannel(channelField_, channel);
}

void ColorSelectPopup::writeColorID(int channel) {
    // A target of 0 cannot be written. The label on each trigger is set together with its index so
    // the two do not drift apart.
    targetChannel_ = std::clamp(channel, 1, kMaxChannel);
    targets_.each([&](objects::EffectGameObject& t) {
        t.setCustomColorIdx(targetChannel_);
        setTriggerLabel(t, targetChannel_);
    });
}

void ColorSelectPopup::stepColorID(int direction) {
    // From the undecided 0, a step in either direction gives 1: 0 + 1 is 1, and -1 is clamped to
    // 1. The field is written from the member afterwards to show the clamped number.
    writeColorID(targetChannel_ + direction);
    writeField(colorIdField_, fmt::format("{}", targetChannel_));
}

// Typed values update the targets and the fade slider, but the field itself is not rewritten, so
// the text is not replaced under the user's cursor.
void ColorSelectPopup::fieldTyped(ui::TextInputNode* field, const std::string& text) {
    if (field == fadeField_) {
        duration_ = roundTwo(readReal(text));
        targets_.each([&](objects::EffectGameObject& t) { t.settings().effectDuration = duration_; });
        fadeSlider_->setValue(sliderForTime(duration_));
    } else if (field == channelField_) {
        // Special channels cannot be typed: 1002 is clamped to 999. They come in only through the
        // special picker.
        writeCopyChannel(std::clamp(readInt(text), 0, kMaxChannel));
    } else if (field == colorIdField_) {
        writeColorID(readInt(text));
    }
}

void ColorSelectPopup::dialogClosing() {
    // The shift is the one value written on closing; an untouched mixed one stays as it was.
    if (!hsvWidget_->getIsMixed()) {
        platform::HSVValue hsv = hsvWidget_->getHSVVal();
        write([&](objects::EffectGameObject& t) { t.settings().hsvValue = hsv; },
              [&](state::ColorChannelData& a) { a.hsv = hsv; });
    }
    if (delegate_) delegate_->colorSelectClosed(this);
}

}  // namespace editor::dialogs
