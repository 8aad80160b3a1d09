#pragma once
// Shared pieces of the level-object families: how a frame name reads (family,
// variant numbers, which part), the painter tables the families hand in, and
// the three looks that keep objects apart at a glance: solids are light faces
// with a bold ink rim and a texture, hazards are dark and pointed with a white
// edge, decoration is soft white without ink. Tinted objects stay white or grey.

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "../Draw.h"
#include "../Geometry.h"

namespace art::families::objects {

enum class Part { Main, Color, Shine, Back };

struct ObjectFrame {
    std::string name;       // "block006_color_02_001.png"
    std::vector<int> nums;  // the two-digit numbers of the stem, in order: {6, 2}
    Part part = Part::Main;
    int index = 1;  // the trailing number: 1, or the animation frame
    int variant() const { return nums.empty() ? 1 : nums.back(); }
    int first() const { return nums.empty() ? 1 : nums.front(); }
    bool has(std::string_view word) const { return name.find(word) != std::string::npos; }
};

ObjectFrame parseFrame(const std::string& name);

using Painter = void (*)(cairo_t*, Rect, const ObjectFrame&);
struct PainterEntry {
    std::string_view prefix;  // the longest matching prefix of a frame name wins
    Painter paint;
    bool tile = false;  // extrude the edges: tiles laid side by side show no seam
};

void blockPainters(std::vector<PainterEntry>& out);
void hazardPainters(std::vector<PainterEntry>& out);
void interactivePainters(std::vector<PainterEntry>& out);
void decorationPainters(std::vector<PainterEntry>& out);
void firePainters(std::vector<PainterEntry>& out);
void monsterPainters(std::vector<PainterEntry>& out);

// The painter for a frame name, or null when no family draws it.
const PainterEntry* findPainter(std::string_view name);

// Sides of a tile, for edge masks.
enum Side : int { kTop = 1, kRight = 2, kBottom = 4, kLeft = 8, kAll = 15 };

namespace look {
constexpr Rgba kSolidTop = hex(0xffffff);
constexpr Rgba kSolidBottom = hex(0xc4cad6);
constexpr Rgba kGrain = hex(0x7d8598, 0.55);
constexpr Rgba kHazardTop = hex(0x5b6274);
constexpr Rgba kHazardBottom = hex(0x14161e);
constexpr Rgba kDeco = hex(0xffffff, 0.9);
constexpr Rgba kDecoSoft = hex(0xffffff, 0.45);
constexpr double kRim = 2;
}  // namespace look

// Paths and strokes shared by the families.
void strokeLine(cairo_t* cr, Point a, Point b, double width, Rgba colour);
void fillPath(cairo_t* cr, Rgba colour);
void fillVertical(cairo_t* cr, Rect r, Rgba top, Rgba bottom);
// A right triangle rising to the right, filling `r` below its diagonal.
void slopePath(cairo_t* cr, Rect r);
// A row of `count` spikes standing on the bottom of `r`.
void spikeRowPath(cairo_t* cr, Rect r, int count);
// A disc with `teeth` triangular teeth around it.
void toothedDiscPath(cairo_t* cr, Point c, double inner, double outer, int teeth, double twist);
// Draws `paint` clipped to the top left quarter (or the left half) of `r`,
// for frames the game repeats mirrored to make the whole disc.
void clipQuarter(cairo_t* cr, Rect r);
void clipHalf(cairo_t* cr, Rect r);
// A white halo of the frame `base`'s silhouette, centred in `r`: the game
// tints it and draws it additively behind the object.
void paintHalo(cairo_t* cr, Rect r, std::string_view base);

}  // namespace art::families::objects
