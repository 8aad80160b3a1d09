/*
 * Connects touches, the soft keyboard, the text field and the visible label of one input. An
 * accepted touch attaches the text field, whose callbacks open the keyboard, vet insertions,
 * refresh the label and inform the screen's delegate; detaching runs the optional word filter and
 * closes the keyboard. The text field holds the text, and the label only shows it. attached_
 * follows the opening and closing, while offsetApplied_ remembers that a keyboard covered the
 * field.
 */
#include "ui/input/TextInputNode.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Texture2D.h"
#include "platform/activity/PlatformToolbox.h"
#include "ui/input/WordFilter.h"

namespace ui {

namespace {
constexpr float kKeyboardMargin = 4;  // the field's rectangle reaches this far below it

// The text read as a decimal number in the C locale; 0 when it is none.
double numberIn(const std::string& text) {
    // strtod reads a leading number and stops, so "12abc" gives 12, while "abc" leaves end at the
    // start and gives 0.
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : v;
}
}  // namespace

TextInputNode* TextInputNode::create(float width, float height, std::string_view placeholder,
                                     std::string_view fontName, int fontSize, const char* labelFont) {
    return engine::create<TextInputNode>(width, height, placeholder, fontName, fontSize, labelFont);
}

bool TextInputNode::init(float width, float height, std::string_view placeholder, std::string_view fontName,
                         int fontSize, const char* labelFont) {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    placeholder_ = std::string(placeholder);
    textField_ = TextFieldNode::create(placeholder, fontName, static_cast<float>(fontSize));
    // Centred on the field's position, as is the touch rectangle.
    textField_->setAnchorPoint({0.5f, 0.5f});
    addChild(textField_);
    textField_->setDelegate(this);
    setContentSize({width, height});
    maxLabelWidth_ = width;
    if (labelFont) {
        label_ = engine::LabelBMFont::create(placeholder_, labelFont);
        addChild(label_);
        // Hidden but still needed: it holds the text and receives the typing that the label shows.
        textField_->setVisible(false);
    }
    return true;
}

TextInputNode::~TextInputNode() {
    if (attached_) onClickTrackNode(false);
    // Cleared only after the closing above, whose callbacks come through this pointer; it must not
    // remain once this node is gone.
    textField_->setDelegate(nullptr);
}

// Asks the text field and not attached_, because keyboardWillHide can clear that flag without
// detaching the field.
void TextInputNode::onExit() {
    // A field on a screen that is going away must not keep the keyboard.
    if (textField_->isAttached()) onClickTrackNode(false);
    engine::Layer::onExit();
}

void TextInputNode::setString(std::string_view text) {
    textField_->setString(text);
    updateLabel(std::string(text));
    if (delegate_) delegate_->textChanged(this);
}

// The text field must already hold this text, since refreshLabel picks colour and scale from the
// field's content, not from the argument.
void TextInputNode::updateLabel(const std::string& text) {
    if (!label_) return;
    label_->setString(shownText(text, placeholder_, isPassword_));
    refreshLabel();
}

void TextInputNode::refreshLabel() {
    if (!label_) return;
    const bool empty = textField_->getString().empty();
    // With a placeholder scale of 0 the placeholder is fitted like ordinary text.
    if (empty && labelPlaceholderScale_ > 0) {
        label_->setScale(labelPlaceholderScale_);
    } else {
        float width = label_->getContentSize().width;
        // With a maximum width of 200 and a maximum scale of 1, a label 400 wide gets 0.5 and one
        // 100 wide stays at 1. The width check avoids dividing by zero.
        label_->setScale(width > 0 ? std::min(maxLabelScale_, maxLabelWidth_ / width) : maxLabelScale_);
    }
    label_->setColor(empty ? labelPlaceholderColor_ : labelNormalColor_);
}

void TextInputNode::setLabelPlaceholderColor(engine::Color3B c) {
    labelPlaceholderColor_ = c;
    refreshLabel();
}
void TextInputNode::setLabelNormalColor(engine::Color3B c) {
    labelNormalColor_ = c;
    refreshLabel();
}
void TextInputNode::setLabelPlaceholderScale(float s) {
    labelPlaceholderScale_ = s;
    refreshLabel();
}
void TextInputNode::setMaxLabelWidth(float w) {
    maxLabelWidth_ = w;
    refreshLabel();
}
void TextInputNode::setMaxLabelScale(float s) {
    maxLabelScale_ = s;
    refreshLabel();
}

void TextInputNode::onClickTrackNode(bool open) {
    if (!open) {
        textField_->detachWithIME();
    } else if (textField_->isAttached()) {
        // Already open: only bring back a keyboard the platform put away.
        // Opening again would clear a clear-at-zero text the player is
        // still typing and tell the delegate of a second opening.
        platform::PlatformToolbox::setKeyboardState(true);
    } else {
        textField_->attachWithIME();
    }
}

// --- touches ------------------------------------------------------------------

void TextInputNode::registerWithTouchDispatcher() {
    engine::TouchDispatcher& touches = engine::Director::get()->getTouchDispatcher();
    int priority = touches.getForcePrio() ? touches.getTargetPrio() - 1 : kTouchPriority;
    touches.addTargetedDelegate(this, priority, false);
}

// A 200 by 40 field at (300, 100), with the text field's anchor at 0.5, spans x 200 to 400 and y
// 80 to 120. Only the direct parent's position is added, without scale or rotation.
engine::Rect TextInputNode::fieldRect(bool withParent) const {
    const engine::Size& size = getContentSize();
    const engine::Vec2 anchor = textField_->getAnchorPoint();
    engine::Vec2 origin = getPosition() - engine::Vec2(size.width * anchor.x, size.height * anchor.y);
    if (withParent && getParent()) origin += getParent()->getPosition();
    return {origin, size};
}

bool TextInputNode::takesTouches() const {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool TextInputNode::touchBegan(engine::Touch* touch) {
    if (!takesTouches()) return false;
    if (!fieldRect(true).containsPoint(touch->getLocation())) return false;
    // Asked last, so the delegate hears only of touches that land on a visible field.
    if (delegate_ && !delegate_->allowTextInput(this)) return false;
    onClickTrackNode(true);
    return true;
}

// --- the text field -------------------------------------------------------------

void TextInputNode::textChanged() {
    updateLabel(textField_->getString());
    if (delegate_) delegate_->textChanged(this);
}

bool TextInputNode::onTextFieldInsertText(TextFieldNode*, const std::string& text) {
    // The size is in bytes, so a single multi-byte character also comes here; with the default
    // allowed characters none of its bytes is kept and it is refused below.
    if (text.size() > 1) {
        // A paste: the allowed bytes replace the whole text, one short of the limit.
        std::string kept;
        for (char c : text)
            if (allowedChars_.find(c) != std::string::npos) kept += c;
        if (!kept.empty()) {
            if (charLimit_ > 0 && kept.size() >= static_cast<std::size_t>(charLimit_))
                kept.resize(static_cast<std::size_t>(charLimit_ - 1));
            setString(kept);
            onClickTrackNode(false);
            // setString has already stored the text, so the field must refuse its own insertion or
            // it would append the paste again.
            return true;
        }
    }
    // Not refused, so that the text field sees the line break and detaches.
    if (!text.empty() && text[0] == '\n') return false;
    if (!text.empty() && allowedChars_.find(text) != std::string::npos) {
        // With a limit of 10, a character is accepted at a count of 9 and refused at 10; a limit
        // of 0 turns the check off.
        return charLimit_ > 0 && textField_->getCharCount() >= static_cast<std::size_t>(charLimit_);
    }
    return true;
}

bool TextInputNode::onTextFieldAttachWithIME(TextFieldNode*) {
    attached_ = true;
    platform::PlatformToolbox::setKeyboardState(true);
    // Clears whatever is not above zero: "0", "-3" and "abc" go, "0.5" stays. It must precede the
    // next line, because setString puts the placeholder back in the label.
    if (clearAtZero_ && !(numberIn(textField_->getString()) > 0)) setString("");
    // A blank hides the placeholder during typing; updateLabel restores it on closing if the text
    // is still empty.
    if (label_ && textField_->getString().empty()) label_->setString(" ");
    if (delegate_) delegate_->textInputOpened(this);
    if (forceOffset_ && delegate_) {
        engine::Rect r = fieldRect(false);
        r.origin.y -= kKeyboardMargin;
        // The distance from the field's lower edge to mid-window: with a height of 640 and an edge
        // at 100 it is 320 - 100 = 220, and it is negative for a field above the middle.
        delegate_->textInputShouldOffset(this,
                                         engine::Director::get()->getWinSize().height * 0.5f - r.getMinY());
    }
    return false;
}

void TextInputNode::keyboardWillShow(const engine::Rect& keyboard) {
    // A forced offset was already requested on attachment, so the keyboard's real size is not used
    // for it.
    if (forceOffset_ || !attached_) return;
    engine::Rect r = fieldRect(false);
    r.origin.y -= kKeyboardMargin;
    if (!r.intersectsRect(keyboard)) return;
    offsetApplied_ = true;
    // Lifts the lower edge to the keyboard's top: a top at 300 and an edge at 120 give 180.
    if (delegate_) delegate_->textInputShouldOffset(this, keyboard.getMaxY() - r.getMinY());
}

void TextInputNode::keyboardWillHide(const engine::Rect&) {
    if (forceOffset_ && attached_) {
        if (delegate_) delegate_->textInputReturn(this);
        attached_ = false;
    } else if (!forceOffset_ && offsetApplied_) {
        // Reset before the delegate is told, so one offset brings one return.
        offsetApplied_ = false;
        if (delegate_) delegate_->textInputReturn(this);
    }
}

bool TextInputNode::onTextFieldDetachWithIME(TextFieldNode*) {
    // Filtering comes first so that the label and the delegate's closing call see the filtered
    // text.
    if (profanityFilter_) runWordFilter();
    updateLabel(textField_->getString());
    attached_ = false;
    platform::PlatformToolbox::setKeyboardState(false);
    if (delegate_) {
        delegate_->textInputClosed(this);
        if (forceOffset_) delegate_->textInputReturn(this);
    }
    return false;
}

void TextInputNode::runWordFilter() {
    std::string filtered;
    if (filterWords(textField_->getString(), filtered)) setString(filtered);
}

}  // namespace ui
