/*
 * Checks how a bitmap-font label turns a string into placed glyph sprites, by asking for sizes and
 * positions and by reading painted pixels back. The fixture writes a four-glyph font into the
 * temporary folder before a test and empties the font cache after it. Tests reach a letter's
 * sprite through its tag, the character's index in the string. The expected numbers follow from
 * the metrics written in SetUp, so changing those means working them out again.
 */
#include "RenderFixture.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"

namespace rendertest {
namespace {

using namespace engine;
using testsupport::Pixel;

// A font of 8 x 8 glyphs, each advancing 10: 'A' red, 'B' blue, 'é' green,
// and a space; lines are 12 high.
class LabelTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        writePng("font.png", 32, 8, [](int x, int) -> Color4B {
            if (x < 8) return {255, 0, 0, 255};
            if (x < 16) return {0, 0, 255, 255};
            if (x < 24) return {0, 255, 0, 255};
            return {0, 0, 0, 0};
        });
        writeText("font.fnt",
                  "info face=\"Test\" size=8\n"
                  "common lineHeight=12 base=10 scaleW=32 scaleH=8 pages=1\n"
                  "page id=0 file=\"font.png\"\n"
                  "chars count=4\n"
                  "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
                  "char id=66 x=8 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
                  "char id=233 x=16 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
                  "char id=32 x=24 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n"
                  "kerning first=65 second=66 amount=-2\n");
    }
    void TearDown() override {
        // The next test gets a new folder, so a font kept in this static cache would outlive the
        // files it was read from.
        BMFontConfiguration::purgeCache();
        RenderTest::TearDown();
    }
    // Gives null where the index has no letter. The cast is unchecked, so it relies on the tagged
    // children being sprites.
    static Sprite* letter(LabelBMFont* label, int index) {
        return static_cast<Sprite*>(label->getChildByTag(index));
    }
};

TEST_F(LabelTest, GlyphsArePlacedByOffsetAdvanceAndKerningOneSpritePerCharacter) {
    LabelBMFont* label = LabelBMFont::create("AB\xC3\xA9", "font.fnt");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getChildrenCount(), 3u) << "the two-byte character is one letter";
    EXPECT_EQ(label->getContentSize(), Size(28, 12));  // advances 10 - 2 kerning, 10, 10
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 10);
    draw(label);
    // Glyph tops sit 2 below the line's top (y 22), so rows 12..19 are painted.
    EXPECT_EQ(at(13, 15), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(21, 15), (Pixel{0, 0, 255, 255}));  // B starts at x 18 after kerning
    EXPECT_EQ(at(31, 15), (Pixel{0, 255, 0, 255}));
    // Row 21 belongs to the line but lies in the gap that yoffset 2 leaves above the glyphs, so
    // the background shows.
    EXPECT_EQ(at(13, 21), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_TRUE(missing().empty());
}

TEST_F(LabelTest, LineBreaksWrappingAndAlignment) {
    LabelBMFont* label = LabelBMFont::create("AB\nA", "font.fnt");
    EXPECT_EQ(label->getContentSize(), Size(18, 24));
    EXPECT_FALSE(label->getChildByTag(2)) << "a line break has no letter";
    // Positions are glyph centres: x is 0 + 4 and y is 12 - 2 - 4 = 6. The break uses up index 2,
    // so the second A is 3.
    EXPECT_EQ(letter(label, 3)->getPosition(), Vec2(4, 6)) << "second line, left aligned";
    label->setAlignment(TextAlignment::Right);
    EXPECT_EQ(letter(label, 3)->getPosition(), Vec2(12, 6)) << "lines 18 and 10 wide";

    // "AA BB" would need 20 + 10 + 20 = 50, more than 35, so each word gets its own line. Spaces
    // take indexes too, which makes 3 the first B and 6 the last A.
    LabelBMFont* wrapped = LabelBMFont::create("AA BB AB", "font.fnt", 35);
    EXPECT_EQ(wrapped->getContentSize().height, 36) << "three lines at width 35";
    EXPECT_EQ(letter(wrapped, 3)->getPosition().x, 4) << "the second word starts a line";
    EXPECT_EQ(letter(wrapped, 6)->getPosition().y, 6) << "the third word is on the last line";
}

TEST_F(LabelTest, LimitLabelWidthScalesDownWithinBounds) {
    LabelBMFont* label = LabelBMFont::create(std::string(20, 'A'), "font.fnt");
    ASSERT_EQ(label->getContentSize().width, 200);
    struct Case {
        float width, scale, minScale, expected;
    };
    // The label is 200 wide, so width 100 asks for 0.5 and width 300 for 1.5, which the given
    // scale caps at 0.8. A scale of 0 caps at 1, a minimum of 0.7 beats 0.5, and width 0 sets no
    // limit.
    const Case cases[] = {
        {100, 0.8f, 0, 0.5f}, {300, 0.8f, 0, 0.8f}, {300, 0, 0, 1}, {100, 0, 0.7f, 0.7f}, {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Starting from 3 shows that the result does not build on the scale the label had before.
        label->setScale(3);
        label->limitLabelWidth(c.width, c.scale, c.minScale);
        EXPECT_FLOAT_EQ(label->getScale(), c.expected) << c.width << " " << c.scale << " " << c.minScale;
    }
}

TEST_F(LabelTest, MissingGlyphsAndFontsAreRecordedAndTheLabelStillExists) {
    LabelBMFont* label = LabelBMFont::create("AZ", "font.fnt");
    EXPECT_EQ(label->getChildrenCount(), 1u);
    LabelBMFont* noFont = LabelBMFont::create("A", "gone.fnt");
    ASSERT_TRUE(noFont);
    EXPECT_EQ(noFont->getChildrenCount(), 0u);
    draw(noFont);
    EXPECT_EQ(missing(), (std::vector<std::string>{"glyph:font.fnt U+005A", "font:gone.fnt"}));
}

TEST_F(LabelTest, ReusesLetterSpritesAndHidesLeftovers) {
    LabelBMFont* label = LabelBMFont::create("AAA", "font.fnt");
    Sprite* first = letter(label, 0);
    label->setString("B");
    EXPECT_EQ(letter(label, 0), first);
    EXPECT_TRUE(first->isVisible());
    // The sprite for index 2 is still a child after the shorter string, only invisible.
    EXPECT_FALSE(letter(label, 2)->isVisible());
}

}  // namespace
}  // namespace rendertest
