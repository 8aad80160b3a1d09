/*
 * Draws the icon glyphs with cairo. drawGlyph looks a glyph up in a table and runs its drawing
 * function twice through a Pen, first in ink to build one joined rim, then in colour on top. The
 * drawing functions work in a unit box, roughly -1 to 1 on both axes with y growing downwards,
 * which drawGlyph maps onto the caller's rectangle. They hand the Pen path callbacks and colours
 * and leave the painting to it, so one function serves both passes. Parts must come back to front,
 * because a later part covers an earlier one. The table is indexed by enum value, and a
 * compile-time check guards its order.
 */
#include "Glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "Draw.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws each element either widened in ink (first pass) or in colour (second pass).
class Pen {
  public:
    // Everything painted in the Outline pass ends up beneath everything painted in the Fill pass.
    // Where two parts overlap there is thus no ink line between them, and a detail lying wholly on
    // another part, such as the clock's hands, shows no rim at all.
    enum class Pass { Outline, Fill };
    // The style is kept by reference, so it must outlive the Pen. drawGlyph makes a new Pen for
    // each pass and drops it before returning.
    Pen(cairo_t* cr, Pass pass, const GlyphStyle& style) : cr_(cr), pass_(pass), style_(style) {}

    cairo_t* cr() const { return cr_; }
    // The colour for the part a style may recolour: the style's accent if it has one, else the
    // glyph's own default. Parts that name a palette colour directly keep it under every style.
    Rgba accent(Rgba fallback) const { return style_.accent.value_or(fallback); }
    // The style's fill, for code that chooses between it and another colour or changes its alpha.
    // Leaving out the colour argument of fill or stroke gives the same colour.
    Rgba main() const { return style_.fill; }

    // Paints a solid shape. The callback runs again in each pass, so it should do no more than
    // build a path. It starts from an empty path, so one the caller had begun on the context is
    // lost. The colour argument has no effect in the Outline pass.
    void fill(const std::function<void()>& path, std::optional<Rgba> colour = {}) {
        cairo_new_path(cr_);
        path();
        if (pass_ == Pass::Outline) {
            draw::setColour(cr_, style_.ink);
            // Round joins keep the rim at the outline width around sharp tips. A miter join would
            // push a spike further out, while drawGlyph's scaling allows for no more than that
            // width.
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            // The stroke is centred on the path, so it needs twice the outline: with 0.1 it is 0.2
            // wide, 0.1 outside and 0.1 inside. The path is preserved so that the interior can be
            // inked too. The width is in current user units, so a glyph drawn under a smaller
            // cairo_scale also gets a thinner rim.
            cairo_set_line_width(cr_, 2 * style_.outline);
            cairo_stroke_preserve(cr_);
            cairo_fill(cr_);
        } else {
            draw::setColour(cr_, colour.value_or(style_.fill));
            cairo_fill(cr_);
        }
    }

    // Paints a line of the given width in unit-box units. Unlike fill it inks just the line and
    // not the area it encloses, so a stroked ring such as the magnifier's lens stays open in both
    // passes.
    void stroke(const std::function<void()>& path, double width, std::optional<Rgba> colour = {},
                cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND) {
        cairo_new_path(cr_);
        path();
        // The cap decides whether the rim closes around the ends. Round and square caps grow with
        // the width, so ink shows past the end. A butt cap stops at the end point in both passes,
        // which leaves that end without ink unless another part covers it.
        cairo_set_line_cap(cr_, cap);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        if (pass_ == Pass::Outline) {
            draw::setColour(cr_, style_.ink);
            cairo_set_line_width(cr_, width + 2 * style_.outline);
        } else {
            draw::setColour(cr_, colour.value_or(style_.fill));
            cairo_set_line_width(cr_, width);
        }
        cairo_stroke(cr_);
    }

  private:
    cairo_t* cr_;
    Pass pass_;
    // A reference, not a copy; see the constructor for the lifetime this asks for.
    const GlyphStyle& style_;
};

// Path helpers in unit-box coordinates.
struct Pt {
    double x, y;
};

