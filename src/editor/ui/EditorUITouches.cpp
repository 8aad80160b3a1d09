// The editor interface's touches: tap, pan, drag of the selection, swipe
// select and swipe build; and the selection operations they use.

#include <algorithm>
#include <cmath>

#include "editor/ui/EditorUI.h"
#include "editor/ui/palette/EditButtonBar.h"
#include "editor/ui/snapping/GridSnap.h"
#include "editor/ui/snapping/PlacementOffsets.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "objects/core/GameObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"

namespace editor {

using engine::Vec2;
using objects::GameObject;
namespace gv = state::GameVariable;

namespace {
// This tint marks the dragged object while grid snap applies to it; touchEnded replaces it with
// the selected or the plain look.
constexpr engine::Color3B kDragTint{255, 155, 50};
engine::KeyboardDispatcher& keyboard() {
    return engine::Director::get()->getKeyboardDispatcher();
}
// The result borrows its pointers from the list's elements, so the objects must stay alive while
// it is in use.
ObjectPtrs plainObjects(const ObjectList& objs) {
    ObjectPtrs out;
    out.reserve(objs.size());
    for (const auto& o : objs) out.push_back(o.get());
    return out;
}
}  // namespace

void EditorUI::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

Vec2 EditorUI::levelPoint(Vec2 screen) const {
    return layer_->getObjectLayer()->convertToNodeSpace(screen);
}
Vec2 EditorUI::screenPoint(Vec2 level) const {
    return layer_->getObjectLayer()->convertToWorldSpace(level);
}

// The tests run from the most specific claim to the least: knob, scale control, playtest, then
// editing. A slot of -1 means that no finger holds it, so a second finger cannot take over a
// control already in use.
bool EditorUI::touchBegan(engine::Touch* touch) {
    if (touch_.knobTouch == -1 && knob_->isVisible() && knob_->touchBegan(touch)) {
        touch_.knobTouch = touch->getID();
        return true;
    }
    if (touch_.scaleTouch == -1 && scaleControl_->isVisible() && scaleControl_->touchBegan(touch)) {
        touch_.scaleTouch = touch->getID();
        return true;
    }
    const Vec2 start = getTouchPoint(touch);
    // While editing, touches in the toolbar strip are refused. In a playtest the strip belongs to
    // the player too, unless the playback controls are showing there.
    if (start.y < toolbarHeight_) {
        if (playtestRunning() && !c_.playback->isVisible()) {
            playerTouchBegan(touch);
            return true;
        }
        return false;
    }
    if (playtestRunning()) {
        playerTouchBegan(touch);
        return true;
    }
    // A second finger is refused while the first is down, because touch_ describes a single
    // gesture.
    if (touch_.mainTouch != -1) return false;
    touch_.touchStart = start;
    // Dropping a leftover record here keeps finishDrag from filing one that belongs to an earlier
    // gesture.
    setStoredUndoObject(nullptr);
    const bool shift = keyboard().getShiftKeyPressed();
    const bool ctrl = keyboard().getControlKeyPressed() || keyboard().getCommandKeyPressed();
    // Drag and swipe can both be armed by one touch when free move and swipe are on. touchMoved
    // and touchEnded test the drag first, so the rectangle counts only when no object is really
    // dragged. Holding space arms neither and leaves the touch to panning.
    if (!spaceHeld_ && !shift && (freeMove_ || ctrl) && mode_ == EditMode::Edit) beginDrag(start);
    if (!spaceHeld_ && (swipe_ || shift) && mode_ == EditMode::Edit) {
        touch_.swipeRectActive = true;
        touch_.swipeEnd = start;
    }
    // This is remembered at the start because shift may be released before the finger is lifted.
    touch_.swipeThisTouch = swipe_ || shift;
    touch_.touchMoved = false;
    touch_.mainTouch = touch->getID();
    return true;
}

// Finds the object that leads the drag. If none is found, movingObject stays unset and the touch
// goes on as a swipe, a pan or a tap.
void EditorUI::beginDrag(Vec2 start) {
    touch_.selectedByClick = false;
    touch_.dragObject = nullptr;
    const Vec2 p = levelPoint(start);
    // Duplicating comes before the lookup, so the lead object is taken from the selection that
    // onDuplicate leaves. The flag keeps the drag from filing a transform record of its own.
    if (keyboard().getAltKeyPressed() && !selection_.empty()) {
        onDuplicate();
        touch_.duplicatedThisTouch = true;
    }
    if (!selection_.list().empty()) {
        touch_.dragObject = findSnapObject(p);
    } else if (!selection_.single()) {
        touch_.clickedThisTouch = true;
        clickOnPosition(start);
        // selectObject sets selectedByClick, so a click that hits nothing leaves no object to
        // drag.
        if (touch_.selectedByClick) touch_.dragObject = selection_.single();
    } else {
        // All objects under the point are searched by id, since the selected one may be covered by
        // another.
        for (GameObject* obj : layer_->objectsAtPosition(p))
            if (obj->getM_ID() == selection_.single()->getM_ID()) {
                touch_.dragObject = obj;
                break;
            }
        // A press beside the single selection may pick up another object and drag it at once, but
        // not in swipe mode, where it may be the start of a rectangle.
        if (!touch_.dragObject && !swipe_) {
            touch_.clickedThisTouch = true;
            clickOnPosition(start);
            if (touch_.selectedByClick) touch_.dragObject = selection_.single();
        }
    }
    if (GameObject* drag = touch_.dragObject.get()) {
        touch_.movingObject = true;
        touch_.dragStartPosition = drag->getPosition();
    }
    touch_.lastDragPoint = p;
    // The record has to be taken before the first move, while the objects still have their old
    // positions. It is only held here; finishDrag files it if the lead object ends up elsewhere.
    if (!touch_.duplicatedThisTouch && !selection_.empty())
        setStoredUndoObject(layer_->createTransformRecord(selection_.objects()));
}

void EditorUI::touchMoved(engine::Touch* touch) {
    if (touch->getID() == touch_.knobTouch) knob_->touchMoved(touch);
    if (touch->getID() == touch_.scaleTouch) scaleControl_->touchMoved(touch);
    if (playtestRunning() || touch->getID() != touch_.mainTouch) return;
    const Vec2 p = getTouchPoint(touch);
    if (touch_.movingObject) {
        if (!touch_.dragStarted) {
            // The threshold is tested until it is first passed; dragStarted then lets even tiny
            // moves through. lastDragPoint still holds the starting point, so the first delta
            // makes up for the distance held back.
            if (p.distance(touch_.touchStart) < TouchState::kDragStart) return;
            touch_.dragStarted = true;
        }
        const Vec2 q = levelPoint(p);
        if (q == touch_.lastDragPoint) return;
        GameObject* drag = touch_.dragObject.get();
        // touchMoved is still false on the first real move, so the tint is set once per drag.
        if (!touch_.touchMoved && drag && gameVariable(gv::GridSnap) && GridSnap::shouldSnap(drag))
            drag->setObjectColor(kDragTint);
        touch_.touchMoved = true;
        // The delta is taken between level points, so the selection follows the finger at any
        // zoom.
        const Vec2 delta = q - touch_.lastDragPoint;
        moveSelectionBy(delta);
        touch_.lastDragPoint = q;
        moveWidgetsBy(delta);
        return;
    }
    const bool shift = keyboard().getShiftKeyPressed();
    // In edit mode a swipe only stretches the rectangle. In the other modes each move acts as a
    // click, which builds or deletes along the path.
    if (!spaceHeld_ && (swipe_ || shift)) {
        if (mode_ == EditMode::Edit)
            touch_.swipeEnd = p;
        else
            clickOnPosition(p);
    } else if (touch_.panning) {
        engine::Node* objectLayer = layer_->getObjectLayer();
        // During a pan lastDragPoint holds a screen point, while a drag keeps a level point in it.
        // They do not mix, because the drag branch returns earlier and the branch below overwrites
        // the value before panning starts.
        objectLayer->setPosition(objectLayer->getPosition() + (p - touch_.lastDragPoint));
        constrainGameLayerPosition();
        updateSlider();
        touch_.lastDragPoint = p;
    } else if (p.distance(touch_.touchStart) >= TouchState::kPanStart) {
        // Panning starts from the current point and not from touchStart, so the layer does not
        // jump by the threshold. If this branch is taken at x 112, a next move to x 115 pans by 3.
        touch_.panning = true;
        touch_.lastDragPoint = p;
    }
}

void EditorUI::moveSelectionBy(Vec2 delta) {
    for (GameObject* obj : selection_.objects()) moveObject(obj, delta);
}

// The transform centre and the visible control shift by the same delta as the selection, so the
// centre need not be worked out again. If the knob is visible, the scale control is left where it
// is.
void EditorUI::moveWidgetsBy(Vec2 delta) {
    transformCentre_ = transformCentre_ + delta;
    if (knob_->isVisible()) {
        knob_->setPosition(knob_->getPosition() + delta);
        knob_->restClearOfControls(this);
    } else if (scaleControl_->isVisible())
        scaleControl_->setPosition(scaleControl_->getPosition() + delta);
}

void EditorUI::touchEnded(engine::Touch* touch) {
    if (touch->getID() == touch_.knobTouch) {
        touch_.knobTouch = -1;
        knob_->touchEnded(touch);
        return;
    }
    if (touch->getID() == touch_.scaleTouch) {
        touch_.scaleTouch = -1;
        scaleControl_->touchEnded(touch);
        return;
    }
    // The player slots are compared as well as the playtest state, so a finger that was down when
    // the playtest stopped still releases its button.
    if (playtestRunning() || player1Touch_ == touch->getID() || player2Touch_ == touch->getID()) {
        playerTouchEnded(touch);
        return;
    }
    if (touch->getID() != touch_.mainTouch) return;
    touch_.mainTouch = -1;
    const Vec2 p = getTouchPoint(touch);
    GameObject* drag = touch_.dragObject.get();
    // A press on an object that never moved is not a drag and is handled as a tap further down.
    const bool realDrag = touch_.movingObject && touch_.touchMoved && drag;
    if (realDrag) {
        finishDrag(p);
    } else if (touch_.swipeRectActive) {
        const Vec2 a = levelPoint(touch_.touchStart), b = levelPoint(touch_.swipeEnd);
        // A swipe that ends close to its start counts as a tap and adds one object to the
        // selection, where a rectangle would be almost empty.
        if (p.distance(touch_.touchStart) < TouchState::kTapAfterSwipe) {
            if (GameObject* obj =
                    EditorSelection::getCycledObject(layer_->objectsAtPosition(b), false, touchCounter_)) {
                createUndoSelectObject(false);
                selectObjects({obj});
            }
        } else {
            // The smaller coordinates give the origin and the absolute differences the size, so
            // the swipe may run in any direction. Corners (5, 9) and (2, 4) give origin (2, 4) and
            // size 3 by 5.
            selectObjectsInRect(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y)});
        }
    } else if (touch_.panning) {
        touch_.panning = false;
    } else if (!(touch_.swipeThisTouch && p.distance(touch_.touchStart) >= TouchState::kPanStart)) {
        // This is a plain tap. A long swipe is kept out by the condition above, since touchMoved
        // has already clicked along its path.
        if (mode_ == EditMode::Edit) {
            // If beginDrag has already clicked and found its object, choosing again here could
            // switch to another object in the same stack.
            if (!(drag && touch_.clickedThisTouch)) {
                ObjectPtrs under = layer_->objectsAtPosition(levelPoint(touch_.touchStart));
                if (GameObject* obj = EditorSelection::getCycledObject(under, false, touchCounter_)) {
                    createUndoSelectObject(false);
                    selectObject(obj);
                }
            }
        } else {
            clickOnPosition(touch_.touchStart);
        }
    }
    if (drag) {
        // Selecting or deselecting again is what removes the drag tint. The flag decides which
        // look comes back.
        if (realDrag)
            drag->editor().isSelected ? drag->selectObject(EditorSelection::kSelectedColor)
                                      : drag->deselectObject();
        touch_.dragObject = nullptr;
    }
    touch_.reset();
    updateButtons();
    // The counter advances once per finished main touch. selectObject stamps it on the object and
    // getCycledObject receives it, so it must change after the selection above.
    ++touchCounter_;
    snapPositions_.clear();
}

