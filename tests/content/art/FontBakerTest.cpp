// Baked fonts meet the sizes that layout relies on: line heights, the chat
// font's mean advance, widths close to advances, and full character sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "FontBaker.h"
#include "ResourceCheck.h"
#include "support/TempDir.h"

namespace {

struct Glyph {
    int width = 0, advance = 0;
};

struct Parsed {
    int lineHeight = 0;
    std::map<int, Glyph> glyphs;
};

int field(const std::string& line, const std::string& key) {
    auto p = line.find(" " + key + "=");
    return p == std::string::npos ? -1 : std::atoi(line.c_str() + p + key.size() + 2);
}

Parsed parse(const std::string& path) {
    Parsed out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("common ", 0) == 0) out.lineHeight = field(line, "lineHeight");
        if (line.rfind("char ", 0) == 0)
            out.glyphs[field(line, "id")] = Glyph{field(line, "width"), field(line, "xadvance")};
    }
    return out;
}

TEST(FontBaker, EveryFontMeetsItsLayoutSizesAtBothScales) {
    testsupport::TempDir dir;
    for (const art::FontSpec& spec : art::allFonts()) {
        SCOPED_TRACE(spec.name);
        for (double scale : {1.0, 2.0}) ASSERT_TRUE(art::bakeFont(dir.path().string(), spec, scale));
        EXPECT_TRUE(art::checkFont(dir.path().string(), spec.name).empty());

        Parsed sd = parse(dir.file(std::string(spec.name) + ".fnt"));
        EXPECT_NEAR(sd.lineHeight, spec.lineHeight, 1);
        double sum = 0;
        for (int c = 32; c <= 126; ++c) {
            const Glyph& g = sd.glyphs.at(c);
            sum += g.advance;
            // The line breaker takes width + advance for twice the advance: a cell spans
            // its advance and overhangs it by little, even in the slanted faces.
            EXPECT_GE(g.width, g.advance) << "character " << c;
            EXPECT_LE(g.width - g.advance, std::max(6, g.advance / 2)) << "character " << c;
        }
        if (spec.maxMeanAdvance > 0) {
            EXPECT_LE(sum / 95, spec.maxMeanAdvance);
        }
        EXPECT_EQ(sd.glyphs.count(0x2022) == 1, spec.bullet);
    }
}

TEST(FontBaker, LayoutLimitsOfTheNamedFonts) {
    const art::FontSpec* chat = art::findFont("chatFont");
    ASSERT_NE(chat, nullptr);
    EXPECT_LE(chat->lineHeight, 20);
    EXPECT_LE(chat->maxMeanAdvance, 8);
    for (const char* name : {"bigFont", "goldFont"})
        EXPECT_NEAR(art::findFont(name)->lineHeight, 30, 2) << name;
    // Secret fields show bullets in their label's font and in the system font's stand-in.
    EXPECT_TRUE(art::findFont("bigFont")->bullet);
    EXPECT_TRUE(chat->bullet);
    EXPECT_EQ(art::findFont("zvFont12"), nullptr);
}

}  // namespace
