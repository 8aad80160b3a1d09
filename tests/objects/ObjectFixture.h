/*
 * Gives the object tests a play layer that records requests and a shared game manager in a known
 * state. Objects reach the host through its three interfaces; many requests become a line of text
 * in one list, and questions are answered from public fields a test sets beforehand. Setup leaves
 * the manager with no play layer, so a test that needs the host must hand it over itself, and
 * teardown takes it away again before the release pool is drained.
 */
#pragma once
// Object tests: objects made outside the editor and without a play layer,
// a recording play host for triggers, and a fresh missing-resource record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/MissingResources.h"
#include "engine/base/Object.h"
#include "engine/nodes/Node.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectHost.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"

namespace objecttest {

// A play layer that writes down what objects ask of it.
class RecordingPlayHost : public engine::Node,
                          public objects::ObjectPlayHost,
                          public objects::ObjectEffectHost,
                          public objects::ObjectSceneHost {
  public:
    // Lines stand in the order the calls arrived. Their exact wording is what a test has to match,
    // so changing a format string below changes the expected texts too.
    std::vector<std::string> calls;
    // Answers for whichever coin asks, since the query ignores the object it is given.
    bool coinCollected = false;
    bool playerDead = false, playerFlying = false;
    engine::Vec2 camera;
    // The layers effects go in; a lent particle stands ready in `pooled`.
    engine::Ref<engine::Node> gameLayer = engine::Node::create();
    engine::Ref<engine::Node> batch = engine::Node::create();
    engine::Ref<engine::Node> playerBatch = engine::Node::create();
    engine::Ref<engine::Node> additiveBatch = engine::Node::create();
    // Null until a test fills it, and a claim then hands out null as well.
    engine::Ref<engine::ParticleSystem> pooled;

    // Also null by default, so objects that ask for the played level find none unless a test sets
    // one.
    engine::Ref<state::ZVGameLevel> level;

    engine::Node* getGameLayer() const override { return gameLayer.get(); }
    engine::Node* getBatchNode() const override { return batch.get(); }
    engine::Node* getBatchNodePlayer() const override { return playerBatch.get(); }
    engine::Node* getBatchNodeAdd() const override { return additiveBatch.get(); }
    const state::ZVGameLevel* playedLevel() const override { return level.get(); }
    // Holds references, so actions put here stay alive until the list is cleared or the host goes.
    std::vector<engine::Ref<engine::Action>> objectActions;
    std::vector<engine::Ref<engine::Action>>* getBigActionContainer() override { return &objectActions; }
    void addCircle(ui::CircleWave*) override { calls.push_back("circle"); }
    // The key is logged but does not choose the particle: two claims under different keys get the
    // same one.
    engine::ParticleSystem* claimParticle(const std::string& key) override {
        calls.push_back("claim " + key);
        return pooled.get();
    }
    void unclaimParticle(const std::string& key, engine::ParticleSystem*) override {
        calls.push_back("unclaim " + key);
    }
    // The unnamed number is left out of the log. The null result means a caller has no particle to
    // set up further.
    engine::ParticleSystem* spawnParticle(std::string_view plist, int z, int, engine::Vec2 at) override {
        calls.push_back(fmt::format("burst {} {} at {},{}", plist, z, at.x, at.y));
        return nullptr;
    }
    bool isPlayer1Dead() override { return playerDead; }
    bool isPlayer1Flying() override { return playerFlying; }
    engine::Vec2 getCameraPosition() override { return camera; }
    // A bool is written as a word, so switching on gives "end true".
    void setEndTriggered(bool on) override { calls.push_back(fmt::format("end {}", on)); }
    void disableMenu() override { calls.push_back("disable menu"); }
    void playEndAnimationToPos(engine::Vec2 p) override {
        calls.push_back(fmt::format("end at {},{}", p.x, p.y));
    }

    engine::Node* parentForZLayer(int, bool, int) override { return nullptr; }
    bool shouldBlend(int) override { return false; }
    // Effects go to this same object, so trigger calls and effect calls share one list and their
    // relative order can be checked.
    objects::ObjectEffectHost* effects() override { return this; }
    bool hasUniqueCoin(objects::GameObject*) override { return coinCollected; }
    engine::ParticleSystem* createParticle(int kind, std::string_view plist, int tag, int) override {
        calls.push_back(fmt::format("particle {} {} {}", kind, plist, tag));
        return nullptr;
    }
    // The key joins kind and plist and ignores the last two numbers: kind 2 with "a.plist" gives
    // "2a.plist" whatever they are.
    std::string getParticleKey(int kind, std::string_view plist, int, int) override {
        return fmt::format("{}{}", kind, plist);
    }
    void registerStateObject(objects::GameObject*) override {}
    void unregisterStateObject(objects::GameObject*) override {}
    void updateTimeMod(float speed, bool) override { calls.push_back(fmt::format("speed {}", speed)); }
    void addToSpeedObjects(objects::GameObject*) override {}
    void setActiveEnterEffect(int e) override { calls.push_back(fmt::format("enter {}", e)); }
    // The HSV value and the last flag are not logged, so a test cannot see them through this line.
    void updateColor(engine::Color3B c, float d, int channel, bool blend, float opacity,
                     const platform::HSVValue&, int copy, bool) override {
        calls.push_back(fmt::format("color {} {},{},{} {} {} {} copy {}", channel, c.r, c.g, c.b, d, blend,
                                    opacity, copy));
    }
    void toggleGhostEffect(bool on) override { calls.push_back(fmt::format("ghost {}", on)); }
    void toggleGroup(int g, bool on) override { calls.push_back(fmt::format("toggle {} {}", g, on)); }
    void spawnGroup(int g, float delay) override { calls.push_back(fmt::format("spawn {} {}", g, delay)); }

    engine::Node* getColorSprite(int) override { return nullptr; }
    // Colours come back unchanged here and in the group query below, which keeps expected colours
    // equal to the ones a test put in.
    engine::Color3B colorForEffect(engine::Color3B c, const platform::HSVValue&) override { return c; }
    engine::Color3B colorForGroupID(int, engine::Color3B c, bool) override { return c; }
    // Groups 3 and 5 are half faded and the rest opaque. An object in both shows how factors
    // combine: a product gives 0.25, a minimum 0.5.
    float opacityModForGroup(int g) override { return g == 3 || g == 5 ? 0.5f : 1; }
    void createMoveCommand(const objects::TriggerSettings& s) override {
        calls.push_back(fmt::format("move {} {},{} {} {}", s.targetID, s.moveCommandPos.x, s.moveCommandPos.y,
                                    s.effectDuration, s.moveCommandEasing));
    }
    // Target, group flag and type are logged; the three times, the colours and the remaining flags
    // are dropped.
    void runPulseEffect(int t, bool group, float, float, float, int type, engine::Color3B,
                        const platform::HSVValue&, int, bool, bool) override {
        calls.push_back(fmt::format("pulse {} {} {}", t, group, type));
    }
    void runOpacityActionOnGroup(int g, float d, float o) override {
        calls.push_back(fmt::format("alpha {} {} {}", g, d, o));
    }
};

class ObjectTest : public ::testing::Test {
  protected:
    // The manager and the missing-resource names are shared by all tests in the process, so what
    // an earlier test left there is wiped first.
    void SetUp() override {
        engine::MissingResources::clear();
        gm()->setEditMode(false);
        gm()->setPerformanceMode(false);
        gm()->setPlayLayer(nullptr);
    }
    // The play layer is detached before the drain, so objects released by it no longer find a host
    // through the manager. Performance mode is left as it is, because setup resets it.
    void TearDown() override {
        gm()->setPlayLayer(nullptr);
        gm()->setEditMode(false);
        engine::ReleasePool::get().drain();
    }
    static state::GameManager* gm() { return state::GameManager::sharedState(); }
    static std::vector<std::string> missing() { return engine::MissingResources::names(); }

    // A held object read from a save string (null stays null).
    engine::Ref<objects::GameObject> load(std::string_view text) {
        // Returning a Ref lets a test keep the object while it drains the release pool between
        // rounds.
        return objects::GameObject::objectFromString(text);
    }
};

}  // namespace objecttest
