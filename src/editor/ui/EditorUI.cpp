/*
 * Builds the editor's controls and turns presses on them into calls on the layer, the selection,
 * the palette and the transformer. init stores the layer before layoutControls runs, because the
 * layout already reads its view, undo state and group filter. Afterwards mode, selection and
 * playtest state decide what shows, and toggleMode, updateButtons and showUI bring the widgets
 * back in step after a change. Creation goes from onCreate through placementRefused to
 * onCreateObject, so limits and occupied cells are settled before an undo record is filed.
 */
#include "editor/ui/EditorUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "editor/ui/EditorDialogs.h"
#include "editor/ui/info/ObjectInfoText.h"
#include "editor/ui/palette/CreateMenuItem.h"
#include "editor/ui/palette/EditButtonBar.h"
#include "editor/ui/palette/PaletteTabs.h"
#include "editor/ui/pause/EditorPauseLayer.h"
#include "editor/ui/snapping/GridSnap.h"
#include "editor/ui/snapping/PlacementOffsets.h"
#include "editor/ui/widgets/ToolButton.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "objects/catalogue/ObjectToolbox.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectIds.h"
#include "objects/setup/ObjectTraits.h"
#include "online/songs/MusicDownloadManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace editor {

using engine::Vec2;
using objects::GameObject;
namespace gv = state::GameVariable;

namespace {
constexpr int kUiZ = 100;
constexpr int kMenuZ = 2, kPauseMenuZ = 10, kWidgetZ = 10, kEditBarZ = 10;
constexpr uint8_t kBarOpacity = 200;
constexpr float kFloorGap = 20, kStartRise = 30;
constexpr engine::Color3B kEnabled{255, 255, 255}, kDisabled{166, 166, 166};
constexpr uint8_t kEnabledOpacity = 255, kDisabledOpacity = 175;
constexpr float kSidePad = 1.2f;
constexpr float kObjectInfoScale = 0.6f;
// From the window's left and top edges.
constexpr engine::Vec2 kObjectInfoAt{52, -50};
constexpr float kGroupLabelScale = 0.6f;
constexpr Vec2 kGroupLabelOffset{-29, 1};
constexpr float kGuideScale = 0.85f;
constexpr Vec2 kGuideOffset{-88, -38};
constexpr float kMusicStartMargin = 30, kMusicFromStart = 50;

state::GameManager* gm() {
    return state::GameManager::sharedState();
}
// A menu item's colour and opacity do not reach its pictures, so a button's
// look is painted onto its picture and everything on it.
void paintPicture(engine::Node* node, engine::Color3B color, uint8_t opacity) {
    // Accepts null, as a button may have no picture; otherwise it descends through the children,
    // so icons and labels on the picture take the same look.
    if (!node) return;
    node->setColor(color);
    node->setOpacity(opacity);
    for (const auto& child : node->getChildren()) paintPicture(child.get(), color, opacity);
}
engine::Director* director() {
    return engine::Director::get();
}

}  // namespace

EditorUI* EditorUI::create(EditorLayerHost* layer) {
    return engine::create<EditorUI>(layer);
}

namespace {
// A weak link, so it does not keep the interface alive after its owners let go of it.
engine::Weak<EditorUI> gLive;
}

EditorUI* EditorUI::live() {
    return gLive.get();
}

EditorUI::~EditorUI() {
    // The download manager and the layer were both given this object as a raw pointer and would
    // keep calling it. The layer is checked because an init that was refused leaves none stored.
    online::MusicDownloadManager::sharedState()->removeMusicDownloadDelegate(this);
    if (layer_) layer_->setUIHost(nullptr);
}

bool EditorUI::gameVariable(std::string_view key) const {
    return gm()->getGameVariable(key);
}

bool EditorUI::init(EditorLayerHost* layer) {
    if (!Layer::init() || !layer) return false;
    layer_ = layer;
    layer_->setUIHost(this);
    gLive = this;
    transformer_.setHost(layer);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    setMouseEnabled(true);
    // Must exist before layoutControls, which sets the palette up and refreshes it through
    // resetUI.
    palette_ = std::make_unique<BuildPalette>(*this);
    layoutControls();
    return true;
}

