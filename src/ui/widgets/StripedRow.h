#pragma once
// The alternating colours of list rows: the brown rows of most lists and the
// grey rows of the custom song list, odd rows lighter.

#include "engine/render/LayerColor.h"

namespace ui {

struct RowStripes {
    engine::Color3B odd;
    engine::Color3B even;
};

inline constexpr RowStripes kBrownRows{{194, 114, 62}, {161, 88, 44}};
inline constexpr RowStripes kGreyRows{{50, 50, 50}, {75, 75, 75}};

inline engine::Color3B stripeColor(int index, const RowStripes& stripes = kBrownRows) {
    return index % 2 != 0 ? stripes.odd : stripes.even;
}

// Tints a row's background for its index, fully opaque.
inline void applyStripe(engine::LayerColor* background, int index, const RowStripes& stripes = kBrownRows) {
    background->setColor(stripeColor(index, stripes));
    background->setOpacity(255);
}

}  // namespace ui
