// The level's backdrops: 13 backgrounds (512 x 512, repeating sideways) and
// 11 grounds (128 x 128 tiles, the last four with a second layer in the
// second ground colour), all in greys that the level's colours tint, and
// the pickers' thumbnails of each, tinted in the default colours. The second
// layer is an opaque band (128 x 32) along the ground's top edge: the game
// draws it without blending over the first layer, which shows below it.

#include <cmath>
#include <cstdint>
#include <functional>

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// Draws the tileable level art with cairo and appends it as recipes to the caller's lists. Each
// painter starts with an opaque base and lays translucent shapes over it in fixed coordinates, so
// order within a painter decides the look. Two tables turn an id, counted from 1, into its
// painters; backgrounds() and grounds() wrap these into repeating textures, and
// levelArtThumbnails() runs the same painters scaled down. The cairo context is the only state the
// painters share, so settings such as the fill rule or line width last until changed or restored.
constexpr double kPi = 3.14159265358979323846;
constexpr double kBg = 512;
constexpr double kGround = 128;
constexpr double kBand = 32;
constexpr int kBackgrounds = 13;
constexpr int kGrounds = 11;
constexpr int kFirstTwoLayerGround = 8;

// A small deterministic generator, so every build draws the same picture.
class Dice {
  public:
    // The unsigned product wraps modulo 2^32, which is well defined. It spreads small neighbouring
    // seeds far apart, and the + 1 gives even seed 0 a non-zero start.
    explicit Dice(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    double next() {
        s_ = s_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped. The remaining 24 bits divided by 2^24 give a value from 0 up to, but not
        // including, 1.
        return (s_ >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t s_;
};

// Filling uses up the current path, so a shape that also needs an outline has to be built a second
// time before the stroke.
void fillGrey(cairo_t* cr, double tone, double alpha = 1) {
    cairo_set_source_rgba(cr, tone, tone, tone, alpha);
    cairo_fill(cr);
}

// Draws `paint` three times a period apart, so shapes crossing an edge come back on the other.
void wrapped(cairo_t* cr, double period, const std::function<void()>& paint) {
    // A disc at x = 500 with radius 40 ends at 540 in a 512 period; its copy at -512 is centred on
    // -12 and shows the missing part from 0 to 28. One copy on each side is enough as long as a
    // shape reaches less than a period past the edge.
    for (double dx : {-period, 0.0, period}) {
        // Saving around each copy stops the shifts from adding up. Cairo does not save the path
        // with the rest of the state, so `paint` has to fill or stroke what it builds.
        cairo_save(cr);
        cairo_translate(cr, dx, 0);
        paint();
        cairo_restore(cr);
    }
}

// Paints the whole canvas opaque, so it must come first in a background. The tone changes only
// with height, so it cannot show a seam.
void skyGradient(cairo_t* cr, double top, double bottom) {
    draw::setVerticalGradient(cr, 0, kBg, Rgba{top, top, top, 1}, Rgba{bottom, bottom, bottom, 1});
    cairo_paint(cr);
}

// --- Backgrounds.

void bgBlocks(cairo_t* cr) {
    skyGradient(cr, 0.92, 0.62);
    Dice d(1);
    constexpr double s = 64;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            // Lower rows vary less and stay darker: the top row reaches at most 0.95, the bottom
            // one (j = 7) at most 0.6 + 0.35 * 0.3 = 0.705. The tone is drawn outside the
            // callback, so the three copies of a block match.
            double tone = 0.6 + 0.35 * d.next() * (1 - j / 10.0);
            // Odd rows shift by half a block, as in brickwork. Their last block starts at 480 and
            // ends at 544, so 32 units of it come back on the left.
            double x = i * s + (j % 2) * s / 2;
            wrapped(cr, kBg, [&] {
                draw::roundedRect(cr, Rect{x + 3, j * s + 3, s - 6, s - 6}, 6);
                fillGrey(cr, tone, 0.55);
                draw::roundedRect(cr, Rect{x + 9, j * s + 9, s - 18, s - 18}, 3);
                cairo_set_line_width(cr, 2);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
                cairo_stroke(cr);
            });
        }
}

void bgRays(cairo_t* cr) {
    skyGradient(cr, 0.95, 0.55);
    constexpr int kRays = 16;  // even spacing across the period keeps the seam invisible
    for (int i = 0; i < kRays; ++i) {
        double x = i * kBg / kRays;
        wrapped(cr, kBg, [&] {
            poly(cr, {{x - 8, 0}, {x + 8, 0}, {x + 90, kBg}, {x + 30, kBg}});
            // An even number of rays keeps the bright and dim alternation going across the seam:
            // ray 15 is dim and its neighbour there, ray 0, is bright.
            fillGrey(cr, 1, i % 2 ? 0.2 : 0.32);
        });
    }
    // The glow is centred on the width, so although its radius of 300 reaches past both edges, it
    // is equally strong at each and needs no wrapping.
    draw::setRadialGradient(cr, Point{kBg / 2, 40}, 300, Rgba{1, 1, 1, 0.35}, Rgba{1, 1, 1, 0});
    cairo_paint(cr);
}

void bgBokeh(cairo_t* cr) {
    skyGradient(cr, 0.85, 0.5);
    Dice d(3);
    for (int i = 0; i < 46; ++i) {
        // The declarators are evaluated from left to right, so x, y and r take their numbers in a
        // fixed order. An added, removed or moved draw changes the picture from that point on.
        double x = d.range(0, kBg), y = d.range(0, kBg), r = d.range(14, 70);
        double a = d.range(0.08, 0.26);
        wrapped(cr, kBg, [&] {
            disc(cr, x, y, r);
            fillGrey(cr, 1, a);
            disc(cr, x, y, r);
            cairo_set_line_width(cr, 2.5);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_stroke(cr);
        });
    }
}

void bgHexagons(cairo_t* cr) {
    skyGradient(cr, 0.9, 0.58);
    Dice d(4);
    // Columns 64 apart tile the 512 period exactly.
    const double cw = 64, r = cw / std::sqrt(3.0) * 1.0,
                 rowH = cw * std::sqrt(3.0) / 2 * 0.5 * 2 / std::sqrt(3.0);
    (void)rowH;
    // With r = 64 / sqrt(3), about 36.95, the centres in a row are 64 apart and the rows 1.5 r
    // apart, about 55.4, which is the spacing of a honeycomb. The r - 3 used for drawing leaves
    // the gaps between cells.
    const double dy = r * 1.5;
    for (int j = -1; j * dy < kBg + r; ++j)
        for (int i = 0; i < 8; ++i) {
            // Row -1 is shifted like the other odd rows, because -1 % 2 is -1 in C++ and so counts
            // as true.
            double x = i * cw + (j % 2 ? cw / 2 : 0), y = j * dy;
            double tone = d.range(0.62, 1.0);
            wrapped(cr, kBg, [&] {
                draw::polygonPath(cr, Point{x, y}, r - 3, 6, 0);
                fillGrey(cr, tone, 0.35);
                draw::polygonPath(cr, Point{x, y}, r - 3, 6, 0);
                cairo_set_line_width(cr, 2);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
                cairo_stroke(cr);
            });
        }
}

void bgSkyline(cairo_t* cr) {
    skyGradient(cr, 0.95, 0.7);
    Dice d(5);
    const double tones[] = {0.82, 0.68, 0.52};
    // Layers go from back to front, each darker and lower than the one before, and opaque so that
    // it hides what stands behind it.
    for (int layer = 0; layer < 3; ++layer) {
        double x = 0, base = kBg;
        while (x < kBg) {
            // Tower tops lie between y = 92 and 272 in the back layer (512 - h - 120) and between
            // 292 and 472 in the front one, where h is 80 smaller and nothing more is taken off.
            double w = d.range(30, 62), h = d.range(120, 300) - layer * 40;
            if (x + w > kBg) w = kBg - x;  // the last tower ends at the seam
            double top = base - h - (2 - layer) * 60;
            double bx = x;
            wrapped(cr, kBg, [&] {
                rect(cr, bx, top, w - 2, kBg - top);
                fillGrey(cr, tones[layer]);
                // The windows are placed after the tower's own fill, which would otherwise cover
                // them, and get brighter towards the front layer.
                for (double wy = top + 10; wy < kBg - 12; wy += 18)
                    for (double wx = bx + 6; wx < bx + w - 10; wx += 12) rect(cr, wx, wy, 5, 8);
                fillGrey(cr, 1, 0.18 + 0.08 * layer);
            });
            x += w;
        }
    }
}

// A ridge line as a sum of sines whose periods divide the width, so it joins at the seam.
double ridge(double x, double base, double amp, int seed) {
    double y = base;
    // The factor k + seed % 3 is a whole number of cycles across 512, so x = 0 and x = 512 give
    // the same height; seed 2 runs 3, 4, 5 and 6 cycles. Since the amplitudes are amp / k, the
    // line stays within about 2.08 * amp of `base`.
    for (int k = 1; k <= 4; ++k) y += amp / k * std::sin(2 * kPi * x * (k + seed % 3) / kBg + seed * 1.7 + k);
    return y;
}

void bgMountains(cairo_t* cr) {
    skyGradient(cr, 0.98, 0.72);
    const double tones[] = {0.86, 0.72, 0.58, 0.46};
    for (int layer = 0; layer < 4; ++layer) {
        cairo_move_to(cr, 0, kBg);
        // The loop includes x = 512, so the ridge reaches the right edge at the height it had on
        // the left. Stopping at 508 would end it in a slope down to the corner.
        for (int x = 0; x <= int(kBg); x += 4)
            cairo_line_to(cr, x, ridge(x, 220 + layer * 75, 60 - layer * 8, layer + 2));
        cairo_line_to(cr, kBg, kBg);
        cairo_close_path(cr);
        fillGrey(cr, tones[layer]);
    }
}

void bgStripes(cairo_t* cr) {
    skyGradient(cr, 0.9, 0.6);
    // Stripes move 512 sideways over the full height, so the one starting at k = -512 enters at
    // the bottom left corner. The pitch of 64 goes into 512 eight times, so the pattern repeats
    // without wrapped().
    for (double k = -kBg; k < 2 * kBg; k += 64) {
        poly(cr, {{k, 0}, {k + 28, 0}, {k + 28 + kBg, kBg}, {k + kBg, kBg}});
        fillGrey(cr, 1, 0.24);
        poly(cr, {{k + 36, 0}, {k + 40, 0}, {k + 40 + kBg, kBg}, {k + 36 + kBg, kBg}});
        fillGrey(cr, 1, 0.22);
    }
}

void bgTriangles(cairo_t* cr) {
    skyGradient(cr, 0.88, 0.6);
    Dice d(8);
    const double s = 64, h = 64;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 16; ++i) {
            double x = i * s / 2 - (j % 2) * s / 2, y = j * h;
            // The parity flips with each row just as the shift in x does, so upward triangles
            // start at multiples of 64 in every row: i = 0, j = 0 and i = 1, j = 1 both give x = 0
            // and `up`.
            bool up = (i + j) % 2 == 0;
            double tone = d.range(0.55, 1.0);
            wrapped(cr, kBg, [&] {
                if (up)
                    poly(cr, {{x, y + h}, {x + s / 2, y}, {x + s, y + h}});
                else
                    poly(cr, {{x, y}, {x + s, y}, {x + s / 2, y + h}});
                fillGrey(cr, tone, 0.3);
            });
        }
}

void bgClouds(cairo_t* cr) {
    skyGradient(cr, 0.8, 0.98);
    Dice d(9);
    for (int band = 0; band < 4; ++band) {
        double y = 120 + band * 110;
        double tone = 1 - band * 0.08;
        for (int i = 0; i < 14; ++i) {
            double x = i * kBg / 14 + d.range(-10, 10), r = d.range(28, 54);
            wrapped(cr, kBg, [&] {
                disc(cr, x, y + d.range(-6, 6) * 0 + (i % 2) * 12, r);
                fillGrey(cr, tone, 0.45);
            });
        }
        // A haze from just below the puffs down past the bottom edge gives the band its body. The
        // hazes overlap, so lower parts of the picture lie under more of them.
        rect(cr, 0, y + 30, kBg, kBg);
        fillGrey(cr, tone, 0.25);
    }
}

void bgCircuit(cairo_t* cr) {
    skyGradient(cr, 0.86, 0.56);
    Dice d(10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 26; ++i) {
        // Start points and lengths are rounded to a grid of 16, so traces line up with each other;
        // 210 becomes 13 * 16 = 208.
        double x = std::round(d.range(0, kBg) / 16) * 16, y = std::round(d.range(0, kBg) / 16) * 16;
        // A trace reaches at most 128 + 96 = 224 sideways, well under a period, so wrapped()
        // covers it. The second leg uses len2 in both directions and so runs at 45 degrees.
        double len1 = std::round(d.range(2, 8)) * 16, len2 = std::round(d.range(1, 6)) * 16;
        bool right = d.next() < 0.5;
        wrapped(cr, kBg, [&] {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + (right ? len1 : -len1), y);
            cairo_line_to(cr, x + (right ? len1 + len2 : -len1 - len2), y + len2);
            cairo_set_line_width(cr, 5);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
            cairo_stroke(cr);
            disc(cr, x, y, 7);
            fillGrey(cr, 1, 0.4);
            disc(cr, x + (right ? len1 + len2 : -len1 - len2), y + len2, 5);
            fillGrey(cr, 1, 0.4);
        });
    }
}

