// The particle lists of the game, one look each. Sizes are in points, speeds
// in points per second. The notes say what each shows and what the game
// changes when it runs it: many lists are recoloured (their white is a
// placeholder for a player's or an object's colour), and some are turned
// over when gravity flips, so those emit about the vertical and push their
// particles back with sideways gravity, which a flip leaves alone.
//
// Free systems keep their particles where they were emitted on the screen,
// and the camera follows the player, so a trail behind the player comes from
// the particles' own backward motion, not from the player moving away.
//
// Every particle ends small, so a list whose colour the game fixes at full
// opacity still fades out by shrinking.

#include <algorithm>
#include <cstdint>

#include "ParticleLook.h"

// Looks name only the fields they change; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace particles {

namespace {

constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

// The portals' and speed portals' own hues, as their pictures have them.
struct Hue {
    std::uint32_t light, deep;
};
constexpr Hue kGravityDown{0x6fd8ff, 0x1670d8}, kGravityUp{0xfff27a, 0xe0a010}, kCube{0x7dff8a, 0x17a83a},
    kShip{0xff8ae0, 0xc0188e}, kMini{0xff9ad8, 0xd02a9a}, kNormalSize{0x9affc8, 0x18a86a};
constexpr Hue kSlow{0xffe27a, 0xffb02a}, kNormal{0x8ad8ff, 0x3fb4ff}, kFast{0x9affb8, 0x3dff8a},
    kVeryFast{0xff9af0, 0xff4ae0};

// Light motes breathing out of a portal's mouth and drawn back into it,
// in the portal's colour. Grouped, 5 points in front of its middle.
ParticleLook portal(const char* name, Hue hue) {
    return {
        .name = name,
        .position = Position::Grouped,
        .maxParticles = 40,
        .emissionRate = 56,
        .life = {0.7f, 0.15f},
        .angle = {180, 14},
        .sourceVarianceX = 2,
        .sourceVarianceY = 37,
        .startSize = {8, 2.5f},
        .finishSize = {1.5f, 0.5f},
        .startColour = rgb(hue.light, 0.95f),
        .finishColour = rgb(hue.deep, 0),
        .gravityX = 170,
        .speed = {80, 25},
    };
}

// Streaks running forward through a speed portal, faster for faster portals.
// Grouped, behind the portal.
ParticleLook boost(const char* name, Hue hue, float speed, float rate) {
    return {
        .name = name,
        .texture = "particle_streak.png",
        .position = Position::Grouped,
        .maxParticles = 30,
        .emissionRate = rate,
        .life = {0.42f, 0.08f},
        .angle = {0, 0},
        .sourceVarianceX = 8,
        .sourceVarianceY = 24,
        .startSize = {18, 4},
        .finishSize = {8, 2},
        .startColour = rgb(hue.light, 0.9f),
        .finishColour = rgb(hue.deep, 0),
        .speed = {speed, speed * 0.2f},
        .rotationIsDir = true,
    };
}

// Streaks across the whole screen when the speed changes. Grouped on the play
// layer, right of the screen, spread over its height by the game; they run
// left for about a screen width.
ParticleLook speedLines(const char* name, Hue hue, float speed, float length) {
    return {
        .name = name,
        .texture = "particle_streak.png",
        .position = Position::Grouped,
        .maxParticles = 36,
        .duration = 0.3f,
        .emissionRate = 120,
        .life = {560 / speed, 0.08f},
        .angle = {180, 0},
        .sourceVarianceX = 10,
        .sourceVarianceY = 160,
        .startSize = {length, length * 0.25f},
        .finishSize = {-1, 0},
        .startColour = rgb(hue.light, 0.6f),
        .startColourVariance = {0, 0, 0, 0.2f},
        .finishColour = rgb(hue.deep, 0),
        .speed = {speed, speed * 0.15f},
        .rotationIsDir = true,
    };
}

std::vector<ParticleLook> makeLooks() {
    std::vector<ParticleLook> looks{
        // --- the player --------------------------------------------------------------
        // Dust kicked up behind a sliding cube, ball or robot; also the ship's and
        // UFO's trail (slower, recoloured) and the ship's fire while thrusting (faster,
        // wider, bigger, orange to red). Free; starts in the glow colour. A flip turns
        // it to face forward, but the sideways gravity sweeps it back within a few
        // points, hidden by the vehicle, while the lift changes sides as it should.
        {
            .name = "dragEffect",
            .maxParticles = 50,
            .emissionRate = 90,
            .life = {0.42f, 0.12f},
            .angle = {180, 30},
            .sourceVarianceX = 2,
            .startSize = {8, 3},
            .finishSize = {1.5f, 0.5f},
            .finishColour = {1, 1, 1, 0},
            .gravityX = -560,
            .gravityY = 150,
            .speed = {50, 22},
        },
        // Sparks struck when a ship or UFO slides on a floor or ceiling. Grouped with
        // the vehicle; turned over with gravity.
        {
            .name = "shipDragEffect",
            .texture = "particle_spark.png",
            .position = Position::Grouped,
            .maxParticles = 36,
            .emissionRate = 80,
            .life = {0.3f, 0.08f},
            .angle = {90, 55},
            .sourceVarianceX = 6,
            .startSize = {16, 4},
            .finishSize = {5, 1},
            .startColour = rgb(0xffec70),
            .finishColour = rgb(0xff700c, 0),
            .gravityX = -480,
            .gravityY = -520,
            .speed = {140, 40},
            .rotationIsDir = true,
        },
        // The UFO's jump: a puff pushed out below it for 0.12 s, in the glow colour.
        // Free; turned over with gravity.
        {
            .name = "burstEffect",
            .maxParticles = 36,
            .emissionRate = 200,
            .life = {0.3f, 0.08f},
            .angle = {270, 38},
            .sourceVarianceX = 6,
            .startSize = {10, 3},
            .finishSize = {2, 0.5f},
            .finishColour = {1, 1, 1, 0},
            .gravityX = -300,
            .speed = {150, 50},
        },
        // The robot's boost flame under its foot. Free; turned over with gravity.
        {
            .name = "burstEffect2",
            .maxParticles = 40,
            .emissionRate = 130,
            .life = {0.22f, 0.06f},
            .angle = {270, 14},
            .sourceVarianceX = 2,
            .startSize = {9, 2},
            .finishSize = {3, 1},
            .startColour = rgb(0xffc040, 0.85f),
            .finishColour = rgb(0xff2600, 0),
            .gravityX = -450,
            .speed = {150, 40},
        },
        // Puffs of dust splashing from under the feet on landing, in the glow colour. Grouped;
        // the game mirrors its angle and vertical gravity when gravity is flipped.
        {
            .name = "landEffect",
            .position = Position::Grouped,
            .maxParticles = 20,
            .duration = 0.05f,
            .emissionRate = 600,
            .life = {0.4f, 0.1f},
            .angle = {90, 85},
            .sourceVarianceX = 12,
            .startSize = {14, 4},
            .finishSize = {5, 2},
            .finishColour = {1, 1, 1, 0},
            .gravityY = 40,
            .speed = {100, 30},
            .radialAcceleration = {-220, 40},
        },
        // The player's death: chunks of the vehicle flung out and slowing, spinning,
        // in the glow colour.
        {
            .name = "explodeEffect",
            .texture = "particle_square.png",
            .maxParticles = 40,
            .duration = 0.05f,
            .emissionRate = 2400,
            .life = {0.55f, 0.2f},
            .angle = {90, 180},
            .startSize = {12, 5},
            .finishSize = {2, 1},
            .rotationStart = {0, 180},
            .rotationEnd = {0, 540},
            .finishColour = {1, 1, 1, 0},
            .speed = {250, 110},
            .radialAcceleration = {-300, 80},
        },

        // --- level objects -------------------------------------------------------------
        portal("portalEffect01", kGravityDown),
        portal("portalEffect02", kGravityUp),
        portal("portalEffect03", kCube),
        portal("portalEffect04", kShip),
        portal("portalEffect08", kMini),
        portal("portalEffect09", kNormalSize),
        boost("boost_01_effect", kSlow, 45, 20),
        boost("boost_02_effect", kNormal, 65, 26),
        boost("boost_03_effect", kFast, 85, 32),
        boost("boost_04_effect", kVeryFast, 110, 38),
        // Light rising off a jump pad; recoloured for the other pads. Grouped.
        {
            .name = "bumpEffect",
            .texture = "particle_spark.png",
            .position = Position::Grouped,
            .maxParticles = 16,
            .emissionRate = 40,
            .life = {0.34f, 0.1f},
            .angle = {90, 6},
            .sourceVarianceX = 11,
            .startSize = {10, 3},
            .finishSize = {4, 1},
            .startColour = rgb(0xffee4a),
            .finishColour = rgb(0xffb000, 0),
            .speed = {58, 20},
            .rotationIsDir = true,
        },
        // Motes circling into a jump ring; recoloured for the other rings. Grouped.
        {
            .name = "ringEffect",
            .emitter = Emitter::Radius,
            .position = Position::Grouped,
            .maxParticles = 30,
            .emissionRate = 44,
            .life = {0.5f, 0.1f},
            .angle = {0, 180},
            .startSize = {7, 2},
            .finishSize = {2.5f, 0.5f},
            .startColour = rgb(0xfff27a, 0.6f),
            .finishColour = rgb(0xffe040, 1),
            .maxRadius = {25, 3},
            .minRadius = {5, 1},
            .rotatePerSecond = {60, 30},
        },
        // Gold twinkles rising from under a secret coin not yet taken. Grouped.
        {
            .name = "coinEffect",
            .texture = "particle_star.png",
            .position = Position::Grouped,
            .maxParticles = 14,
            .emissionRate = 12,
            .life = {1.1f, 0.3f},
            .angle = {90, 10},
            .sourceVarianceX = 16,
            .sourceVarianceY = 1,
            .startSize = {9, 3},
            .finishSize = {0, 0},
            .rotationEnd = {0, 90},
            .startColour = rgb(0xffe05a),
            .finishColour = rgb(0xff9a0c, 0),
            .speed = {50, 12},
        },
        // Pale twinkles around a key. Grouped.
        {
            .name = "keyEffect",
            .texture = "particle_star.png",
            .position = Position::Grouped,
            .maxParticles = 10,
            .emissionRate = 12,
            .life = {0.8f, 0.25f},
            .angle = {90, 180},
            .sourceVarianceX = 10,
            .sourceVarianceY = 10,
            .startSize = {9, 3},
            .finishSize = {0, 0},
            .rotationEnd = {0, 90},
            .startColour = rgb(0xfffbe0, 0.9f),
            .finishColour = rgb(0xffd060, 0),
            .speed = {8, 5},
        },
        // A breakable block shattering: glass flung up and falling, tumbling.
        {
            .name = "glassDestroy01",
            .texture = "particle_shard.png",
            .blend = Blend::Normal,
            .maxParticles = 28,
            .duration = 0.05f,
            .emissionRate = 2000,
            .life = {0.7f, 0.2f},
            .angle = {90, 80},
            .sourceVarianceX = 10,
            .sourceVarianceY = 10,
            .startSize = {13, 5},
            .finishSize = {8, 2},
            .rotationStart = {0, 180},
            .rotationEnd = {0, 540},
            .startColour = rgb(0xd8f0ff, 0.95f),
            .finishColour = rgb(0xa8d0ff, 0),
            .gravityY = -650,
            .speed = {140, 60},
        },
        // A coin taken: a ring of gold twinkles; white to grey for a user coin.
        {
            .name = "coinPickupEffect",
            .texture = "particle_star.png",
            .maxParticles = 30,
            .duration = 0.05f,
            .emissionRate = 3000,
            .life = {0.55f, 0.18f},
            .angle = {90, 180},
            .startSize = {11, 4},
            .finishSize = {3, 1},
            .rotationEnd = {0, 180},
            .startColour = rgb(0xffe060),
            .finishColour = rgb(0xff9a10, 0),
            .gravityY = -60,
            .speed = {160, 70},
            .radialAcceleration = {-220, 40},
        },
        // Light spiralling into the end portal from half a screen away, in the
        // player's glow colour; the game sets the start radius. Grouped.
        {
            .name = "endEffectPortal",
            .emitter = Emitter::Radius,
            .position = Position::Grouped,
            .maxParticles = 90,
            .emissionRate = 64,
            .life = {1.3f, 0.3f},
            .angle = {0, 180},
            .startSize = {10, 3},
            .finishSize = {2, 1},
            .maxRadius = {160, 30},
            .minRadius = {0, 0},
            .rotatePerSecond = {45, 15},
        },

        // --- screens -------------------------------------------------------------------
        // Faint glitter drifting over the whole view while flying; the game sets
        // its spread to the screen and keeps it on the view's centre.
        {
            .name = "glitterEffect",
            .texture = "particle_star.png",
            .maxParticles = 50,
            .emissionRate = 22,
            .life = {1.6f, 0.6f},
            .angle = {90, 180},
            .sourceVarianceX = 240,
            .sourceVarianceY = 160,
            .startSize = {9, 4},
            .finishSize = {0, 0},
            .rotationEnd = {0, 90},
            .startColour = {1, 1, 1, 0.7f},
            .startColourVariance = {0, 0, 0, 0.25f},
            .speed = {12, 8},
        },
        // The level-complete banner bursting: twinkles flung wide and slowing, in the
        // player's glow colour (two systems at once).
        {
            .name = "levelComplete01",
            .texture = "particle_star.png",
            .maxParticles = 80,
            .duration = 0.25f,
            .emissionRate = 320,
            .life = {0.9f, 0.3f},
            .angle = {90, 180},
            .startSize = {15, 6},
            .finishSize = {0, 0},
            .rotationStart = {0, 90},
            .rotationEnd = {0, 360},
            .speed = {340, 140},
            .radialAcceleration = {-380, 60},
        },
        // One firework shell bursting into a sphere of sparks that sag, in a player
        // colour.
        {
            .name = "firework",
            .texture = "particle_spark.png",
            .maxParticles = 60,
            .duration = 0.05f,
            .emissionRate = 4000,
            .life = {0.9f, 0.2f},
            .angle = {90, 180},
            .startSize = {13, 3},
            .finishSize = {3, 1},
            .gravityY = -160,
            .speed = {150, 20},
            .radialAcceleration = {-90, 0},
            .rotationIsDir = true,
        },
        // A star or coin landing on a panel, or a reward claimed: a burst of
        // twinkles. Recoloured for user levels' coins.
        {
            .name = "starEffect",
            .texture = "particle_star.png",
            .maxParticles = 26,
            .duration = 0.06f,
            .emissionRate = 2500,
            .life = {0.6f, 0.2f},
            .angle = {90, 180},
            .startSize = {14, 4},
            .finishSize = {2, 1},
            .rotationEnd = {0, 180},
            .startColour = rgb(0xfffbd0),
            .finishColour = rgb(0xffd030, 0),
            .speed = {125, 50},
            .radialAcceleration = {-180, 40},
        },
        speedLines("speedEffect_slow", kSlow, 520, 60),
        speedLines("speedEffect_normal", kNormal, 700, 80),
        speedLines("speedEffect_fast", kFast, 880, 100),
        speedLines("speedEffect_vfast", kVeryFast, 1100, 120),
    };
    return looks;
}

}  // namespace

const std::vector<ParticleLook>& allLooks() {
    static const std::vector<ParticleLook> looks = makeLooks();
    return looks;
}

const ParticleLook* findLook(std::string_view name) {
    const auto& looks = allLooks();
    auto it = std::find_if(looks.begin(), looks.end(), [&](const ParticleLook& l) { return name == l.name; });
    return it == looks.end() ? nullptr : &*it;
}

}  // namespace particles
