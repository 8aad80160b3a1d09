/*
 * Holds what a trigger will do and carries it out. kindOf sorts object ids into kinds, and the
 * same sorting drives three steps: customObjectSetup reads the kind's keys into settings_,
 * writeSaveString writes them back, and triggerObject passes them to the play host when the
 * trigger fires. The channel of a colour trigger is kept apart, in the colours of the base object.
 * A new saved setting therefore needs its key handled in both reader and writer.
 */
#include "objects/kinds/EffectGameObject.h"

#include <limits>

#include "objects/core/ObjectHost.h"
#include "objects/savestring/ObjectKeys.h"
#include "objects/savestring/SaveWriter.h"
#include "platform/toolbox/GameToolbox.h"

namespace objects {

namespace {

namespace tkey {
// The reader and the writer share these numbers, so changing one loses that setting from levels
// already saved. Some serve several kinds: kDuration holds the time of colour, move and alpha
// triggers alike, and kTarget is used by move, pulse, alpha, toggle and spawn.
inline constexpr int kRed = 7, kGreen = 8, kBlue = 9, kDuration = 10, kTouch = 11, kTintGround = 14;
inline constexpr int kCopyP1 = 15, kCopyP2 = 16, kBlend = 17, kChannel = 23, kMoveX = 28, kMoveY = 29;
inline constexpr int kEasing = 30, kOpacity = 35, kOpacityMark = 36, kFadeIn = 45, kHold = 46, kFadeOut = 47;
inline constexpr int kPulseMode = 48, kHSV = 49, kCopyChannel = 50, kTarget = 51, kPulseTarget = 52;
inline constexpr int kEnable = 56, kLockX = 58, kLockY = 59, kCopyOpacity = 60, kSpawned = 62, kDelay = 63;
inline constexpr int kMainOnly = 65, kDetailOnly = 66;
}  // namespace tkey

enum class Kind { EnterEffect, Color, Ghost, Move, Pulse, Alpha, Toggle, Spawn, Other };

constexpr int kGhostOn = 32, kGhostOff = 33;

struct EnterEffectOf {
    int id;
    int effect;
};
// The effect numbers do not follow the order of the ids (22 gives 1, 23 gives 5), so each pair is
// listed.
constexpr EnterEffectOf kEnterEffects[] = {
    {22, 1}, {23, 5},  {24, 4}, {25, 6}, {26, 7},  {27, 2},
    {28, 3}, {55, 10}, {56, 9}, {57, 8}, {58, 11}, {59, 12},
};

// The enter effects are tried first, then the colour channels, then the switch. An id found
// nowhere is Other: it has no settings of its own to read here, and firing it goes to the base
// class.
Kind kindOf(int id) {
    for (const EnterEffectOf& e : kEnterEffects)
        if (e.id == id) return Kind::EnterEffect;
    // The retired colour triggers still write the colour keys.
    if (ObjectId::fixedColorChannel(id) != 0 || ObjectId::retiredColorChannel(id) != 0) return Kind::Color;
    switch (id) {
        case ObjectId::ColorTrigger:
            return Kind::Color;
        case kGhostOn:
        case kGhostOff:
            return Kind::Ghost;
        case ObjectId::MoveTrigger:
            return Kind::Move;
        case ObjectId::PulseTrigger:
            return Kind::Pulse;
        case ObjectId::AlphaTrigger:
            return Kind::Alpha;
        case ObjectId::ToggleTrigger:
            return Kind::Toggle;
        case ObjectId::SpawnTrigger:
            return Kind::Spawn;
        default:
            return Kind::Other;
    }
}

// Targets and channels name slots of the effect runtime's 1101-entry tables;
// a level string from another player may carry any number.
constexpr int kMaxTarget = 1100;
// Both 0 and 1100 pass; 1101 and negative numbers do not. Since 0 passes, a trigger whose targetID
// was never set still gets through the check in triggerObject.
bool validTarget(int id) {
    return id >= 0 && id <= kMaxTarget;
}

// The real settings a trigger's dialog can set. A typed time is limited by
// its field's characters (five in the colour dialog, four in the move and
// pulse dialogs); the alpha dialog's fade time is a slider of 0 to 10 s.
// Spawn delays have no dialog: any time from now on.
constexpr platform::NumberRange kColorFadeRange{0, 99999, 0.5};
constexpr platform::NumberRange kMoveTimeRange{0, 9999, 0.5};
constexpr platform::NumberRange kAlphaFadeRange{0, 10, 0.5};
constexpr platform::NumberRange kPulseTimeRange{0, 9999, 0};
constexpr platform::NumberRange kOpacityRange{0, 1, 1};
constexpr platform::NumberRange kSpawnDelayRange{0, std::numeric_limits<float>::max(), 0};
// A move offset is typed in points of three units, as a sign and four digits
// or as five digits.
constexpr float kUnitsPerPoint = 3;
// In units the limits come to -29997 and 299997.
constexpr platform::NumberRange kMoveOffsetRange{-9999 * kUnitsPerPoint, 99999 * kUnitsPerPoint, 0};

constexpr std::string_view kHSVSeparator = "a";
constexpr engine::Color3B kToggleOnColor{0, 255, 127}, kToggleOffColor{255, 63, 63};
constexpr int kToggleMarkerTag = 998;

// Keeps the low eight bits, so a number out of range wraps rather than stopping at the limit: 256
// becomes 0 and 300 becomes 44.
uint8_t lowByte(int v) {
    return static_cast<uint8_t>(v & 0xff);
}

}  // namespace

EffectGameObject* EffectGameObject::create(std::string_view frame) {
    return engine::create<EffectGameObject>(frame);
}

bool EffectGameObject::init(std::string_view frame) {
    if (!GameObject::init(frame)) return false;
    settings_.tintColor = engine::colors::kWhite;
    settings_.effectDuration = 0.5f;
    objectClass_ = GameObjectClass::Trigger;
    return true;
}

void EffectGameObject::customSetup() {
    GameObject::customSetup();
    // The line trigger starts out blended. If customObjectSetup later handles it as a colour
    // trigger, the saved blend flag replaces this value.
    if (objectKey_ == ObjectId::LineColorTrigger) settings_.customColorBlend = true;
}

int EffectGameObject::getTargetColorIndex() const {
    // A fixed channel of 0 means the id has none; the channel then comes from the object's own
    // colour index.
    if (int fixed = ObjectId::fixedColorChannel(objectKey_)) return fixed;
    return colors().customColorIdx;
}

// The background and both ground triggers ignore the blend and opacity settings, giving false and
// 1. The object trigger keeps its opacity but not its blend. Any other id gets one target made
// from getTargetColorIndex and both settings.
std::vector<EffectGameObject::ColorTarget> EffectGameObject::colorTargets() const {
    const TriggerSettings& s = settings_;
    switch (objectKey_) {
        case ObjectId::BackgroundColorTrigger:
            if (s.tintGround) return {{channel::Background, false, 1}, {channel::Ground, false, 1}};
            return {{channel::Background, false, 1}};
        case ObjectId::GroundColorTrigger:
            return {{channel::Ground, false, 1}};
        case ObjectId::Ground2ColorTrigger:
            return {{channel::Ground2, false, 1}};
        case ObjectId::ObjectColorTrigger:
            return {{channel::Object, false, s.targetOpacity}};
        default:
            return {{getTargetColorIndex(), s.customColorBlend, s.targetOpacity}};
    }
}

// A trigger marked as spawned reports the position kept in work_, instead of the place where it
// stands.
float EffectGameObject::spawnXPosition() {
    return activation().spawnedByTrigger ? work_.effectSpawnPos : getPositionX();
}

void EffectGameObject::updateSpecialColor() {
    if (objectKey_ != ObjectId::ToggleTrigger) return;
    if (engine::Node* marker = getChildByTag(kToggleMarkerTag))
        marker->setColor(settings_.enableGroup ? kToggleOnColor : kToggleOffColor);
}

void EffectGameObject::readActivationKeys(const ObjectKeys& keys) {
    activation().touchTriggered = keys.getFlag(tkey::kTouch);
    activation().spawnedByTrigger = keys.getFlag(tkey::kSpawned);
}

void EffectGameObject::customObjectSetup(const ObjectKeys& keys) {
    readActivationKeys(keys);
    TriggerSettings& s = settings_;
    auto readColor = [&] {
        s.tintColor = {lowByte(keys.getInt(tkey::kRed)), lowByte(keys.getInt(tkey::kGreen)),
                       lowByte(keys.getInt(tkey::kBlue))};
    };
    // A copy channel outside the tables counts as none.
    auto readCopyChannel = [&] {
        int c = keys.getInt(tkey::kCopyChannel);
        s.copyColorIdx = validTarget(c) ? c : 0;
    };
    switch (kindOf(objectKey_)) {
        case Kind::Color:
            readColor();
            s.effectDuration = keys.getReal(tkey::kDuration, kColorFadeRange);
            s.tintGround = keys.getFlag(tkey::kTintGround);
            s.copyPlayerColor1 = keys.getFlag(tkey::kCopyP1);
            s.copyPlayerColor2 = keys.getFlag(tkey::kCopyP2);
            s.customColorBlend = keys.getFlag(tkey::kBlend);
            s.copyOpacity = keys.getFlag(tkey::kCopyOpacity);
            // Channels 0 and 1 are passed over, leaving the index the object already has; the
            // writer leaves out the same values.
            if (int c = keys.getInt(tkey::kChannel); c > 1) colors().customColorIdx = c;
            // Without the mark an opacity key is ignored and the trigger is fully opaque.
            // writeSaveString adds the mark to every trigger, so an opacity saved there is read
            // again here.
            s.targetOpacity =
                keys.getInt(tkey::kOpacityMark) >= 1 ? keys.getReal(tkey::kOpacity, kOpacityRange) : 1.f;
            s.hsvValue = keys.getHSV(tkey::kHSV);
            readCopyChannel();
            break;
        case Kind::Move:
            s.targetID = keys.getInt(tkey::kTarget);
            s.moveCommandPos = {kMoveOffsetRange.clean(keys.getInt(tkey::kMoveX)),
                                kMoveOffsetRange.clean(keys.getInt(tkey::kMoveY))};
            s.moveCommandEasing = keys.getInt(tkey::kEasing);
            s.moveLockX = keys.getFlag(tkey::kLockX);
            s.moveLockY = keys.getFlag(tkey::kLockY);
            s.effectDuration = keys.getReal(tkey::kDuration, kMoveTimeRange);
            break;
        case Kind::Pulse:
            s.targetID = keys.getInt(tkey::kTarget);
            s.fadeInTime = keys.getReal(tkey::kFadeIn, kPulseTimeRange);
            s.holdTime = keys.getReal(tkey::kHold, kPulseTimeRange);
            s.fadeOutTime = keys.getReal(tkey::kFadeOut, kPulseTimeRange);
            s.pulseMode = keys.getInt(tkey::kPulseMode);
            s.groupMainOnly = keys.getFlag(tkey::kMainOnly);
            s.groupSecondaryOnly = keys.getFlag(tkey::kDetailOnly);
            s.pulseTargetType = keys.getInt(tkey::kPulseTarget);
            // Mode 0 pulses to its own colour, while the other modes work with an HSV change and a
            // copy channel, so just one of the two sets of keys is read.
            if (s.pulseMode != 0) {
                s.hsvValue = keys.getHSV(tkey::kHSV);
                readCopyChannel();
            } else {
                readColor();
            }
            break;
        case Kind::Alpha:
            s.targetID = keys.getInt(tkey::kTarget);
            s.effectDuration = keys.getReal(tkey::kDuration, kAlphaFadeRange);
            // No opacity mark is asked for here, unlike in the colour case.
            s.targetOpacity = keys.getReal(tkey::kOpacity, kOpacityRange);
            break;
        case Kind::Toggle:
            s.targetID = keys.getInt(tkey::kTarget);
            s.enableGroup = keys.getFlag(tkey::kEnable);
            break;
        case Kind::Spawn:
            s.targetID = keys.getInt(tkey::kTarget);
            s.spawnDelay = keys.getReal(tkey::kDelay, kSpawnDelayRange);
            break;
        default:
            break;
    }
}

void EffectGameObject::writeActivationKeys(fmt::memory_buffer& out) {
    if (activation().touchTriggered) save::appendFlag(out, tkey::kTouch);
    if (activation().spawnedByTrigger) save::appendFlag(out, tkey::kSpawned);
}

void EffectGameObject::writeSaveString(fmt::memory_buffer& out) {
    // The base keys come first, then the keys shared by all triggers, then those of the kind.
    GameObject::writeSaveString(out);
    writeActivationKeys(out);
    save::appendFlag(out, tkey::kOpacityMark);
    const TriggerSettings& s = settings_;
    auto writeColor = [&] {
        save::appendInt(out, tkey::kRed, s.tintColor.r);
        save::appendInt(out, tkey::kGreen, s.tintColor.g);
        save::appendInt(out, tkey::kBlue, s.tintColor.b);
    };
    auto writeHSV = [&] {
        save::appendText(out, tkey::kHSV, platform::GameToolbox::stringFromHSV(s.hsvValue, kHSVSeparator));
    };
    switch (kindOf(objectKey_)) {
        case Kind::Color:
            writeColor();
            save::appendReal(out, tkey::kDuration, s.effectDuration);
            save::appendReal(out, tkey::kOpacity, s.targetOpacity);
            if (s.tintGround) save::appendFlag(out, tkey::kTintGround);
            if (s.copyPlayerColor1) save::appendFlag(out, tkey::kCopyP1);
            if (s.copyPlayerColor2) save::appendFlag(out, tkey::kCopyP2);
            if (s.customColorBlend) save::appendFlag(out, tkey::kBlend);
            if (s.copyOpacity) save::appendFlag(out, tkey::kCopyOpacity);
            if (colors().customColorIdx > 1) save::appendInt(out, tkey::kChannel, colors().customColorIdx);
            // The HSV change goes out only beside a copy channel: with copyColorIdx 0 neither key
            // is written, whatever hsvValue holds.
            if (s.copyColorIdx != 0) {
                save::appendInt(out, tkey::kCopyChannel, s.copyColorIdx);
                if (!s.hsvValue.isDefault()) writeHSV();
            }
            break;
        case Kind::Move:
            save::appendInt(out, tkey::kTarget, s.targetID);
            // The cast drops the fraction towards zero, so 10.9 is saved as 10 and -10.9 as -10;
            // the reader takes whole numbers too.
            save::appendInt(out, tkey::kMoveX, static_cast<int>(s.moveCommandPos.x));
            save::appendInt(out, tkey::kMoveY, static_cast<int>(s.moveCommandPos.y));
            save::appendReal(out, tkey::kDuration, s.effectDuration);
            save::appendInt(out, tkey::kEasing, s.moveCommandEasing);
            if (s.moveLockX) save::appendFlag(out, tkey::kLockX);
            if (s.moveLockY) save::appendFlag(out, tkey::kLockY);
            break;
        case Kind::Pulse:
            save::appendInt(out, tkey::kTarget, s.targetID);
            if (s.fadeInTime != 0) save::appendReal(out, tkey::kFadeIn, s.fadeInTime);
            if (s.holdTime != 0) save::appendReal(out, tkey::kHold, s.holdTime);
            if (s.fadeOutTime != 0) save::appendReal(out, tkey::kFadeOut, s.fadeOutTime);
            if (s.pulseMode != 0) save::appendInt(out, tkey::kPulseMode, s.pulseMode);
            if (s.pulseTargetType != 0) save::appendInt(out, tkey::kPulseTarget, s.pulseTargetType);
            // The two flags are written as exclusive: with both set, just groupMainOnly is saved.
            if (s.groupMainOnly)
                save::appendFlag(out, tkey::kMainOnly);
            else if (s.groupSecondaryOnly)
                save::appendFlag(out, tkey::kDetailOnly);
            if (s.pulseMode == 0) {
                writeColor();
            } else if (s.pulseMode == 1) {
                // Here the HSV change and the copy channel are written independently, unlike in
                // the colour case, where the change needs a channel.
                if (!s.hsvValue.isDefault()) writeHSV();
                if (s.copyColorIdx != 0) save::appendInt(out, tkey::kCopyChannel, s.copyColorIdx);
            }
            break;
        case Kind::Alpha:
            save::appendInt(out, tkey::kTarget, s.targetID);
            save::appendReal(out, tkey::kDuration, s.effectDuration);
            save::appendReal(out, tkey::kOpacity, s.targetOpacity);
            break;
        case Kind::Toggle:
            save::appendInt(out, tkey::kTarget, s.targetID);
            if (s.enableGroup) save::appendFlag(out, tkey::kEnable);
            break;
        case Kind::Spawn:
            save::appendInt(out, tkey::kTarget, s.targetID);
            if (s.spawnDelay > 0) save::appendReal(out, tkey::kDelay, s.spawnDelay);
            break;
        default:
            break;
    }
}

void EffectGameObject::triggerObject() {
    ObjectPlayHost* play = currentPlayHost();
    if (!play) return;
    const TriggerSettings& s = settings_;
    // Checks the channel at the last moment, since the index may come from a saved key or a
    // setter, and neither limits it at the top. Channel 1100 goes through; 1101 is dropped
    // silently.
    auto color = [&](int channel, bool blend, float opacity) {
        if (!validTarget(channel)) return;
        play->updateColor(s.tintColor, s.effectDuration, channel, blend, opacity, s.hsvValue, s.copyColorIdx,
                          s.copyOpacity);
    };
    // These three kinds do not use targetID, so they finish here, before the check that would
    // otherwise judge them by it.
    switch (kindOf(objectKey_)) {
        case Kind::EnterEffect:
            for (const EnterEffectOf& e : kEnterEffects)
                if (e.id == objectKey_) play->setActiveEnterEffect(e.effect);
            return;
        case Kind::Color:
            // A background trigger that tints the ground makes two calls here, one for each
            // channel, with the same colour and time.
            for (const ColorTarget& t : colorTargets()) color(t.channel, t.blend, t.opacity);
            return;
        case Kind::Ghost:
            play->toggleGhostEffect(objectKey_ == kGhostOn);
            return;
        default:
            break;
    }
    // Everything below needs a target within the tables, and that includes the Other kind, whose
    // targetID is 0 unless set.
    if (!validTarget(s.targetID)) return;
    // The effect host may be null: move, pulse and alpha then do nothing, while toggle and spawn
    // go straight to the play host.
    ObjectEffectHost* effects = play->effects();
    switch (kindOf(objectKey_)) {
        case Kind::Move:
            if (effects) effects->createMoveCommand(s);
            break;
        case Kind::Pulse:
            // The host takes other values than the saved ones: pulseMode 0, the plain colour, is
            // passed as 2 and any other mode as 1, while pulseTargetType becomes true only for 1.
            if (effects)
                effects->runPulseEffect(s.targetID, s.pulseTargetType == 1, s.fadeInTime, s.holdTime,
                                        s.fadeOutTime, s.pulseMode == 0 ? 2 : 1, s.tintColor, s.hsvValue,
                                        s.copyColorIdx, s.groupMainOnly, s.groupSecondaryOnly);
            break;
        case Kind::Alpha:
            if (effects) effects->runOpacityActionOnGroup(s.targetID, s.effectDuration, s.targetOpacity);
            break;
        case Kind::Toggle:
            play->toggleGroup(s.targetID, s.enableGroup);
            break;
        case Kind::Spawn:
            play->spawnGroup(s.targetID, s.spawnDelay);
            break;
        default:
            GameObject::triggerObject();
            break;
    }
}

}  // namespace objects
