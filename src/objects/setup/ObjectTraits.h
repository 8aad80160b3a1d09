#pragma once
// What makes each object id behave as it does: collision type, default draw
// order, layer and channel, flags, hit-box values, particle and own rotation.
// Written as one row per id, which the object's set-up reads as one record.

#include <cstdint>
#include <string_view>

#include "engine/base/Types.h"
#include "objects/core/GameObjectType.h"

namespace objects {

// Per-id flags the set-up copies into the object.
enum TraitFlag : uint32_t {
    kAddToBatch2 = 1u << 0,
    kColorOnTop = 1u << 1,
    kTintObject = 1u << 2,
    kDontFade = 1u << 3,
    kDontFadeTinted = 1u << 4,
    kChildrenKeepColor = 1u << 5,
    kColorLockedBlack = 1u << 6,
    kInvisibleMode = 1u << 7,
    kGlowUseBGColor = 1u << 8,
    kUseSpecialLight = 1u << 9,
    kDamaging = 1u << 10,
    kUseAudioScale = 1u << 11,
    kCustomAudioScale = 1u << 12,
    kColorAsChild = 1u << 13,
    kNeverBlends = 1u << 14,
    kCustomContentSize = 1u << 15,
    kRingObject = 1u << 16,  // made as a RingObject
    kTouchTriggered = 1u << 17,
    kLockTempOffsetX = 1u << 18,
    kInvisibleInPlay = 1u << 19,
    kStateObject = 1u << 20,
    kHasGlow = 1u << 21,
    kIsTrigger = 1u << 22,
    kSpawnableTrigger = 1u << 23,
    kColorTrigger = 1u << 24,
    kSpecialObject = 1u << 25,
    kPerspective = 1u << 26,
    kTriggerLabel = 1u << 27,
    kRandomFire = 1u << 28,
    kEditorToggle = 1u << 29,
    kChainBall = 1u << 30,  // carries a ball on its top in play
};

// How the hit box departs from the frame's size.
enum class BoxRule : uint8_t { Frame, Fixed, FrameHeight, TwiceHeight };

// How the hit radius of a circular hazard is found.
enum class RadiusRule : uint8_t { None, Fixed, WidthFactor };

// Which secondary colour sprite the loader adds.
enum class ColorSpriteRule : uint8_t { None, ColorFrame, LightSquare, OwnFrameHidden };

struct ParticleTrait {
    std::string_view plist;
    int tag = 0;
    engine::Vec2 offset;
    bool hasColor = false;
    engine::Color3B start, end;
};

struct RotationTrait {
    float base = 0;    // degrees per second
    float spread = 0;  // plus spread x u
    float factor = 1;  // all times factor

    constexpr bool operator==(const RotationTrait&) const = default;
};

struct IdTraits {
    GameObjectType type = GameObjectType::Solid;
    int objectZ = 2;
    int zLayer = 5;
    int mainChannel = 1004;
    uint32_t flags = 0;
    BoxRule box = BoxRule::Frame;
    engine::Size boxSize;
    engine::Vec2 rectOffset;
    float scaleModX = 1, scaleModY = 1;
    RadiusRule radiusRule = RadiusRule::None;
    float radius = 0;
    ColorSpriteRule colorSprite = ColorSpriteRule::None;
    int secondaryChannel = 1;
    float glowOpacityMod = 1;
    const ParticleTrait* particle = nullptr;
    RotationTrait rotation;
    // The frame of a portal's back half, which play draws behind the player;
    // empty for an object with none.
    std::string_view portalBack;

    bool has(TraitFlag f) const { return (flags & f) != 0; }
    // Particles compare by the record they point at.
    constexpr bool operator==(const IdTraits&) const = default;
};

// The traits of an id; an id with no row has a plain IdTraits, and ids
// outside 0..kMaxObjectId get those of the plain block, id 1.
const IdTraits& traitsFor(int id);

// The mode portals whose height band the editor can draw as a guide: the ids
// that keep the editor's toggle, less the speed portals, whose toggle marks a
// speed change.
bool isGuidePortal(int id);

}  // namespace objects
