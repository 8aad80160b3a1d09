// The 64 cubes and the mini cube. A cube is a body (main layer) with windows
// cut through it, behind which the second layer shows, and on top a motif or
// a face. Every row of the table is its own design: bodies, windows, motifs,
// faces, patterns and trims are combined so that no two cubes share more than
// two of them.

#include <cmath>

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// Most coordinates below are literals for a cell of 30, mirrored about 15, so this constant cannot
// be changed on its own.
constexpr double kSize = 30;   // the cube is one grid cell
constexpr double kBody = 1.4;  // inset of the silhouette, so the ink stays inside the cell
constexpr double kPi = 3.14159265358979323846;

enum class Body { Square, Round, Pillow, Bevel, Chamfer, Notch, Ticket, Tabs };
enum class Window {
    Big,
    Small,
    Circle,
    Diamond,
    Plus,
    Visor,
    Bars,
    Triangle,
    Cross,
    Quad,
    Ring,
    Half,
    Diagonal,
    Stripes,
    Checker,
    Frame,
    Corners,
    Chevron,
    Slots,
    EyeHoles,
    Split,
    Hexagon,
    Arch,
    Target
};
enum class Motif { None, Square, Diamond, Star, Bolt, Dot, Arrow, Ring, Plus, Triangle, Chevrons, Gem };
enum class FaceKind {
    None,
    SquareEyes,
    RoundEyes,
    Angry,
    Cyclops,
    Slit,
    Happy,
    XEyes,
    Smile,
    Grille,
    Fangs,
    Sleepy,
    Shades,
    Wink,
    Frown
};
enum class Pattern { Flat, Dots, Diagonal, Radial, Grid, Rings, Split };
enum class Trim { None, Rivets, InnerLine, Corners, Bolts };

// One row of the table. The pattern goes to the second layer; body and window form one even-odd
// shape in the main layer, with trim, motif and face painted over it in that order. Rows are
// filled by position, so the field order must match the table.
struct CubeDesign {
    // Also shapes the Big, Small and Frame windows and the InnerLine trim, which call bodyPath
    // again with a larger inset.
    Body body;
    Window window;
    Motif motif;
    FaceKind face;
    Pattern pattern;
    Trim trim;
};

using B = Body;
using W = Window;
using M = Motif;
using F = FaceKind;
using P = Pattern;
using T = Trim;

