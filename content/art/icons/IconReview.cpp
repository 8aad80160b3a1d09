/*
 * Renders PNG sheets for checking art by eye, plus the app icon, from finished atlases and loose
 * textures. The atlas-based writers load a plist and its texture with readSheet, give both to a
 * Sheet, paint a canvas by calling Sheet::draw for each frame, and finish in save. The backdrop
 * writer loads separate PNGs instead and colours them with paintTinted. Frames or pictures that
 * are absent mostly leave a gap, while an atlas that cannot be read or a PNG that cannot be
 * written makes a writer return false.
 */
#include "IconReview.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../AtlasReader.h"
#include "../Draw.h"
#include "../families/MonsterRigs.h"
#include "RobotRig.h"

namespace art::icons {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The icon page is 7 * 220 = 1540 pixels wide. The bottom 18 pixels of a cell's height are left to
// its name, which is why 18 is taken off wherever the backdrop or the icon's centre is worked out.
constexpr int kColumns = 7;
constexpr int kCellW = 220;
constexpr int kCellH = 140;
constexpr int kTitle = 34;
constexpr double kPointScale = 2.2;  // review pixels per point, on top of the hd texture's 2

// Factors multiplied into the colour channels. They must stay within 0 to 1: a larger one could
// push a channel past 8 bits and into its neighbour when the pixel is packed again.
struct Tint {
    double r, g, b;
};
// Two pairs of player colours that the palette offers: main, then second.
constexpr Tint kPairs[2][2] = {{{0.49, 1.0, 0.0}, {0.0, 1.0, 1.0}}, {{1.0, 0.73, 0.0}, {0.69, 0.0, 1.0}}};
constexpr Tint kWhite{1, 1, 1};

// Owns a frame list together with the texture its rectangles point into, so the two live and move
// as one. The surface is released with the sheet.
class Sheet {
  public:
    Sheet(FrameList list, Surface texture) : list_(std::move(list)), texture_(std::move(texture)) {}

    bool has(const std::string& name) const { return list_.frames.count(name) > 0; }

    // Draws a frame centred at (x, y) in review pixels, tinted, at `scale`
    // (points), rotated by `degrees` clockwise, optionally flipped.
    void draw(cairo_t* cr, const std::string& name, double x, double y, double scale, Tint tint,
              bool additive = false, double degrees = 0, bool flipX = false, bool flipY = false,
              double opacity = 1, double scaleY = 0) const {
        // An unknown name draws nothing. drawIcon relies on this when it asks for a "_3_001.png"
        // dome without first testing whether the icon has one.
        auto it = list_.frames.find(name);
        if (it == list_.frames.end()) return;
        const FrameEntry& f = it->second;
        Surface part(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.w, f.h), cairo_surface_destroy);
        // Pixels are read and written directly below, so cairo must first finish pending drawing
        // on both surfaces; the later mark_dirty tells it that the copy has changed.
        cairo_surface_flush(part.get());
        cairo_surface_flush(texture_.get());
        const unsigned char* src = cairo_image_surface_get_data(texture_.get());
        int srcStride = cairo_image_surface_get_stride(texture_.get());
        unsigned char* dst = cairo_image_surface_get_data(part.get());
        int dstStride = cairo_image_surface_get_stride(part.get());
        for (int j = 0; j < f.h; ++j) {
            // The stride counts bytes, so the row is found before the cast, while f.x is added
            // after it and counts whole 4-byte pixels.
            auto* s = reinterpret_cast<const std::uint32_t*>(src + (f.y + j) * srcStride) + f.x;
            auto* d = reinterpret_cast<std::uint32_t*>(dst + j * dstStride);
            for (int i = 0; i < f.w; ++i) {
                std::uint32_t p = s[i];
                auto ch = [&](int shift, double t) {
                    // Multiplies one channel and rounds to nearest: 255 at 0.49 gives 124.95 +
                    // 0.5, cut to 125. The pixels are premultiplied, and factors up to 1 keep a
                    // channel from exceeding the alpha, which is copied unchanged.
                    return std::uint32_t(((p >> shift) & 0xff) * t + 0.5) << shift;
                };
                d[i] = (p & 0xff000000u) | ch(16, tint.r) | ch(8, tint.g) | ch(0, tint.b);
            }
        }
        cairo_surface_mark_dirty(part.get());
        // At scale 1 this is 1.1 review pixels per texture pixel, so a point, two texture pixels,
        // covers 2.2.
        double k = scale * kPointScale / 2;  // texture pixels are half points at scale 2
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, degrees * 3.14159265358979 / 180);
        // The default scaleY of 0 means "same as scale"; only a positive value stretches the two
        // axes differently.
        double ky = scaleY > 0 ? scaleY * kPointScale / 2 : k;
        cairo_scale(cr, k * (flipX ? -1 : 1), ky * (flipY ? -1 : 1));
        // Puts the frame's centre, moved by its offset, on the origin. The offset counts y upward,
        // hence the minus: a 60 by 40 frame with offset (3, 5) starts at (-27, -25). As this is
        // the innermost transform, the offset is flipped, scaled and rotated along with the
        // picture.
        cairo_translate(cr, f.offsetX - f.w / 2.0, -f.offsetY - f.h / 2.0);
        cairo_set_source_surface(cr, part.get(), 0, 0);
        if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(cr, opacity);
        cairo_restore(cr);
    }

  private:
    FrameList list_;
    Surface texture_;
};

