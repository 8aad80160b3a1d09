// Fires: looping flames, frame by frame. The main frames are white and grey
// (the game tints them); the colour part is the hot core, drawn at half size
// because the game shows it at scale 2 over the flame.

#include <cmath>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One tongue of flame rising from the bottom centre, swaying with the phase.
void flamePath(cairo_t* cr, Rect r, double phase, double lean) {
    double sway = std::sin(phase) * r.w * 0.12 + lean;
    double tip = r.y + r.h * (0.04 + 0.06 * (0.5 + 0.5 * std::sin(phase * 2)));
    cairo_new_path(cr);
    cairo_move_to(cr, r.cx() + sway, tip);
    cairo_curve_to(cr, r.cx() + r.w * 0.1 + sway, r.y + r.h * 0.35, r.right() - r.w * 0.06, r.y + r.h * 0.55,
                   r.right() - r.w * 0.14, r.bottom() - r.h * 0.12);
    cairo_curve_to(cr, r.right() - r.w * 0.3, r.bottom(), r.x + r.w * 0.3, r.bottom(), r.x + r.w * 0.14,
                   r.bottom() - r.h * 0.12);
    cairo_curve_to(cr, r.x + r.w * 0.06, r.y + r.h * 0.55, r.cx() - r.w * 0.1 + sway, r.y + r.h * 0.4,
                   r.cx() + sway, tip);
    cairo_close_path(cr);
}

void paintFire(cairo_t* cr, Rect r, const ObjectFrame& f) {
    bool core = f.has("_2_");
    int kind = f.first();
    int frames = kind == 4 ? 11 : 9;
    double phase = 2 * kPi * (f.index - 1) / frames + kind;
    if (core) {
        flamePath(cr, r.inset(r.w * 0.12, 0), phase + 0.4, 0);
        draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffffff, 0.6), hex(0xffffff, 1));
        cairo_fill(cr);
        return;
    }
    flamePath(cr, r, phase, 0);
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffffff, 0.35), hex(0xffffff, 0.95));
    cairo_fill(cr);
    // Two side tongues, out of step with the main one.
    for (int side : {-1, 1}) {
        Rect t{r.cx() + side * r.w * 0.18 - r.w * 0.25, r.y + r.h * 0.35, r.w * 0.5, r.h * 0.65};
        flamePath(cr, t, phase + side * 1.9, side * 1.5);
        draw::setColour(cr, hex(0xd8dde8, 0.6));
        cairo_fill(cr);
    }
    // Sparks above the flame.
    for (int i = 0; i < 2; ++i) {
        double y = r.y + std::fmod(r.h * 0.1 + (f.index + i * 4) * r.h * 0.08, r.h * 0.5);
        cairo_new_path(cr);
        draw::circle(cr, Point{r.cx() + (i ? 1 : -1) * r.w * 0.2, y}, 1.1);
        draw::setColour(cr, hex(0xffffff, 0.8));
        cairo_fill(cr);
    }
}

}  // namespace

void firePainters(std::vector<PainterEntry>& out) {
    out.push_back({"Fire_", paintFire});
}

}  // namespace art::families::objects
