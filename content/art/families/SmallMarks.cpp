// Small marks set beside numbers and in bars: the star and the user coins
// under a level's difficulty face, the coin beside a price, and the divider
// between the editor bar's groups of buttons.

#include "../Draw.h"
#include "../Glyphs.h"
#include "Families.h"

namespace art::families {

namespace {

// The star under a face sits left of its count at scale 0.4; about a third of
// the face's width.
constexpr double kSmallStar = 14;
// Up to three user coins stand 10 points apart and may touch.
constexpr double kSmallCoin = 11;
// Shown at scale 0.4 beside a gold number of about 27 points.
constexpr double kPriceCoin = 44;
// Spans most of the 90-point editor bar.
constexpr double kDividerWidth = 6, kDividerHeight = 80;

// The user coin is tinted by the game (white, grey, orange, brown): a light
// silver disc whose star stays a shade darker under any tint.
void paintUserCoin(cairo_t* cr, Rect r) {
    Point c = r.centre();
    double radius = r.w / 2 - 0.5;
    draw::discFace(cr, c, radius, draw::Face{palette::kWhite, hex(0xc4ccd8), palette::kInk, 1.2, 0.5, 0.15});
    cairo_new_path(cr);
    draw::starPath(cr, Point{c.x, c.y + 0.3}, radius * 0.58, radius * 0.26, 5);
    draw::setColour(cr, hex(0x9aa4b4));
    cairo_fill(cr);
}

// The price coin: a gold disc with a milled rim and a gem, unlike the
// level's secret coins, which carry a star.
void paintPriceCoin(cairo_t* cr, Rect r) {
    Point c = r.centre();
    double radius = r.w / 2 - 1.5;
    draw::discFace(cr, c, radius,
                   draw::Face{palette::kGoldLight, palette::kGoldDeep, palette::kInk, 3, 0.5, 0.2});
    cairo_new_path(cr);
    draw::circle(cr, c, radius * 0.74);
    cairo_set_line_width(cr, 2);
    draw::setColour(cr, palette::kGoldDeep.withAlpha(0.8));
    cairo_stroke(cr);
    cairo_new_path(cr);
    draw::polygonPath(cr, c, radius * 0.46, 4, 0);
    draw::setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    draw::setVerticalGradient(cr, c.y - radius * 0.46, c.y + radius * 0.46, palette::kWhite, palette::kGold);
    cairo_fill(cr);
    // The gem's facet line catches the light.
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - radius * 0.46, c.y);
    cairo_line_to(cr, c.x + radius * 0.46, c.y);
    cairo_set_line_width(cr, 1.2);
    draw::setColour(cr, palette::kGoldDeep.withAlpha(0.7));
    cairo_stroke(cr);
}

// A groove in the bar: an ink line with a light edge, fading at both ends.
void paintDivider(cairo_t* cr, Rect r) {
    auto fadeDown = [&](Rgba c) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, r.y, 0, r.bottom());
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.2, c.r, c.g, c.b, c.a);
        cairo_pattern_add_color_stop_rgba(p, 0.8, c.r, c.g, c.b, c.a);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
    };
    cairo_rectangle(cr, r.cx() - 1.5, r.y, 2, r.h);
    fadeDown(palette::kInk.withAlpha(0.75));
    cairo_fill(cr);
    cairo_rectangle(cr, r.cx() + 0.5, r.y, 1.2, r.h);
    fadeDown(hex(0xffffff, 0.4));
    cairo_fill(cr);
}

}  // namespace

void smallMarks(std::vector<FrameRecipe>& out) {
    out.push_back(makeFrame("star_small01_001.png", kSmallStar, kSmallStar, [](cairo_t* cr, Rect r) {
        GlyphStyle s;
        s.outline = 0.2;
        drawGlyph(cr, Glyph::Star, r, s);
    }));
    out.push_back(makeFrame("usercoin_small01_001.png", kSmallCoin, kSmallCoin, paintUserCoin));
    out.push_back(makeFrame("spinItem_coin01_001.png", kPriceCoin, kPriceCoin, paintPriceCoin));
    out.push_back(makeFrame("edit_vLine_001.png", kDividerWidth, kDividerHeight, paintDivider, false));
}

}  // namespace art::families