enum class Kind { Cube, Ship, Ball, Ufo, Wave, Robot };

// One icon found in the atlas. `base` is the stem to which the layer suffixes are added; a robot's
// part names are built from `id` instead.
struct Entry {
    Kind kind;
    std::string base;  // "ship_07"
    int id;
};

// One icon, as the game stacks it: glow, the rider, dome, second layer, main layer.
void drawIcon(cairo_t* cr, const Sheet& sheet, const Entry& e, double x, double y, const Tint pair[2]) {
    const double p = kPointScale;
    if (e.kind == Kind::Robot) {
        // A robot is shown in frame 0 of its pose. Parts are painted in rising z, so higher ones
        // cover lower ones, and the stable sort keeps the rig's order where z is equal.
        std::vector<RigPlacement> pose = robotPose(e.id, 0);
        std::stable_sort(pose.begin(), pose.end(), [](auto& a, auto& b) { return a.z < b.z; });
        auto partName = [&](const RigPlacement& r, const char* suffix) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "robot_%02d_%02d%s", e.id, r.part, suffix);
            return std::string(buf);
        };
        // Glows get a pass of their own before the parts: they are additive, and mixed into the
        // second loop they would brighten parts already painted. The rig's y points up, so it is
        // subtracted.
        for (const RigPlacement& r : pose)
            sheet.draw(cr, partName(r, "_glow_001.png"), x + r.x * p, y - r.y * p, r.scaleX, pair[1], true,
                       r.rotation, r.flipX);
        for (const RigPlacement& r : pose) {
            // Far parts are darkened by scaling both player colours, for example a green of 1.0 to
            // 0.7, which sets the far limbs apart from the near ones.
            Tint dim = isFarPart(r.part) ? Tint{0.7, 0.7, 0.7} : kWhite;
            Tint a{pair[0].r * dim.r, pair[0].g * dim.g, pair[0].b * dim.b};
            Tint b{pair[1].r * dim.r, pair[1].g * dim.g, pair[1].b * dim.b};
            sheet.draw(cr, partName(r, "_2_001.png"), x + r.x * p, y - r.y * p, r.scaleX, b, false,
                       r.rotation, r.flipX);
            sheet.draw(cr, partName(r, "_001.png"), x + r.x * p, y - r.y * p, r.scaleX, a, false, r.rotation,
                       r.flipX);
        }
        return;
    }
    // Vertical shift in points, y up. A ship at -5 lands 11 pixels below the cell's middle and a
    // UFO at -7 lands 15.4 below, leaving room for the rider, which sits 11 above.
    double shipY = e.kind == Kind::Ship ? -5 : e.kind == Kind::Ufo ? -7 : 0;
    bool rides = e.kind == Kind::Ship || e.kind == Kind::Ufo;
    double iy = y - shipY * p;
    sheet.draw(cr, e.base + "_glow_001.png", x, iy, 1, pair[1], true);
    if (rides) {
        // The rider is cube 01 at 0.55 size, its second layer under its main one. It is painted
        // before the vehicle's own layers so that they cover its lower part.
        sheet.draw(cr, "player_01_2_001.png", x, y - 5 * p, 0.55, pair[1]);
        sheet.draw(cr, "player_01_001.png", x, y - 5 * p, 0.55, pair[0]);
        sheet.draw(cr, e.base + "_3_001.png", x, iy, 1, kWhite);
    }
    sheet.draw(cr, e.base + "_2_001.png", x, iy, 1, pair[1]);
    sheet.draw(cr, e.base + "_001.png", x, iy, 1, pair[0]);
}

