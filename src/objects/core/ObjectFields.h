#pragma once
// The state of a placed object, grouped by what it is for. GameObject owns one
// of each and is the front the layers talk to.

#include <array>
#include <cstdint>
#include <memory>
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

// A group of fields that most objects leave at their defaults, kept outside
// the object and made on its first change, so that the many plain blocks of a
// level pay one pointer for it. Reading a group never made gives the defaults.
template <class T>
class OutOfLine {
  public:
    const T& operator*() const { return p_ ? *p_ : defaults(); }
    const T* operator->() const { return &**this; }
    // The group itself, made on the first call.
    T& edit() {
        if (!p_) p_ = std::make_unique<T>();
        return *p_;
    }
    bool made() const { return p_ != nullptr; }

  private:
    static const T& defaults() {
        static const T d{};
        return d;
    }
    std::unique_ptr<T> p_;
};

// Where the object was placed and how move triggers displaced it.
struct ObjectPlacement {
    engine::Vec2 startPos;
    engine::Vec2 tempOffset;
    engine::Vec2 lastPosition;
    float startRotation = 0;
    float startScaleX = 1, startScaleY = 1;
    int sectionIdx = 0;
    float spawnXPos = 0;
    bool lockTempOffsetX = false;
    bool startFlipX = false, startFlipY = false;
    bool flipX = false, flipY = false;
    bool didUpdateLastPosition = false, updateLastPos = false;
};

// Slope kind and surface of a slope object.
struct SlopeState {
    int slopeType = 0;
    float slopeAngle = 0;
    bool upSlope = false;
    bool damaging = false;
};

// The hit box and its caches.
struct ObjectBox {
    float width = 0, height = 0;  // before scale modifiers
    float scaleModX = 1, scaleModY = 1;
    float customScale = 1;
    float radius = 0;
    float fadeInPosOffset = 0;
    engine::Vec2 rectOffset;
    engine::Vec2 boxOffset;
    engine::Rect objectRect, textureRect;
    engine::Size customHitBox;
    SlopeState slope;
    bool boxOffsetDirty = true;
    bool isRotated = false;
    bool isOriented = false;
    bool objectRectDirty = true, orientedRectDirty = false, textureRectDirty = true;
    bool useCustomContentSize = false;
    bool useCustomEditorHitbox = false;
    // Made for an object turned by other than a right angle, when first asked for.
    std::unique_ptr<OBB2D> orientedBox;

    ObjectBox() = default;
    // A copy carries its own oriented box (a level snapshot keeps the caches
    // as they stand, stale or not, so a restored run reads what the first read).
    ObjectBox(const ObjectBox& other) { *this = other; }
    ObjectBox& operator=(const ObjectBox& other) {
        if (this == &other) return *this;
        std::unique_ptr<OBB2D> box =
            other.orientedBox ? std::make_unique<OBB2D>(*other.orientedBox) : nullptr;
        width = other.width, height = other.height;
        scaleModX = other.scaleModX, scaleModY = other.scaleModY;
        customScale = other.customScale;
        radius = other.radius;
        fadeInPosOffset = other.fadeInPosOffset;
        rectOffset = other.rectOffset, boxOffset = other.boxOffset;
        objectRect = other.objectRect, textureRect = other.textureRect;
        customHitBox = other.customHitBox;
        slope = other.slope;
        boxOffsetDirty = other.boxOffsetDirty;
        isRotated = other.isRotated, isOriented = other.isOriented;
        objectRectDirty = other.objectRectDirty, orientedRectDirty = other.orientedRectDirty;
        textureRectDirty = other.textureRectDirty;
        useCustomContentSize = other.useCustomContentSize;
        useCustomEditorHitbox = other.useCustomEditorHitbox;
        orientedBox = std::move(box);
        return *this;
    }
    ObjectBox(ObjectBox&&) = default;
    ObjectBox& operator=(ObjectBox&&) = default;
};

// Group membership and the enable counter toggle triggers drive.
struct ObjectGroups {
    static constexpr int kMaxGroups = 10;
    static constexpr int kMaxGroupId = 1100;  // the group tables have one slot per id up to here
    std::array<int16_t, kMaxGroups> ids{};
    int8_t groupCount = 0;  // at most kMaxGroups
    bool groupDisabled = false;
    bool isGroupParent = false;
    bool groupUpdated = false;
    int groupDisabledCount = 0;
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

    // A trigger that fires when player 1 reaches its x: neither on touch nor by a spawn.
    bool waitsForX() const { return !touchTriggered && !spawnedByTrigger; }
};

// What the editor keeps on the object.
struct EditorState {
    engine::Vec2 storedPosition;
    int editorLayerID = 0, editorLayerID2 = 0;
    int editorSelectIdx = 0;
    int objectID = 0;
    float editorCustomScale = 1;
    bool editorMode = false;      // set up while the editor was running
    bool editorSelected = false;  // the portals' guide toggle
    bool wasSelected = false, isSelected = false;
    bool showsTriggerLabel = false;
    bool needsReorder = false, needsUpdateColor = false;
};

// Frame animation driven by the shared clock.
struct AnimationState {
    int syncedFrame = 0;
    float animationTimeOffset = 0;
    float animationPauseLength = 0;
    float animationPauseStart = 0;
    float animationTimeShift = 0;
    float animationSpeed = 1;
    bool animationStartsPaused = false;
};

// What the object runs and shows of its own while in play: its endless
// action (a turn, a bob, a coin's spin) and its particle.
struct ObjectEffects {
    static constexpr int kMyActionTag = 11;
    engine::Ref<engine::Action> myAction;
    engine::Ref<engine::ParticleSystem> particle;
    std::string particleKey;
    engine::Vec2 particleOffset;
    bool hasMyAction = false;
    bool actionOnChild = false;  // the action runs on the child with tag 1
    bool hasParticle = false;
};

// Draw order, fade exclusions and the look flags of the per-id set-up.
struct ObjectLook {
    int objectZ = 0;
    int zLayer = 5;
    int customZLayer = 0;
    // A placed object's own draw order, 0 for none; the group dialog sets it
    // within kMaxCustomObjectZ either way.
    static constexpr int kMaxCustomObjectZ = 100;
    int customObjectZ = 0;
    int enterEffect = 0;
    float enterAngle = 0;
    float minAudioScale = 0, maxAudioScale = 0;
    bool addToBatch2 = false;
    bool dontTransform = false;
    bool dontFade = false, dontApplyEffect = false, dontApplyFade = false, dontFadeTinted = false;
    bool customDontFade = false;
    bool isTintObject = false;
    bool invisibleMode = false;
    bool useSpecialLight = false;
    bool useAudioScale = false;
    bool customAudioScale = false;
    bool hasCustomChildren = false;
};

}  // namespace objects