// Index 0 is the mini cube, drawn bolder because it plays at 0.6 scale.
constexpr CubeDesign kCubes[] = {
    {B::Square, W::Big, M::None, F::Smile, P::Flat, T::None},
    {B::Square, W::Big, M::None, F::SquareEyes, P::Flat, T::None},  // 1
    {B::Square, W::Small, M::None, F::None, P::Flat, T::InnerLine},
    {B::Round, W::Circle, M::Dot, F::None, P::Radial, T::None},
    {B::Bevel, W::Diamond, M::None, F::None, P::Flat, T::Rivets},
    {B::Square, W::Plus, M::None, F::None, P::Diagonal, T::None},
    {B::Square, W::Visor, M::None, F::Slit, P::Flat, T::Rivets},
    {B::Round, W::Big, M::None, F::RoundEyes, P::Dots, T::None},
    {B::Square, W::Quad, M::None, F::None, P::Flat, T::None},
    {B::Chamfer, W::Triangle, M::None, F::None, P::Radial, T::Corners},
    {B::Square, W::Ring, M::None, F::None, P::Rings, T::None},  // 10
    {B::Square, W::Bars, M::None, F::None, P::Flat, T::Bolts},
    {B::Notch, W::Big, M::None, F::Angry, P::Flat, T::None},
    {B::Pillow, W::Big, M::None, F::Happy, P::Radial, T::None},
    {B::Square, W::Cross, M::None, F::None, P::Flat, T::None},
    {B::Square, W::Half, M::None, F::Smile, P::Flat, T::InnerLine},
    {B::Bevel, W::Big, M::Star, F::None, P::Radial, T::None},
    {B::Square, W::Diagonal, M::None, F::None, P::Diagonal, T::InnerLine},
    {B::Square, W::Stripes, M::None, F::None, P::Flat, T::None},
    {B::Round, W::Checker, M::None, F::None, P::Flat, T::None},
    {B::Square, W::Frame, M::Bolt, F::None, P::Radial, T::None},  // 20
    {B::Ticket, W::Big, M::Diamond, F::None, P::Flat, T::None},
    {B::Square, W::Big, M::None, F::Cyclops, P::Grid, T::Rivets},
    {B::Chamfer, W::Small, M::None, F::Grille, P::Flat, T::None},
    {B::Square, W::Corners, M::Square, F::None, P::Flat, T::None},
    {B::Notch, W::Plus, M::Dot, F::None, P::Radial, T::None},
    {B::Round, W::Frame, M::Arrow, F::None, P::Diagonal, T::None},
    {B::Square, W::Big, M::None, F::Fangs, P::Flat, T::InnerLine},
    {B::Square, W::Frame, M::None, F::XEyes, P::Grid, T::None},
    {B::Bevel, W::Ring, M::Dot, F::None, P::Flat, T::Corners},
    {B::Square, W::Chevron, M::None, F::None, P::Split, T::None},  // 30
    {B::Round, W::Visor, M::None, F::Shades, P::Flat, T::Bolts},
    {B::Tabs, W::Big, M::None, F::Sleepy, P::Radial, T::None},
    {B::Square, W::Slots, M::None, F::Angry, P::Dots, T::None},
    {B::Ticket, W::Circle, M::Star, F::None, P::Radial, T::None},
    {B::Square, W::Big, M::Ring, F::None, P::Rings, T::Corners},
    {B::Chamfer, W::Quad, M::None, F::None, P::Dots, T::InnerLine},
    {B::Notch, W::Diamond, M::Square, F::None, P::Radial, T::None},
    {B::Square, W::EyeHoles, M::None, F::None, P::Flat, T::None},
    {B::Pillow, W::Stripes, M::None, F::RoundEyes, P::Flat, T::None},
    {B::Square, W::Split, M::None, F::None, P::Split, T::Bolts},  // 40
    {B::Bevel, W::Hexagon, M::Gem, F::None, P::Radial, T::None},
    {B::Round, W::Arch, M::None, F::Wink, P::Flat, T::None},
    {B::Square, W::Target, M::None, F::None, P::Rings, T::Rivets},
    {B::Tabs, W::Plus, M::Plus, F::None, P::Flat, T::None},
    {B::Square, W::Triangle, M::Triangle, F::None, P::Diagonal, T::InnerLine},
    {B::Chamfer, W::Big, M::None, F::Frown, P::Grid, T::None},
    {B::Notch, W::Checker, M::None, F::None, P::Radial, T::Corners},
    {B::Pillow, W::Frame, M::Chevrons, F::None, P::Flat, T::None},
    {B::Square, W::Visor, M::None, F::Grille, P::Diagonal, T::None},
    {B::Ticket, W::Cross, M::Dot, F::None, P::Radial, T::None},  // 50
    {B::Bevel, W::Big, M::None, F::Cyclops, P::Rings, T::Bolts},
    {B::Round, W::Quad, M::None, F::None, P::Grid, T::Rivets},
    {B::Square, W::Hexagon, M::None, F::Angry, P::Flat, T::None},
    {B::Tabs, W::Diamond, M::Dot, F::None, P::Dots, T::None},
    {B::Chamfer, W::Chevron, M::None, F::None, P::Radial, T::Bolts},
    {B::Square, W::Arch, M::Gem, F::None, P::Flat, T::InnerLine},
    {B::Notch, W::Small, M::None, F::Shades, P::Diagonal, T::None},
    {B::Round, W::Half, M::Star, F::None, P::Split, T::Rivets},
    {B::Square, W::Frame, M::Star, F::None, P::Dots, T::Corners},
    {B::Pillow, W::Slots, M::None, F::Happy, P::Flat, T::None},  // 60
    {B::Bevel, W::Stripes, M::None, F::XEyes, P::Flat, T::None},
    {B::Ticket, W::EyeHoles, M::None, F::None, P::Diagonal, T::None},
    {B::Tabs, W::Ring, M::Bolt, F::None, P::Rings, T::None},
    {B::Square, W::Corners, M::Diamond, F::Wink, P::Grid, T::None},  // 64
};

// A row's index is the cube's number, so add rows at the end; the assert catches a wrong count but
// not a changed order.
static_assert(std::size(kCubes) == 65, "64 cubes and the mini cube");

