#include "ui/text/FontObject.h"

#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"

namespace ui {

namespace {

// The order of a glyph line's fields after "char": id, x, y, width, height,
// xoffset, yoffset, xadvance, page, chnl.
constexpr std::size_t kIdField = 0, kWidthField = 3, kAdvanceField = 7;

// The integer at the start of the text, ending at the first non-digit.
int leadingInt(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    int value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) value = value * 10 + (s[i] - '0');
    return negative ? -value : value;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The parts after each run of "="; the text before the first is dropped.
std::vector<std::string_view> fieldValues(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t pos = line.find('=');
    while (pos != std::string_view::npos) {
        while (pos < line.size() && line[pos] == '=') ++pos;
        std::size_t next = line.find('=', pos);
        parts.push_back(
            line.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos));
        pos = next;
    }
    return parts;
}

}  // namespace

FontObject* FontObject::createWithConfigFile(std::string_view fontFile, float scale) {
    return engine::create<FontObject>(fontFile, scale);
}

bool FontObject::initWithConfigFile(std::string_view fontFile, float) {
    // The widths are in the font file's pixels whatever the scale.
    parseConfigFile(fontFile);
    return true;
}

void FontObject::parseConfigFile(std::string_view fontFile) {
    if (auto text = engine::FileUtils::get()->readResource(fontFile))
        parseConfigText(*text);
    else
        engine::MissingResources::record(engine::ResourceKind::Font, fontFile);
}

void FontObject::parseConfigText(std::string_view text) {
    std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {  // the first is the "info" line
        std::string_view line = lines[i];
        if (line.starts_with("chars") || !line.starts_with("char")) continue;
        std::vector<std::string_view> values = fieldValues(line);
        if (values.size() <= kAdvanceField) continue;
        int id = leadingInt(values[kIdField]);
        int width = leadingInt(values[kWidthField]) + leadingInt(values[kAdvanceField]);
        // Code 0 never occurs in text, so ids out of range land there harmlessly.
        if (id < 0 || id >= kGlyphCount) id = 0;
        fontWidths_[id] = width;
    }
}

}  // namespace ui
