// Small pictograms without a button face (row icons, counters, badges), the
// difficulty faces, rank badges and the background and ground thumbnails.

#include <cmath>
#include <cstdio>

#include "../Faces.h"
#include "ButtonBase.h"
#include "Families.h"

namespace art::families {

namespace {

// Appends recipes for small pictures to a caller's list, mostly by walking constant tables.
// interfaceIcons is the entry point: it hands a name, a size and a paint callback to makeFrame for
// every picture, and the drawing code sits in those callbacks, which work from the cairo context
// and rectangle they receive. Plain pictograms go through glyphFrame, while difficulty faces go
// through difficultyFrame to paintDifficulty, which reads a FaceLook. Callbacks that need row data
// hold their own copy of it, so they don't depend on loop variables or parameters that are gone by
// the time they run.
struct IconRow {
    const char* name;
    double side;
    Glyph glyph;
    // An empty value is handed to GlyphStyle::accent as it is. A set one tells apart rows that
    // share a glyph, such as ZV_coinsIcon_001.png and ZV_coinsIcon2_001.png.
    std::optional<Rgba> accent;
};

constexpr double kRowIcon = 22;

// Recipes are appended in row order. A new pictogram needs just a row here, as the loop in
// interfaceIcons covers the whole array.
const IconRow kIcons[] = {
    {"ZV_starsIcon_001.png", kRowIcon, Glyph::Star, {}},
    {"ZV_coinsIcon_001.png", kRowIcon, Glyph::Coin, {}},
    {"ZV_coinsIcon2_001.png", kRowIcon, Glyph::Coin, palette::kSilver},
    {"ZV_coinsIcon_gray_001.png", kRowIcon, Glyph::Coin, palette::kGreyDeep},
    {"ZV_demonIcon_001.png", kRowIcon, Glyph::Horns, {}},
    {"ZV_hammerIcon_001.png", kRowIcon, Glyph::Hammer, {}},
    {"ZV_likesIcon_001.png", kRowIcon, Glyph::ThumbUp, palette::kGreen},
    {"ZV_dislikesIcon_001.png", kRowIcon, Glyph::ThumbDown, palette::kRed},
    {"ZV_downloadsIcon_001.png", kRowIcon, Glyph::Download, {}},
    {"ZV_timeIcon_001.png", kRowIcon, Glyph::Clock, {}},
    {"ZV_noteIcon_001.png", kRowIcon, Glyph::Note, {}},
    {"ZV_deleteIcon_001.png", kRowIcon, Glyph::Trash, palette::kRedDeep},
    {"ZV_deleteAllIcon_001.png", kRowIcon, Glyph::Close, {}},
    {"ZV_lock_001.png", 24, Glyph::Lock, {}},
    {"ZV_lockGray_001.png", 24, Glyph::Lock, palette::kGrey},
    {"ZVLargeLock_001.png", 60, Glyph::Lock, {}},
    {"ZV_bigStar_001.png", 40, Glyph::Star, {}},
    {"exMark_001.png", 30, Glyph::Exclamation, {}},
    {"collaborationIcon_001.png", 16, Glyph::Copy, palette::kCyan},
    {"ZV_sDownloadIcon_001.png", 20, Glyph::Download, {}},
    {"ZV_sFollowedIcon_001.png", 20, Glyph::Heart, {}},
    {"ZV_sFriendsIcon_001.png", 20, Glyph::People, {}},
    {"ZV_sLikeIcon_001.png", 20, Glyph::ThumbUp, palette::kGreen},
    {"ZV_sMagicIcon_001.png", 20, Glyph::Wand, {}},
    {"ZV_sRecentIcon_001.png", 20, Glyph::Clock, {}},
    {"ZV_sStarsIcon_001.png", 20, Glyph::Star, {}},
    {"ZV_sTrendingIcon_001.png", 20, Glyph::Flame, {}},
    {"secretCoinUI_001.png", 30, Glyph::Coin, {}},
    {"secretCoinUI2_001.png", 30, Glyph::Coin, palette::kSilver},
};

// The side serves as both width and height, so these frames are square. Glyph and accent are
// captured by value because the callback outlives this call's parameters.
FrameRecipe glyphFrame(const char* name, double side, Glyph glyph, std::optional<Rgba> accent) {
    return makeFrame(name, side, side, [glyph, accent](cairo_t* cr, Rect r) {
        GlyphStyle s;
        s.accent = accent;
        s.outline = 0.16;
        drawGlyph(cr, glyph, r, s);
    });
}

// Difficulty faces: a framed shield with an expression that hardens level by level.
struct FaceLook {
    Rgba light, deep;
    double mouth;  // curve of the mouth: positive smiles, negative frowns
    double brows;  // slant of the brows: positive is angry
    bool horns;
    // When set, paintDifficulty returns before the eyes, so mouth, brows and automatic have no
    // effect. Horns are still honoured, as they are drawn earlier.
    bool unknown;    // "not rated": a question mark instead of a face
    bool automatic;  // an auto level: a gear eye and a flat mouth
};

// The index is the number put into the frame name, so row order matters. The loop in
// interfaceIcons has the fixed bound 6, so it must change together with the number of rows: fewer
// rows would make it read past the end, and extra rows would get no frame.
constexpr FaceLook kFaces[] = {
    {palette::kGrey, palette::kGreyDeep, 0, 0, false, true, false},             // 00 not rated
    {palette::kCyan, palette::kCyanDeep, 1.0, 0, false, false, false},          // 01 easy
    {palette::kGreen, palette::kGreenDeep, 0.45, 0.05, false, false, false},    // 02 normal
    {palette::kYellow, palette::kYellowDeep, 0.0, 0.2, false, false, false},    // 03 hard
    {palette::kOrange, palette::kOrangeDeep, -0.4, 0.45, false, false, false},  // 04 harder
    {palette::kPink, palette::kPinkDeep, -0.7, 0.7, false, false, false},       // 05 insane
    {palette::kRed, palette::kRedDeep, -0.9, 0.9, true, false, false},          // 06 demon
};
// Kept out of kFaces because its frame name carries a word instead of an index.
constexpr FaceLook kAutoFace{palette::kSilver, palette::kSilverDeep, 0.2, 0, false, false, true};

// Shared by all difficulty frames. paintDifficulty mixes fractions of this size with fixed offsets
// for the horns and the shield's margins, so a new size changes the proportions.
constexpr double kFaceW = 36;
constexpr double kFaceH = 44;

// Builds the path without painting it, so that draw::face can take it as a shape. It runs
// clockwise from the top centre, and the left half mirrors the right. The sides are straight
// between 18% and 55% of the height: on a shield 41 high, from 7.38 to 22.55 below its top.
void shieldPath(cairo_t* cr, Rect r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, r.cx(), r.y);
    cairo_curve_to(cr, r.x + r.w * 0.7, r.y + r.h * 0.08, r.right(), r.y + r.h * 0.1, r.right(),
                   r.y + r.h * 0.18);
    cairo_line_to(cr, r.right(), r.y + r.h * 0.55);
    cairo_curve_to(cr, r.right(), r.y + r.h * 0.8, r.cx() + r.w * 0.2, r.y + r.h * 0.92, r.cx(), r.bottom());
    cairo_curve_to(cr, r.cx() - r.w * 0.2, r.y + r.h * 0.92, r.x, r.y + r.h * 0.8, r.x, r.y + r.h * 0.55);
    cairo_line_to(cr, r.x, r.y + r.h * 0.18);
    cairo_curve_to(cr, r.x, r.y + r.h * 0.1, r.x + r.w * 0.3, r.y + r.h * 0.08, r.cx(), r.y);
    cairo_close_path(cr);
}

// Paints back to front: horns, shield, then either the question mark or eyes, brows and mouth.
// Features are measured in u, half the shield's width, so a frame 36 wide gives a shield of 32 and
// a u of 16.
void paintDifficulty(cairo_t* cr, Rect r, const FaceLook& f) {
    // Horns push the shield's top down from 3 to 7 to make room above it. The height shrinks by
    // the same amount, so both variants end at r.bottom().
    Rect shield =
        f.horns ? Rect{r.x + 2, r.y + 7, r.w - 4, r.h - 7} : Rect{r.x + 2, r.y + 3, r.w - 4, r.h - 3};
    if (f.horns) {
        // The factor -1 or 1 mirrors the horizontal offsets, so one set of numbers draws both
        // horns. They come before the shield, which then covers their bases.
        for (int side : {-1, 1}) {
            double bx = r.cx() + side * r.w * 0.28;
            cairo_move_to(cr, bx - side * 5, shield.y + 8);
            cairo_line_to(cr, r.cx() + side * r.w * 0.5, r.y);
            cairo_line_to(cr, bx + side * 4, shield.y + 10);
            cairo_close_path(cr);
            draw::setColour(cr, palette::kInk);
            cairo_set_line_width(cr, 3);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // Keeps the path for the gold fill, which covers the inner half of the 3 unit stroke
            // and leaves 1.5 units of ink outside.
            cairo_stroke_preserve(cr);
            draw::setColour(cr, palette::kGoldLight);
            cairo_fill(cr);
        }
    }
    draw::face(cr, shieldPath, shield,
               draw::Face{lighter(f.light, 0.15), f.deep, palette::kInk, 2.2, 0.4, 0.25});
    double cx = shield.cx(), cy = shield.y + shield.h * 0.48;
    double u = shield.w / 2;
    if (f.unknown) {
        // The box is 1.1u square, hence the offset of 0.55u to centre it.
        drawGlyph(cr, Glyph::Question, Rect{cx - u * 0.55, cy - u * 0.55, u * 1.1, u * 1.1});
        return;
    }
    // Eyes: white with dark pupils; brows slant inwards as difficulty rises.
    for (int side : {-1, 1}) {
        Point e{cx + side * u * 0.38, cy - u * 0.1};
        // An ink disc under a smaller white one leaves a ring of 0.07u as the eye's outline, about
        // 1.1 units at u = 16.
        draw::circle(cr, e, u * 0.24);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        draw::circle(cr, e, u * 0.17);
        draw::setColour(cr, palette::kWhite);
        cairo_fill(cr);
        // The pupil sits 0.03u towards the nose and 0.03u down. An automatic face gets a smaller,
        // cyan one.
        draw::circle(cr, Point{e.x - side * u * 0.03, e.y + u * 0.03}, u * (f.automatic ? 0.05 : 0.09));
        draw::setColour(cr, f.automatic ? palette::kCyanDeep : palette::kInk);
        cairo_fill(cr);
        // Zero means no brows at all, not level ones.
        if (f.brows != 0) {
            cairo_move_to(cr, e.x - side * u * 0.25, e.y - u * 0.32 - f.brows * u * 0.12);
            cairo_line_to(cr, e.x + side * u * 0.22, e.y - u * 0.32 + f.brows * u * 0.12);
            cairo_set_line_width(cr, u * 0.14);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            draw::setColour(cr, palette::kInk);
            cairo_stroke(cr);
        }
    }
    // With y growing downwards, a positive mouth lifts the ends and lowers the control points. At
    // mouth 1 and u = 16 the ends rise 1.6 and the control points drop 4.48. Zero gives a straight
    // line, and a negative value turns the curve over.
    double my = cy + u * 0.45;
    cairo_move_to(cr, cx - u * 0.38, my - f.mouth * u * 0.1);
    cairo_curve_to(cr, cx - u * 0.15, my + f.mouth * u * 0.28, cx + u * 0.15, my + f.mouth * u * 0.28,
                   cx + u * 0.38, my - f.mouth * u * 0.1);
    cairo_set_line_width(cr, u * 0.13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw::setColour(cr, palette::kInk);
    cairo_stroke(cr);
}

// Takes the name by value, since numbered returns a temporary, and moves it on to makeFrame.
FrameRecipe difficultyFrame(std::string name, FaceLook look) {
    return makeFrame(std::move(name), kFaceW, kFaceH,
                     [look](cairo_t* cr, Rect r) { paintDifficulty(cr, r, look); });
}

// The pattern must hold exactly one int conversion: "diffIcon_%02d_btn_001.png" with 3 gives
// "diffIcon_03_btn_001.png". Results longer than 63 characters are cut short.
std::string numbered(const char* pattern, int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, i);
    return buf;
}

// Rank badges of the leaderboards: a medal for the best, stars further down.
struct RankRow {
    const char* name;
    Glyph glyph;
    Rgba metal;
    // Must not be null, because the paint callback reads the first character to decide whether
    // there is text to draw.
    const char* label;
};

const RankRow kRanks[] = {
    {"rankIcon_1_001.png", Glyph::Crown, palette::kGold, ""},
    {"rankIcon_top10_001.png", Glyph::Medal, palette::kGold, "10"},
    {"rankIcon_top50_001.png", Glyph::Medal, palette::kSilver, "50"},
    {"rankIcon_top100_001.png", Glyph::Medal, palette::kBronze, "100"},
    {"rankIcon_top200_001.png", Glyph::Star, palette::kGold, "200"},
    {"rankIcon_top500_001.png", Glyph::Star, palette::kSilver, "500"},
    {"rankIcon_top1000_001.png", Glyph::Star, palette::kBronze, "1K"},
    {"rankIcon_all_001.png", Glyph::Globe, palette::kCyan, ""},
};

}  // namespace

