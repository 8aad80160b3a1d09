// The recipe table of the custom sprites, by id.

#include "objects/sprites/SpriteRecipe.h"

namespace objects {

namespace {

using Op = PieceOp;

constexpr PieceStep back(std::string_view f) {
    return {Op::Back, f};
}
constexpr PieceStep front(std::string_view f) {
    return {Op::Front, f};
}
constexpr PieceStep colorSprite(std::string_view f) {
    return {Op::ColorSprite, f};
}
constexpr PieceStep sec(int c) {
    return {.op = Op::Secondary, .value = c};
}
constexpr PieceStep mirrored(PieceStep s, bool x, bool y) {
    s.mirrorX = x;
    s.mirrorY = y;
    return s;
}
constexpr PieceStep rotated(PieceStep s, float r) {
    s.rotation = r;
    return s;
}
constexpr PieceStep glowOf(PieceStep s) {
    s.op = Op::GlowPiece;
    s.glowOf = true;
    return s;
}
constexpr PieceStep blackened(PieceStep s) {
    s.black = true;
    return s;
}
constexpr PieceStep tagged(PieceStep s, int tag) {
    s.tag = tag;
    return s;
}
constexpr PieceStep at(PieceStep s, float x, float y) {
    s.offset = {x, y};
    return s;
}

#define STEPS(name, ...) constexpr PieceStep name[] = {__VA_ARGS__};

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
STEPS(k1209, mirrored(back({}), false, true), glowOf(mirrored(back({}), false, true)))
STEPS(k1210, rotated(back({}), 90), rotated(back({}), 180), rotated(back({}), 270),
      glowOf(rotated(back({}), 90)), glowOf(rotated(back({}), 180)), glowOf(rotated(back({}), 270)))

constexpr std::string_view kLightSide = "lightsquare_04_02_001.png";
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

#undef STEPS

constexpr SpriteRecipe kRecipes[] = {
    {69, 72, kSquareC5},     {74, 74, kSquareC5},     {77, 77, kSquareD5},
    {119, 119, kSquareF5},   {160, 161, kSquareG5},   {162, 162, kSquareG3},
    {163, 163, kSquareG4},   {165, 165, kSquareG6},   {168, 168, kSquareG9},
    {169, 169, kSquareG10},  {289, 289, kTriA2},      {291, 291, kTriA4},
    {299, 299, kTriC2},      {301, 301, kTriC4},      {305, 305, kTriD2},
    {307, 307, kTriD4},      {315, 315, kTriF2},      {317, 317, kTriF4},
    {321, 321, kTriG2},      {323, 323, kTriG4},      {709, 709, kSlope4a},
    {710, 710, kSlope4b},    {711, 711, kSlope4c},    {712, 712, kSlope4d},
    {726, 726, kSlope4e},    {727, 727, kSlope4f},    {728, 728, kSlope4g},
    {729, 729, kSlope4h},    {1108, 1108, k1108},     {331, 331, kLightTri1a},
    {333, 333, kLightTri1b}, {337, 337, kLightTri2a}, {339, 339, kLightTri2b},
    {343, 343, kLightTri3a}, {345, 345, kLightTri3b}, {349, 349, kLightTri4a},
    {351, 351, kLightTri4b}, {353, 353, kLightTri5a}, {355, 355, kLightTri5b},
    {409, 413, kLinkB},      {643, 643, k643},        {644, 644, k644},
    {1082, 1082, k1082},     {1088, 1088, k1088},     {1089, 1089, k1089},
    {1091, 1091, k1091},     {1092, 1092, k1092},     {1093, 1093, k1093},
    {1094, 1094, k1094},     {1162, 1162, k1162},     {1163, 1163, k1163},
    {1164, 1164, k1164},     {1166, 1166, k1166},     {1168, 1168, k1168},
    {1170, 1170, k1170},     {1187, 1187, k1187},     {1188, 1188, k1188},
    {1189, 1189, k1189},     {1190, 1190, k1190},     {1294, 1294, k1294},
    {1296, 1296, k1294},     {1295, 1295, k1295},     {1297, 1297, k1295},
    {1299, 1299, k1299},     {1300, 1300, k1300},     {1301, 1301, k1295},
    {1302, 1302, k1302},     {1303, 1303, k1303},     {1304, 1304, k1304},
    {1305, 1305, k1305},     {1306, 1306, k1306},     {1307, 1307, k1307},
    {1308, 1308, k1308},     {1322, 1322, k1163},     {1325, 1325, k1189},
    {1326, 1326, k1190},     {483, 483, k483},        {484, 484, k484},
    {492, 492, k492},        {493, 493, k493},        {651, 651, k651},
    {652, 652, k652},        {886, 886, k886},        {887, 887, k887},
    {90, 93, kBlackSquare},  {95, 95, kBlackSquare},  {309, 309, k309},
    {311, 311, k311},        {75, 75, k75},           {96, 96, k96},
    {166, 166, k166},        {167, 167, k167},        {471, 471, k471},
    {1157, 1157, k1157},     {1203, 1203, k1203},     {1221, 1221, k1203},
    {1209, 1209, k1209},     {1226, 1226, k1209},     {1210, 1210, k1210},
    {1227, 1227, k1210},     {263, 263, k263},        {265, 265, k265},
    {267, 267, k267},        {268, 268, k268},        {76, 76, k76},
    {78, 78, k78},           {81, 81, k81},           {82, 82, k82},
    {925, 925, k925},        {926, 926, k926},        {1019, 1021, kFlashRing},
    {88, 88, k88},           {841, 841, kSec1011},    {846, 848, kSec1011},
    {842, 842, k842},        {843, 843, k843},        {844, 844, k844},
    {845, 845, k845},        {867, 874, kSec1012},    {877, 878, kSec1012},
    {880, 885, kSec1012},    {888, 889, kSec1012},    {891, 891, kSec1012},
    {893, 894, kSec1012},    {1062, 1062, kSec1012},  {1159, 1161, kSec1012},
    {1266, 1267, kSec1012},  {1275, 1275, k1275},
};

}  // namespace

std::span<const SpriteRecipe> spriteRecipes() {
    return kRecipes;
}

}  // namespace objects
