// The 25 ships. A ship is a hull (main layer) pointing right, under the cube
// that rides it, with fins, wings and a nozzle in the second colour behind
// it and cut-outs through the hull where the second colour shows.

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// The ship frame's centre is the ship sprite's position, 5 below the
// player's; the riding cube's bottom edge lies at y = 12.
constexpr double kW = 44;
// Coordinates run from the top left with y down, so the centre is at (22, 14). Shapes have to stay
// inside the frame with their rims; the lowest point used is the Delta wing's 27.3 and the
// farthest right a hull's tip at 42.5.
constexpr double kH = 28;

enum class Hull { Rocket, Jet, Boat, Shark, Block, Delta, Pod, Hammer };
enum class Fin { None, Tall, Twin, Swept, Ring };
enum class Wing { None, Delta, Side, Canard, Twin };
enum class Accent { None, Stripe, Portholes, Chevron, Nose, Vents, Split };

// The five choices are independent in the type, but every piece is drawn at fixed coordinates
// whatever the hull. A new combination therefore has to be checked for accents that leave the hull
// and for fins or wings that no longer touch it.
struct ShipDesign {
    Hull hull;
    Fin fin;
    Wing wing;
    Accent accent;
    bool nozzle;
};

// Row i becomes ship i + 1, so the order fixes the frame names. The first 24 rows go through the
// eight hulls three times in the order of Hull, with different extras each time, and the last row
// is a fourth Jet.
constexpr ShipDesign kShips[] = {
    {Hull::Rocket, Fin::Tall, Wing::Delta, Accent::Stripe, true},  // 1
    {Hull::Jet, Fin::Swept, Wing::Side, Accent::None, true},
    {Hull::Boat, Fin::None, Wing::None, Accent::Portholes, false},
    {Hull::Shark, Fin::None, Wing::Delta, Accent::Vents, true},
    {Hull::Block, Fin::Twin, Wing::Canard, Accent::Chevron, true},
    {Hull::Delta, Fin::None, Wing::None, Accent::Split, false},
    {Hull::Pod, Fin::Ring, Wing::Side, Accent::Portholes, true},
    {Hull::Hammer, Fin::Tall, Wing::None, Accent::Vents, true},
    {Hull::Rocket, Fin::Twin, Wing::Twin, Accent::Nose, false},
    {Hull::Jet, Fin::Tall, Wing::Canard, Accent::Stripe, false},  // 10
    {Hull::Boat, Fin::Swept, Wing::Delta, Accent::Chevron, true},
    {Hull::Shark, Fin::Ring, Wing::None, Accent::Portholes, false},
    {Hull::Block, Fin::None, Wing::Side, Accent::Split, true},
    {Hull::Delta, Fin::Twin, Wing::Canard, Accent::Nose, true},
    {Hull::Pod, Fin::Swept, Wing::Twin, Accent::Stripe, false},
    {Hull::Hammer, Fin::None, Wing::Delta, Accent::Portholes, false},
    {Hull::Rocket, Fin::Ring, Wing::Canard, Accent::Vents, true},
    {Hull::Jet, Fin::Twin, Wing::Twin, Accent::Chevron, true},
    {Hull::Boat, Fin::Tall, Wing::Side, Accent::Nose, false},
    {Hull::Shark, Fin::Swept, Wing::Canard, Accent::Split, true},  // 20
    {Hull::Block, Fin::Ring, Wing::Delta, Accent::Portholes, false},
    {Hull::Delta, Fin::Tall, Wing::Side, Accent::Vents, false},
    {Hull::Pod, Fin::None, Wing::Canard, Accent::Chevron, true},
    {Hull::Hammer, Fin::Swept, Wing::Twin, Accent::Stripe, true},
    {Hull::Jet, Fin::None, Wing::Delta, Accent::Nose, true},  // 25
};

static_assert(std::size(kShips) == 25);