void EditorUI::layoutControls() {
    engine::Director* d = director();
    const engine::Size win = d->getWinSize();
    const float left = d->getScreenLeft(), right = d->getScreenRight(), top = d->getScreenTop(),
                bottom = d->getScreenBottom();

    c_.slider = ui::Slider::create([this](engine::Object*) { sliderChanged(); }, "sliderBar.png",
                                   "slidergroove_02.png", "ZV_moveBtn.png", "ZV_moveSBtn.png", 0.9f);
    c_.slider->setBarVisibility(false);
    c_.slider->setPosition({win.width / 2 + 30, top - 20});
    addChild(c_.slider, 2);
    // uiNodes_ collects what showUI shows and hides together; a control left out of it stays
    // visible during a playtest unless other code hides it.
    uiNodes_.push_back(c_.slider);

    knob_ = ZVRotationControl::create();
    knob_->setDelegate(this);
    // The knob and the scale control hang in the object layer, not in the interface, so they move
    // and zoom with the objects they act on.
    layer_->getObjectLayer()->addChild(knob_.get(), kWidgetZ);
    knob_->setVisible(false);
    scaleControl_ = ZVScaleControl::create();
    scaleControl_->setDelegate(this);
    layer_->getObjectLayer()->addChild(scaleControl_.get(), kWidgetZ);
    scaleControl_->setVisible(false);

    c_.bar = ui::spriteNamed("edit_barBG_001.png");
    // The bar overlaps the window a little: for one 480 wide it is scaled to 482 and starts one
    // unit left of the edge, so no gap shows at either side.
    c_.bar->setScaleX((win.width + 2) / c_.bar->getContentSize().width);
    c_.bar->setAnchorPoint({0, 0});
    c_.bar->setPosition({left - 1, bottom - 1});
    c_.bar->setOpacity(kBarOpacity);
    addChild(c_.bar);
    uiNodes_.push_back(c_.bar);
    // Stored before the menus are set up, because paletteAnchor builds on it.
    toolbarHeight_ = c_.bar->getContentSize().height;
    // The lowest y kept for the level's view: a bar at -1 that is 90 high gives -1 + 90 + 20 =
    // 109.
    viewFloor_ = c_.bar->getPositionY() + toolbarHeight_ + kFloorGap;
    const float b = bottom, h = toolbarHeight_;

    c_.modeMenu = engine::Menu::create();
    c_.modeMenu->setPosition({0, 0});
    addChild(c_.modeMenu, kMenuZ);
    auto modeButton = [&](const char* frame, EditMode mode, Vec2 at) {
        ui::MenuItemSpriteExtra* item = getModeBtn(frame, mode);
        item->setPosition(at);
        c_.modeMenu->addChild(item);
        return item;
    };
    c_.build = modeButton("edit_buildBtn_001.png", EditMode::Build, {left + 42, b + 75});
    c_.edit = modeButton("edit_editBtn_001.png", EditMode::Edit, c_.build->getPosition() + Vec2(0, -29));
    c_.remove = modeButton("edit_deleteBtn_001.png", EditMode::Delete, c_.edit->getPosition() + Vec2(0, -29));
    for (float x : {left + 85, right - 96}) {
        engine::Sprite* line = ui::spriteNamed("edit_vLine_001.png");
        line->setPosition({x, b + h / 2});
        addChild(line, kMenuZ);
        uiNodes_.push_back(line);
    }
    auto place = [&](engine::Menu* menu, ui::MenuItemSpriteExtra* item, Vec2 at) {
        item->setPosition(at);
        menu->addChild(item);
        return item;
    };
    c_.rotate =
        place(c_.modeMenu,
              toolButton(
                  "edit_enableRotateBtn_001.png", [this](engine::Object*) { toggleEnableRotate(); }, 1),
              {right - 25, b + h - 26});
    // Snap and swipe are placed from the rotate button, and free move from snap, so moving rotate
    // moves the whole block.
    c_.snap = place(c_.modeMenu,
                    toolButton(
                        "edit_snapBtn_001.png", [this](engine::Object*) { toggleSnap(); }, 1),
                    c_.rotate->getPosition() + Vec2(0, -43));
    c_.swipe = place(c_.modeMenu,
                     toolButton(
                         "edit_swipeBtn_001.png", [this](engine::Object*) { toggleSwipe(); }, 1),
                     c_.rotate->getPosition() + Vec2(-44, 0));
    c_.freeMove = place(
        c_.modeMenu,
        toolButton("edit_freeMoveBtn_001.png", [this](engine::Object*) { toggleFreeMove(); }, 1, 1, {0, -1}),
        c_.snap->getPosition() + Vec2(-44, 0));
    // The left column is chained in the same way: redo, trash and playback follow undo, playtest
    // follows playback, and the zoom buttons follow playtest.
    c_.undo = place(c_.modeMenu,
                    ui::makeSpriteButton("ZV_undoBtn_001.png", [this](engine::Object*) { undoLastAction(); }),
                    {left + 25, top - 20});
    c_.redo = place(c_.modeMenu,
                    ui::makeSpriteButton("ZV_redoBtn_001.png", [this](engine::Object*) { redoLastAction(); }),
                    c_.undo->getPosition() + Vec2(50, 0));
    c_.trash = place(c_.modeMenu,
                     ui::makeSpriteButton(
                         "ZV_trashBtn_001.png", [this](engine::Object*) { onDeleteSelected(); }, 0.9f),
                     c_.redo->getPosition() + Vec2(55, 0));
    c_.playback =
        place(c_.modeMenu,
              ui::makeSpriteButton("ZV_playMusicBtn_001.png", [this](engine::Object*) { onPlayback(); }),
              c_.undo->getPosition() + Vec2(0, -45));
    c_.playtest =
        place(c_.modeMenu,
              ui::makeSpriteButton("ZV_playEditorBtn_001.png", [this](engine::Object*) { onPlaytest(); }),
              c_.playback->getPosition() + Vec2(0, -45));
    c_.stop =
        place(c_.modeMenu,
              ui::makeSpriteButton("ZV_stopEditorBtn_001.png", [this](engine::Object*) { onStopPlaytest(); }),
              c_.playtest->getPosition() + Vec2(50, 0));
    // Hidden until onPlaytest shows it; playtestStopped hides it again.
    c_.stop->setVisible(false);
    c_.zoomIn = place(c_.modeMenu,
                      ui::makeSpriteButton(
                          "ZV_zoomInBtn_001.png", [this](engine::Object*) { zoomIn(); }, 0.8f),
                      c_.playtest->getPosition() + Vec2(0, -45));
    c_.zoomOut = place(c_.modeMenu,
                       ui::makeSpriteButton(
                           "ZV_zoomOutBtn_001.png", [this](engine::Object*) { zoomOut(); }, 0.8f),
                       c_.zoomIn->getPosition() + Vec2(0, -35));

    deleteMenu_.setupDeleteMenu(
        this,
        {[this] { onDeleteSelected(); }, [this] { onDeleteStartPos(); }, [this] { onDeleteSelectedType(); }},
        b, h);
    setupCreateMenu();
    setupEditMenu();
    // Needs the mode buttons, the delete menu, the palette and the edit bar, so it comes after
    // they are made. It paints the three mode buttons with their normal faces.
    resetUI();

    c_.topMenu = engine::Menu::create();
    c_.topMenu->setPosition({0, 0});
    addChild(c_.topMenu, kPauseMenuZ);
    c_.pause =
        place(c_.topMenu, ui::makeSpriteButton("ZV_pauseBtn_001.png", [this](engine::Object*) { onPause(); }),
              {right - 20, top - 20});
    c_.pause->setVolume(0);

    // toggleMode ignores the mode that is already set, so mode_ has to start as something other
    // than Build for this call to light the build button.
    toggleMode(EditMode::Build);
    engine::Node* objectLayer = layer_->getObjectLayer();
    // The start position is set first, then brought within the limits, and the slider is updated
    // last so that it matches the final position.
    objectLayer->setPosition({left, viewFloor_ + kStartRise});
    constrainGameLayerPosition(-1, -0.5f);
    updateSlider();

    // Looked up at each press instead of once here, so dialogs registered after the layout are
    // found, and with none registered the press does nothing.
    auto dialogs = [] { return EditorDialogs::get(); };
    c_.settings = place(c_.topMenu,
                        ui::makeSpriteButton("ZV_optionsBtn02_001.png",
                                             [dialogs](engine::Object*) {
                                                 if (dialogs()) dialogs()->openLevelSettings();
                                             }),
                        {right - 70, top - 20});
    c_.duplicate =
        place(c_.topMenu,
              ui::makeSpriteButton(
                  "ZV_duplicateObjectBtn_001.png", [this](engine::Object*) { onDuplicate(); }, 0.85f),
              {right - 28, top - 64});
    c_.copy = place(c_.topMenu,
                    ui::makeSpriteButton(
                        "ZV_copyBtn_001.png", [this](engine::Object*) { onCopy(); }, 0.85f),
                    c_.duplicate->getPosition() + Vec2(-44, 0));
    c_.paste = place(c_.topMenu,
                     ui::makeSpriteButton(
                         "ZV_pasteBtn_001.png", [this](engine::Object*) { onPaste(); }, 0.85f),
                     c_.copy->getPosition() + Vec2(0, -44));
    c_.editObject =
        place(c_.topMenu,
              ui::makeSpriteButton(
                  "ZV_editObjBtn_001.png",
                  [this, dialogs](engine::Object*) {
                      // Worked out again at the press from the present selection, by the same
                      // rules that enable the button in toggleEditObjectButton.
                      ObjectDialog kind = dialogForSelection(selection_.single(), selection_.listObjects());
                      if (kind != ObjectDialog::None && dialogs())
                          dialogs()->openObjectDialog(kind, selection_.single(), selection_.listObjects());
                  },
                  0.85f),
              c_.duplicate->getPosition() + Vec2(0, -44));
    c_.deselect = place(c_.topMenu,
                        ui::makeSpriteButton(
                            "ZV_deSelBtn_001.png", [this](engine::Object*) { onDeselectAll(); }, 0.85f),
                        c_.editObject->getPosition() + Vec2(0, -44));
    c_.editGroup = place(c_.topMenu,
                         ui::makeSpriteButton(
                             "ZV_groupIDBtn_001.png",
                             [this, dialogs](engine::Object*) {
                                 if (!selection_.empty() && dialogs())
                                     dialogs()->openGroupDialog(selection_.single(), selection_.listObjects(),
                                                                layer_->getNextFreeGroupID());
                             },
                             0.85f),
                         c_.deselect->getPosition() + Vec2(-44, 0));
    for (auto* item : {c_.duplicate, c_.copy, c_.paste, c_.editObject, c_.deselect, c_.editGroup})
        item->setSizeMult(kSidePad);
    c_.groupUp = place(c_.topMenu,
                       ui::makeSpriteButton(
                           "ZV_arrow_03_001.png", [this](engine::Object*) { onGroupUp(); }, 0.6f),
                       c_.deselect->getPosition() + Vec2(8, -40));
    // Both group arrows use one picture; the upward one is mirrored.
    if (auto* image = dynamic_cast<engine::Sprite*>(c_.groupUp->getNormalImage())) image->setFlipX(true);
    c_.groupDown = place(c_.topMenu,
                         ui::makeSpriteButton(
                             "ZV_arrow_03_001.png", [this](engine::Object*) { onGroupDown(); }, 0.6f, 1.2f),
                         c_.deselect->getPosition() + Vec2(-52, -40));
    c_.groupLabel = engine::LabelBMFont::create("0", "bigFont.fnt");
    c_.groupLabel->setScale(kGroupLabelScale);
    // The label is a child of the interface and not of the menu, so the arrow's position is taken
    // through world space before the offset is added.
    c_.groupLabel->setPosition(c_.topMenu->convertToWorldSpace(c_.groupUp->getPosition()) +
                               kGroupLabelOffset);
    addChild(c_.groupLabel, kMenuZ);
    uiNodes_.push_back(c_.groupLabel);
    updateGroupIDLabel();
    c_.guide = ui::MenuItemToggler::create(ui::spriteNamed("ZV_checkOff_001.png"),
                                           ui::spriteNamed("ZV_checkOn_001.png"),
                                           [this](engine::Object*) { onToggleGuide(); });
    // The press must not flip the face by itself: onToggleGuide changes the object's flag and then
    // sets the face from it.
    c_.guide->setDontToggle(true);
    c_.guide->setScale(kGuideScale);
    c_.guide->setSizeMult(kSidePad);
    c_.guide->setPosition(c_.deselect->getPosition() + kGuideOffset);
    c_.topMenu->addChild(c_.guide);
    updateButtons();

    // The toggles end with their stored values and the right faces.
    swipe_ = !gameVariable(gv::SwipeSelection);
    freeMove_ = !gameVariable(gv::FreeMove);
    // Snap and rotation have no field to invert here, so the stored variable is turned over once
    // and the toggle below turns it back: stored on goes off, then on again, now with the button
    // face painted.
    gm()->toggleGameVariable(gv::GridSnap);
    gm()->toggleGameVariable(gv::RotationButtons);
    toggleSwipe();
    toggleFreeMove();
    toggleSnap();
    toggleEnableRotate();

    c_.objectInfo = engine::LabelBMFont::create(" ", "chatFont.fnt");
    c_.objectInfo->setScale(kObjectInfoScale);
    c_.objectInfo->setAnchorPoint({0, 1});
    c_.objectInfo->setPosition(kObjectInfoAt.x, win.height + kObjectInfoAt.y);
    addChild(c_.objectInfo);
    online::MusicDownloadManager::sharedState()->addMusicDownloadDelegate(this);
    toggleObjectInfoLabel();

    // Done last, when both menus have their children. Playtest, stop and pause are left out
    // because they must stay within reach while a test runs, and the guide button because its
    // visibility follows the selection.
    for (const auto& child : c_.modeMenu->getChildren())
        if (child.get() != c_.playtest && child.get() != c_.stop) uiNodes_.push_back(child.get());
    for (const auto& child : c_.topMenu->getChildren())
        if (child.get() != c_.pause && child.get() != c_.guide) uiNodes_.push_back(child.get());
}

