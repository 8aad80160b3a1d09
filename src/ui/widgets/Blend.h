#pragma once
// Additive drawing for the toolkit's glows. Textures and shape colours reach
// GL premultiplied, so adding a picture over what is beneath is (one, one);
// the source-alpha form would weaken every half-transparent glow twice.

#include "engine/base/Types.h"

namespace ui {

inline constexpr engine::BlendFunc kAdditiveBlend{engine::BlendFunc::kOne, engine::BlendFunc::kOne};

}  // namespace ui
