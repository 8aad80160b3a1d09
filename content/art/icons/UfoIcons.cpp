// The 18 UFOs. A saucer (main layer) carries the cube under a glass dome
// (the third layer, left untinted); lights, rims and undersides are in the
// second colour.

#include <cmath>

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// The frame's centre is the UFO sprite's position, 7 below the player's;
// the riding cube spans y 3.75 to 20.25 and x 13.75 to 30.25.
constexpr double kW = 44;
constexpr double kH = 48;
// Half of kW. The outlines below are mirrored about this line, and those given as plain numbers
// have to be moved by hand if the width changes.
constexpr double kCx = 22;
constexpr double kPi = 3.14159265358979323846;

// The three choices are independent, and a design is one of each. A new value needs its own case
// in the matching path function, since a switch without one adds nothing to the path.
enum class Saucer { Disc, Tiered, Ring, Legs, Bell, Hex };
enum class Lights { Dots, Band, Windows, Beam };
enum class Dome { Round, Tall, Faceted, Flat };

struct UfoDesign {
    Saucer saucer;
    Lights lights;
    Dome dome;
};

// The position is the icon's number, so reordering rows changes which UFO a number shows. The
// saucers repeat every six rows, and the three UFOs that share one differ in both lights and dome.
constexpr UfoDesign kUfos[] = {
    {Saucer::Disc, Lights::Dots, Dome::Round},      {Saucer::Tiered, Lights::Band, Dome::Tall},
    {Saucer::Ring, Lights::Windows, Dome::Faceted}, {Saucer::Legs, Lights::Beam, Dome::Flat},
    {Saucer::Bell, Lights::Dots, Dome::Faceted},    {Saucer::Hex, Lights::Band, Dome::Round},
    {Saucer::Disc, Lights::Windows, Dome::Tall},    {Saucer::Tiered, Lights::Beam, Dome::Round},
    {Saucer::Ring, Lights::Dots, Dome::Flat},       {Saucer::Legs, Lights::Band, Dome::Faceted},
    {Saucer::Bell, Lights::Windows, Dome::Round},   {Saucer::Hex, Lights::Beam, Dome::Tall},
    {Saucer::Disc, Lights::Beam, Dome::Faceted},    {Saucer::Tiered, Lights::Windows, Dome::Flat},
    {Saucer::Ring, Lights::Band, Dome::Tall},       {Saucer::Legs, Lights::Dots, Dome::Round},
    {Saucer::Bell, Lights::Beam, Dome::Flat},       {Saucer::Hex, Lights::Windows, Dome::Faceted},
};
// Stops the build if a row is added or lost without the count being changed too.
static_assert(std::size(kUfos) == 18);

// Adds the outline to the current path without painting. The silhouette and the two colour layers
// all call it, which keeps their edges in the same place. The widest shapes run from x 1.5 to
// 42.5, leaving 1.5 at each side.
void saucerPath(cairo_t* cr, Saucer s) {
    switch (s) {
        case Saucer::Disc:
            ellipse(cr, kCx, 25, 20.5, 6.5);
            break;
        case Saucer::Tiered:
            poly(cr, {{10, 20}, {34, 20}, {42, 26}, {34, 31}, {10, 31}, {2, 26}});
            break;
        case Saucer::Ring:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 2, 25);
            cairo_curve_to(cr, 2, 18.5, 42, 18.5, 42, 25);
            cairo_curve_to(cr, 42, 29, 34, 31, kCx, 31);
            cairo_curve_to(cr, 10, 31, 2, 29, 2, 25);
            cairo_close_path(cr);
            break;
        case Saucer::Legs:
            rounded(cr, 4, 19.5, 36, 9, 4.5);
            break;
        case Saucer::Bell:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 11, 19.5);
            cairo_line_to(cr, 33, 19.5);
            cairo_curve_to(cr, 36, 24, 42.5, 26, 42.5, 28.5);
            cairo_line_to(cr, 1.5, 28.5);
            cairo_curve_to(cr, 1.5, 26, 8, 24, 11, 19.5);
            cairo_close_path(cr);
            break;
        case Saucer::Hex:
            poly(cr, {{8, 19.5}, {36, 19.5}, {42.5, 24.5}, {36, 30}, {8, 30}, {1.5, 24.5}});
            break;
    }
}

// The underside in the second colour: a keel, legs or a lamp.
void undersidePath(cairo_t* cr, const UfoDesign& d) {
    switch (d.saucer) {
        case Saucer::Legs:
            poly(cr, {{10, 26}, {13, 26}, {8, 35}, {4.5, 35}});
            poly(cr, {{31, 26}, {34, 26}, {39.5, 35}, {36, 35}});
            rounded(cr, 16, 26, 12, 6, 3);
            break;
        case Saucer::Bell:
        case Saucer::Tiered:
            rounded(cr, 13, 27, 18, 6.5, 3.2);
            break;
        default:
            // cairo_arc draws a line from the current point to its start if there is one. In the
            // silhouette the saucer is already in the path, so a new sub-path is needed to keep
            // the two apart.
            cairo_new_sub_path(cr);
            // With y pointing down, angles 0 to kPi sweep the lower half: a bowl from y 28.5 to
            // 37, closed by a flat top.
            cairo_arc(cr, kCx, 28.5, 8.5, 0, kPi);
            cairo_close_path(cr);
            break;
    }
    // The beam is added to whichever underside was chosen above. It widens from 10 to 16 and ends
    // at y 38.5, the lowest point of the icon and the end of the gradient in the second layer.
    if (d.lights == Lights::Beam) poly(cr, {{17, 31}, {27, 31}, {30, 38.5}, {14, 38.5}});
}

