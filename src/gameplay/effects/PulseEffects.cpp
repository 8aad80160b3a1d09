/*
 * Keeps one pulse list for channels and one per group, steps them and drops those that have run
 * out. A group's flag mirrors whether its list holds anything, so code that fills or empties a
 * list must update the flag too, as groupPulses relies on it.
 */
#include "gameplay/effects/PulseEffects.h"

#include <algorithm>

namespace gameplay {

bool PulseEffects::run(const PulseEffectAction& pulse, bool onGroup) {
    if (!isTableId(pulse.target)) return false;
    if (onGroup) return addGroupPulseEffect(pulse);
    addChannelPulse(pulse);
    return true;
}

void PulseEffects::addChannelPulse(const PulseEffectAction& pulse) {
    if (isTableId(pulse.target)) channelPulses_.push_back(pulse);
}

bool PulseEffects::addGroupPulseEffect(const PulseEffectAction& pulse) {
    if (!isTableId(pulse.target)) return false;
    groupPulses_.getOrCreate(pulse.target).push_back(pulse);
    groupFlags_[pulse.target] = true;
    return true;
}

void PulseEffects::updatePulseEffects(float dt) {
    auto stepAndDrop = [dt](std::vector<PulseEffectAction>& pulses) {
        for (PulseEffectAction& pulse : pulses) pulse.step(dt);
        // Removal keeps the survivors in start order, the order in which colorForGroupID applies
        // them.
        std::erase_if(pulses, [](const PulseEffectAction& pulse) { return pulse.isFinished(); });
    };
    stepAndDrop(channelPulses_);
    // The live key list can be walked directly because stepping adds and removes no map entry.
    for (int group : groupPulses_.keys()) {
        std::vector<PulseEffectAction>& pulses = *groupPulses_.find(group);
        stepAndDrop(pulses);
        groupFlags_[group] = !pulses.empty();  // an emptied list stays
    }
}

void PulseEffects::removeAllPulseActions() {
    channelPulses_.clear();
    groupPulses_.clear();
    groupFlags_.fill(false);
}

const std::vector<PulseEffectAction>* PulseEffects::groupPulses(int group) const {
    if (!isTableId(group) || !groupFlags_[group]) return nullptr;
    return groupPulses_.find(group);
}

}  // namespace gameplay
