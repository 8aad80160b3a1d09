// What the player uses: portals (tall rings with glow, front and back halves,
// each mode its own colour and sign), speed portals (chevrons, one to four),
// pads (flat), rings (round), coins, and the rods with their balls. These keep
// their own colours: the game does not tint them.

#include <algorithm>
#include <array>
#include <cmath>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Sign {
    GravityDown,
    GravityUp,
    Cube,
    Ship,
    Mirror,
    Unmirror,
    Ball,
    Mini,
    Big,
    Ufo,
    Dual,
    Single,
    Wave,
    Robot,
    In,
    Out
};

// Portal families: each has its own frame, so that a kind reads before its
// colour or sign does. Gravity portals carry arrows through the ring, mode
// portals gate posts at both ends, size portals teeth pointing in (mini) or
// out (big), mirror portals a ring of two colours, dual portals a doubled
// ring and teleports a dashed one with a swirl.
enum class Family { Gravity, Mode, Size, Mirror, Dual, Teleport };

struct PortalLook {
    Rgba light;
    Rgba deep;
    Sign sign;
    Family family;
};

// By portal number: gravity down and up, cube, ship, mirror on and off, ball,
// mini and normal size, UFO, dual on and off, wave, robot, teleport in and out.
// Blue is gravity here as on pads and rings; the modes take one hue each.
constexpr PortalLook kPortals[] = {
    {hex(0x6fd8ff), hex(0x1670d8), Sign::GravityDown, Family::Gravity},
    {hex(0xfff27a), hex(0xe0a010), Sign::GravityUp, Family::Gravity},
    {hex(0x7dff8a), hex(0x17a83a), Sign::Cube, Family::Mode},
    {hex(0xff8ae0), hex(0xc0188e), Sign::Ship, Family::Mode},
    {hex(0xffc25a), hex(0xd8660a), Sign::Mirror, Family::Mirror},
    {hex(0x7ab4ff), hex(0x2a4cd0), Sign::Unmirror, Family::Mirror},
    {hex(0xff8a6a), hex(0xd0301a), Sign::Ball, Family::Mode},
    {hex(0xd9a0ff), hex(0x7a2ad8), Sign::Mini, Family::Size},
    {hex(0xd8ff7a), hex(0x6aa818), Sign::Big, Family::Size},
    {hex(0xffb04a), hex(0xc8600a), Sign::Ufo, Family::Mode},
    {hex(0xffe07a), hex(0xd08a10), Sign::Dual, Family::Dual},
    {hex(0x9ae0ff), hex(0x2a7ac8), Sign::Single, Family::Dual},
    {hex(0x6affe0), hex(0x10a08a), Sign::Wave, Family::Mode},
    {hex(0xf0f4ff), hex(0x8a94b0), Sign::Robot, Family::Mode},
    {hex(0xff9a5a), hex(0xd0400a), Sign::In, Family::Teleport},
    {hex(0x6ac8ff), hex(0x1a60d0), Sign::Out, Family::Teleport},
};

