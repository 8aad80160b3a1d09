/*
 * Loads bitmap fonts from their text description and shares each one by resolved path. forFile
 * looks in the cache first, and otherwise reads the file and has initWithText go through it line
 * by line, splitting each known line into key=value fields. Measurements are divided by the file's
 * scale as they are read, so the lookups for glyphs, kerning and pages need no further conversion.
 */
#include "engine/render/BMFontConfiguration.h"

#include <charconv>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr ResourceKind kMissingFont = ResourceKind::Font;

std::unordered_map<std::string, Ref<BMFontConfiguration>>& cache() {
    static std::unordered_map<std::string, Ref<BMFontConfiguration>> fonts;
    return fonts;
}

// The key=value pairs of one line; values may be quoted.
struct Fields {
    // Views into the parsed line, so the text must outlive this object.
    std::unordered_map<std::string_view, std::string_view> values;
    float number(std::string_view key) const {
        auto it = values.find(key);
        if (it == values.end()) return 0;
        // Stays 0 when the value does not parse, the same result as for a missing key.
        float v = 0;
        std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
        return v;
    }
    std::string_view text(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string_view() : it->second;
    }
};

Fields fieldsOf(std::string_view line) {
    Fields f;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
        // A bare word, such as the "char" that opens the line, has no value and is passed over.
        if (i >= line.size() || line[i] != '=') continue;
        std::string_view key = line.substr(keyStart, i - keyStart);
        ++i;
        std::size_t valueStart = i;
        if (i < line.size() && line[i] == '"') {
            // Inside quotes only the closing quote ends the value, so file names may contain
            // spaces; without one, the value runs to the end of the line.
            valueStart = ++i;
            while (i < line.size() && line[i] != '"') ++i;
            f.values[key] = line.substr(valueStart, i - valueStart);
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ') ++i;
            f.values[key] = line.substr(valueStart, i - valueStart);
        }
    }
    return f;
}

bool startsWithWord(std::string_view line, std::string_view word) {
    // The space after the word is required, so that a "chars count=95" line is not read as a
    // glyph.
    return line.size() > word.size() && line.substr(0, word.size()) == word && line[word.size()] == ' ';
}
}  // namespace

BMFontConfiguration* BMFontConfiguration::forFile(std::string_view fntFile) {
    ResolvedFile file = FileUtils::get()->resolve(fntFile);
    // Keyed by the resolved path, so different names that lead to the same file share one font.
    std::string key = file ? file.path : std::string(fntFile);
    if (auto it = cache().find(key); it != cache().end()) return it->second.get();
    std::optional<std::string> text = file ? FileUtils::get()->getFileData(file.path) : std::nullopt;
    Ref<BMFontConfiguration> font(createPlain<BMFontConfiguration>());
    if (!text || !font->initWithText(*text, file.path, file.scale)) {
        // A failure is not cached: each later request tries to load the file again and records it
        // again.
        MissingResources::record(kMissingFont, fntFile);
        return nullptr;
    }
    // The cache's reference keeps the font alive after the local one goes; callers get a borrowed
    // pointer.
    cache().emplace(key, font);
    return font.get();
}

void BMFontConfiguration::purgeCache() {
    cache().clear();
}

bool BMFontConfiguration::initWithText(std::string_view text, const std::string& path, float scale) {
    file_ = path;
    // At scale 2 a glyph 64 pixels wide becomes 32 units wide; a scale of 0 or below leaves the
    // numbers as they are.
    float inv = scale > 0 ? 1 / scale : 1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Drops the carriage return of Windows line endings, which would otherwise end up in the
        // line's last value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        if (startsWithWord(line, "char")) {
            Fields f = fieldsOf(line);
            BMGlyph g;
            g.rect = Rect(f.number("x") * inv, f.number("y") * inv, f.number("width") * inv,
                          f.number("height") * inv);
            g.xOffset = f.number("xoffset") * inv;
            g.yOffset = f.number("yoffset") * inv;
            g.xAdvance = f.number("xadvance") * inv;
            g.page = static_cast<int>(f.number("page"));
            // Ids pass through a float, which is exact up to 16777216 and so covers every Unicode
            // code point. A repeated id replaces the earlier glyph.
            glyphs_[static_cast<uint32_t>(f.number("id"))] = g;
        } else if (startsWithWord(line, "kerning")) {
            Fields f = fieldsOf(line);
            auto first = static_cast<uint64_t>(f.number("first")),
                 second = static_cast<uint64_t>(f.number("second"));
            // Packs the ordered pair into one key, the first id in the upper 32 bits: 65 then 86
            // is a different entry from 86 then 65. kerning() must build its key the same way.
            kerning_[(first << 32) | second] = f.number("amount") * inv;
        } else if (startsWithWord(line, "common")) {
            Fields f = fieldsOf(line);
            lineHeight_ = f.number("lineHeight") * inv;
            base_ = f.number("base") * inv;
        } else if (startsWithWord(line, "page")) {
            Fields f = fieldsOf(line);
            auto id = static_cast<std::size_t>(f.number("id"));
            // Page images are named relative to the font file, not to the search paths.
            std::string pagePath = FileUtils::fullPathFromRelativeFile(f.text("file"), path);
            Texture2D* texture = TextureCache::get()->addImageFullPath(pagePath, scale);
            if (!texture) {
                MissingResources::record(ResourceKind::Texture, f.text("file"));
                // One missing page fails the whole font, so forFile records the font as missing
                // too.
                return false;
            }
            // Pages may come in any order; an id that is skipped stays null, and page() returns
            // null for it.
            if (pages_.size() <= id) pages_.resize(id + 1);
            pages_[id] = texture;
        }
    }
    // A font needs at least one page and one glyph to count as loaded; kerning and the common line
    // are optional.
    return !pages_.empty() && !glyphs_.empty();
}

const BMGlyph* BMFontConfiguration::glyph(uint32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    // Spares fonts without kerning the hash lookup for each pair.
    if (kerning_.empty()) return 0;
    auto it = kerning_.find((uint64_t(first) << 32) | second);
    return it == kerning_.end() ? 0 : it->second;
}

Texture2D* BMFontConfiguration::page(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

}  // namespace engine
