/*
 * Keeps the text of one input field as bytes and mirrors it into a child label. Typed text can be
 * refused by the delegate, while deletions are not put to it. Both end in changed, which refreshes
 * the label before telling the delegate. Whether this field receives typing is read from the
 * dispatcher and not stored here.
 */
#include "ui/input/TextFieldNode.h"

#include "engine/core/Director.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Texture2D.h"

namespace ui {

namespace {
engine::IMEDispatcher& ime() {
    return engine::Director::get()->getIMEDispatcher();
}
// UTF-8 marks each byte after the first of a character with the top bits 10, so skipping these
// counts and cuts whole characters.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string shownText(std::string_view text, std::string_view placeholder, bool secret) {
    if (text.empty()) return std::string(placeholder);
    if (!secret) return std::string(text);
    std::string bullets;
    bullets.reserve(text.size() * kSecretBullet.size());
    for (std::size_t i = 0; i < text.size(); ++i) bullets += kSecretBullet;
    return bullets;
}

TextFieldNode* TextFieldNode::create(std::string_view placeholder, std::string_view fontName,
                                     float fontSize) {
    return engine::create<TextFieldNode>(placeholder, fontName, fontSize);
}

bool TextFieldNode::init(std::string_view placeholder, std::string_view fontName, float fontSize) {
    placeholder_ = std::string(placeholder);
    label_ = engine::LabelBMFont::createWithSystemFont(placeholder_, fontName, fontSize);
    addChild(label_);
    return true;
}

TextFieldNode::~TextFieldNode() {
    // The dispatcher must not be left with a destroyed field as its attached one.
    if (ime().attached() == this) ime().detach(this);
}

std::size_t TextFieldNode::getCharCount() const {
    std::size_t n = 0;
    for (char c : text_)
        if (!isContinuationByte(c)) ++n;
    return n;
}

void TextFieldNode::setString(std::string_view text) {
    text_ = std::string(text);
    changed();
}

void TextFieldNode::setSecure(bool secure) {
    secure_ = secure;
    showText();
}

void TextFieldNode::showText() {
    label_->setString(shownText(text_, placeholder_, secure_));
}

void TextFieldNode::changed() {
    showText();
    if (delegate_) delegate_->textChanged();
}

bool TextFieldNode::attachWithIME() {
    // The delegate is asked before the dispatcher is told, so a refusal leaves the dispatcher
    // untouched.
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this)) return false;
    ime().attach(this);
    return true;
}

bool TextFieldNode::detachWithIME() {
    if (ime().attached() != this) return false;
    ime().detach(this);
    return true;
}

bool TextFieldNode::isAttached() const {
    return ime().attached() == this;
}

void TextFieldNode::didDetachWithIME() {
    if (delegate_) delegate_->onTextFieldDetachWithIME(this);
}

void TextFieldNode::insertText(const char* text, int length) {
    std::string inserted(text, static_cast<std::size_t>(length));
    if (delegate_ && delegate_->onTextFieldInsertText(this, inserted)) return;
    // A leading line break that the delegate lets through closes the field and is not stored.
    if (!inserted.empty() && inserted[0] == '\n') {
        detachWithIME();
        return;
    }
    text_ += inserted;
    changed();
}

void TextFieldNode::deleteBackward() {
    if (text_.empty()) return;
    // Steps back to the first byte of the last character: for 61 C3 A9, end moves from 2 to 1 and
    // only 61 remains.
    std::size_t end = text_.size() - 1;
    while (end > 0 && isContinuationByte(text_[end])) --end;
    text_.erase(end);
    changed();
}

}  // namespace ui
