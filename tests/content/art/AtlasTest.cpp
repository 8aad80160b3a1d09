// The atlas writer and the resource check: trimming, offsets, fractional
// sizes at both scales, and the faults the check must catch.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include "Atlas.h"
#include "AtlasReader.h"
#include "ResourceCheck.h"
#include "support/TempDir.h"

namespace {

// A frame 10.5 points wide whose only paint is a 2 x 2 point square in its top left corner.
art::FrameRecipe cornerSquare(const char* name) {
    // Most of the frame stays transparent, which gives the trimming something to cut, and the half
    // point in the width makes rounding errors visible. The paint ignores the rectangle it is
    // given and draws from the origin.
    art::FrameRecipe f;
    f.name = name;
    f.width = 10.5;
    f.height = 8;
    f.paint = [](cairo_t* cr, art::Rect) {
        cairo_rectangle(cr, 0, 0, 2, 2);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    };
    return f;
}

// The paint covers the whole rectangle it is handed, so nothing can be trimmed from this frame.
// The tile flag asks for its edges to be carried on into the padding.
art::FrameRecipe fullTile(const char* name) {
    art::FrameRecipe f;
    f.name = name;
    f.width = f.height = 30;
    f.tile = true;
    f.paint = [](cairo_t* cr, art::Rect r) {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_fill(cr);
    };
    return f;
}

TEST(Atlas, TrimsAndRecordsOffsetsAndFractionalSizesAtBothScales) {
    testsupport::TempDir dir;
    std::vector<art::FrameRecipe> frames{cornerSquare("corner_001.png"), fullTile("tile_001.png")};
    // Scale 1 writes the T files and scale 2 the T-hd files; the sheet check at the end compares
    // the two.
    for (double scale : {1.0, 2.0})
        ASSERT_TRUE(art::writeAtlas(dir.path().string(), "T", scale, frames, nullptr));

    std::string error;
    auto sd = art::readFrameList(dir.file("T.plist"), &error);
    auto hd = art::readFrameList(dir.file("T-hd.plist"), &error);
    ASSERT_TRUE(sd && hd) << error;
    EXPECT_EQ(hd->textureFileName, "T-hd.png");

    const art::FrameEntry& c1 = sd->frames.at("corner_001.png");
    const art::FrameEntry& c2 = hd->frames.at("corner_001.png");
    EXPECT_EQ(c1.w, 2);
    EXPECT_EQ(c1.h, 2);
    EXPECT_DOUBLE_EQ(c1.sourceW, 10.5);
    // 10.5 points at scale 2 are 21 pixels, while at scale 1 the source size keeps its half and is
    // not rounded.
    EXPECT_DOUBLE_EQ(c2.sourceW, 21);
    // Centre of the trimmed square minus centre of the frame, y up.
    EXPECT_DOUBLE_EQ(c1.offsetX, 1 - 5.25);
    EXPECT_DOUBLE_EQ(c1.offsetY, -(1 - 4.0));
    EXPECT_DOUBLE_EQ(c2.offsetX, 2 - 10.5);

    const art::FrameEntry& t = sd->frames.at("tile_001.png");
    EXPECT_EQ(t.w, 30);
    EXPECT_DOUBLE_EQ(t.offsetX, 0);
    // Frames never touch: each keeps its padding inside the texture.
    EXPECT_GE(t.x, 2);
    EXPECT_GE(t.y, 2);
    EXPECT_TRUE(art::checkSheet(dir.path().string(), "T").empty());
}

TEST(Atlas, TileEdgesAreExtrudedIntoThePadding) {
    testsupport::TempDir dir;
    ASSERT_TRUE(art::writeAtlas(dir.path().string(), "T", 1, {fullTile("tile_001.png")}, nullptr));
    std::string error;
    auto list = art::readFrameList(dir.file("T.plist"), &error);
    ASSERT_TRUE(list) << error;
    const art::FrameEntry& t = list->frames.at("tile_001.png");
    cairo_surface_t* s = cairo_image_surface_create_from_png(dir.file("T.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    auto pixel = [&](int x, int y) {
        // Rows are found by the stride in bytes, since cairo may pad them beyond the width; only
        // then is the row read as 32-bit pixels.
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    // The first check looks diagonally past the top left corner, the second at the column just
    // right of the tile, halfway down. Both must repeat the nearest pixel of the tile.
    EXPECT_EQ(pixel(t.x - 1, t.y - 1), pixel(t.x, t.y));
    EXPECT_EQ(pixel(t.x + t.w, t.y + t.h / 2), pixel(t.x + t.w - 1, t.y + t.h / 2));
    cairo_surface_destroy(s);
}

TEST(Atlas, RefusesDuplicateNamesAndNonPowerOfTwoRepeats) {
    testsupport::TempDir dir;
    EXPECT_FALSE(
        art::writeAtlas(dir.path().string(), "T", 1, {fullTile("a.png"), fullTile("a.png")}, nullptr));
    // The repeating texture is 30 pixels wide and is refused. With 32 points at scale 2 it becomes
    // 64, a power of two, and is written.
    art::TextureRecipe repeat{fullTile("bar.png"), true, true};
    EXPECT_FALSE(art::writeTexture(dir.path().string(), repeat, 1));
    repeat.frame.width = repeat.frame.height = 32;
    EXPECT_TRUE(art::writeTexture(dir.path().string(), repeat, 2));
}

TEST(ResourceCheck, FindsFramesMissingOrResizedAtOneScale) {
    testsupport::TempDir dir;
    std::string d = dir.path().string();
    ASSERT_TRUE(art::writeAtlas(d, "T", 1, {cornerSquare("a_001.png"), fullTile("b_001.png")}, nullptr));
    art::FrameRecipe bigger = cornerSquare("a_001.png");
    bigger.width = 12;
    // The second sheet holds only the wider frame, so `a_001.png` differs, 10.5 against 12 points,
    // and `b_001.png` is missing: two problems, expected in that order.
    ASSERT_TRUE(art::writeAtlas(d, "T", 2, {bigger}, nullptr));
    std::vector<std::string> problems = art::checkSheet(d, "T");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("a_001.png differs in size"), std::string::npos);
    EXPECT_NE(problems[1].find("b_001.png is missing at scale 2"), std::string::npos);
    // A sheet that does not exist at all must be reported as well, not pass as a sheet without
    // problems.
    EXPECT_FALSE(art::checkSheet(d, "Absent").empty());
}

}  // namespace