void bgStars(cairo_t* cr) {
    skyGradient(cr, 0.62, 0.35);
    Dice d(11);
    for (int i = 0; i < 160; ++i) {
        double x = d.range(0, kBg), y = d.range(0, kBg), r = d.range(0.8, 2.6);
        wrapped(cr, kBg, [&] {
            disc(cr, x, y, r);
            fillGrey(cr, 1, d.range(0.4, 0.95));
        });
    }
    // A ringed planet, well inside the edges.
    disc(cr, 330, 180, 70);
    // The gradient spans exactly the planet's height, 180 - 70 to 180 + 70.
    draw::setVerticalGradient(cr, 110, 250, Rgba{1, 1, 1, 1}, Rgba{0.6, 0.6, 0.6, 1});
    cairo_fill(cr);
    ellipse(cr, 330, 180, 118, 22);
    ellipse(cr, 330, 180, 92, 13);
    // Both ellipses are in one path, and the even-odd rule leaves the inner one empty, which makes
    // a ring. The rule stays set on the context, so it is put back afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillGrey(cr, 0.95, 0.7);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void bgWaves(cairo_t* cr) {
    skyGradient(cr, 0.95, 0.6);
    for (int band = 0; band < 7; ++band) {
        double base = 90 + band * 62;
        cairo_move_to(cr, 0, kBg);
        for (int x = 0; x <= int(kBg); x += 4)
            cairo_line_to(cr, x, base + 18 * std::sin(2 * kPi * x * (2 + band % 2) / kBg + band));
        cairo_line_to(cr, kBg, kBg);
        cairo_close_path(cr);
        // Each wave is filled down to the bottom, so the translucent layers add up and the picture
        // brightens downwards against the darkening gradient. The alpha grows from 0.16 to 0.34.
        fillGrey(cr, 1, 0.16 + 0.03 * band);
    }
}