void signPath(cairo_t* cr, Point c, double s, Sign sign) {
    cairo_new_path(cr);
    switch (sign) {
        case Sign::GravityDown:
        case Sign::GravityUp: {
            double d = sign == Sign::GravityDown ? 1 : -1;
            cairo_move_to(cr, c.x - s, c.y - d * s * 0.3);
            cairo_line_to(cr, c.x, c.y + d * s * 0.7);
            cairo_line_to(cr, c.x + s, c.y - d * s * 0.3);
            cairo_line_to(cr, c.x + s * 0.5, c.y - d * s * 0.3);
            cairo_line_to(cr, c.x + s * 0.5, c.y - d * s);
            cairo_line_to(cr, c.x - s * 0.5, c.y - d * s);
            cairo_line_to(cr, c.x - s * 0.5, c.y - d * s * 0.3);
            cairo_close_path(cr);
            break;
        }
        case Sign::Cube:
            cairo_rectangle(cr, c.x - s * 0.8, c.y - s * 0.8, s * 1.6, s * 1.6);
            break;
        case Sign::Ship:
            cairo_move_to(cr, c.x - s, c.y + s * 0.6);
            cairo_line_to(cr, c.x + s, c.y);
            cairo_line_to(cr, c.x - s, c.y - s * 0.6);
            cairo_line_to(cr, c.x - s * 0.5, c.y);
            cairo_close_path(cr);
            break;
        case Sign::Mirror:
        case Sign::Unmirror: {
            double d = sign == Sign::Mirror ? 1 : -1;
            cairo_move_to(cr, c.x - d * s, c.y);
            cairo_line_to(cr, c.x, c.y - s);
            cairo_line_to(cr, c.x, c.y + s);
            cairo_close_path(cr);
            cairo_rectangle(cr, c.x + (d > 0 ? s * 0.2 : -s * 0.6), c.y - s * 0.3, s * 0.4, s * 0.6);
            break;
        }
        case Sign::Ball:
            draw::circle(cr, c, s);
            break;
        case Sign::Mini:
            draw::circle(cr, c, s * 0.45);
            break;
        case Sign::Big:
            draw::circle(cr, c, s);
            draw::circle(cr, c, s * 0.55);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            break;
        case Sign::Ufo:
            cairo_arc(cr, c.x, c.y, s * 0.55, kPi, 2 * kPi);
            cairo_close_path(cr);
            cairo_rectangle(cr, c.x - s, c.y, s * 2, s * 0.45);
            break;
        case Sign::Dual:
            cairo_rectangle(cr, c.x - s, c.y - s, s * 0.8, s * 0.8);
            cairo_rectangle(cr, c.x + s * 0.2, c.y + s * 0.2, s * 0.8, s * 0.8);
            break;
        case Sign::Single:
            cairo_rectangle(cr, c.x - s * 0.5, c.y - s * 0.5, s, s);
            break;
        case Sign::Wave:
            cairo_move_to(cr, c.x - s, c.y + s * 0.5);
            cairo_line_to(cr, c.x - s * 0.3, c.y - s * 0.6);
            cairo_line_to(cr, c.x + s * 0.3, c.y + s * 0.6);
            cairo_line_to(cr, c.x + s, c.y - s * 0.5);
            cairo_line_to(cr, c.x + s, c.y + s * 0.1);
            cairo_line_to(cr, c.x + s * 0.3, c.y + s * 1.1);
            cairo_line_to(cr, c.x - s * 0.3, c.y);
            cairo_line_to(cr, c.x - s, c.y + s * 1.1);
            cairo_close_path(cr);
            break;
        case Sign::Robot:
            cairo_rectangle(cr, c.x - s * 0.7, c.y - s, s * 1.4, s * 1.1);
            cairo_rectangle(cr, c.x - s * 0.7, c.y + s * 0.2, s * 0.45, s * 0.8);
            cairo_rectangle(cr, c.x + s * 0.25, c.y + s * 0.2, s * 0.45, s * 0.8);
            break;
        case Sign::In:
        case Sign::Out:
            draw::circle(cr, c, s);
            draw::circle(cr, c, sign == Sign::In ? s * 0.35 : s * 0.7);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            break;
    }
}

// A portal is a tall ring seen from the side: the back frame is its far half
// (drawn behind the player), the front frame its near half with the badge.
struct PortalRing {
    Point c;
    double rx, ry;
    void path(cairo_t* cr, double grow) const {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, rx + grow, ry + grow);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    }
    // The point of the ring at `angle` (0: nearest the viewer, y down).
    Point at(double angle, double grow = 0) const {
        return {c.x + (rx + grow) * std::cos(angle), c.y + (ry + grow) * std::sin(angle)};
    }
};

void strokeBand(cairo_t* cr, const PortalRing& ring, Rect r, const PortalLook& p, bool back, double grow,
                double width) {
    ring.path(cr, grow);
    cairo_set_line_width(cr, width + 3);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    ring.path(cr, grow);
    cairo_set_line_width(cr, width);
    draw::setVerticalGradient(cr, r.y, r.bottom(), back ? darker(p.light, 0.25) : lighter(p.light, 0.2),
                              back ? darker(p.deep, 0.3) : p.deep);
    cairo_stroke(cr);
}

void inkedFill(cairo_t* cr, Rgba colour, double rim) {
    draw::setColour(cr, colour);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, rim);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