// --- object info -------------------------------------------------------------

void EditorUI::toggleObjectInfoLabel() {
    if (!c_.objectInfo) return;
    bool on = gameVariable(gv::ObjectInfo);
    c_.objectInfo->setVisible(on);
    if (on) updateObjectInfoLabel();
}

void EditorUI::updateObjectInfoLabel() {
    // Tested here as well as in toggleObjectInfoLabel, so callers may ask for an update after any
    // selection change without building the text for a hidden label.
    if (!c_.objectInfo || !gameVariable(gv::ObjectInfo)) return;
    c_.objectInfo->setString(objectInfoText(selection_.objects()));
}

// --- modes and buttons -------------------------------------------------------

ui::MenuItemSpriteExtra* EditorUI::getModeBtn(const char* frame, EditMode mode) {
    auto* item = ui::makeSpriteButton(frame, [this, mode](engine::Object*) { toggleMode(mode); });
    // toggleMode finds the button to light by this tag, so it must hold the mode the button
    // switches to.
    item->setTag(static_cast<int>(mode));
    return item;
}

namespace {

struct ModeFrames {
    const char *normal, *selected;
};
constexpr ModeFrames kBuildFrames{"edit_buildBtn_001.png", "edit_buildSBtn_001.png"},
    kEditFrames{"edit_editBtn_001.png", "edit_editSBtn_001.png"},
    kDeleteFrames{"edit_deleteBtn_001.png", "edit_deleteSBtn_001.png"};

void showModeFrame(ui::MenuItemSpriteExtra* button, const char* frame) {
    // If the button has no sprite or the frame is not in the cache, the old face simply stays.
    if (auto* image = dynamic_cast<engine::Sprite*>(button->getNormalImage()))
        if (auto* f = engine::SpriteFrameCache::get()->spriteFrameByName(frame)) image->setSpriteFrame(f);
}

}  // namespace