void bgPillars(cairo_t* cr) {
    skyGradient(cr, 0.92, 0.58);
    for (int i = 0; i < 4; ++i) {
        double x = i * 128 + 24;
        rect(cr, x, 150, 80, kBg);
        fillGrey(cr, 0.86, 0.6);
        rect(cr, x - 10, 150, 100, 18);
        fillGrey(cr, 1, 0.55);
        // The limit lets through four grooves, at x + 14, 32, 50 and 68; the last ends at x + 74,
        // inside the shaft of 80.
        for (double fx = x + 14; fx < x + 74; fx += 18) {
            rect(cr, fx, 176, 6, kBg);
            fillGrey(cr, 0.6, 0.35);
        }
        // An arch between this pillar and the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 104, 150, 40, kPi, 2 * kPi);
        cairo_set_line_width(cr, 14);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_stroke(cr);
    }
}

using Painter = void (*)(cairo_t*);
// The position decides the id: entry 0 becomes game_bg_01_001.png. Reordering the table would
// change which picture a level's number shows.
constexpr Painter kBackgroundPainters[kBackgrounds] = {
    bgBlocks,    bgRays,   bgBokeh,   bgHexagons, bgSkyline, bgMountains, bgStripes,
    bgTriangles, bgClouds, bgCircuit, bgStars,    bgWaves,   bgPillars};