// Centres the text on x, with y as the baseline. The font and the light text colour stay set on
// the context, so callers choose their own source again before the next fill.
void label(cairo_t* cr, const std::string& text, double x, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, x - ext.width / 2, y);
    cairo_set_source_rgb(cr, 0.92, 0.94, 1);
    cairo_show_text(cr, text.c_str());
}

// Tries the ids of each kind, both ends included, and keeps those the atlas has, so gaps in the
// numbering are skipped. The result is ordered by kind as listed, then by id, and that is the
// order on the pages.
std::vector<Entry> entries(const Sheet& sheet) {
    struct KindRow {
        Kind kind;
        const char* prefix;
        int first, last;
    };
    const KindRow rows[] = {{Kind::Cube, "player", 0, 64},      {Kind::Ship, "ship", 1, 25},
                            {Kind::Ball, "player_ball", 0, 18}, {Kind::Ufo, "bird", 1, 18},
                            {Kind::Wave, "dart", 1, 13},        {Kind::Robot, "robot", 1, 6}};
    std::vector<Entry> out;
    for (const KindRow& k : rows)
        for (int id = k.first; id <= k.last; ++id) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s_%02d", k.prefix, id);
            std::string base = buf;
            // A robot has no frame under its bare stem, as it is stored in parts; its first part
            // stands for the whole.
            bool present =
                k.kind == Kind::Robot ? sheet.has(base + "_01_001.png") : sheet.has(base + "_001.png");
            if (present) out.push_back(Entry{k.kind, base, id});
        }
    return out;
}

