#pragma once
// The editor's input and tool layer, over the editor layer: touches,
// selection, the transform tools, copy and paste, keys and view, the build
// palette and the hand-over to the pause screen. It keeps the editor's
// buttons and modes and asks its parts for the rest: the selection, the
// transformer, the clipboard, the palette and the key table. It answers the
// editor layer's calls back (the selection for undo, the limit message, the
// playtest's end) and installs itself on the layer for them.

#include <memory>
#include <string>
#include <vector>

#include "editor/layer/EditorUIHost.h"
#include "editor/ui/EditorLayerHost.h"
#include "editor/ui/clipboard/EditorClipboard.h"
#include "editor/ui/deletion/DeleteMenu.h"
#include "editor/ui/knob/ZVRotationControl.h"
#include "editor/ui/knob/ZVScaleControl.h"
#include "editor/ui/palette/BuildPalette.h"
#include "editor/ui/selection/EditorSelection.h"
#include "editor/ui/selection/TouchState.h"
#include "editor/ui/transform/ObjectTransformer.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "online/songs/MusicDownloadDelegate.h"
#include "ui/popups/FLAlertLayerProtocol.h"

namespace engine {
class LabelBMFont;
class Menu;
class Sprite;
}  // namespace engine
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
class Slider;
}  // namespace ui

namespace editor {

enum class EditMode { None = 0, Delete = 1, Build = 2, Edit = 3 };

class EditorUI : public engine::Layer,
                 public EditorUIHost,
                 public ui::FLAlertLayerProtocol,
                 public ZVRotationControlDelegate,
                 public ZVScaleControlDelegate,
                 public online::MusicDownloadDelegate {
  public:
    static constexpr int kMaxObjects = 30000;
    static constexpr int kMaxCoins = 3;
    static constexpr int kLimitAlertTag = 122;

    static EditorUI* create(EditorLayerHost* layer);
    ~EditorUI() override;
    using engine::Layer::init;
    bool init(EditorLayerHost* layer);
    // The editor layer is going away: nothing may reach it from here on.
    void layerClosing() { layer_ = nullptr; }

    // --- modes and buttons --------------------------------------------------
    EditMode getEditMode() const { return mode_; }
    void setEditMode(EditMode m) { mode_ = m; }
    void toggleMode(EditMode mode);
    // A mode button: its tag is its mode and it switches to it.
    ui::MenuItemSpriteExtra* getModeBtn(const char* frame, EditMode mode);
    // Every mode button on its plain picture, and the panels, palette and grid step for the mode.
    void resetUI();
    void updateButtons();
    void toggleEditObjectButton();
    void toggleDuplicateButton();
    // The edit panel shows exactly in edit mode.
    void updateEditMenu();
    void showUI(bool show);
    void updateGridNodeSize();
    void updateGridNodeSize(int key);
    void tryUpdateTimeMarkers();
    float getGridStep() const { return gridStep_; }
    float getLimitY() const override { return viewFloor_; }
    float getToolbarHeight() const { return toolbarHeight_; }
    // The record a drag prepares when it starts, added to the undo list if the drag moves.
    engine::Object* getStoredUndoObject() const { return storedUndo_.get(); }
    void setStoredUndoObject(engine::Object* record) { storedUndo_ = record; }
    void onPlaytest();
    void onStopPlaytest();
    void playtestStopped() override;
    // The level's song from the view's left edge, outside a playtest; pressed again it stops.
    void onPlayback();
    void updatePlaybackBtn();
    // The song manager's notice, also sent when a song ends by itself.
    void songStateChanged() override;
    bool getMusicGuideActive() const override { return musicGuideActive_; }
    // The guide check of a single selected portal: its band, or whether it counts for the time line.
    void toggleGuideButton();
    void onToggleGuide();
    void updateGroupIDLabel();
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) override;
    void onPause();
    // The game is going to the background: the test stops and the level and view go into the record.
    void keepWork();
    void keyBackClicked() override { onPause(); }
    void showMaxError() override;
    void showMaxCoinError();
    void FLAlert_Clicked(ui::FLAlertLayer* alert, bool second) override;
    // Held keys and touches let go: focus was lost or a playtest starts.
    void releaseHeldInput();

