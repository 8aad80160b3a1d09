#pragma once
// What the editor interface needs of the editor layer. The interface reaches
// the layer only through these operations, so the layer's own parts
// (sections, registry, undo history, playtest, time line) stay behind them;
// the editor layer serves it once, through its bridge.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "state/levels/SpeedChange.h"

namespace engine {
class Node;
}
namespace objects {
class GameObject;
}
namespace state {
class ZVGameLevel;
}

namespace editor {

class EditorUIHost;

using ObjectPtrs = std::vector<objects::GameObject*>;

// The playtest's state: not running, running, paused.
enum class PlaytestState { Off = 0, Running = 1, Paused = 2 };

class EditorLayerHost {
  public:
    virtual ~EditorLayerHost() = default;

    // --- the level's view --------------------------------------------------
    // The node the objects live in; its position and scale are the view.
    virtual engine::Node* getObjectLayer() = 0;
    virtual int getSectionCount() const = 0;
    virtual void updateGroundWidth() {}

    // --- objects -----------------------------------------------------------
    // A new object of an id at a point, recorded as one undo step unless noUndo.
    virtual objects::GameObject* createObject(int key, engine::Vec2 position, bool noUndo) = 0;
    virtual void removeObject(objects::GameObject* object, bool noUndo) = 0;
    // The objects of a copy string, without undo steps of their own; stops at the object limit.
    virtual ObjectPtrs createObjectsFromString(std::string_view copyString, bool noUndo) = 0;
    // Every object of an id goes, as one undo step.
    virtual void removeAllObjectsOfType(int key) = 0;
    virtual int getObjectCount() const = 0;
    virtual int getCoinCount() const = 0;
    virtual ObjectPtrs getAllObjects() const = 0;
    // Re-files an object in its x-section after it moved.
    virtual void reorderObjectSection(objects::GameObject* object) = 0;
    virtual void objectMoved(objects::GameObject* object) {}
    virtual void setDontApplyLayerFilter(bool dont) = 0;

    // --- queries -----------------------------------------------------------
    virtual ObjectPtrs objectsAtPosition(engine::Vec2 point) = 0;
    virtual objects::GameObject* objectAtPosition(engine::Vec2 point) = 0;
    virtual ObjectPtrs objectsInRect(engine::Rect rect, bool ignoreLayer) = 0;
    // The rectangle the editor hit-tests an object by.
    virtual engine::Rect getObjectRect(objects::GameObject* object, bool ignoreRotation) = 0;
    virtual bool typeExistsAtPosition(int key, engine::Vec2 point, bool flipX, bool flipY,
                                      float rotation) = 0;
    // The angle that lays an object against a slope next to it, -1 for none.
    virtual float rotationForSlopeNearObject(objects::GameObject* object) = 0;
    virtual int getGroupIDFilter() const = 0;
    virtual void setGroupIDFilter(int filter) = 0;

    // --- undo --------------------------------------------------------------
    // Undo records are the layer's; the interface only makes and files them.
    virtual engine::Ref<engine::Object> createTransformRecord(const ObjectPtrs& objects) = 0;
    virtual engine::Ref<engine::Object> createSelectionRecord(const ObjectPtrs& objects, bool linked) = 0;
    virtual engine::Ref<engine::Object> createPasteRecord(const ObjectPtrs& objects) = 0;
    virtual engine::Ref<engine::Object> createDeleteRecord(const ObjectPtrs& objects) = 0;
    virtual void addToUndoList(engine::Object* record, bool keepRedo) = 0;
    virtual void undoLastAction() = 0;
    virtual void redoLastAction() = 0;
    virtual bool hasUndo() const = 0;
    virtual bool hasRedo() const = 0;

    // --- grid and time line ------------------------------------------------
    virtual void setActiveGridNodeSize(float size) {}
    // The grid draws over the objects, or behind them.
    virtual void setGridOnTop(bool onTop) {}
    virtual bool getTimeNeedsUpdate() { return false; }
    virtual void updateTimeMarkers() {}
    virtual float timeForXPos(float x) { return x / state::unitsPerSecond(state::SpeedIndex::Normal); }
    virtual void addToSpeedObjects(objects::GameObject*) {}
    virtual void removeFromSpeedObjects(objects::GameObject*) {}
    // The bands of checked flying portals.
    virtual void addToGuides(objects::GameObject*) {}
    virtual void removeFromGuides(objects::GameObject*) {}
    // Where the song starts, in seconds, for the level's own start.
    virtual float getSongOffset() const { return 0; }
    virtual int getNextFreeGroupID() { return 1; }

    // --- playtest ----------------------------------------------------------
    virtual PlaytestState getPlaytestState() const = 0;
    virtual void onPlaytest() = 0;
    virtual void onPausePlaytest() = 0;
    virtual void onResumePlaytest() = 0;
    virtual void onStopPlaytest() = 0;
    virtual void pushButton(int button, bool player1) = 0;
    virtual void releaseButton(int button, bool player1) = 0;
    virtual bool getDualMode() const { return false; }

    // --- the interface -----------------------------------------------------
    // The interface installs itself for the layer's calls back; null uninstalls.
    virtual void setUIHost(EditorUIHost* ui) {}

    // --- the level record --------------------------------------------------
    virtual state::ZVGameLevel* getLevel() = 0;
    virtual std::string getLevelString() = 0;
    // Writes the level and its summary into the record and saves the own levels.
    virtual void saveLevel() = 0;
    virtual void removeAllObjects() = 0;
    // The editor is being left (saved, or given up): nothing more is kept from it.
    virtual void markLeaving() {}
    virtual void toggleGround(bool on) {}
    virtual void updateEditorMode() {}
    virtual void resetUnusedColorChannels() {}
    virtual float lastObjectX() const = 0;
};

}  // namespace editor
