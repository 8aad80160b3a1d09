// The 18 balls and the mini ball. A ball rolls, so its markings read while
// it turns: each ball has a shell (main layer) with its own cut-outs, rims
// and teeth, over a core in the second colour.

#include <cmath>

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// Cell side. Coordinates such as the band's 28 or the cross's 27 are written for a cell of 30, so
// changing this alone does not rescale the balls.
constexpr double kSize = 30;
constexpr double kC = 15;
constexpr double kR = 13.4;  // shell radius; teeth and spikes reach the cell's edge
constexpr double kPi = 3.14159265358979323846;

// A mark picks the shell's outline in shellPath, its cut-outs in holes and its overpainting in
// details. A new mark needs a case in holes; details may leave it to the default.
enum class Mark {
    Band,
    Quarters,
    Spokes,
    Swirl,
    Eye,
    Star,
    Gear,
    Spikes,
    Triangle,
    Dots,
    Cross,
    Rings,
    Half,
    Diamond,
    Spiral,
    Orbit,
    Face,
    Crescent,
    Plain
};

// Index 0 is the mini ball.
constexpr Mark kBalls[] = {Mark::Plain,  Mark::Band,  Mark::Quarters, Mark::Spokes,  Mark::Swirl,
                           Mark::Eye,    Mark::Star,  Mark::Gear,     Mark::Spikes,  Mark::Triangle,
                           Mark::Dots,   Mark::Cross, Mark::Rings,    Mark::Half,    Mark::Diamond,
                           Mark::Spiral, Mark::Orbit, Mark::Face,     Mark::Crescent};
// The array index becomes the icon's number, so a row inserted in the middle renumbers the ones
// after it. The assert checks the count, not the order.
static_assert(std::size(kBalls) == 19, "18 balls and the mini ball");

