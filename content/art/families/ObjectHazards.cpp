// Hazards: spikes, ice spikes, pits of small spikes and the saws. They read
// as danger at a glance: dark bodies that brighten to white edges and points,
// with the bold ink rim. Fake spikes are decoration and drawn hollow.

#include <cmath>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

constexpr double kPi = 3.14159265358979323846;

void hazardFill(cairo_t* cr, Rect r) {
    draw::setVerticalGradient(cr, r.y, r.bottom(), look::kHazardTop, look::kHazardBottom);
    cairo_fill_preserve(cr);
}

void inkRim(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

// One spike: a dark blade with a white ridge on its left face.
void spike(cairo_t* cr, Rect r, bool colourPart) {
    Rect s = r.inset(1, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, s.x, s.bottom());
    cairo_line_to(cr, s.cx(), s.y + 1);
    cairo_line_to(cr, s.right(), s.bottom());
    cairo_close_path(cr);
    if (colourPart) {
        // The colour part of a colour spike: its inner blade.
        cairo_new_path(cr);
        cairo_move_to(cr, s.x + s.w * 0.28, s.bottom() - 2);
        cairo_line_to(cr, s.cx(), s.y + s.h * 0.35);
        cairo_line_to(cr, s.right() - s.w * 0.28, s.bottom() - 2);
        cairo_close_path(cr);
        fillPath(cr, palette::kWhite);
        return;
    }
    hazardFill(cr, s);
    inkRim(cr, 2);
    strokeLine(cr, Point{s.x + s.w * 0.2, s.bottom() - 2.5}, Point{s.cx(), s.y + 3.5}, 1.4,
               hex(0xffffff, 0.95));
}

void paintSpike(cairo_t* cr, Rect r, const ObjectFrame& f) {
    spike(cr, r, f.part == Part::Color);
}

// Ice spikes: clusters of crystal shards, pale blue-grey with white facets.
void paintIce(cairo_t* cr, Rect r, const ObjectFrame&) {
    struct Shard {
        double x, w, h;
    };
    const Shard shards[] = {{0.05, 0.35, 0.6}, {0.55, 0.4, 0.7}, {0.25, 0.5, 1.0}};
    for (const Shard& s : shards) {
        Rect b{r.x + r.w * s.x, r.bottom() - r.h * s.h + 0.5, r.w * s.w, r.h * s.h - 1};
        cairo_new_path(cr);
        cairo_move_to(cr, b.x, b.bottom());
        cairo_line_to(cr, b.x + b.w * 0.2, b.y + b.h * 0.3);
        cairo_line_to(cr, b.cx(), b.y);
        cairo_line_to(cr, b.right() - b.w * 0.2, b.y + b.h * 0.3);
        cairo_line_to(cr, b.right(), b.bottom());
        cairo_close_path(cr);
        draw::setVerticalGradient(cr, b.y, b.bottom(), hex(0xf2f6ff), hex(0x6a7690));
        cairo_fill_preserve(cr);
        inkRim(cr, 1.6);
        strokeLine(cr, Point{b.cx(), b.y + 2}, Point{b.cx(), b.bottom() - 2}, 0.9, hex(0xffffff, 0.8));
    }
}

// Fake spikes look like spikes but are hollow and soft: decoration, harmless.
void paintFake(cairo_t* cr, Rect r, const ObjectFrame&) {
    Rect s = r.inset(1.5, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, s.x, s.bottom());
    cairo_line_to(cr, s.cx(), s.y);
    cairo_line_to(cr, s.right(), s.bottom());
    cairo_close_path(cr);
    draw::setColour(cr, look::kDecoSoft.withAlpha(0.2));
    cairo_fill_preserve(cr);
    const double dash[] = {2.5, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.5);
    draw::setColour(cr, look::kDeco);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Pits: a floor strip of small spikes; the heights come from the size table.
void paintPit(cairo_t* cr, Rect r, const ObjectFrame& f) {
    if (f.has("shine")) {
        // The shine over a pit: a pale band along the points.
        cairo_rectangle(cr, r.x, r.y, r.w, r.h * 0.45);
        draw::setVerticalGradient(cr, r.y, r.y + r.h * 0.45, hex(0xffffff, 0.8), hex(0xffffff, 0));
        cairo_fill(cr);
        return;
    }
    int count = r.h < 6 ? 6 : r.h < 13 ? 5 : r.h < 20 ? 4 : 3;
    if (r.w < 10) count = 1;
    // Random variants shift the row so that neighbours do not repeat.
    double shift = (f.variant() % 3) * 0.12;
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_new_path(cr);
    double w = r.w / count;
    for (int i = -1; i <= count; ++i) {
        double x = r.x + (i + shift) * w;
        double top = r.y + (i % 2 ? r.h * 0.18 : 0.5);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, r.bottom());
        cairo_line_to(cr, x + w / 2, top);
        cairo_line_to(cr, x + w, r.bottom());
        cairo_close_path(cr);
    }
    hazardFill(cr, r);
    inkRim(cr, r.h < 6 ? 0.8 : 1.3);
    cairo_restore(cr);
}

// Saws: a toothed disc around a hub. Quarter frames (the game mirrors them
// into the whole disc) and half frames keep the full disc's size.
void saw(cairo_t* cr, Rect r, int teeth, double twist, bool dark, bool light) {
    Point c = r.centre();
    double R = std::min(r.w, r.h) / 2 - 1;
    cairo_new_path(cr);
    toothedDiscPath(cr, c, R * 0.8, R, teeth, twist);
    if (light) {
        draw::setColour(cr, hex(0xffffff, 0.9));
        cairo_fill_preserve(cr);
    } else {
        draw::setRadialGradient(cr, c, R, dark ? hex(0x2a2e3a) : hex(0x8a92a6),
                                dark ? hex(0x08090e) : hex(0x242833));
        cairo_fill_preserve(cr);
    }
    inkRim(cr, 2);
    cairo_new_path(cr);
    draw::circle(cr, c, R * 0.62);
    cairo_set_line_width(cr, R * 0.08);
    draw::setColour(cr, dark ? hex(0xff4a5a) : hex(0xffffff, 0.85));
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        strokeLine(cr, Point{c.x + R * 0.2 * std::cos(a), c.y + R * 0.2 * std::sin(a)},
                   Point{c.x + R * 0.55 * std::cos(a), c.y + R * 0.55 * std::sin(a)}, R * 0.06,
                   hex(0xffffff, 0.55));
    }
    draw::discFace(cr, c, R * 0.2, draw::Face{hex(0xffffff), hex(0x9aa2b4), palette::kInk, 1.5, 0.4, 0.2});
}

