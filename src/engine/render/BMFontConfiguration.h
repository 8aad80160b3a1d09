#pragma once
// A bitmap font read from its text description (".fnt", with an "-hd"
// variant at content scale 2): "common" gives the line height and base,
// "page" the picture files, "char" one glyph each (id, x, y, width, height,
// xoffset, yoffset, xadvance, page) and "kerning" the pair adjustments.
// Everything is kept in points. Fonts are cached by resolved file until purged.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

struct BMGlyph {
    Rect rect;  // in the page, points
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration : public Object {
  public:
    // The cached font, or null (recorded as a missing font) when the file or
    // a page cannot be read.
    static BMFontConfiguration* forFile(std::string_view fntFile);
    // Forgets every cached font.
    static void purgeCache();
    // Reads the description text; page files are looked for next to `path`.
    bool initWithText(std::string_view text, const std::string& path, float scale);

    const BMGlyph* glyph(uint32_t id) const;
    float kerning(uint32_t first, uint32_t second) const;
    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    Texture2D* page(int index) const;
    const std::string& getFile() const { return file_; }

  private:
    std::unordered_map<uint32_t, BMGlyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
    std::vector<Ref<Texture2D>> pages_;
    float lineHeight_ = 0, base_ = 0;
    std::string file_;
};

}  // namespace engine
