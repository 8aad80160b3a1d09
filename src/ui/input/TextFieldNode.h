#pragma once
// The text field under a text input node: it holds the text, talks to the
// engine's input method (one attached field receives typed text), shows the
// text or a placeholder in the system-font stand-in, and asks its delegate
// before every insertion, attachment and detachment. It reports textChanged
// after every change of its text.

#include <string>
#include <string_view>

#include "engine/input/KeypadDispatcher.h"
#include "engine/nodes/Node.h"
#include "engine/render/LabelBMFont.h"

namespace ui {

class TextFieldNode;

inline constexpr std::string_view kSecretBullet = "\xE2\x80\xA2";
// What a field shows of its text: the placeholder while it is empty, else
// the text, or one bullet per byte of a secret one.
std::string shownText(std::string_view text, std::string_view placeholder, bool secret);

class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    // True refuses the insertion.
    virtual bool onTextFieldInsertText(TextFieldNode* field, const std::string& text) { return false; }
    // True refuses the attachment or detachment.
    virtual bool onTextFieldAttachWithIME(TextFieldNode* field) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldNode* field) { return false; }
    virtual void textChanged() {}
};

class TextFieldNode : public engine::Node, public engine::IMEDelegate {
  public:
    static TextFieldNode* create(std::string_view placeholder, std::string_view fontName, float fontSize);
    using engine::Node::init;
    bool init(std::string_view placeholder, std::string_view fontName, float fontSize);
    ~TextFieldNode() override;

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    // Characters, a multi-byte sequence counted as one.
    std::size_t getCharCount() const;
    const std::string& getPlaceholder() const { return placeholder_; }
    // A secret text is drawn as one bullet per byte, so the typed password is
    // never held by a label, shown or hidden.
    void setSecure(bool secure);
    bool isSecure() const { return secure_; }

    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const;

    void setDelegate(TextFieldDelegate* d) { delegate_ = d; }

    // From the input method.
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    void didDetachWithIME() override;

  private:
    void changed();
    void showText();

    std::string text_;
    std::string placeholder_;
    engine::LabelBMFont* label_ = nullptr;   // a child
    TextFieldDelegate* delegate_ = nullptr;  // the owning input node
    bool secure_ = false;
};

}  // namespace ui