// Arrows stacked through the ring, pointing where gravity will pull: whole on
// the back frame, without its half clip, and again on the front's half.
void gravityArrows(cairo_t* cr, const PortalRing& ring, const PortalLook& p) {
    double d = p.sign == Sign::GravityDown ? 1 : -1;
    for (int k = -1; k <= 1; ++k) {
        double y = ring.c.y + k * ring.ry * 0.5, x = ring.c.x;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 5, y - d * 3);
        cairo_line_to(cr, x, y + d * 3);
        cairo_line_to(cr, x + 5, y - d * 3);
        cairo_line_to(cr, x + 5, y - d * 6.5);
        cairo_line_to(cr, x, y - d * 0.5);
        cairo_line_to(cr, x - 5, y - d * 6.5);
        cairo_close_path(cr);
        inkedFill(cr, lighter(p.light, 0.35), 1.2);
    }
}

// The family's mark on the ring itself, on the half this frame shows.
void familyFrame(cairo_t* cr, const PortalRing& ring, Rect r, const PortalLook& p, bool back) {
    Rgba face = back ? darker(p.light, 0.15) : lighter(p.light, 0.35);
    switch (p.family) {
        case Family::Gravity:  // the near halves of the arrows, over the near veil
            if (!back) gravityArrows(cr, ring, p);
            break;
        case Family::Mode:
            // Gate posts: a cap at the top and the bottom of the ring.
            for (double a : {-kPi / 2, kPi / 2}) {
                Point q = ring.at(a);
                draw::roundedFace(cr, Rect{q.x - 6.5, q.y - 3.5, 13, 7}, 3,
                                  draw::Face{face, p.deep, palette::kInk, 1.4, 0.4, 0.2});
            }
            break;
        case Family::Size: {
            // Teeth along the band: inward for mini, outward for big.
            bool in = p.sign == Sign::Mini;
            for (int k = 0; k < 12; ++k) {
                double a = -kPi / 2 + kPi * (k + 0.5) / 12 + (back ? kPi : 0);
                Point base0 = ring.at(a - 0.09, in ? -3 : 3), base1 = ring.at(a + 0.09, in ? -3 : 3);
                Point tip = ring.at(a, in ? -8 : 7.5);
                cairo_new_path(cr);
                cairo_move_to(cr, base0.x, base0.y);
                cairo_line_to(cr, tip.x, tip.y);
                cairo_line_to(cr, base1.x, base1.y);
                cairo_close_path(cr);
                inkedFill(cr, face, 1);
            }
            break;
        }
        case Family::Mirror: {
            // The lower half of the ring in the other direction's colour.
            const PortalLook& other = kPortals[p.sign == Sign::Mirror ? 5 : 4];
            cairo_save(cr);
            cairo_rectangle(cr, r.x, ring.c.y, r.w, r.h / 2);
            cairo_clip(cr);
            strokeBand(cr, ring, r, other, back, 0, 6);
            cairo_restore(cr);
            break;
        }
        case Family::Dual:
            // A second ring inside the first; the single portal's is a thin line.
            if (p.sign == Sign::Dual) {
                strokeBand(cr, ring, r, p, back, -6.5, 3.5);
            } else {
                ring.path(cr, -5.5);
                cairo_set_line_width(cr, 1.2);
                draw::setColour(cr, hex(0xffffff, back ? 0.4 : 0.8));
                cairo_stroke(cr);
            }
            break;
        case Family::Teleport: {
            // White dashes over the band, and a swirl inside the ring.
            ring.path(cr, 0);
            const double dash[] = {3.5, 3};
            cairo_set_dash(cr, dash, 2, p.sign == Sign::In ? 0 : 3);
            cairo_set_line_width(cr, 2.2);
            draw::setColour(cr, hex(0xffffff, back ? 0.5 : 0.95));
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_new_path(cr);
            for (int k = 0; k <= 40; ++k) {
                double t = k / 40.0, a = t * 3 * kPi * (p.sign == Sign::In ? 1 : -1);
                cairo_line_to(cr, ring.c.x + ring.rx * 0.8 * t * std::cos(a),
                              ring.c.y + ring.ry * 0.8 * t * std::sin(a));
            }
            cairo_set_line_width(cr, 1.6);
            draw::setColour(cr, lighter(p.light, 0.4).withAlpha(back ? 0.4 : 0.85));
            cairo_stroke(cr);
            break;
        }
    }
}