// Adds one closed polygon. The new sub-path cuts it off from shapes already in the path, so no
// line joins them, and with no current point the first cairo_line_to acts as a move.
void poly(cairo_t* cr, std::initializer_list<Pt> pts) {
    cairo_new_sub_path(cr);
    for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// Adds an open polyline. It begins with a move, so two calls in one callback give two separate
// strokes, as in the plus badge.
void line(cairo_t* cr, std::initializer_list<Pt> pts) {
    bool first = true;
    for (const Pt& p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    draw::roundedRect(cr, Rect{x, y, w, h}, r);
}

void circ(cairo_t* cr, double x, double y, double r) {
    draw::circle(cr, Point{x, y}, r);
}

// An arrow head pointing along angle `a` with its tip at (x, y).
void head(cairo_t* cr, double x, double y, double a, double size) {
    // The base centre lies `size` behind the tip and each wing 0.75 * size to the side. With size
    // 0.5 and angle 0, a tip at (0.9, 0) gives a base at x = 0.4 with corners at y = 0.375 and
    // -0.375.
    double bx = x - size * std::cos(a), by = y - size * std::sin(a);
    double nx = -std::sin(a) * size * 0.75, ny = std::cos(a) * size * 0.75;
    poly(cr, {{x, y}, {bx + nx, by + ny}, {bx - nx, by - ny}});
}

// A thick arrow pointing left, the base of every straight arrow glyph.
void arrowLeft(Pen& p) {
    // Shaft and head are a single polygon, so no seam or inner rim can show where they meet. The
    // other three directions are this shape turned by `rotated`.
    p.fill([&] {
        poly(p.cr(), {{-0.9, 0},
                      {-0.1, -0.75},
                      {-0.1, -0.32},
                      {0.85, -0.32},
                      {0.85, 0.32},
                      {-0.1, 0.32},
                      {-0.1, 0.75}});
    });
}

// Positive angles turn clockwise on screen because y grows downwards: a quarter turn of pi/2 takes
// the left arrow to up, and -pi/2 takes it to down. The restore keeps the turn from reaching parts
// drawn afterwards, and line widths are unaffected by a rotation.
void rotated(Pen& p, double angle, const std::function<void(Pen&)>& body) {
    cairo_save(p.cr());
    cairo_rotate(p.cr(), angle);
    body(p);
    cairo_restore(p.cr());
}

void personAt(Pen& p, double x, double y, double s, std::optional<Rgba> colour = {}) {
    // With scale s the head spans y - 0.76s to y - 0.08s, and the shoulders y to y + 0.62s. For s
    // = 1.2 at y = 0.05 that is -0.862 down to 0.794, inside the unit box. The size goes into the
    // coordinates and not into cairo_scale, so the rim is equally thick for every s.
    p.fill([&] { circ(p.cr(), x, y - 0.42 * s, 0.34 * s); }, colour);
    p.fill(
        [&] {
            cairo_new_sub_path(p.cr());
            // From pi to 2 pi is the upper half of the circle with y downwards; closing the path
            // draws the flat base.
            cairo_arc(p.cr(), x, y + 0.62 * s, 0.62 * s, kPi, 2 * kPi);
            cairo_close_path(p.cr());
        },
        colour);
}

// Paints a small disc with a sign on it in the style's fill colour. The mark callback uses
// unit-box coordinates, not ones relative to (x, y), so a caller that moves the badge must move
// the mark as well.
void badgeAt(Pen& p, double x, double y, Rgba colour, const std::function<void()>& mark) {
    p.fill([&] { circ(p.cr(), x, y, 0.38); }, colour);
    p.stroke(mark, 0.13);
}

void gear(Pen& p) {
    p.fill([&] {
        cairo_t* cr = p.cr();
        // Even-odd turns the inner circle into a hole whichever way the two outlines run. The rule
        // is part of the cairo state and stays set until drawGlyph restores the context at the end
        // of the pass.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        constexpr int kTeeth = 8;
        cairo_new_sub_path(cr);
        for (int i = 0; i < kTeeth * 4; ++i) {
            // Each tooth takes four of the 32 points, spaced 11.25 degrees apart and starting at
            // -5.625. Points 1 and 2 of each four lie on the outer radius: 5.625 and 16.875
            // degrees form the first tooth top, and 28.125 is back at 0.7.
            double a = i * 2 * kPi / (kTeeth * 4) - kPi / (kTeeth * 4);
            double r = (i % 4 == 1 || i % 4 == 2) ? 0.95 : 0.7;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        circ(cr, 0, 0, 0.3);
    });
}

void trophy(Pen& p) {
    Rgba gold = p.accent(palette::kGold);
    p.stroke([&] { cairo_arc(p.cr(), -0.55, -0.35, 0.25, kPi / 2, 3 * kPi / 2); }, 0.14, gold);
    // The right handle needs the negative arc. Going from pi/2 down to -pi/2 passes through 0 and
    // bulges right, whereas cairo_arc would increase the angle and bulge left, into the cup.
    p.stroke([&] { cairo_arc_negative(p.cr(), 0.55, -0.35, 0.25, kPi / 2, -kPi / 2); }, 0.14, gold);
    p.fill(
        [&] {
            cairo_t* cr = p.cr();
            cairo_move_to(cr, -0.6, -0.8);
            cairo_line_to(cr, 0.6, -0.8);
            cairo_curve_to(cr, 0.6, 0.0, 0.3, 0.2, 0.12, 0.25);
            cairo_line_to(cr, 0.12, 0.55);
            cairo_line_to(cr, 0.45, 0.62);
            cairo_line_to(cr, 0.45, 0.85);
            cairo_line_to(cr, -0.45, 0.85);
            cairo_line_to(cr, -0.45, 0.62);
            cairo_line_to(cr, -0.12, 0.55);
            cairo_line_to(cr, -0.12, 0.25);
            cairo_curve_to(cr, -0.3, 0.2, -0.6, 0.0, -0.6, -0.8);
            cairo_close_path(cr);
        },
        gold);
}

void heart(Pen& p, std::optional<Rgba> colour) {
    // Both halves use mirrored control points, so a change to one curve needs the same change with
    // x negated in the other.
    p.fill(
        [&] {
            cairo_t* cr = p.cr();
            cairo_move_to(cr, 0, 0.85);
            cairo_curve_to(cr, -0.35, 0.55, -0.95, 0.15, -0.9, -0.3);
            cairo_curve_to(cr, -0.85, -0.85, -0.2, -0.95, 0, -0.45);
            cairo_curve_to(cr, 0.2, -0.95, 0.85, -0.85, 0.9, -0.3);
            cairo_curve_to(cr, 0.95, 0.15, 0.35, 0.55, 0, 0.85);
            cairo_close_path(cr);
        },
        colour);
}

void coin(Pen& p) {
    Rgba gold = p.accent(palette::kGold);
    // Three layers, large to small, with the rim and star shades derived from one gold. An accent
    // therefore recolours the whole coin and keeps its contrast.
    p.fill([&] { circ(p.cr(), 0, 0, 0.9); }, darker(gold, 0.2));
    p.fill([&] { circ(p.cr(), 0, 0, 0.68); }, gold);
    p.fill([&] { draw::starPath(p.cr(), Point{0, 0.03}, 0.45, 0.2, 5); }, lighter(gold, 0.6));
}

void note(Pen& p) {
    p.fill([&] {
        cairo_t* cr = p.cr();
        // The scale turns the circle into an oval note head and is undone before the Pen paints.
        // Cairo keeps the path across a restore, so the oval stays while the rim is stroked at an
        // even width.
        cairo_save(cr);
        cairo_translate(cr, -0.35, 0.55);
        cairo_scale(cr, 1.25, 1);
        circ(cr, 0, 0, 0.26);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 0.5, 0.4);
        cairo_scale(cr, 1.25, 1);
        circ(cr, 0, 0, 0.26);
        cairo_restore(cr);
        // Both stems and the beam are one polygon in the same path as the heads. The overlap is
        // therefore painted in one go, without a seam.
        poly(cr, {{-0.12, 0.55},
                  {-0.12, -0.55},
                  {0.8, -0.85},
                  {0.8, 0.4},
                  {0.65, 0.4},
                  {0.65, -0.45},
                  {0.03, -0.27},
                  {0.03, 0.55}});
    });
}

void speaker(Pen& p) {
    p.fill([&] {
        poly(p.cr(), {{-0.9, -0.3}, {-0.5, -0.3}, {0.05, -0.8}, {0.05, 0.8}, {-0.5, 0.3}, {-0.9, 0.3}});
    });
}

void question(Pen& p) {
    p.stroke(
        [&] {
            cairo_t* cr = p.cr();
            // The hook starts at the left, runs clockwise over the top and ends at 2.3 pi, 54
            // degrees below the right-hand horizontal. The line to (0, 0.3) continues from there
            // and forms the stem.
            cairo_arc(cr, 0, -0.35, 0.4, kPi * 1.05, kPi * 2.3);
            cairo_line_to(cr, 0, 0.3);
        },
        0.3);
    p.fill([&] { circ(p.cr(), 0, 0.72, 0.18); });
}

void info(Pen& p) {
    p.fill([&] { circ(p.cr(), 0, -0.62, 0.2); });
    p.fill([&] {
        poly(p.cr(), {{-0.35, -0.25},
                      {0.15, -0.25},
                      {0.15, 0.6},
                      {0.35, 0.6},
                      {0.35, 0.85},
                      {-0.35, 0.85},
                      {-0.35, 0.6},
                      {-0.15, 0.6},
                      {-0.15, 0.0},
                      {-0.35, 0.0}});
    });
}

void exclamation(Pen& p) {
    p.fill([&] { poly(p.cr(), {{-0.2, -0.85}, {0.2, -0.85}, {0.12, 0.35}, {-0.12, 0.35}}); });
    p.fill([&] { circ(p.cr(), 0, 0.68, 0.18); });
}

void trash(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.85, -0.7, 1.7, 0.26, 0.08); });
    p.fill([&] { rrect(p.cr(), -0.28, -0.92, 0.56, 0.3, 0.08); });
    p.fill([&] { poly(p.cr(), {{-0.65, -0.35}, {0.65, -0.35}, {0.52, 0.9}, {-0.52, 0.9}}); });
    // The accent goes to the two grooves alone; lid, handle and bin keep the style's fill.
    p.stroke([&] { line(p.cr(), {{-0.22, -0.12}, {-0.18, 0.65}}); }, 0.1, p.accent(palette::kGreyDeep));
    p.stroke([&] { line(p.cr(), {{0.22, -0.12}, {0.18, 0.65}}); }, 0.1, p.accent(palette::kGreyDeep));
}

void pencil(Pen& p) {
    // Drawn upright with the point at y = 0.95, then turned by -45 degrees, which puts the point
    // at the lower right and the eraser at the upper left. The accent recolours the wooden body
    // but not the eraser or the tip.
    rotated(p, -kPi / 4, [](Pen& q) {
        q.fill([&] { rrect(q.cr(), -0.3, -0.85, 0.6, 0.3, 0.1); }, palette::kPink);
        q.fill(
            [&] {
                poly(q.cr(), {{-0.3, -0.5}, {0.3, -0.5}, {0.3, 0.45}, {0, 0.95}, {-0.3, 0.45}});
            },
            q.accent(palette::kYellow));
        q.fill([&] { poly(q.cr(), {{-0.12, 0.65}, {0.12, 0.65}, {0, 0.95}}); }, palette::kInk);
    });
}

void hammer(Pen& p) {
    // Drawn upright, head at the top, then turned 45 degrees clockwise so that the head is at the
    // upper right. Here the accent colours the handle and the head takes the style's fill.
    rotated(p, kPi / 4, [](Pen& q) {
        q.fill([&] { rrect(q.cr(), -0.12, -0.3, 0.24, 1.2, 0.08); }, q.accent(palette::kOrange));
        q.fill([&] { rrect(q.cr(), -0.6, -0.75, 1.2, 0.45, 0.1); });
    });
}

void copy(Pen& p) {
    // The rear sheet must come first. The front sheet covers its ink in the overlap, so colour
    // alone separates them there, and an accent equal to the fill would make the two run together.
    p.fill([&] { rrect(p.cr(), -0.85, -0.85, 1.1, 1.2, 0.15); }, p.accent(palette::kGrey));
    p.fill([&] { rrect(p.cr(), -0.25, -0.3, 1.1, 1.2, 0.15); });
}

