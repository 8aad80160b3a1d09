#pragma once
// Editor interface tests: a director over a window of a chosen size, the
// game's sheets and fonts, a fresh game state, and a small stand-in editor
// layer that keeps its objects in a list and its undo steps as snapshots.
// Touches and keys go through the engine's dispatchers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "editor/ui/EditorLayerHost.h"
#include "editor/ui/EditorUI.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/core/GameObject.h"
#include "platform/files/ContentManager.h"
#include "platform/files/FileOperation.h"
#include "platform/toolbox/Random.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "support/TempDir.h"
#include "ui/popups/ZVOptionsLayer.h"

namespace editoruitest {

using editor::ObjectPtrs;
using objects::GameObject;

// One undo step: what puts the level back, and what does it again.
class FakeRecord : public engine::Object {
  public:
    std::function<void()> undo, redo;
    int command = 0;
    bool init() { return true; }
};

class FakeEditorLayer : public editor::EditorLayerHost {
  public:
    explicit FakeEditorLayer(engine::Node* parent) {
        objectLayer_ = engine::Layer::create();
        parent->addChild(objectLayer_.get());
    }
    ~FakeEditorLayer() override {
        for (auto& o : objects_) o->removeFromParentAndCleanup(true);
    }
    editor::EditorUI* ui = nullptr;
    std::vector<engine::Ref<GameObject>> objects_;
    std::vector<engine::Ref<FakeRecord>> undo_, redo_;
    editor::PlaytestState playtest = editor::PlaytestState::Off;
    int pushes = 0, releases = 0, groupFilter = -1;
    bool dontApplyFilter = false;
    engine::Ref<state::ZVGameLevel> level;

