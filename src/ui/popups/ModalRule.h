#pragma once
// The numbers of the modal rule every popup and overlay follows: each open
// modal layer moves the touch dispatcher's target priority two steps up the
// order, and overlays lie at z 105 or above in the running scene.

#include <cstdint>

namespace ui {

inline constexpr int kModalPrioSteps = 2;
inline constexpr int kOverlayMinZ = 105;

}  // namespace ui