// Snaps the lead object and carries the others along by the same delta, which keeps their
// arrangement. If the lead stands at x 47 and its snapped place is x 45, every selected object
// shifts by -2.
void EditorUI::finishDrag(Vec2 p) {
    GameObject* drag = touch_.dragObject.get();
    const Vec2 q = levelPoint(p);
    if (gameVariable(gv::GridSnap) && GridSnap::shouldSnap(drag) && p != touch_.touchStart) {
        Vec2 s = getGridSnappedPos(q);
        s = s + PlacementOffsets::applySpecialOffset(PlacementOffsets::getRelativeOffset(drag), drag, s,
                                                     gridStep_);
        const Vec2 delta = s - drag->getPosition();
        // The release snap is a move like any other: limited, re-filed and reported.
        moveObject(drag, delta);
        // The lead object has been moved already, so it is skipped by id to avoid a double shift.
        for (GameObject* obj : selection_.listObjects())
            if (obj->getM_ID() != drag->getM_ID()) moveObject(obj, delta);
        moveWidgetsBy(delta);
    }
    // A drag that ends where it began leaves no undo entry.
    if (drag->getPosition() != touch_.dragStartPosition && !touch_.duplicatedThisTouch &&
        getStoredUndoObject()) {
        layer_->addToUndoList(getStoredUndoObject(), false);
    }
    setStoredUndoObject(nullptr);
    tryUpdateTimeMarkers();
}

