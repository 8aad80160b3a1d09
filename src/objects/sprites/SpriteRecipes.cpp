// The recipe table of the custom sprites, by id.

#include "objects/sprites/SpriteRecipe.h"

#include <array>

#include "objects/catalogue/CatalogueTable.h"

namespace objects {

namespace {

using Op = PieceOp;

// Builds a piece behind the object's own sprite. The fields left out keep defaults that the
// interpreter reads as no change: no mirror, rotation 0, tag -1, opacity 0. Passing {} gives an
// empty name, which stands for the object's own frame, so one recipe can serve several ids with
// different art.
constexpr PieceStep back(std::string_view f) {
    return {Op::Back, f};
}
// The z of the two kinds decides what covers what between them, not their place in the list, so a
// recipe may name front pieces before back ones, as k166 does.
constexpr PieceStep front(std::string_view f) {
    return {Op::Front, f};
}
// Must stand before any ColorHidden or ColorPiece step meant for this sprite, because those act on
// whatever colour sprite is there at that moment. With {} the frame is the colour variant of the
// object's own.
constexpr PieceStep colorSprite(std::string_view f) {
    return {Op::ColorSprite, f};
}
// Only changes a default channel and makes no piece, so the styling fields have no effect on it.
// Each such step overwrites the default, so the last one in a recipe counts.
constexpr PieceStep sec(int c) {
    return {.op = Op::Secondary, .value = c};
}
// Takes the step by copy and returns the changed copy, so wrapping a shared step never alters it.
// Both flags are written at once: mx(my(s)) ends up mirrored in x alone, and a piece mirrored both
// ways needs mxy.
constexpr PieceStep mirrored(PieceStep s, bool x, bool y) {
    s.mirrorX = x;
    s.mirrorY = y;
    return s;
}
// Replaces any earlier angle instead of adding to it: 90 applied twice is still 90. Mirror and
// angle are separate fields, so rotated(mx(s), 90) and mx(rotated(s, 90)) give the same step.
constexpr PieceStep rotated(PieceStep s, float r) {
    s.rotation = r;
    return s;
}
// Turns a finished piece into its glow twin: frame, mirror, angle and offset stay, and only the
// place it goes and the variant of the frame change. As the op is overwritten, it makes no
// difference whether s was a back or a front piece. An object with no glow sprite skips the step.
// A tag or black would be carried over too, so k96 wraps the untagged piece.
constexpr PieceStep glowOf(PieceStep s) {
    s.op = Op::GlowPiece;
    s.glowOf = true;
    return s;
}
// The black is set once, when the piece is made. To outlast later tints it needs the object's
// children to keep their colour, which this flag doesn't arrange: a KeepColor step or a darkness
// above 0 does.
constexpr PieceStep blackened(PieceStep s) {
    s.black = true;
    return s;
}
// Two tags have a meaning in recipes: 997 exempts a child from the ChildOpacity factor, and 1
// marks the piece that setupRuledSprites looks up to carry the key object's colour sprite.
constexpr PieceStep tagged(PieceStep s, int tag) {
    s.tag = tag;
    return s;
}
// Mirroring the piece leaves the offset as it is: in k1098 the mirrored piece still sits at +7.5,
// across from the plain one at -7.5.
constexpr PieceStep at(PieceStep s, float x, float y) {
    s.offset = {x, y};
    return s;
}
// Hangs on the secondary colour sprite rather than on the object, so that sprite must exist by
// then. The recipes here make it with an earlier ColorSprite step, except k757 and k856, which
// rely on the one the object already has.
constexpr PieceStep colorPiece(std::string_view f) {
    return {Op::ColorPiece, f};
}
// Takes a fraction above 0 and up to 1, where 0.4 becomes 102 of 255, or kRecipeDarkness. It sets
// only the starting opacity; the ratio to the object's own opacity later on comes from
// ChildOpacity.
constexpr PieceStep faded(PieceStep s, float opacity) {
    s.opacity = opacity;
    return s;
}
// Flips the texture and leaves the scale positive, unlike mx, which negates the scale.
constexpr PieceStep flippedX(PieceStep s) {
    s.flipX = true;
    return s;
}
// Together with the plain piece, mx, my and mxy give the four mirror images from which symmetric
// blocks are put together, as in k1232.
constexpr PieceStep mx(PieceStep s) {
    return mirrored(s, true, false);
}
constexpr PieceStep my(PieceStep s) {
    return mirrored(s, false, true);
}
// Mirroring both ways looks the same as a half turn about the centre, so mxy(s) and rotated(s,
// 180) draw alike.
constexpr PieceStep mxy(PieceStep s) {
    return mirrored(s, true, true);
}
// The factor belongs to the object, not to one piece, so a recipe needs it once. It also
// overwrites the factor that a darkened recipe starts with.
constexpr PieceStep childOpacity(float a) {
    return {.op = Op::ChildOpacity, .amount = a};
}
// Continues with another id's steps on the same object. The recipe is looked up by id when the
// step runs, so the order of rows in the table doesn't matter. The ids named here have rows of
// their own, and none of those holds a further As step, so the chain ends after one hop.
constexpr PieceStep as(int id) {
    return {.op = Op::As, .value = id};
}
// Hides the own quad while the children are still drawn, which is how k1132 shows nothing of its
// own frame, only a piece turned by 45 degrees.
constexpr PieceStep kOwnHidden{.op = Op::OwnHidden};
// Keeps the colour sprite as the parent of its colour pieces without drawing its own quad. It does
// nothing if there is no colour sprite yet. In k1167 it leaves the colour frame showing only at
// -90 degrees.
constexpr PieceStep kColorHidden{.op = Op::ColorHidden};
// Holds for the object's children as a group, and no step switches it back off. Black pieces rely
// on it to stay black when the object is tinted.
constexpr PieceStep kKeepColor{.op = Op::KeepColor};
// Needed where a black piece must darken what is behind it, as in k650: drawn additively, black
// adds nothing and the piece would vanish.
constexpr PieceStep kNeverBlends{.op = Op::NeverBlends};
// Blackens and locks the own sprite but says nothing about children. The darkened recipes don't
// need this step, as setupCustomSprites does the same for them.
constexpr PieceStep kOwnBlack{.op = Op::OwnBlack};
// A black back piece at the darkened variant's opacity.
constexpr PieceStep darkBack(std::string_view f) {
    // The opacity is settled only when the recipe is applied: ids 807 and 808 share kDark002, and
    // darkness 0.5 gives 127 of 255 while 0.7 gives 178. In a row without a darkness the marker
    // resolves to 0 and the piece keeps the opacity it was made with.
    return faded(blackened(back(f)), kRecipeDarkness);
}

// Makes a named array at namespace scope, so its storage lasts for the whole run and the rows of
// kRecipes can hold spans into it. The argument list is open-ended because the commas between
// steps would split a single argument. Other recipes can also reuse one step by index, as with
// kBlackSquare[0].
#define STEPS(name, ...) constexpr PieceStep name[] = {__VA_ARGS__};

// An array named after its frame can serve several ids: kSquareC5 is used for 69 to 72 and for 74.
// One named k and a number is the recipe of that id, but may serve others too: k1294 is also used
// for 1296, and k1295 for 1297 and 1301. Look up every row that uses an array before changing it.
STEPS(kSquareC5, back("square_c_05_001.png"))
STEPS(kSquareD5, back("square_d_05_001.png"))
STEPS(kSquareF5, back("square_f_05_001.png"))
STEPS(kSquareG5, back("square_g_05_001.png"))
STEPS(kSquareG3, back("square_g_03_001.png"))
STEPS(kSquareG4, back("square_g_04_001.png"))
STEPS(kSquareG6, back("square_g_06_001.png"))
STEPS(kSquareG9, back("square_g_09_001.png"))
STEPS(kSquareG10, back("square_g_10_001.png"))
STEPS(kTriA2, back("triangle_a_02_001.png"))
STEPS(kTriA4, back("triangle_a_04_001.png"))
STEPS(kTriC2, back("triangle_c_02_001.png"))
STEPS(kTriC4, back("triangle_c_04_001.png"))
STEPS(kTriD2, back("triangle_d_02_001.png"))
STEPS(kTriD4, back("triangle_d_04_001.png"))
STEPS(kTriF2, back("triangle_f_02_001.png"))
STEPS(kTriF4, back("triangle_f_04_001.png"))
STEPS(kTriG2, back("triangle_g_02_001.png"))
STEPS(kTriG4, back("triangle_g_04_001.png"))
STEPS(kSlope4a, back("block004_slope_01_001.png"))
STEPS(kSlope4b, back("block004_slope_02_001.png"))
STEPS(kSlope4c, back("block004_slope_01b_001.png"))
STEPS(kSlope4d, back("block004_slope_02b_001.png"))
STEPS(kSlope4e, back("block004_slope_01c_001.png"))
STEPS(kSlope4f, back("block004_slope_02c_001.png"))
STEPS(kSlope4g, back("block004_slope_01d_001.png"))
STEPS(kSlope4h, back("block004_slope_02d_001.png"))
STEPS(k1108, back("block007_bgcolor_010_001.png"), back("block007_bgcolor_011_001.png"))

STEPS(kLightTri1a, colorSprite("lighttriangle_01_02_color_001.png"))
STEPS(kLightTri1b, colorSprite("lighttriangle_01_04_color_001.png"))
STEPS(kLightTri2a, colorSprite("lighttriangle_02_02_color_001.png"))
STEPS(kLightTri2b, colorSprite("lighttriangle_02_04_color_001.png"))
STEPS(kLightTri3a, colorSprite("lighttriangle_03_02_color_001.png"))
STEPS(kLightTri3b, colorSprite("lighttriangle_03_04_color_001.png"))
STEPS(kLightTri4a, colorSprite("lighttriangle_04_02_color_001.png"))
STEPS(kLightTri4b, colorSprite("lighttriangle_04_04_color_001.png"))
STEPS(kLightTri5a, colorSprite("lighttriangle_05_02_color_001.png"))
STEPS(kLightTri5b, colorSprite("lighttriangle_05_04_color_001.png"))
STEPS(kLinkB, colorSprite("d_link_b_01_color_001.png"))
STEPS(k643, colorSprite("block003_color_04_001.png"))
STEPS(k644, colorSprite("block003_color_05_001.png"))
STEPS(k1082, colorSprite("block007_color_001_001.png"))
STEPS(k1088, colorSprite("block007_07_color_001.png"))
STEPS(k1089, colorSprite("block007_08_color_001.png"))
STEPS(k1091, colorSprite("block007_slope_01_color_001.png"))
STEPS(k1092, colorSprite("block007_slope_02_color_001.png"))
STEPS(k1093, colorSprite("block007_slope_square_01_color_001.png"))
STEPS(k1094, colorSprite("block007_slope_square_02_color_001.png"))
STEPS(k1162, colorSprite("block006_color_01_001.png"))
STEPS(k1163, colorSprite("block006_color_02_001.png"))
STEPS(k1164, colorSprite("block006_color_03_001.png"))
STEPS(k1166, colorSprite("block006_color_05_001.png"))
STEPS(k1168, colorSprite("block006_color_04_001.png"))
STEPS(k1170, colorSprite("block006_color_06_001.png"))
STEPS(k1187, colorSprite("block006_slope_01_color_001.png"))
STEPS(k1188, colorSprite("block006_slope_02_color_001.png"))
STEPS(k1189, colorSprite("block006_slope_square_01_color_001.png"))
STEPS(k1190, colorSprite("block006_slope_square_02_color_001.png"))
STEPS(k1294, colorSprite("block005_07_color_001.png"))
STEPS(k1295, colorSprite("block005_04_color_001.png"))
STEPS(k1299, colorSprite("block005_02_color_001.png"))
STEPS(k1300, colorSprite("block005_03_color_001.png"))
STEPS(k1302, colorSprite("block005_10_color_001.png"))
STEPS(k1303, colorSprite("block005_11_color_001.png"))
STEPS(k1304, colorSprite("block005_06_color_001.png"))
STEPS(k1305, colorSprite("block005_slope_01_color_001.png"))
STEPS(k1306, colorSprite("block005_slope_02_color_001.png"))
STEPS(k1307, colorSprite("block005_slope_square_01_color_001.png"))
STEPS(k1308, colorSprite("block005_slope_square_02_color_001.png"))

STEPS(k483, back("block001_slope_01_001.png"), colorSprite("block001_slope_01_color_001.png"))
STEPS(k484, back("block001_slope_02_001.png"), colorSprite("block001_slope_02_color_001.png"))
STEPS(k492, back("block002_slope_01_001.png"), colorSprite("block002_slope_01_color_001.png"))
STEPS(k493, back("block002_slope_02_001.png"), colorSprite("block002_slope_02_color_001.png"))
STEPS(k651, back("block003_slope_01_001.png"), colorSprite("block003_slope_01_color_001.png"))
STEPS(k652, back("block003_slope_02_001.png"), colorSprite("block003_slope_02_color_001.png"))
STEPS(k886, back("block009b_slope_01_001.png"), colorSprite("block009b_slope_01_color_001.png"))
STEPS(k887, back("block009b_slope_02_001.png"), colorSprite("block009b_slope_02_color_001.png"))

STEPS(kBlackSquare, blackened(back("lightsquare_01_05_color_001.png")))
STEPS(k309, blackened(back("lighttriangle_01_02_color_001.png")))
STEPS(k311, blackened(back("lighttriangle_01_04_color_001.png")))

constexpr std::string_view kOutline5 = "blockOutline_05_001.png";
constexpr std::string_view kOutline6 = "blockOutline_06_001.png";
// Each outline piece is followed by a glow step with the same mirror and angle, since the glow
// sprite takes nothing over from the object's pieces; change the two together. In k96 KeepColor
// holds the square black, while tag 997 sets the outline apart from it. k1203 names no frame and
// builds on the object's own, mirrored in x and set to -90 degrees, which lets 1221 share it.
STEPS(k75, back("square_c_05_001.png"), mirrored(front(kOutline5), true, false),
      glowOf(mirrored(front(kOutline5), true, false)))
STEPS(k96, tagged(mirrored(front(kOutline5), true, false), 997), kBlackSquare[0], {.op = Op::KeepColor},
      glowOf(mirrored(front(kOutline5), true, false)))
STEPS(k166, mirrored(front(kOutline5), true, false), back("square_g_07_001.png"),
      glowOf(mirrored(front(kOutline5), true, false)))
STEPS(k167, mirrored(front(kOutline6), true, false), back("square_g_08_001.png"),
      glowOf(mirrored(front(kOutline6), true, false)))
STEPS(k471, mirrored(back(kOutline5), true, false), glowOf(mirrored(back(kOutline5), true, false)))
STEPS(k1157, mirrored(back("smallOutline_04_001.png"), true, false),
      glowOf(mirrored(back("smallOutline_04_001.png"), true, false)))
STEPS(k1203, rotated(mirrored(back({}), true, false), -90),
      glowOf(rotated(mirrored(back({}), true, false), -90)))
constexpr std::string_view kThick2 = "blockOutlineThick_02_001.png";
constexpr std::string_view kThickB2 = "blockOutlineThickb_02_001.png";
constexpr std::string_view kThick7 = "blockOutlineThick_07_001.png";
// One frame serves both pieces, mirrored at -90 degrees and plain at 90, and each has its glow
// step. k1208 and k1210 add turns of 90, 180 and 270, which with the object's own sprite at 0
// cover all four directions. k1209 and k1210 leave the frame empty, so 1226 and 1227 reuse them
// with their own art, and the glow name is derived from that same frame.
STEPS(k1204, rotated(mx(back(kThick2)), -90), rotated(back(kThick2), 90),
      glowOf(rotated(mx(back(kThick2)), -90)), glowOf(rotated(back(kThick2), 90)))
STEPS(k1222, rotated(mx(back(kThickB2)), -90), rotated(back(kThickB2), 90),
      glowOf(rotated(mx(back(kThickB2)), -90)), glowOf(rotated(back(kThickB2), 90)))
STEPS(k1208, rotated(back(kThick7), 90), rotated(back(kThick7), 180), rotated(back(kThick7), 270),
      glowOf(rotated(back(kThick7), 90)), glowOf(rotated(back(kThick7), 180)),
      glowOf(rotated(back(kThick7), 270)))
STEPS(k1209, mirrored(back({}), false, true), glowOf(mirrored(back({}), false, true)))
STEPS(k1210, rotated(back({}), 90), rotated(back({}), 180), rotated(back({}), 270),
      glowOf(rotated(back({}), 90)), glowOf(rotated(back({}), 180)), glowOf(rotated(back({}), 270)))

constexpr std::string_view kLightSide = "lightsquare_04_02_001.png";
// The visible sides come first and their glow steps after, in the same order. k76, k78, k81 and
// k82 are k263, k265, k267 and k268 with a square laid behind, and they copy the steps by index. A
// step added to k263 therefore doesn't reach k76 until it is listed there as well, and reordering
// k267 reorders what k81 picks.
STEPS(k263, mirrored(front(kLightSide), false, true), rotated(front(kLightSide), 90),
      rotated(front(kLightSide), -90), glowOf(mirrored(front(kLightSide), false, true)),
      glowOf(rotated(front(kLightSide), 90)), glowOf(rotated(front(kLightSide), -90)))
STEPS(k265, rotated(front(kLightSide), -90), glowOf(rotated(front(kLightSide), -90)))
STEPS(k267, rotated(front(kLightSide), 90), rotated(front(kLightSide), -90),
      glowOf(rotated(front(kLightSide), 90)), glowOf(rotated(front(kLightSide), -90)))
STEPS(k268, rotated(front(kLightSide), 90), glowOf(rotated(front(kLightSide), 90)))
STEPS(k76, back("square_d_05_001.png"), k263[0], k263[1], k263[2], k263[3], k263[4], k263[5])
STEPS(k78, back("square_d_05_001.png"), k265[0], k265[1])
STEPS(k81, back("square_d_05_001.png"), k267[0], k267[1], k267[2], k267[3])
STEPS(k82, back("square_d_05_001.png"), k268[0], k268[1])

STEPS(k925, {.op = Op::OwnHidden}, rotated(back("d_rainbow_01_001.png"), 15),
      rotated(back("d_rainbow_01_001.png"), 45), rotated(back("d_rainbow_01_001.png"), 75))
STEPS(k926, {.op = Op::OwnHidden}, rotated(back("d_rainbow_02_001.png"), 15),
      rotated(back("d_rainbow_02_001.png"), 45), rotated(back("d_rainbow_02_001.png"), 75))
STEPS(kFlashRing, rotated(back({}), 45), rotated(back({}), 90), rotated(back({}), 135),
      rotated(back({}), 180), rotated(back({}), 225), rotated(back({}), 270), rotated(back({}), 315))

STEPS(k88, at(rotated(back("sawblade_01_001.png"), 180), -0.07f, 0))

STEPS(kSec1011, sec(1011))
STEPS(kSec1012, sec(1012))
STEPS(k842, mirrored(back("block007b_05_001.png"), true, false),
      mirrored(back("block007b_03_001.png"), false, true), colorSprite("block007b_02_color_001.png"),
      sec(1011))
STEPS(k843, mirrored(back("block007b_03_001.png"), false, true), sec(1011))
STEPS(k844, mirrored(back("block007b_03_001.png"), false, true), colorSprite("block007b_04_color_001.png"),
      sec(1011))
STEPS(k845, rotated(back("block007b_05_001.png"), 90), rotated(back("block007b_05_001.png"), 180),
      rotated(back("block007b_05_001.png"), 270), sec(1011))

STEPS(k1275, {.op = Op::OwnHidden}, tagged(back({}), 1), colorSprite({}), sec(1011))

// Block family 003: part frames as back pieces, then the colour sprite.
#define B3(x) "block003_" x "_001.png"
STEPS(k641, my(back(B3("part02"))), mxy(back(B3("part02"))), colorSprite(B3("color_02")))
STEPS(k642, mxy(back(B3("part02"))), colorSprite(B3("color_03")))
STEPS(k645, kOwnHidden, rotated(back(B3("part03")), -90), rotated(back(B3("part03")), 90),
      colorSprite(B3("color_06")))
STEPS(k646, rotated(back(B3("part03")), 90), my(back(B3("part02"))), colorSprite(B3("color_05")),
      kColorHidden, rotated(colorPiece(B3("color_02")), 90))
STEPS(k647, mx(back(B3("part02"))), my(back(B3("part02"))), mxy(back(B3("part02"))),
      colorSprite(B3("color_01")))
STEPS(k649, mx(back(B3("part01"))), my(back(B3("part02"))), mxy(back(B3("part02"))),
      colorSprite(B3("color_01")))
STEPS(k650, childOpacity(0.4f), faded(blackened(back(B3("color_05"))), 0.4f), kNeverBlends)
STEPS(k739, mxy(back(B3("part01"))), colorSprite(B3("color_03")))
STEPS(k1075, my(back(B3("part01"))), mxy(back(B3("part01"))), colorSprite(B3("color_02")))
STEPS(k1076, mx(back(B3("part01"))), my(back(B3("part01"))), mxy(back(B3("part01"))),
      colorSprite(B3("color_01")))
STEPS(k1077, mx(back(B3("part02"))), my(back(B3("part02"))), mxy(back(B3("part01"))),
      colorSprite(B3("color_01")))
STEPS(k1298, mx(back(B3("part01"))), my(back(B3("part01"))), mxy(back(B3("part02"))),
      colorSprite(B3("color_01")))
#undef B3

// Block family 005.
STEPS(k757, mx(colorPiece("block005_07_color_001.png")))
STEPS(k758, colorSprite("block005_04_color_001.png"), mx(colorPiece("block005_04_color_001.png")))

// Block family 006: the colour sprite, then colour pieces.
#define C6(n) "block006_color_" n "_001.png"
STEPS(k1165, colorSprite(C6("01")), kColorHidden, rotated(colorPiece(C6("01")), -90),
      rotated(colorPiece(C6("01")), 90))
STEPS(k1167, colorSprite(C6("01")), kColorHidden, rotated(colorPiece(C6("01")), -90))
STEPS(k1169, colorSprite(C6("04")), mx(colorPiece(C6("04"))))
STEPS(k1171, colorSprite(C6("04")), rotated(colorPiece(C6("01")), 90))
STEPS(k1172, colorSprite(C6("04")), mxy(colorPiece(C6("02"))))
STEPS(k1173, colorSprite(C6("02")), rotated(colorPiece(C6("04")), 180))
STEPS(k1174, colorSprite(C6("02")), my(colorPiece(C6("01"))))
STEPS(k1175, colorSprite(C6("03")), kColorHidden, my(colorPiece(C6("03"))))
STEPS(k1176, colorSprite(C6("03")), kColorHidden, rotated(colorPiece(C6("03")), -90))
STEPS(k1177, colorSprite(C6("04")), mxy(colorPiece(C6("04"))))
STEPS(k1178, colorSprite(C6("04")), mxy(colorPiece(C6("04"))), my(colorPiece(C6("04"))))
STEPS(k1179, colorSprite(C6("04")), mxy(colorPiece(C6("04"))), my(colorPiece(C6("04"))),
      mx(colorPiece(C6("04"))))
STEPS(k1180, colorSprite(C6("04")), my(colorPiece(C6("04"))))
STEPS(k1181, colorSprite(C6("01")), my(colorPiece(C6("04"))))
STEPS(k1182, colorSprite(C6("01")), my(colorPiece(C6("04"))), mxy(colorPiece(C6("04"))))
STEPS(k1183, colorSprite(C6("04")), kColorHidden, rotated(colorPiece(C6("01")), -90),
      mx(colorPiece(C6("04"))), mxy(colorPiece(C6("04"))))
STEPS(k1184, colorSprite(C6("04")), kColorHidden, rotated(colorPiece(C6("01")), -90),
      mxy(colorPiece(C6("04"))))
STEPS(k1185, colorSprite(C6("04")), my(colorPiece(C6("01"))), mx(colorPiece(C6("04"))))
STEPS(k1197, my(back(C6("01"))))
#undef C6

// Block family 007: the darkened variants lay black backgrounds and then
// continue as their coloured twin.
#define BG7(n) "block007_bgcolor_" n "_001.png"
#define C7(n) "block007_color_" n "_001.png"
STEPS(kDark002, darkBack(BG7("002")), as(1082))
STEPS(kDark003, darkBack(BG7("003")), as(1083))
STEPS(kDark004, darkBack(BG7("004")), as(1084))
STEPS(kDark005, darkBack(BG7("005")), as(1085))
STEPS(kDark006, darkBack(BG7("006")), as(1086))
STEPS(kDark001, darkBack(BG7("001")), as(1087))
STEPS(kDark007, darkBack(BG7("007")), as(1088))
STEPS(kDark008, darkBack(BG7("008")), mx(darkBack(BG7("008"))), as(1089))
STEPS(kDarkPlain, darkBack(BG7("001")))
STEPS(kDark009, darkBack(BG7("009")), as(1091))
STEPS(kDark010, darkBack(BG7("010")), darkBack(BG7("011")), as(1092))
STEPS(kDark1093, darkBack(BG7("001")), as(1093))
STEPS(kDark1094, darkBack(BG7("001")), as(1094))
STEPS(kDark012, darkBack(BG7("012")), as(1095))
STEPS(kDark1096, darkBack(BG7("013")), as(1096))
STEPS(kDark1097, darkBack(BG7("013")), as(1097))
STEPS(kDark1098, darkBack(BG7("013")), as(1098))
STEPS(k825, colorSprite(BG7("001")), kOwnBlack)
STEPS(k1083, colorSprite(C7("002")), rotated(at(colorPiece(C7("002")), 0, 23), -90))
STEPS(k1084, colorSprite(C7("008")), rotated(colorPiece(C7("008")), 180))
STEPS(k1085, colorSprite(C7("003")), colorPiece(C7("002")), mx(colorPiece(C7("002"))))
STEPS(k1086, colorSprite(C7("003")), rotated(colorPiece(C7("003")), 90), rotated(colorPiece(C7("003")), 180),
      rotated(colorPiece(C7("003")), 270))
STEPS(k1087, colorSprite("block007_06_color_001.png"), rotated(colorPiece("block007_06_color_001.png"), 90),
      rotated(colorPiece("block007_06_color_001.png"), 180),
      rotated(colorPiece("block007_06_color_001.png"), 270))
STEPS(k1095, colorSprite(C7("005")), rotated(colorPiece(C7("005")), 90), rotated(colorPiece(C7("005")), 180),
      rotated(colorPiece(C7("005")), 270))
STEPS(k1096, colorSprite(C7("006")), my(colorPiece(C7("006"))))
STEPS(k1097, colorSprite(C7("006")), my(colorPiece(C7("006"))), at(colorPiece(C7("005")), -7.5f, 0))
STEPS(k1098, colorSprite(C7("006")), my(colorPiece(C7("006"))), at(colorPiece(C7("005")), -7.5f, 0),
      mx(at(colorPiece(C7("005")), 7.5f, 0)))
#undef BG7
#undef C7

// Block family 008.
#define T8(n) "block008_topcolor_" n "_001.png"
STEPS(k856, colorPiece("block008_06_color_b_001.png"))
STEPS(k861, colorSprite("block008_05_color_001.png"),
      rotated(mx(colorPiece("block008_06_color_b_001.png")), -90), sec(1012))
STEPS(k862, colorSprite("block008_03_color_001.png"), colorPiece("block008_06_color_b_001.png"), sec(1012))
STEPS(k863, colorSprite("block008_05_color_001.png"), colorPiece("block008_06_color_b_001.png"),
      rotated(mx(colorPiece("block008_06_color_b_001.png")), -90), sec(1012))
STEPS(k1123, my(back(T8("15"))))
STEPS(k1126, mx(back(T8("24b"))), my(back(T8("15"))))
STEPS(k1127, mx(back(T8("24b"))), my(back(T8("24b"))), mxy(back(T8("24b"))))
STEPS(k1246, mx(back(T8("11"))), my(back(T8("11"))), mxy(back(T8("11"))))
STEPS(k1132, kOwnHidden, rotated(back(T8("22")), 45))
STEPS(k1133, kOwnHidden, rotated(back(T8("23")), 45))
STEPS(k1134, kOwnHidden, rotated(back(T8("25")), 45))
STEPS(k1135, kOwnHidden, rotated(back(T8("26")), 45))
STEPS(k1136, kOwnHidden, rotated(back(T8("27")), 45))
STEPS(k1137, kOwnHidden, rotated(back(T8("28")), 45))
#undef T8

// Block family 009.
STEPS(k890, colorSprite("block009c_color_01_001.png"), rotated(colorPiece("block009c_color_01_001.png"), -90),
      sec(1012))
STEPS(k895, colorSprite("block009c_slope_01_color_001.png"), kColorHidden,
      rotated(colorPiece("block009c_slope_01_color_001.png"), -45), sec(1012))
STEPS(k896, colorSprite("block009c_slope_02_color_001.png"), kColorHidden,
      rotated(colorPiece("block009c_slope_02_color_001.png"), -30), sec(1012))

// Block family 009c: lines follow the object's colour (tag 997); shades are
// black at 0.3 of the object's opacity.
#define F9(x) "block009c_" x "_001.png"
constexpr float kShade = 0.3f;
// The tag keeps the line out of the ChildOpacity factor, so in a recipe that fades its shades to
// 0.3 the lines still take the object's full opacity.
constexpr PieceStep line(std::string_view f) {
    return tagged(front(f), 997);
}
// The shades use the same colour frames as the coloured parts, only black. At 0.3 the piece starts
// at 76 of 255. The same kShade goes into the ChildOpacity step, so the starting value and the
// ratio kept later agree; with two different numbers the shade would jump when the object's
// opacity is next applied.
constexpr PieceStep shade(std::string_view f) {
    return faded(blackened(front(f)), kShade);
}
// Expands to two steps, so it can stand only inside a STEPS list. Each recipe that has a shade
// ends with it, and those with lines or colour alone, such as k1277, go without.
#define SHADED childOpacity(kShade), kKeepColor
// Made of two halves: the plain line with the colour sprite on channel 1012, and their mirror
// image in y, where a black shade takes the place of the colour. k1277 is the coloured half alone
// and k1278 the shaded one. The same split runs through the neighbours: k1279 is k1248 without its
// shaded corner, and k1280 is k1249 without its coloured one. A change to one half belongs in both
// recipes.
STEPS(k1247, line(F9("line_01")), colorSprite(F9("color_02")), sec(1012), my(line(F9("line_01"))),
      my(shade(F9("color_02"))), SHADED)
STEPS(k1277, line(F9("line_01")), colorSprite(F9("color_02")), sec(1012))
STEPS(k1278, my(line(F9("line_01"))), my(shade(F9("color_02"))), SHADED)
STEPS(k1248, line(F9("line_03")), rotated(mx(line(F9("line_03"))), -90), mxy(line(F9("line_02"))),
      mxy(shade(F9("color_04"))), colorSprite(F9("color_03")), rotated(my(colorPiece(F9("color_03"))), 90),
      sec(1012), SHADED)
STEPS(k1279, line(F9("line_03")), rotated(mx(line(F9("line_03"))), -90), colorSprite(F9("color_03")),
      rotated(my(colorPiece(F9("color_03"))), 90), sec(1012))
STEPS(k1249, mxy(line(F9("line_03"))), rotated(mx(line(F9("line_03"))), 90),
      rotated(mx(shade(F9("color_03"))), 90), mxy(shade(F9("color_03"))), line(F9("line_02")),
      colorSprite(F9("color_04")), sec(1012), SHADED)
STEPS(k1280, mxy(line(F9("line_03"))), rotated(mx(line(F9("line_03"))), 90),
      rotated(mx(shade(F9("color_03"))), 90), mxy(shade(F9("color_03"))), SHADED)
STEPS(k1250, mx(line(F9("line_03"))), rotated(line(F9("line_03")), 90), rotated(shade(F9("color_03")), 90),
      colorSprite(F9("color_05")), my(line(F9("line_02"))), mx(colorPiece(F9("color_03"))), sec(1012), SHADED)
STEPS(k1281, mx(line(F9("line_03"))), rotated(line(F9("line_03")), 90), rotated(shade(F9("color_03")), 90),
      colorSprite(F9("color_05")), kColorHidden, mx(colorPiece(F9("color_03"))), sec(1012), SHADED)
STEPS(k1251, colorSprite(F9("color_01")), rotated(my(colorPiece(F9("color_03"))), 90), sec(1012))
STEPS(k1252, colorSprite(F9("color_05")), kColorHidden, rotated(colorPiece(F9("color_03")), -90), sec(1012))
STEPS(k1253, line(F9("line_02")), mx(line(F9("line_02"))), mxy(shade(F9("color_05"))),
      my(line(F9("line_01"))), my(shade(F9("color_02"))), colorSprite(F9("color_04")),
      rotated(mx(colorPiece(F9("color_05"))), -90), sec(1012), SHADED)
STEPS(k1282, line(F9("line_02")), mx(line(F9("line_02"))), mxy(shade(F9("color_05"))),
      colorSprite(F9("color_04")), rotated(mx(colorPiece(F9("color_05"))), -90), sec(1012), SHADED)
STEPS(k1254, my(line(F9("line_02"))), mxy(line(F9("line_02"))), mxy(shade(F9("color_04"))),
      rotated(my(shade(F9("color_05"))), -90), colorSprite(F9("color_05")), line(F9("line_01")),
      colorPiece(F9("color_02")), sec(1012), SHADED)
STEPS(k1283, my(line(F9("line_02"))), mxy(line(F9("line_02"))), mxy(shade(F9("color_04"))),
      rotated(my(shade(F9("color_05"))), -90), colorSprite(F9("color_05")), sec(1012), SHADED)
STEPS(k1255, line(F9("line_02")), mxy(line(F9("line_02"))), mxy(shade(F9("color_04"))),
      mx(line(F9("line_02"))), my(line(F9("line_02"))), rotated(mx(shade(F9("color_05"))), 90),
      mxy(shade(F9("color_05"))), colorSprite(F9("color_04")), colorPiece(F9("color_05")),
      rotated(mx(colorPiece(F9("color_05"))), -90), sec(1012), SHADED)
STEPS(k1284, line(F9("line_02")), mxy(line(F9("line_02"))), mxy(shade(F9("color_04"))),
      colorSprite(F9("color_04")), sec(1012), SHADED)
STEPS(k1285, mx(line(F9("line_02"))), my(line(F9("line_02"))), rotated(mx(shade(F9("color_05"))), 90),
      mxy(shade(F9("color_05"))), colorSprite(F9("color_05")), rotated(mx(colorPiece(F9("color_05"))), -90),
      sec(1012), SHADED)
STEPS(k1286, line(F9("line_02")), mxy(line(F9("line_02"))), mxy(shade(F9("color_04"))),
      mx(line(F9("line_02"))), mxy(shade(F9("color_05"))), colorSprite(F9("color_04")),
      rotated(mx(colorPiece(F9("color_05"))), -90), sec(1012), SHADED)
STEPS(k1256, shade(F9("color_08")), colorSprite(F9("color_06")), kColorHidden,
      rotated(colorPiece(F9("color_06")), -45), sec(1012), SHADED)
STEPS(k1257, shade(F9("color_09")), colorSprite(F9("color_07")), kColorHidden,
      rotated(colorPiece(F9("color_07")), -30), sec(1012), SHADED)
STEPS(k1258, rotated(shade(F9("color_06")), -45), colorSprite(F9("color_08")), sec(1012), SHADED)
STEPS(k1259, rotated(shade(F9("color_07")), -30), colorSprite(F9("color_09")), sec(1012), SHADED)
STEPS(k1287, line(F9("line_01")), mxy(line(F9("line_02"))), colorSprite(F9("color_02")), sec(1012),
      mxy(shade(F9("color_04"))), SHADED)
STEPS(k1288, line(F9("line_01")), mxy(line(F9("line_02"))), colorSprite(F9("color_02")), sec(1012),
      rotated(shade(F9("color_05")), 270), mx(colorPiece(F9("color_05"))), SHADED)
STEPS(k1289, my(line(F9("line_01"))), line(F9("line_02")), my(shade(F9("color_02"))),
      colorSprite(F9("color_04")), sec(1012), SHADED)
STEPS(k1290, my(line(F9("line_01"))), line(F9("line_02")), my(shade(F9("color_02"))),
      colorSprite(F9("color_05")), kColorHidden, rotated(colorPiece(F9("color_05")), 90),
      rotated(mx(shade(F9("color_05"))), -180), sec(1012), SHADED)
#undef SHADED
#undef F9

// Block family 010: front pieces, plain and mirrored.
constexpr std::string_view kP3 = "block010_piece_03_001.png", kP4 = "block010_piece_04_001.png";
constexpr std::string_view kP5 = "block010_piece_05_001.png", kP6 = "block010_piece_06_001.png";
// kP5 or kP6 stands plain, and the my and mxy places each take kP3 or kP4. From k1232 to k1237 all
// four places are filled from kP3 and kP4 in the order plain, mx, my, mxy: k1233 is 3, 3, 3, 4 and
// k1237 is 3, 4, 4, 3. The places don't overlap in meaning, so swapping two frames gives a
// different block, not the same one in another order.
STEPS(k931, front(kP6), my(front(kP3)), mxy(front(kP3)))
STEPS(k935, front(kP5), my(front(kP4)), mxy(front(kP4)))
STEPS(k1229, front(kP5), my(front(kP3)), mxy(front(kP3)))
STEPS(k1230, front(kP5), my(front(kP3)), mxy(front(kP4)))
STEPS(k1231, front(kP6), my(front(kP4)), mxy(front(kP4)))
STEPS(k1238, front(kP6), my(front(kP3)), mxy(front(kP4)))
STEPS(k1232, front(kP3), mx(front(kP3)), my(front(kP3)), mxy(front(kP3)))
STEPS(k1233, front(kP3), mx(front(kP3)), my(front(kP3)), mxy(front(kP4)))
STEPS(k1234, front(kP3), mx(front(kP3)), my(front(kP4)), mxy(front(kP4)))
STEPS(k1235, front(kP3), mx(front(kP4)), my(front(kP4)), mxy(front(kP4)))
STEPS(k1236, front(kP4), mx(front(kP4)), my(front(kP4)), mxy(front(kP4)))
STEPS(k1237, front(kP3), mx(front(kP4)), my(front(kP4)), mxy(front(kP3)))
STEPS(k1239, mxy(front(kP3)))
STEPS(k928, mxy(front(kP4)))
STEPS(k932, front(kP3))
STEPS(k1240, front(kP4))

STEPS(k137, at(flippedX(back("d_wheel_01_001.png")), -0.2f, 0))

#undef STEPS

constexpr SpriteRecipe kRecipes[] = {
    {69, 72, kSquareC5},
    {74, 74, kSquareC5},
    {77, 77, kSquareD5},
    {119, 119, kSquareF5},
    {160, 161, kSquareG5},
    {162, 162, kSquareG3},
    {163, 163, kSquareG4},
    {165, 165, kSquareG6},
    {168, 168, kSquareG9},
    {169, 169, kSquareG10},
    {289, 289, kTriA2},
    {291, 291, kTriA4},
    {299, 299, kTriC2},
    {301, 301, kTriC4},
    {305, 305, kTriD2},
    {307, 307, kTriD4},
    {315, 315, kTriF2},
    {317, 317, kTriF4},
    {321, 321, kTriG2},
    {323, 323, kTriG4},
    {709, 709, kSlope4a},
    {710, 710, kSlope4b},
    {711, 711, kSlope4c},
    {712, 712, kSlope4d},
    {726, 726, kSlope4e},
    {727, 727, kSlope4f},
    {728, 728, kSlope4g},
    {729, 729, kSlope4h},
    {1108, 1108, k1108},
    {331, 331, kLightTri1a},
    {333, 333, kLightTri1b},
    {337, 337, kLightTri2a},
    {339, 339, kLightTri2b},
    {343, 343, kLightTri3a},
    {345, 345, kLightTri3b},
    {349, 349, kLightTri4a},
    {351, 351, kLightTri4b},
    {353, 353, kLightTri5a},
    {355, 355, kLightTri5b},
    {409, 413, kLinkB},
    {643, 643, k643},
    {644, 644, k644},
    {1082, 1082, k1082},
    {1088, 1088, k1088},
    {1089, 1089, k1089},
    {1091, 1091, k1091},
    {1092, 1092, k1092},
    {1093, 1093, k1093},
    {1094, 1094, k1094},
    {1162, 1162, k1162},
    {1163, 1163, k1163},
    {1164, 1164, k1164},
    {1166, 1166, k1166},
    {1168, 1168, k1168},
    {1170, 1170, k1170},
    {1187, 1187, k1187},
    {1188, 1188, k1188},
    {1189, 1189, k1189},
    {1190, 1190, k1190},
    {1294, 1294, k1294},
    {1296, 1296, k1294},
    {1295, 1295, k1295},
    {1297, 1297, k1295},
    {1299, 1299, k1299},
    {1300, 1300, k1300},
    {1301, 1301, k1295},
    {1302, 1302, k1302},
    {1303, 1303, k1303},
    {1304, 1304, k1304},
    {1305, 1305, k1305},
    {1306, 1306, k1306},
    {1307, 1307, k1307},
    {1308, 1308, k1308},
    {1322, 1322, k1163},
    {1325, 1325, k1189},
    {1326, 1326, k1190},
    {483, 483, k483},
    {484, 484, k484},
    {492, 492, k492},
    {493, 493, k493},
    {651, 651, k651},
    {652, 652, k652},
    {886, 886, k886},
    {887, 887, k887},
    {90, 93, kBlackSquare},
    {95, 95, kBlackSquare},
    {309, 309, k309},
    {311, 311, k311},
    {75, 75, k75},
    {96, 96, k96},
    {166, 166, k166},
    {167, 167, k167},
    {471, 471, k471},
    {1157, 1157, k1157},
    {1203, 1203, k1203},
    {1221, 1221, k1203},
    {1204, 1204, k1204},
    {1222, 1222, k1222},
    {1208, 1208, k1208},
    {1209, 1209, k1209},
    {1226, 1226, k1209},
    {1210, 1210, k1210},
    {1227, 1227, k1210},
    {263, 263, k263},
    {265, 265, k265},
    {267, 267, k267},
    {268, 268, k268},
    {76, 76, k76},
    {78, 78, k78},
    {81, 81, k81},
    {82, 82, k82},
    {925, 925, k925},
    {926, 926, k926},
    {1019, 1021, kFlashRing},
    {88, 88, k88},
    {841, 841, kSec1011},
    {846, 848, kSec1011},
    {842, 842, k842},
    {843, 843, k843},
    {844, 844, k844},
    {845, 845, k845},
    {867, 874, kSec1012},
    {877, 878, kSec1012},
    {880, 885, kSec1012},
    {888, 889, kSec1012},
    {891, 891, kSec1012},
    {893, 894, kSec1012},
    {1062, 1062, kSec1012},
    {1159, 1161, kSec1012},
    {1266, 1267, kSec1012},
    {1275, 1275, k1275},
    {641, 641, k641},
    {642, 642, k642},
    {645, 645, k645},
    {646, 646, k646},
    {647, 648, k647},
    {649, 649, k649},
    {650, 650, k650},
    {739, 739, k739},
    {1075, 1075, k1075},
    {1076, 1076, k1076},
    {1077, 1077, k1077},
    {1298, 1298, k1298},
    {757, 757, k757},
    {957, 957, k757},
    {758, 758, k758},
    {958, 958, k758},
    {1165, 1165, k1165},
    {1167, 1167, k1167},
    {1169, 1169, k1169},
    {1171, 1171, k1171},
    {1172, 1172, k1172},
    {1173, 1173, k1173},
    {1174, 1174, k1174},
    {1175, 1175, k1175},
    {1176, 1176, k1176},
    {1177, 1177, k1177},
    {1178, 1178, k1178},
    {1179, 1179, k1179},
    {1180, 1180, k1180},
    {1181, 1181, k1181},
    {1182, 1182, k1182},
    {1183, 1183, k1183},
    {1184, 1184, k1184},
    {1185, 1185, k1185},
    {1197, 1197, k1197},
    {807, 807, kDark002, 0.5f},
    {808, 808, kDark002, 0.7f},
    {809, 809, kDark003, 0.5f},
    {810, 810, kDark003, 0.7f},
    {811, 811, kDark004, 0.5f},
    {812, 812, kDark004, 0.7f},
    {813, 813, kDark005, 0.5f},
    {814, 814, kDark005, 0.7f},
    {815, 815, kDark006, 0.5f},
    {816, 816, kDark006, 0.7f},
    {817, 817, kDark001, 0.5f},
    {818, 818, kDark001, 0.7f},
    {819, 819, kDark007, 0.5f},
    {820, 820, kDark007, 0.7f},
    {821, 821, kDark008, 0.5f},
    {822, 822, kDark008, 0.7f},
    {823, 823, kDarkPlain, 0.5f},
    {824, 824, kDarkPlain, 0.7f},
    {826, 826, kDark009, 0.5f},
    {827, 827, kDark009, 0.7f},
    {828, 828, kDark010, 0.5f},
    {829, 829, kDark010, 0.7f},
    {830, 830, kDark1093, 0.5f},
    {831, 831, kDark1093, 0.7f},
    {832, 832, kDark1094, 0.5f},
    {833, 833, kDark1094, 0.7f},
    {1078, 1078, kDark012, 0.5f},
    {1079, 1079, kDark1096, 0.5f},
    {1080, 1080, kDark1097, 0.5f},
    {1081, 1081, kDark1098, 0.5f},
    {825, 825, k825},
    {1083, 1083, k1083},
    {1084, 1084, k1084},
    {1085, 1085, k1085},
    {1086, 1086, k1086},
    {1087, 1087, k1087},
    {1095, 1095, k1095},
    {1096, 1096, k1096},
    {1097, 1097, k1097},
    {1098, 1098, k1098},
    {856, 856, k856},
    {861, 861, k861},
    {862, 862, k862},
    {863, 863, k863},
    {1123, 1123, k1123},
    {1126, 1126, k1126},
    {1127, 1127, k1127},
    {1246, 1246, k1246},
    {1132, 1132, k1132},
    {1133, 1133, k1133},
    {1134, 1134, k1134},
    {1135, 1135, k1135},
    {1136, 1136, k1136},
    {1137, 1137, k1137},
    {890, 890, k890},
    {895, 895, k895},
    {896, 896, k896},
    {1247, 1247, k1247},
    {1277, 1277, k1277},
    {1278, 1278, k1278},
    {1248, 1248, k1248},
    {1279, 1279, k1279},
    {1249, 1249, k1249},
    {1280, 1280, k1280},
    {1250, 1250, k1250},
    {1281, 1281, k1281},
    {1251, 1251, k1251},
    {1252, 1252, k1252},
    {1253, 1253, k1253},
    {1282, 1282, k1282},
    {1254, 1254, k1254},
    {1283, 1283, k1283},
    {1255, 1255, k1255},
    {1284, 1284, k1284},
    {1285, 1285, k1285},
    {1286, 1286, k1286},
    {1256, 1256, k1256},
    {1257, 1257, k1257},
    {1258, 1258, k1258},
    {1259, 1259, k1259},
    {1287, 1287, k1287},
    {1288, 1288, k1288},
    {1289, 1289, k1289},
    {1290, 1290, k1290},
    {931, 931, k931},
    {935, 935, k935},
    {1229, 1229, k1229},
    {1230, 1230, k1230},
    {1231, 1231, k1231},
    {1238, 1238, k1238},
    {1232, 1232, k1232},
    {1233, 1233, k1233},
    {1234, 1234, k1234},
    {1235, 1235, k1235},
    {1236, 1236, k1236},
    {1237, 1237, k1237},
    {1239, 1239, k1239},
    {928, 928, k928},
    {932, 932, k932},
    {1240, 1240, k1240},
    {137, 137, k137},
};

}  // namespace

// Hands out the rows in the order they are written, which isn't sorted by id, so a caller can't
// search them by halves; for one id use spriteRecipeFor.
std::span<const SpriteRecipe> spriteRecipes() {
    return kRecipes;
}

// Returns a pointer into kRecipes, which stays valid for the whole run, so callers may compare
// recipes by address, as the As step does. The lookup table is built on the first call, and C++
// makes sure that this happens once even if several threads arrive together.
const SpriteRecipe* spriteRecipeFor(int id) {
    // One slot per id, filled once, so that a level's objects find theirs at once.
    static const auto byId = [] {
        // The empty braces set each slot to null, which serves both as the sign of a free slot
        // while filling and as the answer for an id without a recipe. The size is one more than
        // kMaxObjectId because that id itself is valid.
        std::array<const SpriteRecipe*, kMaxObjectId + 1> table{};
        // Rows are taken by reference, as the table keeps their addresses and a copy's would be
        // dead after the loop. Both ends of a range are included: {69, 72, kSquareC5} fills slots
        // 69, 70, 71 and 72. If two rows cover the same id, the earlier one wins. A row's range
        // must lie within 0 and kMaxObjectId, since the slot is written without a check.
        for (const SpriteRecipe& r : kRecipes)
            for (int i = r.firstId; i <= r.lastId; ++i)
                if (!table[i]) table[i] = &r;
        return table;
    }();
    // An id outside the table gets the same null as one without a recipe, so callers need a single
    // test. It must come before the lookup, which doesn't check its index.
    if (id < 0 || id > kMaxObjectId) return nullptr;
    return byId[id];
}

}  // namespace objects