    // --- touches and selection ----------------------------------------------
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override { touchEnded(touch); }
    void clickOnPosition(engine::Vec2 screenPoint);
    void selectObject(objects::GameObject* obj);
    void selectObjects(const ObjectPtrs& objs);
    void selectObjectsInRect(engine::Rect rect);
    void changeSelectedObjects(const ObjectPtrs& objs);
    void deselectObject();
    void deselectObject(objects::GameObject* obj) override;
    void deselectAll() override;
    // The editor layer's view of the selection: undo brings objects back
    // selected and swaps the selection of a selection step.
    void addToSelection(const ObjectList& objs) override;
    ObjectList getSelectedObjects() const override;
    void replaceSelection(const ObjectList& objs) override;
    void onDeselectAll();
    void deselectTargetPortals();
    void createUndoSelectObject(bool linked);
    const EditorSelection& selection() const { return selection_; }
    engine::Vec2 getGridSnappedPos(engine::Vec2 p) const;
    bool positionIsInSnapped(engine::Vec2 p) const;
    void addSnapPosition(engine::Vec2 p) { snapPositions_.push_back(p); }
    engine::Vec2 levelPoint(engine::Vec2 screenPoint) const;
    engine::Vec2 screenPoint(engine::Vec2 levelPoint) const;

    // --- object info ---------------------------------------------------------
    // Shown while the "show object info" option is on.
    void toggleObjectInfoLabel();
    // Rewrites the label for the current selection (the object dialogs call it after a change).
    void updateObjectInfoLabel();

    // --- transform ----------------------------------------------------------
    void moveObjectCall(EditCommand cmd);
    void transformObjectCall(EditCommand cmd);
    void moveObject(objects::GameObject* obj, engine::Vec2 delta) { transformer_.moveObject(obj, delta); }
    ObjectTransformer& transformer() { return transformer_; }
    void activateRotationControl();
    void deactivateRotationControl();
    void activateScaleControl();
    void deactivateScaleControl();
    void updateScaleControl();
    void toggleSpecialEditButtons();
    void angleChangeBegin() override;
    void angleChanged(float delta) override;
    void angleChangeEnded() override { tryUpdateTimeMarkers(); }
    void scaleChangeBegin() override;
    void scaleChanged(float scale) override;
    void scaleChangeEnded() override { tryUpdateTimeMarkers(); }
    void toggleSnap();
    void toggleFreeMove();
    void toggleSwipe();
    void toggleEnableRotate();
    ZVRotationControl* rotationControl() const { return knob_.get(); }
    ZVScaleControl* scaleControl() const { return scaleControl_.get(); }

    // --- copy, paste, delete -------------------------------------------------
    void onCopy();
    void onPaste();
    void onDuplicate();
    ObjectPtrs pasteObjects(const std::string& copyString);
    void deleteObject(objects::GameObject* obj, bool noUndo);
    bool tryDeleteObject(objects::GameObject* obj, bool noUndo);
    void onDeleteSelected();
    void onDelete();
    void onDeleteStartPos();
    void onDeleteSelectedType();
    const EditorClipboard& clipboard() const { return clipboard_; }
    // Shown in delete mode; its buttons follow the selection and the delete filter.
    void updateDeleteMenu();
    const DeleteMenu& deleteMenu() const { return deleteMenu_; }

    // --- keys and view -------------------------------------------------------
    void keyDown(int key) override;
    void keyUp(int key) override;
    void scrollWheel(float first, float second) override;
    void moveGamelayer(engine::Vec2 delta);
    void constrainGameLayerPosition() override { constrainGameLayerPosition(kViewA, kViewB); }
    void constrainGameLayerPosition(float a, float b);
    void zoomIn() { zoomGameLayer(true); }
    void zoomOut() { zoomGameLayer(false); }
    void zoomGameLayer(bool in);
    void updateZoom(float zoom);
    void updateSlider() override;
    // The position slider moved: the view follows it along the level.
    void sliderChanged();
    float valueFromXPos(float x) const;
    float xPosFromValue(float v) const;
    void undoLastAction();
    void redoLastAction();
    void onGroupUp();
    void onGroupDown();
    bool spaceHeld() const { return spaceHeld_; }

    // --- palette and creation ------------------------------------------------
    BuildPalette& palette() { return *palette_; }
    bool onCreate();
    objects::GameObject* onCreateObject(int key);
    void recreateButtonTabs() { palette_->recreateButtonTabs(); }