bool save(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

bool writeIconReview(const std::string& plistPath, const std::string& outPng) {
    cairo_surface_t* texture = nullptr;
    std::optional<FrameList> list = readSheet(plistPath, &texture);
    if (!list) return false;
    // Takes over the raw pointer that readSheet filled in, so the texture is freed on whichever
    // path leaves the function.
    Surface tex(texture, cairo_surface_destroy);
    Sheet sheet(std::move(*list), std::move(tex));
    std::vector<Entry> all = entries(sheet);
    // Pages of 64 so that each stays readable.
    constexpr int kPerPage = 64;
    // Rounds up: if all 146 listed ids are present, (146 + 63) / 64 gives 3 pages, the last with
    // 18 icons. An atlas without icons still yields one page holding just the title.
    int pages = std::max<int>(1, (int(all.size()) + kPerPage - 1) / kPerPage);
    for (int page = 0; page < pages; ++page) {
        int first = page * kPerPage;
        int count = std::min<int>(kPerPage, int(all.size()) - first);
        // A full page of 64 icons needs (64 + 6) / 7 = 10 rows, and so a height of 34 + 1400
        // pixels.
        int rows = std::max(1, (count + kColumns - 1) / kColumns);
        Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, kTitle + rows * kCellH),
                    cairo_surface_destroy);
        cairo_t* cr = cairo_create(out.get());
        cairo_set_source_rgb(cr, 0.1, 0.12, 0.2);
        cairo_paint(cr);
        label(cr,
              "Player icons, tinted (page " + std::to_string(page + 1) + " of " + std::to_string(pages) + ")",
              kColumns * kCellW / 2.0, 23, 16);
        for (int i = 0; i < count; ++i) {
            const Entry& e = all[first + i];
            // The integer division picks the row: icon 9 goes to column 2, row 1, with its corner
            // at (440, 174).
            double cx = (i % kColumns) * kCellW, cy = kTitle + (i / kColumns) * kCellH;
            // The level's backdrop tone: the game's default blue.
            draw::setVerticalGradient(cr, cy, cy + kCellH - 18, hex(0x2a6fe8), hex(0x10307a));
            cairo_rectangle(cr, cx + 3, cy + 2, kCellW - 6, kCellH - 20);
            cairo_fill(cr);
            // The same icon appears twice, once per colour pair, centred at 27% and 73% of the
            // cell's width.
            for (int pairIndex = 0; pairIndex < 2; ++pairIndex)
                drawIcon(cr, sheet, e, cx + kCellW * (0.27 + 0.46 * pairIndex), cy + (kCellH - 18) / 2.0 + 2,
                         kPairs[pairIndex]);
            label(cr, e.base, cx + kCellW / 2.0, cy + kCellH - 5, 11);
        }
        cairo_destroy(cr);
        std::string path = outPng;
        // The first page keeps the given name; later ones get their number before the last dot,
        // "icons.png" becoming "icons-2.png". The path therefore needs a dot once there is more
        // than one page. If a page fails to save, those before it stay on disk.
        if (page > 0) path.insert(path.rfind('.'), "-" + std::to_string(page + 1));
        if (!save(out.get(), path)) return false;
    }
    return true;
}

namespace {

// How the game dresses each monster's parts: which part glows (-1: all), which
// is the colour part, and the face drawn on top of part 1.
struct MonsterDress {
    const char* type;
    int glowPart;
    int colourPart;
    const char* face;
};
// The first row doubles as the fallback for a rig whose type is not listed, see
// writeMonsterReview. Its colour part of -1 matches no part, so the whole body is painted dark and
// only the face keeps its own colours.
constexpr MonsterDress kDress[] = {
    {"ZVBeast01", -1, -1, "ZVBeast01_03_001.png"},
    {"ZVBeast02", 1, 0, nullptr},
    {"ZVBeast03", 1, 0, nullptr},
};
constexpr Tint kMonsterBody{0.06, 0.06, 0.08};
constexpr Tint kMonsterGlow{0.2, 1.0, 1.0};
constexpr int kMonsterCell = 130;
constexpr double kMonsterPoint = 1.6;  // review pixels per point

// Inserts "_glow" before the frame number: "ZVBeast01_01_001.png" becomes
// "ZVBeast01_01_glow_001.png". The name is expected to end in "_001.png".
std::string glowOf(const std::string& frame) {
    return frame.substr(0, frame.rfind("_001.png")) + "_glow_001.png";
}

// Paints one pose of a monster: first the glows, then the parts in z order, using the same two
// passes as the robot. The pose is taken by value because it is sorted here.
void drawMonster(cairo_t* cr, const Sheet& sheet, const families::MonsterRig& rig, const MonsterDress& dress,
                 std::vector<PartPlacement> pose, double x, double y) {
    // Sheet::draw multiplies by kPointScale, so k divides it out again: 1.6 / 2.2 leaves 1.6
    // pixels per point, matching the positions scaled by p.
    const double p = kMonsterPoint, k = kMonsterPoint / kPointScale;
    std::stable_sort(pose.begin(), pose.end(), [](auto& a, auto& b) { return a.z < b.z; });
    auto place = [&](const PartPlacement& r, const std::string& frame, Tint tint, bool additive) {
        sheet.draw(cr, frame, x + r.x * p, y - r.y * p, r.scaleX * k, tint, additive, r.rotation, r.flipX,
                   false, 1, r.scaleY * k);
    };
    for (const PartPlacement& r : pose) {
        if (dress.glowPart >= 0 && r.part != dress.glowPart) continue;
        // The chomper's pods share one glow.
        std::size_t glowOwner = std::size_t(dress.glowPart >= 0 || r.part == 1 ? r.part : 0);
        place(r, glowOf(rig.parts[glowOwner].frame), kMonsterGlow, true);
    }
    for (const PartPlacement& r : pose) {
        place(r, rig.parts[std::size_t(r.part)].frame, r.part == dress.colourPart ? kWhite : kMonsterBody,
              false);
        // The face follows part 1 at the same placement, inside the loop, so parts with a higher z
        // can still cover it.
        if (dress.face && r.part == 1) place(r, dress.face, kWhite, false);
    }
}

}  // namespace