void paste(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.7, -0.75, 1.4, 1.65, 0.15); }, p.accent(palette::kOrange));
    p.fill([&] { rrect(p.cr(), -0.35, -0.92, 0.7, 0.35, 0.1); });
    p.fill([&] { rrect(p.cr(), -0.45, -0.35, 0.9, 1.05, 0.08); });
}

// A curved arrow sweeping from angle a0 to a1 (radians) on radius r.
void curvedArrow(Pen& p, double a0, double a1, double r) {
    // A falling angle means counter-clockwise on screen. RotateCw passes 0.75 pi to 2.05 pi and
    // runs clockwise; RotateCcw passes 0.25 pi to -1.05 pi, the mirror image.
    bool ccw = a1 < a0;
    p.stroke(
        [&] {
            if (ccw)
                cairo_arc_negative(p.cr(), 0, 0, r, a0, a1);
            else
                cairo_arc(p.cr(), 0, 0, r, a0, a1);
        },
        0.26, {}, CAIRO_LINE_CAP_BUTT);
    // The head follows the tangent at the arc's end, a quarter turn ahead of the radius in the
    // direction of travel. Its tip lies 0.3 beyond the end and its base, for size 0.5, 0.2 before
    // it, so it covers the butt end of the stroke.
    double tx = r * std::cos(a1), ty = r * std::sin(a1);
    double dir = a1 + (ccw ? -kPi / 2 : kPi / 2);
    p.fill([&] { head(p.cr(), tx + 0.3 * std::cos(dir), ty + 0.3 * std::sin(dir), dir, 0.5); });
}

void undo(Pen& p) {
    p.stroke(
        [&] {
            cairo_t* cr = p.cr();
            // The stem starts at x = -0.45, while the head painted next reaches from its tip at
            // -0.92 back to -0.37. That overlap of 0.08 hides the stem's uninked butt end.
            cairo_move_to(cr, -0.45, -0.3);
            cairo_line_to(cr, 0.2, -0.3);
            cairo_arc(cr, 0.2, 0.2, 0.5, -kPi / 2, kPi / 2);
            cairo_line_to(cr, -0.3, 0.7);
        },
        0.28, {}, CAIRO_LINE_CAP_BUTT);
    p.fill([&] { head(p.cr(), -0.92, -0.3, kPi, 0.55); });
}

void magnifier(Pen& p) {
    // The handle comes first so that the ring lies over its upper end. The ring is a stroke, which
    // leaves the lens transparent.
    p.stroke([&] { line(p.cr(), {{0.25, 0.25}, {0.8, 0.8}}); }, 0.32);
    p.stroke([&] { circ(p.cr(), -0.2, -0.2, 0.5); }, 0.24);
}

void zoom(Pen& p, bool in) {
    magnifier(p);
    // The sign is centred on the lens at (-0.2, -0.2). With its round caps it reaches 0.29 from
    // there, and the ring begins at 0.38, so 0.09 is left for the ink of both.
    p.stroke([&] { line(p.cr(), {{-0.42, -0.2}, {0.02, -0.2}}); }, 0.14);
    if (in) p.stroke([&] { line(p.cr(), {{-0.2, -0.42}, {-0.2, 0.02}}); }, 0.14);
}

void envelope(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.9, -0.6, 1.8, 1.2, 0.12); });
    p.stroke(
        [&] {
            line(p.cr(), {{-0.75, -0.45}, {0, 0.1}, {0.75, -0.45}});
        },
        0.12, p.accent(palette::kGreyDeep));
}

void chat(Pen& p) {
    // Bubble and tail share one path, so they get a common rim and no line across the place where
    // the tail joins.
    p.fill([&] {
        rrect(p.cr(), -0.9, -0.75, 1.8, 1.2, 0.35);
        poly(p.cr(), {{-0.5, 0.3}, {-0.1, 0.35}, {-0.6, 0.9}});
    });
    for (double x : {-0.45, 0.0, 0.45})
        p.fill([&] { circ(p.cr(), x, -0.15, 0.12); }, p.accent(palette::kCyanDeep));
}

void flag(Pen& p) {
    p.stroke([&] { line(p.cr(), {{-0.6, -0.85}, {-0.6, 0.9}}); }, 0.18);
    p.fill(
        [&] {
            cairo_t* cr = p.cr();
            cairo_move_to(cr, -0.55, -0.85);
            cairo_curve_to(cr, -0.1, -1.0, 0.2, -0.6, 0.85, -0.75);
            cairo_line_to(cr, 0.85, 0.05);
            cairo_curve_to(cr, 0.2, 0.2, -0.1, -0.2, -0.55, -0.05);
            cairo_close_path(cr);
        },
        p.accent(palette::kRed));
}

void lock(Pen& p, bool open) {
    p.stroke(
        [&] {
            cairo_t* cr = p.cr();
            // The closed shackle's right leg ends at -0.05, under the body that starts at -0.1.
            // Opening moves that end to -0.5, above the arc's end at -0.35, so the right side no
            // longer comes down to the body while the left leg still does.
            double shift = open ? -0.45 : 0;
            cairo_move_to(cr, -0.42, -0.05);
            cairo_line_to(cr, -0.42, -0.35);
            cairo_arc(cr, 0, -0.35, 0.42, kPi, 2 * kPi);
            cairo_line_to(cr, 0.42, -0.05 + shift);
        },
        0.22, {}, CAIRO_LINE_CAP_BUTT);
    // Painted after the shackle to hide its butt ends, which have no ink of their own.
    p.fill([&] { rrect(p.cr(), -0.72, -0.1, 1.44, 1.0, 0.15); }, p.accent(palette::kGold));
    p.fill(
        [&] {
            circ(p.cr(), 0, 0.3, 0.13);
            poly(p.cr(), {{-0.07, 0.35}, {0.07, 0.35}, {0.1, 0.65}, {-0.1, 0.65}});
        },
        palette::kInk);
}

void clock(Pen& p) {
    p.fill([&] { circ(p.cr(), 0, 0, 0.88); });
    p.stroke([&] { line(p.cr(), {{0, -0.55}, {0, 0}, {0.4, 0.25}}); }, 0.14, p.accent(palette::kInk));
}

void thumb(Pen& p) {
    // The cuff is a separate part in the accent colour. ThumbDown is this glyph turned half round,
    // not mirrored, so its cuff is on the right.
    p.fill([&] { rrect(p.cr(), -0.9, -0.1, 0.38, 0.95, 0.08); }, p.accent(palette::kCyan));
    p.fill([&] {
        cairo_t* cr = p.cr();
        cairo_move_to(cr, -0.42, -0.1);
        cairo_line_to(cr, -0.05, -0.55);
        cairo_line_to(cr, 0.05, -0.92);
        cairo_curve_to(cr, 0.35, -0.92, 0.35, -0.45, 0.2, -0.2);
        cairo_line_to(cr, 0.7, -0.2);
        cairo_curve_to(cr, 0.95, -0.2, 0.95, 0.1, 0.8, 0.15);
        cairo_curve_to(cr, 0.9, 0.3, 0.85, 0.45, 0.72, 0.5);
        cairo_curve_to(cr, 0.78, 0.65, 0.7, 0.85, 0.5, 0.85);
        cairo_line_to(cr, -0.42, 0.85);
        cairo_close_path(cr);
    });
}

void diamond(Pen& p, Rgba colour) {
    p.fill([&] { poly(p.cr(), {{0, -0.95}, {0.7, 0}, {0, 0.95}, {-0.7, 0}}); }, colour);
    // A lighter facet derived from the glyph's colour, so it fits whichever accent is used.
    p.fill([&] { poly(p.cr(), {{0, -0.6}, {0.32, 0}, {0, 0.1}, {-0.32, 0}}); }, lighter(colour, 0.55));
}

void bolt(Pen& p) {
    p.fill(
        [&] {
            poly(p.cr(),
                 {{0.2, -0.95}, {-0.6, 0.15}, {-0.05, 0.15}, {-0.25, 0.95}, {0.6, -0.2}, {0.05, -0.2}});
        },
        p.accent(palette::kYellow));
}

