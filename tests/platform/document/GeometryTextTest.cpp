/*
 * Tests the text forms of points and rectangles in both directions, and the split helper. The
 * parsers report a bad text through their return value and deliver the result through an output
 * argument.
 */
#include "platform/document/GeometryText.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

TEST(GeometryText, PointTexts) {
    struct Case {
        const char* text;
        bool parses;
        Vec2 point;
    };
    const Case cases[] = {
        {"{1,2}", true, {1, 2}},
        {" { 1.5 ,\t-2 } ", true, {1.5f, -2}},  // white space goes first
        {"{1e3,0.25}", true, {1000, 0.25f}},
        {"{1,2,3}", false, {}},
        {"{1}", false, {}},
        {"{,2}", false, {}},
        {"{}", false, {}},
        {"}1,2{", false, {}},
        {"{{1,2}", false, {}},
        {"1,2", false, {}},
    };
    for (const Case& c : cases) {
        // No case expects -9, so a parse that reports success without storing a point is caught.
        Vec2 point{-9, -9};
        EXPECT_EQ(platform::vec2FromString(c.text, point), c.parses) << c.text;
        if (c.parses) {
            EXPECT_EQ(point, c.point) << c.text;
        }
    }
}

TEST(GeometryText, RectTexts) {
    Rect rect;
    EXPECT_TRUE(platform::rectFromString("{{0,0},{10,20}}", rect));
    EXPECT_EQ(rect, Rect(0, 0, 10, 20));
    EXPECT_TRUE(platform::rectFromString("{ {1, 2}, {3, 4} }", rect));
    EXPECT_EQ(rect, Rect(1, 2, 3, 4));
    // In order: a short second pair, a missing pair, no inner braces, empty text, and no comma
    // between the pairs.
    for (const char* bad : {"{{0,0},{10}}", "{{0,0}}", "{0,0,10,20}", "", "{{0,0}{10,20}}"})
        EXPECT_FALSE(platform::rectFromString(bad, rect)) << bad;
}

TEST(GeometryText, WrittenFormsReadBack) {
    // Six significant digits are kept, so this point would not read back exactly; the rectangle's
    // numbers are short enough to do so.
    EXPECT_EQ(platform::stringFromVec2({0.1f, 1234567}), "{0.1,1.23457e+06}");
    EXPECT_EQ(platform::stringFromRect(Rect(-1, 2.5f, 30, 40)), "{{-1,2.5},{30,40}}");
    Rect rect;
    ASSERT_TRUE(platform::rectFromString(platform::stringFromRect(Rect(-1, 2.5f, 30, 40)), rect));
    EXPECT_EQ(rect, Rect(-1, 2.5f, 30, 40));
}

TEST(GeometryText, SplitKeepsEveryEmptyPiece) {
    EXPECT_EQ(platform::split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(platform::split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    // The number of pieces is the number of separators plus one, so empty text gives one empty
    // piece.
    EXPECT_EQ(platform::split("", ","), std::vector<std::string>{""});
}

}  // namespace
