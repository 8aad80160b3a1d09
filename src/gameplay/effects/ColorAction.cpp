#include "gameplay/effects/ColorAction.h"

#include "gameplay/effects/EffectIds.h"
#include "gameplay/effects/EffectRecord.h"
#include "platform/toolbox/GameToolbox.h"

namespace gameplay {

namespace {

// Keys of the colour channel string.
enum Key : int {
    FromR = 1,
    FromG = 2,
    FromB = 3,
    Link = 4,
    Blend = 5,
    ChannelId = 6,
    FromOpacity = 7,
    OpacityPresent = 8,
    Copied = 9,
    Hsv = 10,
    ToR = 11,
    ToG = 12,
    ToB = 13,
    Elapsed = 14,
    ToOpacity = 15,
    Duration = 16,
    CopyOpacity = 17,
};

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

void ColorAction::updateCustomColor(engine::Color3B player1, engine::Color3B player2) {
    if (playerLink == static_cast<int>(PlayerColorLink::Player1))
        fromColor = player1;
    else if (playerLink == static_cast<int>(PlayerColorLink::Player2))
        fromColor = player2;
}

std::string ColorAction::getSaveString() const {
    RecordWriter out;
    out.add(FromR, int{fromColor.r});
    out.add(FromG, int{fromColor.g});
    out.add(FromB, int{fromColor.b});
    if (toColor.r != 0 || toColor.g != 0 || toColor.b != 0) {
        out.add(ToR, int{toColor.r});
        out.add(ToG, int{toColor.g});
        out.add(ToB, int{toColor.b});
    }
    if (playerLink != 0) out.add(Link, playerLink);
    if (duration != 0) out.add(Duration, duration);
    out.add(ChannelId, channel);
    if (blending) out.addFlag(Blend);
    out.add(FromOpacity, fromOpacity);
    out.add(ToOpacity, toOpacity);
    if (copyOpacity) out.addFlag(CopyOpacity);
    if (inheritColorIndex != 0) out.add(Copied, inheritColorIndex);
    if (!hsv.isDefault()) out.add(Hsv, platform::GameToolbox::stringFromHSV(hsv, kHsvSeparator));
    if (elapsed > 0) out.add(Elapsed, elapsed);
    out.addFlag(OpacityPresent);
    return out.text();
}

void ColorAction::setupFromString(std::string_view text) {
    if (auto record = RecordReader::parse(text)) setupFromDict(*record);
}

void ColorAction::setupFromDict(const RecordReader& record) {
    auto byte = [&](int key) { return static_cast<uint8_t>(record.getInt(key)); };
    fromColor = {byte(FromR), byte(FromG), byte(FromB)};
    toColor = {byte(ToR), byte(ToG), byte(ToB)};
    playerLink = record.getInt(Link);
    duration = record.getFloat(Duration);
    if (channel == 0) channel = record.getInt(ChannelId);
    blending = record.getFlag(Blend);
    copyOpacity = record.getFlag(CopyOpacity);
    // Old strings carry no opacity; only those marked with key 8 do.
    fromOpacity = record.getInt(OpacityPresent) > 0 ? record.getFloat(FromOpacity) : 1.0f;
    toOpacity = record.getFloat(ToOpacity);
    inheritColorIndex = record.getInt(Copied);
    hsv = platform::GameToolbox::hsvFromString(record.getText(Hsv), kHsvSeparator);
    elapsed = record.getFloat(Elapsed);
}

bool ColorAction::differsFromDefault() const {
    return channel >= Channel::FirstSpecial || fromColor != engine::colors::kWhite || blending ||
           fromOpacity != 1.0f || copiesChannel() || playerLink > 0;
}

}  // namespace gameplay
