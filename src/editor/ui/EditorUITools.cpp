// The editor interface's tools: moves and turns, the knob and the scale
// control, copy, paste and delete, keys, view and undo.

#include <algorithm>
#include <cmath>

#include "editor/ui/EditorUI.h"
#include "editor/ui/palette/PaletteTabs.h"
#include "editor/ui/shortcuts/EditorShortcuts.h"
#include "editor/ui/snapping/PlacementOffsets.h"
#include "engine/core/Director.h"
#include "objects/core/GameObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Slider.h"

namespace editor {

using engine::Vec2;
using objects::GameObject;
namespace gv = state::GameVariable;

namespace {
constexpr float kMinZoom = 0.3f, kMaxZoom = 1.5f, kZoomStep = 0.1f;
// The far corner of the level in level units. constrainGameLayerPosition lets the view's right and
// top edges go no further than this.
constexpr float kLevelRight = 90030, kLevelTop = 1920;
constexpr float kMinSliderSections = 100, kSectionWidth = 100;
constexpr float kKeyScroll = 10;
constexpr float kSliderStartX = -30;  // the level x the slider starts at
// How far above the transform centre the scale control sits. The centre itself stays the point
// that a group is scaled about.
constexpr float kScaleRise = 40;
constexpr engine::Color3B kEnabledTint{255, 255, 255}, kDisabledTint{166, 166, 166};
state::GameManager* gm() {
    return state::GameManager::sharedState();
}
engine::Director* director() {
    return engine::Director::get();
}
}  // namespace

// --- transform ---------------------------------------------------------------

void EditorUI::moveObjectCall(EditCommand cmd) {
    if (selection_.empty()) return;
    const Vec2 delta = ObjectTransformer::moveForCommand(cmd, gridStep_);
    ObjectPtrs objs = selection_.objects();
    // The record is made before the objects move, so that undo has their old places to go back to.
    // One record covers the whole selection, so a single undo takes back the whole move.
    layer_->addToUndoList(layer_->createTransformRecord(objs).get(), false);
    for (GameObject* obj : objs) moveObject(obj, delta);
    if (knob_->isVisible()) {
        // activateRotationControl returns at once for a visible knob whose centre counts as
        // current. Without this flag the knob would stay where the objects were before the move.
        centreOutdated_ = true;
        activateRotationControl();
    }
    updateScaleControl();
    tryUpdateTimeMarkers();
    updateButtons();
}

void EditorUI::transformObjectCall(EditCommand cmd) {
    if (selection_.empty()) return;
    ObjectPtrs objs = selection_.objects();
    layer_->addToUndoList(layer_->createTransformRecord(objs).get(), false);
    // A selection is either a list or one single object. As empty() was ruled out above, an empty
    // list means that single() is set, and the else branch uses it without a test.
    if (!selection_.list().empty()) {
        const float angle = ObjectTransformer::rotationForCommand(cmd);
        if (cmd == EditCommand::FlipX) {
            transformer_.flipObjectsX(objs);
        } else if (cmd == EditCommand::FlipY) {
            transformer_.flipObjectsY(objs);
        } else if (angle != 0) {
            transformer_.rotateObjects(objs, angle, {});
        } else if (cmd == EditCommand::RotateSnap) {
            // The first object with a slope near it decides the angle, and the whole group turns
            // by that angle once. The value -1 means that no slope was found for this object, so
            // the next one is asked. If none has a slope, nothing turns.
            for (GameObject* obj : objs) {
                float slope = layer_->rotationForSlopeNearObject(obj);
                if (slope == -1) continue;
                transformer_.rotateObjects(objs, slope, {});
                break;
            }
        } else {
            // The commands left over are applied to each object by itself, not to the group as one
            // body.
            for (GameObject* obj : objs) transformer_.transformObject(obj, cmd, false);
        }
    } else {
        GameObject* obj = selection_.single();
        const bool turn = ObjectTransformer::rotationForCommand(cmd) != 0 || cmd == EditCommand::RotateSnap;
        // The flag is set only for a turn of an object with special snapping, and it is cleared
        // right after the call so that later transforms through the same transformer do not
        // inherit it.
        transformer_.refileAfterTransform =
            PlacementOffsets::isSpecialSnapObject(obj->getObjectKey()) && turn;
        transformer_.transformObject(obj, cmd, false);
        transformer_.refileAfterTransform = false;
    }
    tryUpdateTimeMarkers();
}

void EditorUI::activateRotationControl() {
    // A visible knob with a current centre is left alone, so repeated calls cost nothing. A hidden
    // knob gets a new centre even if the flag says that the old one is current. Code that moves
    // the selection under a visible knob must set centreOutdated_ first.
    if (selection_.empty() || (knob_->isVisible() && !centreOutdated_)) return;
    centreOutdated_ = false;
    // The centre is stored and not worked out again during a turn. angleChanged rotates a group
    // about this fixed point, so the pivot does not drift while the objects move.
    if (!selection_.list().empty())
        transformCentre_ = ObjectTransformer::getGroupCenter(selection_.listObjects(), false);
    else
        transformCentre_ = selection_.single()->getPosition();
    knob_->setPosition(transformCentre_);
    // The inverse of the layer's zoom keeps the knob at the same size on the screen: at zoom 0.5
    // its scale is 2.
    knob_->setScale(1 / layer_->getObjectLayer()->getScale());
    knob_->setVisible(true);
    knob_->restClearOfControls(this);
}

void EditorUI::deactivateRotationControl() {
    // The touch is given up even if the knob turns out to be hidden or not yet created; -1 stands
    // for no touch.
    touch_.knobTouch = -1;
    if (!knob_ || !knob_->isVisible()) return;
    knob_->setVisible(false);
    knob_->finishTouch();
}

void EditorUI::angleChangeBegin() {
    // The undo record is made once, when the turn starts. angleChanged adds none, so a whole drag
    // of the knob is undone in one step.
    if (!selection_.empty())
        layer_->addToUndoList(layer_->createTransformRecord(selection_.objects()).get(), false);
}

void EditorUI::angleChanged(float delta) {
    // The delta is the change since the last call, so it is added to the present rotation. A
    // single object turns in place and its angle is wrapped, while a group goes round the centre
    // stored by activateRotationControl.
    if (GameObject* single = selection_.single())
        single->setRotation(wrapRotation(single->getRotation() + delta));
    else if (!selection_.list().empty())
        transformer_.rotateObjects(selection_.listObjects(), delta, transformCentre_);
}

void EditorUI::toggleSpecialEditButtons() {
    bool free = false;
    if (!selection_.list().empty()) {
        ObjectPtrs objs = selection_.listObjects();
        // Every object in the group must allow free rotation; one that does not is enough to
        // disable the buttons. The list is known to have members here, which matters because
        // all_of answers true for an empty range.
        free = std::all_of(objs.begin(), objs.end(), [](GameObject* o) { return o->canRotateFree(); });
    } else if (GameObject* single = selection_.single()) {
        free = single->canRotateFree();
    }
    for (auto* item : c_.editButtons) {
        int tag = item->getTag();
        // This is a range test on the enum's order. A command added between RotateCW45 and
        // RotateSnap would be switched on and off along with the rotation buttons.
        if (tag >= static_cast<int>(EditCommand::RotateCW45) &&
            tag <= static_cast<int>(EditCommand::RotateSnap)) {
            item->setEnabled(free);
            // The item's own colour does not reach its face.
            if (auto* face = dynamic_cast<ui::ButtonSprite*>(item->getNormalImage()))
                face->setColor(free ? kEnabledTint : kDisabledTint);
        }
    }
    // A selection that cannot turn freely loses the knob whatever the option says. One that can
    // gets the knob only while the rotation option is on, and otherwise the knob is left as it is.
    if (!free)
        deactivateRotationControl();
    else if (gameVariable(gv::RotationButtons))
        activateRotationControl();
    updateGridNodeSize();
}

void EditorUI::activateScaleControl() {
    if (selection_.empty()) return;
    // The same command opens and closes the control, so a second press hides it.
    if (scaleControl_->isVisible()) {
        deactivateScaleControl();
        return;
    }
    tintScaleButton(kDisabledTint);
    // The centre and its flag are shared with the rotation knob. scaleChanged scales a group about
    // this stored point.
    centreOutdated_ = false;
    transformCentre_ = !selection_.list().empty()
                           ? ObjectTransformer::getGroupCenter(selection_.listObjects(), false)
                           : selection_.single()->getPosition();
    scaleControl_->setPosition(transformCentre_ + Vec2(0, kScaleRise));
    scaleControl_->setScale(1 / layer_->getObjectLayer()->getScale());
    scaleControl_->setVisible(true);
    // This has to come after the control is made visible, because updateScaleControl skips a
    // hidden one and the control would open with old values.
    updateScaleControl();
}

void EditorUI::deactivateScaleControl() {
    if (!scaleControl_ || !scaleControl_->isVisible()) return;
    scaleControl_->setVisible(false);
    scaleControl_->finishTouch();
    touch_.scaleTouch = -1;
    tintScaleButton(kEnabledTint);
}

// The scale button is dimmed while the control it opens is shown.
void EditorUI::tintScaleButton(engine::Color3B tint) {
    for (auto* item : c_.editButtons)
        if (item->getTag() == static_cast<int>(EditCommand::Scale))
            if (auto* face = dynamic_cast<ui::ButtonSprite*>(item->getNormalImage())) face->setColor(tint);
}

void EditorUI::updateScaleControl() {
    if (scaleControl_ && scaleControl_->isVisible())
        scaleControl_->loadValues(selection_.single(), selection_.listObjects());
}

void EditorUI::scaleChangeBegin() {
    // As with the knob, one record at the start makes the whole scale drag a single undo step.
    if (!selection_.empty())
        layer_->addToUndoList(layer_->createTransformRecord(selection_.objects()).get(), false);
}

void EditorUI::scaleChanged(float s) {
    // The value is handed on as it comes, unlike in angleChanged, where the delta is added to what
    // the object already has.
    if (GameObject* single = selection_.single())
        single->updateCustomScale(s);
    else if (!selection_.list().empty())
        transformer_.scaleObjects(selection_.listObjects(), s, transformCentre_);
}

void EditorUI::toggleSnap() {
    // The saved option is the only state here, so it is toggled first and then read back for the
    // button's face. Free move and swipe keep a member as well and write it to their option.
    gm()->toggleGameVariable(gv::GridSnap);
    updateToggleFace(c_.snap, gameVariable(gv::GridSnap));
}

void EditorUI::toggleFreeMove() {
    freeMove_ = !freeMove_;
    gm()->setGameVariable(gv::FreeMove, freeMove_);
    updateToggleFace(c_.freeMove, freeMove_);
}

void EditorUI::toggleSwipe() {
    swipe_ = !swipe_;
    gm()->setGameVariable(gv::SwipeSelection, swipe_);
    updateToggleFace(c_.swipe, swipe_);
}

void EditorUI::toggleEnableRotate() {
    gm()->toggleGameVariable(gv::RotationButtons);
    const bool on = gameVariable(gv::RotationButtons);
    // Switching on goes through toggleSpecialEditButtons and not straight to the knob, so the knob
    // appears only if the selection can rotate freely.
    updateToggleFace(c_.rotate, on);
    if (on)
        toggleSpecialEditButtons();
    else
        deactivateRotationControl();
}

// --- copy, paste, duplicate and delete ---------------------------------------

void EditorUI::onCopy() {
    if (selection_.empty()) return;
    // A teleport exit selected by itself is not copied, and the clipboard keeps what it had.
    if (selection_.single() && selection_.single()->getObjectKey() == objects::ObjectId::TeleportExit) return;
    clipboard_.setContents(EditorClipboard::copyObjects(selection_.objects()));
    updateButtons();
}

ObjectPtrs EditorUI::pasteObjects(const std::string& copyString) {
    if (copyString.empty()) return {};
    ObjectPtrs objs = layer_->createObjectsFromString(copyString, true);
    layer_->addToUndoList(layer_->createPasteRecord(objs).get(), false);
    if (objs.empty()) return objs;
    // The old selection goes first, so that afterwards exactly the pasted objects are selected.
    deselectAll();
    if (objs.size() == 1) {
        selectObject(objs.front());
        // selectObject comes first and the pasted colour is put on after it. In a group, append
        // takes the colour directly.
        objs.front()->selectObject(EditorSelection::kPastedColor);
    } else {
        for (GameObject* obj : objs) selection_.append(obj, EditorSelection::kPastedColor);
        // The group was filled with append, so a centre stored for an earlier selection no longer
        // fits.
        centreOutdated_ = true;
    }
    return objs;
}

void EditorUI::onPaste() {
    if (clipboard_.empty()) return;
    if (layer_->getObjectCount() >= kMaxObjects) {
        showMaxError();
        return;
    }
    ObjectPtrs objs = pasteObjects(clipboard_.contents());
    if (!objs.empty()) {
        const engine::Size win = director()->getWinSize();
        // The target is the middle of the area above the toolbar, snapped to the grid. With a
        // window 320 high and a toolbar of 90 the screen y is (90 + 320) / 2 = 205. The objects
        // are created first and then moved there as a group.
        Vec2 target = getGridSnappedPos(levelPoint({win.width / 2, (toolbarHeight_ + win.height) / 2}));
        transformer_.repositionObjectsToCenter(objs, target, false);
    }
    updateButtons();
}

void EditorUI::onDuplicate() {
    if (selection_.empty()) return;
    if (layer_->getObjectCount() >= kMaxObjects) {
        showMaxError();
        return;
    }
    // The copy goes through a local string, so the clipboard's contents survive a duplicate.
    // Unlike onPaste, nothing is moved to the middle of the view afterwards.
    std::string s = EditorClipboard::copyObjects(selection_.objects());
    // The layer filter is held off for this one paste only. The flag must be reset afterwards, or
    // later creations would skip the filter too.
    layer_->setDontApplyLayerFilter(true);
    pasteObjects(s);
    layer_->setDontApplyLayerFilter(false);
    tryUpdateTimeMarkers();
    updateButtons();
}

void EditorUI::deleteObject(GameObject* obj, bool noUndo) {
    if (!obj) return;
    // This is noted before deselectObject ends the selection, so that the object still carries the
    // fact that it was selected when it was deleted.
    obj->editor().wasSelected = obj->editor().isSelected;
    deselectObject(obj);
    layer_->removeObject(obj, noUndo);
    // The knob and the scale control close on every deletion, even if the object was not part of
    // the selection.
    deactivateRotationControl();
    deactivateScaleControl();
}

bool EditorUI::tryDeleteObject(GameObject* obj, bool noUndo) {
    if (!EditorClipboard::shouldDeleteObject(obj)) return false;
    deleteObject(obj, noUndo);
    return true;
}

void EditorUI::onDeleteSelected() {
    if (!selection_.list().empty()) {
        // The objects to delete are collected first, because deleteObject takes each of them out
        // of the selection. Those that the delete filter refuses stay in the level and stay
        // selected.
        ObjectPtrs doomed;
        for (GameObject* obj : selection_.listObjects())
            if (EditorClipboard::shouldDeleteObject(obj)) doomed.push_back(obj);
        // The record holds the objects while they leave the level.
        engine::Ref<engine::Object> record = layer_->createDeleteRecord(doomed);
        bool entry = false;
        // The objects are removed without undo entries of their own. The one record made above
        // stands for all of them, so one undo step covers the group. The key is read before the
        // object is deleted.
        for (GameObject* obj : doomed) {
            entry |= obj->getObjectKey() == objects::ObjectId::TeleportEntry;
            deleteObject(obj, true);
        }
        layer_->addToUndoList(record.get(), false);
        if (entry) deselectTargetPortals();
    } else if (GameObject* single = selection_.single()) {
        // A single object needs no group record; passing false lets its removal make its own undo
        // entry.
        tryDeleteObject(single, false);
    }
    updateButtons();
    tryUpdateTimeMarkers();
}

void EditorUI::onDelete() {
    ObjectPtrs objs = layer_->objectsAtPosition(touch_.lastClick);
    // Swipe deletes everything at the clicked point that the filter allows, with an undo entry for
    // each object. Holding shift brings back the deletion of one object at a time.
    if (swipe_ && !director()->getKeyboardDispatcher().getShiftKeyPressed()) {
        bool portalsDropped = false;
        for (GameObject* obj : objs) {
            if (!EditorClipboard::shouldDeleteObject(obj)) continue;
            if (obj->getObjectKey() == objects::ObjectId::TeleportEntry && !portalsDropped) {
                deselectTargetPortals();
                portalsDropped = true;
            }
            deleteObject(obj, false);
        }
    } else {
        // Deletes at most one object. A candidate that the filter refuses is taken out of the list
        // and the next is asked for, otherwise the same one could come up again. If A is refused
        // and B is allowed, B goes and the rest of the stack stays.
        while (!objs.empty()) {
            GameObject* o = EditorSelection::getCycledObject(objs, true, touchCounter_);
            if (!o) break;
            if (EditorClipboard::shouldDeleteObject(o)) {
                if (o->getObjectKey() == objects::ObjectId::TeleportEntry) deselectTargetPortals();
                deleteObject(o, false);
                break;
            }
            objs.erase(std::remove(objs.begin(), objs.end(), o), objs.end());
        }
    }
    tryUpdateTimeMarkers();
}

void EditorUI::onDeleteStartPos() {
    // The selection is emptied first, so that it holds no object that is about to be removed.
    deselectAll();
    layer_->removeAllObjectsOfType(objects::ObjectId::StartPos);
}

void EditorUI::onDeleteSelectedType() {
    GameObject* single = selection_.single();
    if (!single) return;
    // The key is read while the object is still selected and in the level, since the object itself
    // may be among those removed below. This command works from a single selection only; a group
    // is ignored.
    int id = single->getObjectKey();
    deselectAll();
    layer_->removeAllObjectsOfType(id);
    updateButtons();
    tryUpdateTimeMarkers();
}

// --- keys ----------------------------------------------------------------------

void EditorUI::keyDown(int key) {
    using keys::kControllerA, keys::kControllerB, keys::kSpace;
    // During a playtest these keys act as the player's button and never reach the shortcuts. Other
    // keys still go through the table. keyUp tests the same condition, so the two must be changed
    // together.
    if (playtestRunning() && (key == kSpace || key == kControllerA || key == kControllerB)) {
        layer_->pushButton(1, true);
        return;
    }
    engine::KeyboardDispatcher& kb = director()->getKeyboardDispatcher();
    // Control and command count as the same modifier, so one key table serves both kinds of
    // keyboard.
    KeyModifiers mods{kb.getShiftKeyPressed(), kb.getControlKeyPressed() || kb.getCommandKeyPressed(),
                      kb.getAltKeyPressed()};
    dispatchAction(static_cast<int>(actionForKey(key, mods)));
}

void EditorUI::dispatchAction(int code) {
    using A = EditorAction;
    // The code is an EditorAction that keyDown turned into an int. There is no default case, so a
    // new action does nothing until it gets a case here.
    switch (static_cast<A>(code)) {
        case A::None:
            break;
        case A::Undo:
            undoLastAction();
            break;
        case A::Redo:
            redoLastAction();
            break;
        case A::DeselectAll:
            onDeselectAll();
            break;
        case A::Duplicate:
            onDuplicate();
            break;
        case A::Copy:
            onCopy();
            break;
        case A::Paste:
            onPaste();
            break;
        case A::BuildMode:
            toggleMode(EditMode::Build);
            break;
        case A::EditMode:
            toggleMode(EditMode::Edit);
            break;
        case A::DeleteMode:
            toggleMode(EditMode::Delete);
            break;
        case A::ZoomIn:
            zoomIn();
            break;
        case A::ZoomOut:
            zoomOut();
            break;
        case A::ScrollDown:
            // The delta moves the layer and not the view: the level goes 10 down on the screen and
            // higher parts come into sight. The slider follows x only, so it needs no update here.
            moveGamelayer({0, -kKeyScroll});
            break;
        case A::ScrollUp:
            moveGamelayer({0, kKeyScroll});
            break;
        case A::HoldSpace:
            spaceHeld_ = true;
            break;
        case A::DeleteSelected:
            onDeleteSelected();
            break;
        case A::Pause:
            onPause();
            break;
        case A::FlipX:
            transformObjectCall(EditCommand::FlipX);
            break;
        case A::FlipY:
            transformObjectCall(EditCommand::FlipY);
            break;
        case A::RotateCCW:
            transformObjectCall(EditCommand::RotateCCW);
            break;
        case A::RotateCW:
            transformObjectCall(EditCommand::RotateCW);
            break;
        case A::SmallLeft:
            moveObjectCall(EditCommand::SmallLeft);
            break;
        case A::Left:
            moveObjectCall(EditCommand::Left);
            break;
        case A::SmallRight:
            moveObjectCall(EditCommand::SmallRight);
            break;
        case A::Right:
            moveObjectCall(EditCommand::Right);
            break;
        case A::SmallUp:
            moveObjectCall(EditCommand::SmallUp);
            break;
        case A::Up:
            moveObjectCall(EditCommand::Up);
            break;
        case A::SmallDown:
            moveObjectCall(EditCommand::SmallDown);
            break;
        case A::Down:
            moveObjectCall(EditCommand::Down);
            break;
        case A::ToggleRotate:
            toggleEnableRotate();
            break;
        case A::ToggleFreeMove:
            toggleFreeMove();
            break;
        case A::ToggleSwipe:
            toggleSwipe();
            break;
        case A::ToggleSnap:
            toggleSnap();
            break;
        case A::Playback:
            onPlayback();
            break;
        case A::PlaytestOrStop:
            // The stop button's visibility decides which of the two the key does.
            c_.stop->isVisible() ? onStopPlaytest() : onPlaytest();
            break;
        case A::PreviousTab:
            // The tabs wrap round within the fixed ones: back from tab 0 leads to the last fixed
            // tab. Going forward, the last fixed tab and any tab beyond it lead to tab 0.
            palette_->selectBuildTab(palette_->currentTab() == 0 ? kFixedTabCount - 1
                                                                 : palette_->currentTab() - 1);
            break;
        case A::NextTab:
            palette_->selectBuildTab(
                palette_->currentTab() >= kFixedTabCount - 1 ? 0 : palette_->currentTab() + 1);
            break;
        case A::GroupUp:
            onGroupUp();
            break;
        case A::GroupDown:
            onGroupDown();
            break;
    }
}

void EditorUI::keyUp(int key) {
    using keys::kControllerA, keys::kControllerB, keys::kSpace;
    if (playtestRunning() && (key == kSpace || key == kControllerA || key == kControllerB)) {
        layer_->releaseButton(1, true);
        return;
    }
    if (key == kSpace) spaceHeld_ = false;
}

void EditorUI::scrollWheel(float first, float second) {
    // The wheel's first value is the vertical one, so the two are swapped for the x and y of the
    // delta. moveGamelayer does not touch the slider, so it is updated separately.
    moveGamelayer({second, first});
    updateSlider();
}

// --- view ----------------------------------------------------------------------

void EditorUI::moveGamelayer(Vec2 delta) {
    engine::Node* objectLayer = layer_->getObjectLayer();
    objectLayer->setPosition(objectLayer->getPosition() + delta);
    constrainGameLayerPosition();
}

void EditorUI::constrainGameLayerPosition(float a, float b) {
    engine::Node* objectLayer = layer_->getObjectLayer();
    const Vec2 p = objectLayer->getPosition();
    // With the layer at (0, 0) the converted corners are plain offsets at the present zoom, and
    // can be compared with positions directly. The saved position is then limited and set at the
    // end.
    objectLayer->setPosition({0, 0});
    // The lower left corner of what may be seen. With the default arguments -3 and -6 it is level
    // x 30 * -3 - 30 = -120 and y 90 + 30 * -6 = -90.
    const Vec2 lo = objectLayer->convertToWorldSpace({30 * a - 30, 90 + 30 * b});
    const Vec2 hi = objectLayer->convertToWorldSpace({kLevelRight, kLevelTop});
    engine::Director* d = director();
    float x = std::min(p.x, d->getScreenLeft() - lo.x);
    // The right and top limits are applied last, so they win if the level is too small on the
    // screen to satisfy both sides. The lower edge is held to viewFloor_ and not to the bottom of
    // the screen.
    x = std::max(x, d->getScreenRight() - hi.x);
    float y = std::min(p.y, viewFloor_ - lo.y);
    y = std::max(y, d->getScreenTop() - hi.y);
    objectLayer->setPosition({x, y});
}

void EditorUI::zoomGameLayer(bool in) {
    float z = layer_->getObjectLayer()->getScale() + (in ? kZoomStep : -kZoomStep);
    // Steps of a tenth, kept exact so that the ends are reached.
    z = std::round(z * 10) / 10;
    // A step past either end stays at the end: from 1.5 the next step gives 1.6 and is brought
    // back to 1.5.
    updateZoom(std::clamp(z, kMinZoom, kMaxZoom));
    layer_->updateGroundWidth();
}

void EditorUI::updateZoom(float zoom) {
    engine::Node* objectLayer = layer_->getObjectLayer();
    const engine::Size win = director()->getWinSize();
    const Vec2 middle{win.width / 2, win.height / 2};
    // The level point in the middle of the screen is remembered before the scale changes, and the
    // layer is then shifted until that point is back in the middle. If scaling carries it to x 120
    // and the middle is 240, the layer moves by 120. Near the level's edges the limits applied
    // next can still shift it.
    const Vec2 c = objectLayer->convertToNodeSpace(middle);
    objectLayer->setScale(zoom);
    objectLayer->setPosition(objectLayer->getPosition() + (middle - objectLayer->convertToWorldSpace(c)));
    constrainGameLayerPosition();
    updateSlider();
    knob_->setScale(1 / zoom);
    if (knob_->isVisible()) knob_->restClearOfControls(this);
}

// The slider spans at least 10,000 level units from x -30, more in long levels, scaled by the zoom.
EditorUI::SliderSpan EditorUI::sliderSpan() const {
    engine::Node* objectLayer = layer_->getObjectLayer();
    const float zoom = objectLayer->getScale();
    // The layer x that puts level x -30 at the screen's left edge, measured with the layer at (0, 0).
    const Vec2 p = objectLayer->getPosition();
    objectLayer->setPosition({0, 0});
    const float start = director()->getScreenLeft() - objectLayer->convertToWorldSpace({kSliderStartX, 0}).x;
    // The layer was moved only for the measurement and must be put back, as callers rely on this
    // const method leaving the view alone.
    objectLayer->setPosition(p);
    // For 250 sections at zoom 0.5 the length is 250 * 100 * 0.5 = 12500. For 40 sections the
    // minimum of 100 applies and gives 5000.
    return {
        std::max(static_cast<float>(layer_->getSectionCount()), kMinSliderSections) * kSectionWidth * zoom,
        start};
}

float EditorUI::valueFromXPos(float x) const {
    SliderSpan s = sliderSpan();
    // The layer's x falls as the view goes right, hence the minus. With length 10000 and xMin 30,
    // x 30 gives 0 and x -4970 gives 0.5. The view may go a little further left than the slider's
    // start, and the clamp keeps that at 0.
    return std::clamp(-(x - s.xMin) / s.length, 0.0f, 1.0f);
}

float EditorUI::xPosFromValue(float v) const {
    SliderSpan s = sliderSpan();
    // The result is the layer's x with its sign turned, so sliderChanged negates it. With length
    // 10000 and xMin 30, value 0.5 gives 4970, which means layer x -4970.
    return s.length * v - s.xMin;
}

void EditorUI::sliderChanged() {
    engine::Node* objectLayer = layer_->getObjectLayer();
    objectLayer->setPosition({-xPosFromValue(c_.slider->getValue()), objectLayer->getPositionY()});
    constrainGameLayerPosition();
}

void EditorUI::updateSlider() {
    // The test allows calls before the slider has been created.
    if (c_.slider) c_.slider->setValue(valueFromXPos(layer_->getObjectLayer()->getPositionX()));
}

void EditorUI::undoLastAction() {
    layer_->undoLastAction();
    afterUndoStep();
}

void EditorUI::redoLastAction() {
    layer_->redoLastAction();
    afterUndoStep();
}

void EditorUI::afterUndoStep() {
    updateButtons();
    if (knob_->isVisible()) {
        // The step may have moved the selected objects, so a visible knob has to work out its
        // centre again.
        centreOutdated_ = true;
        activateRotationControl();
    }
    tryUpdateTimeMarkers();
    updateScaleControl();
}

void EditorUI::onGroupUp() {
    layer_->setGroupIDFilter(layer_->getGroupIDFilter() + 1);
    updateGroupIDLabel();
}
void EditorUI::onGroupDown() {
    // The filter stops at -1 on the way down: 0 becomes -1, and -1 stays. onGroupUp sets no upper
    // limit.
    layer_->setGroupIDFilter(std::max(layer_->getGroupIDFilter() - 1, -1));
    updateGroupIDLabel();
}

}  // namespace editor
