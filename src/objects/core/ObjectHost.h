#pragma once
// What an object asks of the live play layer, its effect runtime and the
// editor layer. The later folders implement these; an object finds them
// through the game manager's current layers by a cast, so this folder
// includes nothing of theirs. Every call is optional for the object: without
// a host the step does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "platform/toolbox/HSVValue.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace ui {
class CircleWave;
}  // namespace ui

namespace state {
class ZVGameLevel;
}  // namespace state

namespace objects {

struct TriggerSettings;

class GameObject;

// The batch nodes the layers draw objects in.
class ObjectBatchHost {
  public:
    virtual ~ObjectBatchHost() = default;
    // The batch of a z layer, blending and parent mode (0 plain, 1 second
    // batch, 2 text, 3 fire, 4 trigger label, 5 glow).
    virtual engine::Node* parentForZLayer(int zLayer, bool blend, int parentMode) = 0;
    // Whether a channel draws additively.
    virtual bool shouldBlend(int channel) = 0;
};

// The colour and group state of the effect runtime.
class ObjectEffectHost {
  public:
    virtual ~ObjectEffectHost() = default;
    // The node carrying a channel's current colour and opacity; null for none.
    virtual engine::Node* getColorSprite(int channel) = 0;
    virtual engine::Color3B colorForEffect(engine::Color3B base, const platform::HSVValue& hsv) = 0;
    virtual engine::Color3B colorForGroupID(int group, engine::Color3B color, bool mainPart) = 0;
    virtual float opacityModForGroup(int group) = 0;
    virtual void createMoveCommand(const TriggerSettings& move) = 0;
    virtual void runPulseEffect(int target, bool targetIsGroup, float fadeIn, float hold, float fadeOut,
                                int pulseType, engine::Color3B color, const platform::HSVValue& hsv,
                                int copyColor, bool mainOnly, bool detailOnly) = 0;
    virtual void runOpacityActionOnGroup(int group, float duration, float opacity) = 0;
};

// The play layer, as objects and triggers reach it.
class ObjectPlayHost : public ObjectBatchHost {
  public:
    virtual ObjectEffectHost* effects() = 0;
    virtual bool hasUniqueCoin(GameObject* coin) = 0;
    virtual engine::ParticleSystem* createParticle(int kind, std::string_view plist, int tag,
                                                   int positionType) = 0;
    virtual std::string getParticleKey(int kind, std::string_view plist, int tag, int positionType) = 0;
    virtual void registerStateObject(GameObject* object) = 0;
    virtual void unregisterStateObject(GameObject* object) = 0;
    virtual void updateTimeMod(float speed, bool instant) = 0;
    virtual void addToSpeedObjects(GameObject* portal) = 0;
    // Trigger hooks.
    virtual void setActiveEnterEffect(int effect) = 0;
    virtual void updateColor(engine::Color3B color, float duration, int channel, bool blend, float opacity,
                             const platform::HSVValue& hsv, int copyColor, bool copyOpacity) = 0;
    virtual void toggleGhostEffect(bool on) = 0;
    virtual void toggleGroup(int group, bool enable) = 0;
    virtual void spawnGroup(int group, float delay) = 0;
};

// What the objects' own effects ask of the live play layer: where their
// flashes, waves, bursts and flying pieces go, the pooled particles lent to
// objects while they are on screen, and the end of the level. Every call has
// a default that does nothing, so a play layer takes these on one at a time;
// an object without this host skips the step.
class ObjectSceneHost {
  public:
    virtual ~ObjectSceneHost() = default;
    // The layer that holds the batches; flashes and waves are added to it.
    virtual engine::Node* getGameLayer() const { return nullptr; }
    // The main object batch, the player batch and the additive batch.
    virtual engine::Node* getBatchNode() const { return nullptr; }
    virtual engine::Node* getBatchNodePlayer() const { return nullptr; }
    virtual engine::Node* getBatchNodeAdd() const { return nullptr; }
    // Every object's own endless action, kept by the layer; null for none.
    virtual std::vector<engine::Ref<engine::Action>>* getBigActionContainer() { return nullptr; }
    // The level record being played (the user coins read its coin state).
    virtual const state::ZVGameLevel* playedLevel() const { return nullptr; }
    // Keeps a wave that an object added to the game layer; the layer becomes
    // its delegate and forgets it when it removes itself.
    virtual void addCircle(ui::CircleWave* wave) {}
    // The last free particle of a pool, placed in the particle layer and
    // shown; null when the pool has none.
    virtual engine::ParticleSystem* claimParticle(const std::string& key) { return nullptr; }
    // Hides a lent particle and gives it back to its pool.
    virtual void unclaimParticle(const std::string& key, engine::ParticleSystem* particle) {}
    // A one-off burst that removes itself; null in performance mode or near
    // an earlier burst of the same list.
    virtual engine::ParticleSystem* spawnParticle(std::string_view plist, int z, int positionType,
                                                  engine::Vec2 point) {
        return nullptr;
    }
    // Player 1 and the camera, as the end portal reads them.
    virtual bool isPlayer1Dead() { return false; }
    virtual bool isPlayer1Flying() { return false; }
    virtual engine::Vec2 getCameraPosition() { return {}; }
    virtual engine::Color3B getPlayer1GlowColor() { return {255, 255, 255}; }
    // The end portal was reached.
    virtual void setEndTriggered(bool triggered) {}
    virtual void disableMenu() {}
    virtual void playEndAnimationToPos(engine::Vec2 target) {}
};

// The editor layer, as objects reach it.
class ObjectEditorHost : public ObjectBatchHost {};

// The current hosts, found through the game manager's live layers.
ObjectPlayHost* currentPlayHost();
ObjectEditorHost* currentEditorHost();
ObjectSceneHost* currentSceneHost();

}  // namespace objects
