#pragma once
// A button face: a caption in a bitmap font or an icon, on a stretchable
// background that sizes itself to the content. A face inside a
// MenuItemSpriteExtra gives the item its size, so the touch area follows it.

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
}  // namespace engine

namespace ui {

inline constexpr const char* kDefaultButtonFont = "goldFont.fnt";
inline constexpr const char* kDefaultButtonTexture = "ZV_button_01.png";

class ButtonSprite : public engine::Sprite {
  public:
    // Caption faces.
    static ButtonSprite* create(std::string_view caption, int width, int minWidth, float scale,
                                bool absoluteWidth, std::string_view font, std::string_view texture,
                                float height = 0);
    static ButtonSprite* create(std::string_view caption, int width, int minWidth, float scale,
                                bool absoluteWidth);
    static ButtonSprite* create(std::string_view caption, float scale = 1);
    // Icon faces.
    static ButtonSprite* create(engine::Sprite* icon, int width, int minWidth, float height, float scale,
                                bool absoluteWidth, std::string_view texture, bool plainBackground);
    static ButtonSprite* create(engine::Sprite* icon, int width, int minWidth, float height, float scale,
                                bool absoluteWidth);
    static ButtonSprite* create(engine::Sprite* icon);

    using engine::Sprite::init;
    // A caption face, or an icon face.
    bool init(std::string_view caption, int width, int minWidth, float scale, bool absoluteWidth,
              std::string_view font, std::string_view texture, float height);
    bool init(engine::Sprite* icon, int width, int minWidth, float height, float scale, bool absoluteWidth,
              std::string_view texture, bool plainBackground);

    void setString(std::string_view text);
    const std::string& getCaption() const { return caption_; }
    void updateBGImage(std::string_view texture);
    void updateSpriteOffset(engine::Vec2 offset);
    void updateSpriteBGSize();
    void setColor(const engine::Color3B& color) override;

    engine::LabelBMFont* getBtnLabel() const { return btnLabel_; }
    engine::Sprite* getBtnSprite() const { return btnSprite_; }
    engine::Sprite* getBGSprite() const { return bgSprite_; }
    engine::Scale9Sprite* getBGImage() const { return bgImage_; }

  private:
    void setLimits(int width, int minWidth, float scale, bool absoluteWidth, float height);
    void setBackground(std::string_view texture);
    void fitParentItem();

    int textMode_ = 0;  // 1 caption, 0 icon
    float width_ = 0, minWidth_ = 0, scale_ = 1, height_ = 0;
    bool absoluteWidth_ = false;
    engine::LabelBMFont* btnLabel_ = nullptr;  // children of the face
    engine::Sprite* btnSprite_ = nullptr;
    engine::Sprite* bgSprite_ = nullptr;
    engine::Scale9Sprite* bgImage_ = nullptr;
    engine::Vec2 labelOffset_;
    engine::Vec2 spriteOffset_;
    std::string caption_;
};

}  // namespace ui
