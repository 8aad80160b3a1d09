/*
 * Fades an opacity in a straight line from one value to another and converts the fade to and from
 * a key and value record. Each step works the opacity out afresh from the elapsed time, so
 * rounding does not build up in it.
 */
#include "gameplay/effects/OpacityEffectAction.h"

#include "gameplay/effects/EffectRecord.h"

namespace gameplay {

namespace {
enum Key : int { Duration = 1, From = 2, To = 3, Elapsed = 4, Target = 5 };
}

OpacityEffectAction OpacityEffectAction::create(float duration, float from, float to, int group) {
    OpacityEffectAction fade;
    fade.duration = duration;
    fade.fromOpacity = from;
    fade.toOpacity = to;
    fade.target = group;
    fade.opacity = from;
    // Finishing here also keeps step from dividing by a zero duration.
    if (duration <= 0) {
        fade.opacity = to;
        fade.finished = true;
    }
    return fade;
}

void OpacityEffectAction::step(float dt) {
    if (finished) return;
    elapsed += dt;
    finished = elapsed >= duration;
    float p = finished ? 1.0f : (elapsed > 0 ? elapsed / duration : 0.0f);
    // From 1 to 0.5 over 2 seconds, an elapsed time of 0.5 gives p = 0.25 and an opacity of 0.875.
    opacity = fromOpacity + (toOpacity - fromOpacity) * p;
}

std::string OpacityEffectAction::getSaveString() const {
    RecordWriter out;
    if (duration > 0) out.add(Duration, duration);
    if (fromOpacity > 0) out.add(From, fromOpacity);
    if (toOpacity > 0) out.add(To, toOpacity);
    if (elapsed > 0) out.add(Elapsed, elapsed);
    out.add(Target, target);
    return out.text();
}

std::optional<OpacityEffectAction> OpacityEffectAction::createFromString(std::string_view text) {
    auto record = RecordReader::parse(text);
    if (!record) return std::nullopt;
    OpacityEffectAction fade = create(record->getFloat(Duration), record->getFloat(From),
                                      record->getFloat(To), record->getInt(Target));
    // Only the time is put back; opacity still holds the starting value until the next step.
    fade.elapsed = record->getFloat(Elapsed);
    return fade;
}

}  // namespace gameplay
