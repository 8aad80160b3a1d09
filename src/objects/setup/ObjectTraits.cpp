/*
 * Turns an object id into its fixed traits, such as type, draw order, colour channels, flags, hit
 * box, rotation and particle effect. The facts are kept as sets of ids, and small tables pair a
 * set or a single id with the value it grants. resolve runs one id through these tables on top of
 * a default IdTraits, and the order of its steps matters where one reads or replaces what another
 * wrote. traitsFor does this for the whole id range on its first call and afterwards just indexes
 * the stored result.
 */
#include "objects/setup/ObjectTraits.h"

#include <array>
#include <vector>

#include "objects/catalogue/CatalogueTable.h"
#include "objects/setup/IdSet.h"

namespace objects {

namespace {

// --- id tables ---------------------------------------------------------------
constexpr IdRange kHazard[] = {
    8,          9,   39,         61,  88,  89,  98,         103, 135,  144, 145, {177, 179}, {183, 188}, 205,
    {216, 218}, 243, 244,        365, 368, 392, {397, 399}, 421, 422,  446, 447, 458,        459,        667,
    {675, 680}, 720, {740, 742}, 768, 918, 919, 989,        991, 1327, 1328};
// A bare id becomes a range of one through IdRange's single-argument constructor. The ranges need
// no sorting, because inSet checks them one by one until a match, so {200, 203} may stand last
// here.
constexpr IdRange kModifier[] = {{22, 33}, {55, 59}, 105,  744,  {899, 901}, 915,
                                 1006,     1007,     1049, 1268, {200, 203}};
// 363, 364, 366 and 367 sit here and not in kHazard, so they resolve to Slope. Their harmful side
// is carried by kDamaging instead, while their neighbours 365 and 368 are plain hazards.
constexpr IdRange kSlope[] = {289, 291, 294, 295, 299, 301, 305, 307, 309,        311,        315, 317,
                              321, 323, 326, 327, 331, 333, 337, 339, 343,        345,        349, 351,
                              353, 355, 363, 364, 366, 367, 371, 372, 483,        484,        492, 493,
                              522, 523, 651, 652, 665, 666, 673, 674, {709, 712}, {726, 729}, 886, 887};
// Tested last of the four type sets. Its ranges stop short of ids held by the other three, for
// example at 457 and again from 460, because 458 and 459 are hazards.
constexpr IdRange kDecoration[] = {5,
                                   {15, 21},
                                   37,
                                   38,
                                   41,
                                   44,
                                   {48, 54},
                                   60,
                                   73,
                                   80,
                                   {85, 87},
                                   97,
                                   106,
                                   107,
                                   110,
                                   {113, 115},
                                   120,
                                   {123, 134},
                                   {136, 139},
                                   {148, 159},
                                   164,
                                   {180, 182},
                                   190,
                                   191,
                                   193,
                                   198,
                                   199,
                                   211,
                                   {222, 242},
                                   245,
                                   246,
                                   251,
                                   259,
                                   266,
                                   273,
                                   {277, 285},
                                   296,
                                   297,
                                   324,
                                   325,
                                   358,
                                   {373, 378},
                                   {393, 396},
                                   {405, 414},
                                   419,
                                   420,
                                   {448, 457},
                                   {460, 466},
                                   {472, 474},
                                   {476, 482},
                                   {485, 491},
                                   {494, 505},
                                   {641, 650},
                                   {653, 659},
                                   {668, 672},
                                   {681, 708},
                                   {713, 716},
                                   719,
                                   {721, 725},
                                   {730, 739},
                                   749,
                                   {752, 759},
                                   {762, 767},
                                   {769, 775},
                                   {807, 833},
                                   {841, 848},
                                   850,
                                   {853, 857},
                                   859,
                                   {861, 863},
                                   {867, 874},
                                   877,
                                   878,
                                   {880, 885},
                                   {888, 891},
                                   {893, 896},
                                   {903, 911},
                                   914,
                                   916,
                                   917,
                                   920,
                                   921,
                                   {923, 942},
                                   {952, 961},
                                   {964, 977},
                                   990,
                                   992,
                                   {997, 1005},
                                   {1009, 1021},
                                   {1033, 1048},
                                   {1050, 1062},
                                   {1075, 1118},
                                   1120,
                                   {1122, 1127},
                                   {1132, 1153},
                                   {1158, 1201},
                                   {1205, 1207},
                                   {1223, 1225},
                                   {1228, 1259},
                                   1261,
                                   1263,
                                   {1265, 1267},
                                   {1269, 1274},
                                   {1276, 1320},
                                   1322,
                                   1325,
                                   1326};
// The kZ sets give objectZ: kZm8 stands for -8 and kZ12 for 12, as paired up in kObjectZ. They
// share no id, so each id gets at most one value from them.
constexpr IdRange kZm8[] = {{1099, 1118}};
// A negative value here also affects the layer: resolve moves an id with objectZ below 0 from the
// top layer to the bottom one unless kLayerMid claims it.
constexpr IdRange kZm7[] = {5,
                            73,
                            80,
                            120,
                            164,
                            193,
                            211,
                            245,
                            246,
                            251,
                            259,
                            266,
                            273,
                            277,
                            278,
                            324,
                            325,
                            358,
                            {476, 482},
                            {485, 491},
                            502,
                            {641, 650},
                            {653, 659},
                            {668, 672},
                            {681, 686},
                            {689, 708},
                            {713, 716},
                            {722, 724},
                            {730, 739},
                            {752, 759},
                            {762, 766},
                            {769, 775},
                            {807, 833},
                            {841, 848},
                            850,
                            {853, 857},
                            859,
                            {861, 863},
                            {867, 874},
                            877,
                            878,
                            {880, 885},
                            {888, 891},
                            {893, 896},
                            {903, 905},
                            911,
                            {927, 935},
                            {952, 961},
                            {964, 977},
                            {1014, 1018},
                            {1033, 1048},
                            1062,
                            {1075, 1098},
                            {1140, 1153},
                            {1159, 1190},
                            {1229, 1240},
                            {1247, 1259},
                            1266,
                            1267,
                            {1277, 1290},
                            {1294, 1320},
                            1322,
                            1325,
                            1326};
constexpr IdRange kZm6[] = {{15, 17}, {200, 203}, 725};
constexpr IdRange kZm5[] = {{907, 910}, 916, 917, {936, 942}};
constexpr IdRange kZm4[] = {191, 198, 199, 393};
// 678 to 680 get an explicit 0, one step below their neighbours 675 to 677, which are in kZ1.
constexpr IdRange kZ0[] = {{678, 680}};
constexpr IdRange kZ1[] = {88,         89,  98,  {123, 128}, {183, 188}, {363, 368}, {397, 399}, {406, 408},
                           414,        421, 422, 446,        447,        667,        {675, 677}, 720,
                           {740, 742}, 768, 906, 914,        989,        991};
constexpr IdRange kZ3[] = {44, {467, 475}, {661, 666}, {1202, 1210}, {1220, 1226}};
constexpr IdRange kZ4[] = {1120, {1122, 1127}, {1132, 1139}, {1241, 1246}};
constexpr IdRange kZ9[] = {
    {18, 21},     41,         {48, 54},     60,           {85, 87},   97,          106,          107,
    110,          {113, 115}, {129, 131},   134,          {137, 139}, 142,         148,          149,
    {151, 159},   {180, 182}, 190,          {222, 235},   {237, 242}, {279, 285},  {375, 378},   {394, 396},
    405,          {409, 413}, 419,          420,          {448, 457}, {461, 466},  {498, 501},   {503, 505},
    719,          721,        767,          990,          992,        {997, 1005}, {1009, 1013}, {1019, 1021},
    {1050, 1061}, 1228,       {1269, 1276}, {1291, 1293}, 1329};
constexpr IdRange kZ10[] = {{10, 13}, 37,  {45, 47}, 99,         101, 111, 132, 133, 136, 150, 236,
                            286,      287, 460,      {494, 497}, 660, 687, 688, 745, 747, 749, {1191, 1201}};
constexpr IdRange kZ12[] = {35, 36, 67, 84, 140, 141, 1022};
// Membership here shields an id from the negative objectZ rule in resolve. 907 has objectZ -5 but
// stays on the middle layer because it is listed.
constexpr IdRange kLayerMid[] = {{18, 21},   {35, 37},   41,          {48, 54},     60,           67,
                                 {84, 87},   97,         106,         107,          110,          {113, 115},
                                 {123, 134}, {136, 141}, {148, 159},  {180, 182},   190,          {222, 242},
                                 {279, 285}, {375, 378}, {394, 396},  {405, 414},   419,          420,
                                 {448, 457}, {460, 466}, {494, 501},  687,          688,          719,
                                 721,        767,        {906, 910},  916,          917,          {936, 942},
                                 990,        992,        {997, 1005}, {1019, 1022}, {1050, 1061}, 1228};
// These ids need listing because the negative objectZ rule would not move them: 503, for instance,
// has objectZ 9. None of them is also in kLayerMid.
constexpr IdRange kLayerBot[] = {{503, 505}, 925, 926, {1009, 1013}, {1269, 1274}, {1291, 1293}};
// The kCh sets give the main colour channel named by their number. No id is in two of them, so
// when adding one, first look for it in the others.
constexpr IdRange kCh0[] = {{10, 13}, {22, 36}, 38,   {45, 47},   {55, 59},   67,  84,         99,
                            101,      105,      111,  {140, 142}, {200, 203}, 221, 286,        287,
                            660,      717,      718,  {743, 745}, 747,        749, {899, 901}, 915,
                            1006,     1007,     1022, 1049,       1268,       1329};
constexpr IdRange kCh1[] = {211,          251,        259,        266,          273,         277, 278,
                            {461, 466},   {498, 501}, {503, 505}, {693, 702},   719,         721, 725,
                            {907, 910},   914,        916,        917,          {939, 942},  990, 992,
                            {1009, 1013}, 1053,       1054,       {1269, 1276}, {1291, 1293}};
// Neighbouring ids often differ in channel: 375 and 377 are here, while 376 and 378 are in
// kCh1006. Merging such entries into one range would recolour the ids between them.
constexpr IdRange kCh1005[] = {
    {18, 21},   37,  41,  {85, 87},   97,         110, {113, 115}, {123, 131}, {151, 156},  {222, 224},
    {237, 241}, 375, 377, {394, 396}, {450, 452}, 494, 496,        497,        {997, 1005}, {1019, 1021}};
constexpr IdRange kCh1006[] = {{48, 54}, 60,  106, 107, {132, 134}, {136, 139}, {148, 150}, {180, 182}, 190,
                               225,      226, 236, 376, 378,        405,        460,        495};
constexpr IdRange kCh1007[] = {{157, 159}, {227, 235},   242,          {279, 285},   {406, 414},
                               419,        420,          448,          449,          767,
                               906,        {1050, 1052}, {1055, 1061}, {1099, 1118}, 1228};
constexpr IdRange kCh1010[] = {918, 919, 1327, 1328};
constexpr IdRange kCh1011[] = {920,  921,          {923, 938},   {1014, 1018},
                               1120, {1122, 1127}, {1132, 1139}, {1229, 1246}};
constexpr IdRange kAddToBatch2[] = {
    {10, 13}, {22, 34}, {44, 47}, {55, 59},   99,  101, 105,        111, 142,  {200, 203}, 221,  286,  287,
    660,      717,      718,      {743, 745}, 747, 749, {899, 901}, 915, 1006, 1007,       1049, 1268, 1329};
constexpr IdRange kColorOnTop[] = {
    {841, 848}, 850,        {853, 857}, 859,          {861, 863},   {867, 874}, 877,  878,         {880, 885},
    {888, 891}, {893, 896}, 1062,       {1159, 1161}, {1247, 1259}, 1266,       1267, {1275, 1290}};
constexpr IdRange kTintObject[] = {5,
                                   73,
                                   80,
                                   120,
                                   164,
                                   191,
                                   193,
                                   198,
                                   199,
                                   245,
                                   246,
                                   296,
                                   297,
                                   324,
                                   325,
                                   358,
                                   373,
                                   374,
                                   393,
                                   {472, 474},
                                   {476, 482},
                                   {485, 491},
                                   502,
                                   {641, 650},
                                   {653, 659},
                                   {681, 686},
                                   {689, 692},
                                   {703, 708},
                                   {713, 716},
                                   {722, 724},
                                   {730, 737},
                                   739,
                                   {752, 759},
                                   {762, 766},
                                   {769, 775},
                                   {903, 905},
                                   911,
                                   {952, 961},
                                   {964, 977},
                                   {1033, 1048},
                                   {1075, 1077},
                                   {1140, 1153},
                                   {1162, 1190},
                                   {1294, 1320},
                                   1322,
                                   1325,
                                   1326};
constexpr IdRange kDontFade[] = {{90, 96}, {207, 213}, 309, 311, 331, 333, {472, 474}, 687, 688, 693, 694};
// A subset of kDontFade, so these ids carry both flags. An id added here but not there would get
// the tinted flag alone.
constexpr IdRange kDontFadeTinted[] = {{207, 213}, 331, 333, 693, 694};
// Both this set and kColorLockedBlack lie within kDontFade. They overlap at 94, which therefore
// gets all three flags.
constexpr IdRange kChildrenKeepColor[] = {{90, 95}, 309, 311};
constexpr IdRange kColorLockedBlack[] = {94, 687, 688};
constexpr IdRange kInvisibleMode[] = {{144, 147}, {204, 206}, 459, 673, 674, {740, 742}};
constexpr IdRange kGlowUseBG[] = {88, 89, 98, {177, 179}, {183, 188}, {397, 399}, {675, 677}};
// Part of kGlowUseBG, without 177 to 179 and 183 to 188, which take the background glow flag but
// not the special light one.
constexpr IdRange kSpecialLight[] = {88, 89, 98, {397, 399}, {675, 677}};
// These four are typed Slope, so code that looks at the type alone would not see them as harmful.
constexpr IdRange kDamaging[] = {363, 364, 366, 367};
constexpr IdRange kAudioScale[] = {36,  37,         {50, 54}, 60,  84,  132,        133,  136,
                                   141, {148, 150}, 236,      405, 460, {494, 497}, 1022, {1055, 1057}};
// A subset of kAudioScale: 150 has both flags, while 148 and 149 have just the general one.
constexpr IdRange kCustomAudioScale[] = {132, 133, 136, 150, 236, 460, {494, 497}, {1055, 1057}};
constexpr IdRange kColorAsChild[] = {918, 1275, 1327, 1328};
constexpr IdRange kNeverBlends[] = {{15, 17}};
// Each of these ids also gets a box rule in resolve, from kBox30, kBox15 or kSingleBoxes. Keep the
// two in step when adding one.
constexpr IdRange kCustomContentSize[] = {925,  926,          {1019, 1021}, 1049,
                                          1120, {1122, 1127}, {1132, 1139}, {1241, 1246}};
// 1268 is the one id that is both here and in kTrigger; 200 to 203 are modifiers but not triggers.
constexpr IdRange kTouchTriggered[] = {{200, 203}, 1268};
// The ids of kModifier plus 34, which belongs to none of the four type sets.
constexpr IdRange kLockTempOffsetX[] = {{22, 34}, {55, 59}, 105,  {200, 203}, 744, {899, 901},
                                        915,      1006,     1007, 1049,       1268};
// The three kBox sets have no id in common with each other or with kSingleBoxes, so the order in
// which resolve applies them changes nothing today.
constexpr IdRange kBox30[] = {
    8,          {22, 33},   36,   {55, 59},     {69, 78},   {80, 82},     84,           {90, 93}, 95,
    96,         105,        119,  141,          {160, 163}, {165, 169},   {207, 210},   212,      213,
    {247, 250}, {252, 258}, 260,  261,          {263, 272}, 274,          275,          363,      366,
    469,        471,        523,  {641, 650},   739,        744,          {899, 901},   915,      1006,
    1007,       1022,       1049, {1075, 1077}, 1120,       {1122, 1127}, {1132, 1137}, 1203,     1204,
    1209,       1210,       1221, 1222,         1226,       1268,         1298};
constexpr IdRange kBox60x30[] = {364, 367, 522};
constexpr IdRange kBox15[] = {1138, 1139, 1157, 1208, {1241, 1246}};
// The spike and pit sets hold hazards and share no id. The other hazards get a radius from kRadii
// instead, apart from 918, 919, 1327 and 1328, which get neither.
constexpr IdRange kSpikeMods[] = {8, 39, 103, 144, 145, {177, 179}, 205, {216, 218}, 392, 458, 459};
constexpr IdRange kPitMods[] = {9, 61, 135, 243, 244, 365, 368, 421, 422, 446, 447, 667, 720, 768, 989, 991};
// Used twice: resolve scales these ids by kRingMod, and kFlags marks them as state objects. Adding
// an id here changes both.
constexpr IdRange kRingMods[] = {36, 84, 141, 1022};
constexpr IdRange kGlow[] = {
    {1, 4},       {6, 8},      35,         39,         40,         44,         62,           65,
    66,           {68, 72},    {74, 78},   {81, 83},   {90, 92},   95,         96,           103,
    {116, 119},   121,         122,        {143, 147}, {160, 163}, {165, 179}, {183, 188},   192,
    {194, 197},   {200, 210},  212,        213,        {215, 220}, {247, 250}, {252, 258},   260,
    261,          {263, 265},  {267, 272}, 274,        275,        289,        291,          {294, 297},
    299,          301,         305,        307,        309,        311,        315,          317,
    321,          323,         {326, 329}, 331,        333,        337,        339,          343,
    345,          349,         351,        353,        355,        {369, 374}, 392,          {397, 399},
    458,          459,         {467, 475}, 483,        484,        492,        493,          651,
    652,          {661, 666},  {673, 680}, {709, 712}, {726, 729}, {740, 742}, {1154, 1158}, {1202, 1210},
    {1220, 1226}, {1260, 1265}};
// Each kColorFrame set grants the colour frame rule together with a secondary channel, here 1. The
// numbers in the other names, such as 1012, are the channels themselves.
constexpr IdRange kColorFrame1[] = {
    {207, 210}, 212, 213,          {215, 220}, {247, 250},   {252, 258}, 260,        261,        {269, 272},
    274,        275, {397, 399},   {453, 458}, {477, 482},   {485, 491}, {678, 680}, {703, 708}, {752, 754},
    756,        757, 759,          {762, 765}, {769, 774},   841,        843,        {845, 848}, {867, 874},
    877,        878, {880, 885},   888,        889,          891,        893,        894,        903,
    904,        939, {952, 954},   956,        957,          {959, 961}, 964,        965,        {967, 972},
    974,        975, {1033, 1040}, 1062,       {1159, 1161}, 1266,       1267};
constexpr IdRange kColorFrame1012[] = {850, {853, 857}, 859, 1276};
constexpr IdRange kColorFrame1006[] = {{1001, 1005}};
constexpr IdRange kColorFrame1010[] = {1053, 1054};
// kModifier without 200 to 203. kFlags uses this set twice, so an id added here becomes a trigger
// and is hidden in play as well.
constexpr IdRange kTrigger[] = {{22, 33}, {55, 59}, 105, 744, {899, 901}, 915, 1006, 1007, 1049, 1268};
// Narrower than kTrigger: of 22 to 33 just 29 and 30 are in it, and 55 to 59 are left out.
constexpr IdRange kSpawnable[] = {29, 30, 105, 744, {899, 901}, 915, 1006, 1007, 1049, 1268};
// Lies within kSpawnable, and so within kTrigger. 901 is the gap in the 899 to 901 run: spawnable,
// but not a colour trigger.
constexpr IdRange kColorTrigger[] = {29, 30, 105, 744, 899, 900, 915};
constexpr IdRange kSpecialObject[] = {914, {918, 921}, 923, 924, 1327, 1328};
constexpr IdRange kPerspective[] = {{506, 640}, 902, {943, 951}, {980, 988}, {1024, 1032}, {1063, 1071}};
constexpr IdRange kTriggerLabel[] = {899, 901, 1006, 1007, 1049, 1268};
constexpr IdRange kEditorToggle[] = {13, 47, 111, {200, 203}, 660};
// Lies within kSpecialObject, so these four ids carry both flags.
constexpr IdRange kRandomFire[] = {920, 921, 923, 924};
constexpr IdRange kRot90[] = {{85, 87}, 97, {222, 224}, {394, 396}, {997, 1000}, {137, 139}, {180, 182}};
constexpr IdRange kRot135[] = {{154, 156}};
constexpr IdRange kRot270u[] = {{1055, 1061}};
constexpr IdRange kRot45u[] = {{1019, 1021}};
// kRot300, kRot360 and kRot675 together cover exactly the ids that have a radius in kRadii. A new
// round hazard needs an entry on both sides.
constexpr IdRange kRot300[] = {88, 186, 397, 676, 740};
constexpr IdRange kRot360[] = {89, 98, {183, 185}, 187, 188, 398, 399, {677, 680}, 741, 742};
// The four kRadius0p sets hold factors, not lengths: kRadii pairs them with
// RadiusRule::WidthFactor, and the sets with a whole number in the name with RadiusRule::Fixed.
constexpr IdRange kRadius0p36[] = {89, 183, 187, 679, 741};
constexpr IdRange kRadius0p34[] = {184, 676};
constexpr IdRange kRadius0p32[] = {398, 677};
constexpr IdRange kRadius0p30[] = {98, 185, 188, 399, 680, 742};

// Pairs one id with its type. resolve reads these after the four type sets, so an entry here would
// win over a set that also held the id.
struct TypeOfId {
    int id;
    GameObjectType type;
};

// The portals, pads, rings and pickups, one id each.
constexpr TypeOfId kSingleTypes[] = {
    {11, GameObjectType::FlipGravityPortal},
    {10, GameObjectType::NormalGravityPortal},
    {13, GameObjectType::FlyPortal},
    {12, GameObjectType::NormalModePortal},
    {35, GameObjectType::JumpPad},
    {140, GameObjectType::LowJumpPad},
    {67, GameObjectType::GravityPad},
    {36, GameObjectType::JumpRing},
    {141, GameObjectType::LowJumpRing},
    {84, GameObjectType::GravityRing},
    {45, GameObjectType::MirrorOnPortal},
    {46, GameObjectType::MirrorOffPortal},
    {47, GameObjectType::RollPortal},
    {99, GameObjectType::NormalSizePortal},
    {101, GameObjectType::SmallSizePortal},
    {111, GameObjectType::BirdPortal},
    {143, GameObjectType::Breakable},
    {142, GameObjectType::SecretCoin},
    {286, GameObjectType::DualOnPortal},
    {287, GameObjectType::DualOffPortal},
    {660, GameObjectType::DartPortal},
    {745, GameObjectType::RobotPortal},
    {747, GameObjectType::TeleportPortal},
    {1022, GameObjectType::GravityJumpRing},
    {1275, GameObjectType::Key},
    {1329, GameObjectType::UserCoin},
};

// Ties a set to the number it grants; the field that receives the number depends on the loop in
// resolve. IdSet is a span and owns nothing, so it must point at arrays that outlive the table, as
// the namespace-level ones here do.
struct SetOf {
    IdSet ids;
    int value;
};

// resolve does not stop at the first match, so if two sets held the same id, the later row would
// win.
constexpr SetOf kObjectZ[] = {
    {kZm8, -8}, {kZm7, -7}, {kZm6, -6}, {kZm5, -5}, {kZm4, -4}, {kZ0, 0},
    {kZ1, 1},   {kZ3, 3},   {kZ4, 4},   {kZ9, 9},   {kZ10, 10}, {kZ12, 12},
};

// Ids in none of these sets keep the main channel that a new IdTraits starts with. 0 is a listed
// value like the others, so membership in kCh0 is an explicit choice.
constexpr SetOf kMainChannel[] = {
    {kCh0, 0}, {kCh1, 1}, {kCh1005, 1005}, {kCh1006, 1006}, {kCh1007, 1007}, {kCh1010, 1010}, {kCh1011, 1011},
};

// Unlike the numbers of SetOf, flags add up: an id found in several rows collects the flag of
// each.
struct FlagOf {
    IdSet ids;
    TraitFlag flag;
};

// Id 30 shows how the rows combine: kAddToBatch2, kLockTempOffsetX, kTrigger twice, kSpawnable and
// kColorTrigger all hold it, so it ends with six flags. Since rows are merged with a bitwise or,
// their order has no effect.
constexpr FlagOf kFlags[] = {
    {kAddToBatch2, TraitFlag::kAddToBatch2},
    {kColorOnTop, TraitFlag::kColorOnTop},
    {kTintObject, TraitFlag::kTintObject},
    {kDontFade, TraitFlag::kDontFade},
    {kDontFadeTinted, TraitFlag::kDontFadeTinted},
    {kChildrenKeepColor, TraitFlag::kChildrenKeepColor},
    {kColorLockedBlack, TraitFlag::kColorLockedBlack},
    {kInvisibleMode, TraitFlag::kInvisibleMode},
    {kGlowUseBG, TraitFlag::kGlowUseBGColor},
    {kSpecialLight, TraitFlag::kUseSpecialLight},
    {kDamaging, TraitFlag::kDamaging},
    {kAudioScale, TraitFlag::kUseAudioScale},
    {kCustomAudioScale, TraitFlag::kCustomAudioScale},
    {kColorAsChild, TraitFlag::kColorAsChild},
    {kNeverBlends, TraitFlag::kNeverBlends},
    {kCustomContentSize, TraitFlag::kCustomContentSize},
    {kTouchTriggered, TraitFlag::kTouchTriggered},
    {kLockTempOffsetX, TraitFlag::kLockTempOffsetX},
    {kTrigger, TraitFlag::kInvisibleInPlay},
    {kRingMods, TraitFlag::kStateObject},
    {kGlow, TraitFlag::kHasGlow},
    {kTrigger, TraitFlag::kIsTrigger},
    {kSpawnable, TraitFlag::kSpawnableTrigger},
    {kColorTrigger, TraitFlag::kColorTrigger},
    {kSpecialObject, TraitFlag::kSpecialObject},
    {kPerspective, TraitFlag::kPerspective},
    {kTriggerLabel, TraitFlag::kTriggerLabel},
    {kRandomFire, TraitFlag::kRandomFire},
    {kEditorToggle, TraitFlag::kEditorToggle},
};

// The meaning of value depends on rule, so the two must be copied together: 32.3 goes with Fixed,
// 0.36 with WidthFactor.
struct RadiusOf {
    IdSet ids;
    RadiusRule rule;
    float value;
};

// Sets of one to three ids, named after the fixed radius that kRadii gives them, with p for the
// decimal point.
constexpr IdRange kRadius32p3[] = {88, 186, 740};
constexpr IdRange kRadius28p9[] = {397};
constexpr IdRange kRadius32[] = {675};
constexpr IdRange kRadius30p4[] = {678};

constexpr RadiusOf kRadii[] = {
    {kRadius32p3, RadiusRule::Fixed, 32.3f},
    {kRadius28p9, RadiusRule::Fixed, 28.9f},
    {kRadius32, RadiusRule::Fixed, 32},
    {kRadius30p4, RadiusRule::Fixed, 30.4f},
    {kRadius0p36, RadiusRule::WidthFactor, 0.36f},
    {kRadius0p34, RadiusRule::WidthFactor, 0.34f},
    {kRadius0p32, RadiusRule::WidthFactor, 0.32f},
    {kRadius0p30, RadiusRule::WidthFactor, 0.3f},
};

// The float just above 240: the cogwheel 675 has always turned that fast.
constexpr float kCogwheelSpeed = 240.00002f;

// Holds a whole RotationTrait, which resolve copies in one assignment, so a row must supply the
// complete trait and cannot adjust a single number.
struct RotationOf {
    IdSet ids;
    RotationTrait rotation;
};

// The number in these six names is the id, whereas in kRot300 or kRot360 it is the first number of
// the rotation. 675 needs its own row because its speed is neither 300 nor 360.
constexpr IdRange kRot675[] = {675};
constexpr IdRange kRot1022[] = {1022};
constexpr IdRange kRot375[] = {375};
constexpr IdRange kRot376[] = {376};
constexpr IdRange kRot377[] = {377};
constexpr IdRange kRot378[] = {378};

// No id is in two of these rows. 375 to 378 share the numbers 90 and 90 and differ in the third,
// from 1.4 down to 0.8, so they cannot be merged into one set.
constexpr RotationOf kRotations[] = {
    {kRot90, {90, 90, 1}},     {kRot135, {90, 90, 1.5f}},
    {kRot375, {90, 90, 1.4f}}, {kRot376, {90, 90, 1.2f}},
    {kRot377, {90, 90, 1.0f}}, {kRot378, {90, 90, 0.8f}},
    {kRot270u, {270, 90, 1}},  {kRot45u, {45, 135, 1}},
    {kRot300, {300, 0, 1}},    {kRot675, {kCogwheelSpeed, 0, 1}},
    {kRot360, {360, 0, 1}},    {kRot1022, {270, 0, 1}},
};

constexpr engine::Color3B rgb(uint8_t r, uint8_t g, uint8_t b) {
    return {r, g, b};
}

// One effect for one id. The traits point at the particle member instead of copying it, so the
// rows must stay in place for as long as the traits are used.
struct ParticleOf {
    int id;
    ParticleTrait particle;
};

// Used by most of the portal rows below; 99, 101, 286 and 287 give their own offset, so changing
// this one does not move those.
constexpr engine::Vec2 kPortalOffset{-5, 0};

// Sets just the file, tag and offset and leaves hasColor and the colours at their defaults. The
// names passed in below are string literals, which last for the whole run, so a view of them stays
// valid.
constexpr ParticleTrait plain(std::string_view plist, int tag, engine::Vec2 offset) {
    ParticleTrait p;
    p.plist = plist;
    p.tag = tag;
    p.offset = offset;
    return p;
}

// Builds on plain, then sets hasColor along with both colours, so a row cannot give colours and
// forget the flag. This lets one effect file serve several ids: 36 uses ringEffect.plist as it is,
// while 1022 gets it in green.
constexpr ParticleTrait tinted(std::string_view plist, int tag, engine::Vec2 offset, engine::Color3B start,
                               engine::Color3B end) {
    ParticleTrait p = plain(plist, tag, offset);
    p.hasColor = true;
    p.start = start;
    p.end = end;
    return p;
}

// Must keep static storage: resolve stores addresses of these elements in the traits, and
// traitsFor hands those out for the rest of the run. 749 has an effect here but no row in
// kSingleTypes, so its type stays Decoration.
const ParticleOf kParticles[] = {
    {10, plain("portalEffect01.plist", 4, kPortalOffset)},
    {11, plain("portalEffect02.plist", 4, kPortalOffset)},
    {12, plain("portalEffect03.plist", 4, kPortalOffset)},
    {13, plain("portalEffect04.plist", 4, kPortalOffset)},
    {45, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(255, 150, 0), rgb(255, 150, 0))},
    {46, plain("portalEffect01.plist", 4, kPortalOffset)},
    {47, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(255, 100, 0), rgb(255, 100, 0))},
    {99, plain("portalEffect08.plist", 4, {-3, 0})},
    {101, plain("portalEffect09.plist", 4, {-3, 0})},
    {111, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(255, 200, 0), rgb(255, 100, 0))},
    {286, tinted("portalEffect09.plist", 4, {-7, 0}, rgb(255, 200, 0), rgb(255, 100, 0))},
    {287, tinted("portalEffect09.plist", 4, {-7, 0}, rgb(0, 200, 255), rgb(0, 100, 255))},
    {660, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(0, 200, 255), rgb(0, 100, 255))},
    {745, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(150, 150, 150), rgb(50, 50, 75))},
    {747, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(150, 150, 150), rgb(50, 50, 75))},
    {749, tinted("portalEffect02.plist", 4, kPortalOffset, rgb(255, 200, 0), rgb(255, 100, 0))},
    {35, plain("bumpEffect.plist", 0, {})},
    {67, tinted("bumpEffect.plist", 0, {}, rgb(0, 255, 255), rgb(0, 255, 255))},
    {140, tinted("bumpEffect.plist", 0, {}, rgb(255, 0, 255), rgb(255, 0, 255))},
    {36, plain("ringEffect.plist", 4, {})},
    {84, tinted("ringEffect.plist", 4, {}, rgb(0, 255, 255), rgb(0, 255, 255))},
    {141, tinted("ringEffect.plist", 4, {}, rgb(255, 0, 255), rgb(255, 0, 255))},
    {1022, tinted("ringEffect.plist", 4, {}, rgb(0, 255, 0), rgb(0, 255, 0))},
    {142, plain("coinEffect.plist", 0, {0, -19})},
    {200, plain("boost_01_effect.plist", -2, {})},
    {201, plain("boost_02_effect.plist", -2, {})},
    {202, plain("boost_03_effect.plist", -2, {})},
    {203, plain("boost_04_effect.plist", -2, {})},
    {1275, plain("keyEffect.plist", 0, {0, -5})},
};

