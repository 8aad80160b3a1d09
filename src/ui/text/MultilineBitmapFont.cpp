/*
 * Breaks a text into lines by measured glyph widths and builds one label per line. Markup is
 * stripped first, which leaves plain text plus colour runs given as byte positions in that text.
 * The layout loop then cuts a line off the front, places its label, colours its letters and moves
 * on by the line's byte count. That count ties the steps together: a cut line must have as many
 * bytes as it takes from the text, or later colours would land on the wrong letters.
 */
#include "ui/text/MultilineBitmapFont.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "ui/text/BitmapFontCache.h"

namespace ui {

using engine::Vec2;

namespace {

bool isUtf8Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

MultilineBitmapFont* MultilineBitmapFont::createWithFont(std::string_view fontFile, std::string_view text,
                                                         float scale, float maxWidth, Vec2 anchor,
                                                         int lineSpacing, bool ignoreColorCode) {
    return engine::create<MultilineBitmapFont>(fontFile, text, scale, maxWidth, anchor, lineSpacing,
                                               ignoreColorCode);
}

// The width is tested before a character is added, so the one that crosses the limit is still
// taken. With limit 100, scale 1 and table widths of 30, "hello world" stops after "hello w" (210
// against 200) and is cut back to "hello ". The space stays on the line, and "world" starts the
// next.
std::string MultilineBitmapFont::stringWithMaxWidth(std::string_view text, float limit, float scale) const {
    std::string line;
    int width = 0;
    std::size_t i = 0;
    // At least one character per line, so a limit of 0 still makes progress.
    while (i < text.size() && (line.empty() || static_cast<float>(width) < limit * 2)) {
        auto c = static_cast<unsigned char>(text[i++]);
        width = static_cast<int>(static_cast<float>(width) + scale * static_cast<float>(glyphWidths_[c]));
        if (c == '\n') {
            // The space stands in for the newline byte, which keeps the line's length equal to the
            // bytes read from the text.
            line += ' ';  // a line ended by the text is never cut back
            return line;
        }
        line += static_cast<char>(c);
    }
    if (i < text.size()) {
        std::size_t space = line.rfind(' ');
        std::size_t unfinished = space == std::string::npos ? line.size() : line.size() - space - 1;
        // A line without a space counts wholly as unfinished and is kept, so a long word is split
        // rather than dropped. The test also keeps " abc" whole, since cutting it would leave a
        // line of one space.
        if (line.size() - unfinished > 1) line.resize(line.size() - unfinished);
    }
    return line;
}

bool MultilineBitmapFont::initWithFont(std::string_view fontFile, std::string_view source, float scale,
                                       float maxWidth, Vec2 anchor, int lineSpacing, bool ignoreColorCode) {
    if (!Sprite::init()) return false;
    ignoreColorCode_ = ignoreColorCode;
    // The limit goes from layout units to font pixels, the unit of the glyph table.
    float limit = maxWidth * engine::Director::get()->getContentScaleFactor();
    glyphWidths_ = BitmapFontCache::sharedFontCache()->fontWithConfigFile(fontFile, scale)->fontWidths();

    std::string text(source);
    if (!ignoreColorCode_) {
        MarkedUpText marked = readColorInfo(text);
        text = std::move(marked.text);
        colorSections_ = std::move(marked.sections);
    }

    int lineIndex = 0;
    // Byte offset of the current line in the stripped text, the same scale the colour runs use.
    int consumed = 0;
    sizeWidth_ = 0;
    std::string_view remaining = text;
    while (!remaining.empty()) {
        std::string line = stringWithMaxWidth(remaining, limit, scale);
        engine::LabelBMFont* label = engine::LabelBMFont::create(line, fontFile);
        label->setPosition(0, static_cast<float>(-lineSpacing * lineIndex));
        label->setScale(scale);
        sizeWidth_ = std::max(sizeWidth_, label->getContentSize().width * label->getScale());

        // Centred lines start on whole pixels.
        label->setAnchorPoint(anchor);
        engine::Size size = label->getContentSize();
        if (anchor.x == 0.5f) {
            label->setAnchorPoint({0, label->getAnchorPoint().y});
            label->setPositionX(std::round(label->getPositionX() - size.width * 0.5f));
        }
        if (anchor.y == 0.5f) {
            label->setAnchorPoint({label->getAnchorPoint().x, 0});
            label->setPositionY(std::round(label->getPositionY() - size.height * 0.5f));
        }

        colorLine(label, line, consumed);
        addChild(label);
        for (const auto& child : label->getChildren())
            if (auto* letter = dynamic_cast<engine::Sprite*>(child.get())) letters_.emplace_back(letter);

        remaining.remove_prefix(line.size());
        consumed += static_cast<int>(line.size());
        ++lineIndex;
    }
    colorSections_.clear();

    // Counts the gaps between lines: three lines at spacing 20 give 40, one line gives 0. Placed
    // at the text position, the first line sits at 40 and the last at 0.
    textHeight_ = lineSpacing * (lineIndex - 1);
    textWidth_ = static_cast<int>(limit);
    float x = anchor.x == 0   ? 0.0f
              : anchor.x == 1 ? static_cast<float>(textWidth_)
                              : static_cast<float>(textWidth_ / 2);
    textPos_ = Vec2(x, static_cast<float>(textHeight_));
    return true;
}

// Uses up the runs from the front, which relies on their being in reading order and on lines being
// passed in order. With a run over bytes 3 to 12 and a first line of bytes 0 to 7, this colours 3
// to 7 and keeps the run; the next call starts at 8, colours up to 12 and drops it.
void MultilineBitmapFont::colorLine(engine::LabelBMFont* label, std::string_view line, int firstPos) {
    int lastPos = firstPos + static_cast<int>(line.size()) - 1;
    // The label tags each letter with its character index; bytes of a
    // multi-byte character share the index of its first byte.
    std::vector<int> letterIndex(line.size());
    // Starts at -1 so that the first byte gets index 0; "aéb" has four bytes, with indices 0, 1,
    // 1, 2.
    int index = -1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!isUtf8Continuation(static_cast<unsigned char>(line[i]))) ++index;
        letterIndex[i] = index;
    }
    while (!colorSections_.empty()) {
        const ColoredSection& run = colorSections_.front();
        if (run.startPos > lastPos) break;  // waits for a later line
        for (int pos = std::max(run.startPos, firstPos); pos <= std::min(run.endPos, lastPos); ++pos)
            if (engine::Node* letter = label->getChildByTag(letterIndex[pos - firstPos]))
                letter->setColor(run.col);
        if (run.endPos > lastPos) break;  // continues on the next line
        colorSections_.erase(colorSections_.begin());
    }
}

std::vector<engine::LabelBMFont*> MultilineBitmapFont::getLines() const {
    std::vector<engine::LabelBMFont*> lines;
    for (const auto& child : getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child.get())) lines.push_back(label);
    return lines;
}

void MultilineBitmapFont::setOpacity(uint8_t opacity) {
    for (const auto& letter : letters_) letter->setOpacity(opacity);
    Sprite::setOpacity(opacity);
}

}  // namespace ui