void EditorUI::toggleMode(EditMode mode) {
    if (mode == mode_) return;
    // Set before resetUI, which reads mode_ to decide which menus show and which object sets the
    // grid.
    mode_ = mode;
    resetUI();
    // The selected face goes on after resetUI, which has just painted the normal ones; in the
    // other order it would be wiped at once.
    for (auto [button, frames] : {std::pair{c_.build, kBuildFrames}, std::pair{c_.edit, kEditFrames},
                                  std::pair{c_.remove, kDeleteFrames}})
        if (button->getTag() == static_cast<int>(mode)) showModeFrame(button, frames.selected);
}

void EditorUI::resetUI() {
    for (auto [button, frames] : {std::pair{c_.build, kBuildFrames}, std::pair{c_.edit, kEditFrames},
                                  std::pair{c_.remove, kDeleteFrames}})
        showModeFrame(button, frames.normal);
    updateDeleteMenu();
    palette_->updateCreateMenu(false);
    updateEditMenu();
    updateGridNodeSize();
}

void EditorUI::setupCreateMenu() {
    palette_->setup(paletteAnchor());
}

void EditorUI::setupEditMenu() {
    createMoveMenu();
    updateEditMenu();
}

void EditorUI::updateEditMenu() {
    // Two conditions must hold together: a hidden interface keeps the bar hidden in Edit mode too,
    // and it returns when showUI calls this again.
    if (c_.editBar) c_.editBar->setVisible(uiShown_ && mode_ == EditMode::Edit);
}

engine::Vec2 EditorUI::paletteAnchor() const {
    engine::Director* d = director();
    // Centred a little to the left and slightly overlapping the toolbar: a window 480 wide with
    // its bottom at 0 and a toolbar 90 high gives (235, 84).
    return {d->getWinSize().width * 0.5f - 5, d->getScreenBottom() + toolbarHeight_ - 6};
}

