// The five pictures of the "How to play" pages, each showing what its text
// says: tap and hold to jump, hold to fly, practice mode from the pause menu,
// placing and removing checkpoints, and the jump ring.

#include <cmath>

#include "../Glyphs.h"
#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// Radians per half turn; the cube angles below are fractions of it, so kPi / 4 stands a cube on
// its corner.
constexpr double kPi = 3.14159265358979323846;
// Shown under the page's two lines of text and left of its button.
constexpr double kW = 280;
// The kW by kH canvas is what makeFrame is given at the end, and the pages place their shapes by
// fixed numbers within it, so changing either constant means moving those shapes too.
constexpr double kH = 112;
// y grows downwards, so the ground is the strip from 92 to 112. A 16-unit cube rests on it when
// its centre is at kFloor - 8.
constexpr double kFloor = 92;

// The cube's body and its inner square; the ship's hull shades the same green.
const Rgba kGreenCube = hex(0x7dff00);
const Rgba kCyanCube = hex(0x00ffff);

// Paints the backdrop over the full canvas, so a page calls it before anything else. The border is
// 2 wide on a path inset by 1, which puts its outer edge exactly on the canvas edge.
void scene(cairo_t* cr, bool ground = true) {
    draw::roundedRect(cr, Rect{1, 1, kW - 2, kH - 2}, 8);
    draw::setVerticalGradient(cr, 0, kH, hex(0x3f86ff), hex(0x1b3f9e));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    // Leaves before cairo_save, so the save and restore below stay paired.
    if (!ground) return;
    // The clip follows the rounded frame, otherwise the square ends of the ground would stick out
    // at the two lower corners. Clips can only shrink, so the save and restore are what lift it
    // again.
    cairo_save(cr);
    draw::roundedRect(cr, Rect{2, 2, kW - 4, kH - 4}, 7);
    cairo_clip(cr);
    // The height is generous: from 92 it would reach 204, and the clip cuts it off at 110.
    rect(cr, 0, kFloor, kW, kH);
    draw::setVerticalGradient(cr, kFloor, kH, hex(0x1f5fe0), hex(0x0d2c80));
    cairo_fill(cr);
    cairo_move_to(cr, 0, kFloor);
    cairo_line_to(cr, kW, kFloor);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws around (cx, cy); the angle is in radians and turns clockwise on screen. The size has to
// stay above 4.8, because the inner face is size / 2 - 2.4 wide.
void cube(cairo_t* cr, double cx, double cy, double size, double angle = 0, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The layers are collected in a group and painted once with alpha. Fading each fill by itself
    // would let the ink show through the green on a half-transparent cube.
    cairo_push_group(cr);
    double h = size / 2;
    draw::roundedRect(cr, Rect{-h, -h, size, size}, size * 0.08);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    // Inset by 1.4 on each side, which leaves the ink beneath as an outline: at size 16 the ink is
    // 16 wide and the green 13.2.
    draw::roundedRect(cr, Rect{-h + 1.4, -h + 1.4, size - 2.8, size - 2.8}, size * 0.06);
    draw::setVerticalGradient(cr, -h, h, lighter(kGreenCube, 0.2), darker(kGreenCube, 0.2));
    cairo_fill(cr);
    // A square half as wide as the cube, again ink first and colour on top: at size 16 it is 8
    // wide with 5.6 of cyan inside.
    draw::roundedRect(cr, Rect{-h * 0.5, -h * 0.5, h, h}, 1.5);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    draw::roundedRect(cr, Rect{-h * 0.5 + 1.2, -h * 0.5 + 1.2, h - 2.4, h - 2.4}, 1);
    draw::setColour(cr, kCyanCube);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// x is the middle of the base and size is both width and height: spike(cr, 70, 16) has its corners
// at (62, 92), (70, 76) and (78, 92).
void spike(cairo_t* cr, double x, double size) {
    poly(cr, {{x - size / 2, kFloor}, {x, kFloor - size}, {x + size / 2, kFloor}});
    draw::setColour(cr, palette::kInk);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The white line runs inside the ink, 3 in from each base corner and 4 below the tip. A size
    // of 6 or less would make its two sides meet or cross.
    poly(cr, {{x - size / 2 + 3, kFloor - 1}, {x, kFloor - size + 4}, {x + size / 2 - 3, kFloor - 1}});
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
}

// Strokes the path the caller has just built and uses it up, so the next shape starts with an
// empty path.
void dashedPath(cairo_t* cr) {
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_stroke(cr);
    // Dashes are part of the context's state and there is no save here; without this reset the
    // outlines drawn later would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A touch: a fingertip disc with ripples; `held` draws a filled bar under it.
void touch(cairo_t* cr, double x, double y, bool held) {
    // The wide ring comes first and is fainter, 0.35 against 0.7, so the ripple fades outwards.
    for (double r : {12.0, 8.0}) {
        disc(cr, x, y, r);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, r > 10 ? 0.35 : 0.7);
        cairo_stroke(cr);
    }
    disc(cr, x, y, 5);
    // Holding changes the fill from white to yellow. The bar on the first page is drawn by
    // pageJump before it calls this, so the disc lies on the bar's left end.
    draw::setColour(cr, held ? palette::kYellow : palette::kWhite);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

// Centres the word on x, with y as the baseline rather than the middle of the letters.
void caption(cairo_t* cr, const char* word, double x, double y, Rgba colour) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word, &e);
    // The bearing is the gap between the pen position and the first ink, so it is taken off to
    // centre what is visible. With x 100, width 24 and bearing 1 the pen starts at 87 and the ink
    // runs from 88 to 112.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y);
    cairo_text_path(cr, word);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw::setColour(cr, palette::kInk);
    // The outline goes down before the fill. The fill then covers its inner half, leaving 1.3 of
    // ink around letters of full thickness.
    cairo_stroke_preserve(cr);
    draw::setColour(cr, colour);
    cairo_fill(cr);
}

void divider(cairo_t* cr, double x) {
    cairo_move_to(cr, x, 10);
    cairo_line_to(cr, x, kH - 10);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
}

// Page 1: a tap jumps over one spike; holding keeps bouncing.
void pageJump(cairo_t* cr, Rect) {
    scene(cr);
    spike(cr, 70, 16);
    // Both control points are at y 32, so the arc peaks halfway: y is 84 / 4 + 32 * 3 / 4 = 45 at
    // x 70, straight above the spike.
    cairo_move_to(cr, 22, kFloor - 8);
    cairo_curve_to(cr, 45, kFloor - 60, 95, kFloor - 60, 118, kFloor - 8);
    dashedPath(cr);
    cube(cr, 22, kFloor - 8, 16);
    cube(cr, 70, kFloor - 50, 16, kPi / 4, 0.85);
    touch(cr, 24, 28, false);
    caption(cr, "TAP", 24, 54, palette::kGreen);
    divider(cr, 140);
    // Hops are 40 wide and each starts where the previous one landed: 152, 192, 232, ending at
    // 272. The spikes stand halfway, at 172, 212 and 252.
    for (int k = 0; k < 3; ++k) {
        double x0 = 152 + k * 40;
        cairo_move_to(cr, x0, kFloor - 8);
        cairo_curve_to(cr, x0 + 10, kFloor - 48, x0 + 30, kFloor - 48, x0 + 40, kFloor - 8);
        dashedPath(cr);
        spike(cr, x0 + 20, 12);
    }
    cube(cr, 232, kFloor - 38, 16, kPi / 5);
    // The hold bar: ink first, then yellow inset by 1.5. Each radius is half its bar's height,
    // which makes the ends round.
    rounded(cr, 160, 18, 60, 9, 4.5);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    rounded(cr, 161.5, 19.5, 57, 6, 3);
    draw::setColour(cr, palette::kYellow);
    cairo_fill(cr);
    touch(cr, 160, 22, true);
    caption(cr, "HOLD", 248, 27, palette::kGreen);
}

// Page 2: the ship climbs while held and sinks when released.
void pageFly(cairo_t* cr, Rect) {
    scene(cr);
    // A ceiling from y 2 to 10, starting inside the 2-wide border.
    rect(cr, 2, 2, kW - 4, 8);
    draw::setColour(cr, hex(0x0d2c80));
    cairo_fill(cr);
    // One path for the whole flight, so the dashes run on without restarting at the joins. The
    // controls on both sides of (118, 24) share its y, which keeps the crest level and smooth.
    cairo_move_to(cr, 14, 70);
    cairo_curve_to(cr, 60, 70, 70, 24, 118, 24);
    cairo_curve_to(cr, 160, 24, 170, 74, 220, 74);
    cairo_line_to(cr, 266, 74);
    dashedPath(cr);
    // The ship: a hull with the cube riding it, tilted along the path.
    auto ship = [&](double x, double y, double tilt) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        // Scales everything up to the restore, including the cube, whose 10 units become 15.
        cairo_scale(cr, 1.5, 1.5);
        // Drawn before the hull so that the hull covers its lower edge and the cube seems to sit
        // inside. The cube ends at y 0, the hull's top edge lies at about -2 to -3.
        cube(cr, 0, -5, 10);
        poly(cr, {{-14, -2}, {8, -3}, {15, 2}, {8, 7}, {-13, 7}});
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        poly(cr, {{-12.5, -0.8}, {7.5, -1.6}, {12.8, 2}, {7.5, 5.6}, {-11.5, 5.6}});
        draw::setVerticalGradient(cr, -2, 7, lighter(kGreenCube, 0.2), darker(kGreenCube, 0.3));
        cairo_fill(cr);
        cairo_restore(cr);
    };
    // A negative tilt raises the nose, since y points down and the ship faces right. Position and
    // tilt are set by hand to match the curve, so a change to the path needs a change here.
    ship(78, 40, -0.6);
    ship(186, 58, 0.6);
    drawGlyph(cr, Glyph::ArrowUp, Rect{96, 46, 16, 16}, GlyphStyle{palette::kGreen, palette::kInk, 0.16, {}});
    drawGlyph(cr, Glyph::ArrowDown, Rect{186, 34, 16, 16},
              GlyphStyle{palette::kRed, palette::kInk, 0.16, {}});
    touch(cr, 28, 24, true);
    caption(cr, "HOLD", 28, 50, palette::kGreen);
    // The lifted finger is just a faint ring, with no filled disc as touch would draw.
    disc(cr, 150, 24, 5);
    cairo_set_line_width(cr, 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
    caption(cr, "RELEASE", 150, 46, palette::kGold);
}

// The radius comes from the width alone, so r should be square: 34 by 34 gives a disc of radius 17
// that fills it.
void button(cairo_t* cr, Rect r, Rgba light, Rgba deep, Glyph g) {
    draw::discFace(cr, r.centre(), r.w / 2, draw::buttonFace(light, deep, 1.6));
    drawGlyph(cr, g, r.inset(r.w * 0.24));
}

// A diamond around (x, y) that is 2 * s tall and 1.4 * s wide: s = 10 gives 20 by 14. The inner
// one is inset by 1.6 at the sides, so s has to stay above about 2.3; the smallest in use is 7.
void checkpoint(cairo_t* cr, double x, double y, double s) {
    poly(cr, {{x, y - s}, {x + s * 0.7, y}, {x, y + s}, {x - s * 0.7, y}});
    draw::setColour(cr, palette::kInk);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    poly(cr, {{x, y - s + 2}, {x + s * 0.7 - 1.6, y}, {x, y + s - 2}, {x - s * 0.7 + 1.6, y}});
    draw::setVerticalGradient(cr, y - s, y + s, hex(0xb8ffb0), palette::kGreenDeep);
    cairo_fill(cr);
}

// Page 3: the pause menu's practice button leads to checkpoints.
void pagePractice(cairo_t* cr, Rect) {
    // No ground here: the page shows a menu, and the little view on the right gets a floor of its
    // own.
    scene(cr, false);
    Rect panel{12, 12, 150, 88};
    draw::roundedFace(cr, panel, 8, draw::Face{hex(0x2f6fe0), hex(0x1a3f9e), palette::kInk, 2, 0.2, 0.2});
    caption(cr, "PAUSED", panel.cx(), panel.y + 20, palette::kWhite);
    button(cr, Rect{26, 42, 34, 34}, palette::kGreen, palette::kGreenDeep, Glyph::Play);
    // Larger than the two buttons beside it, 42 against 34, yet on the same centre line: 38 + 21
    // and 42 + 17 are both 59.
    Rect practice{70, 38, 42, 42};
    // The glow has to come before the disc, which then covers its middle and leaves the halo.
    draw::glow(cr, draw::circleShape(), practice, palette::kYellow, 7);
    draw::discFace(cr, practice.centre(), practice.w / 2,
                   draw::buttonFace(palette::kGreen, palette::kGreenDeep, 1.6));
    checkpoint(cr, practice.cx(), practice.cy(), 11);
    button(cr, Rect{120, 42, 34, 34}, palette::kRed, palette::kRedDeep, Glyph::Close);
    drawGlyph(cr, Glyph::ArrowRight, Rect{168, 48, 22, 22},
              GlyphStyle{palette::kYellow, palette::kInk, 0.16, {}});
    // The practice run: checkpoints along the way.
    Rect view{196, 22, 76, 76};
    draw::roundedRect(cr, view, 6);
    draw::setVerticalGradient(cr, view.y, view.bottom(), hex(0x3f86ff), hex(0x1b3f9e));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    // Fits between the inner edges of the view's 2-wide border: it starts at x 197 and ends at y
    // 97, so the border stays whole.
    rect(cr, view.x + 1, 80, view.w - 2, 17);
    draw::setColour(cr, hex(0x0d2c80));
    cairo_fill(cr);
    checkpoint(cr, 214, 70, 8);
    checkpoint(cr, 250, 70, 8);
    cube(cr, 232, 72, 14);
}

// Page 4: a checkpoint button, an automatic mode and the delete button.
void pageCheckpoints(cairo_t* cr, Rect) {
    scene(cr);
    for (double x : {40.0, 96.0, 152.0}) checkpoint(cr, x, kFloor - 12, 9);
    cube(cr, 200, kFloor - 8, 16);
    // Drawn after the checkpoints, so the dashes run across them. They stop at 190, just short of
    // the cube, whose left edge is at 192.
    cairo_move_to(cr, 14, kFloor - 8);
    cairo_line_to(cr, 190, kFloor - 8);
    dashedPath(cr);
    // The place and delete buttons as they stand at the bottom of the screen.
    Rect place{20, 12, 38, 38}, remove{70, 12, 38, 38};
    draw::discFace(cr, place.centre(), place.w / 2,
                   draw::buttonFace(palette::kGreen, palette::kGreenDeep, 1.6));
    checkpoint(cr, place.cx(), place.cy(), 10);
    draw::discFace(cr, remove.centre(), remove.w / 2,
                   draw::buttonFace(palette::kRed, palette::kRedDeep, 1.6));
    checkpoint(cr, remove.cx(), remove.cy(), 10);
    // The cross takes the lower right of the button, starting 2 past its centre, so that most of
    // the checkpoint symbol remains visible.
    drawGlyph(cr, Glyph::Close, Rect{remove.cx() + 2, remove.cy() + 2, 14, 14});
    // This is the centre of the delete button, 70 + 19 and 12 + 19, so the finger presses that
    // one; move both together.
    touch(cr, 89, 31, false);
    // The automatic mode drops one on its own every few seconds.
    drawGlyph(cr, Glyph::Clock, Rect{226, 14, 26, 26});
    // 239 is the middle of the clock above, 226 + 13, and the checkpoint below uses the same x.
    caption(cr, "AUTO", 239, 54, palette::kGold);
    checkpoint(cr, 239, 70, 7);
}

// Page 5: tapping while inside the ring jumps from it.
void pageRing(cairo_t* cr, Rect) {
    scene(cr);
    // A gap in the floor under the ring.
    rect(cr, 120, kFloor - 0.5, 56, kH);
    draw::setColour(cr, hex(0x0a1a50));
    cairo_fill(cr);
    Rect ring{130, 30, 34, 34};
    draw::glow(cr, draw::circleShape(), ring, palette::kYellow, 8);
    // Two discs in one path under the even-odd rule make a band with an open middle. The ink
    // covers radii 10 to 17 and the yellow 11.5 to 15.5, leaving 1.5 of ink on either side.
    disc(cr, ring.cx(), ring.cy(), 17);
    disc(cr, ring.cx(), ring.cy(), 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    disc(cr, ring.cx(), ring.cy(), 15.5);
    disc(cr, ring.cx(), ring.cy(), 11.5);
    draw::setVerticalGradient(cr, ring.y, ring.bottom(), hex(0xfff7a0), palette::kYellowDeep);
    cairo_fill(cr);
    // The fill rule stays set on the context, so it goes back to the default before the shapes
    // that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The two curves meet at the ring's centre, (147, 47), so the flight passes through it even if
    // the ring is moved.
    cairo_move_to(cr, 30, kFloor - 8);
    cairo_curve_to(cr, 70, kFloor - 48, 110, kFloor - 52, ring.cx(), ring.cy());
    cairo_curve_to(cr, 180, 10, 220, 20, 250, kFloor - 8);
    dashedPath(cr);
    cube(cr, 30, kFloor - 8, 16);
    // Half the diagonal of a 14-unit square is 9.9, so the cube fits the opening of radius 10 at
    // any angle.
    cube(cr, ring.cx(), ring.cy(), 14, kPi / 6, 0.9);
    touch(cr, 196, 30, false);
    caption(cr, "TAP", 196, 56, palette::kGreen);
}

using Page = void (*)(cairo_t*, Rect);
// The order decides the file names: pageJump becomes tutorial_01.png and pageRing tutorial_05.png.
// Inserting a page renumbers those after it.
constexpr Page kPages[] = {pageJump, pageFly, pagePractice, pageCheckpoints, pageRing};

}  // namespace

// Appends to out and leaves what is already there.
void tutorialPictures(std::vector<TextureRecipe>& out) {
    for (int i = 0; i < int(std::size(kPages)); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "tutorial_%02d.png", i + 1);
        TextureRecipe t;
        t.frame = makeFrame(name, kW, kH, kPages[i], false);
        // makeTextures skips scale 2 for a recipe without this flag, so these pictures are written
        // at scale 1 only.
        t.hdToo = false;
        out.push_back(std::move(t));
    }
}

}  // namespace art::icons
