/*
 * Runs a channel's fade and converts its definition to and from a keyed text record. step turns
 * the elapsed time into currentColor and currentOpacity, and the other methods set up or store the
 * values it reads. Saving leaves out several fields at their plain values, while reading fills the
 * record's fields one by one.
 */
#include "gameplay/effects/ColorAction.h"

#include "gameplay/effects/EffectIds.h"
#include "gameplay/effects/EffectRecord.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/ColorChannelData.h"

namespace gameplay {

namespace {

namespace Key = state::ColorChannelKey;

constexpr std::string_view kHsvSeparator = "a";

}  // namespace

ColorAction ColorAction::create(engine::Color3B from, engine::Color3B to, float duration, bool blending) {
    ColorAction action;
    action.fromColor = from;
    action.toColor = to;
    action.duration = duration;
    action.blending = blending;
    return action;
}

ColorAction ColorAction::create(engine::Color3B from, engine::Color3B to, float duration, bool blending,
                                int playerLink, float fromOpacity, float toOpacity) {
    ColorAction action = create(from, to, duration, blending);
    action.playerLink = playerLink;
    action.fromOpacity = fromOpacity;
    action.toOpacity = toOpacity;
    return action;
}

void ColorAction::step(float dt) {
    if (finished) return;
    elapsed += dt;
    // A zero duration gives 1 here without dividing. With duration 2 and elapsed 0.5, p is 0.25,
    // so an opacity going from 1 to 0 stands at 0.75.
    float p = elapsed >= duration ? 1.0f : (elapsed > 0 ? elapsed / duration : 0.0f);
    if (p >= 1) {
        currentColor = toColor;
        currentOpacity = toOpacity;
    } else if (p <= 0) {
        currentColor = fromColor;
        currentOpacity = fromOpacity;
    } else {
        currentColor = platform::GameToolbox::multipliedColorValue(fromColor, toColor, p);
        currentOpacity = fromOpacity + (toOpacity - fromOpacity) * p;
    }
    finished = elapsed >= duration;
}

// Changes only the start colour; step reads it afresh, so a running fade uses it on its next step.
// Other link values leave the colour alone.
void ColorAction::updateCustomColor(engine::Color3B player1, engine::Color3B player2) {
    if (playerLink == static_cast<int>(PlayerColorLink::Player1))
        fromColor = player1;
    else if (playerLink == static_cast<int>(PlayerColorLink::Player2))
        fromColor = player2;
}

std::string ColorAction::getSaveString() const {
    RecordWriter out;
    out.add(Key::FromRed, int{fromColor.r});
    out.add(Key::FromGreen, int{fromColor.g});
    out.add(Key::FromBlue, int{fromColor.b});
    // The three parts are written together or, for black, not at all.
    if (toColor.r != 0 || toColor.g != 0 || toColor.b != 0) {
        out.add(Key::ToRed, int{toColor.r});
        out.add(Key::ToGreen, int{toColor.g});
        out.add(Key::ToBlue, int{toColor.b});
    }
    // The None link is -1, so it is written; only 0 is left out.
    if (playerLink != 0) out.add(Key::PlayerLink, playerLink);
    if (duration != 0) out.add(Key::Duration, duration);
    out.add(Key::Channel, channel);
    if (blending) out.addFlag(Key::Blending);
    out.add(Key::FromOpacity, fromOpacity);
    out.add(Key::ToOpacity, toOpacity);
    if (copyOpacity) out.addFlag(Key::CopyOpacity);
    if (inheritColorIndex != 0) out.add(Key::CopiedChannel, inheritColorIndex);
    if (!hsv.isDefault()) out.add(Key::HSV, platform::GameToolbox::stringFromHSV(hsv, kHsvSeparator));
    // Stored so that a fade saved halfway can go on from there.
    if (elapsed > 0) out.add(Key::Elapsed, elapsed);
    // Always written, since setupFromDict takes fromOpacity as 1 without it.
    out.addFlag(Key::OpacityPresent);
    return out.text();
}

// Text that does not parse leaves the action unchanged.
void ColorAction::setupFromString(std::string_view text) {
    if (auto record = RecordReader::parse(text)) setupFromDict(*record);
}

void ColorAction::setupFromDict(const RecordReader& record) {
    // The cast keeps the low eight bits, so 256 would read as 0.
    auto byte = [&](int key) { return static_cast<uint8_t>(record.getInt(key)); };
    fromColor = {byte(Key::FromRed), byte(Key::FromGreen), byte(Key::FromBlue)};
    toColor = {byte(Key::ToRed), byte(Key::ToGreen), byte(Key::ToBlue)};
    playerLink = record.getInt(Key::PlayerLink);
    duration = record.getFloat(Key::Duration);
    // A channel set beforehand wins over the one in the record.
    if (channel == 0) channel = record.getInt(Key::Channel);
    blending = record.getFlag(Key::Blending);
    copyOpacity = record.getFlag(Key::CopyOpacity);
    // Old strings carry no opacity; only those marked with key 8 do.
    fromOpacity = record.getInt(Key::OpacityPresent) > 0 ? record.getFloat(Key::FromOpacity) : 1.0f;
    toOpacity = record.getFloat(Key::ToOpacity);
    inheritColorIndex = record.getInt(Key::CopiedChannel);
    hsv = platform::GameToolbox::hsvFromString(record.getText(Key::HSV), kHsvSeparator);
    elapsed = record.getFloat(Key::Elapsed);
}

bool ColorAction::differsFromDefault() const {
    // Links count only above 0, so both None and 0 pass as default.
    return channel >= Channel::FirstSpecial || fromColor != engine::colors::kWhite || blending ||
           fromOpacity != 1.0f || copiesChannel() || playerLink > 0;
}

}  // namespace gameplay