    EditorLayerHost* editorLayer() const { return layer_; }
    // The editor interface of the open editor, or null.
    static EditorUI* live();

  private:
    static constexpr float kViewA = -3, kViewB = -6;
    struct Placement {
        engine::Vec2 cell, snap;
    };
    Placement placementFor(int key) const;
    bool placementRefused(int key) const;
    void layoutControls();
    void setupCreateMenu();
    void setupEditMenu();
    // The edit panel's buttons, their tags their commands.
    void createMoveMenu();
    engine::Vec2 paletteAnchor() const;
    void storeViewState();
    void afterUndoStep();
    struct SliderSpan {
        float length, xMin;
    };
    SliderSpan sliderSpan() const;
    engine::Vec2 getTouchPoint(engine::Touch* touch) const { return touch->getLocation(); }
    void setButtonEnabled(ui::MenuItemSpriteExtra* button, bool enabled);
    void updateToggleFace(ui::MenuItemSpriteExtra* button, bool on);
    void tintScaleButton(engine::Color3B tint);
    void playerTouchBegan(engine::Touch* touch);
    void playerTouchEnded(engine::Touch* touch);
    void beginDrag(engine::Vec2 p);
    void finishDrag(engine::Vec2 screen);
    objects::GameObject* findSnapObject(engine::Vec2 levelPoint);
    void moveSelectionBy(engine::Vec2 delta);
    void moveWidgetsBy(engine::Vec2 delta);
    bool playtestRunning() const { return layer_->getPlaytestState() == PlaytestState::Running; }
    bool gameVariable(std::string_view key) const;
    void dispatchAction(int action);

    EditorLayerHost* layer_ = nullptr;  // owns this layer
    EditMode mode_ = EditMode::None;
    EditorSelection selection_;
    ObjectTransformer transformer_;
    EditorClipboard clipboard_;
    DeleteMenu deleteMenu_;
    std::unique_ptr<BuildPalette> palette_;
    TouchState touch_;
    std::vector<engine::Vec2> snapPositions_;
    engine::Ref<engine::Object> storedUndo_;
    engine::Ref<ZVRotationControl> knob_;
    engine::Ref<ZVScaleControl> scaleControl_;
    engine::Vec2 transformCentre_;
    bool centreOutdated_ = true;
    float gridStep_ = 30;
    float viewFloor_ = 0;
    float toolbarHeight_ = 0;
    bool swipe_ = false, freeMove_ = false, spaceHeld_ = false;
    bool limitAlertShown_ = false;
    bool uiShown_ = true;  // false while a playtest hides the interface
    bool musicGuideActive_ = false;
    int touchCounter_ = 1;
    int player1Touch_ = -1, player2Touch_ = -1;
    std::vector<engine::Node*> uiNodes_;  // children, hidden by showUI

  public:
    // The controls, for the tests and the pause screen's hand-over.
    struct Controls {
        ui::MenuItemSpriteExtra *build = nullptr, *edit = nullptr, *remove = nullptr;
        ui::MenuItemSpriteExtra *rotate = nullptr, *snap = nullptr, *swipe = nullptr, *freeMove = nullptr;
        ui::MenuItemSpriteExtra *undo = nullptr, *redo = nullptr, *trash = nullptr, *playback = nullptr;
        ui::MenuItemSpriteExtra *playtest = nullptr, *stop = nullptr, *zoomIn = nullptr, *zoomOut = nullptr;
        ui::MenuItemSpriteExtra *pause = nullptr, *settings = nullptr, *duplicate = nullptr, *copy = nullptr;
        ui::MenuItemSpriteExtra *paste = nullptr, *editObject = nullptr, *deselect = nullptr,
                                *editGroup = nullptr;
        ui::MenuItemSpriteExtra *groupUp = nullptr, *groupDown = nullptr;
        engine::LabelBMFont* groupLabel = nullptr;
        ui::MenuItemToggler* guide = nullptr;
        engine::Menu* modeMenu = nullptr;
        engine::LabelBMFont* objectInfo = nullptr;
        engine::Menu* topMenu = nullptr;
        engine::Sprite* bar = nullptr;
        ui::Slider* slider = nullptr;
        class EditButtonBar* editBar = nullptr;
        std::vector<ui::MenuItemSpriteExtra*> editButtons;
    };
    const Controls& controls() const { return c_; }

  private:
    Controls c_;
};

}  // namespace editor