void EditorUI::createMoveMenu() {
    struct EditButtonRow {
        const char* frame;
        EditCommand cmd;
        float pictureScale;
    };
    // The rows stand in the order the buttons take in the bar. The tiny moves reuse the pictures
    // of the small ones at 0.8 size, so the command and not the frame tells them apart.
    static constexpr EditButtonRow kEditButtons[] = {
        {"edit_upBtn_001.png", EditCommand::SmallUp, 1},
        {"edit_downBtn_001.png", EditCommand::SmallDown, 1},
        {"edit_leftBtn_001.png", EditCommand::SmallLeft, 1},
        {"edit_rightBtn_001.png", EditCommand::SmallRight, 1},
        {"edit_upBtn2_001.png", EditCommand::Up, 1},
        {"edit_downBtn2_001.png", EditCommand::Down, 1},
        {"edit_leftBtn2_001.png", EditCommand::Left, 1},
        {"edit_rightBtn2_001.png", EditCommand::Right, 1},
        {"edit_flipXBtn_001.png", EditCommand::FlipX, 1},
        {"edit_flipYBtn_001.png", EditCommand::FlipY, 1},
        {"edit_cwBtn_001.png", EditCommand::RotateCW, 1},
        {"edit_ccwBtn_001.png", EditCommand::RotateCCW, 1},
        {"edit_rotate45rBtn_001.png", EditCommand::RotateCW45, 1},
        {"edit_rotate45lBtn_001.png", EditCommand::RotateCCW45, 1},
        {"edit_upBtn3_001.png", EditCommand::BigUp, 1},
        {"edit_downBtn3_001.png", EditCommand::BigDown, 1},
        {"edit_leftBtn3_001.png", EditCommand::BigLeft, 1},
        {"edit_rightBtn3_001.png", EditCommand::BigRight, 1},
        {"edit_upBtn_001.png", EditCommand::TinyUp, 0.8f},
        {"edit_downBtn_001.png", EditCommand::TinyDown, 0.8f},
        {"edit_leftBtn_001.png", EditCommand::TinyLeft, 0.8f},
        {"edit_rightBtn_001.png", EditCommand::TinyRight, 0.8f},
        {"edit_freeRotateBtn_001.png", EditCommand::FreeRotate, 1},
        {"edit_rotateSnapBtn_001.png", EditCommand::RotateSnap, 1},
        {"edit_scaleBtn_001.png", EditCommand::Scale, 1},
    };
    std::vector<engine::Node*> editItems;
    for (const EditButtonRow& row : kEditButtons) {
        EditCommand cmd = row.cmd;
        auto* item = toolButton(
            row.frame,
            [this, cmd](engine::Object*) {
                // Moves are told from the rest by their step: a command with a length at unit
                // size, such as Up, goes to moveObjectCall, while FlipX or a rotation has none and
                // goes to transformObjectCall. A new move command therefore needs a step in
                // moveForCommand.
                if (cmd == EditCommand::FreeRotate)
                    activateRotationControl();
                else if (cmd == EditCommand::Scale)
                    activateScaleControl();
                else if (ObjectTransformer::moveForCommand(cmd, 1).length() > 0)
                    moveObjectCall(cmd);
                else
                    transformObjectCall(cmd);
            },
            0.9f);
        // Scales just the icon on the face, so the button itself keeps the size of its neighbours.
        if (row.pictureScale != 1)
            if (auto* face = dynamic_cast<ui::ButtonSprite*>(item->getNormalImage()))
                face->getBtnSprite()->setScale(row.pictureScale);
        item->setTag(static_cast<int>(cmd));
        c_.editButtons.push_back(item);
        editItems.push_back(item);
    }
    c_.editBar = EditButtonBar::create(editItems, paletteAnchor(), 0, false, BuildPalette::buttonsPerRow(),
                                       BuildPalette::rows());
    addChild(c_.editBar, kEditBarZ);
}

void EditorUI::updateDeleteMenu() {
    deleteMenu_.update(uiShown_ && mode_ == EditMode::Delete,
                       {selection_.single(), !selection_.list().empty()});
}

void EditorUI::setButtonEnabled(ui::MenuItemSpriteExtra* button, bool enabled) {
    // Null is accepted, so an update may run before the layout has made the button.
    if (!button) return;
    button->setEnabled(enabled);
    button->setColor(enabled ? kEnabled : kDisabled);
    button->setOpacity(enabled ? kEnabledOpacity : kDisabledOpacity);
    // Painted from the values just set on the item, so the item and its picture cannot differ.
    paintPicture(button->getNormalImage(), button->getColor(), button->getOpacity());
    button->setShouldAnimate(enabled);
}

void EditorUI::updateToggleFace(ui::MenuItemSpriteExtra* button, bool on) {
    if (auto* face = dynamic_cast<ui::ButtonSprite*>(button->getNormalImage()))
        face->updateBGImage(on ? "ZV_button_02.png" : "ZV_button_01.png");
}

void EditorUI::toggleEditObjectButton() {
    setButtonEnabled(c_.editObject, editButtonUsable(selection_.single(), selection_.listObjects()));
}

void EditorUI::toggleDuplicateButton() {
    const bool any = !selection_.empty();
    setButtonEnabled(c_.duplicate, any);
    setButtonEnabled(c_.copy, any);
    // Paste depends on the clipboard, not on the selection, so it stays usable after everything is
    // deselected.
    setButtonEnabled(c_.paste, !clipboard_.empty());
}

// To be called after the selection, the clipboard or the undo lists change, since nothing here
// watches them.
void EditorUI::updateButtons() {
    const bool any = !selection_.empty();
    toggleEditObjectButton();
    toggleDuplicateButton();
    toggleGuideButton();
    updateDeleteMenu();
    toggleSpecialEditButtons();
    setButtonEnabled(c_.deselect, any);
    setButtonEnabled(c_.trash, any);
    setButtonEnabled(c_.editGroup, any);
    setButtonEnabled(c_.undo, layer_->hasUndo());
    setButtonEnabled(c_.redo, layer_->hasRedo());
}

void EditorUI::showUI(bool show) {
    // Unless the player chose to hide the interface in playtests, the argument is ignored and the
    // controls stay visible.
    bool shown = gameVariable(gv::HideUiInPlaytest) ? show : true;
    uiShown_ = shown;
    for (engine::Node* node : uiNodes_) node->setVisible(shown);
    // The palette bar also depends on the mode, so it is handled here and not through uiNodes_,
    // which would show it in Edit and Delete mode too.
    if (palette_->currentBar()) palette_->currentBar()->setVisible(shown && mode_ == EditMode::Build);
    updateEditMenu();
    updateDeleteMenu();
}

void EditorUI::updateGridNodeSize() {
    // The grid follows the picked palette entry in Build mode, otherwise the single object or the
    // first of the list. With nothing selected, -1 is passed on as the key.
    int key = -1;
    if (mode_ == EditMode::Build)
        key = palette_->selectedKey();
    else if (GameObject* single = selection_.single())
        key = single->getObjectKey();
    else if (!selection_.list().empty())
        key = selection_.list().front()->getObjectKey();
    updateGridNodeSize(key);
}