// The body's outline in the square [d, 30 - d]. Windows use the same
// outline further in, so their corners stay concentric with the body's.
void bodyPath(cairo_t* cr, Body b, double d) {
    // With d = 1.4 the outline runs from 1.4 to 28.6 and w is 27.2; with d = 7 it runs from 7 to
    // 23 and w is 16. Except for Square, the corner cuts below are shares of w and shrink with the
    // inset.
    double lo = d, hi = kSize - d, w = hi - lo;
    switch (b) {
        case Body::Square:
            // The radius is fixed, so a square window has the same rounding as the square body
            // around it.
            rounded(cr, lo, lo, w, w, 2.5);
            break;
        case Body::Round:
            rounded(cr, lo, lo, w, w, w * 0.22);
            break;
        case Body::Pillow:
            rounded(cr, lo, lo, w, w, w * 0.36);
            break;
        case Body::Bevel: {
            // At the silhouette's inset this cuts about 6.5 off each corner. Chamfer is the same
            // octagon with half the cut.
            double c = w * 0.24;
            poly(cr, {{lo + c, lo},
                      {hi - c, lo},
                      {hi, lo + c},
                      {hi, hi - c},
                      {hi - c, hi},
                      {lo + c, hi},
                      {lo, hi - c},
                      {lo, lo + c}});
            break;
        }
        case Body::Chamfer: {
            double c = w * 0.12;
            poly(cr, {{lo + c, lo},
                      {hi - c, lo},
                      {hi, lo + c},
                      {hi, hi - c},
                      {hi - c, hi},
                      {lo + c, hi},
                      {lo, hi - c},
                      {lo, lo + c}});
            break;
        }
        case Body::Notch: {
            // Each corner loses a square step of n, about 4.4 at the silhouette's inset.
            double n = w * 0.16;
            poly(cr, {{lo + n, lo},
                      {hi - n, lo},
                      {hi - n, lo + n},
                      {hi, lo + n},
                      {hi, hi - n},
                      {hi - n, hi - n},
                      {hi - n, hi},
                      {lo + n, hi},
                      {lo + n, hi - n},
                      {lo, hi - n},
                      {lo, lo + n},
                      {lo + n, lo + n}});
            break;
        }
        case Body::Ticket: {
            // Corners bitten out in quarter circles.
            double r = w * 0.2;
            cairo_new_sub_path(cr);
            // Each arc is centred on a corner and runs backwards, so it curves into the body; a
            // forward arc would take the long way round outside it. Cairo joins one arc's end to
            // the next one's start, which draws the straight sides.
            cairo_arc_negative(cr, lo, lo, r, kPi / 2, 0);
            cairo_arc_negative(cr, hi, lo, r, kPi, kPi / 2);
            cairo_arc_negative(cr, hi, hi, r, 3 * kPi / 2, kPi);
            cairo_arc_negative(cr, lo, hi, r, 0, -kPi / 2);
            cairo_close_path(cr);
            break;
        }
        case Body::Tabs: {
            // A square with a tab in the middle of each side.
            double t = w * 0.09, a = w * 0.3;
            double m = (lo + hi) / 2;
            poly(cr, {{lo + t, lo + t},    {m - a / 2, lo + t}, {m - a / 2, lo},     {m + a / 2, lo},
                      {m + a / 2, lo + t}, {hi - t, lo + t},    {hi - t, m - a / 2}, {hi, m - a / 2},
                      {hi, m + a / 2},     {hi - t, m + a / 2}, {hi - t, hi - t},    {m + a / 2, hi - t},
                      {m + a / 2, hi},     {m - a / 2, hi},     {m - a / 2, hi - t}, {lo + t, hi - t},
                      {lo + t, m + a / 2}, {lo, m + a / 2},     {lo, m - a / 2},     {lo + t, m - a / 2}});
            break;
        }
    }
}

void crossPath(cairo_t* cr, double c, double len, double th) {
    // An X of two bars, as one outline.
    double a = th / std::sqrt(2.0), l = len;
    poly(cr, {{c - l, c - l + a},
              {c - l + a, c - l},
              {c, c - a},
              {c + l - a, c - l},
              {c + l, c - l + a},
              {c + a, c},
              {c + l, c + l - a},
              {c + l - a, c + l},
              {c, c + a},
              {c - l + a, c + l},
              {c - l, c + l - a},
              {c - a, c}});
}