// The right half of the window belongs to player two only in dual mode or with the fixed-side
// setting. In a window 480 wide, a touch at x 300 is then player two's; without a split it is
// player one's.
void EditorUI::playerTouchBegan(engine::Touch* touch) {
    const float x = convertToNodeSpace(touch->getLocation()).x;
    const bool split = layer_->getDualMode() || gameVariable(gv::FixedPlayerOneSide);
    const bool player2 = split && x > engine::Director::get()->getWinSize().width / 2;
    int& slot = player2 ? player2Touch_ : player1Touch_;
    // Each player has one finger at a time; a further touch on the same side is ignored until the
    // first is lifted.
    if (slot != -1) return;
    slot = touch->getID();
    layer_->pushButton(1, !player2);
}

void EditorUI::playerTouchEnded(engine::Touch* touch) {
    if (touch->getID() == player1Touch_) {
        player1Touch_ = -1;
        layer_->releaseButton(1, true);
    } else if (touch->getID() == player2Touch_) {
        player2Touch_ = -1;
        layer_->releaseButton(1, false);
    }
}

void EditorUI::clickOnPosition(Vec2 p) {
    if (p.y < toolbarHeight_) return;
    touch_.lastClick = levelPoint(p);
    if (mode_ == EditMode::Delete) {
        onDelete();
    } else if (mode_ == EditMode::Build) {
        // When onCreate returns false outside swipe mode, the object under the point hands its key
        // to the palette, so a tap picks what to build next.
        if (!onCreate() && !swipe_)
            if (GameObject* obj = layer_->objectAtPosition(touch_.lastClick)) {
                palette_->setSelectedKey(obj->getObjectKey());
                palette_->updateCreateMenu(true);
            }
    } else if (mode_ == EditMode::Edit) {
        GameObject* obj = layer_->objectAtPosition(touch_.lastClick);
        // Tapping the object that is already the single selection is skipped, or it would add an
        // undo entry without a change.
        if (obj && !(selection_.single() && selection_.single()->getM_ID() == obj->getM_ID())) {
            createUndoSelectObject(false);
            selectObject(obj);
        }
        if (c_.editBar) c_.editBar->setVisible(true);
    }
    updateButtons();
    updateObjectInfoLabel();
}

