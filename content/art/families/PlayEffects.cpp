// Pictures the play layer adds to its own batches: the end portal's light bar.

#include "../Draw.h"
#include "Families.h"

namespace art::families {

void playEffects(std::vector<FrameRecipe>& out) {
    FrameRecipe bar;
    bar.name = "gradientBar.png";
    bar.width = 32;
    bar.height = 64;
    bar.trim = false;
    // Drawn additively and stretched to the screen's height: white, fading at both sides.
    bar.paint = [](cairo_t* cr, Rect r) {
        draw::setHorizontalFade(cr, r, 1);
        cairo_paint(cr);
    };
    out.push_back(bar);
}

}  // namespace art::families
