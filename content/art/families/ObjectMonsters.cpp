// The animated monsters, drawn as the parts their rigs move (MonsterRigs.h):
// the chomper (a spiked ball, its circling pods and its face), the crawler
// (a spiny dome, its eyes and feet) and the stalker (a tall hooded body, its
// eyes and crest), plus the halos that follow the glowing parts. The game
// tints bodies black, so they are drawn light and read by their silhouettes;
// faces and eyes are the colour parts, white with the pupils cut out.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

double unit(Rect r) {
    return std::min(r.w, r.h);
}

void bodyFill(cairo_t* cr, Rect r) {
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xf4f6fb), hex(0x9aa2b4));
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, look::kRim);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

// A ball bristling with spikes: `inner` radius of the ball, spikes to the frame.
void spikedBall(cairo_t* cr, Rect r, double inner, int spikes, double twist) {
    cairo_new_path(cr);
    toothedDiscPath(cr, r.centre(), unit(r) * inner, unit(r) * 0.47, spikes, twist);
    bodyFill(cr, r);
}

// An eye: a white almond, slanted by `tilt`, with its pupil cut out.
void eye(cairo_t* cr, Point c, double w, double h, double tilt, double pupil) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, 0);
    cairo_curve_to(cr, -w / 4, -h, w / 4, -h, w / 2, 0);
    cairo_curve_to(cr, w / 4, h * 0.7, -w / 4, h * 0.7, -w / 2, 0);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, w * 0.08, -h * 0.1, pupil, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    draw::setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

void eyePair(cairo_t* cr, Rect r, double spread, double tilt) {
    double w = r.w * (1 - spread) / 2 * 0.95, h = r.h * 0.5;
    for (int side : {-1, 1})
        eye(cr, Point{r.cx() + side * r.w * (0.5 - (1 - spread) / 4 - 0.01), r.cy() + h * 0.1}, w, h,
            side * tilt, h * 0.32);
}

// The chomper's face on its body's frame: angry eyes and a jagged grin.
void chomperFace(cairo_t* cr, Rect r) {
    double u = unit(r);
    eyePair(cr, Rect{r.cx() - u * 0.28, r.cy() - u * 0.2, u * 0.56, u * 0.2}, 0.15, 0.3);
    cairo_new_path(cr);
    double y = r.cy() + u * 0.08, w = u * 0.44, h = u * 0.14;
    cairo_move_to(cr, r.cx() - w / 2, y);
    cairo_curve_to(cr, r.cx() - w / 4, y + h * 1.4, r.cx() + w / 4, y + h * 1.4, r.cx() + w / 2, y);
    cairo_close_path(cr);
    draw::setColour(cr, palette::kWhite);
    cairo_fill(cr);
    // The teeth are the body showing through.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = 0; i < 5; ++i) {
        double x = r.cx() - w / 2 + w * (i + 0.5) / 5;
        cairo_move_to(cr, x - w / 14, y + h * (i % 2 ? 1.0 : 0.2));
        cairo_line_to(cr, x, y + h * (i % 2 ? 0.3 : 0.9));
        cairo_line_to(cr, x + w / 14, y + h * (i % 2 ? 1.0 : 0.2));
    }
    cairo_set_line_width(cr, u * 0.02);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A dome on a flat base with spines along its back.
void crawlerBody(cairo_t* cr, Rect r) {
    double base = r.bottom() - r.h * 0.14, top = r.y + r.h * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, r.x + 2, base);
    const int spines = 5;
    for (int i = 0; i <= spines * 2; ++i) {
        double a = kPi + kPi * i / (spines * 2);
        double k = i % 2 ? 1.0 : 0.72;
        double rx = (r.w / 2 - 2) * (i % 2 ? 1 : 0.92);
        cairo_line_to(cr, r.cx() + rx * std::cos(a),
                      base + (base - top) * k * std::sin(a) * (i % 2 ? 1.12 : 1));
    }
    cairo_close_path(cr);
    bodyFill(cr, r);
}

