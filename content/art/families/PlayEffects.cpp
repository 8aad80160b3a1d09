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
        cairo_pattern_t* p = cairo_pattern_create_linear(r.x, 0, r.right(), 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_paint(cr);
    };
    out.push_back(bar);
}

}  // namespace art::families
