#pragma once
// The block of wrapped, marked-up bitmap-font text that popups and screens
// use for messages and descriptions. It places the block by an anchor and can
// fade, hide, show or recolour every letter at once.

#include <string>
#include <string_view>

#include "engine/actions/ActionTween.h"
#include "engine/render/Sprite.h"
#include "ui/text/MultilineBitmapFont.h"

namespace ui {

class TextArea : public engine::Sprite, public engine::ActionTweenDelegate {
  public:
    static TextArea* create(std::string_view text, std::string_view fontFile, float scale, float maxWidth,
                            engine::Vec2 anchor, float lineSpace, bool ignoreColorCode);
    using engine::Sprite::init;
    bool init(std::string_view text, std::string_view fontFile, float scale, float maxWidth,
              engine::Vec2 anchor, float lineSpace, bool ignoreColorCode);

    // Lays out a new text; an empty one becomes a single space.
    void setString(std::string_view text);
    const std::string& getString() const { return text_; }

    void colorAllCharactersTo(engine::Color3B color);
    void setOpacity(uint8_t opacity) override;
    void hideAll();
    void showAll();
    void fadeIn(float duration, bool unused);
    void fadeOut(float duration);
    void fadeOutAndRemove();
    void finishFade() { fadeInFinished_ = true; }
    void stopAllCharacterActions();
    void updateTweenAction(float value, const std::string& key) override;

    float getMaxWidth() const { return maxWidth_; }
    void setMaxWidth(float width) { maxWidth_ = width; }
    float getLineSpace() const { return lineSpace_; }
    void setLineSpace(float space) { lineSpace_ = space; }
    bool getOnTimer() const { return onTimer_; }
    void setOnTimer(bool on) { onTimer_ = on; }
    engine::Vec2 getAlign() const { return align_; }
    void setAlign(engine::Vec2 align) { align_ = align; }
    bool getFadeInFinished() const { return fadeInFinished_; }
    void setFadeInFinished(bool finished) { fadeInFinished_ = finished; }
    float getFontScale() const { return fontScale_; }
    void setFontScale(float scale) { fontScale_ = scale; }
    // Takes effect at the next setString.
    void setIgnoreColorCode(bool ignore);
    int getTextHeight() const { return textHeight_; }
    int getTextWidth() const { return textWidth_; }
    float getSizeWidth() const { return sizeWidth_; }
    engine::Vec2 getTextPosition() const { return textPosition_; }
    MultilineBitmapFont* getLabel() const { return label_.get(); }

  private:
    bool ignoreColorCode_ = false;
    engine::Ref<MultilineBitmapFont> label_;
    std::string text_;
    float maxWidth_ = 0;
    std::string fontFile_;
    float lineSpace_ = 0;
    bool onTimer_ = false;
    engine::Vec2 align_;
    bool fadeInFinished_ = false;
    float fontScale_ = 1;
    int textHeight_ = 0, textWidth_ = 0;
    float sizeWidth_ = 0;
    engine::Vec2 textPosition_;
};

}  // namespace ui
