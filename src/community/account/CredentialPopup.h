#pragma once
// The frame the login and registration popups share: the titled panel, the
// captioned text fields, the two buttons and the loading state. The spinner
// takes no touches, so while a request runs the popup itself ends editing
// and disables its buttons, its fields and the back key.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "community/account/AccountForms.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"
#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}
namespace ui {
class LoadingCircle;
class TextInputNode;
}  // namespace ui

namespace community {

inline constexpr std::string_view kUserChars =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kLoginUserChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kPasswordChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
inline constexpr std::string_view kEmailChars =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_@.";

struct CredentialField {
    FormCaption caption;
    int tag;  // both e-mail fields carry the same one
    const char* captionText;
    const char* placeholder;
    std::string_view allowed;
    int limit;
    bool password;
    float y;                   // the box's middle, from the screen's centre
    bool forceOffset = false;  // always lifts the popup above the keyboard
};

class CredentialPopup : public ui::FramedPopup,
                        public ui::TextInputDelegate,
                        public ui::FLAlertLayerProtocol {
  public:
    static constexpr engine::Color3B kErrorColor{255, 0, 0};
    static constexpr engine::Color3B kCaptionColor{255, 255, 255};

    virtual void onSubmit(engine::Object* sender) = 0;
    // Ignored while a request runs.
    void onClose(engine::Object* sender) override;
    void keyBackClicked() override { onClose(nullptr); }

    void updateLabel(online::AccountError error);
    void showMessage(const FormMessage& message);
    void resetLabel(FormCaption caption);
    void resetLabels();
    void disableNodes();
    void toggleUI(bool enabled);
    void showLoadingUI() { toggleUI(false); }
    void hideLoadingUI() { toggleUI(true); }
    bool isLoading() const { return loading_; }

    ui::TextInputNode* getField(FormCaption caption) const;
    engine::LabelBMFont* getCaption(FormCaption caption) const;
    std::string textOf(FormCaption caption) const;
    ui::LoadingCircle* getLoadingCircle() const { return circle_.get(); }
    ui::MenuItemSpriteExtra* getSubmitButton() const { return submit_; }
    ui::MenuItemSpriteExtra* getCancelButton() const { return cancel_; }

  protected:
    bool initForm(const char* title, const char* submitCaption, const std::vector<CredentialField>& fields);
    // The form's own check of a field whose editing ended.
    virtual online::AccountError checkField(FormCaption caption) const = 0;
    virtual FormMessage messageFor(online::AccountError code) const = 0;
    void textInputClosed(ui::TextInputNode* field) override;
    FormCaption captionOf(const ui::TextInputNode* field) const;

  private:
    struct Slot {
        ui::TextInputNode* field = nullptr;  // children of the internal layer
        engine::LabelBMFont* label = nullptr;
        std::string text;
    };
    Slot& slot(FormCaption caption) { return slots_[static_cast<int>(caption)]; }
    const Slot& slot(FormCaption caption) const { return slots_[static_cast<int>(caption)]; }

    std::array<Slot, 6> slots_;
    engine::Ref<ui::LoadingCircle> circle_;
    ui::MenuItemSpriteExtra* submit_ = nullptr;
    ui::MenuItemSpriteExtra* cancel_ = nullptr;
    bool loading_ = false;
};

}  // namespace community
