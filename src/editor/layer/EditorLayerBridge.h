/*
 * Implements the abstract host with a single reference to the layer and no state of its own, so
 * there is nothing to keep in step between the two. A call comes in from the interface through a
 * virtual method and is answered at once from the layer. Messages in the other direction do not
 * pass through here: the layer sends them to the host given to setUIHost.
 */
#pragma once
// The editor layer as the editor interface sees it: every operation of the
// interface's narrow view, answered by the layer and its parts. The layer
// keeps its own lists of retained objects and its undo records; the bridge
// turns them into the interface's plain lists and wraps its records.

#include "editor/ui/EditorLayerHost.h"

namespace editor {

class LevelEditorLayer;

// The methods are marked override, so a signature that drifts from the one in EditorLayerHost
// fails to compile instead of quietly becoming a new function.
class EditorLayerBridge : public EditorLayerHost {
  public:
    // Only binds the reference and calls nothing on the layer, so the layer can hold the bridge as
    // a member and pass itself while it is still being built.
    explicit EditorLayerBridge(LevelEditorLayer& layer) : layer_(layer) {}

    engine::Node* getObjectLayer() override;
    int getSectionCount() const override;

    objects::GameObject* createObject(int key, engine::Vec2 position, bool noUndo) override;
    void removeObject(objects::GameObject* object, bool noUndo) override;
    ObjectPtrs createObjectsFromString(std::string_view copyString, bool noUndo) override;
    void removeAllObjectsOfType(int key) override;
    int getObjectCount() const override;
    int getCoinCount() const override;
    ObjectPtrs getAllObjects() const override;
    void reorderObjectSection(objects::GameObject* object) override;
    void objectMoved(objects::GameObject* object) override;
    void setDontApplyLayerFilter(bool dont) override;

    ObjectPtrs objectsAtPosition(engine::Vec2 point) override;
    objects::GameObject* objectAtPosition(engine::Vec2 point) override;
    ObjectPtrs objectsInRect(engine::Rect rect, bool ignoreLayer) override;
    bool typeExistsAtPosition(int key, engine::Vec2 point, bool flipX, bool flipY, float rotation) override;
    float rotationForSlopeNearObject(objects::GameObject* object) override;
    int getGroupIDFilter() const override;
    void setGroupIDFilter(int filter) override;

    // The caller shares ownership of a record through the Ref. Nothing can be undone with it until
    // it is passed to addToUndoList.
    engine::Ref<engine::Object> createTransformRecord(const ObjectPtrs& objects) override;
    engine::Ref<engine::Object> createSelectionRecord(const ObjectPtrs& objects, bool linked) override;
    engine::Ref<engine::Object> createPasteRecord(const ObjectPtrs& objects) override;
    engine::Ref<engine::Object> createDeleteRecord(const ObjectPtrs& objects) override;
    void addToUndoList(engine::Object* record, bool keepRedo) override;
    void undoLastAction() override;
    void redoLastAction() override;
    bool hasUndo() const override;
    bool hasRedo() const override;

    void setActiveGridNodeSize(float size) override;
    void setGridOnTop(bool onTop) override;
    bool getTimeNeedsUpdate() override;
    void updateTimeMarkers() override;
    float timeForXPos(float x) override;
    void addToSpeedObjects(objects::GameObject* portal) override;
    void removeFromSpeedObjects(objects::GameObject* portal) override;
    void addToGuides(objects::GameObject* portal) override;
    void removeFromGuides(objects::GameObject* portal) override;
    float getSongOffset() const override;
    int getNextFreeGroupID() override;

    PlaytestState getPlaytestState() const override;
    void onPlaytest() override;
    void onPausePlaytest() override;
    void onResumePlaytest() override;
    void onStopPlaytest() override;
    void pushButton(int button, bool player1) override;
    void releaseButton(int button, bool player1) override;
    bool getDualMode() const override;

    void setUIHost(EditorUIHost* ui) override;

    state::ZVGameLevel* getLevel() override;
    std::string getLevelString() override;
    void saveLevel() override;
    void removeAllObjects() override;
    void markLeaving() override;
    void updateEditorMode() override;
    void toggleGround(bool on) override;
    void updateGroundWidth() override;
    void resetUnusedColorChannels() override;
    float lastObjectX() const override;

  private:
    // Not owned, and not to be used once the layer is gone; the layer's destructor calls
    // layerClosing on the interface for this reason.
    LevelEditorLayer& layer_;
};

}  // namespace editor