// Holes through the body, as sub-paths: the body is filled even-odd.
void windowPath(cairo_t* cr, const CubeDesign& d) {
    // Appends to the body outline already in the path, so nothing here may clear or paint it. A
    // shape nested inside a window turns back into body, and windows that overlapped would do the
    // same.
    const double c = kSize / 2;
    switch (d.window) {
        case Window::Big:
            // The window repeats the body's shape at inset 7, 16 wide. A Tabs body takes the
            // square one instead, here and for Small and Frame.
            bodyPath(cr, d.body == Body::Tabs ? Body::Square : d.body, 7);
            break;
        case Window::Small:
            bodyPath(cr, d.body == Body::Tabs ? Body::Square : d.body, 10.5);
            break;
        case Window::Circle:
            disc(cr, c, c, 7.5);
            break;
        case Window::Diamond:
            poly(cr, {{c, 6.5}, {23.5, c}, {c, 23.5}, {6.5, c}});
            break;
        case Window::Plus:
            poly(cr, {{12, 6},
                      {18, 6},
                      {18, 12},
                      {24, 12},
                      {24, 18},
                      {18, 18},
                      {18, 24},
                      {12, 24},
                      {12, 18},
                      {6, 18},
                      {6, 12},
                      {12, 12}});
            break;
        case Window::Visor:
            rounded(cr, 5.5, 9, 19, 7.5, 3.2);
            break;
        case Window::Bars:
            // The pair is mirrored about 15: 8 to 12.5 and 17.5 to 22.
            rounded(cr, 8, 6.5, 4.5, 17, 1.5);
            rounded(cr, 17.5, 6.5, 4.5, 17, 1.5);
            break;
        case Window::Triangle:
            poly(cr, {{c, 6.5}, {24, 22.5}, {6, 22.5}});
            break;
        case Window::Cross:
            crossPath(cr, c, 8.5, 4.4);
            break;
        case Window::Quad:
            // Panes of 7 starting at 6.5 and 16.5 leave a crossbar of body 3 wide, from 13.5 to
            // 16.5.
            for (double x : {6.5, 16.5})
                for (double y : {6.5, 16.5}) rounded(cr, x, y, 7, 7, 1.2);
            break;
        case Window::Ring:
            // The smaller disc lies within the larger, so it is body again: an island of radius
            // 4.6 in an opening 4.4 wide.
            disc(cr, c, c, 9);
            disc(cr, c, c, 4.6);
            break;
        case Window::Half:
            rounded(cr, 5.5, 16, 19, 8.5, 2);
            break;
        case Window::Diagonal:
            poly(cr, {{24.5, 7.5}, {24.5, 24.5}, {7.5, 24.5}});
            break;
        case Window::Stripes:
            // A step of 6.7 less the height of 3.6 leaves bars of 3.1 between the stripes.
            for (double y : {6.5, 13.2, 19.9}) rounded(cr, 6, y, 18, 3.6, 1.2);
            break;
        case Window::Checker:
            // Five of the nine cells are opened, the corners and the middle one. They meet only at
            // their corners, so no area is counted twice.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    if ((i + j) % 2 == 0) rect(cr, 6 + 6 * i, 6 + 6 * j, 6, 6);
            break;
        case Window::Frame:
            // At inset 4.6 against the silhouette's 1.4, only a band 3.2 wide remains of the body.
            bodyPath(cr, d.body == Body::Tabs ? Body::Square : d.body, 4.6);
            break;
        case Window::Corners:
            // Four right triangles with legs of 7.5, one in each corner; the body between them is
            // left for the motif.
            poly(cr, {{5.5, 5.5}, {13, 5.5}, {5.5, 13}});
            poly(cr, {{24.5, 5.5}, {24.5, 13}, {17, 5.5}});
            poly(cr, {{24.5, 24.5}, {17, 24.5}, {24.5, 17}});
            poly(cr, {{5.5, 24.5}, {5.5, 17}, {13, 24.5}});
            break;
        case Window::Chevron:
            poly(cr, {{6, 8}, {c, 15.5}, {24, 8}, {24, 14}, {c, 22.5}, {6, 14}});
            break;
        case Window::Slots:
            // Slots 3.6 wide at a step of 5.7 leave bars of 2.1, and the row from 7.5 to 22.5 is
            // centred.
            for (double x : {7.5, 13.2, 18.9}) rounded(cr, x, 7, 3.6, 16, 1.8);
            break;
        case Window::EyeHoles:
            rounded(cr, 7, 8, 6, 6.5, 1.2);
            rounded(cr, 17, 8, 6, 6.5, 1.2);
            rounded(cr, 8.5, 18, 13, 4, 1.5);
            break;
        case Window::Split:
            rect(cr, c, 5, 9.5, 20);
            break;
        case Window::Hexagon:
            draw::polygonPath(cr, Point{c, c}, 9.5, 6, kPi / 6);
            break;
        case Window::Arch:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 7, 24);
            cairo_line_to(cr, 7, 14);
            // The half circle starts at x = 15 - 8 = 7, where the left side ends, and finishes at
            // 23 above the right side, so no extra joining line appears. Its top is at y = 6.
            cairo_arc(cr, c, 14, 8, kPi, 2 * kPi);
            cairo_line_to(cr, 23, 24);
            cairo_close_path(cr);
            break;
        case Window::Target:
            // Three nested discs alternate: open from 10 to 7, body from 7 to 4, open within 4.
            disc(cr, c, c, 10);
            disc(cr, c, c, 7);
            disc(cr, c, c, 4);
            break;
    }
}