// Draws cube 01 in the first colour pair on a blue rounded square. The canvas starts out
// transparent, so the 4% margin and the corners stay clear. Without the cube's main frame it
// returns false before anything is written.
bool writeAppIcon(const std::string& plistPath, const std::string& outPng, int size) {
    cairo_surface_t* texture = nullptr;
    std::optional<FrameList> list = readSheet(plistPath, &texture);
    if (!list) return false;
    Surface tex(texture, cairo_surface_destroy);
    Sheet sheet(std::move(*list), std::move(tex));
    if (!sheet.has("player_01_001.png")) return false;
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    const double s = size;
    draw::roundedRect(cr, {s * 0.04, s * 0.04, s * 0.92, s * 0.92}, s * 0.18);
    draw::setVerticalGradient(cr, s * 0.04, s * 0.96, hex(0x2a6fe8), hex(0x10307a));
    cairo_fill(cr);
    // The cube is 30 points; it fills about three fifths of the icon.
    const double scale = s * 0.6 / (30 * kPointScale);
    const Tint* pair = kPairs[0];
    sheet.draw(cr, "player_01_glow_001.png", s / 2, s / 2, scale, pair[1], true);
    sheet.draw(cr, "player_01_2_001.png", s / 2, s / 2, scale, pair[1]);
    sheet.draw(cr, "player_01_001.png", s / 2, s / 2, scale, pair[0]);
    cairo_destroy(cr);
    return save(out.get(), outPng);
}

bool writeMonsterReview(const std::string& plistPath, const std::string& outPng) {
    cairo_surface_t* texture = nullptr;
    std::optional<FrameList> list = readSheet(plistPath, &texture);
    if (!list) return false;
    Sheet sheet(std::move(*list), Surface(texture, cairo_surface_destroy));
    // The canvas size has to be known before drawing, so a first pass counts one row per animation
    // and takes the longest one for the width. The drawing loops below walk the same rigs and
    // animations.
    int rows = 0, columns = 0;
    for (const families::MonsterRig& rig : families::monsterRigs())
        for (const AnimEntry& a : rig.type.animations) {
            ++rows;
            columns = std::max(columns, a.frames);
        }
    const int labelW = 160;
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, labelW + columns * kMonsterCell,
                                           kTitle + rows * kMonsterCell),
                cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_rgb(cr, 0.1, 0.12, 0.2);
    cairo_paint(cr);
    label(cr, "Monsters, every frame of every animation, dressed as in play",
          (labelW + columns * kMonsterCell) / 2.0, 23, 16);
    int row = 0;
    for (const families::MonsterRig& rig : families::monsterRigs()) {
        // Starts from the first dress and replaces it when the type name matches, so the pointer
        // is never null.
        const MonsterDress* dress = &kDress[0];
        for (const MonsterDress& d : kDress)
            if (rig.type.name == d.type) dress = &d;
        for (const AnimEntry& a : rig.type.animations) {
            double y = kTitle + row * kMonsterCell;
            label(cr, rig.type.name + " " + a.name, labelW / 2.0, y + kMonsterCell / 2.0, 12);
            for (int i = 0; i < a.frames; ++i) {
                double x = labelW + i * kMonsterCell;
                draw::setVerticalGradient(cr, y, y + kMonsterCell, hex(0x2a6fe8), hex(0x10307a));
                cairo_rectangle(cr, x + 2, y + 2, kMonsterCell - 4, kMonsterCell - 4);
                cairo_fill(cr);
                drawMonster(cr, sheet, rig, *dress, rig.pose(a.name, i), x + kMonsterCell / 2.0,
                            y + kMonsterCell / 2.0);
            }
            ++row;
        }
    }
    cairo_destroy(cr);
    return save(out.get(), outPng);
}

