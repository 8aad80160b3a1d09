// The four trails: the textures the motion streak stretches behind the
// player (white, the game colours them and blends them additively), and
// their pictures in the garage.

#include <cmath>

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

constexpr int kTrails = 4;
constexpr double kTexture = 32;  // power of two: the streak repeats the texture along its length

// The brightness across a streak, from one edge (0) to the other (1).
cairo_pattern_t* profile(int id, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    auto stop = [p](double t, double a) { cairo_pattern_add_color_stop_rgba(p, t, 1, 1, 1, a); };
    switch (id) {
        case 2:  // a hard ribbon with a bright core
            stop(0, 0), stop(0.08, 0.7), stop(0.4, 0.85), stop(0.5, 1), stop(0.6, 0.85), stop(0.92, 0.7),
                stop(1, 0);
            break;
        case 3:  // twin lines
            stop(0.1, 0), stop(0.3, 1), stop(0.45, 0), stop(0.55, 0), stop(0.7, 1), stop(0.9, 0);
            break;
        default:  // a soft band, brightest down the middle
            stop(0, 0), stop(0.5, 1), stop(1, 0);
            break;
    }
    return p;
}

// Trail 4 breaks into beads along its length.
cairo_pattern_t* beads(double x0, double y0, double x1, double y1, int count) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (int i = 0; i <= 2 * count; ++i)
        cairo_pattern_add_color_stop_rgba(p, i / (2.0 * count), 0, 0, 0, i % 2 ? 0.15 : 1);
    return p;
}

void paintBand(cairo_t* cr, int id, double x0, double y0, double x1, double y1, double length, int beadCount,
               bool alongY) {
    cairo_pattern_t* p = profile(id, x0, y0, x1, y1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    if (id == 4) {
        cairo_pattern_t* m =
            alongY ? beads(0, y0 - 0, 0, length, beadCount) : beads(0, 0, length, 0, beadCount);
        cairo_mask(cr, m);
        cairo_pattern_destroy(m);
    } else {
        cairo_paint(cr);
    }
}

// Across the texture (x) is across the streak; along it (y) repeats.
void paintStreak(cairo_t* cr, Rect r, int id) {
    paintBand(cr, id, r.x, 0, r.right(), 0, r.h, 2, true);
}

// The garage's picture: a cube-sized tile showing the trail's stroke.
void paintTrailItem(cairo_t* cr, Rect r, int id) {
    draw::roundedFace(cr, r.inset(1), 4, draw::Face{hex(0x3a4466), hex(0x1c2240), palette::kInk, 1.4, 0, 0});
    cairo_save(cr);
    draw::roundedRect(cr, r.inset(2.4), 3);
    cairo_clip(cr);
    const double widths[] = {10, 14, 8.5, 10};
    double w = widths[id - 1] * 0.8;
    cairo_translate(cr, r.x - 2, r.cy() + 6);
    cairo_rotate(cr, -0.45);
    cairo_rectangle(cr, 0, -w / 2, r.w, w);
    cairo_clip(cr);
    paintBand(cr, id, 0, -w / 2, 0, w / 2, r.w, 3, false);
    cairo_restore(cr);
    // The head of the trail: a small white cube.
    Rect head{r.right() - 12, r.y + 5, 7.5, 7.5};
    draw::roundedFace(cr, head, 1.5, draw::Face{hex(0xffffff), hex(0xc8d0e0), palette::kInk, 1.1, 0, 0});
}

}  // namespace

void trailIcons(std::vector<FrameRecipe>& out) {
    for (int id = 1; id <= kTrails; ++id)
        out.push_back(makeFrame(numbered("player_special", id) + "_001.png", 30, 30,
                                [id](cairo_t* cr, Rect r) { paintTrailItem(cr, r, id); }));
}

void streakTextures(std::vector<TextureRecipe>& out) {
    for (int id = 1; id <= kTrails; ++id) {
        TextureRecipe t;
        t.frame = makeFrame(
            numbered("streak", id) + "_001.png", kTexture, kTexture,
            [id](cairo_t* cr, Rect r) { paintStreak(cr, r, id); }, false);
        t.repeats = true;
        out.push_back(std::move(t));
    }
}

}  // namespace art::icons
