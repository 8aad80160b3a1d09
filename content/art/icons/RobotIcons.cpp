// The six robots. Each draws the eight parts of the shared skeleton
// (RobotRig.h) in its own style: head, torso, limbs and feet differ, the
// joints sit where the skeleton puts them. Also the boost flame.

#include <cmath>

#include "IconFamilies.h"
#include "IconKit.h"
#include "RobotRig.h"

namespace art::icons {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Head { Box, Dome, Wedge, Capsule, Trapezoid, Bubble };
enum class Eyes { Visor, Two, One, Slit, Grid, Triple };
enum class Antenna { None, Ball, Horns, Crest, Twin };
enum class Torso { Box, Barrel, Trapezoid, Round, Chevron, Core };
enum class Foot { Boot, Claw, Round, Skid };

// Each row of kRobots picks one shape per part, and the shapes have to fit each other, since
// eyesPath works in head coordinates without knowing which head it cuts. Robot 3 shows how tight
// that gets: its slit ends at (18.5, 7.5), and the wedge's slanted front at y = 7.5 lies at x = 14
// + 6.5 * 4.5 / 6 = 18.875, so under 0.4 of head is left in front of the eye.
struct RobotDesign {
    Head head;
    Eyes eyes;
    Antenna antenna;
    Torso torso;
    // At most 5.1: limbPath starts at y = 2.55 - limb / 2, so a thicker limb would begin above its
    // frame. The thickest one here, 5.0, runs from 0.05 to 8.95 in a frame 9 high.
    double limb;  // limb thickness in points
    Foot foot;
};

// The row's position is the robot's number: robotIcons reads kRobots[id - 1], so moving a row
// gives its art another robot's frame names.
constexpr RobotDesign kRobots[] = {
    {Head::Box, Eyes::Visor, Antenna::Ball, Torso::Box, 4.2, Foot::Boot},
    {Head::Dome, Eyes::One, Antenna::None, Torso::Round, 3.4, Foot::Round},
    {Head::Wedge, Eyes::Slit, Antenna::Crest, Torso::Trapezoid, 4.8, Foot::Claw},
    {Head::Capsule, Eyes::Two, Antenna::Twin, Torso::Barrel, 3.8, Foot::Skid},
    {Head::Trapezoid, Eyes::Grid, Antenna::Horns, Torso::Chevron, 5.0, Foot::Boot},
    {Head::Bubble, Eyes::Triple, Antenna::Ball, Torso::Core, 3.2, Foot::Claw},
};
static_assert(std::size(kRobots) == 6);

// --- Heads: frame 22 x 16, the neck at the bottom middle.

void headPath(cairo_t* cr, Head h) {
    switch (h) {
        case Head::Box:
            rounded(cr, 2.5, 3, 17, 11, 2.5);
            break;
        case Head::Dome:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 3, 13.5);
            cairo_line_to(cr, 3, 10);
            // With y pointing down, angles from pi to 2 pi run over the top: from (3, 10) through
            // (11, 2) to (19, 10). The arc starts exactly where the line before it ends, so the
            // side joins the dome without a step.
            cairo_arc(cr, 11, 10, 8, kPi, 2 * kPi);
            cairo_line_to(cr, 19, 13.5);
            cairo_close_path(cr);
            break;
        case Head::Wedge:
            poly(cr, {{2.5, 4}, {14, 3}, {20.5, 9}, {18.5, 14}, {2.5, 14}});
            break;
        case Head::Capsule:
            rounded(cr, 2, 4, 18, 9.5, 4.75);
            break;
        case Head::Trapezoid:
            poly(cr, {{4, 3}, {18, 3}, {20.5, 14}, {1.5, 14}});
            break;
        case Head::Bubble:
            disc(cr, 11, 8.5, 7);
            break;
    }
}

void eyesPath(cairo_t* cr, Eyes e) {
    switch (e) {
        case Eyes::Visor:
            rounded(cr, 8, 6, 10.5, 4.5, 2.2);
            break;
        case Eyes::Two:
            disc(cr, 11, 8.5, 2.3);
            disc(cr, 16.5, 8.5, 2.3);
            break;
        case Eyes::One:
            disc(cr, 13, 9, 3.8);
            break;
        case Eyes::Slit:
            poly(cr, {{8, 7}, {18.5, 7.5}, {17.5, 9.8}, {8, 9.5}});
            break;
        case Eyes::Grid:
            // Cells 2.6 wide at steps of 3.5 leave bars of 0.9 between columns, and cells 2.2 high
            // at steps of 3 leave 0.8 between rows, so the six windows stay separate.
            for (double x : {8.0, 11.5, 15.0})
                for (double y : {6.0, 9.0}) rect(cr, x, y, 2.6, 2.2);
            break;
        case Eyes::Triple:
            for (double x : {8.5, 12.5, 16.5}) disc(cr, x, 8.5, 1.5);
            break;
    }
}

