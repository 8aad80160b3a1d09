#pragma once
// What a screen hears from its text fields.

namespace ui {

class TextInputNode;

class TextInputDelegate {
  public:
    virtual ~TextInputDelegate() = default;
    virtual void textChanged(TextInputNode* field) {}
    virtual void textInputOpened(TextInputNode* field) {}
    virtual void textInputClosed(TextInputNode* field) {}
    // The screen should move up by `distance` points while the keyboard shows.
    virtual void textInputShouldOffset(TextInputNode* field, float distance) {}
    virtual void textInputReturn(TextInputNode* field) {}
    // A touch wants to open the keyboard.
    virtual bool allowTextInput(TextInputNode* field) { return true; }
};

}  // namespace ui
