/*
 * Answers the editor interface by passing its calls to LevelEditorLayer or, for much of the grid
 * and time-line work, to the grid layer. Little is decided here: object lists are converted
 * between retained and plain pointers, undo records travel as the engine's base object type, and
 * the layer's player state is mapped to the interface's own enum. Undo for group actions takes two
 * calls: one of the create...Record methods builds a record from the objects, and addToUndoList
 * later files it, so the caller decides when a record counts.
 */
#include "editor/layer/EditorLayerBridge.h"

#include "editor/layer/LevelEditorLayer.h"
#include "state/levels/LevelSettingsObject.h"

namespace editor {

namespace {

// Keeps the order of the list but holds no reference. Where the source is a temporary, its
// references are gone once the call returns, so a pointer is good only as long as something else,
// such as the layer, retains the object.
ObjectPtrs plain(const ObjectList& list) {
    ObjectPtrs out;
    out.reserve(list.size());
    for (const auto& o : list) out.push_back(o.get());
    return out;
}

// Takes a reference to each object again, so a record built from the list keeps its objects alive
// even after they have left the level.
ObjectList retained(const ObjectPtrs& list) {
    return ObjectList(list.begin(), list.end());
}

// Returned as engine::Object so that the interface can hold a record without knowing UndoObject;
// addToUndoList turns it back.
engine::Ref<engine::Object> arrayRecord(const ObjectPtrs& objects, UndoCommand command) {
    return engine::Ref<engine::Object>(UndoObject::createWithArray(retained(objects), command));
}

}  // namespace

engine::Node* EditorLayerBridge::getObjectLayer() {
    return layer_.getGameLayer();
}

int EditorLayerBridge::getSectionCount() const {
    return layer_.getSectionCount();
}

// --- objects

objects::GameObject* EditorLayerBridge::createObject(int key, engine::Vec2 position, bool noUndo) {
    // With noUndo false the layer files its own record for the new object, so the caller needs
    // none.
    return layer_.createObject(key, position, noUndo);
}

void EditorLayerBridge::removeObject(objects::GameObject* object, bool noUndo) {
    layer_.removeObject(object, noUndo);
}

ObjectPtrs EditorLayerBridge::createObjectsFromString(std::string_view copyString, bool noUndo) {
    // The result can be shorter than the string suggests: the layer skips pieces it cannot make or
    // refuses, and stops at its object limit.
    return plain(layer_.createObjectsFromString(copyString, noUndo));
}

void EditorLayerBridge::removeAllObjectsOfType(int key) {
    layer_.removeAllObjectsOfType(key);
}

int EditorLayerBridge::getObjectCount() const {
    return layer_.getObjectCount();
}

int EditorLayerBridge::getCoinCount() const {
    return layer_.getCoinCount();
}

ObjectPtrs EditorLayerBridge::getAllObjects() const {
    return plain(layer_.getAllObjects());
}

void EditorLayerBridge::reorderObjectSection(objects::GameObject* object) {
    layer_.reorderObjectSection(object);
}

void EditorLayerBridge::objectMoved(objects::GameObject* object) {
    layer_.objectMoved(object);
}

void EditorLayerBridge::setDontApplyLayerFilter(bool dont) {
    layer_.setDontApplyLayerFilter(dont);
}

// --- queries

ObjectPtrs EditorLayerBridge::objectsAtPosition(engine::Vec2 point) {
    return plain(layer_.objectsAtPosition(point));
}

objects::GameObject* EditorLayerBridge::objectAtPosition(engine::Vec2 point) {
    return layer_.objectAtPosition(point);
}

ObjectPtrs EditorLayerBridge::objectsInRect(engine::Rect rect, bool ignoreLayer) {
    return plain(layer_.objectsInRect(rect, ignoreLayer));
}

bool EditorLayerBridge::typeExistsAtPosition(int key, engine::Vec2 point, bool flipX, bool flipY,
                                             float rotation) {
    return layer_.typeExistsAtPosition(key, point, flipX, flipY, rotation);
}

float EditorLayerBridge::rotationForSlopeNearObject(objects::GameObject* object) {
    return layer_.rotationForSlopeNearObject(object);
}

int EditorLayerBridge::getGroupIDFilter() const {
    return layer_.getGroupIDFilter();
}

void EditorLayerBridge::setGroupIDFilter(int filter) {
    layer_.setGroupIDFilter(filter);
}

// --- undo

engine::Ref<engine::Object> EditorLayerBridge::createTransformRecord(const ObjectPtrs& objects) {
    return engine::Ref<engine::Object>(
        UndoObject::createWithTransformObjects(retained(objects), UndoCommand::Transform));
}

engine::Ref<engine::Object> EditorLayerBridge::createSelectionRecord(const ObjectPtrs& objects, bool linked) {
    engine::Ref<engine::Object> record = arrayRecord(objects, UndoCommand::Select);
    // The cast needs no check at run time, because arrayRecord has just made this object as an
    // UndoObject. The link is set afterwards because the factory takes only the list and the
    // command.
    static_cast<UndoObject*>(record.get())->setIsLinked(linked);
    return record;
}

engine::Ref<engine::Object> EditorLayerBridge::createPasteRecord(const ObjectPtrs& objects) {
    return arrayRecord(objects, UndoCommand::Paste);
}

engine::Ref<engine::Object> EditorLayerBridge::createDeleteRecord(const ObjectPtrs& objects) {
    return arrayRecord(objects, UndoCommand::DeleteMulti);
}

// A null record is dropped as well, since dynamic_cast turns null into null.
void EditorLayerBridge::addToUndoList(engine::Object* record, bool keepRedo) {
    // Only records this bridge made reach here; anything else is dropped.
    if (auto* undo = dynamic_cast<UndoObject*>(record)) layer_.addToUndoList(undo, keepRedo);
}

void EditorLayerBridge::undoLastAction() {
    layer_.undoLastAction();
}

void EditorLayerBridge::redoLastAction() {
    layer_.redoLastAction();
}

bool EditorLayerBridge::hasUndo() const {
    // One query serves both directions: true asks about undo, false about redo.
    return layer_.hasAction(true);
}

bool EditorLayerBridge::hasRedo() const {
    return layer_.hasAction(false);
}

// --- grid and time line

void EditorLayerBridge::setActiveGridNodeSize(float size) {
    // The grid layer has to exist for this and the other calls that go through getGridLayer.
    // LevelEditorLayer::init creates it before it makes the interface with this bridge.
    layer_.getGridLayer()->setActiveGridNodeSize(size);
}

void EditorLayerBridge::setGridOnTop(bool onTop) {
    layer_.setGridOnTop(onTop);
}

bool EditorLayerBridge::getTimeNeedsUpdate() {
    return layer_.getGridLayer()->getTimeNeedsUpdate();
}

void EditorLayerBridge::updateTimeMarkers() {
    layer_.getGridLayer()->updateTimeMarkers();
}

float EditorLayerBridge::timeForXPos(float x) {
    return layer_.timeForXPos(x);
}

void EditorLayerBridge::addToSpeedObjects(objects::GameObject* portal) {
    layer_.getGridLayer()->addToSpeedObjects(portal);
}

void EditorLayerBridge::removeFromSpeedObjects(objects::GameObject* portal) {
    layer_.getGridLayer()->removeFromSpeedObjects(portal);
}

void EditorLayerBridge::addToGuides(objects::GameObject* portal) {
    layer_.getGridLayer()->addToGuides(portal);
}

void EditorLayerBridge::removeFromGuides(objects::GameObject* portal) {
    layer_.getGridLayer()->removeFromGuides(portal);
}

float EditorLayerBridge::getSongOffset() const {
    // Without level settings the offset counts as 0, so callers need no check of their own.
    return layer_.getLevelSettings() ? layer_.getLevelSettings()->getSongOffset() : 0;
}

int EditorLayerBridge::getNextFreeGroupID() {
    return layer_.getNextFreeGroupID();
}

// --- playtest

PlaytestState EditorLayerBridge::getPlaytestState() const {
    // The states are named one by one with no default, so a compiler that warns about unhandled
    // enumerators points here when PlayerState grows. Editing leaves the switch and gives Off.
    switch (layer_.getPlayerState()) {
        case PlayerState::Playtesting:
            return PlaytestState::Running;
        case PlayerState::Paused:
            return PlaytestState::Paused;
        case PlayerState::Editing:
            break;
    }
    return PlaytestState::Off;
}

void EditorLayerBridge::onPlaytest() {
    layer_.onPlaytest();
}

void EditorLayerBridge::onPausePlaytest() {
    layer_.onPausePlaytest();
}

void EditorLayerBridge::onResumePlaytest() {
    layer_.onResumePlaytest();
}

void EditorLayerBridge::onStopPlaytest() {
    layer_.onStopPlaytest();
}

void EditorLayerBridge::pushButton(int button, bool player1) {
    layer_.pushButton(button, player1);
}

void EditorLayerBridge::releaseButton(int button, bool player1) {
    layer_.releaseButton(button, player1);
}

bool EditorLayerBridge::getDualMode() const {
    return layer_.getDualMode();
}

// --- the interface and the record

void EditorLayerBridge::setUIHost(EditorUIHost* ui) {
    // From here on the layer's messages reach this interface instead of the host whose methods do
    // nothing.
    layer_.setUIHost(ui);
}

state::ZVGameLevel* EditorLayerBridge::getLevel() {
    return layer_.getLevel();
}

std::string EditorLayerBridge::getLevelString() {
    // More than a read: the layer writes out its objects anew and measures the level's distance
    // again on each call.
    return layer_.getLevelString();
}

void EditorLayerBridge::saveLevel() {
    layer_.saveLevel();
}

void EditorLayerBridge::markLeaving() {
    layer_.markLeaving();
}

void EditorLayerBridge::removeAllObjects() {
    // Clears the undo history too, so the removal cannot be taken back.
    layer_.removeAllObjects();
}

void EditorLayerBridge::updateEditorMode() {
    layer_.updateEditorMode();
}

void EditorLayerBridge::toggleGround(bool on) {
    layer_.toggleGround(on);
}

void EditorLayerBridge::updateGroundWidth() {
    layer_.updateGroundWidth();
}

void EditorLayerBridge::resetUnusedColorChannels() {
    layer_.resetUnusedColorChannels();
}

float EditorLayerBridge::lastObjectX() const {
    // Found by a walk over all objects on each call; it is 0 for an empty level.
    return layer_.getLastObjectX();
}

}  // namespace editor
