/*
 * Holds one laid-out label and replaces it whole whenever the text changes, then copies its
 * measurements and reapplies the opacity. Opacity is the channel for hiding, showing and fading:
 * the override sets the area itself and passes the value on to the label, which sets its letters.
 * Fades run as actions on the area, and starting one first stops those already running there and
 * on the letters.
 */
#include "ui/text/TextArea.h"

#include "engine/actions/Actions.h"

namespace ui {

namespace {
constexpr float kFadeOutAndRemoveSeconds = 0.3f;
}

TextArea* TextArea::create(std::string_view text, std::string_view fontFile, float scale, float maxWidth,
                           engine::Vec2 anchor, float lineSpace, bool ignoreColorCode) {
    return engine::create<TextArea>(text, fontFile, scale, maxWidth, anchor, lineSpace, ignoreColorCode);
}

bool TextArea::init(std::string_view text, std::string_view fontFile, float scale, float maxWidth,
                    engine::Vec2 anchor, float lineSpace, bool ignoreColorCode) {
    if (!Sprite::init()) return false;
    // The layout settings must be stored before setString, which builds the label from them.
    maxWidth_ = maxWidth;
    align_ = anchor;
    fontFile_ = std::string(fontFile);
    fontScale_ = scale;
    lineSpace_ = lineSpace;
    ignoreColorCode_ = ignoreColorCode;
    setString(text);
    return true;
}

void TextArea::setString(std::string_view text) {
    // An empty text would produce no lines at all, and so a height of minus one line spacing.
    text_ = text.empty() ? std::string(" ") : std::string(text);
    // The old letters go out hidden; the new ones take the opacity the text
    // area had, so a dimmed or fading text stays so and reads back as shown.
    const uint8_t opacity = getOpacity();
    if (label_) {
        hideAll();
        label_->removeAllChildren(true);
        removeChild(label_, true);
        label_.reset();
    }
    label_ = MultilineBitmapFont::createWithFont(fontFile_, text_, fontScale_, maxWidth_, align_,
                                                 static_cast<int>(lineSpace_), ignoreColorCode_);
    textWidth_ = label_->getTextWidth();
    textHeight_ = label_->getTextHeight();
    textPosition_ = label_->getTextPos();
    sizeWidth_ = label_->getSizeWidth();
    setContentSize({static_cast<float>(textWidth_), static_cast<float>(textHeight_)});
    addChild(label_, 1);
    label_->setPosition(textPosition_);
    // Comes after the new label is in place, because the override also has to reach its letters.
    setOpacity(opacity);
}

void TextArea::setIgnoreColorCode(bool ignore) {
    ignoreColorCode_ = ignore;
    if (label_) label_->setIgnoreColorCode(ignore);
}

// Paints over the markup colours too; they come back when setString builds new letters.
void TextArea::colorAllCharactersTo(engine::Color3B color) {
    if (!label_) return;
    for (const auto& letter : label_->getLetters()) letter->setColor(color);
}

void TextArea::setOpacity(uint8_t opacity) {
    Sprite::setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

// Reaches the letters only; the fades pair it with stopAllActions for the area's own actions.
void TextArea::stopAllCharacterActions() {
    if (!label_) return;
    for (const auto& letter : label_->getLetters()) letter->stopAllActions();
}

void TextArea::hideAll() {
    stopAllCharacterActions();
    setOpacity(0);
}

void TextArea::showAll() {
    stopAllCharacterActions();
    setOpacity(255);
    fadeInFinished_ = true;
}

void TextArea::fadeIn(float duration, bool) {
    // Also cancels a removal still pending from fadeOutAndRemove, so the area stays.
    stopAllActions();
    stopAllCharacterActions();
    setOpacity(0);
    fadeInFinished_ = false;
    runAction(engine::create<engine::Sequence>(engine::create<engine::FadeIn>(duration),
                                               engine::create<engine::DelayTime>(duration),
                                               engine::create<engine::CallFunc>([this] { finishFade(); })));
}

void TextArea::fadeOut(float duration) {
    stopAllActions();
    stopAllCharacterActions();
    // Starts from the present opacity, so a text dimmed to 128 fades from there without a jump.
    // The tween's values arrive in updateTweenAction under the same "opacity" key.
    runAction(
        engine::create<engine::ActionTween>(duration, "opacity", static_cast<float>(getOpacity()), 0.0f));
}

void TextArea::fadeOutAndRemove() {
    fadeOut(kFadeOutAndRemoveSeconds);
    // Must be started after fadeOut, whose stopAllActions would otherwise cancel it. It runs
    // beside the tween and waits the same 0.3 seconds before removing the area.
    runAction(engine::create<engine::Sequence>(engine::create<engine::DelayTime>(kFadeOutAndRemoveSeconds),
                                               engine::create<engine::RemoveSelf>()));
}

void TextArea::updateTweenAction(float value, const std::string& key) {
    if (key == "opacity") setOpacity(static_cast<uint8_t>(value));
}

}  // namespace ui
