// Objects built from several frames keep every piece on their block: the
// pieces the game adds, moved, turned and mirrored as it places them, draw
// nothing outside the object's own frame.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "families/ObjectArt.h"
#include "objects/ObjectSizes.h"

namespace {

namespace objects = art::families::objects;

// One frame as the game places it. The cases below fill the fields by position, so their order
// must stay. With the defaults, a piece sits on the object's centre, unturned.
struct Piece {
    const char* frame;
    double x = 0, y = 0;  // from the object's centre, y up
    double degrees = 0;   // clockwise
    bool mirrorX = false, mirrorY = false;
};

// The object's own frame sets the bounds and is painted first, with the pieces over it in list
// order. The id only labels failures.
struct Built {
    int id;
    const char* own;
    std::vector<Piece> pieces;
};

constexpr double kScale = 2;  // pixels per point, as on the large sheets
// In pixels, so it reaches 40 points each way from the centre. Anything drawn further out is lost
// and not counted.
constexpr int kCanvas = 160;

// Counts the pixels drawn outside the object's frame.
int spill(const Built& b) {
    // A new image surface starts fully transparent, so whatever alpha is found later was painted.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCanvas, kCanvas);
    cairo_t* cr = cairo_create(s);
    std::vector<Piece> all{{b.own}};
    all.insert(all.end(), b.pieces.begin(), b.pieces.end());
    for (const Piece& p : all) {
        art::objects::ObjectSize size = art::objects::objectSize(p.frame);
        const objects::PainterEntry* painter = objects::findPainter(p.frame);
        EXPECT_NE(painter, nullptr) << p.frame;
        if (!painter) continue;
        // Saving and restoring keeps one piece's transform and clip from carrying over to the
        // next.
        cairo_save(cr);
        // Cairo applies the last transform first: the frame is centred, mirrored and scaled,
        // turned, then moved. Its y grows downwards, hence the minus: a piece at y 23 lands at 80
        // - 46 = 34. For the same reason a positive angle turns clockwise.
        cairo_translate(cr, kCanvas / 2.0 + p.x * kScale, kCanvas / 2.0 - p.y * kScale);
        cairo_rotate(cr, p.degrees * 3.14159265358979323846 / 180);
        cairo_scale(cr, kScale * (p.mirrorX ? -1 : 1), kScale * (p.mirrorY ? -1 : 1));
        cairo_translate(cr, -size.width / 2, -size.height / 2);
        // A frame holds only what lies inside its own size.
        cairo_rectangle(cr, 0, 0, size.width, size.height);
        cairo_clip(cr);
        painter->paint(cr, art::Rect{0, 0, size.width, size.height}, objects::parseFrame(p.frame));
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    art::objects::ObjectSize own = art::objects::objectSize(b.own);
    // A frame 30 points wide spans pixels 50 up to, but not including, 110.
    double x0 = kCanvas / 2.0 - own.width / 2 * kScale, x1 = kCanvas / 2.0 + own.width / 2 * kScale;
    double y0 = kCanvas / 2.0 - own.height / 2 * kScale, y1 = kCanvas / 2.0 + own.height / 2 * kScale;
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s), count = 0;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
            // The stride is in bytes, so it is added before the cast. ARGB32 keeps alpha in the
            // top eight bits of each pixel; values up to 16 of 255 pass as faint edge smoothing.
            auto alpha = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24;
            if (!inside && alpha > 16) ++count;
        }
    cairo_surface_destroy(s);
    return count;
}

TEST(ObjectPieces, TrimsOfTheBrickFamilyStayOnTheirBlock) {
    const Piece top{"block007_color_002_001.png", 0, 23, -90};
    // Both are the same frame; the mirror in y moves its trim to the opposite edge.
    const Piece plankTop{"block007_color_006_001.png"},
        plankBottom{"block007_color_006_001.png", 0, 0, 0, false, true};
    const Piece plankRight{"block007_color_005_001.png", -7.5, 0},
        plankLeft{"block007_color_005_001.png", 7.5, 0, 0, true};
    const Built cases[] = {
        {1083, "block007_02_001.png", {{"block007_color_002_001.png"}, top}},
        {809, "block007_02_001.png", {{"block007_bgcolor_003_001.png"}, {"block007_color_002_001.png"}, top}},
        {1084,
         "block007_03_001.png",
         {{"block007_color_008_001.png"}, {"block007_color_008_001.png", 0, 0, 180}}},
        {1085,
         "block007_04_001.png",
         {{"block007_color_003_001.png"},
          {"block007_color_002_001.png"},
          {"block007_color_002_001.png", 0, 0, 0, true}}},
        {1095,
         "block007_01_small_001.png",
         {{"block007_color_005_001.png"},
          {"block007_color_005_001.png", 0, 0, 90},
          {"block007_color_005_001.png", 0, 0, 180},
          {"block007_color_005_001.png", 0, 0, 270}}},
        {1096, "plank007_01_001.png", {plankTop, plankBottom}},
        {1097, "plank007_02_001.png", {plankTop, plankBottom, plankRight}},
        {1098, "plank007_03_001.png", {plankTop, plankBottom, plankRight, plankLeft}},
        {1081,
         "plank007_03_001.png",
         {{"block007_bgcolor_013_001.png"}, plankTop, plankBottom, plankRight, plankLeft}},
    };
    for (const Built& b : cases) EXPECT_EQ(spill(b), 0) << "object " << b.id;
}

}  // namespace
