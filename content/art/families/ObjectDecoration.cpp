// Decoration: chains, grass, clouds, pillars, thorns, waves, signs, wheels,
// gradients and the animated pieces. Decoration never harms and never holds
// the player, so it is drawn soft: white and translucent, without the ink rim
// that solids and hazards carry. The game tints and often blends it additively.

#include <cmath>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

// Turns a decoration frame's name, variant, index and part into cairo drawing calls, one painter
// per group of shapes, and appends the entries that tie name keys to those painters. The painters
// keep no state between calls and use no random source, so the same frame and rectangle give the
// same shape. What they share is the cairo context, above all its current path. The common order
// is to build a path, call softFill, which keeps it, then softStroke, which uses it up. The black
// sludge departs from the white look: it is dark and has an ink outline.
constexpr double kPi = 3.14159265358979323846;

// Uses up the current path, because cairo_stroke clears it. Call it last on a shape, after
// softFill if both are wanted.
void softStroke(cairo_t* cr, double width, double alpha = 0.9) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    draw::setColour(cr, hex(0xffffff, alpha));
    cairo_stroke(cr);
}

// Leaves the path in place so that softStroke can outline the same shape. A caller that fills
// without stroking must start a new path before its next shape, or the old one is drawn again with
// it.
void softFill(cairo_t* cr, double alpha = 0.45) {
    draw::setColour(cr, hex(0xffffff, alpha));
    cairo_fill_preserve(cr);
}

// The shorter side of the frame. Radii scaled by it keep round shapes round in long or tall
// frames.
double unit(Rect r) {
    return std::min(r.w, r.h);
}

// A row of 3 to 5 puffs, biggest in the middle. With 3 puffs t is 1/6, 1/2 and 5/6, which gives
// radii of 0.28, 0.34 and 0.28 of the shorter side. Subtracting the radius from the bottom lines
// the puffs up on one flat base, 1 unit above the frame's edge.
void paintCloud(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = f.variant();
    double u = unit(r);
    cairo_new_path(cr);
    int puffs = 3 + n % 3;
    for (int i = 0; i < puffs; ++i) {
        double t = (i + 0.5) / puffs;
        double rad = u * (0.22 + 0.12 * std::sin(t * kPi));
        draw::circle(cr, Point{r.x + r.w * (0.12 + 0.76 * t), r.bottom() - rad - 1}, rad);
    }
    softFill(cr, 0.55);
    // softFill kept the puffs in the path. Without this reset they would be filled a second time
    // along with the base strip.
    cairo_new_path(cr);
    cairo_rectangle(cr, r.x + r.w * 0.1, r.bottom() - u * 0.25, r.w * 0.8, u * 0.24);
    draw::setColour(cr, hex(0xffffff, 0.55));
    cairo_fill(cr);
}

// The variant picks three things on its own: n % 5 sets the radius (0.2 to 0.32 of the shorter
// side), an odd n adds a fill, and a multiple of 3 adds an inner ring. Variant 3, for example, has
// radius 0.29, a fill and a ring.
void paintBall(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = f.variant();
    double R = unit(r) * (0.2 + 0.03 * (n % 5));
    cairo_new_path(cr);
    draw::circle(cr, r.centre(), R);
    if (n % 2) softFill(cr, 0.5);
    softStroke(cr, 2);
    if (n % 3 == 0) {
        cairo_new_path(cr);
        draw::circle(cr, r.centre(), R * 0.45);
        softStroke(cr, 1.5);
    }
}

// Chains and links: oval links hanging in a line down the frame (or across it).
void paintChain(cairo_t* cr, Rect r, const ObjectFrame& f) {
    bool across = f.has("link") && r.w >= r.h;
    double len = across ? r.w : r.h;
    double size = std::min(across ? r.h : r.w, 12.0);
    // Rounds the number of links down, then stretches the step so they fill the length exactly. A
    // 10 by 60 hanging chain has size 10, so 60 / 9 gives 6 links at a step of 10. The half length
    // of 0.62 steps makes a link 12.4 long, so neighbours overlap and look joined.
    int count = std::max(1, int(len / (size * 0.9)));
    double step = len / count;
    for (int i = 0; i < count; ++i) {
        double t = (i + 0.5) * step;
        Point c = across ? Point{r.x + t, r.cy()} : Point{r.cx(), r.y + t};
        // Odd links are about half as wide, as if seen edge on, which gives the alternating look
        // of a real chain.
        bool side = i % 2;
        double w = side ? size * 0.22 : size * 0.42, h = step * 0.62;
        if (across) std::swap(w, h);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, w, h);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The scale is undone before stroking. Cairo keeps the ellipse already built, but it would
        // stretch the pen too if the scale were still active, giving lines of uneven width.
        cairo_restore(cr);
        softStroke(cr, f.part == Part::Color ? 2.4 : 1.8);
    }
}