// Unlike headPath and eyesPath, which only add to the current path, this paints at once. paintHead
// calls it first so that the head covers whatever part of the antenna overlaps it.
void antennaPaint(cairo_t* cr, Antenna a) {
    switch (a) {
        case Antenna::None:
            break;
        case Antenna::Ball:
            cairo_move_to(cr, 9, 3);
            cairo_line_to(cr, 8, 0.9);
            inkStroke(cr, 1.2);
            // The ball follows its stalk to hide the stalk's end at y = 0.9. Centre and radius of
            // 1.3 make it span 0 to 2.6, the same range the shading is given.
            disc(cr, 8, 1.3, 1.3);
            solid(cr, 0.6, kLight, kMid, 0, 2.6);
            break;
        case Antenna::Horns:
            poly(cr, {{4.5, 4}, {3, 0.5}, {7.5, 3}});
            poly(cr, {{17.5, 4}, {19, 0.5}, {14.5, 3}});
            solid(cr, 0.8, kLight, kMid, 0.5, 4);
            break;
        case Antenna::Crest:
            poly(cr, {{4, 4}, {6, 0.6}, {12, 0.6}, {11, 3.5}});
            solid(cr, 0.8, kLight, kMid, 0.6, 4);
            break;
        case Antenna::Twin:
            for (double x : {7.0, 15.0}) {
                cairo_move_to(cr, x, 4);
                cairo_line_to(cr, x, 1.2);
            }
            inkStroke(cr, 1.1);
            for (double x : {7.0, 15.0}) disc(cr, x, 1.2, 1);
            ink(cr);
            break;
    }
}

// The second layer is the bare head shape without a rim; it becomes visible through the eye holes
// of the main layer. Both layers must use the same headPath, or the colour would not line up with
// the holes.
void paintHead(cairo_t* cr, const RobotDesign& d, bool second) {
    if (second) {
        headPath(cr, d.head);
        solid(cr, 0, kLight, kMid, 3, 14);
        return;
    }
    antennaPaint(cr, d.antenna);
    // Nothing the antenna may have left in the path must join the head's outline, where it would
    // be filled or cut out along with the eyes.
    cairo_new_path(cr);
    headPath(cr, d.head);
    eyesPath(cr, d.eyes);
    solid(cr, kRim, kLight, kMid, 3, 14, true);
    cairo_new_path(cr);
    // Pupils and glints on the eyes.
    if (d.eyes == Eyes::One) {
        // Pupils are painted on the main layer, over the eye's opening, and sit forward of its
        // centre so the robot looks to the right: here x = 14 in an eye centred at 13, below 11.7
        // for 11 and 17.2 for 16.5.
        disc(cr, 14, 9.3, 1.6);
        ink(cr);
    } else if (d.eyes == Eyes::Two) {
        disc(cr, 11.7, 8.8, 1);
        disc(cr, 17.2, 8.8, 1);
        ink(cr);
    } else if (d.eyes == Eyes::Visor) {
        rect(cr, 14.5, 7, 2.5, 1.2);
        grey(cr, 1, 0.9);
    }
    // An ear bolt at the back of the head.
    disc(cr, d.head == Head::Bubble ? 6 : 5.5, 9.5, 1.2);
    ink(cr);
}

// --- Torso: frame 20 x 14, hips at (8.5, 11) and (11.5, 11).

void torsoPath(cairo_t* cr, Torso t) {
    switch (t) {
        case Torso::Box:
            rounded(cr, 3, 1.5, 14, 10.5, 2);
            break;
        case Torso::Barrel:
            rounded(cr, 2.5, 1.5, 15, 10.5, 5);
            break;
        case Torso::Trapezoid:
            poly(cr, {{2, 1.5}, {18, 1.5}, {15, 12}, {5, 12}});
            break;
        case Torso::Round:
            ellipse(cr, 10, 7, 7.5, 5.8);
            break;
        case Torso::Chevron:
            poly(cr, {{2.5, 1.5}, {17.5, 1.5}, {17.5, 8}, {10, 12.5}, {2.5, 8}});
            break;
        case Torso::Core:
            draw::polygonPath(cr, Point{10, 7}, 6.8, 6, kPi / 6);
            break;
    }
}