// --- Grounds: the top edge is the floor; 90 of the 128 points show.

void groundBase(cairo_t* cr, double top = 1.0, double bottom = 0.5) {
    draw::setVerticalGradient(cr, 0, 100, Rgba{top, top, top, 1}, Rgba{bottom, bottom, bottom, 1});
    cairo_paint(cr);
}

void edgeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double tone, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, tone, tone, tone, 1);
    cairo_stroke(cr);
}

void gBlock(cairo_t* cr) {
    groundBase(cr);
    draw::roundedRect(cr, Rect{4, 4, 120, 120}, 6);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.6);
    cairo_stroke(cr);
    draw::roundedRect(cr, Rect{14, 14, 100, 100}, 3);
    // The line width of 3 set for the outer frame still applies here.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_stroke(cr);
}

void gBricks(cairo_t* cr) {
    groundBase(cr, 0.95, 0.5);
    for (int row = 0; row < 4; ++row) {
        double y = row * 32, off = row % 2 ? 32 : 0;
        edgeLine(cr, 0, y + 1, 128, y + 1, 0.35, 2.5);
        // Even rows draw a joint at both 0 and 128. Each shows only the half of its width that
        // lies inside the tile, and the halves meet when tiles stand side by side.
        for (double x = off; x <= 128; x += 64) edgeLine(cr, x, y, x, y + 32, 0.35, 2.5);
    }
}