// The second layer: a plain field under the whole body, with a texture of its own in greys.
void paintSecond(cairo_t* cr, const CubeDesign& d) {
    const double c = kSize / 2;
    cairo_new_path(cr);
    // The field ends 1.6 inside the body's straight sides, so those sides cover its edge.
    rect(cr, 3, 3, 24, 24);
    solid(cr, 0, kLight, kMid, 3, 27);
    // Some patterns run past the field: the diagonal bands cross the whole cell and the radial one
    // paints without a path. The clip holds them to the field, and the restore removes it along
    // with the fill rule that Rings sets.
    cairo_save(cr);
    rect(cr, 3, 3, 24, 24);
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (d.pattern) {
        case Pattern::Flat:
            break;
        case Pattern::Dots:
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j) disc(cr, 5 + 5 * i, 5 + 5 * j, 1.1);
            grey(cr, 0.7);
            break;
        case Pattern::Diagonal:
            // Bands 3 wide every 6 lean 30 to the right on their way down. The first starts at -30
            // so that it ends at x = 0 on the lower edge; starting at 0 would leave the lower left
            // bare.
            for (double k = -30; k < 30; k += 6) poly(cr, {{k, 0}, {k + 3, 0}, {k + 33, 30}, {k + 30, 30}});
            grey(cr, 0.78);
            break;
        case Pattern::Radial:
            // The wash is transparent in the middle and grey outwards, so the field's own gradient
            // shows through at the centre.
            draw::setRadialGradient(cr, Point{c, c}, 13, Rgba{1, 1, 1, 0}, Rgba{0.5, 0.5, 0.5, 0.6});
            cairo_paint(cr);
            break;
        case Pattern::Grid:
            // Gives five lines each way, at 6, 10.5, 15, 19.5 and 24. The steps are exact in
            // binary, so rounding cannot add or drop a line.
            for (double k = 6; k < 27; k += 4.5) {
                rect(cr, k, 3, 0.8, 24);
                rect(cr, 3, k, 24, 0.8);
            }
            grey(cr, 0.72);
            break;
        case Pattern::Rings:
            // The radius takes 11, 7 and 3, each paired with a disc 2 smaller. Even-odd leaves
            // rings 2 wide with gaps of 2.
            for (double r = 11; r > 2; r -= 4) {
                disc(cr, c, c, r);
                disc(cr, c, c, r - 2);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            grey(cr, 0.76);
            break;
        case Pattern::Split:
            rect(cr, 3, c, 24, 12);
            grey(cr, 0.72);
            break;
    }
    cairo_restore(cr);
}

// The outer edges stay at 8.5 and 21.5 whatever the size, so larger eyes grow towards the middle:
// at 5.5 they span 8.5 to 14 and 16 to 21.5.
void squareEyes(cairo_t* cr, double y, double size, bool pupils) {
    for (double x : {8.5, 21.5 - size}) {
        rounded(cr, x, y, size, size, 1);
        solid(cr, kInnerRim, kLight, kLight, y, y + size);
        if (pupils) {
            // The offsets are the same for both eyes, not mirrored, so they look the same way:
            // right and slightly down.
            rect(cr, x + size * 0.45, y + size * 0.35, size * 0.45, size * 0.5);
            ink(cr);
        }
    }
}

// White, pupil and highlight are painted in that order, each over the last. The measures are
// shares of r, so the pupil stays inside the eye: it reaches 0.25 + 0.48 = 0.73 of r to the right.
void roundEyes(cairo_t* cr, double y, double r) {
    for (double x : {10.5, 19.5}) {
        disc(cr, x, y, r);
        solid(cr, kInnerRim, kLight, kLight, y - r, y + r);
        disc(cr, x + r * 0.25, y + r * 0.1, r * 0.48);
        ink(cr);
        disc(cr, x + r * 0.05, y - r * 0.22, r * 0.18);
        grey(cr, 1);
    }
}

