#pragma once
// Text in a bitmap font: one child sprite per character (tagged with the
// character's index in the text; line breaks and glyphs the font lacks get
// none), UTF-8, line breaks, alignment and wrapping at a width. It also
// stands in for system-font labels, drawn in a configured bitmap font.
// A missing font or glyph is recorded; the label then shows what it can.

#include <string>
#include <string_view>

#include "engine/render/SpriteBatchNode.h"

namespace engine {

class BMFontConfiguration;

enum class TextAlignment { Left, Center, Right };

class LabelBMFont : public SpriteBatchNode {
  public:
    static LabelBMFont* create(std::string_view text, std::string_view fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left);
    // A label in the system-font stand-in, scaled to the point size asked for.
    static LabelBMFont* createWithSystemFont(std::string_view text, std::string_view fontName,
                                             float fontSize);
    // The font and its nominal size used for system-font labels.
    static void setSystemFontStandIn(std::string fntFile, float nominalSize);

    using SpriteBatchNode::init;
    bool init(std::string_view text, std::string_view fntFile, float width, TextAlignment alignment);

    virtual void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setFntFile(std::string_view fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    // Wraps lines at this width in points (0: no wrapping).
    void setWidth(float width);
    float getWidth() const { return width_; }
    void setAlignment(TextAlignment alignment);
    // Wraps inside words too, instead of at spaces only.
    void setLineBreakWithoutSpace(bool breakAnywhere);

    // Scale 1, or width / content width when wider than `width` (> 0); then
    // no more than a non-zero `scale` and no less than a non-zero `minScale`.
    void limitLabelWidth(float width, float scale, float minScale);

    // Colour and opacity go to every letter.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    BMFontConfiguration* getConfiguration() const { return config_.get(); }

  private:
    void layout();

    std::string text_;
    std::string fntFile_;
    Ref<BMFontConfiguration> config_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    bool breakWithoutSpace_ = false;
};

}  // namespace engine
