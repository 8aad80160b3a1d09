// The practice run's checkpoint: a green diamond left where the player
// stood, the same mark the tutorial pictures show. It is centred on the
// player's position, so the frame is centred on the diamond.

#include "../Draw.h"
#include "Families.h"

namespace art::families {

namespace {

// A little smaller than the cube, so the cube covers it while it stands on it.
constexpr double kWidth = 22, kHeight = 32;

void diamond(cairo_t* cr, Rect r) {
    cairo_new_path(cr);
    cairo_move_to(cr, r.cx(), r.y);
    cairo_line_to(cr, r.right(), r.cy());
    cairo_line_to(cr, r.cx(), r.bottom());
    cairo_line_to(cr, r.x, r.cy());
    cairo_close_path(cr);
}

void paintCheckpoint(cairo_t* cr, Rect r) {
    Rect body = r.inset(3.5, 3.5);
    draw::glow(cr, diamond, body, palette::kGreen, 3.5);
    diamond(cr, body);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.2);
    draw::setColour(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    draw::setVerticalGradient(cr, body.y, body.bottom(), hex(0xb8ffb0), palette::kGreenDeep);
    cairo_fill(cr);
    // The upper facets catch the light; an inner diamond gives it depth.
    cairo_new_path(cr);
    cairo_move_to(cr, body.cx(), body.y + 2);
    cairo_line_to(cr, body.right() - 2.5, body.cy());
    cairo_line_to(cr, body.x + 2.5, body.cy());
    cairo_close_path(cr);
    draw::setColour(cr, hex(0xffffff, 0.35));
    cairo_fill(cr);
    diamond(cr, body.inset(body.w * 0.32, body.h * 0.32));
    draw::setColour(cr, hex(0xffffff, 0.85));
    cairo_fill(cr);
}

}  // namespace

void practiceMarkers(std::vector<FrameRecipe>& out) {
    out.push_back(makeFrame("checkpoint_01_001.png", kWidth, kHeight, paintCheckpoint));
}

}  // namespace art::families
