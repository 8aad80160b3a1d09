// Arrows, check boxes and the creator hub's tiles. Arrows point left; the
// game mirrors them for the other way. The page arrow alone points right.

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

struct ArrowRow {
    const char* name;
    double w, h;
    Glyph glyph;
    Rgba fill;
};

const ArrowRow kArrows[] = {
    {"ZV_arrow_01_001.png", 44, 40, Glyph::ArrowLeft, palette::kGreen},     // back, in screen corners
    {"ZV_arrow_02_001.png", 34, 58, Glyph::ChevronLeft, palette::kWhite},   // pages of a list
    {"ZV_arrow_03_001.png", 38, 34, Glyph::ArrowLeft, palette::kCyan},      // back, on drop-down panels
    {"navArrowBtn_001.png", 34, 58, Glyph::ChevronRight, palette::kGreen},  // next page of the level pages
};

// A tall chevron fills its frame rather than a square.
void paintArrow(cairo_t* cr, Rect r, const ArrowRow& a) {
    GlyphStyle s;
    s.fill = a.fill;
    s.outline = 0.15;
    cairo_save(cr);
    double side = std::min(r.w, r.h);
    cairo_translate(cr, r.cx(), r.cy());
    cairo_scale(cr, r.w / side, r.h / side);
    drawGlyph(cr, a.glyph, Rect{-side / 2, -side / 2, side, side}, s);
    cairo_restore(cr);
}

void paintCheckBox(cairo_t* cr, Rect r, bool on) {
    draw::roundedFace(cr, r.inset(1), 7,
                      draw::Face{hex(0x3a4466), hex(0x161c36), palette::kInk, 2, 0.25, 0.1});
    if (!on) return;
    GlyphStyle s;
    s.fill = palette::kGreen;
    drawGlyph(cr, Glyph::Check, r.inset(3), s);
}

struct TileRow {
    const char* name;
    const char* word;
    Hue hue;
    Glyph glyph;
};

const TileRow kHubTiles[] = {
    {"ZV_createBtn_001.png", "Create", Hue::Green, Glyph::Hammer},
    {"ZV_savedBtn_001.png", "Saved", Hue::Cyan, Glyph::Folder},
    {"ZV_highscoreBtn_001.png", "Scores", Hue::Pink, Glyph::Crown},
    {"ZV_featuredBtn_001.png", "Featured", Hue::Orange, Glyph::Star},
    {"ZV_mapPacksBtn_001.png", "Map Packs", Hue::Violet, Glyph::Layers},
    {"ZV_searchBtn_001.png", "Search", Hue::Blue, Glyph::Search},
};

constexpr double kHubTile = 104;

void paintHubTile(cairo_t* cr, Rect r, const TileRow& t) {
    draw::roundedFace(cr, r, 18, hueFace(t.hue, 3));
    double g = r.w * 0.5;
    drawGlyph(cr, t.glyph, Rect{r.cx() - g / 2, r.y + r.h * 0.12, g, g});
    LetteringStyle s;
    s.outlineWidth = 2;
    s.shadow = 1.2;
    drawLettering(cr, t.word, r.cx(), r.bottom() - r.h * 0.2, r.h * 0.17, r.w - 14, s);
}

}  // namespace

void navigation(std::vector<FrameRecipe>& out) {
    for (const ArrowRow& a : kArrows) {
        out.push_back(
            makeFrame(a.name, a.w, a.h, [row = a](cairo_t* cr, Rect r) { paintArrow(cr, r, row); }));
    }
    // On and off share one size, so a toggle never jumps; untrimmed for the same reason.
    for (bool on : {false, true}) {
        out.push_back(makeFrame(
            on ? "ZV_checkOn_001.png" : "ZV_checkOff_001.png", 30, 30,
            [on](cairo_t* cr, Rect r) { paintCheckBox(cr, r, on); }, false));
    }
    for (const TileRow& t : kHubTiles) {
        out.push_back(makeFrame(t.name, kHubTile, kHubTile,
                                [row = t](cairo_t* cr, Rect r) { paintHubTile(cr, r, row); }));
    }
}

}  // namespace art::families