void interfaceIcons(std::vector<FrameRecipe>& out) {
    for (const IconRow& i : kIcons) out.push_back(glyphFrame(i.name, i.side, i.glyph, i.accent));

    out.push_back(makeFrame("ZV_completesIcon_001.png", 26, 26, [](cairo_t* cr, Rect r) {
        paintButton(cr, r, ButtonLook{Body::Disc, Hue::Green, Glyph::Check, 0.6});
    }));

    out.push_back(makeFrame("ZV_featuredCoin_001.png", 52, 52, [](cairo_t* cr, Rect r) {
        // A golden sunburst that stands behind a difficulty face.
        draw::starPath(cr, r.centre(), r.w / 2, r.w * 0.4, 16);
        draw::setColour(cr, palette::kInk);
        cairo_fill(cr);
        // Both radii shrink by 2 to leave an ink edge: at a width of 52, 26 and 20.8 become 24 and
        // 18.8.
        draw::starPath(cr, r.centre(), r.w / 2 - 2, r.w * 0.4 - 2, 16);
        draw::setVerticalGradient(cr, r.y, r.bottom(), palette::kGoldLight, palette::kGoldDeep);
        cairo_fill(cr);
    }));

    out.push_back(makeFrame("ZV_select_001.png", 38, 38, [](cairo_t* cr, Rect r) {
        draw::glow(cr, draw::roundedShape(7), r.inset(5), palette::kYellow, 4);
        draw::roundedRect(cr, r.inset(4), 7);
        cairo_set_line_width(cr, 4);
        draw::setColour(cr, palette::kInk);
        // The same path is stroked twice, 4 wide in ink and then 2 wide in yellow, which leaves 1
        // unit of ink on either side of the yellow line.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2);
        draw::setColour(cr, palette::kYellow);
        cairo_stroke(cr);
    }));

    // Both name series share one look per level, so the two pictures of a level can't drift apart.
    for (int i = 0; i <= 6; ++i) {
        out.push_back(difficultyFrame(numbered("difficulty_%02d_btn_001.png", i), kFaces[i]));
        out.push_back(difficultyFrame(numbered("diffIcon_%02d_btn_001.png", i), kFaces[i]));
    }
    out.push_back(difficultyFrame("difficulty_auto_btn_001.png", kAutoFace));

    for (const RankRow& rank : kRanks) {
        out.push_back(makeFrame(rank.name, 40, 40, [row = rank](cairo_t* cr, Rect r) {
            GlyphStyle s;
            s.accent = row.metal;
            s.outline = 0.14;
            // A label takes room from the glyph: in a 40 unit frame the glyph gets the upper 32,
            // and the text is placed at y = 33. Without a label the glyph has the full height.
            drawGlyph(cr, row.glyph, Rect{r.x, r.y, r.w, r.h * (*row.label ? 0.8 : 1)}, s);
            if (*row.label) {
                LetteringStyle text;
                text.face = Face::Display;
                text.outlineWidth = 2;
                text.shadow = 0;
                drawLettering(cr, row.label, r.cx(), r.bottom() - 7, 12, r.w, text);
            }
        }));
    }
}

}  // namespace art::families