namespace {

// What the player touches in a level, in the order of the lineup, with the
// words a player would use for them.
struct LineupItem {
    const char* frame;  // "portal_03": back and front halves; else one frame
    const char* word;
};
// The length of this row sets the width of the sheet, 16 * 100 pixels, so kTouchRow must not grow
// longer than it.
constexpr LineupItem kPortalRow[] = {
    {"portal_01", "gravity"}, {"portal_02", "gravity up"}, {"portal_03", "cube"},     {"portal_04", "ship"},
    {"portal_07", "ball"},    {"portal_10", "ufo"},        {"portal_13", "wave"},     {"portal_14", "robot"},
    {"portal_05", "mirror"},  {"portal_06", "unmirror"},   {"portal_08", "mini"},     {"portal_09", "big"},
    {"portal_11", "dual"},    {"portal_12", "single"},     {"portal_15", "teleport"}, {"portal_16", "exit"},
};
constexpr LineupItem kTouchRow[] = {
    {"boost_01_001.png", "slow"},
    {"boost_02_001.png", "normal"},
    {"boost_03_001.png", "fast"},
    {"boost_04_001.png", "faster"},
    {"bump_01_001.png", "pad"},
    {"bump_03_001.png", "small pad"},
    {"gravbump_01_001.png", "gravity pad"},
    {"ring_01_001.png", "ring"},
    {"ring_03_001.png", "small ring"},
    {"gravring_01_001.png", "gravity ring"},
    {"gravJumpRing_01_001.png", "jump ring"},
};
// The perspective families, each shown by its five pieces.
constexpr const char* kPerspectiveRow[] = {
    "persp_blockb",    "persp_blockc",   "persp_blockd",   "persp_blocke",   "persp_blockf",
    "persp_blockg",    "persp_blockh",   "persp_lblock01", "persp_lblock02", "persp_lblock03",
    "persp_lblock04",  "persp_lblock05", "persp_block001", "persp_block002", "persp_block005",
    "persp_block005b", "persp_block007", "persp_block009",
};
constexpr int kLineupCell = 100;
constexpr double kLineupPoint = 2.0;

}  // namespace