// Two stubby clawed feet standing on the frame's bottom.
void crawlerFeet(cairo_t* cr, Rect r) {
    for (int side : {-1, 1}) {
        double cx = r.cx() + side * r.w * 0.26;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r.w * 0.12, r.y + r.h * 0.2);
        cairo_line_to(cr, cx + r.w * 0.12, r.y + r.h * 0.2);
        cairo_line_to(cr, cx + side * r.w * 0.2, r.bottom() - 1);
        cairo_line_to(cr, cx - side * r.w * 0.1, r.bottom() - 1);
        cairo_close_path(cr);
        bodyFill(cr, r);
    }
}

// A tall hooded body, narrow at its root and widening to a hood with jagged
// sides; ribs across the root.
void stalkerBody(cairo_t* cr, Rect r) {
    // The right half, from the root up to the crown, in fractions of the frame;
    // the left half mirrors it.
    constexpr Point kHalf[] = {{0.2, 0.98}, {0.24, 0.72}, {0.3, 0.58}, {0.5, 0.5},   {0.38, 0.44},
                               {0.5, 0.36}, {0.4, 0.3},   {0.46, 0.2}, {0.32, 0.08}, {0, 0.04}};
    cairo_new_path(cr);
    for (const Point& p : kHalf) cairo_line_to(cr, r.cx() - p.x * r.w, r.y + p.y * r.h);
    for (int i = int(std::size(kHalf)) - 2; i >= 0; --i)
        cairo_line_to(cr, r.cx() + kHalf[i].x * r.w, r.y + kHalf[i].y * r.h);
    cairo_close_path(cr);
    bodyFill(cr, r);
    for (int i = 0; i < 3; ++i) {
        double y = r.y + r.h * (0.66 + 0.1 * i);
        strokeLine(cr, Point{r.cx() - r.w * 0.18, y}, Point{r.cx() + r.w * 0.18, y - 1.5}, 1.2,
                   palette::kInk);
    }
}

// Three horns fanning up from the frame's bottom.
void stalkerCrest(cairo_t* cr, Rect r) {
    cairo_new_path(cr);
    const double lean[] = {-0.36, 0, 0.36};
    for (int i = 0; i < 3; ++i) {
        double bx = r.cx() + (i - 1) * r.w * 0.22, h = i == 1 ? r.h - 1 : r.h * 0.75;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, bx - r.w * 0.12, r.bottom());
        cairo_line_to(cr, bx + lean[i] * r.w * 0.5, r.bottom() - h);
        cairo_line_to(cr, bx + r.w * 0.12, r.bottom());
        cairo_close_path(cr);
    }
    bodyFill(cr, r);
}

void paintMonster(cairo_t* cr, Rect r, const ObjectFrame& f) {
    // "ZVBeast02_03_001.png": monster 2, part 3.
    int monster = f.name.size() > 8 ? f.name[8] - '0' : 0;
    switch (monster * 10 + f.variant()) {
        case 11:
            spikedBall(cr, r, 0.38, 14, 0.1);
            break;
        case 12:  // a pod
            spikedBall(cr, r, 0.3, 7, 0);
            break;
        case 13:
            chomperFace(cr, r);
            break;
        case 21:
            crawlerBody(cr, r);
            break;
        case 22:
            eyePair(cr, r, 0.08, 0.12);
            break;
        case 23:
            crawlerFeet(cr, r);
            break;
        case 31:
            stalkerBody(cr, r);
            break;
        case 32:
            eyePair(cr, r, 0.2, -0.35);
            break;
        case 33:
            stalkerCrest(cr, r);
            break;
        default:
            break;
    }
}

// The glows that follow the monsters' parts: halos of the parts they follow,
// on the body's sheet so that they batch with it.
void paintMonsterGlow(cairo_t* cr, Rect r, const ObjectFrame& f) {
    std::string base = f.name.substr(0, f.name.find("_glow")) + "_001.png";
    paintHalo(cr, r, base);
}

}  // namespace

void monsterPainters(std::vector<PainterEntry>& out) {
    out.push_back({"ZVBeast", paintMonster});
    for (std::string_view p :
         {"ZVBeast01_01_glow", "ZVBeast01_02_glow", "ZVBeast02_01_glow", "ZVBeast03_01_glow"})
        out.push_back({p, paintMonsterGlow});
}

}  // namespace art::families::objects