void flame(Pen& p) {
    // Builds the flame outline at a given size by scaling the coordinates, so the Pen's rim width
    // does not shrink with it.
    auto body = [&](double s) {
        cairo_t* cr = p.cr();
        cairo_move_to(cr, 0, -0.95 * s);
        cairo_curve_to(cr, 0.25 * s, -0.5 * s, 0.8 * s, -0.2 * s, 0.7 * s, 0.3 * s);
        cairo_curve_to(cr, 0.62 * s, 0.75 * s, 0.3 * s, 0.92 * s, 0, 0.92 * s);
        cairo_curve_to(cr, -0.3 * s, 0.92 * s, -0.62 * s, 0.75 * s, -0.7 * s, 0.3 * s);
        cairo_curve_to(cr, -0.75 * s, -0.1 * s, -0.4 * s, -0.3 * s, -0.35 * s, -0.6 * s);
        cairo_curve_to(cr, -0.1 * s, -0.35 * s, -0.05 * s, -0.6 * s, 0, -0.95 * s);
        cairo_close_path(cr);
    };
    p.fill([&] { body(1); }, p.accent(palette::kOrange));
    cairo_save(p.cr());
    // Shifts the small flame towards the base of the large one: at size 0.55 it runs from -0.22 to
    // 0.81, inside the outer flame's -0.95 to 0.92.
    cairo_translate(p.cr(), 0, 0.3);
    p.fill([&] { body(0.55); }, palette::kYellow);
    cairo_restore(p.cr());
}

void crown(Pen& p) {
    p.fill(
        [&] {
            poly(p.cr(), {{-0.85, 0.6},
                          {-0.9, -0.55},
                          {-0.45, -0.05},
                          {0, -0.8},
                          {0.45, -0.05},
                          {0.9, -0.55},
                          {0.85, 0.6}});
        },
        p.accent(palette::kGold));
    // The band starts at 0.55, slightly above the points' base at 0.6. As both have the same
    // colour, they merge without a seam.
    p.fill([&] { rrect(p.cr(), -0.85, 0.55, 1.7, 0.3, 0.06); }, p.accent(palette::kGold));
}

void cube(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.85, -0.85, 1.7, 1.7, 0.12); }, p.accent(palette::kGreen));
    p.fill([&] { rrect(p.cr(), -0.45, -0.45, 0.9, 0.9, 0.06); }, palette::kCyan);
}

void ship(Pen& p) {
    p.fill(
        [&] {
            poly(p.cr(), {{-0.95, 0.5}, {-0.7, -0.1}, {0.1, -0.1}, {0.95, 0.3}, {0.6, 0.6}, {-0.95, 0.6}});
        },
        p.accent(palette::kPink));
    p.fill([&] { rrect(p.cr(), -0.55, -0.75, 0.6, 0.6, 0.08); }, palette::kGreen);
}

void ball(Pen& p) {
    p.fill([&] { circ(p.cr(), 0, 0, 0.9); }, p.accent(palette::kViolet));
    p.fill(
        [&] {
            // With even-odd the small circle cuts a hole in the star, through which the ball's own
            // colour shows.
            cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
            draw::starPath(p.cr(), Point{0, 0}, 0.62, 0.3, 6);
            circ(p.cr(), 0, 0, 0.16);
        },
        palette::kYellow);
}

void ufo(Pen& p) {
    p.fill(
        [&] {
            cairo_new_sub_path(p.cr());
            cairo_arc(p.cr(), 0, -0.05, 0.45, kPi, 2 * kPi);
            cairo_close_path(p.cr());
        },
        palette::kCyan);
    // The saucer follows the dome because it has to cover the dome's flat base at y = -0.05. Its
    // own top edge is at 0.2 - 0.4 * 0.92 = -0.168.
    p.fill(
        [&] {
            cairo_save(p.cr());
            cairo_translate(p.cr(), 0, 0.2);
            cairo_scale(p.cr(), 1, 0.4);
            circ(p.cr(), 0, 0, 0.92);
            cairo_restore(p.cr());
        },
        p.accent(palette::kOrange));
}

void dart(Pen& p) {
    p.fill(
        [&] {
            poly(p.cr(), {{-0.85, -0.7}, {0.9, 0}, {-0.85, 0.7}, {-0.45, 0}});
        },
        p.accent(palette::kCyan));
}

void robot(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.6, -0.85, 1.2, 0.9, 0.15); }, p.accent(palette::kGrey));
    p.fill([&] { rrect(p.cr(), -0.5, 0.0, 0.35, 0.9, 0.08); }, palette::kGreyDeep);
    p.fill([&] { rrect(p.cr(), 0.15, 0.0, 0.35, 0.9, 0.08); }, palette::kGreyDeep);
    p.fill([&] { rrect(p.cr(), -0.1, -0.6, 0.55, 0.35, 0.1); }, palette::kCyan);
}

void trail(Pen& p) {
    for (int i = 0; i < 3; ++i) {
        double y = -0.5 + i * 0.5;
        p.stroke(
            [&] {
                // The lines start at x = -0.85, -0.7 and -0.55 from top to bottom. The middle one
                // ends under the ball painted after the loop.
                line(p.cr(), {{-0.85 + i * 0.15, y}, {0.35, y}});
            },
            0.2, i == 1 ? p.accent(palette::kCyan) : p.main());
    }
    p.fill([&] { circ(p.cr(), 0.55, 0, 0.35); });
}

void hsv(Pen& p) {
    constexpr std::array<Rgba, 3> kWedges{palette::kRed, palette::kGreen, palette::kBlue};
    for (int i = 0; i < 3; ++i) {
        p.fill(
            [&] {
                // With the centre as current point, cairo_arc first draws the edge out to the
                // arc's start, and closing the path draws the other. The wedges take 120 degrees
                // each, clockwise from the top: -90 to 30, 30 to 150, 150 to 270. Their colours
                // ignore the style; only the hub follows it.
                cairo_move_to(p.cr(), 0, 0);
                cairo_arc(p.cr(), 0, 0, 0.88, -kPi / 2 + i * 2 * kPi / 3, -kPi / 2 + (i + 1) * 2 * kPi / 3);
                cairo_close_path(p.cr());
            },
            kWedges[i]);
    }
    p.fill([&] { circ(p.cr(), 0, 0, 0.25); });
}

void chest(Pen& p) {
    Rgba wood = p.accent(palette::kOrangeDeep);
    p.fill(
        [&] {
            cairo_new_sub_path(p.cr());
            cairo_arc(p.cr(), 0, -0.2, 0.85, kPi, 2 * kPi);
            cairo_close_path(p.cr());
        },
        wood);
    p.fill([&] { rrect(p.cr(), -0.85, -0.15, 1.7, 0.95, 0.08); }, wood);
    // The clasp comes last because it spans the 0.05 gap between the lid, which ends at -0.2, and
    // the box, which starts at -0.15. Ink shows in the rest of that gap once the outline is 0.025
    // or more.
    p.fill([&] { rrect(p.cr(), -0.18, -0.35, 0.36, 0.45, 0.06); }, palette::kGold);
}

void key(Pen& p) {
    p.fill(
        [&] {
            // Even-odd leaves the ring's hole open. The outline narrows it from radius 0.18 by the
            // outline's width. The strokes below are not touched by the fill rule.
            cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
            circ(p.cr(), -0.45, -0.35, 0.45);
            circ(p.cr(), -0.45, -0.35, 0.18);
        },
        p.accent(palette::kGold));
    p.stroke([&] { line(p.cr(), {{-0.15, -0.05}, {0.75, 0.85}}); }, 0.22, p.accent(palette::kGold));
    p.stroke([&] { line(p.cr(), {{0.35, 0.45}, {0.6, 0.2}}); }, 0.18, p.accent(palette::kGold));
}

void horns(Pen& p) {
    Rgba red = p.accent(palette::kRed);
    p.fill([&] { poly(p.cr(), {{-0.75, -0.35}, {-0.9, -0.95}, {-0.35, -0.6}}); }, red);
    p.fill([&] { poly(p.cr(), {{0.75, -0.35}, {0.9, -0.95}, {0.35, -0.6}}); }, red);
    p.fill([&] { circ(p.cr(), 0, 0.1, 0.8); }, red);
    p.fill([&] { poly(p.cr(), {{-0.55, -0.15}, {-0.12, 0.05}, {-0.45, 0.2}}); }, palette::kYellow);
    p.fill([&] { poly(p.cr(), {{0.55, -0.15}, {0.12, 0.05}, {0.45, 0.2}}); }, palette::kYellow);
    p.stroke([&] { line(p.cr(), {{-0.4, 0.45}, {0, 0.6}, {0.4, 0.45}}); }, 0.1, palette::kInk);
}