// For boxes that need their own rule, size or offset. How much of size counts depends on the rule:
// the TwiceHeight rows leave it empty.
struct BoxOf {
    int id;
    BoxRule rule;
    engine::Size size;
    engine::Vec2 offset;
};

// The offsets of 925 and 926 are half their size, left and up: 70 gives {-35, 35} and 130 gives
// {-65, 65}. Change size and offset together. 747 supplies a width of 25 and leaves its height at
// 0, under the FrameHeight rule.
constexpr BoxOf kSingleBoxes[] = {
    {747, BoxRule::FrameHeight, {25, 0}, {12, 0}}, {1275, BoxRule::Fixed, {25, 20}, {}},
    {925, BoxRule::Fixed, {70, 70}, {-35, 35}},    {926, BoxRule::Fixed, {130, 130}, {-65, 65}},
    {1019, BoxRule::TwiceHeight, {}, {}},          {1020, BoxRule::TwiceHeight, {}, {}},
    {1021, BoxRule::TwiceHeight, {}, {}},
};

// Written by resolve into scaleModX and scaleModY. Spikes and pits share the 0.4 in y and differ
// in x, 0.2 against 0.3.
constexpr float kSpikeModX = 0.2f, kSpikeModY = 0.4f;
constexpr float kPitModX = 0.3f, kPitModY = 0.4f;
// Above 1, unlike the hazard factors, and used for both axes.
constexpr float kRingMod = 1.2f;
constexpr float kBoostGlowOpacity = 0.8f;