// Clearing the path stops cairo from joining the arc to an earlier point, but it also drops shapes
// not yet painted, so fill those before calling. As y grows downwards, angles from pi to 2 pi
// bulge up (closed eyes, a frown) and those from 0 to pi bulge down (a smile).
void arc(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, a0, a1);
    inkStroke(cr, width);
}

// Works from back to front: shapes sharing a colour are gathered in one path and painted by one
// call before the next colour starts.
void paintFace(cairo_t* cr, FaceKind f) {
    cairo_new_path(cr);
    switch (f) {
        case FaceKind::None:
            break;
        case FaceKind::SquareEyes:
            squareEyes(cr, 9.5, 5.5, true);
            rounded(cr, 10, 18.5, 10, 2.4, 1.2);
            ink(cr);
            break;
        case FaceKind::RoundEyes:
            roundEyes(cr, 13, 3.4);
            break;
        case FaceKind::Angry:
            squareEyes(cr, 10.5, 5.5, true);
            // The brows come after the eyes because they cover part of them: their inner ends
            // reach down to 13.2, while the eyes start at 10.5.
            poly(cr, {{7.5, 8}, {14.8, 11.5}, {14.8, 13.2}, {7.5, 10.5}});
            poly(cr, {{22.5, 8}, {15.2, 11.5}, {15.2, 13.2}, {22.5, 10.5}});
            ink(cr);
            rect(cr, 11, 19.5, 8, 2);
            ink(cr);
            break;
        case FaceKind::Cyclops:
            disc(cr, 15, 14, 5.6);
            solid(cr, kInnerRim, kLight, kMid, 8.4, 19.6);
            disc(cr, 15.8, 14.5, 2.7);
            ink(cr);
            disc(cr, 14.6, 12.9, 0.9);
            grey(cr, 1);
            break;
        case FaceKind::Slit:
            rounded(cr, 7.5, 11.2, 15, 3, 1.5);
            ink(cr);
            // The glint lies within the slit, 11.9 to 13.5 inside 11.2 to 14.2, and has to be
            // painted after it.
            rounded(cr, 17, 11.9, 4, 1.6, 0.8);
            grey(cr, 1);
            break;
        case FaceKind::Happy:
            arc(cr, 10.5, 14, 2.6, kPi * 1.1, kPi * 1.9, 1.6);
            arc(cr, 19.5, 14, 2.6, kPi * 1.1, kPi * 1.9, 1.6);
            arc(cr, 15, 16, 4.2, kPi * 0.2, kPi * 0.8, 1.6);
            break;
        case FaceKind::XEyes:
            for (double x : {10.5, 19.5}) {
                // Each move starts a separate stroke, so all four lines can share one inkStroke
                // without being joined.
                cairo_move_to(cr, x - 2.2, 10.8);
                cairo_line_to(cr, x + 2.2, 15.2);
                cairo_move_to(cr, x + 2.2, 10.8);
                cairo_line_to(cr, x - 2.2, 15.2);
            }
            inkStroke(cr, 1.6);
            rounded(cr, 11.5, 19, 7, 2, 1);
            ink(cr);
            break;
        case FaceKind::Smile:
            disc(cr, 11, 13, 1.9);
            disc(cr, 19, 13, 1.9);
            ink(cr);
            arc(cr, 15, 15.5, 4.5, kPi * 0.15, kPi * 0.85, 1.7);
            break;
        case FaceKind::Grille:
            squareEyes(cr, 8.5, 4.2, true);
            rounded(cr, 9, 16.5, 12, 5.5, 1);
            solid(cr, kInnerRim, kLight, kMid, 16.5, 22);
            // The bars have the same top and height as the mouth plate and are painted over it.
            for (double x : {12, 15, 18}) rect(cr, x - 0.45, 16.5, 0.9, 5.5);
            ink(cr);
            break;
        case FaceKind::Fangs:
            poly(cr, {{8, 10}, {13.5, 12.5}, {13.5, 14.5}, {8, 13.5}});
            poly(cr, {{22, 10}, {16.5, 12.5}, {16.5, 14.5}, {22, 13.5}});
            ink(cr);
            rounded(cr, 8.5, 17.5, 13, 3.5, 1.2);
            ink(cr);
            // The fangs start 0.5 below the mouth's upper edge and end 0.5 below its lower one, so
            // they must follow the dark mouth.
            poly(cr, {{10.5, 18}, {13, 18}, {11.75, 21.5}});
            poly(cr, {{17, 18}, {19.5, 18}, {18.25, 21.5}});
            grey(cr, 1);
            break;
        case FaceKind::Sleepy:
            for (double x : {10.5, 19.5}) {
                cairo_move_to(cr, x - 2.8, 13);
                // Both control points sit 2 below the ends, which lets the lid sag by three
                // quarters of that, to 14.5.
                cairo_curve_to(cr, x - 1.5, 15, x + 1.5, 15, x + 2.8, 13);
            }
            inkStroke(cr, 1.5);
            arc(cr, 15, 19.5, 1.6, 0, 2 * kPi, 1.3);
            break;
        case FaceKind::Shades:
            cairo_move_to(cr, 6.5, 11.5);
            cairo_line_to(cr, 23.5, 11.5);
            // The bridge line is stroked before the lenses, which then cover it except at the
            // sides and between them.
            inkStroke(cr, 1.4);
            poly(cr, {{7.5, 11}, {14, 11}, {13.4, 15.5}, {8.4, 15.5}});
            poly(cr, {{16, 11}, {22.5, 11}, {21.6, 15.5}, {16.6, 15.5}});
            ink(cr);
            poly(cr, {{9, 11.8}, {10.4, 11.8}, {9.6, 14.2}, {8.9, 14.2}});
            poly(cr, {{17.5, 11.8}, {18.9, 11.8}, {18.1, 14.2}, {17.4, 14.2}});
            grey(cr, 1, 0.8);
            arc(cr, 15, 17.5, 3.2, kPi * 0.3, kPi * 0.7, 1.4);
            break;
        case FaceKind::Wink:
            disc(cr, 10.8, 13, 2.2);
            ink(cr);
            arc(cr, 19.2, 14, 2.4, kPi * 1.1, kPi * 1.9, 1.6);
            arc(cr, 15, 16.5, 3.8, kPi * 0.15, kPi * 0.85, 1.6);
            break;
        case FaceKind::Frown:
            squareEyes(cr, 10, 5, false);
            // These eyes are drawn without the usual pupils; the ones here are centred across each
            // eye and rest on its lower edge, so the look is downcast.
            rect(cr, 9.5, 12, 3, 3);
            rect(cr, 17.5, 12, 3, 3);
            ink(cr);
            // The circle's centre is below the mouth, so the arc's middle is at 19.5 and its ends
            // hang to about 21.4.
            arc(cr, 15, 24, 4.5, kPi * 1.2, kPi * 1.8, 1.7);
            break;
    }
}