void gamepad(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.95, -0.45, 1.9, 0.95, 0.45); });
    // Two crossing strokes form the direction pad. Butt caps give it square ends, and since it
    // lies on the body its missing end rims are never seen.
    p.stroke([&] { line(p.cr(), {{-0.6, 0}, {-0.2, 0}}); }, 0.12, palette::kInk, CAIRO_LINE_CAP_BUTT);
    p.stroke([&] { line(p.cr(), {{-0.4, -0.2}, {-0.4, 0.2}}); }, 0.12, palette::kInk, CAIRO_LINE_CAP_BUTT);
    p.fill([&] { circ(p.cr(), 0.35, 0.08, 0.1); }, palette::kRed);
    p.fill([&] { circ(p.cr(), 0.6, -0.12, 0.1); }, palette::kGreen);
}

void video(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.95, -0.62, 1.9, 1.24, 0.3); }, p.accent(palette::kRed));
    p.fill([&] { poly(p.cr(), {{-0.28, -0.35}, {0.42, 0}, {-0.28, 0.35}}); });
}

void wand(Pen& p) {
    p.stroke([&] { line(p.cr(), {{-0.8, 0.8}, {0.2, -0.2}}); }, 0.22, p.accent(palette::kViolet));
    p.fill([&] { draw::starPath(p.cr(), Point{0.4, -0.4}, 0.55, 0.22, 4); }, palette::kYellow);
}

void flip(Pen& p, bool horizontal) {
    // Drawn as a left and right pair; the quarter turn for the vertical case puts the plain half
    // on top and the accent half below.
    rotated(p, horizontal ? 0 : kPi / 2, [](Pen& q) {
        q.fill([&] { poly(q.cr(), {{-0.12, -0.8}, {-0.12, 0.7}, {-0.9, 0.7}}); });
        q.fill([&] { poly(q.cr(), {{0.12, -0.8}, {0.12, 0.7}, {0.9, 0.7}}); }, q.accent(palette::kCyan));
    });
}

void magnet(Pen& p) {
    p.stroke(
        [&] {
            cairo_move_to(p.cr(), -0.5, -0.8);
            cairo_line_to(p.cr(), -0.5, 0.05);
            // The negative arc goes from pi down through pi/2, the lower half with y downwards,
            // which makes a U open at the top. cairo_arc would pass over the top instead.
            cairo_arc_negative(p.cr(), 0, 0.05, 0.5, kPi, 0);
            cairo_line_to(p.cr(), 0.5, -0.8);
        },
        0.4, p.accent(palette::kRed), CAIRO_LINE_CAP_BUTT);
    // The silver tips have the same width as the arms and start at -0.85, a little above the arms'
    // ends at -0.8, so no red shows beyond them.
    p.stroke(
        [&] {
            line(p.cr(), {{-0.5, -0.85}, {-0.5, -0.55}});
        },
        0.4, palette::kSilver, CAIRO_LINE_CAP_BUTT);
    p.stroke([&] { line(p.cr(), {{0.5, -0.85}, {0.5, -0.55}}); }, 0.4, palette::kSilver, CAIRO_LINE_CAP_BUTT);
}

void move4(Pen& p) {
    p.stroke([&] { line(p.cr(), {{-0.6, 0}, {0.6, 0}}); }, 0.18);
    p.stroke([&] { line(p.cr(), {{0, -0.6}, {0, 0.6}}); }, 0.18);
    for (int i = 0; i < 4; ++i) {
        double a = i * kPi / 2;
        // Each tip is at 0.95 and, with size 0.42, each base at 0.53. The shafts run to 0.6 and so
        // end inside the heads.
        p.fill([&] { head(p.cr(), 0.95 * std::cos(a), 0.95 * std::sin(a), a, 0.42); });
    }
}

void swipe(Pen& p) {
    // The dots climb towards the arrow: x of -0.75, -0.35 and 0.05 gives y of 0.45, 0.25 and 0.05.
    for (double x : {-0.75, -0.35, 0.05})
        p.fill([&] { circ(p.cr(), x, 0.45 - (x + 0.75) * 0.5, 0.13); }, p.accent(palette::kCyan));
    p.stroke([&] { line(p.cr(), {{0.1, 0.1}, {0.55, -0.4}}); }, 0.2);
    p.fill([&] { head(p.cr(), 0.85, -0.72, -kPi / 4, 0.45); });
}

void scale(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.85, 0.05, 0.8, 0.8, 0.08); }, p.accent(palette::kCyan));
    p.stroke([&] { line(p.cr(), {{-0.2, -0.1}, {0.45, -0.45}}); }, 0.18);
    p.fill([&] { head(p.cr(), 0.85, -0.85, -kPi / 4, 0.5); });
    // The frame is a stroke, so the square and arrow inside it stay visible although it is painted
    // last.
    p.stroke([&] { rrect(p.cr(), -0.85, -0.85, 1.7, 1.7, 0.1); }, 0.08, p.main());
}

void eye(Pen& p, bool off) {
    p.fill([&] {
        cairo_move_to(p.cr(), -0.95, 0);
        cairo_curve_to(p.cr(), -0.5, -0.7, 0.5, -0.7, 0.95, 0);
        cairo_curve_to(p.cr(), 0.5, 0.7, -0.5, 0.7, -0.95, 0);
        cairo_close_path(p.cr());
    });
    p.fill([&] { circ(p.cr(), 0, 0, 0.3); }, p.accent(palette::kBlue));
    // The slash must follow the iris, or the iris would cover its middle.
    if (off) p.stroke([&] { line(p.cr(), {{-0.75, -0.75}, {0.75, 0.75}}); }, 0.18, palette::kRed);
}

void globe(Pen& p) {
    p.fill([&] { circ(p.cr(), 0, 0, 0.9); }, p.accent(palette::kCyan));
    Rgba lines = darker(p.accent(palette::kCyan), 0.45);
    p.stroke(
        [&] {
            // The squeeze applies to the path alone. Restoring before the Pen strokes keeps the
            // meridian's line equally thick all round; stroked under the scale, its sides would be
            // 0.45 times as thick.
            cairo_save(p.cr());
            cairo_scale(p.cr(), 0.45, 1);
            circ(p.cr(), 0, 0, 0.9);
            cairo_restore(p.cr());
        },
        0.09, lines);
    p.stroke([&] { line(p.cr(), {{-0.9, 0}, {0.9, 0}}); }, 0.09, lines);
    p.stroke([&] { line(p.cr(), {{0, -0.9}, {0, 0.9}}); }, 0.09, lines);
}

void cloud(Pen& p) {
    p.fill([&] {
        // All four shapes are in one path, so the puffs share a single rim and show no edges where
        // they overlap.
        circ(p.cr(), -0.4, 0.1, 0.42);
        circ(p.cr(), 0.1, -0.2, 0.55);
        circ(p.cr(), 0.55, 0.2, 0.38);
        rrect(p.cr(), -0.8, 0.1, 1.6, 0.45, 0.2);
    });
}

void sliders(Pen& p) {
    for (int i = 0; i < 3; ++i) {
        double y = -0.6 + i * 0.6;
        // Each row has its own knob position. The array needs one entry per pass of the loop, so a
        // fourth row would need a fourth value.
        double knob = std::array<double, 3>{0.3, -0.4, 0.1}[i];
        p.stroke([&] { line(p.cr(), {{-0.85, y}, {0.85, y}}); }, 0.12);
        p.fill([&] { circ(p.cr(), knob, y, 0.2); }, p.accent(palette::kCyan));
    }
}

void layers(Pen& p) {
    // Counts down so that the top sheet is painted last. The centres are at 0.35, -0.05 and -0.45,
    // and since each sheet reaches 0.4 up and down, neighbours overlap by half their height.
    for (int i = 2; i >= 0; --i) {
        double y = -0.45 + i * 0.4;
        Rgba c = i == 0 ? p.main() : (i == 1 ? p.accent(palette::kCyan) : palette::kBlue);
        p.fill([&] { poly(p.cr(), {{0, y - 0.4}, {0.9, y}, {0, y + 0.4}, {-0.9, y}}); }, c);
    }
}

