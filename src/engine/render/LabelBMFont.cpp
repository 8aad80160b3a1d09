#include "engine/render/LabelBMFont.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/base/MissingResources.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr ResourceKind kMissingGlyph = ResourceKind::Glyph;
constexpr uint32_t kNewline = '\n', kSpace = ' ';
constexpr uint32_t kReplacement = 0xFFFD;

std::string gSystemFont = "chatFont.fnt";
float gSystemFontSize = 32;

// Code points of UTF-8 text; a malformed byte stands for U+FFFD.
std::vector<uint32_t> decodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow; -1 marks a stray continuation byte or a lead
        // of 0xF8 and above.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9 it leaves 3, and the loop then
        // forms (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : kReplacement);
        // After a bad sequence only one byte is consumed, so a valid character right behind it is
        // still decoded.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}
}  // namespace

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view fntFile, float width,
                                 TextAlignment alignment) {
    return engine::create<LabelBMFont>(text, fntFile, width, alignment);
}

LabelBMFont* LabelBMFont::createWithSystemFont(std::string_view text, std::string_view, float fontSize) {
    LabelBMFont* label = create(text, gSystemFont);
    // The requested size becomes a node scale: 24 points with a nominal size of 32 gives 0.75. The
    // font name passed in is ignored.
    if (gSystemFontSize > 0 && fontSize > 0) label->setScale(fontSize / gSystemFontSize);
    return label;
}

void LabelBMFont::setSystemFontStandIn(std::string fntFile, float nominalSize) {
    gSystemFont = std::move(fntFile);
    gSystemFontSize = nominalSize;
}

bool LabelBMFont::init(std::string_view text, std::string_view fntFile, float width,
                       TextAlignment alignment) {
    fntFile_ = fntFile;
    config_ = BMFontConfiguration::forFile(fntFile);
    if (!SpriteBatchNode::initWithTexture(config_ ? config_->page(0) : nullptr, kDefaultCapacity))
        return false;
    anchor_ = {0.5f, 0.5f};
    width_ = width;
    alignment_ = alignment;
    text_ = text;
    // Layout reads the font, text, width and alignment, so it has to come after all of them are
    // stored.
    layout();
    return true;
}

void LabelBMFont::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void LabelBMFont::setFntFile(std::string_view fntFile) {
    if (fntFile == fntFile_) return;
    fntFile_ = fntFile;
    config_ = BMFontConfiguration::forFile(fntFile);
    setTexture(config_ ? config_->page(0) : nullptr);
    layout();
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layout();
}

void LabelBMFont::setLineBreakWithoutSpace(bool breakAnywhere) {
    breakWithoutSpace_ = breakAnywhere;
    layout();
}

void LabelBMFont::limitLabelWidth(float width, float scale, float minScale) {
    setScale(1);
    float s = 1;
    if (width > 0 && size_.width > width) s = width / size_.width;
    if (scale != 0 && scale < s) s = scale;
    // The minimum is applied last and so wins: content 200 in width 100 gives 0.5, a scale of 0.4
    // lowers it to 0.4, and a minimum of 0.6 raises it to 0.6.
    if (minScale != 0 && minScale > s) s = minScale;
    setScale(s);
}

void LabelBMFont::setColor(const Color3B& color) {
    Node::setColor(color);
    for (const auto& child : getChildren())
        if (auto* letter = dynamic_cast<Sprite*>(child.get())) letter->setColor(color);
}

void LabelBMFont::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : getChildren())
        if (auto* letter = dynamic_cast<Sprite*>(child.get())) letter->setOpacity(opacity);
}