void gHatch(cairo_t* cr) {
    groundBase(cr, 0.9, 0.5);
    for (double k = -128; k < 256; k += 32) {
        poly(cr, {{k, 0}, {k + 12, 0}, {k + 140, 128}, {k + 128, 128}});
        fillGrey(cr, 1, 0.22);
    }
    edgeLine(cr, 0, 2, 128, 2, 1, 3);
}

void gDots(cairo_t* cr) {
    groundBase(cr, 0.92, 0.45);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            disc(cr, 16 + 32 * i + (j % 2) * 16, 16 + 32 * j, 9 - j * 1.2);
            fillGrey(cr, 1, 0.28);
        }
    // The dots of the offset rows that cross the right edge come back at the left.
    for (int j = 1; j < 4; j += 2) {
        // Height and radius must match those of the offset rows above, or the two halves of a dot
        // would not fit together.
        disc(cr, 0, 16 + 32 * j, 9 - j * 1.2);
        fillGrey(cr, 1, 0.28);
    }
}

void gRocks(cairo_t* cr) {
    groundBase(cr, 0.88, 0.48);
    Dice d(5);
    for (int i = 0; i < 9; ++i) {
        double x = d.range(0, 128), y = d.range(8, 110), r = d.range(10, 20);
        // next() stays below 1, so this gives 5, 6 or 7 sides.
        int sides = 5 + int(d.next() * 3);
        double rot = d.range(0, kPi);
        double tone = d.range(0.55, 1);
        wrapped(cr, kGround, [&] {
            draw::polygonPath(cr, Point{x, y}, r, sides, rot);
            fillGrey(cr, tone, 0.45);
        });
    }
    edgeLine(cr, 0, 1.5, 128, 1.5, 1, 3);
}

void gPlanks(cairo_t* cr) {
    groundBase(cr, 0.95, 0.55);
    for (double x : {0.0, 32.0, 64.0, 96.0}) {
        edgeLine(cr, x + 1, 0, x + 1, 128, 0.35, 2.5);
        for (double y : {20.0, 84.0}) {
            disc(cr, x + 16, y, 2.4);
            fillGrey(cr, 0.4);
        }
    }
}

void gZigzag(cairo_t* cr) {
    groundBase(cr, 0.9, 0.5);
    for (int row = 0; row < 4; ++row) {
        double y = 18 + row * 28;
        cairo_move_to(cr, 0, y);
        // Four teeth of 32 fill the tile, and the line starts and ends at the same height y, so it
        // carries on into the next tile.
        for (int k = 0; k < 4; ++k) {
            cairo_line_to(cr, k * 32 + 16, y + 12);
            cairo_line_to(cr, k * 32 + 32, y);
        }
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3 - row * 0.05);
        cairo_stroke(cr);
    }
}