void star(cairo_t* cr, double cx, double cy, double r) {
    draw::starPath(cr, Point{cx, cy}, r, r * 0.45, 5);
}

// A case that ends in break leaves its path to the shared fill at the bottom. None, Ring and Gem
// return early: the first has no path, and the other two paint themselves and would otherwise be
// followed by a second fill.
void paintMotif(cairo_t* cr, Motif m) {
    const double c = kSize / 2;
    cairo_new_path(cr);
    switch (m) {
        case Motif::None:
            return;
        case Motif::Square:
            rounded(cr, c - 3.2, c - 3.2, 6.4, 6.4, 1);
            break;
        case Motif::Diamond:
            poly(cr, {{c, c - 4.6}, {c + 4.6, c}, {c, c + 4.6}, {c - 4.6, c}});
            break;
        case Motif::Star:
            star(cr, c, c + 0.6, 6.2);
            break;
        case Motif::Bolt:
            poly(cr, {{17, 6}, {9, 16.5}, {14, 16.5}, {12.5, 24}, {21, 13}, {16, 13}});
            break;
        case Motif::Dot:
            disc(cr, c, c, 3);
            break;
        case Motif::Arrow:
            poly(cr, {{8, 12.5}, {15, 12.5}, {15, 8.5}, {22.5, c}, {15, 21.5}, {15, 17.5}, {8, 17.5}});
            break;
        case Motif::Ring:
            disc(cr, c, c, 5.5);
            disc(cr, c, c, 2.8);
            // Needs its own call because the hole in the ring depends on the even-odd flag, which
            // the shared fill does not pass.
            solid(cr, kInnerRim, kLight, kMid, c - 5.5, c + 5.5, true);
            return;
        case Motif::Plus:
            poly(cr, {{13, 9},
                      {17, 9},
                      {17, 13},
                      {21, 13},
                      {21, 17},
                      {17, 17},
                      {17, 21},
                      {13, 21},
                      {13, 17},
                      {9, 17},
                      {9, 13},
                      {13, 13}});
            break;
        case Motif::Triangle:
            poly(cr, {{c, 12}, {19.5, 20.5}, {10.5, 20.5}});
            break;
        case Motif::Chevrons:
            // Each chevron is 3 thick and the second starts 6 further right, so a gap of 3 stays
            // between them.
            for (double x : {8.5, 14.5})
                poly(cr, {{x, 9}, {x + 3, 9}, {x + 8, c}, {x + 3, 21}, {x, 21}, {x + 5, c}});
            break;
        case Motif::Gem:
            poly(cr, {{11, 11}, {19, 11}, {22, 14.5}, {c, 22}, {8, 14.5}});
            solid(cr, kInnerRim, kLight, kMid, 11, 22);
            // The facet lines go over the filled gem: one across its widest part, and a V from the
            // top edge to the lower point.
            cairo_move_to(cr, 8, 14.5);
            cairo_line_to(cr, 22, 14.5);
            cairo_move_to(cr, 13, 11);
            cairo_line_to(cr, c, 22);
            cairo_line_to(cr, 17, 11);
            inkStroke(cr, 0.7);
            return;
    }
    solid(cr, kInnerRim, kLight, kMid, 6, 24);
}