// Both atlases must load, or nothing is written. The rows then name their frames without saying
// which atlas holds them.
bool writeObjectLineup(const std::string& dir, const std::string& outPng) {
    std::vector<Sheet> sheets;
    for (const char* name : {"/ZV_GameSheet02-hd.plist", "/ZV_GameSheet-hd.plist"}) {
        cairo_surface_t* texture = nullptr;
        std::optional<FrameList> list = readSheet(dir + name, &texture);
        if (!list) return false;
        sheets.emplace_back(std::move(*list), Surface(texture, cairo_surface_destroy));
    }
    auto drawFrame = [&](cairo_t* cr, const std::string& frame, double x, double y) {
        // Asks the sheets in turn. The scale cancels kPointScale and leaves 2 pixels per point, so
        // a texture pixel lands on exactly one review pixel.
        for (const Sheet& sheet : sheets)
            if (sheet.has(frame)) sheet.draw(cr, frame, x, y, kLineupPoint / kPointScale, kWhite);
    };
    const int columns = int(std::size(kPortalRow));
    const double rowH[] = {220, 130};
    constexpr int kFamiliesPerRow = 6, kPerspectiveH = 90;
    // The division drops a remainder, so the number of families has to stay a multiple of 6 for
    // the last row to have room: 18 gives 3 rows.
    const int perspectiveRows = int(std::size(kPerspectiveRow)) / kFamiliesPerRow;
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kLineupCell,
                                           int(kTitle + rowH[0] + rowH[1]) + perspectiveRows * kPerspectiveH),
                cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_rgb(cr, 0.1, 0.12, 0.2);
    cairo_paint(cr);
    label(cr, "Portals, speed portals, pads and rings, as in play", columns * kLineupCell / 2.0, 23, 16);
    double y = kTitle;
    for (int row = 0; row < 2; ++row) {
        draw::setVerticalGradient(cr, y, y + rowH[row], hex(0x2a6fe8), hex(0x10307a));
        cairo_rectangle(cr, 0, y, columns * kLineupCell, rowH[row] - 4);
        cairo_fill(cr);
        const LineupItem* items = row == 0 ? kPortalRow : kTouchRow;
        int count = row == 0 ? int(std::size(kPortalRow)) : int(std::size(kTouchRow));
        for (int i = 0; i < count; ++i) {
            double x = (i + 0.5) * kLineupCell, cy = y + (rowH[row] - 18) / 2;
            std::string frame = items[i].frame;
            if (frame.find(".png") == std::string::npos) {
                // The back half goes first so that the front half overlaps it, both on the same
                // centre.
                drawFrame(cr, frame + "_back_001.png", x, cy);
                drawFrame(cr, frame + "_front_001.png", x, cy);
            } else {
                drawFrame(cr, frame, x, cy);
            }
            label(cr, items[i].word, x, y + rowH[row] - 10, 11);
        }
        y += rowH[row];
    }
    // Perspective pieces 1 to 5 of each family, over a grey like the game's default.
    double familyW = columns * kLineupCell / double(kFamiliesPerRow);
    for (std::size_t i = 0; i < std::size(kPerspectiveRow); ++i) {
        double x = (i % kFamiliesPerRow) * familyW, top = y + (i / kFamiliesPerRow) * kPerspectiveH;
        cairo_rectangle(cr, x + 2, top + 2, familyW - 4, kPerspectiveH - 4);
        cairo_set_source_rgb(cr, 0.16, 0.36, 0.72);
        cairo_fill(cr);
        for (int piece = 1; piece <= 5; ++piece) {
            char name[64];
            std::snprintf(name, sizeof name, "%s_%02d_001.png", kPerspectiveRow[i], piece);
            // Spreads the five pieces evenly: in a family cell about 267 pixels wide, their
            // centres run from about 24 to 218 in steps of 48.5.
            drawFrame(cr, name, x + familyW * (piece - 0.5) / 5.5, top + 32);
        }
        label(cr, kPerspectiveRow[i], x + familyW / 2, top + kPerspectiveH - 12, 11);
    }
    cairo_destroy(cr);
    return save(out.get(), outPng);
}