    engine::Node* getObjectLayer() override { return objectLayer_.get(); }
    int getSectionCount() const override { return 0; }
    void add(GameObject* obj) {
        objects_.emplace_back(obj);
        if (!obj->getParent()) objectLayer_->addChild(obj);
    }
    void take(GameObject* obj) {
        obj->removeFromParentAndCleanup(false);
        objects_.erase(
            std::remove_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == obj; }),
            objects_.end());
    }
    GameObject* createObject(int key, engine::Vec2 p, bool noUndo) override {
        GameObject* obj = GameObject::createWithKey(key);
        if (!obj) return nullptr;
        obj->customSetup();
        obj->setPosition(p);
        obj->updateStartValues();
        add(obj);
        if (!noUndo) {
            engine::Ref<GameObject> keep(obj);
            record(
                1, [this, keep] { take(keep.get()); }, [this, keep] { add(keep.get()); });
        }
        return obj;
    }
    void removeObject(GameObject* obj, bool noUndo) override {
        engine::Ref<GameObject> keep(obj);
        take(obj);
        if (!noUndo)
            record(
                1, [this, keep] { add(keep.get()); }, [this, keep] { take(keep.get()); });
    }
    ObjectPtrs createObjectsFromString(std::string_view s, bool) override {
        ObjectPtrs out;
        std::size_t start = 0;
        while (start < s.size()) {
            std::size_t end = s.find(';', start);
            if (end == std::string_view::npos) end = s.size();
            if (end > start)
                if (GameObject* obj = GameObject::objectFromString(s.substr(start, end - start))) {
                    add(obj);
                    out.push_back(obj);
                }
            start = end + 1;
        }
        return out;
    }
    void removeAllObjectsOfType(int key) override {
        for (GameObject* o : getAllObjects())
            if (o->getObjectKey() == key) take(o);
    }
    int getObjectCount() const override { return static_cast<int>(objects_.size()) + extraCount; }
    int extraCount = 0;
    int getCoinCount() const override { return 0; }
    ObjectPtrs getAllObjects() const override {
        ObjectPtrs out;
        for (auto& o : objects_) out.push_back(o.get());
        return out;
    }
    void reorderObjectSection(GameObject*) override {}
    void setDontApplyLayerFilter(bool d) override { dontApplyFilter = d; }
    ObjectPtrs objectsAtPosition(engine::Vec2 p) override {
        ObjectPtrs out;
        for (auto& o : objects_) {
            o->setObjectRectDirty(true);
            if (o->getObjectRect().containsPoint(p)) out.push_back(o.get());
        }
        return out;
    }
    GameObject* objectAtPosition(engine::Vec2 p) override {
        ObjectPtrs at = objectsAtPosition(p);
        return at.empty() ? nullptr : at.back();
    }
    ObjectPtrs objectsInRect(engine::Rect r, bool) override {
        ObjectPtrs out;
        for (auto& o : objects_) {
            o->setObjectRectDirty(true);
            if (o->getObjectRect().intersectsRect(r)) out.push_back(o.get());
        }
        return out;
    }
    bool typeExistsAtPosition(int key, engine::Vec2 p, bool fx, bool fy, float rot) override {
        return std::any_of(objects_.begin(), objects_.end(), [&](auto& o) {
            return o->getObjectKey() == key && o->getPosition() == p && o->isFlipX() == fx &&
                   o->isFlipY() == fy && o->getRotation() == rot;
        });
    }
    float rotationForSlopeNearObject(GameObject*) override { return -1; }
    int getGroupIDFilter() const override { return groupFilter; }
    void setGroupIDFilter(int f) override { groupFilter = f; }

    struct Pose {
        engine::Ref<GameObject> obj;
        engine::Vec2 pos;
        float rotation, scale;
        bool fx, fy;
    };
    static std::vector<Pose> poses(const ObjectPtrs& objs) {
        std::vector<Pose> out;
        for (GameObject* o : objs)
            out.push_back({engine::Ref<GameObject>(o), o->getPosition(), o->getRotation(),
                           o->getCustomScale(), o->isFlipX(), o->isFlipY()});
        return out;
    }
    static void apply(const std::vector<Pose>& ps) {
        for (const Pose& p : ps) {
            p.obj->setPosition(p.pos);
            p.obj->setRotation(p.rotation);
            p.obj->updateCustomScale(p.scale);
            p.obj->setFlipX(p.fx);
            p.obj->setFlipY(p.fy);
        }
    }
    engine::Ref<engine::Object> makeRecord(int command, std::function<void()> undo,
                                           std::function<void()> redo) {
        engine::Ref<FakeRecord> r(engine::create<FakeRecord>());
        r->command = command;
        r->undo = std::move(undo);
        r->redo = std::move(redo);
        return engine::Ref<engine::Object>(r.get());
    }
    void record(int command, std::function<void()> undo, std::function<void()> redo) {
        addToUndoList(makeRecord(command, std::move(undo), std::move(redo)).get(), false);
    }
    engine::Ref<engine::Object> createTransformRecord(const ObjectPtrs& objs) override {
        auto before = std::make_shared<std::vector<Pose>>(poses(objs));
        auto after = std::make_shared<std::vector<Pose>>();
        ObjectPtrs list = objs;
        return makeRecord(
            5,
            [before, after, list] {
                *after = poses(list);
                apply(*before);
            },
            [after] { apply(*after); });
    }
    engine::Ref<engine::Object> createSelectionRecord(const ObjectPtrs&, bool) override {
        return makeRecord(
            6, [] {}, [] {});
    }
    engine::Ref<engine::Object> createPasteRecord(const ObjectPtrs& objs) override {
        std::vector<engine::Ref<GameObject>> keep(objs.begin(), objs.end());
        return makeRecord(
            3,
            [this, keep] {
                for (auto& o : keep) take(o.get());
            },
            [this, keep] {
                for (auto& o : keep) add(o.get());
            });
    }
    engine::Ref<engine::Object> createDeleteRecord(const ObjectPtrs& objs) override {
        std::vector<engine::Ref<GameObject>> keep(objs.begin(), objs.end());
        return makeRecord(
            4,
            [this, keep] {
                for (auto& o : keep) add(o.get());
            },
            [this, keep] {
                for (auto& o : keep) take(o.get());
            });
    }
    void addToUndoList(engine::Object* record, bool) override {
        undo_.emplace_back(static_cast<FakeRecord*>(record));
        redo_.clear();
    }
    void undoLastAction() override {
        if (undo_.empty()) return;
        auto r = undo_.back();
        undo_.pop_back();
        r->undo();
        redo_.push_back(r);
    }
    void redoLastAction() override {
        if (redo_.empty()) return;
        auto r = redo_.back();
        redo_.pop_back();
        r->redo();
        undo_.push_back(r);
    }
    bool hasUndo() const override { return !undo_.empty(); }
    bool hasRedo() const override { return !redo_.empty(); }
    editor::PlaytestState getPlaytestState() const override { return playtest; }
    void onPlaytest() override { playtest = editor::PlaytestState::Running; }
    void onPausePlaytest() override { playtest = editor::PlaytestState::Paused; }
    void onResumePlaytest() override { playtest = editor::PlaytestState::Running; }
    void onStopPlaytest() override { playtest = editor::PlaytestState::Off; }
    void pushButton(int, bool) override { ++pushes; }
    void releaseButton(int, bool) override { ++releases; }
    state::ZVGameLevel* getLevel() override { return level.get(); }
    std::string getLevelString() override {
        std::string s = "kS38,0;";
        for (auto& o : objects_) s += o->getSaveString() + ";";
        return s;
    }
    void saveLevel() override { ++saves; }
    int saves = 0;
    void removeAllObjects() override {
        for (GameObject* o : getAllObjects()) take(o);
    }
    float lastObjectX() const override {
        float x = 0;
        for (auto& o : objects_) x = std::max(x, o->getPositionX());
        return x;
    }

  private:
    engine::Ref<engine::Layer> objectLayer_;
};

