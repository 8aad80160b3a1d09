// The width cache, the colour markup and line breaking of marked-up text.

#include <string>

#include "UiFixture.h"
#include "engine/render/LabelBMFont.h"
#include "ui/text/BitmapFontCache.h"
#include "ui/text/ColorMarkup.h"
#include "ui/text/MultilineBitmapFont.h"
#include "ui/text/TextArea.h"

namespace uitest {
namespace {

using engine::Color3B;
using ui::ColoredSection;

// A glyph table small enough to check by hand. The space row carries a doubled separator, and id
// 300 lies far above the character codes the tests ask for.
constexpr const char* kFontText =
    "info face=\"t\" size=32\n"
    "common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1\n"
    "page id=0 file=\"t.png\"\n"
    "chars count=3\n"
    "char id=65   x=0 y=0 width=20   height=30 xoffset=-1 yoffset=2 xadvance=19 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width==0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n"
    "char id=300 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
    "kerning first=65 second=65 amount=-2\n";

// The stored value is the sum of the width and xadvance fields, so 'A' gives 20 + 19 = 39. Its
// xoffset of -1 and the kerning of -2 play no part. The row for id 300 shows up in slot 0 as 5 + 6
// = 11, while ids without a row, such as 66 and 299, read 0.
TEST(FontObjectTest, StoresWidthPlusAdvanceAndPutsLargeIdsInSlotZero) {
    engine::Ref<ui::FontObject> font = new ui::FontObject();
    // The Ref holds its own count, so the one that came with `new` is given back here and the font
    // goes away with the Ref.
    font->release();
    font->parseConfigText(kFontText);
    EXPECT_EQ(font->getFontWidth(65), 39);
    EXPECT_EQ(font->getFontWidth(32), 8);  // "==" counts as one separator
    EXPECT_EQ(font->getFontWidth(0), 11);  // id 300
    EXPECT_EQ(font->getFontWidth(66), 0);
    EXPECT_EQ(font->getFontWidth(299), 0);
}

TEST(FontObjectTest, ATextWithoutGlyphLinesOrWithShortLinesChangesNothing) {
    engine::Ref<ui::FontObject> font = new ui::FontObject();
    font->release();
    font->parseConfigText("char id=65 x=1 y=2 width=3\n");  // the first line is the info line
    // Here the glyph row is not first, but it ends at the width, before any advance. No half sum
    // of 3 is stored for it.
    font->parseConfigText("info\nchar id=66 x=1 y=2 width=3\nchars count=9\n");
    // The whole table is checked, so a value written to a wrong slot would show too.
    for (int id = 0; id < ui::FontObject::kGlyphCount; ++id) EXPECT_EQ(font->getFontWidth(id), 0) << id;
}

using BitmapFontCacheTest = UiTest;

TEST_F(BitmapFontCacheTest, KeysByFileAndScaleAndRereadsAfterAPurge) {
    // The shared cache outlives a single test, so fonts loaded earlier would upset the count of 2
    // below.
    ui::BitmapFontCache::purgeSharedFontCache();
    ui::BitmapFontCache* cache = ui::BitmapFontCache::sharedFontCache();
    // The scale is joined straight onto the file name with six decimals, so even whole scales
    // carry them in the key.
    EXPECT_EQ(ui::BitmapFontCache::keyFor("chatFont.fnt", 1), "chatFont.fnt1.000000");
    ui::FontObject* one = cache->fontWithConfigFile("chatFont.fnt", 1);
    ui::FontObject* half = cache->fontWithConfigFile("chatFont.fnt", 0.5f);
    EXPECT_NE(one, half);
    // The scale separates the two entries but does not change what they store: the objects differ
    // while their width tables are equal.
    EXPECT_EQ(one->fontWidths(), half->fontWidths());
    EXPECT_GT(one->getFontWidth('A'), 0);
    EXPECT_EQ(cache->fontWithConfigFile("chatFont.fnt", 1), one);
    EXPECT_EQ(cache->size(), 2u);

    ui::BitmapFontCache::purgeSharedFontCache();
    // The cache is fetched again after the purge, and neither the old pointer nor the fonts it
    // handed out are used from here on.
    ui::BitmapFontCache* fresh = ui::BitmapFontCache::sharedFontCache();
    EXPECT_EQ(fresh->size(), 0u);
    EXPECT_GT(fresh->fontWithConfigFile("chatFont.fnt", 1)->getFontWidth('A'), 0);
    // SetUp cleared this list, so an empty one means both reads, before and after the purge, found
    // the file.
    EXPECT_TRUE(engine::MissingResources::names().empty());
}

TEST(ColorMarkupTest, ReadsRunsByPositionsInTheTextWithoutTags) {
    ui::MarkedUpText m = ui::readColorInfo("Create a <cl>copy</c> of this <cg>level</c>?");
    EXPECT_EQ(m.text, "Create a copy of this level?");
    EXPECT_EQ(m.text.size(), 28u);
    ASSERT_EQ(m.sections.size(), 2u);
    // Both ends of a run are inclusive. "Create a " has 9 characters, so "copy" covers 9 to 12;
    // "Create a copy of this " has 22, so "level" covers 22 to 26.
    EXPECT_EQ(m.sections[0], (ColoredSection{{96, 171, 239}, 9, 12}));
    EXPECT_EQ(m.sections[1], (ColoredSection{{64, 227, 72}, 22, 26}));
}

// The 'z' row expects a pure red, which is not the softer red of 'r'.
TEST(ColorMarkupTest, ColoursByLetter) {
    struct Case {
        char letter;
        Color3B color;
    } cases[] = {{'b', {74, 82, 225}}, {'g', {64, 227, 72}}, {'l', {96, 171, 239}}, {'o', {255, 165, 75}},
                 {'p', {255, 0, 255}}, {'r', {255, 90, 90}}, {'y', {255, 255, 0}},  {'z', {255, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(ui::markupColor(c.letter), c.color) << c.letter;
}

// A run needs a complete opening tag and a closing tag after it; otherwise the characters are kept
// as text. The first closing tag ends the run that is open, and an empty run still counts as one.
TEST(ColorMarkupTest, IncompleteOrUnclosedTagsStayLiteral) {
    struct Case {
        const char* in;
        const char* text;
        std::size_t runs;
    } cases[] = {
        {"name <cy>Bob", "name <cy>Bob", 0},            // never closed
        {"</c> before <cr>x", "</c> before <cr>x", 0},  // the closing tag comes first
        {"tail <cy", "tail <cy", 0},                    // cut short
        {"<cyBob</c>", "<cyBob</c>", 0},                // no ">"
        {"<cg>ok</c> then <cy>open", "ok then <cy>open", 1},
        {"<cy>a<cg>b</c>c</c>", "a<cg>bc</c>", 1},  // runs do not nest
        {"<cr></c>x", "x", 1},
    };
    for (const Case& c : cases) {
        ui::MarkedUpText m = ui::readColorInfo(c.in);
        EXPECT_EQ(m.text, c.text) << c.in;
        EXPECT_EQ(m.sections.size(), c.runs) << c.in;
    }
    ui::MarkedUpText nested = ui::readColorInfo("<cy>a<cg>b</c>c</c>");
    // The opening tag inside the run is plain text and counts towards positions: 'a' is 0, "<cg>"
    // is 1 to 4 and 'b' is 5. The "c</c>" left over has no opening tag and stays literal.
    EXPECT_EQ(nested.sections[0], (ColoredSection{{255, 255, 0}, 0, 5}));  // "a<cg>b"
}

using MultilineTest = UiTest;

TEST_F(MultilineTest, BreaksAtTheLastSpaceOrInsideALongWord) {
    // The node's own text "x" plays no part below; stringWithMaxWidth measures the string it is
    // given.
    ui::MultilineBitmapFont* node =
        ui::MultilineBitmapFont::createWithFont("chatFont.fnt", "x", 1, 100, {0, 0}, 20, false);
    ASSERT_NE(node, nullptr);
    int a = ui::BitmapFontCache::sharedFontCache()->fontWithConfigFile("chatFont.fnt", 1)->getFontWidth('a');
    ASSERT_GT(a, 0);
    // Limit L in font pixels: a line takes characters while the sum is below 2L.
    float limit = static_cast<float>(a) * 5 / 2.0f;                         // five 'a's reach 2L exactly
    EXPECT_EQ(node->stringWithMaxWidth("aaaaaaaaaa", limit, 1), "aaaaa");   // a long word splits at the width
    EXPECT_EQ(node->stringWithMaxWidth("aa aaaaaaa", limit, 1), "aa ");     // cut back to the space
    EXPECT_EQ(node->stringWithMaxWidth("aaaa", limit, 1), "aaaa");          // the text ran out first
    // Cutting back to a space at index 0 would leave a line without a letter. The exact length is
    // not checked, since it depends on how wide the space is.
    std::string leading = node->stringWithMaxWidth(" aaaaaaaa", limit, 1);  // only the first is a space
    EXPECT_GT(leading.size(), 2u);                                          // so the line stays whole
    EXPECT_EQ(leading.find_first_not_of('a', 1), std::string::npos);
    // A line feed ends the line and becomes a space, so the result is still as long as the part of
    // the text it used up.
    EXPECT_EQ(node->stringWithMaxWidth("a\nb", limit, 1), "a ");
}

TEST_F(MultilineTest, LaysOutLinesAndMeasures) {
    // An empty text is laid out as a single space, so there is one line to ask about.
    ui::TextArea* empty = ui::TextArea::create("", "chatFont.fnt", 1, 300, {0.5f, 0.5f}, 20, false);
    EXPECT_EQ(empty->getString(), " ");
    EXPECT_EQ(empty->getLabel()->getLines().size(), 1u);
    // The height counts the steps between lines, not the lines: one line gives 0, and three lines
    // at a step of 20 give 40.
    EXPECT_EQ(empty->getTextHeight(), 0);
    EXPECT_EQ(empty->getTextWidth(), 300);
    // The anchor is applied to the box of 300 by 0, which gives 150 and 0.
    EXPECT_EQ(empty->getTextPosition(), engine::Vec2(150, 0));

    ui::TextArea* lines = ui::TextArea::create("a\n\nb", "chatFont.fnt", 1, 300, {0, 1}, 20, false);
    auto labels = lines->getLabel()->getLines();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->getString(), "a ");
    EXPECT_EQ(labels[1]->getString(), " ");
    EXPECT_EQ(labels[2]->getString(), "b");
    // Lines run downwards from 0, so the third sits at -2 * 20. The blank line in the middle takes
    // a full step.
    EXPECT_EQ(labels[2]->getPositionY(), -40);
    EXPECT_EQ(lines->getTextHeight(), 40);
    EXPECT_EQ(lines->getContentSize(), engine::Size(300, 40));
    EXPECT_EQ(lines->getTextPosition(), engine::Vec2(0, 40));

    ui::TextArea* right = ui::TextArea::create("abc", "chatFont.fnt", 1, 301, {1, 0}, 20, false);
    EXPECT_EQ(right->getTextPosition().x, 301);
    // Half of 301 is 150.5, and the fraction is dropped.
    ui::TextArea* centred = ui::TextArea::create("abc", "chatFont.fnt", 1, 301, {0.5f, 0}, 20, false);
    EXPECT_EQ(centred->getTextPosition().x, 150);
    engine::LabelBMFont* line = centred->getLabel()->getLines()[0];
    EXPECT_EQ(line->getAnchorPoint().x, 0);
    // A centred line keeps its anchor at the left edge and is shifted by half its width instead,
    // rounded to a whole number.
    EXPECT_EQ(line->getPositionX(), std::round(-line->getContentSize().width / 2));
}

TEST_F(MultilineTest, ColoursOnlyTheRunsLettersAcrossALineBreak) {
    // "aaa bbb" breaks after "aaa " at a width of 5 glyphs; the run covers "a bb".
    int a = ui::BitmapFontCache::sharedFontCache()->fontWithConfigFile("chatFont.fnt", 1)->getFontWidth('a');
    int b = ui::BitmapFontCache::sharedFontCache()->fontWithConfigFile("chatFont.fnt", 1)->getFontWidth('b');
    int space =
        ui::BitmapFontCache::sharedFontCache()->fontWithConfigFile("chatFont.fnt", 1)->getFontWidth(' ');
    float limit = static_cast<float>(3 * a + space + b) / 2.0f;  // "aaa b" reaches 2L
    // Without tags the text is "aaa bbb" and the run covers positions 2 to 5. The first line uses
    // up positions 0 to 3, its trailing space included, so positions 4 and 5 become letters 0 and
    // 1 of the second line. Position 6 is past the run and stays white.
    ui::TextArea* area = ui::TextArea::create("aa<cy>a bb</c>b", "chatFont.fnt", 1, limit, {0, 1}, 20, false);
    auto labels = area->getLabel()->getLines();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getString(), "aaa ");
    EXPECT_EQ(labels[1]->getString(), "bbb");
    Color3B yellow{255, 255, 0}, white{255, 255, 255};
    // A letter is looked up by its tag, which is its index within its own line and not within the
    // whole text.
    auto colorAt = [&](int line, int i) { return labels[line]->getChildByTag(i)->getColor(); };
    EXPECT_EQ(colorAt(0, 0), white);
    EXPECT_EQ(colorAt(0, 1), white);
    EXPECT_EQ(colorAt(0, 2), yellow);
    EXPECT_EQ(colorAt(1, 0), yellow);
    EXPECT_EQ(colorAt(1, 1), yellow);
    EXPECT_EQ(colorAt(1, 2), white);
}

TEST_F(MultilineTest, IgnoringMarkupKeepsTheTags) {
    // The width of 9999 keeps line breaks out of this test.
    ui::TextArea* area = ui::TextArea::create("<cy>x</c>", "chatFont.fnt", 1, 9999, {0, 0}, 20, true);
    EXPECT_EQ(area->getLabel()->getLines()[0]->getString(), "<cy>x</c>");
    area->setIgnoreColorCode(false);
    // The same string is given again after the switch, and this time the tags are read as markup.
    area->setString("<cy>x</c>");
    EXPECT_EQ(area->getLabel()->getLines()[0]->getString(), "x");
}

TEST_F(MultilineTest, FadesAndHidesEveryLetter) {
    ui::TextArea* area = ui::TextArea::create("ab\ncd", "chatFont.fnt", 1, 300, {0, 0}, 20, false);
    // The scene keeps the area alive after addChild. The weak pointer adds no owner, so it can
    // show when the area is really gone.
    engine::Weak<ui::TextArea> weakArea = area;
    scene()->addChild(area);
    area->hideAll();
    for (const auto& letter : area->getLabel()->getLetters()) EXPECT_EQ(letter->getOpacity(), 0);
    area->fadeIn(0.1f, false);
    EXPECT_FALSE(area->getFadeInFinished());
    // 20 frames at 1/60 s make about 0.33 s, well past the fade of 0.1 s.
    frames(20);
    EXPECT_TRUE(area->getFadeInFinished());
    for (const auto& letter : area->getLabel()->getLetters()) EXPECT_EQ(letter->getOpacity(), 255);
    area->colorAllCharactersTo({1, 2, 3});
    EXPECT_EQ(area->getLabel()->getLetters().back()->getColor(), (Color3B{1, 2, 3}));
    area->fadeOutAndRemove();
    frames(30);
    EXPECT_FALSE(weakArea);  // removed itself and was released
}

TEST_F(MultilineTest, NewTextKeepsTheOpacityTheAreaHad) {
    ui::TextArea* area = ui::TextArea::create("first", "chatFont.fnt", 1, 300, {0, 0}, 20, false);
    area->setString("second");  // a fresh area shows fully
    EXPECT_EQ(area->getOpacity(), 255);
    for (const auto& letter : area->getLabel()->getLetters()) EXPECT_EQ(letter->getOpacity(), 255);
    area->setOpacity(100);
    // This text has more letters than the one before, so letters with no predecessor must take the
    // opacity of 100 as well.
    area->setString("third, a dimmed text");
    EXPECT_EQ(area->getOpacity(), 100);
    for (const auto& letter : area->getLabel()->getLetters()) EXPECT_EQ(letter->getOpacity(), 100);
    // Hiding counts as an opacity of 0 and is carried over to new text in the same way.
    area->hideAll();
    area->setString("stays hidden");
    for (const auto& letter : area->getLabel()->getLetters()) EXPECT_EQ(letter->getOpacity(), 0);
}

}  // namespace
}  // namespace uitest
