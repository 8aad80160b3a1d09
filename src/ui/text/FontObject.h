#pragma once
// The measuring widths of one bitmap font, read from its description file
// before any label exists, so that marked-up text can be broken into lines.

#include <array>
#include <string_view>

#include "engine/base/Object.h"

namespace ui {

class FontObject : public engine::Object {
  public:
    static constexpr int kGlyphCount = 300;

    // Always gives an object; a file that cannot be read leaves every width 0.
    static FontObject* createWithConfigFile(std::string_view fontFile, float scale);
    bool init(std::string_view fontFile, float scale) { return initWithConfigFile(fontFile, scale); }
    bool initWithConfigFile(std::string_view fontFile, float scale);

    // Reads a description file; one that cannot be read is recorded missing.
    void parseConfigFile(std::string_view fontFile);
    // Reads the "char" lines of a description text (the file's contents).
    void parseConfigText(std::string_view text);

    // Glyph width plus advance for a character code 0..299; 0 outside.
    int getFontWidth(int id) const { return id >= 0 && id < kGlyphCount ? fontWidths_[id] : 0; }
    const std::array<int, kGlyphCount>& fontWidths() const { return fontWidths_; }

  private:
    std::array<int, kGlyphCount> fontWidths_{};
};

}  // namespace ui