void lines(Pen& p) {
    for (int i = 0; i < 4; ++i) {
        double x = -0.7 + i * 0.46;
        // Fixed colours: this glyph takes nothing from the style except the ink and the outline
        // width.
        Rgba c =
            std::array<Rgba, 4>{palette::kOrange, palette::kYellow, palette::kGreen, palette::kOrange}[i];
        p.stroke([&] { line(p.cr(), {{x, -0.8}, {x, 0.8}}); }, 0.16, c);
    }
}

void medal(Pen& p) {
    p.fill(
        [&] {
            poly(p.cr(), {{-0.55, -0.95}, {-0.15, -0.95}, {0.1, -0.2}, {-0.25, -0.1}});
        },
        palette::kBlue);
    p.fill([&] { poly(p.cr(), {{0.55, -0.95}, {0.15, -0.95}, {-0.1, -0.2}, {0.25, -0.1}}); }, palette::kRed);
    // The disc starts at y = -0.3 and covers the lower ends of both ribbons, so it has to come
    // after them.
    p.fill([&] { circ(p.cr(), 0, 0.3, 0.6); }, p.accent(palette::kGold));
    p.fill(
        [&] {
            draw::starPath(p.cr(), Point{0, 0.32}, 0.35, 0.15, 5);
        },
        lighter(p.accent(palette::kGold), 0.6));
}

void folder(Pen& p) {
    p.fill(
        [&] {
            poly(p.cr(), {{-0.9, -0.7}, {-0.3, -0.7}, {-0.15, -0.5}, {0.9, -0.5}, {0.9, 0.75}, {-0.9, 0.75}});
        },
        p.accent(palette::kYellowDeep));
    p.fill([&] { rrect(p.cr(), -0.9, -0.3, 1.8, 1.05, 0.08); }, palette::kYellow);
}

void ghost(Pen& p) {
    p.fill([&] {
        cairo_t* cr = p.cr();
        cairo_move_to(cr, -0.7, 0.85);
        cairo_line_to(cr, -0.7, -0.2);
        cairo_arc(cr, 0, -0.2, 0.7, kPi, 2 * kPi);
        cairo_line_to(cr, 0.7, 0.85);
        cairo_line_to(cr, 0.35, 0.6);
        cairo_line_to(cr, 0, 0.85);
        cairo_line_to(cr, -0.35, 0.6);
        cairo_close_path(cr);
    });
    p.fill(
        [&] {
            circ(p.cr(), -0.25, -0.2, 0.13);
            circ(p.cr(), 0.25, -0.2, 0.13);
        },
        palette::kInk);
}

void fade(Pen& p) {
    for (int i = 0; i < 4; ++i) {
        double x = -0.9 + i * 0.47;
        // Alpha falls through 1, 0.75, 0.5 and 0.25, replacing any alpha the fill colour had. The
        // Outline pass has already filled the bars with ink, so the fainter ones show that ink and
        // not the background.
        p.fill([&] { rrect(p.cr(), x, -0.6, 0.4, 1.2, 0.08); }, p.main().withAlpha(1 - i * 0.25));
    }
}

void pulse(Pen& p) {
    p.stroke(
        [&] {
            line(p.cr(), {{-0.95, 0.1},
                          {-0.45, 0.1},
                          {-0.25, -0.7},
                          {0.05, 0.8},
                          {0.3, -0.2},
                          {0.45, 0.1},
                          {0.95, 0.1}});
        },
        0.17);
}

void spawn(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.9, -0.2, 0.8, 0.8, 0.1); }, p.accent(palette::kCyan));
    p.fill([&] { draw::starPath(p.cr(), Point{0.45, -0.35}, 0.5, 0.2, 4); }, palette::kYellow);
}

void toggle(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.9, -0.42, 1.8, 0.84, 0.42); }, p.accent(palette::kGreen));
    // The handle sits at the right end of the track, in the style's fill on the accent colour.
    p.fill([&] { circ(p.cr(), 0.45, 0, 0.32); });
}

void knob(Pen& p) {
    p.fill([&] { circ(p.cr(), 0, 0, 0.85); }, p.accent(palette::kGrey));
    p.stroke([&] { line(p.cr(), {{0, -0.2}, {0, -0.7}}); }, 0.18, palette::kInk);
}

void select(Pen& p) {
    p.stroke([&] { rrect(p.cr(), -0.8, -0.8, 1.6, 1.6, 0.1); }, 0.12, p.main(), CAIRO_LINE_CAP_BUTT);
    p.stroke([&] { line(p.cr(), {{-0.45, -0.45}, {0.45, 0.45}}); }, 0.2, palette::kRed);
    p.stroke([&] { line(p.cr(), {{0.45, -0.45}, {-0.45, 0.45}}); }, 0.2, palette::kRed);
}

void objectEdit(Pen& p) {
    p.fill([&] { rrect(p.cr(), -0.9, -0.3, 1.1, 1.1, 0.1); }, p.accent(palette::kCyan));
    cairo_save(p.cr());
    cairo_translate(p.cr(), 0.3, -0.3);
    // The pencil is painted under this scale, so its rim is 0.65 times as thick as the block's.
    // Both parts use the same accent when the style sets one; otherwise each keeps its own
    // default.
    cairo_scale(p.cr(), 0.65, 0.65);
    pencil(p);
    cairo_restore(p.cr());
}

void groupId(Pen& p) {
    for (int i = 0; i < 3; ++i) {
        // The squares step up and to the right by 0.45 and are 0.6 wide, so each covers a 0.15
        // corner of the one before.
        double x = -0.75 + i * 0.45, y = 0.3 - i * 0.45;
        p.fill([&] { rrect(p.cr(), x, y - 0.25, 0.6, 0.6, 0.08); },
               i == 1 ? p.accent(palette::kCyan) : p.main());
    }
}

void musicPlus(Pen& p) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), -0.2, 0.1);
    // As with the pencil in objectEdit, the rim shrinks with the note. The plus is drawn after the
    // restore and keeps the full rim.
    cairo_scale(p.cr(), 0.8, 0.8);
    note(p);
    cairo_restore(p.cr());
    p.stroke([&] { line(p.cr(), {{0.6, -0.95}, {0.6, -0.35}}); }, 0.17, palette::kGreen);
    p.stroke([&] { line(p.cr(), {{0.3, -0.65}, {0.9, -0.65}}); }, 0.17, palette::kGreen);
}

void home(Pen& p) {
    p.fill([&] {
        poly(p.cr(), {{0, -0.9}, {0.95, 0}, {0.7, 0}, {0.7, 0.85}, {-0.7, 0.85}, {-0.7, 0}, {-0.95, 0}});
    });
    p.fill([&] { rrect(p.cr(), -0.2, 0.3, 0.4, 0.55, 0.05); }, p.accent(palette::kOrange));
}

void grid(Pen& p) {
    for (int i = 0; i < 4; ++i) {
        // Fills the cells in reading order: i % 2 picks the column and i / 2 the row, so i = 2 is
        // the lower left. Cells are 0.74 wide and leave a gap of 0.16 between them.
        double x = (i % 2) ? 0.08 : -0.82, y = (i / 2) ? 0.08 : -0.82;
        Rgba c = std::array<Rgba, 4>{palette::kRed, palette::kYellow, palette::kGreen, palette::kCyan}[i];
        p.fill([&] { rrect(p.cr(), x, y, 0.74, 0.74, 0.15); }, c);
    }
}

using GlyphFn = void (*)(Pen&);

// Pairs a glyph with its drawing function. The glyph field is not used for lookup; it is there for
// the compile-time order check. Plain function pointers are enough because the lambdas in the
// table capture nothing, and this lets the table be constexpr.
struct GlyphEntry {
    Glyph glyph;
    GlyphFn draw;
};

