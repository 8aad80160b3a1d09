// The animated monsters, drawn as the parts their part animations move: a
// spiked chomper (body, jaw, glowing eyes), a crawler and a hopper, each with
// a body, a second body pose and a face, plus the glows that follow the parts.
// The bodies are tinted black by the game, so they are drawn light; the eyes
// are the colour parts, white.

#include <cmath>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

void body(cairo_t* cr, Rect r, int spikes, double squash) {
    Point c = r.centre();
    double rx = r.w / 2 - 3, ry = (r.h / 2 - 3) * squash;
    cairo_new_path(cr);
    for (int i = 0; i <= spikes * 2; ++i) {
        double a = -kPi + kPi * i / spikes;
        double k = i % 2 ? 1.0 : 0.82;
        cairo_line_to(cr, c.x + rx * k * std::cos(a), c.y + ry * k * std::sin(a) * (a < 0 ? 1 : 0.8));
    }
    cairo_close_path(cr);
    draw::setVerticalGradient(cr, r.y, r.bottom(), hex(0xf4f6fb), hex(0x9aa2b4));
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

void eyes(cairo_t* cr, Rect r, double size) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, r.cx() + side * r.w * 0.22, r.cy());
        cairo_rotate(cr, side * 0.35);
        cairo_scale(cr, size, size * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        draw::setColour(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

void teeth(cairo_t* cr, Rect r, double y, int count) {
    cairo_new_path(cr);
    spikeRowPath(cr, Rect{r.x + r.w * 0.2, y, r.w * 0.6, r.h * 0.12}, count);
    draw::setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

void paintMonster(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int kind = f.first(), part = f.variant();
    if (f.has("glow")) return;  // glows are painted from their part's silhouette elsewhere
    switch (kind * 10 + part) {
        case 11:  // the chomper's body
            body(cr, r, 9, 1);
            teeth(cr, r, r.cy() + r.h * 0.1, 6);
            break;
        case 12:  // its jaw
            body(cr, r, 5, 0.6);
            break;
        case 13:  // its eyes, the colour part, on the body's frame
            eyes(cr, Rect{r.x, r.y + r.h * 0.22, r.w, r.h * 0.3}, r.w * 0.09);
            break;
        case 21:
        case 22:  // the crawler, two poses
            body(cr, r, 6, part == 1 ? 0.9 : 0.75);
            break;
        case 23:
            eyes(cr, r, r.w * 0.16);
            break;
        case 31:
        case 32:  // the hopper, two poses
            body(cr, r, 4, part == 1 ? 1 : 0.85);
            teeth(cr, r, r.cy() + r.h * 0.1, 4);
            break;
        default:
            eyes(cr, r, r.w * 0.16);
            break;
    }
}

// The glows that follow the monsters' parts; they share the body's sheet.
void paintMonsterGlow(cairo_t* cr, Rect r, const ObjectFrame&) {
    for (int i = 6; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, r.cx(), r.cy());
        cairo_scale(cr, r.w / 2 * i / 6, r.h / 2 * i / 6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        draw::setColour(cr, hex(0xffffff, 0.12));
        cairo_fill(cr);
    }
}

}  // namespace

void monsterPainters(std::vector<PainterEntry>& out) {
    out.push_back({"ZVBeast", paintMonster});
    for (std::string_view p :
         {"ZVBeast01_01_glow", "ZVBeast01_02_glow", "ZVBeast02_01_glow", "ZVBeast03_01_glow"})
        out.push_back({p, paintMonsterGlow});
}

}  // namespace art::families::objects