// Two-layer grounds: a base in the first colour...
void gBaseSquares(cairo_t* cr) {
    groundBase(cr, 1, 0.55);
    for (double x : {0.0, 64.0})
        for (double y : {0.0, 64.0}) {
            draw::roundedRect(cr, Rect{x + 3, y + 3, 58, 58}, 4);
            cairo_set_line_width(cr, 2);
            cairo_set_source_rgba(cr, 0.4, 0.4, 0.4, 0.5);
            cairo_stroke(cr);
        }
}
void gBaseSmooth(cairo_t* cr) {
    groundBase(cr, 1, 0.45);
}

// ...and a band in the second colour along the top, opaque in every pixel.
void bandBase(cairo_t* cr, double top, double bottom) {
    // Only the strip is filled, not the whole canvas, because the thumbnails run this over a
    // finished base tile.
    rect(cr, 0, 0, kGround, kBand);
    draw::setVerticalGradient(cr, 0, kBand, Rgba{top, top, top, 1}, Rgba{bottom, bottom, bottom, 1});
    cairo_fill(cr);
}
// Comes last in the band painters, since their patterns may reach down to the edge and would cover
// the line.
void bandLowerEdge(cairo_t* cr) {
    rect(cr, 0, kBand - 2, kGround, 2);
    fillGrey(cr, 0.55);
}
void gBandTeeth(cairo_t* cr) {
    bandBase(cr, 1, 0.8);
    for (double x = 0; x < kGround; x += 16) poly(cr, {{x, 14}, {x + 16, 14}, {x + 8, 26}});
    fillGrey(cr, 0.62);
    bandLowerEdge(cr);
}
void gBandDiagonal(cairo_t* cr) {
    bandBase(cr, 0.85, 0.75);
    // The slant equals the band's height. The stripe from 96 leaves at the bottom between 128 and
    // 140, and the one from -32 enters there between 0 and 12, so tiles join.
    for (double k = -kBand; k < kGround; k += 32) {
        poly(cr, {{k, 0}, {k + 12, 0}, {k + 12 + kBand, kBand}, {k + kBand, kBand}});
        fillGrey(cr, 1);
    }
    bandLowerEdge(cr);
}
void gBandRings(cairo_t* cr) {
    bandBase(cr, 0.8, 0.7);
    for (double x = 16; x < kGround; x += 32) {
        disc(cr, x, 15, 10);
        disc(cr, x, 15, 6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillGrey(cr, 1);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    bandLowerEdge(cr);
}
void gBandRails(cairo_t* cr) {
    bandBase(cr, 0.9, 0.8);
    for (double y : {5.0, 22.0}) {
        rect(cr, 0, y, kGround, 4);
        fillGrey(cr, 1);
    }
    for (double x = 0; x < kGround; x += 32) {
        // The ties fill exactly the space between the rails, from 9, where the upper one ends, to
        // 22, where the lower one starts.
        rect(cr, x + 14, 9, 4, 13);
        fillGrey(cr, 0.62);
    }
    bandLowerEdge(cr);
}

struct GroundDesign {
    Painter base;
    Painter band;  // none for one-layer grounds
};

// Entry 0 is ground 1. A band must be present from entry 7 on, because grounds() goes by
// kFirstTwoLayerGround while the thumbnails test the pointer; the two have to agree.
constexpr GroundDesign kGroundDesigns[kGrounds] = {
    {gBlock, nullptr},         {gBricks, nullptr},         {gHatch, nullptr},
    {gDots, nullptr},          {gRocks, nullptr},          {gPlanks, nullptr},
    {gZigzag, nullptr},        {gBaseSquares, gBandTeeth}, {gBaseSmooth, gBandDiagonal},
    {gBaseSmooth, gBandRings}, {gBricks, gBandRails},
};

TextureRecipe texture(const std::string& name, double width, double height, Painter paint, bool hdToo) {
    TextureRecipe t;
    // The callback holds its own copy of the function pointer, so it stays valid after this
    // function returns. It ignores the rectangle it is given, as painters use their own fixed
    // coordinates.
    t.frame = makeFrame(
        name, width, height, [paint](cairo_t* cr, Rect) { paint(cr); }, false);
    t.repeats = true;
    t.hdToo = hdToo;
    return t;
}

// A thumbnail: the picture fitted into a rounded frame, tinted in its default colour.
void thumbnail(cairo_t* cr, Rect r, double sourceSize, double visible, Rgba tint,
               const std::function<void(cairo_t*)>& paint) {
    draw::roundedRect(cr, r.inset(0.5), 5);
    draw::setColour(cr, palette::kInk);
    cairo_fill(cr);
    Rect in = r.inset(2.2);
    // The outer save holds the rounded clip until the end; the inner one holds only the move and
    // scale, so the tint and the shine are still clipped but work in frame coordinates.
    cairo_save(cr);
    draw::roundedRect(cr, in, 3.5);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, in.x, in.y);
    // Scales so that `visible` units fill the height, and the clip cuts the rest. For a ground
    // with in.h = 36, k is 36 / 96 = 0.375, so the 128 tile becomes 48 tall and loses its lowest
    // quarter.
    double k = in.h / visible;
    cairo_scale(cr, k, k);
    paint(cr);
    (void)sourceSize;
    cairo_restore(cr);
    // Multiplying turns white into the full tint and leaves black black, so the greys become
    // shades of one colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    draw::setColour(cr, tint);
    cairo_paint(cr);
    // The shine needs normal blending, as white multiplied in would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    draw::setVerticalGradient(cr, in.y, in.cy(), Rgba{1, 1, 1, 0.25}, Rgba{1, 1, 1, 0});
    cairo_paint(cr);
    cairo_restore(cr);
}

std::string name(const char* pattern, int id) {
    char buf[64];
    // The pattern must take exactly one int. Names longer than 63 characters would be cut off, not
    // overflow the buffer.
    std::snprintf(buf, sizeof buf, pattern, id);
    return buf;
}

}  // namespace