// Draws 5 to 8 blades. Height comes from a sine of blade number and variant, so it looks irregular
// but repeats exactly, and stays between 0.45 and 0.95 of the frame height. Even blades lean left
// and odd ones right.
void paintGrass(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int blades = 5 + f.variant() % 4;
    for (int i = 0; i < blades; ++i) {
        double x = r.x + r.w * (i + 0.5) / blades;
        double h = r.h * (0.45 + 0.5 * std::fabs(std::sin(i * 1.7 + f.variant())));
        double lean = (i % 2 ? 1 : -1) * r.w * 0.06;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 1.6, r.bottom());
        cairo_curve_to(cr, x, r.bottom() - h * 0.3, x + lean * 0.5, r.bottom() - h * 0.6, x + lean,
                       r.bottom() - h);
        cairo_curve_to(cr, x + lean * 0.5 + 1, r.bottom() - h * 0.6, x + 1.6, r.bottom() - h * 0.3, x + 1.6,
                       r.bottom());
        cairo_close_path(cr);
        // Set per blade, since the fade runs from that blade's own tip to the ground. One shared
        // gradient would leave short blades fainter at the tip.
        draw::setVerticalGradient(cr, r.bottom() - h, r.bottom(), hex(0xffffff, 0.95), hex(0xffffff, 0.5));
        cairo_fill(cr);
    }
}

// The variant moves only the far end of the stem, to 0.3, 0.4 or 0.5 of the height below the top.
void paintThorn(cairo_t* cr, Rect r, const ObjectFrame& f) {
    cairo_new_path(cr);
    cairo_move_to(cr, r.x + 2, r.bottom() - 2);
    double amp = r.h * 0.3;
    cairo_curve_to(cr, r.x + r.w * 0.3, r.bottom() - amp * 2, r.x + r.w * 0.6, r.y + amp, r.right() - 2,
                   r.y + r.h * (0.3 + 0.1 * (f.variant() % 3)));
    softStroke(cr, 2.2);
    // The three barbs climb along a straight line of their own, not along the curve: the first
    // sits a quarter across and about 0.22 of the height up. Changing the curve's control points
    // does not move them.
    for (int i = 1; i < 4; ++i) {
        double x = r.x + r.w * i / 4, y = r.bottom() - r.h * i / 4.5;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 2.5, y);
        cairo_line_to(cr, x, y - 5);
        cairo_line_to(cr, x + 2.5, y);
        cairo_close_path(cr);
        draw::setColour(cr, hex(0xffffff, 0.85));
        cairo_fill(cr);
    }
}

// The shaft is at most 16 wide and at most half the frame, so the caps, at 1.6 times that, stay
// within 0.8 of the frame width. The shaft starts 4 units in and the caps span 2 to 6 units in, so
// they overlap it by 2 at both ends and leave no gap.
void paintPillar(cairo_t* cr, Rect r, const ObjectFrame& f) {
    double w = std::min(r.w * 0.5, 16.0);
    Rect shaft{r.cx() - w / 2, r.y + 4, w, r.h - 8};
    cairo_new_path(cr);
    cairo_rectangle(cr, shaft.x, shaft.y, shaft.w, shaft.h);
    softFill(cr, 0.35);
    softStroke(cr, 1.5);
    for (int i = 1; i < 3; ++i)
        strokeLine(cr, Point{shaft.x + shaft.w * i / 3, shaft.y + 2},
                   Point{shaft.x + shaft.w * i / 3, shaft.bottom() - 2}, 1, hex(0xffffff, 0.6));
    for (double y : {r.y + 2, r.bottom() - 6}) {
        cairo_new_path(cr);
        draw::roundedRect(cr, Rect{r.cx() - w * 0.8, y, w * 1.6, 4}, 1.5);
        softFill(cr, 0.7);
        softStroke(cr, 1);
    }
    (void)f;
}

