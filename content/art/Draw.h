#pragma once
// The shared vocabulary of shapes: rounded panels, discs, bevelled faces,
// outlines, glows and gradients. Every family draws with these, in points.

#include <cairo.h>

#include <functional>

#include "Geometry.h"
#include "Palette.h"

namespace art::draw {

// A closed outline fitted to a rectangle; faces draw it twice (rim, then body).
using Shape = std::function<void(cairo_t*, Rect)>;

Shape roundedShape(double radius);
Shape circleShape();
// A rounded rectangle whose corners are cut at 45 degrees instead of rounded.
Shape bevelledShape(double cut);

void roundedRect(cairo_t* cr, Rect r, double radius);
void circle(cairo_t* cr, Point c, double radius);
void setColour(cairo_t* cr, Rgba c);
void setVerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// Transparent at both sides, `peak` opacity of white down the middle.
void setHorizontalFade(cairo_t* cr, Rect r, double peak);
void setRadialGradient(cairo_t* cr, Point c, double r, Rgba inner, Rgba outer);

// A bevelled face: dark rim, vertical gradient body, top gloss and bottom shade.
struct Face {
    Rgba top;
    Rgba bottom;
    Rgba rim = palette::kInk;
    double rimWidth = 2;
    double gloss = 0.45;  // strength of the white sheen on the upper half
    double shade = 0.25;  // strength of the dark band along the bottom
};

void face(cairo_t* cr, const Shape& shape, Rect bounds, const Face& f);
void roundedFace(cairo_t* cr, Rect bounds, double radius, const Face& f);
void discFace(cairo_t* cr, Point c, double radius, const Face& f);

// A face in one of the button colours: light top, deep bottom.
Face buttonFace(Rgba light, Rgba deep, double rimWidth = 2);

// A soft halo around a shape, drawn as widening translucent strokes.
void glow(cairo_t* cr, const Shape& shape, Rect bounds, Rgba colour, double radius);

// Stars and regular polygons, centred, first point straight up.
void starPath(cairo_t* cr, Point c, double outer, double inner, int points);
void polygonPath(cairo_t* cr, Point c, double radius, int sides, double rotation);

}  // namespace art::draw