// The chest shape is cut out of the torso of the same name, in the same coordinates, so it has to
// stay inside torsoPath's outline. Change the two together: the Round torso is 5.8 high from its
// centre and its opening 3, which leaves 2.8 of body above and below.
void chestPath(cairo_t* cr, Torso t) {
    switch (t) {
        case Torso::Box:
            rect(cr, 6, 4, 8, 4.5);
            break;
        case Torso::Barrel:
            for (double y : {4.0, 7.2}) rounded(cr, 5, y, 10, 1.8, 0.9);
            break;
        case Torso::Trapezoid:
            poly(cr, {{6, 4}, {14, 4}, {12.5, 8.5}, {7.5, 8.5}});
            break;
        case Torso::Round:
            disc(cr, 10, 7, 3);
            break;
        case Torso::Chevron:
            poly(cr, {{6, 4}, {14, 4}, {10, 8.5}});
            break;
        case Torso::Core:
            disc(cr, 10, 7, 3.4);
            break;
    }
}

void paintTorso(cairo_t* cr, const RobotDesign& d, bool second) {
    if (second) {
        torsoPath(cr, d.torso);
        solid(cr, 0, kLight, kMid, 1.5, 12.5);
        return;
    }
    torsoPath(cr, d.torso);
    chestPath(cr, d.torso);
    solid(cr, kRim, kLight, kDeep, 1.5, 12.5, true);
    if (d.torso == Torso::Core) {
        cairo_new_path(cr);
        // A hub in the middle of the opening: with radius 1.3 inside 3.4 it leaves a ring 2.1 wide
        // where the second layer still shows.
        disc(cr, 10, 7, 1.3);
        grey(cr, 1);
    }
}

// --- Limbs: frame 7 x 9, the upper joint at (3.5, 2.25), the lower at (3.5, 6.75).

void limbPath(cairo_t* cr, double w) {
    // A capsule around both joints, which lie 4.5 apart as the thigh and shin lengths in
    // RobotRig.cpp demand, shortened by 0.3 at either end. For w = 4.2 it starts at (1.4, 0.45)
    // and is 8.1 high, ending at 8.55.
    rounded(cr, 3.5 - w / 2, 2.25 - w / 2 + 0.3, w, 4.5 + w - 0.6, w / 2);
}

// Thighs and shins share this painter and differ only in trim. In the second layer the joint disc
// is 0.6 wider than the limb on either side, so it stands out around it: radius 2.7 for a limb of
// 4.2. Limbs of 4.8 and 5.0 would give 3.0 and 3.1 and are held at 2.9, which keeps 0.6 of the
// 7-wide frame free at the left and right.
void paintLimb(cairo_t* cr, const RobotDesign& d, bool second, bool upper) {
    double w = d.limb;
    if (second) {
        // A joint disc at the top, in the second colour.
        disc(cr, 3.5, 2.25, std::min(2.9, w / 2 + 0.6));
        solid(cr, kInnerRim, kLight, kMid, 0, 5);
        return;
    }
    limbPath(cr, w);
    // The slot keeps walls of 1.2 on both sides, so its width is w - 2.4: 1.8 for a limb of 4.2.
    // Thinner limbs go without, as little would be left to see, and below 2.4 the width would turn
    // negative.
    if (upper && w >= 4) rect(cr, 3.5 - w / 2 + 1.2, 4.4, w - 2.4, 1.1);
    solid(cr, kRim, kLight, kMid, 1, 9, true);
    if (!upper && d.foot == Foot::Skid) {
        cairo_new_path(cr);
        rect(cr, 3.5 - w / 2, 4.8, w, 0.8);
        ink(cr);
    }
}

// --- Feet: frame 10 x 6, the ankle at (3.4, 2).

void footPath(cairo_t* cr, Foot f) {
    // The ankle lies 1.6 behind and 1.0 above the frame's centre (5, 3). placeLeg in RobotRig.cpp
    // uses these two offsets to put the foot's centre relative to the ankle, so moving the ankle
    // here means changing them there.
    switch (f) {
        case Foot::Boot:
            poly(cr, {{1, 1.2}, {5.5, 1.2}, {9.3, 3.2}, {9.3, 5}, {1, 5}});
            break;
        case Foot::Claw:
            poly(cr, {{1.2, 1}, {6, 1}, {9.5, 5}, {6.5, 4}, {5, 5}, {1.2, 5}});
            break;
        case Foot::Round:
            rounded(cr, 0.8, 1, 8.6, 4.2, 2.1);
            break;
        case Foot::Skid:
            rounded(cr, 0.6, 2.6, 9, 2.5, 1.2);
            rect(cr, 2, 0.8, 3.2, 2.4);
            break;
    }
}