// One entry per glyph, in the enum's order.
constexpr GlyphEntry kGlyphs[] = {
    {Glyph::Play, [](Pen& p) { p.fill([&] {
                                   poly(p.cr(), {{-0.55, -0.85}, {0.85, 0}, {-0.55, 0.85}});
                               }); }},
    {Glyph::Pause,
     [](Pen& p) {
         p.fill([&] { rrect(p.cr(), -0.7, -0.8, 0.5, 1.6, 0.1); });
         p.fill([&] { rrect(p.cr(), 0.2, -0.8, 0.5, 1.6, 0.1); });
     }},
    {Glyph::Stop, [](Pen& p) { p.fill([&] { rrect(p.cr(), -0.7, -0.7, 1.4, 1.4, 0.15); }); }},
    {Glyph::Close,
     [](Pen& p) {
         // Square caps lengthen each bar by half its width, 0.21, so the outermost corners come to
         // about 0.9 although the end points are at 0.6.
         p.stroke([&] { line(p.cr(), {{-0.6, -0.6}, {0.6, 0.6}}); }, 0.42, {}, CAIRO_LINE_CAP_SQUARE);
         p.stroke([&] { line(p.cr(), {{0.6, -0.6}, {-0.6, 0.6}}); }, 0.42, {}, CAIRO_LINE_CAP_SQUARE);
     }},
    {Glyph::Plus,
     [](Pen& p) {
         p.fill([&] {
             poly(p.cr(), {{-0.22, -0.85},
                           {0.22, -0.85},
                           {0.22, -0.22},
                           {0.85, -0.22},
                           {0.85, 0.22},
                           {0.22, 0.22},
                           {0.22, 0.85},
                           {-0.22, 0.85},
                           {-0.22, 0.22},
                           {-0.85, 0.22},
                           {-0.85, -0.22},
                           {-0.22, -0.22}});
         });
     }},
    {Glyph::Minus, [](Pen& p) { p.fill([&] { rrect(p.cr(), -0.85, -0.22, 1.7, 0.44, 0.05); }); }},
    {Glyph::Check,
     [](Pen& p) {
         p.stroke([&] { line(p.cr(), {{-0.7, 0.0}, {-0.2, 0.55}, {0.75, -0.6}}); }, 0.38);
     }},
    {Glyph::ArrowLeft, [](Pen& p) { arrowLeft(p); }},
    {Glyph::ArrowRight, [](Pen& p) { rotated(p, kPi, arrowLeft); }},
    {Glyph::ArrowUp, [](Pen& p) { rotated(p, kPi / 2, arrowLeft); }},
    {Glyph::ArrowDown, [](Pen& p) { rotated(p, -kPi / 2, arrowLeft); }},
    {Glyph::ChevronLeft,
     [](Pen& p) {
         p.stroke([&] { line(p.cr(), {{0.35, -0.75}, {-0.4, 0}, {0.35, 0.75}}); }, 0.4);
     }},
    {Glyph::ChevronRight,
     [](Pen& p) {
         p.stroke([&] { line(p.cr(), {{-0.35, -0.75}, {0.4, 0}, {-0.35, 0.75}}); }, 0.4);
     }},
    {Glyph::Gear, gear},
    {Glyph::Trophy, trophy},
    {Glyph::Chart,
     [](Pen& p) {
         // The three bars differ in top edge but share the baseline 0.85: 0.1 + 0.75, -0.35 + 1.2
         // and -0.85 + 1.7. Changing a height means changing y with it.
         p.fill([&] { rrect(p.cr(), -0.85, 0.1, 0.45, 0.75, 0.06); }, palette::kCyan);
         p.fill([&] { rrect(p.cr(), -0.22, -0.35, 0.45, 1.2, 0.06); }, palette::kYellow);
         p.fill([&] { rrect(p.cr(), 0.4, -0.85, 0.45, 1.7, 0.06); }, palette::kPink);
     }},
    {Glyph::Star,
     [](Pen& p) {
         p.fill([&] { draw::starPath(p.cr(), Point{0, 0.08}, 0.95, 0.42, 5); }, p.accent(palette::kYellow));
     }},
    {Glyph::Heart, [](Pen& p) { heart(p, p.accent(palette::kRed)); }},
    {Glyph::Coin, coin},
    {Glyph::Note, note},
    {Glyph::Speaker,
     [](Pen& p) {
         speaker(p);
         // The sound waves are arcs around one centre, spanning 0.9 radians (about 52 degrees)
         // above and below the horizontal.
         p.stroke([&] { cairo_arc(p.cr(), 0.1, 0, 0.45, -0.9, 0.9); }, 0.14);
         p.stroke(
             [&] {
                 cairo_new_sub_path(p.cr());
                 cairo_arc(p.cr(), 0.1, 0, 0.78, -0.9, 0.9);
             },
             0.14);
     }},
    {Glyph::SpeakerMute,
     [](Pen& p) {
         speaker(p);
         p.stroke([&] { line(p.cr(), {{0.35, -0.35}, {0.9, 0.35}}); }, 0.18, palette::kRed);
         p.stroke([&] { line(p.cr(), {{0.9, -0.35}, {0.35, 0.35}}); }, 0.18, palette::kRed);
     }},
    {Glyph::Question, question},
    {Glyph::Info, info},
    {Glyph::Exclamation, exclamation},
    {Glyph::Trash, trash},
    {Glyph::Pencil, pencil},
    {Glyph::Hammer, hammer},
    {Glyph::Copy, copy},
    {Glyph::Paste, paste},
    {Glyph::Undo, undo},
    {Glyph::Redo,
     [](Pen& p) {
         cairo_save(p.cr());
         // Mirrors undo left to right. A scale of -1 leaves line widths as they are, so the rim
         // matches.
         cairo_scale(p.cr(), -1, 1);
         undo(p);
         cairo_restore(p.cr());
     }},
    {Glyph::ZoomIn, [](Pen& p) { zoom(p, true); }},
    {Glyph::ZoomOut, [](Pen& p) { zoom(p, false); }},
    {Glyph::Refresh,
     [](Pen& p) {
         // The second arrow is the first turned by pi: -0.05 and 0.8 become 0.95 and 1.8. Each arc
         // stops 0.15 pi short of the other's start, which leaves room for the head.
         curvedArrow(p, -kPi * 0.05, kPi * 0.8, 0.62);
         curvedArrow(p, kPi * 0.95, kPi * 1.8, 0.62);
     }},
    {Glyph::Share,
     [](Pen& p) {
         // The links come first so that the three nodes cover their ends and the bend.
         p.stroke([&] { line(p.cr(), {{0.55, -0.6}, {-0.5, 0}, {0.55, 0.6}}); }, 0.15);
         p.fill([&] {
             circ(p.cr(), 0.55, -0.6, 0.3);
             circ(p.cr(), -0.5, 0, 0.3);
             circ(p.cr(), 0.55, 0.6, 0.3);
         });
     }},
    {Glyph::Download,
     [](Pen& p) {
         p.fill([&] {
             poly(p.cr(), {{-0.25, -0.9},
                           {0.25, -0.9},
                           {0.25, -0.1},
                           {0.6, -0.1},
                           {0, 0.5},
                           {-0.6, -0.1},
                           {-0.25, -0.1}});
         });
         p.fill([&] { rrect(p.cr(), -0.85, 0.62, 1.7, 0.26, 0.08); }, p.accent(palette::kGreen));
     }},
    {Glyph::Upload,
     [](Pen& p) {
         p.fill([&] {
             poly(p.cr(), {{-0.25, 0.45},
                           {0.25, 0.45},
                           {0.25, -0.3},
                           {0.6, -0.3},
                           {0, -0.9},
                           {-0.6, -0.3},
                           {-0.25, -0.3}});
         });
         p.fill([&] { rrect(p.cr(), -0.85, 0.62, 1.7, 0.26, 0.08); }, p.accent(palette::kCyan));
     }},
    {Glyph::Search, magnifier},
    {Glyph::Person, [](Pen& p) { personAt(p, 0, 0.05, 1.2); }},
    {Glyph::People,
     [](Pen& p) {
         // The rear person is painted first, in the accent colour, so that the front one overlaps
         // it.
         personAt(p, 0.35, -0.05, 0.95, p.accent(palette::kCyan));
         personAt(p, -0.3, 0.12, 1.0);
     }},
    {Glyph::PersonPlus,
     [](Pen& p) {
         personAt(p, -0.25, 0.05, 1.1);
         badgeAt(p, 0.55, 0.5, palette::kGreen, [&] {
             // Both bars are centred on (0.55, 0.5), the badge position passed above, and end 0.17
             // from it, well within the disc's radius of 0.38.
             line(p.cr(), {{0.38, 0.5}, {0.72, 0.5}});
             line(p.cr(), {{0.55, 0.33}, {0.55, 0.67}});
         });
     }},
    {Glyph::PersonMinus,
     [](Pen& p) {
         personAt(p, -0.25, 0.05, 1.1);
         badgeAt(p, 0.55, 0.5, palette::kRed, [&] { line(p.cr(), {{0.38, 0.5}, {0.72, 0.5}}); });
     }},
    {Glyph::PersonClock,
     [](Pen& p) {
         personAt(p, -0.25, 0.05, 1.1);
         badgeAt(p, 0.55, 0.5, palette::kOrange, [&] {
             line(p.cr(), {{0.55, 0.3}, {0.55, 0.5}, {0.7, 0.6}});
         });
     }},
    {Glyph::PersonBlock,
     [](Pen& p) {
         personAt(p, -0.25, 0.05, 1.1);
         badgeAt(p, 0.55, 0.5, palette::kRed, [&] { line(p.cr(), {{0.4, 0.35}, {0.7, 0.65}}); });
     }},
    {Glyph::Envelope, envelope},
    {Glyph::EnvelopeOut,
     [](Pen& p) {
         cairo_save(p.cr());
         cairo_translate(p.cr(), -0.15, 0.15);
         // The envelope and its rim shrink to 0.8; the arrow is drawn after the restore at full
         // size.
         cairo_scale(p.cr(), 0.8, 0.8);
         envelope(p);
         cairo_restore(p.cr());
         p.stroke([&] { line(p.cr(), {{0.2, -0.45}, {0.65, -0.75}}); }, 0.16, palette::kGreen);
         // The angle of -0.6 radians lines the head up with its shaft, which rises 0.3 over 0.45,
         // about 0.59 radians.
         p.fill([&] { head(p.cr(), 0.95, -0.95, -0.6, 0.45); }, palette::kGreen);
     }},
    {Glyph::Chat, chat},
    {Glyph::Flag, flag},
    {Glyph::Lock, [](Pen& p) { lock(p, false); }},
    {Glyph::Unlock, [](Pen& p) { lock(p, true); }},
    {Glyph::Grid, grid},
    {Glyph::Clock, clock},
    {Glyph::ThumbUp, thumb},
    {Glyph::ThumbDown, [](Pen& p) { rotated(p, kPi, thumb); }},
    {Glyph::Diamond, [](Pen& p) { diamond(p, p.accent(palette::kGreen)); }},
    {Glyph::DiamondMinus,
     [](Pen& p) {
         diamond(p, p.accent(palette::kGreen));
         badgeAt(p, 0.55, 0.55, palette::kRed, [&] { line(p.cr(), {{0.38, 0.55}, {0.72, 0.55}}); });
     }},
    {Glyph::Bolt, bolt},
    {Glyph::Flame, flame},
    {Glyph::Crown, crown},
    {Glyph::Cube, cube},
    {Glyph::Ship, ship},
    {Glyph::Ball, ball},
    {Glyph::Ufo, ufo},
    {Glyph::Dart, dart},
    {Glyph::Robot, robot},
    {Glyph::Trail, trail},
    {Glyph::Lines, lines},
    {Glyph::Layers, layers},
    {Glyph::Hsv, hsv},
    {Glyph::Chest, chest},
    {Glyph::Key, key},
    {Glyph::Horns, horns},
    {Glyph::Home, home},
    {Glyph::Menu,
     [](Pen& p) {
         // The corner radius is half the bar's height, which makes the ends fully round.
         for (double y : {-0.55, 0.0, 0.55}) p.fill([&] { rrect(p.cr(), -0.8, y - 0.15, 1.6, 0.3, 0.15); });
     }},
    {Glyph::Gamepad, gamepad},
    {Glyph::Video, video},
    {Glyph::Wand, wand},
    {Glyph::RotateCw, [](Pen& p) { curvedArrow(p, kPi * 0.75, kPi * 2.05, 0.6); }},
    {Glyph::RotateCcw, [](Pen& p) { curvedArrow(p, kPi * 0.25, -kPi * 1.05, 0.6); }},
    {Glyph::FlipX, [](Pen& p) { flip(p, true); }},
    {Glyph::FlipY, [](Pen& p) { flip(p, false); }},
    {Glyph::Magnet, magnet},
    {Glyph::Move, move4},
    {Glyph::Swipe, swipe},
    {Glyph::Scale, scale},
    {Glyph::Eye, [](Pen& p) { eye(p, false); }},
    {Glyph::EyeOff, [](Pen& p) { eye(p, true); }},
    {Glyph::Globe, globe},
    {Glyph::Cloud, cloud},
    {Glyph::Bars3,
     [](Pen& p) {
         for (int i = 0; i < 3; ++i) p.fill([&] { rrect(p.cr(), -0.8 + i * 0.58, -0.8, 0.44, 1.6, 0.08); });
     }},
    {Glyph::SelectOff, select},
    {Glyph::ObjectEdit, objectEdit},
    {Glyph::GroupId, groupId},
    {Glyph::Plus2,
     [](Pen& p) {
         p.fill([&] { circ(p.cr(), 0, 0, 0.9); }, p.accent(palette::kGreen));
         p.stroke([&] { line(p.cr(), {{-0.45, 0}, {0.45, 0}}); }, 0.25);
         p.stroke([&] { line(p.cr(), {{0, -0.45}, {0, 0.45}}); }, 0.25);
     }},
    {Glyph::Sliders, sliders},
    {Glyph::Knob, knob},
    {Glyph::Medal, medal},
    {Glyph::MusicPlus, musicPlus},
    {Glyph::Folder, folder},
    {Glyph::Ghost, ghost},
    {Glyph::Fade, fade},
    {Glyph::Pulse, pulse},
    {Glyph::Spawn, spawn},
    {Glyph::Toggle, toggle},
    {Glyph::ChevronUp,
     [](Pen& p) {
         p.stroke([&] { line(p.cr(), {{-0.75, 0.35}, {0, -0.4}, {0.75, 0.35}}); }, 0.4);
     }},
    {Glyph::ChevronDown,
     [](Pen& p) {
         p.stroke([&] { line(p.cr(), {{-0.75, -0.35}, {0, 0.4}, {0.75, -0.35}}); }, 0.4);
     }},
};