// The outline is laid out around the origin, with the tip at +u and the tail at -u, and the
// translation puts it at the frame's centre. The restore keeps that shift from reaching later
// drawing.
void paintArrow(cairo_t* cr, Rect r, const ObjectFrame& f) {
    double u = unit(r) * 0.38;
    Point c = r.centre();
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, (f.variant() - 1) * kPi / 2 * 0);
    cairo_new_path(cr);
    cairo_move_to(cr, -u, -u * 0.35);
    cairo_line_to(cr, 0, -u * 0.35);
    cairo_line_to(cr, 0, -u);
    cairo_line_to(cr, u, 0);
    cairo_line_to(cr, 0, u);
    cairo_line_to(cr, 0, u * 0.35);
    cairo_line_to(cr, -u, u * 0.35);
    cairo_close_path(cr);
    softFill(cr, 0.55);
    softStroke(cr, 1.6);
    cairo_restore(cr);
}

// Draws an exclamation mark or a question mark when the frame has that key, and a cross for
// anything else.
void paintMark(cairo_t* cr, Rect r, const ObjectFrame& f) {
    Point c = r.centre();
    double u = unit(r) * 0.4;
    cairo_new_path(cr);
    if (f.has("exmark")) {
        cairo_move_to(cr, c.x, c.y - u);
        cairo_line_to(cr, c.x, c.y + u * 0.35);
        // The round cap adds half the line width to the stem, so it ends at 0.35u + 0.175u =
        // 0.525u below the centre. The dot starts at 0.85u - 0.18u = 0.67u, which keeps a visible
        // gap. Widening the stroke closes it.
        softStroke(cr, u * 0.35);
        cairo_new_path(cr);
        draw::circle(cr, Point{c.x, c.y + u * 0.85}, u * 0.18);
        softFill(cr, 0.95);
    } else if (f.has("qmark")) {
        // With y pointing down, the arc runs from the left over the top and ends 54 degrees past
        // the right-hand point. The line that follows joins that end to the stem.
        cairo_arc(cr, c.x, c.y - u * 0.4, u * 0.5, kPi, 2.3 * kPi);
        cairo_line_to(cr, c.x, c.y + u * 0.35);
        softStroke(cr, u * 0.3);
        cairo_new_path(cr);
        draw::circle(cr, Point{c.x, c.y + u * 0.85}, u * 0.16);
        softFill(cr, 0.95);
    } else {
        cairo_move_to(cr, c.x - u, c.y - u), cairo_line_to(cr, c.x + u, c.y + u);
        cairo_move_to(cr, c.x + u, c.y - u), cairo_line_to(cr, c.x - u, c.y + u);
        // Both diagonals are in one path and are stroked once, so the translucent white does not
        // build up where they cross.
        softStroke(cr, u * 0.35);
    }
}

// Waves, swirls, spirals and art lines: loose curves.
void paintSwirl(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = f.variant() + f.index;
    cairo_new_path(cr);
    if (f.has("spiral")) {
        Point c = r.centre();
        double maxR = unit(r) * 0.45;
        // Two and a half turns with the radius growing evenly from 0 to maxR. No move_to is
        // needed, because the first line_to on an empty path only sets the start point. Adding n
        // to the angle turns the whole spiral by n radians.
        for (double a = 0; a < 5 * kPi; a += 0.15) {
            double rad = maxR * a / (5 * kPi);
            cairo_line_to(cr, c.x + rad * std::cos(a + n), c.y + rad * std::sin(a + n));
        }
        softStroke(cr, 2);
        return;
    }
    // Each step of n shifts the wave by 0.7 radians and also switches between 2 and 3 full periods
    // across the frame.
    double phase = n * 0.7;
    int waves = 2 + n % 2;
    for (double x = 0; x <= r.w; x += 1) {
        double y = r.cy() + std::sin(x / r.w * waves * 2 * kPi + phase) * r.h * 0.3;
        cairo_line_to(cr, r.x + x, y);
    }
    // These two are solid shapes, so the curve is closed along the bottom edge and filled. The
    // others stay open, and filling them would paint the area between the curve and its chord.
    if (f.has("spikeWave") || f.has("pit06wave")) {
        cairo_line_to(cr, r.right(), r.bottom());
        cairo_line_to(cr, r.x, r.bottom());
        cairo_close_path(cr);
        softFill(cr, 0.45);
    }
    softStroke(cr, 2);
}