IdTraits resolve(int id) {
    IdTraits t;
    // The first set that holds the id decides, so an id put in two of them by mistake would take
    // the earlier type, Hazard before Modifier, Slope and Decoration.
    if (inSet(kHazard, id))
        t.type = GameObjectType::Hazard;
    else if (inSet(kModifier, id))
        t.type = GameObjectType::Modifier;
    else if (inSet(kSlope, id))
        t.type = GameObjectType::Slope;
    else if (inSet(kDecoration, id))
        t.type = GameObjectType::Decoration;
    // Runs after the chain and overwrites its result. The ids listed today are in none of the four
    // sets, so for them this is the sole source of the type.
    for (const TypeOfId& s : kSingleTypes)
        if (s.id == id) t.type = s.type;

    // Must come before the layer steps, because the last of them reads objectZ.
    for (const SetOf& z : kObjectZ)
        if (inSet(z.ids, id)) t.objectZ = z.value;
    if (inSet(kLayerMid, id)) t.zLayer = zlayer::kMid;
    if (inSet(kLayerBot, id)) t.zLayer = zlayer::kBot;
    // Catches ids that neither layer set has moved off the top. The test for kTop is what protects
    // the listed ones: without it 907, with objectZ -5, would fall from the middle layer to the
    // bottom.
    if (t.zLayer == zlayer::kTop && t.objectZ < 0) t.zLayer = zlayer::kBot;
    for (const SetOf& c : kMainChannel)
        if (inSet(c.ids, id)) t.mainChannel = c.value;
    // Adds to the flags already set, where the loops around it replace a value.
    for (const FlagOf& f : kFlags)
        if (inSet(f.ids, id)) t.flags |= f.flag;

    // The comma joins both assignments into one statement, so the if covers the size as well as
    // the rule. Splitting them with a semicolon would give every id a size of 30 by 30.
    if (inSet(kBox30, id)) t.box = BoxRule::Fixed, t.boxSize = {30, 30};
    if (inSet(kBox60x30, id)) t.box = BoxRule::Fixed, t.boxSize = {60, 30};
    if (inSet(kBox15, id)) t.box = BoxRule::Fixed, t.boxSize = {15, 15};
    // Comes last among the box steps and replaces rule, size and offset together, so a row here
    // would override a kBox set that held the same id.
    for (const BoxOf& b : kSingleBoxes)
        if (b.id == id) t.box = b.rule, t.boxSize = b.size, t.rectOffset = b.offset;

    // Ids in none of the three sets keep the default factors.
    if (inSet(kSpikeMods, id)) t.scaleModX = kSpikeModX, t.scaleModY = kSpikeModY;
    if (inSet(kPitMods, id)) t.scaleModX = kPitModX, t.scaleModY = kPitModY;
    if (inSet(kRingMods, id)) t.scaleModX = t.scaleModY = kRingMod;
    // Records the rule and its number without working out a final radius, since no frame width is
    // known here.
    for (const RadiusOf& r : kRadii)
        if (inSet(r.ids, id)) t.radiusRule = r.rule, t.radius = r.value;
    for (const RotationOf& r : kRotations)
        if (inSet(r.ids, id)) t.rotation = r.rotation;
    // The loop variable has to be a reference. With a copy, the stored address would point at a
    // local that is gone once the loop moves on. Ids without a row keep the default particle.
    for (const ParticleOf& p : kParticles)
        if (p.id == id) t.particle = &p.particle;

    // Sets the channel along with the sprite rule.
    if (inSet(kColorFrame1, id)) t.colorSprite = ColorSpriteRule::ColorFrame, t.secondaryChannel = 1;
    // 266 lies inside the range but is skipped, and is in none of the colour frame sets either.
    // This step leaves secondaryChannel alone.
    if (id >= 263 && id <= 268 && id != 266) t.colorSprite = ColorSpriteRule::LightSquare;
    if (inSet(kColorFrame1012, id)) t.colorSprite = ColorSpriteRule::ColorFrame, t.secondaryChannel = 1012;
    if (inSet(kColorFrame1006, id)) t.colorSprite = ColorSpriteRule::ColorFrame, t.secondaryChannel = 1006;
    if (inSet(kColorFrame1010, id)) t.colorSprite = ColorSpriteRule::ColorFrame, t.secondaryChannel = 1010;
    // These ids are in no colour frame set, so nothing set above is lost. They are also among the
    // kPerspective ids.
    if (id >= 980 && id <= 988) t.colorSprite = ColorSpriteRule::OwnFrameHidden;

    // The same four ids that use the boost effect files in kParticles.
    if (id >= 200 && id <= 203) t.glowOpacityMod = kBoostGlowOpacity;
    return t;
}

}  // namespace

// Returns a reference into a table that is never changed after it is built, so callers can keep it
// for the rest of the run. A negative id or one above kMaxObjectId gives the traits of id 1 rather
// than an error, so a caller cannot tell a bad id from the result.
const IdTraits& traitsFor(int id) {
    // Built on the first call. The language makes other threads that arrive meanwhile wait until
    // the table is complete, so no lock is needed, but that first call pays for resolving all ids.
    static const std::vector<IdTraits> table = [] {
        // The extra element makes kMaxObjectId itself a valid index. An id above that limit is
        // never resolved, so listing one in the sets has no effect until the limit is raised.
        std::vector<IdTraits> all(kMaxObjectId + 1);
        for (int i = 0; i <= kMaxObjectId; ++i) all[i] = resolve(i);
        return all;
    }();
    // Has to come before the indexing, which does no bounds check of its own. Of the id sets,
    // kGlow is the one that holds id 1, so -1, for example, yields default traits plus the glow
    // flag.
    if (id < 0 || id > kMaxObjectId) return table[1];
    return table[id];
}

}  // namespace objects
