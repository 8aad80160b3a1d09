// Solid objects: block families, slabs, planks, slopes, outlines, light
// squares, perspective pieces and the invisible blocks. Every family has its
// own texture and edge; the variant number of a frame picks which sides of the
// tile carry the rim, so that neighbouring tiles join into one surface. Slopes
// rise to the right. Solids are tinted by the game, so they are white and grey.

#include <cmath>
#include <string_view>

#include "ObjectArt.h"

namespace art::families::objects {

namespace {

// The motif that texture() draws on a face. Plain draws nothing, so the colour parts, which show
// the motif alone, put another in its place: Plates on tiles, Stripes on slopes and perspective
// faces.
enum class Texture {
    Plain,
    Bricks,
    Grid,
    Stripes,
    Dots,
    Plates,
    Wood,
    Checker,
    Studs,
    Circuit,
    Scales,
    Waves,
    Cross,
    Rings
};
// The line work along a rimmed side. rimSide, slopeRim and paintPerspective each read it in their
// own way, so a new value needs handling in all three.
enum class Edge { Bold, Double, Bevel, Soft, Thin };

struct TileLook {
    Texture texture;
    Edge edge;
    double shade;  // how grey the face runs towards its bottom, 0..1
};

struct FamilyLook {
    std::string_view prefix;
    TileLook look;
};

// Longest prefix first where one family name begins another.
constexpr FamilyLook kFamilies[] = {
    {"square_b", {Texture::Stripes, Edge::Bold, 0.5}},
    {"square_c", {Texture::Plain, Edge::Thin, 0.9}},
    {"square_d", {Texture::Dots, Edge::Thin, 0.9}},
    {"square_f", {Texture::Bricks, Edge::Double, 0.6}},
    {"square_g", {Texture::Dots, Edge::Bevel, 0.5}},
    {"square_h", {Texture::Wood, Edge::Soft, 0.6}},
    {"square_0", {Texture::Grid, Edge::Bold, 0.5}},
    {"square_01_small", {Texture::Grid, Edge::Bold, 0.5}},
    {"triangle_a", {Texture::Plain, Edge::Thin, 0.9}},
    {"triangle_b", {Texture::Stripes, Edge::Bold, 0.5}},
    {"triangle_c", {Texture::Plain, Edge::Thin, 0.9}},
    {"triangle_d", {Texture::Dots, Edge::Thin, 0.9}},
    {"triangle_f", {Texture::Bricks, Edge::Double, 0.6}},
    {"triangle_g", {Texture::Dots, Edge::Bevel, 0.5}},
    {"triangle_h", {Texture::Wood, Edge::Soft, 0.6}},
    {"block001", {Texture::Circuit, Edge::Bold, 0.45}},
    {"block002", {Texture::Scales, Edge::Double, 0.5}},
    {"block003", {Texture::Rings, Edge::Soft, 0.5}},
    {"block004", {Texture::Cross, Edge::Bold, 0.55}},
    {"block005", {Texture::Plates, Edge::Bevel, 0.45}},
    {"block005b", {Texture::Stripes, Edge::Bevel, 0.55}},
    {"block005c", {Texture::Waves, Edge::Bevel, 0.5}},
    {"block006", {Texture::Studs, Edge::Bold, 0.5}},
    {"block007", {Texture::Bricks, Edge::Bevel, 0.5}},
    {"block007b", {Texture::Checker, Edge::Bevel, 0.55}},
    {"block008", {Texture::Waves, Edge::Soft, 0.5}},
    {"block009", {Texture::Grid, Edge::Double, 0.55}},
    {"block009b", {Texture::Circuit, Edge::Double, 0.6}},
    {"block009c", {Texture::Plates, Edge::Thin, 0.5}},
    {"block010", {Texture::Checker, Edge::Bold, 0.5}},
    {"brick_", {Texture::Bricks, Edge::Bold, 0.7}},
    {"colorSquare", {Texture::Plates, Edge::Bold, 0.3}},
    {"colorPlank", {Texture::Plates, Edge::Bold, 0.3}},
    {"plank", {Texture::Wood, Edge::Bold, 0.55}},
};

// The longest matching prefix wins wherever it stands in the table: "block005b_01_001.png" matches
// both "block005" and "block005b" and takes the second. A name that matches no family gets a plain
// face with a bold rim.
TileLook lookFor(std::string_view name) {
    const FamilyLook* best = nullptr;
    for (const FamilyLook& f : kFamilies)
        if (name.substr(0, f.prefix.size()) == f.prefix && (!best || f.prefix.size() > best->prefix.size()))
            best = &f;
    return best ? best->look : TileLook{Texture::Plain, Edge::Bold, 0.5};
}

// The rimmed sides of a tile by its variant number, so that a family's
// variants make whole surfaces: full, top, corners, sides, caps, inside...
constexpr int kEdgeMasks[] = {
    kAll,
    kTop,
    kTop | kLeft,
    kTop | kRight,
    0,
    kLeft | kRight,
    kTop | kLeft | kRight,
    kTop | kBottom,
    kLeft,
    kBottom,
    kRight,
    kTop | kBottom | kLeft,
    kBottom | kLeft,
    kBottom | kRight,
    kTop | kBottom | kRight,
    kLeft | kRight | kBottom,
};

// Variants count from 1 and wrap after the 16 masks: 1 gives all sides, 5 none, and 17 is the same
// as 1. The second modulo keeps the index from going negative, so variant 0 gives index 15 rather
// than -1.
int edgesFor(int variant) {
    constexpr int n = int(std::size(kEdgeMasks));
    return kEdgeMasks[((variant - 1) % n + n) % n];
}

Rgba grey(double t) {
    return mix(look::kSolidTop, look::kSolidBottom, t);
}

// The texture motif inside `r`, in `ink`; the colour part draws it alone in white.
void texture(cairo_t* cr, Rect r, Texture t, Rgba ink, double line) {
    // The saved state confines the line width, the colour and the Stripes clip to this call. The
    // path is not part of that state: whatever the caller had pending is dropped by the new_path
    // below.
    cairo_save(cr);
    cairo_set_line_width(cr, line);
    draw::setColour(cr, ink);
    cairo_new_path(cr);
    switch (t) {
        case Texture::Plain:
            break;
        case Texture::Bricks: {
            double rowH = r.h / 3;
            for (int row = 0; row < 3; ++row) {
                double y = r.y + row * rowH;
                if (row > 0) cairo_move_to(cr, r.x, y), cairo_line_to(cr, r.right(), y);
                // Joints are half a width apart and shift by a quarter on the middle row. On a 30
                // wide tile rows 0 and 2 have one at 15, row 1 has them at 7.5 and 22.5. Stopping
                // 1 short of the right side keeps a joint off the tile's edge.
                for (double x = r.x + (row % 2 ? r.w / 4 : r.w / 2); x < r.right() - 1; x += r.w / 2)
                    cairo_move_to(cr, x, y), cairo_line_to(cr, x, y + rowH);
            }
            cairo_stroke(cr);
            break;
        }
        case Texture::Grid:
            for (int i = 1; i < 3; ++i) {
                cairo_move_to(cr, r.x + r.w * i / 3, r.y), cairo_line_to(cr, r.x + r.w * i / 3, r.bottom());
                cairo_move_to(cr, r.x, r.y + r.h * i / 3), cairo_line_to(cr, r.right(), r.y + r.h * i / 3);
            }
            cairo_stroke(cr);
            break;
        case Texture::Stripes:
            // Each stripe rises by the full height while moving as far to the right, so it runs at
            // 45 degrees and sticks out at the sides. Starting at -r.h covers the top left corner,
            // and the clip cuts the overhang.
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_clip(cr);
            for (double d = -r.h; d < r.w; d += 7)
                cairo_move_to(cr, r.x + d, r.bottom()), cairo_line_to(cr, r.x + d + r.h, r.y);
            cairo_stroke(cr);
            break;
        case Texture::Dots:
            // On a 30 by 30 tile the centres fall at 5, 12.5, 20 and 27.5 both ways, which makes
            // 16 dots.
            for (double y = r.y + 5; y < r.bottom() - 2; y += 7.5)
                for (double x = r.x + 5; x < r.right() - 2; x += 7.5)
                    draw::circle(cr, Point{x, y}, line * 0.9);
            cairo_fill(cr);
            break;
        case Texture::Plates:
            draw::roundedRect(cr, r.inset(std::min(r.w, r.h) * 0.18), 2.5);
            cairo_stroke(cr);
            break;
        case Texture::Wood:
            for (double y = r.y + 4; y < r.bottom(); y += 5) {
                cairo_move_to(cr, r.x, y);
                cairo_curve_to(cr, r.x + r.w * 0.3, y - 1.2, r.x + r.w * 0.6, y + 1.2, r.right(), y);
            }
            cairo_stroke(cr);
            break;
        case Texture::Checker: {
            // Cells are a quarter of the shorter side. The 0.1 slack in the loops keeps rounding
            // from adding a row or column past the edge.
            double s = std::min(r.w, r.h) / 4;
            for (int j = 0; j * s < r.h - 0.1; ++j)
                for (int i = 0; i * s < r.w - 0.1; ++i)
                    if ((i + j) % 2) cairo_rectangle(cr, r.x + i * s, r.y + j * s, s, s);
            // Filled cells cover far more area than lines do, so the ink is thinned to 45 percent
            // of its alpha.
            draw::setColour(cr, ink.withAlpha(ink.a * 0.45));
            cairo_fill(cr);
            break;
        }
        case Texture::Studs:
            for (double fx : {0.2, 0.8})
                for (double fy : {0.2, 0.8})
                    draw::circle(cr, Point{r.x + r.w * fx, r.y + r.h * fy}, line * 1.3);
            cairo_fill(cr);
            draw::roundedRect(cr, r.inset(r.w * 0.35, r.h * 0.35), 1);
            cairo_stroke(cr);
            break;
        case Texture::Circuit:
            cairo_move_to(cr, r.x, r.cy()), cairo_line_to(cr, r.cx() - 3, r.cy());
            cairo_line_to(cr, r.cx() + 3, r.y + r.h * 0.3), cairo_line_to(cr, r.right(), r.y + r.h * 0.3);
            cairo_move_to(cr, r.x + r.w * 0.3, r.bottom()),
                cairo_line_to(cr, r.x + r.w * 0.3, r.y + r.h * 0.7);
            cairo_line_to(cr, r.right() - 4, r.y + r.h * 0.7);
            cairo_stroke(cr);
            draw::circle(cr, Point{r.cx() + 3, r.y + r.h * 0.3}, line * 1.2);
            draw::circle(cr, Point{r.right() - 4, r.y + r.h * 0.7}, line * 1.2);
            cairo_fill(cr);
            break;
        case Texture::Scales:
            // Rows alternate between starting at 0 and at 5, half the spacing of 10, so that each
            // scale hangs between two of the row above. The loops run past the right and bottom
            // sides to fill the last gaps there.
            for (double y = r.y + 6; y < r.bottom() + 6; y += 7)
                for (double x = r.x + (int((y - r.y) / 7) % 2 ? 0 : 5); x < r.right() + 5; x += 10) {
                    // Without a new sub-path cairo would join each arc to the end of the one
                    // before with a straight line.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 5, 0, 3.14159);
                }
            cairo_stroke(cr);
            break;
        case Texture::Waves:
            for (double y = r.y + 6; y < r.bottom(); y += 8) {
                cairo_move_to(cr, r.x, y);
                // Each piece is one S-shaped wave 10 wide that starts and ends at height `y`, so
                // the pieces join without a kink.
                for (double x = r.x; x < r.right(); x += 10)
                    cairo_curve_to(cr, x + 2.5, y - 3, x + 7.5, y + 3, x + 10, y);
            }
            cairo_stroke(cr);
            break;
        case Texture::Cross: {
            Rect in = r.inset(4);
            cairo_move_to(cr, in.x, in.y), cairo_line_to(cr, in.right(), in.bottom());
            cairo_move_to(cr, in.right(), in.y), cairo_line_to(cr, in.x, in.bottom());
            cairo_stroke(cr);
            break;
        }
        case Texture::Rings:
            for (double k : {0.32, 0.18}) draw::circle(cr, r.centre(), std::min(r.w, r.h) * k);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

// One rimmed side of a tile.
void rimSide(cairo_t* cr, Rect r, int side, Edge e) {
    Point a{}, b{}, inA{}, inB{};
    double d = e == Edge::Thin ? 1 : 1.25;
    switch (side) {
        case kTop:
            a = {r.x, r.y + d}, b = {r.right(), r.y + d};
            break;
        case kBottom:
            a = {r.x, r.bottom() - d}, b = {r.right(), r.bottom() - d};
            break;
        case kLeft:
            a = {r.x + d, r.y}, b = {r.x + d, r.bottom()};
            break;
        default:
            a = {r.right() - d, r.y}, b = {r.right() - d, r.bottom()};
            break;
    }
    // The direction pointing into the tile from this side. shifted() moves a point along it, so a
    // positive distance goes inwards whichever side is drawn.
    double nx = side == kLeft ? 1 : side == kRight ? -1 : 0, ny = side == kTop ? 1 : side == kBottom ? -1 : 0;
    auto shifted = [&](Point p, double k) { return Point{p.x + nx * k, p.y + ny * k}; };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    auto line = [&](Point p, Point q, double w, Rgba c) {
        cairo_new_path(cr);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, q.x, q.y);
        cairo_set_line_width(cr, w);
        draw::setColour(cr, c);
        cairo_stroke(cr);
    };
    switch (e) {
        case Edge::Bold:
            line(a, b, 2.5, palette::kInk);
            // The white line is centred 1.25 + 2.6 = 3.85 from the side and covers 3.25 to 4.45,
            // which leaves a sliver of face between it and the ink.
            inA = shifted(a, 2.6), inB = shifted(b, 2.6);
            line(inA, inB, 1.2, palette::kWhite);
            break;
        case Edge::Double:
            line(a, b, 2, palette::kInk);
            line(shifted(a, 3.5), shifted(b, 3.5), 1.2, palette::kInk);
            break;
        case Edge::Bevel:
            line(a, b, 2, palette::kInk);
            // Light falls from the top left: those two sides get a white inner band, the right and
            // bottom a grey one, so the face looks raised.
            line(shifted(a, 2.8), shifted(b, 2.8), 2.5,
                 side == kTop || side == kLeft ? palette::kWhite : hex(0x8890a2));
            break;
        case Edge::Soft:
            line(a, b, 2.5, palette::kInkSoft);
            line(shifted(a, 2.5), shifted(b, 2.5), 1.5, hex(0xffffff, 0.8));
            break;
        case Edge::Thin:
            line(a, b, 1.5, palette::kInkSoft);
            break;
    }
    cairo_restore(cr);
}

void paintTileIn(cairo_t* cr, Rect r, const TileLook& look, int edges, Part part) {
    // A colour frame holds the motif alone, with no face or rim, in white and with a line of 2
    // instead of 1.1. The inset keeps it clear of the tile's edge.
    if (part == Part::Color) {
        texture(cr, r.inset(1.5), look.texture == Texture::Plain ? Texture::Plates : look.texture,
                palette::kWhite, 2);
        return;
    }
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    fillVertical(cr, r, grey(0), grey(look.shade));
    texture(cr, r, look.texture, look::kGrain, 1.1);
    // Sides are painted in this order, so where two meet, the later one lies on top in the corner:
    // left over top, for example.
    for (int side : {kTop, kRight, kBottom, kLeft})
        if (edges & side) rimSide(cr, r, side, look.edge);
}

// The slope's rim along its diagonal, with a white line inside it.
void slopeRim(cairo_t* cr, Rect r, Edge e) {
    double len = std::hypot(r.w, r.h);
    // On a 30 by 30 slope this is about (-0.71, -0.71). diag() subtracts it, so its `k` moves a
    // line into the solid: 1.2 shifts it by about 0.85 right and down.
    double nx = -r.h / len, ny = -r.w / len;  // outward normal of the diagonal (up and left)
    auto diag = [&](double k, double w, Rgba c) {
        strokeLine(cr, Point{r.x - nx * k, r.bottom() - ny * k}, Point{r.right() - nx * k, r.y - ny * k}, w,
                   c);
    };
    // Only the diagonal is rimmed; the upright and the bottom stay bare. The ink reaches slightly
    // past the diagonal, where paintSlope's clip cuts it off, so the clip has to be set before
    // this is called.
    diag(1.2, e == Edge::Thin ? 1.5 : 2.5,
         e == Edge::Soft || e == Edge::Thin ? palette::kInkSoft : palette::kInk);
    if (e != Edge::Thin) diag(3.6, 1.2, palette::kWhite);
}

void paintSlope(cairo_t* cr, Rect r, const TileLook& look, Part part) {
    // Face, motif and rim are all drawn over the full rectangle and cut to the triangle by this
    // clip. cairo_clip also uses up the path, which leaves the rectangle below as the only shape
    // to fill.
    cairo_save(cr);
    slopePath(cr, r);
    cairo_clip(cr);
    if (part == Part::Color) {
        texture(cr, r.inset(1.5), look.texture == Texture::Plain ? Texture::Stripes : look.texture,
                palette::kWhite, 2);
    } else {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        fillVertical(cr, r, grey(0), grey(look.shade));
        texture(cr, r, look.texture, look::kGrain, 1.1);
        slopeRim(cr, r, look.edge);
    }
    cairo_restore(cr);
}

// "slope_square" contains "slope" too, so it has to be ruled out. Such a square goes on through
// paintBlock as a whole tile without a rim.
bool isSlope(const ObjectFrame& f) {
    return f.has("slope") && !f.has("slope_square");
}

// The trims of family 007, in the secondary colour. The game places them by
// rotating, mirroring and moving one frame (a left trim turned a quarter and
// raised by 23 becomes a top one; a right trim moved by half a plank edges a
// plank 15 wide), so each lies where those moves keep it on its block.
constexpr double kTrim = 5.5;
constexpr double kTrimInset = 1.5;

void paintTrim007(cairo_t* cr, Rect r, int variant) {
    Rect in = r.inset(kTrimInset);
    std::vector<Rect> bands;
    // The variants not listed, such as 1, 4 and 7, take the default and get the brick motif
    // instead of a band.
    switch (variant) {
        case 2:  // left
            bands = {{in.x, in.y, kTrim, in.h}};
            break;
        case 3:  // top
            bands = {{in.x, in.y, in.w, kTrim}};
            break;
        case 5:  // right
            bands = {{in.right() - kTrim, in.y, kTrim, in.h}};
            break;
        case 6:  // top of a plank: the middle half only
            // On a frame 30 wide the middle half runs from 7.5 to 22.5, and the inset on both ends
            // leaves a band from 9 to 21.
            bands = {{r.cx() - r.w / 4 + kTrimInset, in.y, r.w / 2 - 2 * kTrimInset, kTrim}};
            break;
        case 8:  // a bracket round the top left corner
            bands = {{in.x, in.y, in.w / 2, kTrim}, {in.x, in.y, kTrim, in.h / 2}};
            break;
        default:  // the whole face
            texture(cr, in, Texture::Bricks, palette::kWhite, 2);
            return;
    }
    cairo_new_path(cr);
    for (const Rect& b : bands) draw::roundedRect(cr, b, 1.5);
    // The two bands of the bracket overlap in the corner. The winding rule fills that overlap,
    // where the even-odd rule would cut a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillPath(cr, palette::kWhite);
}

// Blocks, slabs, slope squares, planks and the pieces blocks are built from.
void paintBlock(cairo_t* cr, Rect r, const ObjectFrame& f) {
    // The tests below run from special names to general ones and each special case returns, so
    // their order matters: the trims of family 007 would otherwise be drawn as ordinary colour
    // tiles.
    TileLook look = lookFor(f.name);
    if (f.name.rfind("block007_color_", 0) == 0) {
        paintTrim007(cr, r, f.variant());
        return;
    }
    if (f.has("bgcolor")) {
        // A plate behind a block, tinted black by the game: a plain grey face.
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        fillPath(cr, grey(0.3));
        return;
    }
    if (f.has("topcolor")) {
        // A coloured top band with a scalloped lower edge.
        cairo_new_path(cr);
        cairo_move_to(cr, r.x, r.y);
        cairo_line_to(cr, r.right(), r.y);
        // The variant sets how deep the band is: of a height of 30, variant 1 takes 0.3 or 9,
        // variant 3 takes 12, and variant 4 falls back to 7.5.
        double base = r.y + r.h * (0.25 + 0.05 * (f.variant() % 4));
        cairo_line_to(cr, r.right(), base);
        int waves = 3;
        // The path stands at the right side, so the scallops are laid from right to left and
        // closing it draws the left side. With both control points 6 lower, each scallop sags by
        // 4.5.
        for (int i = waves; i > 0; --i) {
            double x0 = r.x + r.w * i / waves, x1 = r.x + r.w * (i - 1) / waves;
            cairo_curve_to(cr, x0 - 2, base + 6, x1 + 2, base + 6, x1, base);
        }
        cairo_close_path(cr);
        fillVertical(cr, r, palette::kWhite, grey(0.4));
        return;
    }
    if (isSlope(f) || (f.name.rfind("triangle_", 0) == 0 && !f.has("square"))) {
        paintSlope(cr, r, look, f.part);
        return;
    }
    bool piece = f.has("_part") || f.has("piece");
    if (piece) {
        // A corner piece on a full-size frame: the game mirrors it into place.
        cairo_save(cr);
        // The remainder by 3 picks the piece: 1 is the top left quarter with top and left rims, 2
        // the left half with a left rim, 0 the top half with a top rim. Variant 4 is thus a
        // quarter again.
        int n = f.variant();
        Rect q{r.x, r.y, r.w / 2, r.h / 2};
        if (n % 3 == 0) q = Rect{r.x, r.y, r.w, r.h / 2};
        if (n % 3 == 2) q = Rect{r.x, r.y, r.w / 2, r.h};
        paintTileIn(cr, q, look, (n % 3 == 0 ? kTop : n % 3 == 2 ? kLeft : kTop | kLeft), f.part);
        cairo_restore(cr);
        return;
    }
    // Squares that belong to slopes and triangles start without a rim, since they continue the
    // surface of the piece beside them. Other blocks take their sides from the variant.
    int edges = f.has("slope_square") || f.has("triangle") ? 0 : edgesFor(f.variant());
    // These families are rimmed all round whatever their variant says. The test comes after the
    // line above so that it overrides the mask chosen there.
    if (f.name.rfind("plank", 0) == 0 || f.name.rfind("colorPlank", 0) == 0 || f.has("_small") ||
        f.name.rfind("square_b", 0) == 0 || f.name.rfind("square_h", 0) == 0)
        edges = kAll;
    if (f.name.rfind("brick_", 0) == 0) edges = kAll;
    paintTileIn(cr, r, look, edges, f.part);
    if (f.name.rfind("brick_", 0) == 0 && f.part == Part::Main) {
        // The breakable block shows its cracks.
        cairo_new_path(cr);
        cairo_move_to(cr, r.x + r.w * 0.2, r.y + 3);
        cairo_line_to(cr, r.x + r.w * 0.45, r.cy());
        cairo_line_to(cr, r.x + r.w * 0.35, r.bottom() - 5);
        // The second crack branches off from the bend of the first, at 0.45 of the width and half
        // the height.
        cairo_move_to(cr, r.x + r.w * 0.45, r.cy());
        cairo_line_to(cr, r.right() - 5, r.y + r.h * 0.6);
        cairo_set_line_width(cr, 1.4);
        draw::setColour(cr, palette::kInk);
        cairo_stroke(cr);
    }
}

// Outlines: the bare rim lines that frame a surface, drawn as white strokes
// with a thin ink core so that they stay visible on light backgrounds.
void paintOutline(cairo_t* cr, Rect r, const ObjectFrame& f) {
    // "Thickb" contains "Thick", so it must be tested first or it would get 3 instead of 6.
    // "Outer" overrides either.
    double width = f.has("Thickb") ? 6 : f.has("Thick") ? 3 : 1.5;
    if (f.has("Outer")) width = 2.5;
    auto stroke = [&]() {
        cairo_set_line_width(cr, width);
        draw::setColour(cr, palette::kWhite);
        cairo_stroke_preserve(cr);
        // The core is a quarter of the line but at least 0.5: a line of 6 gets 1.5, while one of
        // 1.5 would get 0.375 and is raised to 0.5.
        cairo_set_line_width(cr, std::max(0.5, width * 0.25));
        draw::setColour(cr, hex(0xb8c0d0));
        cairo_stroke(cr);
    };
    cairo_save(cr);
    // The lines below start and end half a width inside the frame, and a square cap adds that half
    // back. At width 3 a line that starts at 1.5 reaches 0, so the corners come out full.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_new_path(cr);
    double h = width / 2;
    // In such a frame the half-width insets would meet or cross, leaving no length to stroke
    // across it. The 0.01 allows for rounding in the frame's size.
    bool thin = r.h <= width + 0.01 || r.w <= width + 0.01;
    if (thin) {
        // A frame exactly one line tall (or wide): the line fills it.
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        fillPath(cr, palette::kWhite);
        cairo_restore(cr);
        return;
    }
    bool slope = f.name.rfind("blockOutline_1", 0) == 0 && f.variant() >= 14;
    if (slope) {
        cairo_move_to(cr, r.x + h, r.bottom() - h);
        cairo_line_to(cr, r.right() - h, r.y + h);
        // Variants 14 and 15 are the bare diagonal; from 16 on the right side and bottom close it
        // to a triangle. The comma puts both calls under the condition.
        if (f.variant() >= 16) cairo_line_to(cr, r.right() - h, r.bottom() - h), cairo_close_path(cr);
        stroke();
        cairo_restore(cr);
        return;
    }
    int edges = f.name.rfind("smallOutline", 0) == 0 || f.variant() == 10 ? kAll : edgesFor(f.variant());
    if (f.name.rfind("blockOutlineThick", 0) == 0 && f.variant() == 1) edges = kTop;
    // In this family 11 to 13 have shapes of their own: a full frame, one open at the bottom, and
    // two uprights. The shared masks would give 11 the right side alone.
    if (f.name.rfind("blockOutline_", 0) == 0 && f.variant() >= 11 && f.variant() <= 13)
        edges = f.variant() == 11 ? kAll : f.variant() == 12 ? kTop | kLeft | kRight : kLeft | kRight;
    if (edges == 0) {
        // The inner corner: a short elbow in the top left.
        cairo_move_to(cr, r.x + h, r.y + 6);
        cairo_line_to(cr, r.x + h, r.y + h);
        cairo_line_to(cr, r.x + 6, r.y + h);
        stroke();
        cairo_restore(cr);
        return;
    }
    // The sides are gathered into one path and stroked together, so the grey core is laid over the
    // white of all of them and no side's white covers another's core at a corner.
    for (int side : {kTop, kRight, kBottom, kLeft}) {
        if (!(edges & side)) continue;
        if (side == kTop) cairo_move_to(cr, r.x + h, r.y + h), cairo_line_to(cr, r.right() - h, r.y + h);
        if (side == kBottom)
            cairo_move_to(cr, r.x + h, r.bottom() - h), cairo_line_to(cr, r.right() - h, r.bottom() - h);
        if (side == kLeft) cairo_move_to(cr, r.x + h, r.y + h), cairo_line_to(cr, r.x + h, r.bottom() - h);
        if (side == kRight)
            cairo_move_to(cr, r.right() - h, r.y + h), cairo_line_to(cr, r.right() - h, r.bottom() - h);
    }
    stroke();
    cairo_restore(cr);
}

// Light squares: neon tubes along the rim, and a soft inner light as the colour part.
void paintLight(cairo_t* cr, Rect r, const ObjectFrame& f) {
    bool triangle = f.name.rfind("lighttriangle", 0) == 0;
    // These frames are a soft patch of light without tubes. It keeps 2 away from the frame's
    // sides, and for a triangle a clip cuts it to the slope's shape.
    if (f.part == Part::Color || f.has("_05")) {
        cairo_save(cr);
        if (triangle) slopePath(cr, r.inset(2)), cairo_clip(cr);
        draw::setRadialGradient(cr, r.centre(), std::max(r.w, r.h) * 0.7, hex(0xffffff, 0.95),
                                hex(0xffffff, 0.35));
        cairo_rectangle(cr, r.x + 2, r.y + 2, r.w - 4, r.h - 4);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // The first number sets the tube's thickness and the last one the sides, so a name with a
    // single number uses it for both.
    int style = f.first();
    int edges = f.has("sideLine") ? kLeft : f.has("brick") ? kTop | kBottom : edgesFor(f.variant());
    // Three thicknesses repeat: style 1 gives 2, style 2 gives 2.5, style 3 gives 1.5.
    double tube = 1.5 + 0.5 * (style % 3);
    cairo_save(cr);
    // The first pass lays a faint halo 2.5 wider than the tube, the second the solid white tube
    // over it. Stroking uses up the path, so each pass builds it again.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        double h = 2.5;
        for (int side : {kTop, kRight, kBottom, kLeft}) {
            if (!(edges & side)) continue;
            if (side == kTop) cairo_move_to(cr, r.x, r.y + h), cairo_line_to(cr, r.right(), r.y + h);
            if (side == kBottom)
                cairo_move_to(cr, r.x, r.bottom() - h), cairo_line_to(cr, r.right(), r.bottom() - h);
            if (side == kLeft) cairo_move_to(cr, r.x + h, r.y), cairo_line_to(cr, r.x + h, r.bottom());
            if (side == kRight)
                cairo_move_to(cr, r.right() - h, r.y), cairo_line_to(cr, r.right() - h, r.bottom());
        }
        cairo_set_line_width(cr, pass == 0 ? tube + 2.5 : tube);
        draw::setColour(cr, pass == 0 ? hex(0xffffff, 0.35) : palette::kWhite);
        cairo_stroke(cr);
    }
    if (f.has("brick")) {
        strokeLine(cr, Point{r.cx(), r.y + 3}, Point{r.cx(), r.bottom() - 3}, tube, palette::kWhite);
    }
    cairo_restore(cr);
}

// Perspective pieces: slanted side faces that give blocks depth; outlines are
// their edges. Each family's faces carry the motif and rim of the blocks they
// deepen, and the light families (persp_lblock) are tubes of light instead
// of faces, each with its own line.
enum class Tube { None, Single, Double, Dashed, Dotted, Thick };

// A look paired with a kind of tube. With any tube but None, paintPerspective returns before it
// uses the texture or edge, so in those rows `look` has no effect.
struct PerspectiveLook {
    std::string_view prefix;
    TileLook look;
    Tube tube = Tube::None;
};

constexpr PerspectiveLook kPerspectiveFamilies[] = {
    {"persp_blockb", {Texture::Stripes, Edge::Bold, 0.5}},
    {"persp_blockc", {Texture::Plain, Edge::Thin, 0.9}},
    {"persp_blockd", {Texture::Dots, Edge::Thin, 0.8}},
    {"persp_blocke", {Texture::Cross, Edge::Bold, 0.6}},
    {"persp_blockf", {Texture::Bricks, Edge::Double, 0.6}},
    {"persp_blockg", {Texture::Studs, Edge::Bevel, 0.5}},
    {"persp_blockh", {Texture::Wood, Edge::Soft, 0.6}},
    {"persp_lblock01", {Texture::Plain, Edge::Thin, 0}, Tube::Single},
    {"persp_lblock02", {Texture::Plain, Edge::Thin, 0}, Tube::Double},
    {"persp_lblock03", {Texture::Plain, Edge::Thin, 0}, Tube::Dashed},
    {"persp_lblock04", {Texture::Plain, Edge::Thin, 0}, Tube::Dotted},
    {"persp_lblock05", {Texture::Plain, Edge::Thin, 0}, Tube::Thick},
};

// The first match is enough here, as none of the prefixes begins another. Otherwise the word after
// "persp_" names the parent family, and lookFor supplies its look or the default. The name must
// begin with "persp_", which the painter table ensures. The `prefix` returned then is a view of
// the caller's string and must not outlive it.
PerspectiveLook perspectiveLook(std::string_view name) {
    for (const PerspectiveLook& p : kPerspectiveFamilies)
        if (name.substr(0, p.prefix.size()) == p.prefix) return p;
    // "persp_block007_02_001.png" deepens family 007: its look.
    std::string_view parent = name.substr(std::string_view("persp_").size());
    return {name, lookFor(parent.substr(0, parent.find('_'))), Tube::None};
}

void perspectivePath(cairo_t* cr, Rect r, int n) {
    // The slant follows the shorter side, so long pieces do not lean further: a 30 by 15 piece has
    // `s` 7.5, and the default shape sets its top left corner in by 4.5. Variant 2 does the same
    // on the right, which makes a symmetrical trapezium.
    double s = std::min(r.w, r.h) * 0.5;
    cairo_new_path(cr);
    switch (n) {
        case 3:  // a corner
        case 4:
            cairo_move_to(cr, r.x, r.bottom());
            cairo_line_to(cr, r.x + s, r.y);
            cairo_line_to(cr, r.right(), r.y);
            cairo_line_to(cr, r.right(), r.bottom());
            break;
        case 5:
        case 6:  // a diagonal step
            cairo_move_to(cr, r.x, r.bottom());
            cairo_line_to(cr, r.x + r.w * 0.5, r.y);
            cairo_line_to(cr, r.right(), r.y);
            cairo_line_to(cr, r.x + r.w * 0.5, r.bottom());
            break;
        default:  // a top face running into the distance
            cairo_move_to(cr, r.x, r.bottom());
            cairo_line_to(cr, r.x + s * 0.6, r.y);
            cairo_line_to(cr, r.right() - (n == 2 ? s * 0.6 : 0), r.y);
            cairo_line_to(cr, r.right(), r.bottom());
            break;
    }
    cairo_close_path(cr);
}

// Strokes the current path several times, from wide to narrow, and leaves it in place for the
// caller to clear. A Single tube is a halo of 3.5 under a line of 1.3; a Double one is 2.3 wide
// and split by a dark line of 0.7 into two of 0.8.
void strokeTube(cairo_t* cr, Tube tube) {
    double width = tube == Tube::Thick ? 2.6 : 1.3;
    const double dashed[] = {2.5, 1.8}, dotted[] = {0.1, 2.2};
    if (tube == Tube::Dashed) cairo_set_dash(cr, dashed, 2, 0);
    // A dash of 0.1 is almost nothing by itself; the round caps swell it into a dot as wide as the
    // line.
    if (tube == Tube::Dotted) cairo_set_dash(cr, dotted, 2, 0), cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 2.2);
    draw::setColour(cr, hex(0xffffff, 0.3));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, tube == Tube::Dotted ? width + 0.6 : tube == Tube::Double ? width + 1 : width);
    draw::setColour(cr, palette::kWhite);
    cairo_stroke_preserve(cr);
    if (tube == Tube::Double) {
        // A dark core splits the tube in two.
        cairo_set_line_width(cr, 0.7);
        draw::setColour(cr, palette::kInkSoft);
        cairo_stroke_preserve(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

void paintPerspective(cairo_t* cr, Rect r, const ObjectFrame& f) {
    int n = f.variant();
    if (f.has("outline")) {
        cairo_new_path(cr);
        cairo_rectangle(cr, r.x + 0.75, r.y + 0.75, r.w - 1.5, r.h - 1.5);
        // For these two variants the rectangle just built is thrown away and a single rising
        // diagonal takes its place.
        if (n == 8 || n == 9) {
            cairo_new_path(cr);
            cairo_move_to(cr, r.x + 1, r.bottom() - 1);
            cairo_line_to(cr, r.right() - 1, r.y + 1);
        }
        cairo_set_line_width(cr, 1.5);
        draw::setColour(cr, palette::kWhite);
        cairo_stroke(cr);
        return;
    }
    PerspectiveLook p = perspectiveLook(f.name);
    // The "b" twins of family 009 are the same face seen darker.
    double shade = p.look.shade + (f.has("b_001") ? 0.25 : 0);
    cairo_save(cr);
    perspectivePath(cr, r, n);
    if (p.tube != Tube::None) {
        // A pane of light with tubes along its edges.
        draw::setColour(cr, hex(0xffffff, f.part == Part::Color ? 0.5 : 0.18));
        cairo_fill_preserve(cr);
        if (f.part != Part::Color) strokeTube(cr, p.tube);
        // The fill and the tube strokes keep the path, and cairo_restore does not remove it, so it
        // is cleared here before the next drawing could pick it up.
        cairo_new_path(cr);
        cairo_restore(cr);
        return;
    }
    // The clip confines the motif to the slanted face, and keeping the path lets the same outline
    // be filled next.
    cairo_clip_preserve(cr);
    if (f.part == Part::Color) {
        draw::setColour(cr, hex(0xffffff, 0.35));
        cairo_fill(cr);
        texture(cr, r, p.look.texture == Texture::Plain ? Texture::Stripes : p.look.texture, palette::kWhite,
                1.4);
        cairo_restore(cr);
        return;
    }
    // The sums can pass 1 and are capped there: "persp_blockc" with shade 0.9 starts at 0.54 and
    // would end at 1.3.
    draw::setVerticalGradient(cr, r.y, r.bottom(), grey(std::min(1.0, shade * 0.6)),
                              grey(std::min(1.0, shade + 0.4)));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    texture(cr, r, p.look.texture, look::kGrain, 0.9);
    cairo_restore(cr);
    // The rim of the family's blocks, along the face's edges.
    perspectivePath(cr, r, n);
    // texture() emptied the path, which is why it has just been built again. The clip still holds,
    // so the outer half of each rim stroke is cut away and a width of 2 shows as 1.
    switch (p.look.edge) {
        case Edge::Bold:
            cairo_set_line_width(cr, 2);
            draw::setColour(cr, palette::kInk);
            break;
        case Edge::Double:
        case Edge::Bevel:
            cairo_set_line_width(cr, 2.6);
            draw::setColour(cr, palette::kInk);
            // These two edges need a second, narrower light line over the ink. The path is kept
            // for it, and the stroke after the switch draws it.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 0.9);
            draw::setColour(cr, p.look.edge == Edge::Double ? palette::kWhite : hex(0xffffff, 0.6));
            break;
        case Edge::Soft:
            cairo_set_line_width(cr, 1.6);
            draw::setColour(cr, palette::kInkSoft);
            break;
        case Edge::Thin:
            cairo_set_line_width(cr, 1);
            draw::setColour(cr, palette::kInkSoft);
            break;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Invisible objects: the shape as a dashed ghost; the game fades them near the player.
void paintInvisible(cairo_t* cr, Rect r, const ObjectFrame& f) {
    cairo_new_path(cr);
    if (f.has("spike")) {
        // "spike" is tested before "triangle", and a name with neither becomes a rectangle. Each
        // shape is inset by 1 to make room for the dashed outline, which is 1.5 wide.
        spikeRowPath(cr, r.inset(1), 1);
    } else if (f.has("triangle")) {
        slopePath(cr, r.inset(1));
    } else {
        cairo_rectangle(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2);
    }
    draw::setColour(cr, hex(0xffffff, 0.3));
    cairo_fill_preserve(cr);
    const double dash[] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.5);
    draw::setColour(cr, hex(0xffffff, 0.9));
    cairo_stroke(cr);
    // Nothing here saves the cairo state, so the dash pattern would carry over to later strokes
    // unless it is cleared.
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

// The flag `true` asks for extruded edges and is set only for the solid tiles that lie side by
// side; the others keep the default, false. "block0" ends in a digit so that it does not match
// "blockOutline". The prefixes are views of string literals, so they stay valid as long as
// findPainter's table does.
void blockPainters(std::vector<PainterEntry>& out) {
    for (std::string_view p :
         {"square_", "block0", "brick_", "plank", "triangle_", "colorSquare", "colorPlank"})
        out.push_back({p, paintBlock, true});
    for (std::string_view p : {"blockOutline", "smallOutline"}) out.push_back({p, paintOutline});
    for (std::string_view p : {"lightsquare", "lighttriangle"}) out.push_back({p, paintLight});
    out.push_back({"persp_", paintPerspective});
    out.push_back({"invis_", paintInvisible});
}

}  // namespace art::families::objects