inline std::string resourceFolder() {
    const char* env = std::getenv("ZV_RESOURCES");
    return env && *env ? std::string(env) : std::string("resources");
}

class EditorUITest : public ::testing::Test {
  protected:
    void SetUp() override { setUpEditor({480, 320}); }
    void setUpEditor(engine::Size window) {
        std::string resources = resourceFolder();
        engine::FileUtils::get()->setSearchPaths({resources + "/"});
        platform::FileOperation::setFilePath(folder_.path().string());
        platform::FileOperation::setResourcePath(resources + "/");
        platform::ContentManager::sharedManager()->clearCache();
        platform::seedRandom(7);
        state::GameServices::get() = {};
        for (const char* sheet :
             {"ZV_GameSheet.plist", "ZV_GameSheet02.plist", "ZV_GameSheet03.plist", "FireSheet_01.plist"})
            engine::SpriteFrameCache::get()->addSpriteFramesWithFile(sheet);
        director()->reset();
        director()->setFixedDeltaTime(1.0f / 60);
        director()->setFrameSize(window);
        director()->setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
        // The visible edges follow the window, as the game's start sets them.
        director()->updateScreenScale(window);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(-500);
        engine::MissingResources::clear();
        ui::ZVOptionsLayer::setVariableAccess(
            [](std::string_view key) { return state::GameManager::sharedState()->getGameVariable(key); },
            [](std::string_view key) { state::GameManager::sharedState()->toggleGameVariable(key); });
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
    }
    void openEditor() {
        layer_ = std::make_unique<FakeEditorLayer>(scene_);
        layer_->level = state::ZVGameLevel::create();
        ui_ = editor::EditorUI::create(layer_.get());
        ASSERT_NE(ui_, nullptr);
        layer_->ui = ui_;
        scene_->addChild(ui_, 100);
        frames(1);
    }
    void TearDown() override {
        if (ui_) ui_->removeFromParentAndCleanup(true);
        ui_ = nullptr;
        layer_.reset();
        director()->reset();
        director()->setFixedDeltaTime(0);
        dispatcher().setForcePrio(false);
        dispatcher().setTargetPrio(0);
        state::GameManager::resetSharedState();
        state::LocalLevelManager::resetSharedState();
        engine::ReleasePool::get().drain();
        platform::FileOperation::setFilePath("");
        platform::FileOperation::setResourcePath("");
        platform::ContentManager::sharedManager()->clearCache();
    }
    static engine::Director* director() { return engine::Director::get(); }
    static engine::TouchDispatcher& dispatcher() { return director()->getTouchDispatcher(); }
    static state::GameManager* game() { return state::GameManager::sharedState(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    void tap(engine::Vec2 p, int id = 1) {
        dispatcher().touchesBegan({{id, p}});
        frames(1);
        dispatcher().touchesEnded({{id, p}});
        frames(1);
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 6, int id = 1) {
        dispatcher().touchesBegan({{id, from}});
        for (int i = 1; i <= steps; ++i)
            dispatcher().touchesMoved({{id, from + (to - from) * (static_cast<float>(i) / steps)}});
        dispatcher().touchesEnded({{id, to}});
        frames(1);
    }
    void key(int code, bool shift = false, bool control = false, bool alt = false) {
        director()->getKeyboardDispatcher().updateModifierKeys(shift, control, alt, false);
        director()->dispatchKey(code, true);
        director()->dispatchKey(code, false);
        director()->getKeyboardDispatcher().updateModifierKeys(false, false, false, false);
        frames(1);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void tapNode(const engine::Node* node) { tap(centreOf(node)); }
    // The screen point of a level point.
    engine::Vec2 onScreen(engine::Vec2 level) const { return ui_->screenPoint(level); }

    testsupport::TempDir folder_;
    engine::Scene* scene_ = nullptr;
    std::unique_ptr<FakeEditorLayer> layer_;
    editor::EditorUI* ui_ = nullptr;
};

}  // namespace editoruitest