void hullPath(cairo_t* cr, Hull h) {
    switch (h) {
        case Hull::Rocket:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 5, 11.5);
            cairo_line_to(cr, 29, 10.5);
            // The nose is two curves that meet at the tip (41.5, 17) and mirror each other about y
            // = 17: tops at 10.5 and 14 answer bottoms at 23.5 and 20. The control points next to
            // the tip share its x, which makes the join smooth.
            cairo_curve_to(cr, 36, 10.5, 41.5, 14, 41.5, 17);
            cairo_curve_to(cr, 41.5, 20, 36, 23.5, 29, 23.5);
            cairo_line_to(cr, 5, 22.5);
            cairo_close_path(cr);
            break;
        case Hull::Jet:
            poly(cr, {{4, 13}, {25, 10}, {42.5, 17.5}, {27, 22.5}, {6, 23.5}});
            break;
        case Hull::Boat:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 3, 10);
            cairo_line_to(cr, 8, 12.5);
            // The deck is flat at 12.5, just below the cube's bottom edge at 12, between the
            // raised stern and bow.
            cairo_line_to(cr, 31, 12.5);
            cairo_line_to(cr, 40, 8);
            cairo_line_to(cr, 42.5, 9.5);
            cairo_curve_to(cr, 40, 17, 36, 23.5, 28, 24);
            cairo_line_to(cr, 9, 24);
            cairo_curve_to(cr, 5, 24, 3, 21, 3, 17);
            cairo_close_path(cr);
            break;
        case Hull::Shark:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 3, 14.5);
            cairo_curve_to(cr, 10, 11.5, 16, 11, 20, 11);
            // The dorsal fin is part of the hull outline, so it takes the main colour and rises to
            // y = 4 whatever Fin the design picks.
            cairo_line_to(cr, 24, 4);
            cairo_line_to(cr, 27, 4.5);
            cairo_line_to(cr, 27.5, 11);
            cairo_curve_to(cr, 34, 11.5, 40, 14, 42.5, 17);
            cairo_curve_to(cr, 38, 21, 31, 23.5, 22, 23.5);
            cairo_curve_to(cr, 13, 23.5, 7, 21, 3, 18.5);
            cairo_close_path(cr);
            break;
        case Hull::Block:
            poly(cr, {{4, 13},
                      {6.5, 10.5},
                      {33, 10.5},
                      {36, 13},
                      {41.5, 13.5},
                      {42.5, 17},
                      {41.5, 21},
                      {37, 23.5},
                      {6.5, 23.5},
                      {4, 21}});
            break;
        case Hull::Delta:
            poly(cr, {{3, 8.5}, {17, 12}, {42.5, 17.5}, {17, 23}, {3, 26.5}, {8, 17.5}});
            break;
        case Hull::Pod:
            ellipse(cr, 22.5, 17.5, 19.5, 6.6);
            break;
        case Hull::Hammer:
            poly(cr, {{4, 13},
                      {33, 12.5},
                      {33, 8},
                      {39, 8},
                      {42.5, 13},
                      {42.5, 21.5},
                      {39, 26},
                      {33, 26},
                      {33, 22.5},
                      {4, 22.5}});
            break;
    }
}

void finPath(cairo_t* cr, Fin f) {
    switch (f) {
        case Fin::None:
            break;
        case Fin::Tall:
            poly(cr, {{3, 13}, {4.5, 1.5}, {9.5, 1.5}, {15, 13}});
            break;
        case Fin::Twin:
            poly(cr, {{2, 13}, {2.5, 3.5}, {6, 3.5}, {9.5, 13}});
            poly(cr, {{8, 13}, {10.5, 6}, {13.5, 6}, {15.5, 13}});
            break;
        case Fin::Swept:
            poly(cr, {{3, 14}, {0.8, 4}, {4.5, 4}, {15, 12.5}});
            break;
        case Fin::Ring:
            // Two circles with one centre: the inner one becomes a hole only when the fill cuts
            // out enclosed shapes, which is why the second layer passes that flag for fins. The
            // band left is 5.5 - 2.6 = 2.9 wide.
            disc(cr, 7.5, 8, 5.5);
            disc(cr, 7.5, 8, 2.6);
            break;
    }
}

void wingPath(cairo_t* cr, Wing w) {
    switch (w) {
        // Wings begin at y = 19 or 20, above the hull's lower edge, so that the hull painted over
        // them hides the joint. On the Block, whose underside is at 23.5, the Side wing starts 4.5
        // inside.
        case Wing::None:
            break;
        case Wing::Delta:
            poly(cr, {{11, 20}, {27, 20}, {17, 27.3}, {8, 27.3}});
            break;
        case Wing::Side:
            poly(cr, {{14, 19}, {31, 19}, {26, 26.5}, {12, 26.5}});
            break;
        case Wing::Canard:
            poly(cr, {{30, 19}, {38, 19}, {33, 26}, {29, 26}});
            poly(cr, {{7, 19}, {17, 19}, {12, 26}, {5, 26}});
            break;
        case Wing::Twin:
            poly(cr, {{9, 20}, {21, 20}, {15, 26.8}, {7, 26.8}});
            poly(cr, {{22, 20}, {32, 20}, {28, 26.8}, {21, 26.8}});
            break;
    }
}

void nozzlePath(cairo_t* cr) {
    // Reaches from x = 0.8 to 6.8, while the hulls begin between 3 and 5, so its front end is
    // tucked under the hull and the rest sticks out at the back.
    rounded(cr, 0.8, 14, 6, 7.5, 1.5);
}

