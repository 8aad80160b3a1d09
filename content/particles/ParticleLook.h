#pragma once
// One particle list: every key the engine's particle reader takes, with the
// defaults most lists share, so that a list in the table names only what
// makes it look the way it does.

#include <string>
#include <string_view>
#include <vector>

namespace particles {

enum class Emitter { Gravity = 0, Radius = 1 };
// Free: stays where emitted (on screen). Relative: stays in the parent's space.
// Grouped: moves with the emitter.
enum class Position { Free = 0, Relative = 1, Grouped = 2 };
// Additive brightens what lies below (light, sparks, fire); Normal covers it (dust, glass).
enum class Blend { Additive, Normal };

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

// A value and its variance: each particle takes value + variance x u, u in [-1, 1].
struct Spread {
    float value = 0, variance = 0;
};

struct ParticleLook {
    const char* name = "";  // without ".plist"
    const char* texture = "particle_circle.png";
    Emitter emitter = Emitter::Gravity;
    Position position = Position::Free;
    Blend blend = Blend::Additive;

    int maxParticles = 20;
    float duration = -1;     // seconds; -1 runs until stopped
    float emissionRate = 0;  // per second; 0 is maxParticles / lifespan
    Spread life{0.5f, 0};
    Spread angle{90, 0};  // degrees, 0 along +x, counter-clockwise
    float sourceVarianceX = 0, sourceVarianceY = 0;
    Spread startSize{8, 0};
    Spread finishSize{2, 0};  // value -1: keep the start size
    Spread rotationStart{0, 0};
    Spread rotationEnd{0, 0};
    Colour startColour;
    Colour startColourVariance{0, 0, 0, 0};
    Colour finishColour{1, 1, 1, 0};
    Colour finishColourVariance{0, 0, 0, 0};

    // Gravity emitters.
    float gravityX = 0, gravityY = 0;
    Spread speed{0, 0};
    Spread radialAcceleration{0, 0};
    Spread tangentialAcceleration{0, 0};
    bool rotationIsDir = false;  // a particle starts turned along its direction

    // Radius emitters: particles circle the emitter while the radius runs
    // from maxRadius to minRadius.
    Spread maxRadius{0, 0};
    Spread minRadius{0, 0};
    Spread rotatePerSecond{0, 0};
};

// Every list the game names.
const std::vector<ParticleLook>& allLooks();
const ParticleLook* findLook(std::string_view name);

// The property list the engine reads, as text.
std::string plistText(const ParticleLook& look);

}  // namespace particles
