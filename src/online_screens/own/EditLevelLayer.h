#pragma once
// The page of one of the player's own levels: its name and description,
// the way into the editor, play (which verifies it), share, clone, delete,
// move to the top of the list, its statistics and, once uploaded, sending a
// new description to the service.

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "online/OnlineDelegates.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "ui/input/TextInputDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Menu;
class Scene;
}  // namespace engine
namespace state {
class ZVGameLevel;
}
namespace ui {
class MenuItemSpriteExtra;
class TextArea;
class TextInputNode;
}  // namespace ui

namespace online_screens {

class EditLevelLayer : public engine::Layer,
                       public ui::TextInputDelegate,
                       public ui::FLAlertLayerProtocol,
                       public online::UploadActionDelegate,
                       public UploadPopupDelegate {
  public:
    // Alert tags.
    enum Tag : int { Delete = 4, Help = 6, Clone = 7, MoveToTop = 8, UpdateDescription = 9 };
    enum FieldTag : int { NameField = 1, DescriptionField = 2 };

    static engine::Scene* scene(state::ZVGameLevel* level);
    static EditLevelLayer* create(state::ZVGameLevel* level);
    using engine::Layer::init;
    bool init(state::ZVGameLevel* level);
    ~EditLevelLayer() override;

    void onEdit();  // NOLINT(bugprone-virtual-near-miss): the Edit button, not leaving the scene
    void onPlay();
    void onShare();
    void confirmDelete();
    void onHelp();
    void confirmClone();
    void confirmMoveToTop();
    void onBack();
    void onLevelInfo();
    void onUpdateDescription();
    void onDelete();
    void onClone();
    void onMoveToTop();
    void verifyLevelName();
    void updateDescText(const std::string& text);
    void closeTextInputs();

    void textChanged(ui::TextInputNode* field) override;
    void textInputOpened(ui::TextInputNode* field) override;
    void textInputClosed(ui::TextInputNode* field) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) override;
    void uploadActionFinished(int id, online::ZVHttpType type) override;
    void uploadActionFailed(int id, online::ZVHttpType type) override;
    void onClosePopup(UploadActionPopup* popup) override;
    void keyBackClicked() override { onBack(); }
    void keyDown(int key) override;

    state::ZVGameLevel* getLevel() const { return level_.get(); }
    engine::Menu* getMainMenu() const { return mainMenu_; }
    ui::TextInputNode* getNameInput() const { return nameInput_; }
    ui::TextInputNode* getDescriptionInput() const { return descInput_; }
    engine::LabelBMFont* getNameLabel() const { return nameLabel_; }
    ui::TextArea* getDescriptionArea() const { return descArea_; }
    ui::MenuItemSpriteExtra* button(const std::string& name) const;
    engine::LabelBMFont* getStateLabel() const { return stateLabel_; }
    engine::LabelBMFont* getIdLabel() const { return idLabel_; }
    bool isLeaving() const { return leaving_; }
    UploadActionPopup* getUploadPopup() const { return uploadPopup_.get(); }

  private:
    void buildBoxes();
    void buildName();
    void buildDescription();
    void buildButtons();
    void setupLevelInfo();
    void showAlert(int tag, const char* title, const std::string& message, const char* no, const char* yes,
                   float width);
    void sendDescription();
    void forgetUploadPopup();
    // False while the director changes scenes, or (for `once`) once a departure started.
    bool mayLeave(bool once) const;

    engine::Ref<state::ZVGameLevel> level_;
    std::string openingName_;
    std::vector<engine::Ref<ui::TextInputNode>> textInputs_;
    bool leaving_ = false;
    engine::Weak<UploadActionPopup> uploadPopup_;
    engine::Menu* mainMenu_ = nullptr;  // nodes below are descendants of the page
    ui::TextInputNode* nameInput_ = nullptr;
    ui::TextInputNode* descInput_ = nullptr;
    engine::LabelBMFont* nameLabel_ = nullptr;
    ui::TextArea* descArea_ = nullptr;
    engine::LabelBMFont* stateLabel_ = nullptr;
    engine::LabelBMFont* idLabel_ = nullptr;
    std::vector<std::pair<std::string, ui::MenuItemSpriteExtra*>> buttons_;
};

}  // namespace online_screens
