#pragma once
// The state of a placed object, grouped by what it is for. GameObject owns one
// of each and is the front the layers talk to.

#include <array>
#include <optional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/ParticleSystem.h"
#include "objects/hitbox/OBB2D.h"

namespace engine {
class Action;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace objects {

// Where the object was placed and how move triggers displaced it.
struct ObjectPlacement {
    engine::Vec2 startPos;
    engine::Vec2 tempOffset;
    engine::Vec2 lastPosition;
    bool lockTempOffsetX = false;
    float startRotation = 0;
    float startScaleX = 1, startScaleY = 1;
    bool startFlipX = false, startFlipY = false;
    bool flipX = false, flipY = false;
    int sectionIdx = 0;
    float spawnXPos = 0;
    bool didUpdateLastPosition = false, updateLastPos = false;
};

// Slope kind and surface of a slope object.
struct SlopeState {
    bool upSlope = false;
    int slopeType = 0;
    float slopeAngle = 0;
    bool damaging = false;
};

// The hit box and its caches.
struct ObjectBox {
    float width = 0, height = 0;  // before scale modifiers
    float scaleModX = 1, scaleModY = 1;
    float customScale = 1;
    engine::Vec2 rectOffset;
    engine::Vec2 boxOffset;
    bool boxOffsetDirty = true;
    float radius = 0;
    bool isRotated = false;
    bool isOriented = false;
    std::optional<OBB2D> orientedBox;
    engine::Rect objectRect, textureRect;
    bool objectRectDirty = true, orientedRectDirty = false, textureRectDirty = true;
    float fadeInPosOffset = 0;
    bool useCustomContentSize = false;
    bool useCustomEditorHitbox = false;
    engine::Size customHitBox;
    SlopeState slope;
};

// Group membership and the enable counter toggle triggers drive.
struct ObjectGroups {
    static constexpr int kMaxGroups = 10;
    static constexpr int kMaxGroupId = 1100;  // the group tables have one slot per id up to here
    std::array<int16_t, kMaxGroups> ids{};
    int groupCount = 0;
    int groupDisabledCount = 0;
    bool groupDisabled = false;
    bool isGroupParent = false;
    bool groupUpdated = false;
};

// Activation in play and what the player did to the object.
struct ObjectActivation {
    bool isActive = false;
    bool shouldHide = false;
    bool isDestroyed = false;
    bool forceTransparent = false;
    bool isInvisible = false;
    bool isStateObject = false;
    bool activatedByP1 = false, activatedByP2 = false;
    bool touchTriggered = false, spawnedByTrigger = false;
    bool poweredOn = false, stateVar = false;
    bool ignoreScreenCheck = false;
};

// What the editor keeps on the object.
struct EditorState {
    bool editorMode = false;  // set up while the editor was running
    int editorLayerID = 0, editorLayerID2 = 0;
    bool editorSelected = false;  // the portals' guide toggle
    bool wasSelected = false, isSelected = false;
    int editorSelectIdx = 0;
    engine::Vec2 storedPosition;
    float editorCustomScale = 1;
    int objectID = 0;
    bool showsTriggerLabel = false;
    bool needsReorder = false, needsUpdateColor = false;
};

// Frame animation driven by the shared clock.
struct AnimationState {
    bool hasSyncedAnimation = false;
    int syncedFrame = 0;
    float animationTimeOffset = 0;
    float animationPauseLength = 0;
    float animationPauseStart = 0;
    float animationTimeShift = 0;
    bool animationStartsPaused = false;
    float animationSpeed = 1;
};

// What the object runs and shows of its own while in play: its endless
// action (a turn, a bob, a coin's spin) and its particle.
struct ObjectEffects {
    static constexpr int kMyActionTag = 11;
    engine::Ref<engine::Action> myAction;
    bool hasMyAction = false;
    bool actionOnChild = false;  // the action runs on the child with tag 1
    engine::Ref<engine::ParticleSystem> particle;
    std::string particleKey;
    bool hasParticle = false;
    engine::Vec2 particleOffset;
};

// Draw order, fade exclusions and the look flags of the per-id set-up.
struct ObjectLook {
    int objectZ = 0;
    int zLayer = 5;
    int customZLayer = 0;
    int customObjectZ = 0;
    bool addToBatch2 = false;
    bool dontTransform = false;
    bool dontFade = false, dontApplyEffect = false, dontApplyFade = false, dontFadeTinted = false;
    bool customDontFade = false;
    bool isTintObject = false;
    bool invisibleMode = false;
    bool useSpecialLight = false;
    bool useAudioScale = false;
    bool customAudioScale = false;
    float minAudioScale = 0, maxAudioScale = 0;
    int enterEffect = 0;
    float enterAngle = 0;
    bool hasCustomChildren = false;
};

}  // namespace objects