// Compares every entry's glyph with its index, because drawGlyph uses the enum value as the index.
// Swapping two entries or leaving one out in the middle makes an index differ, and the build stops
// instead of the wrong icon being drawn.
constexpr bool tableInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kGlyphs); ++i)
        if (static_cast<std::size_t>(kGlyphs[i].glyph) != i) return false;
    // The loop alone would accept a table that is short at the end. Comparing with Count catches a
    // glyph appended to the enum without an entry here.
    return std::size(kGlyphs) == static_cast<std::size_t>(Glyph::Count);
}
static_assert(tableInEnumOrder(), "one table entry per glyph, in the enum's order");

}  // namespace

// Paints one glyph centred in `box`. The glyph must be a real one, below Count, since it indexes
// the table directly. The box needs positive sides: a zero scale puts the cairo context into an
// error state, after which it ignores further drawing. The caller's transform and colours are
// restored, but its current path is cleared.
void drawGlyph(cairo_t* cr, Glyph g, Rect box, const GlyphStyle& style) {
    const GlyphEntry& entry = kGlyphs[static_cast<int>(g)];
    // The shorter side decides, so a glyph keeps its proportions in an oblong box. For a 40 by 30
    // box and outline 0.2, side is 30 and fit is 15 / 1.2 = 12.5; a shape reaching 1 plus its 0.2
    // rim then ends at 15, the edge of the box.
    double side = std::min(box.w, box.h);
    // The rim grows outside the unit box; shrink so that it stays inside.
    double fit = side / 2 / (1 + style.outline);
    // The whole glyph is inked before any colour goes on. Inking and colouring part by part would
    // let the rim of a later part cut across the colour of an earlier one.
    for (Pen::Pass pass : {Pen::Pass::Outline, Pen::Pass::Fill}) {
        // Saved and restored per pass, so that the second pass does not scale on top of the first,
        // and a fill rule, cap or line width set by a glyph does not carry over into the next pass
        // or the caller's drawing.
        cairo_save(cr);
        cairo_translate(cr, box.cx(), box.cy());
        cairo_scale(cr, fit, fit);
        Pen pen(cr, pass, style);
        entry.draw(pen);
        cairo_restore(cr);
    }
}

}  // namespace art
