// The 13 waves: small darts pointing along the flight, each with its own
// outline and an inlay in the second colour.

#include "IconFamilies.h"
#include "IconKit.h"

namespace art::icons {

namespace {

// The canvas is square and the darts point to the right. The outlines are mirrored about y = 15,
// half of this size, so a corner moved on one side has to be moved on the other.
constexpr double kSize = 30;

// Both functions only add to the current path; wave does the painting. An inlay has to lie inside
// its outline to be an opening.
struct WaveDesign {
    void (*outline)(cairo_t*);
    void (*inlay)(cairo_t*);  // cut through the dart, the second colour shows
};

// The last point, (10, 15), is the notch in the tail, 5 deep from the back edge at x 5.
void arrowhead(cairo_t* cr) {
    poly(cr, {{5, 6}, {26, 15}, {5, 24}, {10, 15}});
}
void arrowheadInlay(cairo_t* cr) {
    poly(cr, {{11, 11.5}, {19, 15}, {11, 18.5}, {13, 15}});
}

void triangle(cairo_t* cr) {
    poly(cr, {{5, 5.5}, {26.5, 15}, {5, 24.5}});
}
void triangleInlay(cairo_t* cr) {
    poly(cr, {{8.5, 11}, {17.5, 15}, {8.5, 19}});
}

// The notch reaches x 16, past the shoulders at 12, which leaves two arms. The inlay bends the
// same way to stay within them.
void chevron(cairo_t* cr) {
    poly(cr, {{4, 6}, {12, 6}, {26, 15}, {12, 24}, {4, 24}, {16, 15}});
}
void chevronInlay(cairo_t* cr) {
    poly(cr, {{10, 9}, {12, 9}, {21, 15}, {12, 21}, {10, 21}, {18, 15}});
}

void kite(cairo_t* cr) {
    poly(cr, {{3.5, 15}, {12, 7}, {27, 15}, {12, 23}});
}
void kiteInlay(cairo_t* cr) {
    poly(cr, {{9, 15}, {13, 11.5}, {20, 15}, {13, 18.5}});
}

void plane(cairo_t* cr) {
    poly(cr, {{4, 5}, {27, 15}, {4, 25}, {8, 17}, {14, 15}, {8, 13}});
}
// Unlike the other inlays this one is not mirrored: it lies above the centre line, on the upper
// wing.
void planeInlay(cairo_t* cr) {
    poly(cr, {{10, 10.5}, {21, 15}, {15.5, 15}});
}

void needle(cairo_t* cr) {
    poly(cr, {{3, 11}, {16, 9.5}, {27.5, 15}, {16, 20.5}, {3, 19}, {6, 15}});
}
// A slot from y 13.8 to 16.2, centred on 15; the radius is half its height, so the ends are round.
void needleInlay(cairo_t* cr) {
    rounded(cr, 8, 13.8, 12, 2.4, 1.2);
}

// Two curves form the edges and the third hollows the tail, which reaches x 7.75 in the middle: (4
// + 3 * 9 + 3 * 9 + 4) / 8.
void blade(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 4, 5);
    cairo_curve_to(cr, 14, 6, 22, 10, 27, 15);
    cairo_curve_to(cr, 22, 20, 14, 24, 4, 25);
    cairo_curve_to(cr, 9, 20, 9, 10, 4, 5);
    cairo_close_path(cr);
}
void bladeInlay(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 11, 11);
    cairo_curve_to(cr, 16, 12, 19, 13.5, 21, 15);
    cairo_curve_to(cr, 19, 16.5, 16, 18, 11, 19);
    cairo_curve_to(cr, 12.5, 17, 12.5, 13, 11, 11);
    cairo_close_path(cr);
}

// At x 16 the edge jumps from y 13 out to 7, which starts the second head. The inlay sits in that
// front head.
void twin(cairo_t* cr) {
    poly(cr, {{3, 7}, {16, 13}, {16, 7}, {28, 15}, {16, 23}, {16, 17}, {3, 23}, {7, 15}});
}
void twinInlay(cairo_t* cr) {
    poly(cr, {{18.5, 11.5}, {24, 15}, {18.5, 18.5}});
}