// --- selection ---------------------------------------------------------------

void EditorUI::selectObject(GameObject* obj) {
    // beginDrag reads this flag to learn whether its click selected something. deselectAll must
    // run before setSingle, since it would clear the new single again.
    touch_.selectedByClick = true;
    deselectAll();
    selection_.setSingle(obj);
    obj->selectObject(EditorSelection::kSelectedColor);
    obj->editor().editorSelectIdx = touchCounter_;
    centreOutdated_ = true;
    toggleSpecialEditButtons();
    updateObjectInfoLabel();
}

// Adds to the selection and does not replace it. A single selection is folded into the list, so
// with A selected and B given, the list ends up holding both.
void EditorUI::selectObjects(const ObjectPtrs& given) {
    if (given.empty()) return;
    ObjectPtrs objs = given;
    if (GameObject* single = selection_.single()) {
        if (std::find(objs.begin(), objs.end(), single) == objs.end()) objs.push_back(single);
        selection_.clearSingle();
    }
    bool changed = false;
    for (GameObject* obj : objs) changed |= selection_.append(obj, EditorSelection::kSelectedColor);
    // A list of one is turned back into a single selection. With A selected and A given again, the
    // list briefly holds A and selectObject then takes over.
    if (objs.size() == 1 && selection_.list().size() == 1) {
        GameObject* only = objs.front();
        selection_.clearList();
        selectObject(only);
        return;
    }
    if (changed) {
        centreOutdated_ = true;
        updateObjectInfoLabel();
        updateScaleControl();
        toggleSpecialEditButtons();
    }
}