namespace {

// Paints a PNG multiplied by a colour: opaque textures only.
void paintTinted(cairo_t* cr, cairo_surface_t* png, double x, double y, double scale, Rgba tint) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    cairo_rectangle(cr, 0, 0, w, h);
    // The group below is sized by the clip, so limiting it to the picture avoids an intermediate
    // surface as large as the sheet.
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    // Multiplying inside the group affects only this picture, not what is already on the sheet.
    // Using the picture as the mask keeps the tint off its transparent pixels.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, 1);
    cairo_mask_surface(cr, png, 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The result is not null even when the file is missing: cairo then returns a surface in an error
// state, so callers test cairo_surface_status before using it.
Surface loadPng(const std::string& path) {
    return Surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
}

}  // namespace

// Lays out 13 backgrounds, 11 grounds and 5 tutorial pictures in fixed slots. A picture that fails
// to load is skipped and its slot stays empty, so the result reflects only whether the sheet
// itself was saved.
bool writeBackdropReview(const std::string& dir, const std::string& outPng) {
    constexpr int kBgCell = 2 * 200 + 16;
    constexpr int kCols = 3;
    constexpr int kBgRows = 5;
    constexpr int kGroundRowH = 110;
    const int width = kCols * kBgCell;
    const int height = kTitle + kBgRows * 220 + 4 * kGroundRowH + 140;
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_rgb(cr, 0.1, 0.12, 0.2);
    cairo_paint(cr);
    label(cr, "Backgrounds, grounds and tutorial pictures, tinted", width / 2.0, 23, 16);
    char name[64];
    for (int i = 0; i < 13; ++i) {
        std::snprintf(name, sizeof name, "/game_bg_%02d_001.png", i + 1);
        Surface bg = loadPng(dir + name);
        if (cairo_surface_status(bg.get()) != CAIRO_STATUS_SUCCESS) continue;
        double x = (i % kCols) * kBgCell + 8, y = kTitle + (i / kCols) * 220;
        // Fits the picture to 200 pixels whatever its resolution. Two copies side by side show
        // whether the left and right edges join without a seam.
        double k = 200.0 / cairo_image_surface_get_width(bg.get());
        for (int copy = 0; copy < 2; ++copy) paintTinted(cr, bg.get(), x + copy * 200, y, k, hex(0x287dff));
        label(cr, name + 1, x + 200, y + 212, 11);
    }
    // Grounds: five tiles in a row under the floor line, first colour and second colour.
    double gy = kTitle + kBgRows * 220;
    for (int i = 0; i < 11; ++i) {
        std::snprintf(name, sizeof name, "/groundSquare_%02d_001.png", i + 1);
        Surface g = loadPng(dir + name);
        if (cairo_surface_status(g.get()) != CAIRO_STATUS_SUCCESS) continue;
        std::snprintf(name, sizeof name, "/groundSquare_%02d_2_001.png", i + 1);
        // The second layer may be absent; its status is checked at each tile, and the ground is
        // then shown with its first layer alone.
        Surface g2 = loadPng(dir + name);
        double x = (i % kCols) * kBgCell + 8, y = gy + (i / kCols) * kGroundRowH;
        double k = 80.0 / cairo_image_surface_get_width(g.get());
        cairo_save(cr);
        // Five 80-pixel tiles fill the 400, and the clip cuts them to 56.25 pixels high, which
        // keeps the label at y + 68 clear of them.
        cairo_rectangle(cr, x, y, 400, 90 * 80.0 / 128);
        cairo_clip(cr);
        for (int t = 0; t < 5; ++t) {
            paintTinted(cr, g.get(), x + t * 80, y, k, hex(0x0066ff));
            if (cairo_surface_status(g2.get()) == CAIRO_STATUS_SUCCESS) {
                cairo_save(cr);
                cairo_translate(cr, x + t * 80, y);
                cairo_scale(cr, k, k);
                // The second layer is coloured in its own group; multiplied straight onto the
                // sheet, the colour would also darken the first layer beneath it.
                cairo_push_group(cr);
                cairo_set_source_surface(cr, g2.get(), 0, 0);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
                cairo_set_source_rgb(cr, 0.0, 0.8, 1.0);
                cairo_mask_surface(cr, g2.get(), 0, 0);
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        }
        // Lifts the clip before the white line and the label are drawn, since the label lies below
        // the clipped area.
        cairo_restore(cr);
        cairo_rectangle(cr, x, y, 400, 1.2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        label(cr, std::string("ground ") + std::to_string(i + 1), x + 200, y + 68, 11);
    }
    // Eleven grounds in three columns take four rows, so the tutorial pictures start right under
    // the fourth.
    double ty = gy + 4 * kGroundRowH;
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "/tutorial_%02d.png", i + 1);
        Surface t = loadPng(dir + name);
        if (cairo_surface_status(t.get()) != CAIRO_STATUS_SUCCESS) continue;
        double k = 0.88;
        cairo_save(cr);
        cairo_translate(cr, 8 + i * 250, ty);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, t.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return save(out.get(), outPng);
}

}  // namespace art::icons
