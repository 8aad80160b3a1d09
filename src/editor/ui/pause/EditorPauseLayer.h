#pragma once
// The modal screen the editor opens when paused: the level's size and
// length, resume, save and play, save and exit, exit without saving, the
// editor switches, and the editor options and guide.

#include "editor/ui/EditorLayerHost.h"
#include "ui/overlays/BlockLayer.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Menu;
}  // namespace engine
namespace ui {
class MenuItemSpriteExtra;
}

namespace editor {

class EditorUI;

class EditorPauseLayer : public ui::BlockLayer, public ui::FLAlertLayerProtocol {
  public:
    static constexpr int kExitTag = 1, kResetColorsTag = 2;
    static EditorPauseLayer* create(EditorLayerHost* layer, EditorUI* editorUI);
    using ui::BlockLayer::init;
    bool init(EditorLayerHost* layer, EditorUI* editorUI);
    void customSetup() override;
    void keyBackClicked() override { onResume(); }
    void keyDown(int key) override;
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool second) override;

    void onResume();
    void onSaveAndPlay();
    void onSaveAndExit();
    void onExitNoSave();
    void onResetUnusedColors();
    void uncheckAllPortals();
    void onSong();
    // The editor switches, each inverting its game variable.
    void toggleIgnoreDamage();
    void togglePlaytestMusic();
    void toggleFollowPlayer();
    void toggleEffectLines();
    void toggleShowObjectInfo();
    void toggleEditorGrid();
    void toggleGridOnTop();
    void toggleEditorGround();
    void toggleEditorColorMode();
    void saveLevel();
    // Back to the screen the editor was opened from.
    void onExitEditor();
    void doResetUnused();
    bool isBusy() const { return busy_; }
    // The length text of a level whose last object is at x.
    static std::string lengthText(float seconds);

  private:
    void playStep2(float);
    void playStep3(float);
    void updateSongButton();
    void addToggles(engine::Menu* menu);

    bool busy_ = false;
    EditorLayerHost* layer_ = nullptr;  // the editor beneath outlives this screen
    EditorUI* editorUI_ = nullptr;
    ui::MenuItemSpriteExtra* songOn_ = nullptr;  // children of the menu
    ui::MenuItemSpriteExtra* songOff_ = nullptr;
};

}  // namespace editor