void LabelBMFont::layout() {
    // Letters left over from a longer text are kept hidden for reuse; the placement loop shows
    // again those it needs.
    for (const auto& child : getChildren()) child->setVisible(false);
    const BMFontConfiguration* font = config_.get();
    if (!font) {
        setContentSize({0, 0});
        return;
    }
    std::vector<uint32_t> chars = decodeUtf8(text_);
    auto advance = [&](std::size_t i) {
        const BMGlyph* g = font->glyph(chars[i]);
        return g ? g->xAdvance : 0.0f;
    };

    // Lines as index ranges [begin, end) of `chars`; explicit breaks first,
    // then wrapping at the width (at the last space, or anywhere when allowed
    // or when a word alone is too wide).
    struct Line {
        std::size_t begin, end;
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    float pen = 0;
    std::size_t lastSpace = std::string::npos;
    // Running one step past the last character lets the same branch close the final line. Empty
    // text therefore still gives one line, and the label keeps a line's height.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i] == kNewline) {
            lines.push_back({begin, i});
            begin = i + 1;
            pen = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float a = advance(i);
        // Requiring i > begin leaves at least one character on each wrapped line, even when a
        // glyph is wider than the limit. Spaces never start a wrap and may hang past the edge.
        if (width_ > 0 && pen + a > width_ && i > begin && chars[i] != kSpace) {
            // For "ab cd" overflowing at the d (index 4), the last space is 2, so the cut is 3 and
            // the c moves down with the d.
            std::size_t cut = (!breakWithoutSpace_ && lastSpace != std::string::npos) ? lastSpace + 1 : i;
            lines.push_back({begin, cut});
            begin = cut;
            pen = 0;
            // The characters carried over already occupy the new line, so their advances are
            // summed again before the current one is added.
            for (std::size_t k = cut; k < i; ++k) pen += advance(k);
            lastSpace = std::string::npos;
        }
        if (chars[i] == kSpace) lastSpace = i;
        pen += a;
    }

    // Widths of the lines without their trailing spaces.
    std::vector<float> lineWidths;
    float longest = 0;
    for (const Line& line : lines) {
        float x = 0, right = 0;
        uint32_t prev = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const BMGlyph* g = font->glyph(chars[i]);
            if (!g) continue;
            x += font->kerning(prev, chars[i]);
            // The right edge counts both advance and picture: at x 10, with advance 8, offset 1
            // and width 9, it is max(18, 20) = 20. Spaces advance x without moving the edge, which
            // drops trailing ones.
            if (chars[i] != kSpace)
                right = std::max(right, std::max(x + g->xAdvance, x + g->xOffset + g->rect.size.width));
            x += g->xAdvance;
            prev = chars[i];
        }
        lineWidths.push_back(right);
        longest = std::max(longest, right);
    }
    float lineHeight = font->getLineHeight();
    float height = lineHeight * static_cast<float>(lines.size());
    setContentSize({longest, height});

    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Centring rounds to whole points: a line of 60 under a longest of 101 shifts by 20.5,
        // rounded to 21.
        float shift = alignment_ == TextAlignment::Center  ? std::round((longest - lineWidths[l]) / 2)
                      : alignment_ == TextAlignment::Right ? longest - lineWidths[l]
                                                           : 0;
        // y grows upwards, so the first line hangs from the full height: two lines of 20 have
        // their tops at 40 and 20.
        float top = height - lineHeight * static_cast<float>(l);
        float x = shift;
        uint32_t prev = 0;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const BMGlyph* g = font->glyph(chars[i]);
            // A glyph the font lacks takes no room and leaves prev alone, so kerning applies
            // between its neighbours.
            if (!g) {
                char name[32];
                std::snprintf(name, sizeof name, "U+%04X", chars[i]);
                MissingResources::record(kMissingGlyph, fntFile_ + " " + name);
                continue;
            }
            x += font->kerning(prev, chars[i]);
            prev = chars[i];
            int tag = static_cast<int>(i);
            auto* letter = dynamic_cast<Sprite*>(getChildByTag(tag));
            if (!letter) {
                letter = Sprite::create();
                addChild(letter, 0, tag);
            }
            // A reused letter may have shown another glyph from another page, so texture and
            // rectangle are both set again.
            letter->setTexture(font->page(g->page));
            letter->setTextureRect(g->rect);
            letter->setPosition(x + g->xOffset + g->rect.size.width / 2,
                                top - g->yOffset - g->rect.size.height / 2);
            letter->setColor(color_);
            letter->setOpacity(opacity_);
            letter->setVisible(true);
            x += g->xAdvance;
        }
    }
}

}  // namespace engine