void EditorUI::updateGridNodeSize(int key) {
    // Kept as well as sent to the layer, because placementFor clamps new objects by half of it.
    gridStep_ = objects::ObjectToolbox::gridNodeSizeForKey(key);
    layer_->setActiveGridNodeSize(gridStep_);
}

void EditorUI::tryUpdateTimeMarkers() {
    // Either side can ask for the rebuild: the transformer after a speed change made in the
    // interface, or the layer through its own flag. Without a request the call costs nothing, so
    // it can follow every placement.
    if (transformer_.speedChanged || layer_->getTimeNeedsUpdate()) {
        transformer_.speedChanged = false;
        layer_->updateTimeMarkers();
    }
}

void EditorUI::releaseHeldInput() {
    // A touch id of -1 means that no finger is held. Both widgets are told to finish before their
    // ids are reset.
    if (touch_.knobTouch != -1) knob_->finishTouch();
    if (touch_.scaleTouch != -1) scaleControl_->finishTouch();
    touch_.knobTouch = touch_.scaleTouch = -1;
    if (touch_.mainTouch != -1) {
        // A drag that really moved something is filed as an undo step, though its touch never
        // ended normally; one that did not move leaves no step.
        if (getStoredUndoObject() && touch_.movingObject && touch_.touchMoved)
            layer_->addToUndoList(getStoredUndoObject(), false);
        setStoredUndoObject(nullptr);
        // The dragged object gets back the look that fits its state: the selection colour if it is
        // selected, its plain look otherwise.
        if (GameObject* drag = touch_.dragObject.get())
            drag->editor().isSelected ? drag->selectObject(EditorSelection::kSelectedColor)
                                      : drag->deselectObject();
        touch_.dragObject = nullptr;
        touch_.reset();
        touch_.panning = false;
        touch_.mainTouch = -1;
        snapPositions_.clear();
    }
    // The releases must go out before the ids are cleared, or the layer would be left with a
    // button held down for that player.
    if (player1Touch_ != -1) layer_->releaseButton(1, true);
    if (player2Touch_ != -1) layer_->releaseButton(1, false);
    player1Touch_ = player2Touch_ = -1;
    spaceHeld_ = false;
}

// One button does three things: it starts a test when none runs, pauses a running one and resumes
// a paused one.
void EditorUI::onPlaytest() {
    PlaytestState state = layer_->getPlaytestState();
    if (state != PlaytestState::Running) toggleMode(EditMode::Edit);
    deselectAll();
    if (state == PlaytestState::Running) {
        layer_->onPausePlaytest();
    } else {
        // Whatever was held in the editor must not carry into the test.
        releaseHeldInput();
        state == PlaytestState::Paused ? layer_->onResumePlaytest() : layer_->onPlaytest();
    }
    // Asked again and not assumed, so the interface follows the state the layer really reached.
    bool running = layer_->getPlaytestState() == PlaytestState::Running;
    showUI(!running);
    if (auto* image = dynamic_cast<engine::Sprite*>(c_.playtest->getNormalImage()))
        if (auto* f = engine::SpriteFrameCache::get()->spriteFrameByName(
                running ? "ZV_pauseEditorBtn_001.png" : "ZV_playEditorBtn_001.png"))
            image->setSpriteFrame(f);
    // Shown while the test is paused as well, so a paused test can still be ended.
    c_.stop->setVisible(true);
    updatePlaybackBtn();
}

void EditorUI::onStopPlaytest() {
    showUI(true);
    layer_->onStopPlaytest();
    playtestStopped();
}

// Resets just the interface and leaves the layer's playtest alone, so a test still running must be
// ended through onStopPlaytest.
void EditorUI::playtestStopped() {
    showUI(true);
    // Input is released here when a player button is held; a drag in the editor is otherwise left
    // to go on.
    if (player1Touch_ != -1 || player2Touch_ != -1) releaseHeldInput();
    player1Touch_ = player2Touch_ = -1;
    if (auto* image = dynamic_cast<engine::Sprite*>(c_.playtest->getNormalImage()))
        if (auto* f = engine::SpriteFrameCache::get()->spriteFrameByName("ZV_playEditorBtn_001.png")) {
            // The play face keeps the width the button showed.
            const float shown = image->getContentSize().width * image->getScale();
            image->setSpriteFrame(f);
            // A button shown 40 wide with a play face 50 wide gets the scale 0.8. The test avoids
            // dividing by zero for a face without width.
            if (image->getContentSize().width > 0) image->setScale(shown / image->getContentSize().width);
        }
    c_.stop->setVisible(false);
    updatePlaybackBtn();
}

void EditorUI::onPlayback() {
    // During a test, running or paused, the button does nothing, so the song cannot be started or
    // stopped under the player.
    if (layer_->getPlaytestState() != PlaytestState::Off) return;
    gameplay::MusicControl& music = gameplay::MusicControl::get();
    if (music.isPlaying()) {
        music.stop();
    } else if (state::ZVGameLevel* level = layer_->getLevel()) {
        music.play(level->getAudioFileName(), false, false);
        // The level x at the window's left edge, so the song starts with what is in view.
        float x = levelPoint({0, 0}).x;
        // A view that begins close to the start counts as the start: x 15 gives 45, under 50, and
        // becomes 0, while x 25 gives 55 and stays.
        if (x + kMusicStartMargin < kMusicFromStart) x = 0;
        // timeForXPos counts from the level's start, so the song offset is added to get the place
        // in the song.
        music.setTime(layer_->timeForXPos(x) + layer_->getSongOffset());
    }
    updatePlaybackBtn();
}

void EditorUI::songStateChanged() {
    // updatePlaybackBtn reads the layer, so a call that comes before init has stored one is
    // ignored.
    if (layer_) updatePlaybackBtn();
}