void paintBar(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = f.variant();
    // Small bars are 4 wide; the others are 6, 8 or 10 by variant. Half the width is also the
    // corner radius, which makes the ends fully round.
    double w = f.has("small") ? 4 : 6 + n % 3 * 2;
    cairo_new_path(cr);
    draw::roundedRect(cr, Rect{r.cx() - w / 2, r.y + 1, w, r.h - 2}, w / 2);
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffffff, 0.95), hex(0xffffff, 0.2));
    cairo_fill(cr);
}

// A white block covers the whole frame at 0.95 alpha, with no margin. Other squares are inset by
// 8, 12 or 16 percent of the shorter side, so a 30 by 30 frame with variant 2 loses 4.8 units, and
// even variants also get an inner outline.
void paintSquare(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = f.variant();
    Rect s = f.has("whiteBlock") ? r : r.inset(std::min(r.w, r.h) * (0.08 + 0.04 * (n % 3)));
    cairo_new_path(cr);
    draw::roundedRect(cr, s, f.has("largeSquare") ? 4 : 1.5);
    softFill(cr, f.has("whiteBlock") ? 0.95 : 0.3);
    softStroke(cr, 1.8);
    if (n % 2 == 0 && !f.has("whiteBlock")) {
        cairo_new_path(cr);
        draw::roundedRect(cr, s.inset(s.w * 0.25), 1);
        softStroke(cr, 1.2, 0.7);
    }
}

void paintCircle(cairo_t* cr, Rect r, const ObjectFrame& f) {
    cairo_new_path(cr);
    draw::circle(cr, r.centre(), unit(r) * 0.42);
    softStroke(cr, 2.2 + f.variant() % 2);
}

// Gradients: soft white fades that colour a wall or the air behind blocks.
void paintGradient(cairo_t* cr, Rect r, const ObjectFrame& f) {
    cairo_new_path(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    int n = f.variant();
    // The variant chooses a radial fade (n % 3 is 0), a top to bottom fade (1) or a corner to
    // corner fade (2). The radial one reaches 0.7 of the shorter side, so on a square frame alpha
    // is still about 0.26 at the middle of an edge and is gone at the corners.
    cairo_pattern_t* p =
        n % 3 == 0 ? cairo_pattern_create_radial(r.cx(), r.cy(), 0, r.cx(), r.cy(), unit(r) * 0.7)
                   : cairo_pattern_create_linear(r.x, r.y, n % 3 == 1 ? r.x : r.right(), r.bottom());
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source. This drops only
    // the one taken at creation, which would otherwise leak on every call.
    cairo_pattern_destroy(p);
}

// Four half circles standing on the bottom edge, since angles from pi to 2 pi cover the upper half
// when y points down. Radii shrink from 0.45 to 0.18 of the shorter side while alpha drops from
// 0.9 to 0.45.
void paintRainbow(cairo_t* cr, Rect r, const ObjectFrame&) {
    Point c{r.cx(), r.bottom()};
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, unit(r) * (0.45 - i * 0.09), kPi, 2 * kPi);
        softStroke(cr, 2.4, 0.9 - i * 0.15);
    }
}

