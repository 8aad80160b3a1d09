#pragma once
// Lays a text out in lines of bitmap-font labels no wider than a limit,
// colouring the runs of the colour markup letter by letter. It is built once
// per text; TextArea replaces it when the text changes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/text/ColorMarkup.h"
#include "ui/text/FontObject.h"

namespace engine {
class LabelBMFont;
}

namespace ui {

class MultilineBitmapFont : public engine::Sprite {
  public:
    static MultilineBitmapFont* createWithFont(std::string_view fontFile, std::string_view text, float scale,
                                               float maxWidth, engine::Vec2 anchor, int lineSpacing,
                                               bool ignoreColorCode);
    using engine::Sprite::init;
    bool init(std::string_view fontFile, std::string_view text, float scale, float maxWidth,
              engine::Vec2 anchor, int lineSpacing, bool ignoreColorCode) {
        return initWithFont(fontFile, text, scale, maxWidth, anchor, lineSpacing, ignoreColorCode);
    }
    bool initWithFont(std::string_view fontFile, std::string_view text, float scale, float maxWidth,
                      engine::Vec2 anchor, int lineSpacing, bool ignoreColorCode);

    // The first line of `text` for a limit in font pixels: the glyph table
    // holds width plus advance, about twice the advance, so the line is
    // measured against twice the limit. A line cut on the width drops its
    // unfinished last word unless that leaves at most one character.
    std::string stringWithMaxWidth(std::string_view text, float limit, float scale) const;

    int getTextHeight() const { return textHeight_; }
    int getTextWidth() const { return textWidth_; }
    engine::Vec2 getTextPos() const { return textPos_; }
    float getSizeWidth() const { return sizeWidth_; }
    bool getIgnoreColorCode() const { return ignoreColorCode_; }
    void setIgnoreColorCode(bool ignore) { ignoreColorCode_ = ignore; }

    // Every letter of every line, in line order.
    const std::vector<engine::Ref<engine::Sprite>>& getLetters() const { return letters_; }
    std::vector<engine::LabelBMFont*> getLines() const;
    void setOpacity(uint8_t opacity) override;

  private:
    void colorLine(engine::LabelBMFont* label, std::string_view line, int firstPos);

    std::array<int, FontObject::kGlyphCount> glyphWidths_{};
    std::vector<ColoredSection> colorSections_;  // only during layout
    std::vector<engine::Ref<engine::Sprite>> letters_;
    int textHeight_ = 0;
    int textWidth_ = 0;
    engine::Vec2 textPos_;
    float sizeWidth_ = 0;
    bool ignoreColorCode_ = false;
};

}  // namespace ui
