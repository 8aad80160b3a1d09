#pragma once
// Group opacity fades: at most one per group, with a flag table for the
// common case of a group no fade touches.

#include <array>

#include "gameplay/effects/EffectIds.h"
#include "gameplay/effects/OpacityEffectAction.h"
#include "gameplay/effects/OrderedMap.h"

namespace gameplay {

class OpacityFades {
  public:
    // Starts where the group stands now and replaces any fade it had; null
    // for a group outside the tables.
    OpacityEffectAction* run(int group, float duration, float toOpacity);
    void store(const OpacityEffectAction& fade);
    void updateOpacityEffects(float dt) { refresh(dt, true); }
    // Refreshes the flags without advancing (outside play).
    void updateActiveOpacityEffects() { refresh(0, false); }
    float opacityModForGroup(int group) const;
    void reset();

    const OrderedMap<OpacityEffectAction>& fades() const { return fades_; }

  private:
    void refresh(float dt, bool advance);

    OrderedMap<OpacityEffectAction> fades_;
    std::array<bool, kEffectTableSize> groupFlags_{};
};

}  // namespace gameplay