// Rotating wheels: discs with spokes, teeth or segments. The first frame of a
// family the game mirrors into four quarters draws only its top left quarter.
void paintWheel(cairo_t* cr, Rect r, const ObjectFrame& f) {
    static constexpr std::string_view kQuarters[] = {"d_cogwheel_01",   "d_spikewheel_01", "d_cartwheel_01",
                                                     "d_roundCloud_01", "d_geometric_01",  "d_ringSeg",
                                                     "d_pickupCircle"};
    cairo_save(cr);
    // These match the start of the name, so a cogwheel whose number is not 01 is drawn whole,
    // while the two entries without a number clip all their frames. Clipping leaves the
    // coordinates alone: the code below still draws the full disc. The save and restore pair ends
    // the clip, and an early return would break that.
    for (std::string_view q : kQuarters)
        if (f.name.rfind(q, 0) == 0) clipQuarter(cr, r);
    if (f.name.rfind("d_wheel_01", 0) == 0) clipHalf(cr, r);
    Point c = r.centre();
    double R = unit(r) / 2 - 1.5;
    int n = f.variant();
    cairo_new_path(cr);
    if (f.has("cogwheel")) {
        toothedDiscPath(cr, c, R * 0.82, R, 12, 0);
        softFill(cr, 0.35);
        softStroke(cr, 1.5);
        cairo_new_path(cr);
        draw::circle(cr, c, R * 0.35);
        softStroke(cr, 2);
    } else if (f.has("spikewheel")) {
        toothedDiscPath(cr, c, R * 0.6, R, 8, 0);
        softFill(cr, 0.4);
        softStroke(cr, 1.5);
    } else if (f.has("ringSeg") || f.has("flashRing") || f.has("pickupCircle")) {
        draw::circle(cr, c, R * 0.85);
        softStroke(cr, f.has("pickupCircle") ? 2 + n : 3, 0.8);
        cairo_new_path(cr);
        draw::circle(cr, c, R * 0.6);
        softStroke(cr, 1.2, 0.5);
    } else if (f.has("geometric")) {
        draw::polygonPath(cr, c, R, 6, 0);
        draw::polygonPath(cr, c, R * 0.6, 3, 0);
        softStroke(cr, 1.6);
    } else if (f.has("roundCloud")) {
        // Neighbouring puffs are about 0.54R apart with radius 0.3R, so they overlap into one ring
        // that just reaches R. One fill for all eight keeps the overlaps from turning denser.
        for (int i = 0; i < 8; ++i) {
            double a = i * kPi / 4;
            draw::circle(cr, Point{c.x + R * 0.7 * std::cos(a), c.y + R * 0.7 * std::sin(a)}, R * 0.3);
        }
        softFill(cr, 0.5);
        cairo_new_path(cr);
    } else if (f.has("rotatingBall")) {
        draw::circle(cr, c, R * 0.3);
        softFill(cr, 0.8);
        cairo_new_path(cr);
        draw::circle(cr, c, R * 0.9);
        softStroke(cr, 1, 0.5);
    } else {
        // Cart wheels and wheels: a rim with spokes.
        draw::circle(cr, c, R * 0.9);
        softStroke(cr, 2.5);
        // Spokes stop at 0.88R, just short of the rim's centre line at 0.9R, so they end inside
        // its stroke. In a 60 unit frame R is 28.5, the spokes end at 25.1 and the rim's inner
        // edge is at 24.4.
        for (int i = 0; i < 8; ++i) {
            double a = i * kPi / 4;
            strokeLine(cr, c, Point{c.x + R * 0.88 * std::cos(a), c.y + R * 0.88 * std::sin(a)}, 1.4,
                       hex(0xffffff, 0.8));
        }
    }
    cairo_restore(cr);
}

// Puts 3 to 5 spikes in the lower 70 percent of the frame, with 1 unit left free at the sides and
// below.
void paintSpikes(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int count = 3 + f.variant() % 3;
    cairo_new_path(cr);
    spikeRowPath(cr, Rect{r.x + 1, r.y + r.h * 0.3, r.w - 2, r.h * 0.7 - 1}, count);
    softFill(cr, 0.4);
    softStroke(cr, 1.2);
}

// Sizes here are fixed units and do not scale with the frame. The key runs from 11.5 left of the
// centre to 11 right of it, before line width.
void paintKey(cairo_t* cr, Rect r, const ObjectFrame& f) {
    Point c = r.centre();
    if (f.has("keyHole")) {
        cairo_new_path(cr);
        draw::circle(cr, Point{c.x, c.y - 4}, 5);
        cairo_move_to(cr, c.x - 3, c.y - 2);
        cairo_line_to(cr, c.x - 5, c.y + 9);
        cairo_line_to(cr, c.x + 5, c.y + 9);
        cairo_line_to(cr, c.x + 3, c.y - 2);
        cairo_close_path(cr);
        softFill(cr, 0.8);
        return;
    }
    cairo_new_path(cr);
    draw::circle(cr, Point{c.x - 6, c.y}, 5.5);
    // The colour part is drawn thinner along the same lines, so it lies within the wider strokes
    // of the other parts.
    softStroke(cr, f.part == Part::Color ? 1.5 : 3);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 1, c.y);
    cairo_line_to(cr, c.x + 11, c.y);
    cairo_move_to(cr, c.x + 7, c.y), cairo_line_to(cr, c.x + 7, c.y + 5);
    cairo_move_to(cr, c.x + 10, c.y), cairo_line_to(cr, c.x + 10, c.y + 4);
    softStroke(cr, f.part == Part::Color ? 1.2 : 2.6);
}

