/*
 * Starts, steps and looks up group opacity fades. Starting or storing a fade touches only the map;
 * the flag that opacityModForGroup checks first is raised by the refresh pass, so a new fade
 * counts from the next refresh.
 */
#include "gameplay/effects/OpacityFades.h"

#include <vector>

namespace gameplay {

OpacityEffectAction* OpacityFades::run(int group, float duration, float toOpacity) {
    if (!isTableId(group)) return nullptr;
    // Read before set replaces the old fade: one cut off at 0.4 continues from 0.4.
    float from = opacityModForGroup(group);
    return &fades_.set(group, OpacityEffectAction::create(duration, from, toOpacity, group));
}

void OpacityFades::store(const OpacityEffectAction& fade) {
    if (isTableId(fade.target)) fades_.set(fade.target, fade);
}

void OpacityFades::refresh(float dt, bool advance) {
    // Loops over a copy of the keys, because erase below shortens the live list.
    std::vector<int> groups = fades_.keys();
    for (int group : groups) {
        OpacityEffectAction& fade = *fades_.find(group);
        if (advance) fade.step(dt);
        if (fade.finished && fade.opacity >= 1) {
            fades_.erase(group);
            groupFlags_[group] = false;
        } else {
            groupFlags_[group] = true;
        }
    }
}

float OpacityFades::opacityModForGroup(int group) const {
    if (!isTableId(group) || !groupFlags_[group]) return 1.0f;
    const OpacityEffectAction* fade = fades_.find(group);
    return fade ? fade->opacity : 1.0f;
}

void OpacityFades::reset() {
    fades_.clear();
    groupFlags_.fill(false);
}

}  // namespace gameplay