void paintSaw(cairo_t* cr, Rect r, const ObjectFrame& f) {
    bool dark = f.name.rfind("darkblade", 0) == 0 || f.name.rfind("blackCog", 0) == 0;
    bool light = f.name.rfind("lightBlade", 0) == 0 && f.part == Part::Color;
    bool cog = f.name.rfind("blackCog", 0) == 0;
    int teeth = cog ? 10 : f.name.rfind("blade_b", 0) == 0 ? 12 : 16;
    double twist = cog ? 0 : 0.35;
    cairo_save(cr);
    // Quarters are repeated mirrored, halves turned: the art of the first
    // frame of those families sits in one quarter or one half of the disc.
    if (f.variant() == 1 && f.name.rfind("sawblade", 0) == 0) {
        clipHalf(cr, r);
    } else if (f.variant() == 1) {
        clipQuarter(cr, r);
    }
    saw(cr, r, teeth, twist, dark, light);
    cairo_restore(cr);
}

}  // namespace

void hazardPainters(std::vector<PainterEntry>& out) {
    out.push_back({"spike_", paintSpike});
    out.push_back({"colorSpike", paintSpike});
    out.push_back({"iceSpike", paintIce});
    out.push_back({"fakeSpike", paintFake});
    out.push_back({"pit_", paintPit});
    for (std::string_view p : {"sawblade", "blade_", "darkblade", "lightBlade", "blackCogwheel"})
        out.push_back({p, paintSaw});
}

}  // namespace art::families::objects