void paintPixels(cairo_t* cr, Rect r, const ObjectFrame& f) {
    double s = unit(r) / 6;
    // The variant scrambles a fixed bit pattern. The arithmetic is unsigned, so overflow simply
    // wraps and a variant gives the same picture each time.
    unsigned bits = 0x5a3c7e5au * unsigned(f.variant() + 3);
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            if ((bits >> ((j * 6 + i) % 31)) & 1) {
                cairo_rectangle(cr, r.x + i * s, r.y + j * s, s, s);
            }
    draw::setColour(cr, hex(0xffffff, 0.8));
    cairo_fill(cr);
}

void paintFlower(cairo_t* cr, Rect r, const ObjectFrame& f) {
    Point c = r.centre();
    double R = unit(r) * 0.4;
    // The shine part is only a small highlight up and left of the centre. It returns before the
    // petals, so they are not drawn again on that layer.
    if (f.part == Part::Shine) {
        cairo_new_path(cr);
        draw::circle(cr, Point{c.x - R * 0.2, c.y - R * 0.2}, R * 0.25);
        softFill(cr, 0.9);
        return;
    }
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart, and the quarter turn back makes the first one point
        // straight up.
        double a = i * 2 * kPi / 5 - kPi / 2;
        draw::circle(cr, Point{c.x + R * 0.55 * std::cos(a), c.y + R * 0.55 * std::sin(a)}, R * 0.4);
    }
    softFill(cr, f.part == Part::Color ? 0.9 : 0.4);
    softStroke(cr, 1.2);
}

// The loading spinner and the wave animations: frames of one motion.
void paintAnimated(cairo_t* cr, Rect r, const ObjectFrame& f) {
    Point c = r.centre();
    if (f.has("animLoading")) {
        int count = f.first() == 1 ? 6 : 7;
        for (int i = 0; i < count; ++i) {
            double a = 2 * kPi * i / count - kPi / 2;
            // Zero for the dot whose number is index - 1, which is drawn largest and brightest,
            // rising round the ring from there. With 6 dots and index 3, dot 2 gets 0 and dot 1
            // gets 5/6. Adding count before fmod matters because fmod keeps the sign of a negative
            // input.
            double lit = std::fmod(i - (f.index - 1) + count, double(count)) / count;
            cairo_new_path(cr);
            draw::circle(cr, Point{c.x + unit(r) * 0.33 * std::cos(a), c.y + unit(r) * 0.33 * std::sin(a)},
                         unit(r) * (0.06 + 0.05 * (1 - lit)));
            draw::setColour(cr, hex(0xffffff, f.part == Part::Color ? 1 - lit : 0.3 + 0.6 * (1 - lit)));
            cairo_fill(cr);
        }
        return;
    }
    // Waves: a crest that rises and falls across the frames.
    double phase = (f.index - 1) * 0.55;
    cairo_new_path(cr);
    cairo_move_to(cr, r.x, r.bottom());
    for (double x = 0; x <= r.w; x += 1)
        cairo_line_to(cr, r.x + x,
                      r.cy() - std::sin(x / r.w * kPi) * r.h * 0.35 * std::cos(phase) + r.h * 0.1);
    cairo_line_to(cr, r.right(), r.bottom());
    cairo_close_path(cr);
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffffff, 0.9), hex(0xffffff, 0.15));
    cairo_fill(cr);
}

// Each variant adds a row, and odd rows shift by 3 units to break the joints. In a 30 by 30 frame
// variant 2 gives 3 rows of bricks 13 by 8. A row must be more than 2 units high, because the gap
// is taken from its height.
void paintBrick(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int rows = 1 + f.variant();
    double h = r.h / rows;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            draw::roundedRect(
                cr, Rect{r.x + i * r.w / 2 + (j % 2) * 3 + 1, r.y + j * h + 1, r.w / 2 - 2, h - 2}, 1);
            softFill(cr, 0.3);
            softStroke(cr, 1.2);
        }
}

