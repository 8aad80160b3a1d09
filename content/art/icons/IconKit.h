#pragma once
// The shared kit of the player icons. An icon is drawn in layers that the
// game tints: the main layer in the player's first colour, the second layer
// (behind it) in the second colour, and a glow drawn additively around the
// silhouette. Tinted layers are white and greys with navy ink, so a tint keeps
// the gradient and the outlines.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "../Draw.h"
#include "../Frame.h"

namespace art::icons {

using Paint = std::function<void(cairo_t*)>;

// Outline widths in points at scale 1.
constexpr double kRim = 1.3;       // half of the ink stroke around a silhouette
constexpr double kInnerRim = 0.9;  // around holes and inner pieces
constexpr double kGlowPad = 7;     // room around the silhouette for the glow

// Greys a tint turns into light and deep tones of the player's colour.
constexpr double kLight = 1.0;
constexpr double kMid = 0.82;
constexpr double kDeep = 0.64;

// Fills the current path with a vertical grey gradient from `top` to
// `bottom` between y0 and y1, after stroking it in ink `rim` wide on each
// side. With `evenOdd` inner sub-paths become holes with inked edges.
void solid(cairo_t* cr, double rim, double top, double bottom, double y0, double y1, bool evenOdd = false);
// Fills (or strokes) the current path in ink.
void ink(cairo_t* cr);
void inkStroke(cairo_t* cr, double width, cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND);
// Fills the current path with a flat grey.
void grey(cairo_t* cr, double tone, double alpha = 1);

// Paths, added to the current path as new sub-paths.
void rect(cairo_t* cr, double x, double y, double w, double h);
void rounded(cairo_t* cr, double x, double y, double w, double h, double r);
void disc(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void poly(cairo_t* cr, std::initializer_list<Point> points);
void polyReversed(cairo_t* cr, std::initializer_list<Point> points);

// A layered icon: every layer shares one untrimmed size, so the game can
// centre each on the other.
struct LayeredIcon {
    double width = 30;
    double height = 30;
    Paint main;
    Paint second;
    Paint dome;        // a third, untinted layer (the UFO's glass), or none
    Paint silhouette;  // the outline path the glow follows
};

// Appends "BASE_001.png", "BASE_2_001.png", "BASE_glow_001.png" and, with a
// dome, "BASE_3_001.png".
void addLayered(std::vector<FrameRecipe>& out, const std::string& base, const LayeredIcon& icon);

// The glow of a silhouette: widening translucent white strokes outside it.
void paintGlow(cairo_t* cr, const Paint& silhouette, double radius);

// "player_%02d" and friends.
std::string numbered(const char* prefix, int id);

}  // namespace art::icons