void EditorUI::selectObjectsInRect(engine::Rect rect) {
    ObjectPtrs objs = layer_->objectsInRect(rect, false);
    if (objs.empty()) return;
    bool allIn = std::all_of(objs.begin(), objs.end(), [&](GameObject* o) {
        return std::any_of(selection_.list().begin(), selection_.list().end(),
                           [&](const auto& s) { return s.get() == o; });
    });
    // The old selection is recorded only if the rectangle brings in something that the list lacks.
    if (!allIn) createUndoSelectObject(false);
    selectObjects(objs);
}

void EditorUI::addToSelection(const ObjectList& objs) {
    selectObjects(plainObjects(objs));
    updateButtons();
}

ObjectList EditorUI::getSelectedObjects() const {
    ObjectPtrs objs = selection_.selectedObjects();
    return ObjectList(objs.begin(), objs.end());
}

void EditorUI::replaceSelection(const ObjectList& objs) {
    changeSelectedObjects(plainObjects(objs));
    updateButtons();
}

void EditorUI::changeSelectedObjects(const ObjectPtrs& objs) {
    deselectAll();
    if (!objs.empty()) {
        selectObjects(objs);
        centreOutdated_ = true;
    }
}

void EditorUI::deselectObject() {
    if (GameObject* single = selection_.single()) single->deselectObject();
    selection_.clearSingle();
    centreOutdated_ = true;
}

void EditorUI::deselectObject(GameObject* obj) {
    if (selection_.single() && selection_.single()->getM_ID() == obj->getM_ID())
        deselectObject();
    else
        selection_.remove(obj);
    if (centreOutdated_) updateObjectInfoLabel();
}

// Files no undo entry, so callers that want one must create it first. The rotation and scale
// controls go too, as they would have nothing left to act on.
void EditorUI::deselectAll() {
    deselectObject();
    selection_.clearList();
    updateButtons();
    deactivateRotationControl();
    deactivateScaleControl();
    updateObjectInfoLabel();
}

void EditorUI::onDeselectAll() {
    if (!selection_.empty()) createUndoSelectObject(false);
    deselectAll();
}

void EditorUI::deselectTargetPortals() {
    for (GameObject* obj : selection_.objects())
        if (obj->getObjectKey() == objects::ObjectId::TeleportExit) deselectObject(obj);
}

// Must run before the selection changes, because it records the current one. An empty selection
// files nothing.
void EditorUI::createUndoSelectObject(bool linked) {
    ObjectPtrs objs = selection_.selectedObjects();
    if (objs.empty()) return;
    layer_->addToUndoList(layer_->createSelectionRecord(objs, linked).get(), false);
}

bool EditorUI::positionIsInSnapped(Vec2 p) const {
    return std::find(snapPositions_.begin(), snapPositions_.end(), p) != snapPositions_.end();
}

Vec2 EditorUI::getGridSnappedPos(Vec2 p) const {
    return GridSnap::snappedPosition(p, gridStep_);
}

// Among the listed objects under the point, prefers the one closest to its grid place; returns
// null if the point hits none.
GameObject* EditorUI::findSnapObject(Vec2 point) {
    GameObject* chosen = nullptr;
    float best = 999;
    for (GameObject* obj : selection_.listObjects()) {
        if (!layer_->getObjectRect(obj, false).containsPoint(point)) continue;
        obj->updateStartPos();
        Vec2 q = PlacementOffsets::positionWithoutOffset(obj);
        q = PlacementOffsets::applySpecialOffset(q, obj, {}, gridStep_);
        Vec2 s = getGridSnappedPos(q);
        // The distance is the sum of both axes: (47, 31) against (45, 45) gives 2 + 14 = 16.
        float d = std::fabs(s.x - q.x) + std::fabs(s.y - q.y);
        if (d < best) {
            chosen = obj;
            // An object that does not snap can be chosen but leaves best alone, so a later
            // snapping object can still replace it.
            if (GridSnap::shouldSnap(obj)) best = d;
        }
        if (best == 0) break;
    }
    return chosen;
}

}  // namespace editor
