// The particle textures: small soft white shapes that the particle lists
// name by file ("textureFileName"). A particle is drawn as one square quad
// over the whole picture and coloured by its list, so every picture is a
// square, white or grey, centred, and fades to transparent before its edge.

#include <cmath>
#include <utility>

#include "../Draw.h"
#include "Families.h"

namespace art::families {

namespace {

constexpr double kSide = 32;  // points; 32 and 64 pixels
constexpr double kPi = 3.14159265358979323846;

struct Stop {
    double at;
    double alpha;
};

// A round white glow with the given opacity profile from the centre out.
void softDisc(cairo_t* cr, Point c, double radius, std::initializer_list<Stop> stops,
              Rgba tone = palette::kWhite) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, tone.r, tone.g, tone.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    draw::circle(cr, c, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A dot with a bright core: dust, motes, fire and the trail.
void paintCircle(cairo_t* cr, Rect r) {
    softDisc(cr, r.centre(), r.w / 2, {{0, 1}, {0.3, 0.95}, {0.6, 0.45}, {1, 0}});
}

// A rounded square with a soft rim: debris of the player's cube.
void paintSquare(cairo_t* cr, Rect r) {
    Rect body = r.inset(r.w * 0.22);
    draw::glow(cr, draw::roundedShape(3), body, hex(0xffffff, 0.9), r.w * 0.2);
    draw::roundedRect(cr, body, 3);
    draw::setVerticalGradient(cr, body.y, body.bottom(), hex(0xffffff), hex(0xd8dce6));
    cairo_fill(cr);
    // A darker inner square gives the chunk a face, as the cubes have.
    Rect inner = body.inset(body.w * 0.28);
    draw::roundedRect(cr, inner, 1.5);
    draw::setColour(cr, hex(0xb8bfcc));
    cairo_fill(cr);
}

// A short bright streak along x: sparks, speed lines, streaming motes.
void paintSpark(cairo_t* cr, Rect r) {
    cairo_save(cr);
    cairo_translate(cr, r.cx(), r.cy());
    cairo_scale(cr, 1, 0.22);
    softDisc(cr, Point{0, 0}, r.w / 2, {{0, 1}, {0.45, 0.85}, {1, 0}});
    cairo_restore(cr);
    // A white-hot middle, rounder, so that a small spark still reads.
    cairo_save(cr);
    cairo_translate(cr, r.cx(), r.cy());
    cairo_scale(cr, 1, 0.35);
    softDisc(cr, Point{0, 0}, r.w * 0.22, {{0, 1}, {1, 0}});
    cairo_restore(cr);
}

// A long thin line, tapering to both ends: speed lines and streaming streaks,
// drawn long so that the line stays thin.
void paintStreak(cairo_t* cr, Rect r) {
    for (auto [height, alpha] : {std::pair{0.14, 0.35}, std::pair{0.05, 1.0}}) {
        cairo_save(cr);
        cairo_translate(cr, r.cx(), r.cy());
        cairo_scale(cr, 1, height);
        softDisc(cr, Point{0, 0}, r.w / 2, {{0, alpha}, {0.6, alpha * 0.8}, {1, 0}});
        cairo_restore(cr);
    }
}

// A four-pointed twinkle with a halo: stars, coins and glitter.
void paintStar(cairo_t* cr, Rect r) {
    Point c = r.centre();
    softDisc(cr, c, r.w * 0.34, {{0, 0.75}, {0.5, 0.25}, {1, 0}});
    cairo_new_path(cr);
    draw::starPath(cr, c, r.w / 2 - 0.5, r.w * 0.085, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    // Shorter diagonal points make the twinkle sparkle rather than cross.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, kPi / 4);
    cairo_new_path(cr);
    draw::starPath(cr, Point{0, 0}, r.w * 0.24, r.w * 0.06, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    softDisc(cr, c, r.w * 0.12, {{0, 1}, {1, 0.6}});
}

// A cloudy puff, lighter on top: dust that lingers.
void paintSmoke(cairo_t* cr, Rect r) {
    struct Lobe {
        double x, y, radius;
    };
    constexpr Lobe kLobes[] = {{0.5, 0.56, 0.34}, {0.36, 0.5, 0.24}, {0.64, 0.46, 0.26}, {0.5, 0.36, 0.22}};
    for (const Lobe& l : kLobes) {
        Point c{r.x + r.w * l.x, r.y + r.h * l.y};
        Rgba tone = mix(hex(0xffffff), hex(0xc8ccd6), l.y);
        softDisc(cr, c, r.w * l.radius, {{0, 0.8}, {0.55, 0.55}, {1, 0}}, tone);
    }
}

// A sliver of glass with a bright edge: the breakable block's pieces.
void paintShard(cairo_t* cr, Rect r) {
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, r.x + r.w * 0.1, r.y + r.h * 0.42);
        cairo_line_to(cr, r.x + r.w * 0.9, r.y + r.h * 0.26);
        cairo_line_to(cr, r.x + r.w * 0.56, r.y + r.h * 0.5);
        cairo_line_to(cr, r.x + r.w * 0.3, r.y + r.h * 0.74);
        cairo_close_path(cr);
    };
    outline();
    draw::setVerticalGradient(cr, r.y + r.h * 0.2, r.y + r.h * 0.85, hex(0xffffff, 0.85),
                              hex(0xd0d8e6, 0.45));
    cairo_fill(cr);
    outline();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_stroke(cr);
    // The glint along the long edge.
    cairo_new_path(cr);
    cairo_move_to(cr, r.x + r.w * 0.22, r.y + r.h * 0.41);
    cairo_line_to(cr, r.x + r.w * 0.7, r.y + r.h * 0.32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
}

struct ParticlePicture {
    const char* name;
    void (*paint)(cairo_t*, Rect);
};

constexpr ParticlePicture kPictures[] = {
    {"particle_circle.png", paintCircle}, {"particle_square.png", paintSquare},
    {"particle_spark.png", paintSpark},   {"particle_streak.png", paintStreak},
    {"particle_star.png", paintStar},     {"particle_smoke.png", paintSmoke},
    {"particle_shard.png", paintShard},
};

}  // namespace

void particleTextures(std::vector<TextureRecipe>& out) {
    for (const ParticlePicture& p : kPictures) {
        TextureRecipe t;
        t.frame = makeFrame(p.name, kSide, kSide, p.paint, false);
        out.push_back(std::move(t));
    }
}

}  // namespace art::families
