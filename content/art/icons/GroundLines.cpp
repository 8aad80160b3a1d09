// The lines along the top edge of the ground and the shadows at the
// screen's edges. Both lines are white: the game tints them and draws them
// additively.

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// A line that fades out toward both ends; drawn across the screen unscaled.
void fadingLine(cairo_t* cr, Rect r, double core) {
    cairo_pattern_t* p = cairo_pattern_create_linear(r.x, 0, r.right(), 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.2, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, r.x, r.cy() - core / 2, r.w, core);
    cairo_fill(cr);
}

}  // namespace

void groundLines(std::vector<FrameRecipe>& out) {
    // Style 1 stands unscaled at the screen's middle, so it is wider than any screen.
    out.push_back(
        makeFrame("floorLine_01_001.png", 900, 2, [](cairo_t* cr, Rect r) { fadingLine(cr, r, 2); }));
    // Style 2 is stretched to the screen's width: an even line.
    out.push_back(makeFrame(
        "floorLine_02_001.png", 256, 1.5,
        [](cairo_t* cr, Rect r) {
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        },
        false));
    // The plain separator under names and between the two players' halves.
    out.push_back(makeFrame("floorLine_001.png", 400, 2, [](cairo_t* cr, Rect r) { fadingLine(cr, r, 2); }));
    // Drawn multiplied onto the ground: dark at the screen's edge, gone 60 points in.
    out.push_back(makeFrame(
        "groundSquareShadow_001.png", 60, 90,
        [](cairo_t* cr, Rect r) {
            cairo_pattern_t* p = cairo_pattern_create_linear(r.x, 0, r.right(), 0);
            cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.45, 0, 0, 0, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            cairo_paint(cr);
        },
        false));
}

}  // namespace art::icons