void diamondTail(cairo_t* cr) {
    poly(cr, {{2.5, 12}, {9, 12}, {17, 6}, {27.5, 15}, {17, 24}, {9, 18}, {2.5, 18}});
}
void diamondTailInlay(cairo_t* cr) {
    poly(cr, {{14, 15}, {18.5, 11}, {23, 15}, {18.5, 19}});
}

void hook(cairo_t* cr) {
    poly(cr, {{4, 4.5}, {13, 8.5}, {27, 15}, {13, 21.5}, {4, 25.5}, {9, 19}, {9, 11}});
}
// Two separate bars, 6 and then 4 high, shorter towards the nose as the dart narrows.
void hookInlay(cairo_t* cr) {
    rect(cr, 12, 12, 3, 6);
    rect(cr, 16.5, 13, 3, 4);
}

void trident(cairo_t* cr) {
    poly(cr, {{3, 6}, {13, 10}, {14, 6}, {27.5, 15}, {14, 24}, {13, 20}, {3, 24}, {8, 15}});
}
void tridentInlay(cairo_t* cr) {
    poly(cr, {{9, 12.5}, {19, 15}, {9, 17.5}, {11, 15}});
}

void jet(cairo_t* cr) {
    poly(cr, {{3, 9}, {9, 9}, {13, 12}, {27.5, 15}, {13, 18}, {9, 21}, {3, 21}, {6, 15}});
}
// About the largest disc that fits: the slanted edges pass roughly 2.23 from its centre and the
// radius is 2.2.
void jetInlay(cairo_t* cr) {
    disc(cr, 16.5, 15, 2.2);
}

void shard(cairo_t* cr) {
    poly(cr, {{4, 8}, {19, 6}, {27.5, 15}, {19, 24}, {4, 22}, {12, 15}});
}
void shardInlay(cairo_t* cr) {
    poly(cr, {{15, 15}, {19, 10}, {23.5, 15}, {19, 20}});
}

// The position gives the icon its number, and each outline stands beside the inlay made for it.
// Swapping rows changes which dart a number shows.
constexpr WaveDesign kWaves[] = {
    {arrowhead, arrowheadInlay}, {triangle, triangleInlay}, {chevron, chevronInlay},
    {kite, kiteInlay},           {plane, planeInlay},       {needle, needleInlay},
    {blade, bladeInlay},         {twin, twinInlay},         {diamondTail, diamondTailInlay},
    {hook, hookInlay},           {trident, tridentInlay},   {jet, jetInlay},
    {shard, shardInlay},
};
static_assert(std::size(kWaves) == 13);

LayeredIcon wave(const WaveDesign& d) {
    LayeredIcon icon;
    icon.width = icon.height = kSize;
    // The design is copied into each function, so the layers can be drawn after wave has returned.
    icon.silhouette = [d](cairo_t* cr) { d.outline(cr); };
    // Fills the whole outline without the inlay, so there is colour behind the opening whatever
    // its shape.
    icon.second = [d](cairo_t* cr) {
        d.outline(cr);
        solid(cr, 0, kLight, kMid, 5, 25);
    };
    // Outline and inlay go into one path before solid is called; painted one after the other, the
    // inlay would cover the dart and leave no opening.
    icon.main = [d](cairo_t* cr) {
        d.outline(cr);
        d.inlay(cr);
        solid(cr, kRim, kLight, kDeep, 5, 25, true);
    };
    return icon;
}

}  // namespace

// Appends in table order, counting from 1.
void waveIcons(std::vector<FrameRecipe>& out) {
    for (int i = 0; i < int(std::size(kWaves)); ++i)
        addLayered(out, numbered("dart", i + 1), wave(kWaves[i]));
}

}  // namespace art::icons