// Cut-outs through the hull where the second layer shows.
void accentPath(cairo_t* cr, const ShipDesign& d) {
    switch (d.accent) {
        case Accent::None:
            break;
        case Accent::Stripe:
            rounded(cr, 10, 16.3, 24, 2.8, 1.4);
            break;
        case Accent::Portholes:
            for (double x : {26.0, 31.5, 37.0}) {
                // The Hammer gets a single porthole: 31.5 and 37 are skipped, and 26 moves back by
                // 6 to x = 20, well behind the head that starts at 33. Other hulls get all three.
                if (d.hull == Hull::Hammer && x > 30) continue;
                disc(cr, x - (d.hull == Hull::Hammer ? 6 : 0), 17.5, 1.9);
            }
            break;
        case Accent::Chevron:
            poly(cr, {{25, 14}, {28, 14}, {32, 17.5}, {28, 21}, {25, 21}, {29, 17.5}});
            break;
        case Accent::Nose:
            if (d.hull == Hull::Hammer)
                rect(cr, 35, 11, 4, 12);
            else
                poly(cr, {{33, 14}, {38.5, 16.3}, {38.5, 18.7}, {33, 21}});
            break;
        case Accent::Vents:
            // Slots 2 wide at steps of 4 leave bars of 2 between them; the radius of 1 rounds
            // their ends fully.
            for (double x : {12.0, 16.0, 20.0}) rounded(cr, x, 15, 2, 6, 1);
            break;
        case Accent::Split:
            poly(cr, {{8, 19}, {38, 18.2}, {36, 21}, {9, 22}});
            break;
    }
}

// Packs one design into three painters for addLayered. Each captures its own copy of the design,
// so none depends on the caller's reference later on.
LayeredIcon ship(const ShipDesign& d) {
    LayeredIcon icon;
    icon.width = kW;
    icon.height = kH;
    icon.silhouette = [d](cairo_t* cr) {
        hullPath(cr, d.hull);
        // The ring's hole must not appear in the silhouette, so finPath is told to draw nothing
        // and only the outer circle is added. If the ring changes in finPath, its circle here has
        // to follow.
        finPath(cr, d.fin == Fin::Ring ? Fin::None : d.fin);
        if (d.fin == Fin::Ring) disc(cr, 7.5, 8, 5.5);
        wingPath(cr, d.wing);
        if (d.nozzle) nozzlePath(cr);
    };
    icon.second = [d](cairo_t* cr) {
        // Pieces that stand out of the hull, then the field under its cut-outs.
        if (d.nozzle) {
            nozzlePath(cr);
            solid(cr, kRim, kMid, kDeep, 14, 21.5);
        }
        wingPath(cr, d.wing);
        solid(cr, kRim, kLight, kDeep, 19, 27.3);
        finPath(cr, d.fin);
        solid(cr, kRim, kLight, kMid, 1.5, 13, true);
        // The hull comes last and without a rim: it covers the inner ends of nozzle, wing and fin,
        // so an even field shows through the main layer's cut-outs instead of their outlines.
        hullPath(cr, d.hull);
        solid(cr, 0, kLight, kMid, 8, 26);
    };
    icon.main = [d](cairo_t* cr) {
        // Hull and accent go into one path so that a single fill leaves the accent open. The
        // accent therefore has to lie inside the hull; a part beyond its edge would be filled
        // rather than cut.
        hullPath(cr, d.hull);
        accentPath(cr, d);
        solid(cr, kRim, kLight, kDeep, 9, 25, true);
        // Panel line along the keel and a shade under it.
        cairo_save(cr);
        // The outline is built again as a clip, which trims the plain rectangle from y = 21.5
        // downward to the hull's curve. cairo_clip can only narrow the drawing area, so the save
        // and restore around it are what let the strut below be painted outside the hull.
        hullPath(cr, d.hull);
        cairo_clip(cr);
        cairo_new_path(cr);
        rect(cr, 0, 21.5, kW, 6);
        grey(cr, 0.4, 0.35);
        cairo_restore(cr);
        if (d.fin == Fin::Ring) {
            // The ring's strut joins it to the hull.
            rect(cr, 6.5, 11, 2, 3);
            // The strut spans y = 11 to 14 and so bridges the ring's lower edge at 13.5 and the
            // hull. It is on the main layer and takes the hull's colour, while the ring itself is
            // on the second.
            solid(cr, 0.7, kLight, kMid, 11, 14);
        }
    };
    return icon;
}

}  // namespace

void shipIcons(std::vector<FrameRecipe>& out) {
    // The table counts from 0 and the names from 1, so kShips[0] is ship 1.
    for (int i = 0; i < int(std::size(kShips)); ++i)
        addLayered(out, numbered("ship", i + 1), ship(kShips[i]));
}

}  // namespace art::icons
