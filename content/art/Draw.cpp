/*
 * Builds cairo paths and fills them as gradients, bevelled faces and halos. A Shape only appends
 * an outline for a given rectangle, so face and glow can call the same one several times at
 * different sizes or stroke widths. Path functions leave painting to the caller, and the gradient
 * functions leave their pattern set as the source for the next fill. face and glow save and
 * restore the cairo state, but they discard any path the caller had begun.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace art::draw {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The radius is held between 0 and half the shorter side: a 100 by 40 rectangle with radius 30
// gets 20. Cairo joins one arc to the next with a straight line, which draws the sides.
void roundedRect(cairo_t* cr, Rect r, double radius) {
    radius = std::max(0.0, std::min(radius, std::min(r.w, r.h) / 2));
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.right() - radius, r.y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, kPi / 2);
    cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, Point c, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

Shape roundedShape(double radius) {
    // The body inside the rim keeps concentric corners.
    return [radius](cairo_t* cr, Rect r) { roundedRect(cr, r, radius); };
}

Shape circleShape() {
    // The circle is centred and limited by the shorter side, so a 60 by 40 rectangle gives radius
    // 20.
    return [](cairo_t* cr, Rect r) { circle(cr, r.centre(), std::min(r.w, r.h) / 2); };
}

Shape bevelledShape(double cut) {
    return [cut](cairo_t* cr, Rect r) {
        // At the limit the straight sides vanish: a 40 by 40 rectangle with cut 30 uses 20 and
        // becomes a diamond.
        double c = std::min(cut, std::min(r.w, r.h) / 2);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, r.x + c, r.y);
        cairo_line_to(cr, r.right() - c, r.y);
        cairo_line_to(cr, r.right(), r.y + c);
        cairo_line_to(cr, r.right(), r.bottom() - c);
        cairo_line_to(cr, r.right() - c, r.bottom());
        cairo_line_to(cr, r.x + c, r.bottom());
        cairo_line_to(cr, r.x, r.bottom() - c);
        cairo_line_to(cr, r.x, r.y + c);
        cairo_close_path(cr);
    };
}

void setColour(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases just the one taken
    // here.
    cairo_pattern_destroy(p);
}

void setHorizontalFade(cairo_t* cr, Rect r, double peak) {
    cairo_pattern_t* p = cairo_pattern_create_linear(r.x, 0, r.right(), 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, peak);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void setRadialGradient(cairo_t* cr, Point c, double r, Rgba inner, Rgba outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The rim is the full shape filled flat; the smaller body is painted over it and leaves the border
// showing. The body path then becomes the clip, which keeps shade and sheen off the rim until the
// final restore.
void face(cairo_t* cr, const Shape& shape, Rect bounds, const Face& f) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr, bounds);
    setColour(cr, f.rim);
    cairo_fill(cr);

    Rect body = bounds.inset(f.rimWidth);
    cairo_new_path(cr);
    shape(cr, body);
    setVerticalGradient(cr, body.y, body.bottom(), f.top, f.bottom);
    cairo_fill_preserve(cr);
    cairo_clip(cr);

    if (f.shade > 0) {
        // The gradient is transparent above its start at 60% of the body height, so painting the
        // whole clip darkens the lower 40% alone.
        setVerticalGradient(cr, body.y + body.h * 0.6, body.bottom(), Rgba{0, 0, 0, 0},
                            Rgba{0, 0, 0, f.shade});
        cairo_paint(cr);
    }
    if (f.gloss > 0) {
        // The sheen is the same shape, shrunk and lifted, fading downwards.
        Rect sheen{body.x + body.w * 0.08, body.y + body.h * 0.04, body.w * 0.84, body.h * 0.46};
        cairo_new_path(cr);
        // On a disc body of 100 by 100 the sheen rectangle is 84 by 46, so circleShape draws a
        // circle of radius 23 in the upper half.
        shape(cr, sheen);
        setVerticalGradient(cr, sheen.y, sheen.bottom(), Rgba{1, 1, 1, f.gloss},
                            Rgba{1, 1, 1, f.gloss * 0.1});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void roundedFace(cairo_t* cr, Rect bounds, double radius, const Face& f) {
    // The radius shrinks by half the width lost, which keeps the corners concentric. With bounds
    // 100 wide and radius 12, a body 96 wide gets radius 10. For a much narrower sheen the result
    // may fall below 0, which roundedRect raises to 0.
    face(
        cr, [&](cairo_t* c, Rect r) { roundedRect(c, r, radius - (bounds.w - r.w) / 2); }, bounds, f);
}

void discFace(cairo_t* cr, Point c, double radius, const Face& f) {
    face(cr, circleShape(), Rect{c.x - radius, c.y - radius, 2 * radius, 2 * radius}, f);
}

Face buttonFace(Rgba light, Rgba deep, double rimWidth) {
    return Face{lighter(light, 0.15), deep, palette::kInk, rimWidth};
}

void glow(cairo_t* cr, const Shape& shape, Rect bounds, Rgba colour, double radius) {
    constexpr int kSteps = 8;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes go from widest to narrowest and overlap, so the halo is densest at the outline. At i
    // = 4 the stroke is `radius` wide with 0.175 of the colour's alpha; at i = 8 the alpha reaches
    // 0. Half of every stroke lies inside the shape. cairo_stroke consumes the path, so it is
    // rebuilt on each pass.
    for (int i = kSteps; i >= 1; --i) {
        double t = double(i) / kSteps;
        cairo_new_path(cr);
        shape(cr, bounds);
        cairo_set_line_width(cr, 2 * radius * t);
        setColour(cr, colour.withAlpha(colour.a * (1 - t) * 0.35));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void starPath(cairo_t* cr, Point c, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Y grows downwards, so -pi/2 points up. Outer and inner corners alternate: five points
        // give ten corners, 36 degrees apart.
        double a = -kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, Point c, double radius, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // `rotation` is in radians and turns clockwise on screen. Four sides give a diamond at 0
        // and an upright square at pi/4.
        double a = -kPi / 2 + rotation + i * 2 * kPi / sides;
        cairo_line_to(cr, c.x + radius * std::cos(a), c.y + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace art::draw