void EditorUI::updatePlaybackBtn() {
    const bool editing = layer_->getPlaytestState() == PlaytestState::Off;
    const bool playing = gameplay::MusicControl::get().isPlaying();
    if (auto* image = dynamic_cast<engine::Sprite*>(c_.playback->getNormalImage())) {
        // The stop face needs both music and editing: the song of a running test leaves the play
        // face, greyed by the colours below.
        if (auto* f = engine::SpriteFrameCache::get()->spriteFrameByName(
                playing && editing ? "ZV_stopMusicBtn_001.png" : "ZV_playMusicBtn_001.png"))
            image->setSpriteFrame(f);
        image->setColor(editing ? kEnabled : kDisabled);
        image->setOpacity(editing ? kEnabledOpacity : kDisabledOpacity);
    }
    c_.playback->setShouldAnimate(editing);
    musicGuideActive_ = playing && editing;
}

void EditorUI::toggleGuideButton() {
    if (!c_.guide) return;
    GameObject* single = selection_.single();
    // Needs exactly one selected object whose id carries the editor toggle; a list hides the
    // button whatever it holds.
    const bool guide = single && objects::traitsFor(single->getObjectKey()).has(objects::kEditorToggle);
    c_.guide->setVisible(guide);
    if (guide) c_.guide->toggle(single->editor().editorSelected);
}

void EditorUI::onToggleGuide() {
    GameObject* single = selection_.single();
    if (!single) return;
    const bool on = !single->editor().editorSelected;
    single->editor().editorSelected = on;
    c_.guide->toggle(on);
    const int key = single->getObjectKey();
    if (objects::ObjectId::isSpeedPortal(key)) {
        on ? layer_->addToSpeedObjects(single) : layer_->removeFromSpeedObjects(single);
        // Set in both directions, so that unchecking a portal rebuilds the markers just as
        // checking one does.
        transformer_.speedChanged = true;
        tryUpdateTimeMarkers();
    } else if (objects::isGuidePortal(key)) {
        on ? layer_->addToGuides(single) : layer_->removeFromGuides(single);
    }
}

void EditorUI::updateGroupIDLabel() {
    if (!c_.groupLabel) return;
    const int filter = layer_->getGroupIDFilter();
    // A negative filter reads All, while 0 is a group of its own and is shown as a number.
    c_.groupLabel->setString(filter < 0 ? std::string("All") : fmt::format("{}", filter));
}

void EditorUI::draw(engine::RenderContext& ctx, const engine::AffineTransform& nodeToWorld) {
    if (!touch_.swipeRectActive) return;
    engine::Primitives draw(ctx, nodeToWorld);
    draw.setColor(engine::Color4B{0, 255, 0, 255});
    draw.setLineWidth(1);
    const Vec2 a = touch_.touchStart, b = touch_.swipeEnd;
    // Two opposite corners give the other two: from (10, 20) to (50, 60) the outline also passes
    // (50, 20) and (10, 60).
    const Vec2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
    draw.drawPoly(corners, 4, true);
}

void EditorUI::onPause() {
    onStopPlaytest();
    releaseHeldInput();
    updatePlaybackBtn();
    // Stored after the test has ended and held touches are let go, so what is kept is the view the
    // editor is left in.
    storeViewState();
    // Goes to the parent where there is one, beside the interface and above it, so the pause menu
    // is not one of its children.
    if (EditorPauseLayer* pause = EditorPauseLayer::create(layer_, this))
        (getParent() ? getParent() : this)->addChild(pause, kUiZ);
}

void EditorUI::keepWork() {
    if (layer_->getPlaytestState() != PlaytestState::Off) onStopPlaytest();
    releaseHeldInput();
    // Writes into the level record, so it must come before saveLevel or the stored view would miss
    // this save.
    storeViewState();
    layer_->saveLevel();
}

void EditorUI::storeViewState() {
    if (state::ZVGameLevel* level = layer_->getLevel()) {
        engine::Node* objectLayer = layer_->getObjectLayer();
        level->setLastCameraPos(objectLayer->getPosition());
        level->setLastEditorZoom(objectLayer->getScale());
        level->setLastBuildPage(palette_->currentBar() ? palette_->currentBar()->getPage() : 0);
        level->setLastBuildTab(palette_->currentTab());
        level->setLastBuildGroupID(layer_->getGroupIDFilter());
        // Needs a bar for every tab; unlike the current bar above, these are not checked for null.
        for (int i = 0; i < kTabCount; ++i) level->setLastBuildPageForTab(palette_->bar(i)->getPage(), i);
    }
}

void EditorUI::showMaxError() {
    // One alert at a time: a swipe may ask for many objects, and each refusal would otherwise
    // stack another window. The coin alert shares the flag and the tag, and FLAlert_Clicked lowers
    // the flag by that tag.
    if (limitAlertShown_) return;
    limitAlertShown_ = true;
    auto* alert = ui::FLAlertLayer::create(
        this, "Max Objects",
        fmt::format("You cannot create more than <cy>{}</c> <cg>objects</c> in a single level.", kMaxObjects),
        "OK", nullptr, 300);
    alert->setTag(kLimitAlertTag);
    alert->show();
}

void EditorUI::showMaxCoinError() {
    if (limitAlertShown_) return;
    limitAlertShown_ = true;
    // The number is written into the text, so a change of kMaxCoins has to be made here as well.
    auto* alert = ui::FLAlertLayer::create(
        this, "Max Coins", "You cannot add more than <cy>3</c> <cg>coins</c> in a single level.", "OK",
        nullptr, 300);
    alert->setTag(kLimitAlertTag);
    alert->show();
}

void EditorUI::FLAlert_Clicked(ui::FLAlertLayer* alert, bool) {
    if (alert->getTag() == kLimitAlertTag) limitAlertShown_ = false;
}

// --- creation from the palette -----------------------------------------------

