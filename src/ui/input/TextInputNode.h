#pragma once
// The single-line text entry of every screen that asks the player to type.
// It filters what may be typed or pasted, enforces a character limit, shows
// the text, a placeholder or password bullets in a bitmap-font label, opens
// and closes the soft keyboard, can ask its screen to move above the
// keyboard, and reports to one delegate.
//
// A field that leaves the running scene gives the keyboard up, and a hidden
// field (or one under a hidden parent) takes no touches, so fields that a
// screen hides cannot open from under other controls.

#include <string>
#include <string_view>

#include "engine/nodes/Layer.h"
#include "engine/render/LabelBMFont.h"
#include "ui/input/TextFieldNode.h"
#include "ui/input/TextInputDelegate.h"

namespace ui {

inline constexpr std::string_view kDefaultAllowedChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class TextInputNode : public engine::Layer, public TextFieldDelegate {
  public:
    static constexpr int kTouchPriority = -500;

    // `labelFont` null shows the text field itself instead of a bitmap-font label.
    static TextInputNode* create(float width, float height, std::string_view placeholder,
                                 std::string_view fontName, int fontSize, const char* labelFont);
    using engine::Layer::init;
    bool init(float width, float height, std::string_view placeholder, std::string_view fontName,
              int fontSize, const char* labelFont);
    ~TextInputNode() override;

    std::string getString() const { return textField_->getString(); }
    // The delegate hears textChanged twice: from the field and from here.
    void setString(std::string_view text);
    void updateLabel(const std::string& text);
    void refreshLabel();
    // True opens the keyboard for this field, false closes it.
    void onClickTrackNode(bool open);
    // The keyboard's final rectangle, from the host's input-method notices.
    void keyboardWillShow(const engine::Rect& keyboard);
    void keyboardWillHide(const engine::Rect& keyboard);
    void forceOffset() { forceOffset_ = true; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void onExit() override;

    // From the text field.
    void textChanged() override;
    bool onTextFieldInsertText(TextFieldNode* field, const std::string& text) override;
    bool onTextFieldAttachWithIME(TextFieldNode* field) override;
    bool onTextFieldDetachWithIME(TextFieldNode* field) override;

    TextFieldNode* getTextField() const { return textField_; }
    engine::LabelBMFont* getLabel() const { return label_; }
    TextInputDelegate* getDelegate() const { return delegate_; }
    // Not owned: screens clear it or outlive the field.
    void setDelegate(TextInputDelegate* d) { delegate_ = d; }
    int getCharLimit() const { return charLimit_; }
    void setCharLimit(int limit) { charLimit_ = limit; }
    const std::string& getAllowedChars() const { return allowedChars_; }
    void setAllowedChars(std::string_view chars) { allowedChars_ = std::string(chars); }
    bool getIsPassword() const { return isPassword_; }
    // The text field under the label hides the text as well.
    void setIsPassword(bool v) {
        isPassword_ = v;
        textField_->setSecure(v);
    }
    bool getProfanityFilter() const { return profanityFilter_; }
    void setProfanityFilter(bool v) { profanityFilter_ = v; }
    bool getClearAtZero() const { return clearAtZero_; }
    void setClearAtZero(bool v) { clearAtZero_ = v; }
    bool getForceOffset() const { return forceOffset_; }
    void setForceOffset(bool v) { forceOffset_ = v; }
    bool isAttached() const { return attached_; }
    // These need a label.
    void setLabelPlaceholderColor(engine::Color3B c);
    void setLabelNormalColor(engine::Color3B c);
    void setLabelPlaceholderScale(float s);
    void setMaxLabelWidth(float w);
    void setMaxLabelScale(float s);

  private:
    engine::Rect fieldRect(bool withParent) const;
    bool takesTouches() const;
    void runWordFilter();

    TextFieldNode* textField_ = nullptr;  // children
    engine::LabelBMFont* label_ = nullptr;
    TextInputDelegate* delegate_ = nullptr;
    std::string placeholder_;
    std::string allowedChars_{kDefaultAllowedChars};
    int charLimit_ = 0;
    float maxLabelWidth_ = 0;
    float maxLabelScale_ = 1;
    float labelPlaceholderScale_ = 0;
    engine::Color3B labelPlaceholderColor_{255, 255, 255};
    engine::Color3B labelNormalColor_{255, 255, 255};
    bool attached_ = false;
    bool offsetApplied_ = false;
    bool clearAtZero_ = false;
    bool profanityFilter_ = false;
    bool isPassword_ = false;
    bool forceOffset_ = false;
};

}  // namespace ui