// Called before the motif and the face, so either may cover the trim where they meet.
void paintTrim(cairo_t* cr, const CubeDesign& d) {
    cairo_new_path(cr);
    switch (d.trim) {
        case Trim::None:
            break;
        case Trim::Rivets:
            for (double x : {4.4, 25.6})
                for (double y : {4.4, 25.6}) disc(cr, x, y, 1.1);
            ink(cr);
            break;
        case Trim::InnerLine:
            // The line follows the body's shape 2.2 inside the silhouette; a Tabs body gets a
            // square line.
            bodyPath(cr, d.body == Body::Tabs ? Body::Square : d.body, 3.6);
            inkStroke(cr, 0.7);
            break;
        case Trim::Corners:
            for (double sx : {1.0, -1.0})
                for (double sy : {1.0, -1.0}) {
                    // The signs mirror one corner mark into four, with the arms pointing to the
                    // middle. For sx = 1 and sy = -1 the corner is (4, 26) and the arms end at
                    // (7.5, 26) and (4, 22.5).
                    double x = 15 - sx * 11, y = 15 - sy * 11;
                    cairo_move_to(cr, x + sx * 3.5, y);
                    cairo_line_to(cr, x, y);
                    cairo_line_to(cr, x, y + sy * 3.5);
                }
            inkStroke(cr, 1.1);
            break;
        case Trim::Bolts:
            for (double x : {4.5, 25.5})
                for (double y : {4.5, 25.5}) {
                    disc(cr, x, y, 1.5);
                    // Filled inside the loop, unlike the rivets, because the gradient has to span
                    // each bolt's own height.
                    solid(cr, 0.6, kLight, kDeep, y - 1.5, y + 1.5);
                }
            break;
    }
}

// The design is copied into each closure, since they are kept in the icon and run after this call
// has returned.
LayeredIcon cube(const CubeDesign& d) {
    LayeredIcon icon;
    icon.width = icon.height = kSize;
    icon.silhouette = [d](cairo_t* cr) { bodyPath(cr, d.body, kBody); };
    icon.second = [d](cairo_t* cr) { paintSecond(cr, d); };
    icon.main = [d](cairo_t* cr) {
        // Body and windows go into one path, and the even-odd fill leaves the windows open to the
        // second layer.
        bodyPath(cr, d.body, kBody);
        windowPath(cr, d);
        solid(cr, kRim, kLight, kMid, kBody, kSize - kBody, true);
        // A soft inner shade along the bottom edge of the body.
        cairo_save(cr);
        // The same outline is traced again as a clip for the shade, which keeps the strip from 25
        // down off the windows and inside the body's lower edge.
        bodyPath(cr, d.body, kBody);
        windowPath(cr, d);
        // Cairo clips by the fill rule in force at the time, so this has to come before
        // cairo_clip.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        rect(cr, 0, 25, 30, 5);
        grey(cr, 0.55, 0.45);
        // Must come before the trim, motif and face. They often lie over a window, and the clip
        // would cut them away there.
        cairo_restore(cr);
        paintTrim(cr, d);
        paintMotif(cr, d.motif);
        paintFace(cr, d.face);
    };
    return icon;
}

}  // namespace

// The row index passes into the frame's number, so row 0, the mini cube, becomes number 0 and the
// last row number 64.
void cubeIcons(std::vector<FrameRecipe>& out) {
    for (int id = 0; id < int(std::size(kCubes)); ++id)
        addLayered(out, numbered("player", id), cube(kCubes[id]));
}

}  // namespace art::icons