void paintPortal(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = std::clamp(f.first(), 1, int(std::size(kPortals)));
    const PortalLook& p = kPortals[n - 1];
    bool back = f.part == Part::Back;
    const PortalRing ring{r.centre(), r.w / 2 - 6, r.h / 2 - 7};
    cairo_save(cr);
    cairo_rectangle(cr, back ? r.x : r.cx() - 2, r.y, r.w / 2 + 2, r.h);
    cairo_clip(cr);
    if (f.part == Part::Shine) {
        // The flash laid over the near half when the player passes: the band
        // in white with a soft edge, added to what is under it.
        for (int i = 3; i >= 0; --i) {
            ring.path(cr, 0);
            cairo_set_line_width(cr, 6 + i * 2.5);
            draw::setColour(cr, hex(0xffffff, i == 0 ? 0.9 : 0.2));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        return;
    }
    // A veil of the portal's colour inside the ring, then glow and the band.
    ring.path(cr, 0);
    draw::setColour(cr, p.light.withAlpha(back ? 0.2 : 0.3));
    cairo_fill(cr);
    for (int i = 4; i >= 1; --i) {
        ring.path(cr, 0);
        cairo_set_line_width(cr, 9 + i * 1.8);
        draw::setColour(cr, p.light.withAlpha(0.13));
        cairo_stroke(cr);
    }
    strokeBand(cr, ring, r, p, back, 0, 6);
    familyFrame(cr, ring, r, p, back);
    ring.path(cr, -1.2);
    cairo_set_line_width(cr, 1.2);
    draw::setColour(cr, hex(0xffffff, back ? 0.35 : 0.85));
    cairo_stroke(cr);
    cairo_restore(cr);
    if (back && p.family == Family::Gravity) gravityArrows(cr, ring, p);
    if (back) return;
    // The mode's sign, large, on a badge set into the near side of the ring.
    Point s{r.right() - 8.5, r.cy()};
    draw::discFace(cr, s, 8, draw::Face{lighter(p.light, 0.2), p.deep, palette::kInk, 1.8, 0.4, 0.2});
    signPath(cr, s, 4.6, p.sign);
    fillPath(cr, palette::kWhite);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Speed portals: one to four chevrons pointing forward in a frame.
void paintBoost(cairo_t* cr, Rect r, const ObjectFrame& f) {
    constexpr Rgba kHues[] = {hex(0xffd23a), hex(0x3fb4ff), hex(0x3dff8a), hex(0xff4ae0)};
    int n = std::clamp(f.first(), 1, 4);
    Rgba hue = kHues[n - 1];
    bool shine = f.part == Part::Shine;
    double step = 6.5;
    double total = step * (n - 1) + 12;
    double x0 = r.cx() - total / 2;
    for (int i = 0; i < n; ++i) {
        double x = x0 + i * step;
        cairo_new_path(cr);
        cairo_move_to(cr, x, r.y + 6);
        cairo_line_to(cr, x + 12, r.cy());
        cairo_line_to(cr, x, r.bottom() - 6);
        cairo_line_to(cr, x + 4.5, r.cy());
        cairo_close_path(cr);
        if (shine) {
            fillPath(cr, hex(0xffffff, 0.9));
            continue;
        }
        draw::setVerticalGradient(cr, r.y, r.bottom(), lighter(hue, 0.5), darker(hue, 0.2));
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 1.8);
        draw::setColour(cr, palette::kInk);
        cairo_stroke(cr);
    }
}

// Pads lie flat on the floor: a low dome with a bright strip.
void paintPad(cairo_t* cr, Rect r, const ObjectFrame& f) {
    Rgba light = f.name.rfind("gravbump", 0) == 0 ? hex(0x6fd8ff)
                 : f.variant() == 3               ? hex(0xff8ae0)
                                                  : hex(0xfff27a);
    Rgba deep = f.name.rfind("gravbump", 0) == 0 ? hex(0x1670d8)
                : f.variant() == 3               ? hex(0xc0188e)
                                                 : hex(0xe0a010);
    cairo_new_path(cr);
    cairo_move_to(cr, r.x, r.bottom());
    cairo_curve_to(cr, r.x + 2, r.y, r.right() - 2, r.y, r.right(), r.bottom());
    cairo_close_path(cr);
    draw::setVerticalGradient(cr, r.y, r.bottom(), lighter(light, 0.4), deep);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    strokeLine(cr, Point{r.x + 6, r.y + r.h * 0.45}, Point{r.right() - 6, r.y + r.h * 0.45}, 0.8,
               hex(0xffffff, 0.9));
}

// Rings float in the air: a round band with a glow and a bright inner edge.
void paintRing(cairo_t* cr, Rect r, const ObjectFrame& f) {
    Rgba light = hex(0xfff27a), deep = hex(0xe0a010);
    if (f.name.rfind("ring_03", 0) == 0) light = hex(0xff8ae0), deep = hex(0xc0188e);
    if (f.name.rfind("gravring", 0) == 0) light = hex(0x6fd8ff), deep = hex(0x1670d8);
    if (f.name.rfind("gravJumpRing", 0) == 0) light = hex(0x7dff8a), deep = hex(0x17a83a);
    Point c = r.centre();
    double R = r.w / 2 - 5;
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        draw::circle(cr, c, R);
        cairo_set_line_width(cr, 6 + i * 2);
        draw::setColour(cr, light.withAlpha(0.15));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    draw::circle(cr, c, R);
    cairo_set_line_width(cr, 6.5);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_new_path(cr);
    draw::circle(cr, c, R);
    cairo_set_line_width(cr, 4);
    draw::setVerticalGradient(cr, r.y, r.bottom(), lighter(light, 0.3), deep);
    cairo_stroke(cr);
    cairo_new_path(cr);
    draw::circle(cr, c, R - 1.3);
    cairo_set_line_width(cr, 1);
    draw::setColour(cr, hex(0xffffff, 0.85));
    cairo_stroke(cr);
    if (f.name.rfind("grav", 0) == 0) {
        // Gravity rings carry a double arrow.
        signPath(cr, Point{c.x, c.y - 2.5}, 3, Sign::GravityUp);
        fillPath(cr, hex(0xffffff, 0.9));
        signPath(cr, Point{c.x, c.y + 2.5}, 3, Sign::GravityDown);
        fillPath(cr, hex(0xffffff, 0.9));
    }
}

// Coins spin through four frames; collected coins are pale; user coins silver.
void paintCoin(cairo_t* cr, Rect r, const ObjectFrame& f) {
    bool user = f.name.rfind("secretCoin_2", 0) == 0;
    bool taken = f.has("_b_");
    int frame = f.variant();
    double squash = std::array<double, 4>{1.0, 0.7, 0.25, 0.7}[std::clamp(frame, 1, 4) - 1];
    Rgba light = user ? palette::kSilver : palette::kGoldLight,
         deep = user ? palette::kSilverDeep : palette::kGoldDeep;
    if (taken) light = light.withAlpha(0.45), deep = deep.withAlpha(0.45);
    Point c = r.centre();
    double R = r.w / 2 - 2;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, squash, 1);
    draw::discFace(cr, Point{0, 0}, R,
                   draw::Face{light, deep, taken ? palette::kInkSoft : palette::kInk, 2 / squash, 0.5, 0.2});
    if (squash > 0.5) {
        cairo_new_path(cr);
        draw::starPath(cr, Point{0, 0.5}, R * 0.55, R * 0.25, 5);
        draw::setColour(cr, taken ? hex(0xffffff, 0.4) : hex(0xffffff, 0.9));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Rods: a thin pole standing on the floor; its ball is a separate object.
void paintRod(cairo_t* cr, Rect r, const ObjectFrame& f) {
    if (f.has("ball")) {
        draw::discFace(cr, r.centre(), r.w / 2 - 1,
                       draw::Face{palette::kWhite, hex(0xa8b0c0), palette::kInk, 1.5, 0.5, 0.2});
        return;
    }
    Rect pole{r.cx() - 2, r.y + 2, 4, r.h - 4};
    draw::roundedFace(cr, pole, 2, draw::Face{palette::kWhite, hex(0x9aa2b4), palette::kInk, 1.2, 0.3, 0.1});
    cairo_rectangle(cr, r.cx() - 6, r.bottom() - 3, 12, 3);
    fillPath(cr, palette::kInk);
}

}  // namespace

void interactivePainters(std::vector<PainterEntry>& out) {
    out.push_back({"portal_", paintPortal});
    out.push_back({"boost_", paintBoost});
    out.push_back({"bump_", paintPad});
    out.push_back({"gravbump_", paintPad});
    out.push_back({"ring_", paintRing});
    out.push_back({"gravring_", paintRing});
    out.push_back({"gravJumpRing_", paintRing});
    out.push_back({"secretCoin", paintCoin});
    out.push_back({"rod_", paintRod});
}

}  // namespace art::families::objects