// Four corners make one tooth: two at r, two at r - tooth. With 10 teeth the corners lie 9 degrees
// apart: i = 0 sits in a valley at 0 degrees, i = 1 and 2 form the tooth's top at 9 and 18, i = 3
// drops back at 27.
void gearPath(cairo_t* cr, double r, double tooth, int teeth) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        double a = 2 * kPi * i / (teeth * 4);
        double rr = (i % 4 == 1 || i % 4 == 2) ? r : r - tooth;
        cairo_line_to(cr, kC + rr * std::cos(a), kC + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// The outline of the shell: a disc, or a gear or a spiked disc.
void shellPath(cairo_t* cr, Mark m) {
    // The gear runs from 11.2 in the valleys to 13.6 at the teeth. The spiked ball's shell is just
    // a disc of 10.8, because its spikes are painted in the second layer.
    if (m == Mark::Gear)
        gearPath(cr, kR + 0.2, 2.4, 10);
    else
        disc(cr, kC, kC, m == Mark::Spikes ? kR - 2.6 : kR);
}

// Appends sub-paths to the shell outline without painting or clearing. The caller fills both
// together even-odd, so an area inside two outlines stays open and one inside three is painted
// again.
void holes(cairo_t* cr, Mark m) {
    switch (m) {
        case Mark::Plain:
            disc(cr, kC, kC, 6.5);
            break;
        case Mark::Band:
            rect(cr, 1, kC - 3.2, 28, 6.4);
            break;
        case Mark::Quarters:
            // Starting at the centre makes cairo join it to the arc's start, which gives a pie
            // slice. With y growing downwards the slices are the upper right and the lower left.
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kC, kC);
            cairo_arc(cr, kC, kC, 10, -kPi / 2, 0);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, kC, kC);
            cairo_arc(cr, kC, kC, 10, kPi / 2, kPi);
            cairo_close_path(cr);
            break;
        case Mark::Spokes:
            for (int i = 0; i < 5; ++i) {
                // Each opening gives up 0.28 radians at both ends, leaving 0.56 (about 32 degrees)
                // of shell as the spoke between neighbours.
                double a0 = 2 * kPi * i / 5 + 0.28, a1 = a0 + 2 * kPi / 5 - 0.56;
                cairo_new_sub_path(cr);
                cairo_arc(cr, kC, kC, 10.2, a0, a1);
                cairo_arc_negative(cr, kC, kC, 4.2, a1, a0);
                cairo_close_path(cr);
            }
            break;
        case Mark::Swirl:
            cairo_new_sub_path(cr);
            // Each arc starts where the last one ended: down the right side to (15, 25.5), back up
            // round the lower lobe to the centre, then round the upper lobe's left side to (15,
            // 4.5).
            cairo_arc(cr, kC, kC, 10.5, -kPi / 2, kPi / 2);
            cairo_arc_negative(cr, kC, kC + 5.25, 5.25, kPi / 2, -kPi / 2);
            cairo_arc(cr, kC, kC - 5.25, 5.25, kPi / 2, 3 * kPi / 2);
            cairo_close_path(cr);
            break;
        case Mark::Eye:
            disc(cr, kC, kC, 8.5);
            break;
        case Mark::Star:
            draw::starPath(cr, Point{kC, kC + 0.5}, 10, 4.4, 5);
            break;
        case Mark::Gear:
            disc(cr, kC, kC, 6.5);
            break;
        case Mark::Spikes:
            disc(cr, kC, kC, 6);
            break;
        case Mark::Triangle:
            draw::polygonPath(cr, Point{kC, kC + 1.2}, 9.5, 3, 0);
            break;
        case Mark::Dots:
            for (int i = 0; i < 3; ++i) {
                double a = -kPi / 2 + 2 * kPi * i / 3;
                // The centres are about 11.1 apart and the discs 6 wide, so they stay clear of
                // each other; an overlap would be painted under even-odd.
                disc(cr, kC + 6.4 * std::cos(a), kC + 6.4 * std::sin(a), 3);
            }
            break;
        case Mark::Cross:
            // One outline of twelve corners. Two crossing bars would overlap in the middle, and
            // even-odd would fill that square again.
            poly(cr, {{12.3, 3},
                      {17.7, 3},
                      {17.7, 12.3},
                      {27, 12.3},
                      {27, 17.7},
                      {17.7, 17.7},
                      {17.7, 27},
                      {12.3, 27},
                      {12.3, 17.7},
                      {3, 17.7},
                      {3, 12.3},
                      {12.3, 12.3}});
            break;
        case Mark::Rings:
            // Against the shell's 13.4 this gives shell down to 10.5, a gap to 7.5, shell to 4.5
            // and an open centre, where details sets an ink dot.
            disc(cr, kC, kC, 10.5);
            disc(cr, kC, kC, 7.5);
            disc(cr, kC, kC, 4.5);
            break;
        case Mark::Half:
            cairo_new_sub_path(cr);
            cairo_arc(cr, kC, kC, 10.5, kPi * 1.06, kPi * 1.94);
            cairo_close_path(cr);
            break;
        case Mark::Diamond:
            poly(cr, {{kC, 4.5}, {25.5, kC}, {kC, 25.5}, {4.5, kC}});
            break;
        case Mark::Spiral: {
            // A spiral arm two points wide, as one closed outline.
            cairo_new_sub_path(cr);
            const int n = 60;
            for (int i = 0; i <= n; ++i) {
                // The outer edge winds 1.7 turns while its radius grows from 2 to 11. One turn
                // adds about 5.3, more than the arm's width, so the turns do not touch.
                double t = double(i) / n, a = t * 3.4 * kPi, r = 2 + 9 * t;
                cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
            }
            for (int i = n; i >= 0; --i) {
                // The inner edge runs back 2.6 inside the outer one. Near the start that is
                // negative (2 - 2.6 = -0.6), and without the clamp to 0 those points would land
                // across the centre.
                double t = double(i) / n, a = t * 3.4 * kPi, r = 2 + 9 * t - 2.6;
                cairo_line_to(cr, kC + std::max(0.0, r) * std::cos(a), kC + std::max(0.0, r) * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        }
        case Mark::Orbit:
            ellipse(cr, kC, kC, 10.5, 4);
            break;
        case Mark::Face:
            rounded(cr, 9, 9, 4.2, 6, 2);
            rounded(cr, 16.8, 9, 4.2, 6, 2);
            rounded(cr, 9.5, 18.5, 11, 3.6, 1.8);
            break;
        case Mark::Crescent:
            cairo_new_sub_path(cr);
            cairo_arc(cr, kC, kC, 10.5, kPi * 0.35, kPi * 1.65);
            // The inner arc runs backwards round a centre 4 to the right, so the crescent is
            // thickest at the left, about 6.3.
            cairo_arc_negative(cr, kC + 4, kC, 8.2, kPi * 1.5, kPi * 0.5);
            cairo_close_path(cr);
            break;
    }
}

// Painted over the finished shell, so these shapes may lie inside its holes.
void details(cairo_t* cr, Mark m) {
    cairo_new_path(cr);
    switch (m) {
        case Mark::Eye:
            disc(cr, kC + 1.5, kC, 4);
            ink(cr);
            disc(cr, kC, kC - 1.6, 1.3);
            grey(cr, 1);
            break;
        case Mark::Gear:
        case Mark::Spikes:
            disc(cr, kC, kC, 2.4);
            solid(cr, kInnerRim, kLight, kMid, kC - 2.4, kC + 2.4);
            break;
        case Mark::Orbit:
            // A second orbit crossing the first, in the shell's colour.
            cairo_save(cr);
            // Turns the ellipses about the cell's centre, not its origin. Cairo fixes path points
            // when they are added, so restoring before the fill keeps the path turned but leaves
            // the gradient upright.
            cairo_translate(cr, kC, kC);
            cairo_rotate(cr, kPi / 2);
            cairo_translate(cr, -kC, -kC);
            ellipse(cr, kC, kC, 10.5, 4);
            ellipse(cr, kC, kC, 8, 1.8);
            cairo_restore(cr);
            solid(cr, kInnerRim, kLight, kMid, 4, 26, true);
            disc(cr, kC, kC, 2.2);
            ink(cr);
            break;
        case Mark::Rings:
            disc(cr, kC, kC, 1.8);
            ink(cr);
            break;
        case Mark::Plain:
            disc(cr, kC - 2, kC - 2, 1.6);
            grey(cr, 1);
            break;
        default:
            break;
    }
}

// The closures outlive this call inside the icon, so they capture the mark by value.
LayeredIcon ball(Mark m) {
    LayeredIcon icon;
    icon.width = icon.height = kSize;
    icon.silhouette = [m](cairo_t* cr) {
        if (m == Mark::Spikes)
            draw::starPath(cr, Point{kC, kC}, kR + 0.3, kR - 3, 8);
        else
            shellPath(cr, m);
    };
    icon.second = [m](cairo_t* cr) {
        if (m == Mark::Spikes) {
            // Must match the star in the silhouette above; change both together.
            draw::starPath(cr, Point{kC, kC}, kR + 0.3, kR - 3, 8);
            solid(cr, kRim, kLight, kDeep, 1, 29);
        }
        disc(cr, kC, kC, kR - 1);
        solid(cr, 0, kLight, kMid, 2, 28);
        // The core's own shine, so the rolling reads.
        disc(cr, kC - 3, kC - 3, 3);
        grey(cr, 1, 0.5);
    };
    icon.main = [m](cairo_t* cr) {
        // Shell and holes have to be in one path for the even-odd fill to cut the openings;
        // details follows because it paints over the result.
        shellPath(cr, m);
        holes(cr, m);
        solid(cr, kRim, kLight, kDeep, 1, 29, true);
        details(cr, m);
    };
    return icon;
}

}  // namespace

void ballIcons(std::vector<FrameRecipe>& out) {
    for (int id = 0; id < int(std::size(kBalls)); ++id)
        addLayered(out, numbered("player_ball", id), ball(kBalls[id]));
}

}  // namespace art::icons
