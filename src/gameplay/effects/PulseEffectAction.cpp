/*
 * Computes a pulse's strength over time and turns the pulse into a keyed text record and back.
 * step moves elapsed on and derives strength from it; the record holds elapsed but not strength,
 * so a loaded pulse has strength 0 until its next step.
 */
#include "gameplay/effects/PulseEffectAction.h"

#include "gameplay/effects/EffectRecord.h"
#include "platform/toolbox/GameToolbox.h"

namespace gameplay {

namespace {

// These numbers are the keys inside saved records; renumbering one makes existing strings read
// into the wrong field.
enum Key : int {
    FadeIn = 1,
    Hold = 2,
    FadeOut = 3,
    Elapsed = 4,
    Target = 5,
    Type = 6,
    Hsv = 7,
    CopyIndex = 8,
    Red = 9,
    Green = 10,
    Blue = 11,
    MainOnly = 12,
    SecondaryOnly = 13,
};

constexpr std::string_view kHsvSeparator = "a";

}  // namespace

PulseEffectAction PulseEffectAction::create(float fadeIn, float hold, float fadeOut, int target, int type,
                                            engine::Color3B color, platform::HSVValue hsv, int copyColorIndex,
                                            bool mainOnly, bool secondaryOnly) {
    PulseEffectAction pulse;
    pulse.fadeIn = fadeIn;
    pulse.hold = hold;
    pulse.fadeOut = fadeOut;
    pulse.target = target;
    pulse.type = type;
    pulse.targetColor = color;
    pulse.hsv = hsv;
    pulse.copyColorIndex = copyColorIndex;
    pulse.mainOnly = mainOnly;
    pulse.secondaryOnly = secondaryOnly;
    return pulse;
}

// With fadeIn 1, hold 2 and fadeOut 4, t = 0.5 gives 0.5, t = 3 gives 1 and t = 5 gives 1 - 2/4 =
// 0.5. Past the end at 7 the result drops below 0, so a finished pulse has to be removed before
// its strength is used.
float PulseEffectAction::valueForDelta(float t, float fadeIn, float hold, float fadeOut) {
    // With fadeIn 0 and t from 0 up this test fails, so there is no division by zero.
    if (t < fadeIn) return t / fadeIn;
    if (t <= fadeIn + hold) return 1;
    if (fadeOut <= 0) return 0;
    return 1 - (t - fadeIn - hold) / fadeOut;
}

void PulseEffectAction::step(float dt) {
    elapsed += dt;
    strength = valueForDelta(elapsed, fadeIn, hold, fadeOut);
}

bool PulseEffectAction::appliesTo(bool mainPart) const {
    // Equal flags, both clear or both set, mean no restriction.
    if (mainOnly == secondaryOnly) return true;
    return mainPart ? mainOnly : secondaryOnly;
}

std::string PulseEffectAction::getSaveString() const {
    RecordWriter out;
    if (fadeIn > 0) out.add(FadeIn, fadeIn);
    if (hold > 0) out.add(Hold, hold);
    if (fadeOut > 0) out.add(FadeOut, fadeOut);
    if (target > 0) out.add(Target, target);
    if (targetColor.r != 0) out.add(Red, int{targetColor.r});
    if (targetColor.g != 0) out.add(Green, int{targetColor.g});
    if (targetColor.b != 0) out.add(Blue, int{targetColor.b});
    if (copyColorIndex > 0) out.add(CopyIndex, copyColorIndex);
    if (!hsv.isDefault()) out.add(Hsv, platform::GameToolbox::stringFromHSV(hsv, kHsvSeparator));
    if (elapsed > 0) out.add(Elapsed, elapsed);
    if (mainOnly) out.addFlag(MainOnly);
    if (secondaryOnly) out.addFlag(SecondaryOnly);
    // Written without a test, unlike the fields above, so a record always names its type.
    out.add(Type, type);
    return out.text();
}

std::optional<PulseEffectAction> PulseEffectAction::createFromString(std::string_view text) {
    auto record = RecordReader::parse(text);
    if (!record) return std::nullopt;
    auto byte = [&](int key) { return static_cast<uint8_t>(record->getInt(key)); };
    PulseEffectAction pulse =
        create(record->getFloat(FadeIn), record->getFloat(Hold), record->getFloat(FadeOut),
               record->getInt(Target), record->getInt(Type), {byte(Red), byte(Green), byte(Blue)},
               platform::GameToolbox::hsvFromString(record->getText(Hsv), kHsvSeparator),
               record->getInt(CopyIndex), record->getFlag(MainOnly), record->getFlag(SecondaryOnly));
    pulse.elapsed = record->getFloat(Elapsed);
    return pulse;
}

}  // namespace gameplay