bool EditorUI::onCreate() {
    // The answer tells whether the click was used: false when nothing is picked in the palette,
    // true in the other cases, refusals included.
    const int key = palette_->selectedKey();
    if (key == 0) return false;
    // A start position may still be placed once the object limit is reached.
    if (layer_->getObjectCount() >= kMaxObjects && key != objects::ObjectId::StartPos) {
        showMaxError();
        return true;
    }
    if (key == objects::ObjectId::UserCoin && layer_->getCoinCount() >= kMaxCoins) {
        showMaxCoinError();
        return true;
    }
    // A refused placement records nothing, so a swipe over filled cells
    // leaves the undo and redo lists as they were.
    if (placementRefused(key)) return true;
    // The old selection has to be recorded before onCreateObject selects the new object in its
    // place.
    if (!selection_.empty()) createUndoSelectObject(true);
    onCreateObject(key);
    // A new speed portal changes the times behind it, so the markers are brought up to date right
    // after the placement.
    tryUpdateTimeMarkers();
    return true;
}

EditorUI::Placement EditorUI::placementFor(int key) const {
    Placement p;
    p.cell = getGridSnappedPos(touch_.lastClick);
    // snap keeps the cell as clicked while cell is held inside the level: with a step of 30, an x
    // of -15 stays -15 in snap and becomes 15 in cell.
    p.snap = p.cell;
    const float half = gridStep_ * 0.5f;
    p.cell.x = std::clamp(p.cell.x, half, GridSnap::kMaxX - half);
    p.cell.y = std::clamp(p.cell.y, GridSnap::kMinY, GridSnap::kMaxY - half);
    return p;
}

bool EditorUI::placementRefused(int key) const {
    Placement p = placementFor(key);
    GameObject* single = selection_.single();
    // When the selected object has the picked id, the new one will copy its values, so the test
    // uses its offset, flips and rotation. A block turned by 90 degrees can thus go where an
    // unturned one of the same id lies.
    const bool copySingle = single && single->getObjectKey() == key;
    Vec2 test = copySingle ? p.cell + PlacementOffsets::getRelativeOffset(single)
                           : p.cell + PlacementOffsets::offsetForKey(key);
    bool flipX = copySingle && single->isFlipX(), flipY = copySingle && single->isFlipY();
    float rotation = copySingle ? single->getRotation() : 0;
    // A custom object has no single type to look for, so it is refused by the cells already
    // filled, which addSnapPosition remembers.
    return layer_->typeExistsAtPosition(key, test, flipX, flipY, rotation) ||
           (key < 0 && positionIsInSnapped(p.snap));
}

GameObject* EditorUI::onCreateObject(int key) {
    // Repeated here for callers that do not come through onCreate; both checks start from the same
    // last click and agree.
    if (placementRefused(key)) return nullptr;
    const Placement place = placementFor(key);
    const Vec2 cell = place.cell, snap = place.snap;
    const Vec2 offset = PlacementOffsets::offsetForKey(key);
    GameObject* single = selection_.single();
    const bool copySingle = single && single->getObjectKey() == key;
    // Remembered after the refusal test, or a custom object would be refused by its own cell.
    addSnapPosition(snap);
    // A positive key is the id of one object. A negative one names a stored custom object, whose
    // string is pasted further down; onCreate has turned 0 away.
    if (key > 0) {
        GameObject* obj = layer_->createObject(key, cell + offset, false);
        if (!obj) return nullptr;
        if (copySingle) {
            // The offset comes off before the copy and goes on after it, so it is worked out for
            // the object with its new values and not for the fresh one.
            transformer_.removeOffset(obj);
            obj->duplicateValues(single);
            transformer_.applyOffset(obj);
        }
        // Comes after the copy, so a new text object reads A whatever text object was selected.
        if (key == objects::ObjectId::TextObject) obj->updateTextObject("A");
        selectObject(obj);
        if (objects::ObjectId::isSpeedPortal(key)) {
            // A new speed portal starts checked and counts for the time line at once; the flag
            // must match the list, since onToggleGuide flips it to decide between adding and
            // removing.
            obj->editor().editorSelected = true;
            layer_->addToSpeedObjects(obj);
        }
        updateSlider();
        return obj;
    }
    // Copied before the paste, because the rotation check below compares the new objects with what
    // was selected until now.
    ObjectPtrs previous = selection_.objects();
    ObjectPtrs pasted = pasteObjects(gm()->stringForCustomObject(std::to_string(key)));
    if (pasted.empty()) return nullptr;
    auto parentOf = [](const ObjectPtrs& list) -> GameObject* {
        for (GameObject* o : list)
            if (o->groups().isGroupParent) return o;
        return nullptr;
    };
    // The group is placed so that its parent, if it has one, lands on the cell. With the group's
    // centre at x 45, the parent at 30 and the cell at 300, the centre goes to 315 and the parent
    // to 300.
    Vec2 centre = snap;
    if (GameObject* parent = parentOf(pasted))
        centre = centre + (ObjectTransformer::getGroupCenter(pasted, false) - parent->getPosition());
    transformer_.repositionObjectsToCenter(pasted, centre, false);
    GameObject* oldParent = parentOf(previous);
    GameObject* newParent = parentOf(pasted);
    // Equal size and parents of the same id are taken to mean the same custom object placed again,
    // so the new copy takes over the rotation of the one before it.
    if (pasted.size() == previous.size() && oldParent && newParent &&
        oldParent->getObjectKey() == newParent->getObjectKey() &&
        oldParent->getRotation() != newParent->getRotation()) {
        // Cut to whole degrees: a difference of 90.6 turns the copy by 90.
        float d = static_cast<float>(static_cast<int>(oldParent->getRotation() - newParent->getRotation()));
        bool free =
            std::all_of(pasted.begin(), pasted.end(), [](GameObject* o) { return o->canRotateFree(); });
        // Quarter turns suit any object; another angle, such as 45, is applied only if every
        // pasted object can rotate freely, and otherwise the copy keeps its stored rotation.
        if (static_cast<int>(d) % 90 == 0 || free) transformer_.rotateObjects(pasted, d, {});
    }
    // Null here does not mean failure: a custom object may be many objects, so there is no single
    // one to return, and onCreate does not look at the result.
    return nullptr;
}

}  // namespace editor