void paintFoot(cairo_t* cr, const RobotDesign& d, bool second) {
    if (second) {
        // The sole reaches down to 5.5 while the boot and claw end at 5, so a strip of second
        // colour shows under the foot.
        rect(cr, 0.5, 4, 9.2, 1.5);
        solid(cr, 0.7, kMid, kDeep, 4, 5.5);
        return;
    }
    footPath(cr, d.foot);
    // Filled without the cut-out flag used for heads and torsos: the skid's post and runner
    // overlap between y = 2.6 and 3.2 and have to merge into one shape.
    solid(cr, kRim, kLight, kMid, 1, 5);
}

void paintPart(cairo_t* cr, const RobotDesign& d, int part, bool second) {
    cairo_new_path(cr);
    switch (part) {
        case kHead:
            paintHead(cr, d, second);
            break;
        case kTorso:
            paintTorso(cr, d, second);
            break;
        case kBackThigh:
        case kFrontThigh:
            paintLimb(cr, d, second, true);
            break;
        case kBackShin:
        case kFrontShin:
            paintLimb(cr, d, second, false);
            break;
        // The default stands for the two feet here but for the limbs in partSilhouette, so a new
        // part tag needs a case of its own in both switches.
        default:
            paintFoot(cr, d, second);
            break;
    }
}

// Only the outline of the main shape: antenna, eyes, chest opening, joint disc and sole are left
// out.
void partSilhouette(cairo_t* cr, const RobotDesign& d, int part) {
    switch (part) {
        case kHead:
            headPath(cr, d.head);
            break;
        case kTorso:
            torsoPath(cr, d.torso);
            break;
        case kBackFoot:
        case kFrontFoot:
            footPath(cr, d.foot);
            break;
        default:
            limbPath(cr, d.limb);
            break;
    }
}

// The boost flame hangs from its anchor at the top middle; not tinted.
void paintFlame(cairo_t* cr, Rect r) {
    cairo_new_path(cr);
    cairo_move_to(cr, r.cx() - 4.5, r.y + 1);
    // The left side bulges from 4.5 to control points at 5.5 and then narrows to the tip. The next
    // curve goes back up with the same control points mirrored and in reverse order, so edit both
    // to keep the flame symmetrical.
    cairo_curve_to(cr, r.cx() - 5.5, r.y + 9, r.cx() - 2, r.bottom() - 6, r.cx(), r.bottom() - 0.5);
    cairo_curve_to(cr, r.cx() + 2, r.bottom() - 6, r.cx() + 5.5, r.y + 9, r.cx() + 4.5, r.y + 1);
    cairo_close_path(cr);
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xffb020), hex(0xff3a10, 0.2));
    cairo_fill(cr);
    // cairo_fill has cleared the outer flame's path, so the core starts afresh. It is painted
    // second to lie on top, and its tip ends 4.5 higher.
    cairo_move_to(cr, r.cx() - 2.5, r.y + 1);
    cairo_curve_to(cr, r.cx() - 3, r.y + 7, r.cx() - 1, r.bottom() - 9, r.cx(), r.bottom() - 5);
    cairo_curve_to(cr, r.cx() + 1, r.bottom() - 9, r.cx() + 3, r.y + 7, r.cx() + 2.5, r.y + 1);
    cairo_close_path(cr);
    draw::setVerticalGradient(cr, r.y, r.bottom() - 5, hex(0xffffff), hex(0xffe070, 0.3));
    cairo_fill(cr);
}

}  // namespace

void robotIcons(std::vector<FrameRecipe>& out) {
    for (int id = 1; id <= int(std::size(kRobots)); ++id) {
        const RobotDesign& d = kRobots[id - 1];
        for (int part = 0; part < kRobotPartCount; ++part) {
            PartSize size = robotPartSize(part);
            LayeredIcon icon;
            icon.width = size.w;
            icon.height = size.h;
            // The robot and part are captured by value, so the closures stay valid after the loop
            // has moved on.
            icon.main = [d, part](cairo_t* cr) { paintPart(cr, d, part, false); };
            icon.second = [d, part](cairo_t* cr) { paintPart(cr, d, part, true); };
            icon.silhouette = [d, part](cairo_t* cr) { partSilhouette(cr, d, part); };
            char base[32];
            // For robot 3's head this gives "robot_03_04". robotAnimDescPlist builds its texture
            // names from the same pattern for robot 1, so the two formats must change together.
            std::snprintf(base, sizeof base, "robot_%02d_%02d", id, part);
            addLayered(out, base, icon);
        }
    }
    out.push_back(makeFrame("fireBoost_001.png", 12, 22, paintFlame));
}

}  // namespace art::icons
