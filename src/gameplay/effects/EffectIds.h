#pragma once
// The id space of colour channels and groups: both index fixed tables of
// 1101 slots. Ids come from level data, so every entry point checks them.

#include "state/levels/ColorChannelIds.h"

namespace gameplay {

inline constexpr int kEffectTableSize = state::kColorChannelSlots;  // ids 0 to 1100

// An id a level may carry but the tables cannot hold stores nothing, starts
// nothing and reads as white, opaque and not blending.
constexpr bool isTableId(int id) {
    return id >= 0 && id < kEffectTableSize;
}

// The colour channel numbers.
namespace Channel = state::ColorChannelID;

}  // namespace gameplay
