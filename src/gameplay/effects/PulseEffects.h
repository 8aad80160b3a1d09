#pragma once
// The running pulses: on channels in start order, and on groups by group
// with a flag table that answers "no pulse on this group" without a lookup.

#include <array>
#include <vector>

#include "gameplay/effects/EffectIds.h"
#include "gameplay/effects/OrderedMap.h"
#include "gameplay/effects/PulseEffectAction.h"

namespace gameplay {

class PulseEffects {
  public:
    // Starts a pulse; false (nothing started) for a target outside the tables.
    bool run(const PulseEffectAction& pulse, bool onGroup);
    void addChannelPulse(const PulseEffectAction& pulse);
    // Adds a pulse to its group and marks the group; false outside the tables.
    bool addGroupPulseEffect(const PulseEffectAction& pulse);
    // Advances every pulse and drops the finished ones.
    void updatePulseEffects(float dt);
    void removeAllPulseActions();

    const std::vector<PulseEffectAction>& channelPulses() const { return channelPulses_; }
    // The group's running pulses, or null when it has none.
    const std::vector<PulseEffectAction>* groupPulses(int group) const;
    const std::vector<int>& pulsedGroups() const { return groupPulses_.keys(); }

  private:
    std::vector<PulseEffectAction> channelPulses_;
    OrderedMap<std::vector<PulseEffectAction>> groupPulses_;
    std::array<bool, kEffectTableSize> groupFlags_{};
};

}  // namespace gameplay
