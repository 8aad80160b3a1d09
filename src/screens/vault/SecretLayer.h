#pragma once
// The vault: a hidden room where the keeper talks. The player types a word
// and presses the lock; codes earn secret achievements (one also a secret
// coin), anything else makes the keeper say his next line. The keeper
// decides; this screen shows his lines and carries out the rewards.

#include <memory>
#include <string>

#include "engine/nodes/Layer.h"
#include "screens/vault/VaultKeeper.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Scene;
}  // namespace engine
namespace ui {
class MenuItemSpriteExtra;
class TextInputNode;
}  // namespace ui

namespace screens {

class SecretLayer : public engine::Layer, public ui::TextInputDelegate, public ui::FLAlertLayerProtocol {
  public:
    static constexpr const char* kMusic = "secretLoop.mp3";
    static constexpr const char* kMenuMusic = "menuLoop.mp3";

    static engine::Scene* scene();
    static SecretLayer* create();
    bool init() override;

    void onSubmit(engine::Object* sender);
    void onBack(engine::Object* sender);
    void keyBackClicked() override { onBack(nullptr); }
    void updateMessageLabel(const std::string& text);
    void updateSearchLabel(const std::string& text);
    void playCoinEffect();

    void textInputOpened(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override;
    void textChanged(ui::TextInputNode* field) override;
    void FLAlert_Clicked(ui::FLAlertLayer*, bool) override {}

    VaultKeeper& getKeeper() { return *keeper_; }
    ui::TextInputNode* getCodeInput() const { return codeInput_; }
    engine::LabelBMFont* getMessageLabel() const { return messageLabel_; }
    ui::MenuItemSpriteExtra* getSubmitButton() const { return submitButton_; }
    ui::MenuItemSpriteExtra* getBackButton() const { return backButton_; }

  private:
    std::unique_ptr<VaultKeeper> keeper_;
    ui::TextInputNode* codeInput_ = nullptr;  // children
    engine::LabelBMFont* messageLabel_ = nullptr;
    ui::MenuItemSpriteExtra* submitButton_ = nullptr;
    ui::MenuItemSpriteExtra* backButton_ = nullptr;
};

}  // namespace screens