// These shapes go into the same path as the saucer in the main layer and are cut out of it, so the
// second colour shows through. They need to stay inside the saucer's outline.
void lightsPath(cairo_t* cr, const UfoDesign& d) {
    // The row of lights follows the body: 24 is the middle of the Legs saucer, which spans 19.5 to
    // 28.5, and the Bell has its row a little lower, where it is wider.
    double y = d.saucer == Saucer::Bell ? 25.5 : d.saucer == Saucer::Legs ? 24 : 25;
    switch (d.lights) {
        case Lights::Dots:
            for (double x : {8.0, 15.0, 22.0, 29.0, 36.0}) disc(cr, x, y, 1.8);
            break;
        case Lights::Band:
            rounded(cr, 5.5, y - 1.6, 33, 3.2, 1.6);
            break;
        case Lights::Windows:
            for (double x : {9.0, 17.5, 26.5}) rounded(cr, x, y - 2, 8.5 - (x > 20 ? 0 : 0), 4, 1.5);
            break;
        case Lights::Beam:
            // Two small lamps, 11 to either side of the centre; the beam itself comes from
            // undersidePath.
            for (double x : {11.0, 33.0}) disc(cr, x, y, 1.6);
            break;
    }
}

void domePath(cairo_t* cr, Dome d) {
    switch (d) {
        case Dome::Round:
            cairo_new_sub_path(cr);
            // From kPi to 2 * kPi is the upper half on screen, so the dome rises from y 20 to 8.5.
            cairo_arc(cr, kCx, 20, 11.5, kPi, 2 * kPi);
            cairo_close_path(cr);
            break;
        case Dome::Tall:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 10.5, 20.5);
            cairo_curve_to(cr, 10.5, 4, 33.5, 4, 33.5, 20.5);
            cairo_close_path(cr);
            break;
        case Dome::Faceted:
            poly(cr, {{10, 20.5}, {12.5, 9}, {17.5, 4.5}, {26.5, 4.5}, {31.5, 9}, {34, 20.5}});
            break;
        case Dome::Flat:
            rounded(cr, 11, 5.5, 22, 17, 5.5);
            break;
    }
}

// The layers are stored as functions and drawn later. Each captures the design by value, so it
// does not depend on the reference passed in here.
LayeredIcon ufo(const UfoDesign& d) {
    LayeredIcon icon;
    icon.width = kW;
    icon.height = kH;
    // The three outlines overlap and together give the shape of the whole UFO, dome included.
    icon.silhouette = [d](cairo_t* cr) {
        saucerPath(cr, d.saucer);
        undersidePath(cr, d);
        domePath(cr, d.dome);
    };
    icon.dome = [d](cairo_t* cr) {
        // Glass: a faint cyan body, a bright rim and a sheen, so the cube shows through.
        domePath(cr, d.dome);
        // The stroke below uses up the path, and the clip after it needs the same outline, so a
        // copy is kept. The copy belongs to this function and has to be destroyed once it is
        // appended again.
        cairo_path_t* path = cairo_copy_path(cr);
        draw::setVerticalGradient(cr, 4, 21, hex(0xe8fbff, 0.5), hex(0x9fe6ff, 0.22));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2 * kInnerRim);
        draw::setColour(cr, palette::kInk.withAlpha(0.85));
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        // Clipping comes after the rim is stroked, because it would cut away the outer half of
        // that line. From here on it keeps the sheen inside the glass.
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 14.5, 16);
        cairo_curve_to(cr, 14.5, 11, 17.5, 8, 21, 7.5);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_stroke(cr);
    };
    icon.second = [d](cairo_t* cr) {
        // Underside first, saucer second: the saucer's fill covers the upper ends of the legs or
        // keel, and it is also the colour seen through the lights.
        undersidePath(cr, d);
        solid(cr, kRim, kLight, kDeep, 25, 38.5);
        saucerPath(cr, d.saucer);
        solid(cr, 0, kLight, kMid, 18, 32);
    };
    icon.main = [d](cairo_t* cr) {
        // Saucer and lights must be in one path when solid is called, since the lights are
        // openings in the saucer and not shapes on top of it.
        saucerPath(cr, d.saucer);
        lightsPath(cr, d);
        solid(cr, kRim, kLight, kDeep, 19, 31, true);
        // The rim where the dome meets the saucer.
        cairo_new_path(cr);
        rounded(cr, 9.5, 18.5, 25, 3.2, 1.6);
        solid(cr, kInnerRim, kLight, kMid, 18.5, 21.7);
        // The seam between the tiers. At y 28 the sloping sides are at 5.2 and 38.8, so a line
        // from 6 to 38 stays just inside them.
        if (d.saucer == Saucer::Tiered) {
            cairo_move_to(cr, 6, 28);
            cairo_line_to(cr, 38, 28);
            inkStroke(cr, 0.8);
        }
        if (d.saucer == Saucer::Ring) {
            ellipse(cr, kCx, 27.5, 15, 1.3);
            ink(cr);
        }
    };
    return icon;
}

}  // namespace

// Adds the designs in table order, numbered from 1.
void ufoIcons(std::vector<FrameRecipe>& out) {
    for (int i = 0; i < int(std::size(kUfos)); ++i) addLayered(out, numbered("bird", i + 1), ufo(kUfos[i]));
}

}  // namespace art::icons