// The black sludge: a puddle that bubbles through its frames.
void paintSludge(cairo_t* cr, Rect r, const ObjectFrame& f) {
    // Eight frames make one full turn, so frame 9 would equal frame 1 and the loop closes without
    // a jump. The same t drives the surface and the bubble, which keeps them in step.
    double t = (f.index - 1) / 8.0 * 2 * kPi;
    cairo_new_path(cr);
    cairo_move_to(cr, r.x, r.bottom());
    for (double x = 0; x <= r.w; x += 1)
        cairo_line_to(cr, r.x + x, r.y + r.h * 0.45 + std::sin(x / r.w * 3 * kPi + t) * r.h * 0.12);
    cairo_line_to(cr, r.right(), r.bottom());
    cairo_close_path(cr);
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0x505668), hex(0x10121a));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    // The radius swings between 1.5 and 3: it is 2.25 on frame 1, 3 on frame 3 and 1.5 on frame 7.
    double bubble = 1.5 + 1.5 * (0.5 + 0.5 * std::sin(t));
    draw::discFace(cr, Point{r.x + r.w * 0.65, r.y + r.h * 0.35}, bubble,
                   draw::Face{hex(0x8a92a6), hex(0x2a2e3a), palette::kInk, 0.8, 0.6, 0});
}

// Anything else of the decoration family: a soft four-point spark.
void paintSpark(cairo_t* cr, Rect r, const ObjectFrame& f) {
    cairo_new_path(cr);
    draw::starPath(cr, r.centre(), unit(r) * 0.42, unit(r) * (0.1 + 0.03 * (f.variant() % 3)), 4);
    softFill(cr, 0.6);
    softStroke(cr, 1.2);
}

}  // namespace

// Appends to the list and leaves earlier entries alone. Where several keys share a painter, it
// tells them apart with its own f.has checks, so a new key added here falls into that painter's
// last branch unless a check is added there too.
void decorationPainters(std::vector<PainterEntry>& out) {
    // This key is also the start of nearly all those below, and there are other overlaps, such as
    // d_wave with d_waveBG. General keys are pushed before the longer ones; keep that order unless
    // the lookup is known not to depend on it.
    out.push_back({"d_", paintSpark});
    for (std::string_view p : {"d_cloud", "d_artCloud"}) out.push_back({p, paintCloud});
    out.push_back({"d_ball", paintBall});
    for (std::string_view p : {"chain_", "d_02_chain", "d_03_chain", "d_chain", "d_link"})
        out.push_back({p, paintChain});
    for (std::string_view p : {"d_grass"}) out.push_back({p, paintGrass});
    out.push_back({"d_thorn", paintThorn});
    out.push_back({"d_pillar", paintPillar});
    out.push_back({"d_arrow", paintArrow});
    for (std::string_view p : {"d_exmark", "d_qmark", "d_cross"}) out.push_back({p, paintMark});
    for (std::string_view p : {"d_art_", "d_swirve", "d_spiral", "d_wave", "d_spikeWave", "d_pit06wave"})
        out.push_back({p, paintSwirl});
    for (std::string_view p : {"d_bar", "d_smallbar"}) out.push_back({p, paintBar});
    for (std::string_view p : {"d_square", "d_largeSquare", "d_whiteBlock", "d_block04"})
        out.push_back({p, paintSquare});
    out.push_back({"d_circle", paintCircle});
    out.push_back({"d_gradient", paintGradient});
    out.push_back({"d_rainbow", paintRainbow});
    for (std::string_view p :
         {"d_cogwheel", "d_spikewheel", "d_cartwheel", "d_wheel", "d_geometric", "d_roundCloud", "d_ringSeg",
          "d_pickupCircle", "d_rotatingBall", "d_flashRing"})
        out.push_back({p, paintWheel});
    for (std::string_view p : {"d_spikes", "d_spikeart"}) out.push_back({p, paintSpikes});
    for (std::string_view p : {"d_key", "d_keyHole"}) out.push_back({p, paintKey});
    out.push_back({"d_pixelArt", paintPixels});
    out.push_back({"d_flower", paintFlower});
    for (std::string_view p : {"d_animLoading", "d_animWave", "d_waveBG"}) out.push_back({p, paintAnimated});
    out.push_back({"d_brick", paintBrick});
    // This key does not begin with d_, so the general entry does not cover it; the same goes for
    // chain_.
    out.push_back({"dA_blackSludge", paintSludge});
}

}  // namespace art::families::objects