void backgrounds(std::vector<TextureRecipe>& out) {
    for (int id = 1; id <= kBackgrounds; ++id)
        out.push_back(
            texture(name("game_bg_%02d_001.png", id), kBg, kBg, kBackgroundPainters[id - 1], false));
}

void grounds(std::vector<TextureRecipe>& out) {
    for (int id = 1; id <= kGrounds; ++id) {
        const GroundDesign& g = kGroundDesigns[id - 1];
        out.push_back(texture(name("groundSquare_%02d_001.png", id), kGround, kGround, g.base, true));
        // One-layer grounds have no band painter, so they must not get a second texture: its
        // callback would call a null pointer.
        if (id >= kFirstTwoLayerGround)
            out.push_back(texture(name("groundSquare_%02d_2_001.png", id), kGround, kBand, g.band, true));
    }
}

void levelArtThumbnails(std::vector<FrameRecipe>& out) {
    constexpr double kThumb = 40;
    for (int id = 1; id <= kBackgrounds; ++id) {
        // Copied into the callback by value, so the callback does not depend on the loop's
        // variables.
        Painter p = kBackgroundPainters[id - 1];
        out.push_back(makeFrame(name("bgIcon_%02d_001.png", id), kThumb, kThumb, [p](cairo_t* cr, Rect r) {
            thumbnail(cr, r, kBg, kBg, hex(0x287dff), [p](cairo_t* c) { p(c); });
        }));
    }
    for (int id = 1; id <= kGrounds; ++id) {
        GroundDesign g = kGroundDesigns[id - 1];
        out.push_back(makeFrame(name("gIcon_%02d_001.png", id), kThumb, kThumb, [g](cairo_t* cr, Rect r) {
            thumbnail(cr, r, kGround, 96, hex(0x0066ff), [g](cairo_t* c) {
                g.base(c);
                if (g.band) {
                    // The second layer in a lighter tone, as the default second colour shows it.
                    cairo_push_group(c);
                    // The band is drawn into a group and then faded as a whole. Fading its shapes
                    // one by one would let the band's own base show through its pattern. At 0.8, a
                    // fifth of the ground below still shows.
                    g.band(c);
                    cairo_pop_group_to_source(c);
                    cairo_paint_with_alpha(c, 0.8);
                }
            });
        }));
    }
}

}  // namespace art::icons
