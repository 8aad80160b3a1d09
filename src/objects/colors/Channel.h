#pragma once
// The object code's short name for the colour channel numbers.

#include "state/levels/ColorChannelIds.h"

namespace objects {
namespace channel = state::ColorChannelID;
}  // namespace objects
