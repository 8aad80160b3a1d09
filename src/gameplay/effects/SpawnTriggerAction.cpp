/*
 * Writes a delayed spawn as a keyed record and rebuilds it from one.
 */
#include "gameplay/effects/SpawnTriggerAction.h"

#include "gameplay/effects/EffectRecord.h"

namespace gameplay {

namespace {
enum Key : int { Delay = 1, Elapsed = 2, Target = 3 };
}

std::string SpawnTriggerAction::getSaveString() const {
    RecordWriter out;
    if (delay > 0) out.add(Delay, delay);
    if (elapsed > 0) out.add(Elapsed, elapsed);
    out.add(Target, target);
    return out.text();
}

std::optional<SpawnTriggerAction> SpawnTriggerAction::createFromString(std::string_view text) {
    auto record = RecordReader::parse(text);
    if (!record) return std::nullopt;
    SpawnTriggerAction spawn = create(record->getFloat(Delay), record->getInt(Target));
    // Stepping a fresh spawn by the saved time restores elapsed and recomputes finished, which the
    // record does not hold: delay 2 with 0.5 elapsed stays pending.
    spawn.step(record->getFloat(Elapsed));
    return spawn;
}

}  // namespace gameplay
