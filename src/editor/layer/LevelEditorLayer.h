#pragma once
// The scene layer of the level editor: a front over the parts that keep the
// level being edited. The sections file objects by x; the registry keeps
// every object, the trigger lists, groups and coins; the undo history
// reverses edits; the queries answer hit tests and hand out free ids; the
// playtest runs the level with the play layer's player and effect runtime;
// the visibility pass and the toggle preview show what is near the view;
// the grid layer draws guides and owns the time line. The editor interface
// is its child and does all input through the operations below, which it
// reaches through the bridge.

#include <memory>
#include <string>
#include <string_view>

#include "editor/layer/EditorLayerBridge.h"
#include "editor/layer/EditorUIHost.h"
#include "editor/layer/drawing/DrawGridLayer.h"
#include "editor/layer/playtest/EditorPlaytest.h"
#include "editor/layer/preview/EditorVisibility.h"
#include "editor/layer/queries/EditorQueries.h"
#include "editor/layer/registry/ObjectRegistry.h"
#include "editor/layer/sections/EditorSections.h"
#include "editor/layer/undo/UndoHistory.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/layer/ZVBaseGameLayer.h"
#include "state/levels/ZVGameLevel.h"

namespace engine {
class DrawNode;
class Scene;
}  // namespace engine

namespace editor {

class EditorUI;

// The scene object type of the editor scene.
inline constexpr int kEditorSceneType = 6;
// Counted objects a level may hold (start positions do not count).
inline constexpr int kMaxObjects = 30000;
inline constexpr int kMaxUserCoins = 3;

enum class PlayerState : int { Editing = 0, Playtesting = 1, Paused = 2 };

class LevelEditorLayer : public gameplay::ZVBaseGameLayer,
                         public objects::ObjectEditorHost,
                         public UndoTarget {
  public:
    static engine::Scene* scene(state::ZVGameLevel* level);
    static LevelEditorLayer* create(state::ZVGameLevel* level);
    using gameplay::ZVBaseGameLayer::init;
    bool init(state::ZVGameLevel* level);
    ~LevelEditorLayer() override;

    // The interface installs itself; null restores the silent default.
    void setUIHost(EditorUIHost* host) { ui_ = host ? host : &nullUI_; }
    EditorUIHost& ui() override { return *ui_; }
    // The editor interface this layer made, or null once it is gone.
    EditorUI* getUILayer() const;
    // The layer's operations as the interface sees them.
    EditorLayerHost& interfaceHost() { return bridge_; }

    // --- objects
    objects::GameObject* createObject(int key, engine::Vec2 position, bool noUndo);
    objects::GameObject* addObjectFromString(std::string_view text);
    void removeObject(objects::GameObject* object, bool noUndo);
    void removeAllObjectsOfType(int key);
    void removeAllObjects();
    // Told by the interface after it moved, turned or scaled an object.
    void objectMoved(objects::GameObject* object);
    void addToSection(objects::GameObject* object);
    void removeObjectFromSection(objects::GameObject* object);
    void reorderObjectSection(objects::GameObject* object);
    void addSpecial(objects::GameObject* object);
    void removeSpecial(objects::GameObject* object);
    const ObjectList& getAllObjects() const { return registry_.all(); }
    float getLastObjectX() const;
    int getSectionCount() const { return sections_.getSectionCount(); }
    const EditorSections& sections() const { return sections_; }
    // A move trigger, or the test's end, carried the object: it is refiled
    // when its column changed, and hidden and listed for the visibility pass
    // when that took it out of the visible window.
    void refileMoved(objects::GameObject* object);
    ObjectRegistry& registry() { return registry_; }
    void dirtifyTriggers();

    // --- level string
    std::string getLevelString();
    void createObjectsFromSetup(std::string_view levelString);
    // Objects of a copy string; empty when the string is empty.
    ObjectList createObjectsFromString(std::string_view text, bool noUndo);
    const std::string& getOldLevelString() const { return oldLevelString_; }
    // Writes the level into its record: string, length, counts (the pause screen's save).
    void saveLevel();
    // Before the game goes to the background (and may be ended there): a running test stops and
    // the level as it stands goes into its record, so no edit is lost.
    void keepWork();
    // Set once the player saved and leaves, or leaves without saving; keepWork then does nothing.
    void markLeaving() { leaving_ = true; }

    // --- undo
    void addToUndoList(UndoObject* record, bool keepRedo) { undo_.addToUndoList(record, keepRedo); }
    void addToRedoList(UndoObject* record) { undo_.addToRedoList(record); }
    bool hasAction(bool undo) const { return undo_.hasAction(undo); }
    void undoLastAction() { undo_.undoLastAction(); }
    void redoLastAction() { undo_.redoLastAction(); }
    UndoHistory& undoHistory() { return undo_; }

    // --- queries, groups and ids
    EditorQueries& queries() { return queries_; }
    engine::Rect getObjectRect(objects::GameObject* o, bool ignoreRotation) {
        return queries_.getObjectRect(o, ignoreRotation);
    }
    ObjectList objectsInRect(const engine::Rect& r, bool ignoreFilter) {
        return queries_.objectsInRect(r, ignoreFilter);
    }
    ObjectList objectsAtPosition(engine::Vec2 p) { return queries_.objectsAtPosition(p); }
    objects::GameObject* objectAtPosition(engine::Vec2 p) { return queries_.objectAtPosition(p); }
    bool typeExistsAtPosition(int key, engine::Vec2 p, bool flipX, bool flipY, float rotation) {
        return queries_.typeExistsAtPosition(key, p, flipX, flipY, rotation);
    }
    float rotationForSlopeNearObject(objects::GameObject* o) {
        return queries_.rotationForSlopeNearObject(o);
    }
    static engine::Vec2 getGridPos(engine::Vec2 p) { return p / 30.0f; }
    bool validGroup(const objects::GameObject* o) const { return queries_.validGroup(o); }
    const std::vector<objects::GameObject*>& getGroup(int id) const { return registry_.getGroup(id); }
    void addToGroup(objects::GameObject* o, int id) { registry_.addToGroup(o, id); }
    void removeFromGroup(objects::GameObject* o, int id) { registry_.removeFromGroup(o, id); }
    void recreateGroups() { registry_.recreateGroups(); }
    int getNextFreeGroupID() { return queries_.getNextFreeGroupID(); }
    int getNextColorChannel() { return queries_.getNextColorChannel(); }
    void resetUnusedColorChannels() { queries_.resetUnusedColorChannels(); }
    void copyObjectState(objects::GameObject* o) { queries_.copyObjectState(o); }
    bool canPasteState() const { return queries_.canPasteState(); }
    void pasteColorState(objects::GameObject* o, const ObjectList& list) {
        queries_.pasteColorState(o, list);
    }
    void pasteAtributeState(objects::GameObject* o, const ObjectList& list) {
        queries_.pasteAtributeState(o, list);
    }
    int getGroupIDFilter() const { return layerFilter_; }
    void setGroupIDFilter(int filter) { layerFilter_ = filter; }
    bool getDontApplyLayerFilter() const { return dontApplyLayerFilter_; }
    void setDontApplyLayerFilter(bool b) { dontApplyLayerFilter_ = b; }

    // --- playtest
    EditorPlaytest& playtest() { return playtest_; }
    void onPlaytest() { playtest_.onPlaytest(); }
    void onPausePlaytest() { playtest_.onPausePlaytest(); }
    void onResumePlaytest() { playtest_.onResumePlaytest(); }
    void onStopPlaytest() { playtest_.onStopPlaytest(); }
    void pushButton(int button, bool side) { playtest_.pushButton(button, side); }
    void releaseButton(int button, bool side) { playtest_.releaseButton(button, side); }
    void update(float dt) override { playtest_.update(dt); }
    PlayerState getPlayerState() const { return playtest_.state(); }
    bool getDualMode() const { return playtest_.getDualMode(); }
    float getMinPortalY() const { return playtest_.band().min; }
    float getMaxPortalY() const { return playtest_.band().max; }
    double getClkTimer() const { return playtest_.getClkTimer(); }
    void flipGravity(gameplay::PlayerObject* p, bool flipped, bool instant) override {
        playtest_.flipGravity(p, flipped, instant);
    }

    // --- views and preview
    void updateVisibility(float dt) { visibility_.updateVisibility(); }
    // Puts the children of the level's twelve object and text batches in z order.
    void sortBatchnodeChildren(float dt);
    void updateGameObjects() { visibility_.updateGameObjects(); }
    void updateEditorMode();
    bool getPreviewMode() const { return previewMode_; }
    EditorVisibility& visibility() { return visibility_; }
    void toggleGrid(bool on);
    // The grid over the objects (z 9) or behind them (z -100).
    void setGridOnTop(bool onTop);
    void levelSettingsUpdated();

    // --- ground, background and the level font
    // Both are rebuilt from the level settings when the player picks other art.
    void createGroundLayer();
    void removeGroundLayer();
    void createBackground();
    void removeBackground();
    void toggleGround(bool on);
    void updateGround(float dt);
    void updateGroundWidth();
    // The background and ground in the colours the preview worked out.
    void showPreviewScenery();
    gameplay::ZVGroundLayer* getGroundLayer() const { return ground_.get(); }
    engine::Sprite* getBackground() const { return background_.get(); }
    // Stores the font in the settings and lays every text object out in it again.
    void updateLevelFont(int fontIndex);
    // Replaces a text object by one text object a letter and selects them.
    void breakApartTextObject(objects::GameObject* textObject);
    // The cross that marks where a playtest died.
    engine::Sprite* getDeathCross() const { return deathCross_.get(); }
    // The hit boxes of touch-triggered triggers and keys, drawn while that option is on.
    void updateTriggerBoxes();
    engine::DrawNode* getTriggerBoxes() const { return triggerBoxes_.get(); }

    // --- the base and object hooks
    float timeForXPos(float x) override { return grid_->timeForXPos(x); }
    engine::Node* parentForZLayer(int zLayer, bool blend, int parentMode) override {
        return ZVBaseGameLayer::parentForZLayer(zLayer, blend, parentMode);
    }
    bool shouldBlend(int channel) override;

    // --- state
    gameplay::ZVEffectManager& effects() { return effects_; }
    DrawGridLayer* getGridLayer() const { return grid_.get(); }
    state::ZVGameLevel* getLevel() const { return level_.get(); }
    int getObjectCount() const { return objectCount_; }
    void setObjectCount(int n) { objectCount_ = n; }
    int getCoinCount() const { return registry_.getCoinCount(); }
    int getLevelDistance() const { return levelDistance_; }
    objects::GameObject* getStartPosObject() const { return playtest_.startPosObject(); }

    // UndoTarget
    void restoreObject(objects::GameObject* object) override;
    void takeOutObject(objects::GameObject* object) override;
    void restoredTransform(objects::GameObject* object) override;

  private:
    void paintGroundInEditorColors();
    void addTriggerLabel(objects::GameObject* object);
    void setupTeleportExit(objects::GameObject* entry);

    engine::Ref<state::ZVGameLevel> level_;
    gameplay::ZVEffectManager effects_;
    EditorSections sections_;
    ObjectRegistry registry_;
    UndoHistory undo_{*this};
    EditorQueries queries_{*this};
    EditorPlaytest playtest_{*this};
    EditorVisibility visibility_{*this};
    engine::Ref<DrawGridLayer> grid_;
    engine::Ref<gameplay::ZVGroundLayer> ground_;
    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Sprite> deathCross_;
    engine::Ref<engine::DrawNode> triggerBoxes_;
    EditorUIHost nullUI_;
    EditorUIHost* ui_ = &nullUI_;
    EditorLayerBridge bridge_{*this};
    engine::Weak<EditorUI> editorUI_;
    std::string oldLevelString_;
    int objectCount_ = 0;
    int levelDistance_ = 0;
    int layerFilter_ = 0;
    bool dontApplyLayerFilter_ = false;
    bool loading_ = false;
    bool leaving_ = false;
    bool previewMode_ = false;
};

}  // namespace editor
