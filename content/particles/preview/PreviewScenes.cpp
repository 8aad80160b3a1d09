/*
 * Describes, once and on the first call, the scenes in which particle lists are previewed, and
 * hands out the same table from then on. Each entry joins a list to a canvas size, an emitter
 * position, sprites, the frames to capture and an optional tweak. The helpers above the table
 * build the tweaks, or whole scenes for groups that differ in only a few values. No particle
 * system runs here: a tweak is a stored function that acts on the system its caller passes in.
 */
#include "PreviewScenes.h"

#include "engine/render/ParticleSystem.h"

// Looks name only the fields they change; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace preview {

namespace {

using engine::Color3B;
using engine::Color4F;
using engine::ParticleSystem;
using engine::Vec2;

// A player in lime with a cyan second colour; its first glow colour is the lime.
constexpr Color3B kMain{125, 255, 0};
// The same colour as kMain in floats, 125 / 255 being about 0.49, so the two have to change
// together.
constexpr Color4F kGlow{125 / 255.0f, 1, 0, 1};
// At 1/60 s a frame, the last capture at 40 falls about 0.67 s into the run.
constexpr std::initializer_list<int> kRunning = {6, 14, 24, 40};
// Packed closer to the start, with the last capture at about 0.47 s, so a short effect is caught
// before it is gone.
constexpr std::initializer_list<int> kBurst = {2, 8, 16, 28};
// Reaches 1.5 s, for effects that take longer to fill their area.
constexpr std::initializer_list<int> kLong = {10, 30, 60, 90};

// The game recolours with opaque colours and keeps the list's alphas.
Color4F keepAlpha(Color4F colour, float alpha) {
    // The colour came in by value, so the caller's own copy keeps its alpha.
    colour.a = alpha;
    return colour;
}
// Each alpha is read from the system just before its colour is replaced. A list that fades from
// alpha 1 to 0 therefore still fades, though both colours passed in are opaque.
void recolour(ParticleSystem& p, Color4F start, Color4F end) {
    p.setStartColor(keepAlpha(start, p.getStartColor().a));
    p.setEndColor(keepAlpha(end, p.getEndColor().a));
}
// Changes the start colour only, so particles still run towards the list's own end colour. The
// colour is captured by copy because the returned function lives on in the table after this call
// has ended.
std::function<void(ParticleSystem&)> startIn(Color4F colour) {
    return [colour](ParticleSystem& p) { p.setStartColor(keepAlpha(colour, p.getStartColor().a)); };
}
// Start and end get the same colour, so over a particle's life only the alpha can still change
// between the two.
std::function<void(ParticleSystem&)> both(Color4F colour) {
    return [colour](ParticleSystem& p) { recolour(p, colour, colour); };
}
// Takes channels from 0 to 255. The float divisor avoids integer division, which would turn 128 /
// 255 into 0 instead of about 0.5. The alpha of 1 is only a filler when the result goes through
// keepAlpha.
constexpr Color4F rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

PreviewScene portal(const char* title, const char* list, const char* front, const char* back,
                    std::function<void(ParticleSystem&)> tweak = {}) {
    // The back half sits at z -1 and the front half at z 1, so particles at z 0 pass between them.
    // Without a tweak the stored function is empty and has to be tested before it is called.
    return {title, list, 120, 120, {60, 60}, {{back, {5, 0}, -1}, {front, {5, 0}, 1}}, kRunning, -1, tweak};
}

// Speed lines start right of a full screen and are spread over its height.
PreviewScene speedScene(const char* title, const char* list) {
    return {title, list, 480, 320, {490, 160}, {}, {8, 20, 34, 50}, -1, [](ParticleSystem& p) {
                // Around the emitter at (490, 160) this spread covers x from 480 to 500 and y from
                // 0 to 320, just off the right edge and over the full height.
                p.setPosVar({10, 160});
            }};
}

}  // namespace

const std::vector<PreviewScene>& previewScenes() {
    // A function-local static is built on the first call and lives until the program exits, so
    // references to the scenes stay valid between calls.
    static const std::vector<PreviewScene> scenes{
        {"ground dust",
         "dragEffect",
         160,
         70,
         {110, 12},
         {{"player_01_001.png", {10, 13}, 1, kMain}},
         kRunning,
         -1,
         startIn(kGlow)},
        {"ship trail",
         "dragEffect",
         160,
         70,
         {98, 31},
         {{"ship_01_001.png", {12, -1}, 1, kMain}},
         kRunning,
         -1,
         [](ParticleSystem& p) {
             p.setPosVar({0, 2});
             // Scales the list's own value, so a tweak should meet a freshly loaded system once: a
             // second run would leave 0.04 of the speed, not 0.2.
             p.setSpeed(p.getSpeed() * 0.2f);
             p.setSpeedVar(p.getSpeedVar() * 0.2f);
             recolour(p, rgb(255, 100, 0), rgb(255, 0, 0));
         }},
        {"ship fire",
         "dragEffect",
         160,
         70,
         {110, 35},
         {{"ship_01_001.png", {0, 0}, 1, kMain}},
         kRunning,
         -1,
         [](ParticleSystem& p) {
             p.setPosVar({0, 2});
             // The same list as the ship trail, pushed the other way: faster, wider and larger
             // instead of slowed to a fifth.
             p.setSpeed(p.getSpeed() * 2);
             p.setSpeedVar(p.getSpeedVar() * 2);
             p.setAngleVar(p.getAngleVar() * 2);
             p.setStartSize(p.getStartSize() * 1.5f);
             p.setStartSizeVar(p.getStartSizeVar() * 1.5f);
             recolour(p, rgb(255, 190, 0), rgb(255, 0, 0));
         }},
        {"ship sparks",
         "shipDragEffect",
         160,
         70,
         {110, 15},
         {{"ship_01_001.png", {-1, 15}, 1, kMain}},
         kRunning},
        {"ufo burst",
         "burstEffect",
         120,
         90,
         {60, 55},
         {{"bird_01_001.png", {0, 0}, 1, kMain}},
         kBurst,
         7,
         both(kGlow)},
        {"robot flame",
         "burstEffect2",
         120,
         90,
         {60, 45},
         {{"player_01_001.png", {0, 20}, 1, kMain}},
         kRunning},
        {"landing",
         "landEffect",
         120,
         70,
         {60, 15},
         {{"player_01_001.png", {0, 15}, 1, kMain}},
         kBurst,
         -1,
         startIn(kGlow)},
        {"death", "explodeEffect", 160, 160, {80, 80}, {}, kBurst, -1, startIn(kGlow)},
        portal("gravity down portal", "portalEffect01", "portal_01_front_001.png", "portal_01_back_001.png"),
        portal("gravity up portal", "portalEffect02", "portal_02_front_001.png", "portal_02_back_001.png"),
        portal("cube portal", "portalEffect03", "portal_03_front_001.png", "portal_03_back_001.png"),
        portal("ship portal", "portalEffect04", "portal_04_front_001.png", "portal_04_back_001.png"),
        portal("mini portal", "portalEffect08", "portal_08_front_001.png", "portal_08_back_001.png"),
        portal("normal size portal", "portalEffect09", "portal_09_front_001.png", "portal_09_back_001.png"),
        portal("ufo portal", "portalEffect02", "portal_10_front_001.png", "portal_10_back_001.png",
               [](ParticleSystem& p) { recolour(p, rgb(255, 200, 0), rgb(255, 100, 0)); }),
        {"slow speed portal",
         "boost_01_effect",
         100,
         90,
         {50, 45},
         {{"boost_01_001.png", {0, 0}, 1}},
         kRunning},
        {"normal speed portal",
         "boost_02_effect",
         100,
         90,
         {50, 45},
         {{"boost_02_001.png", {0, 0}, 1}},
         kRunning},
        {"fast speed portal",
         "boost_03_effect",
         100,
         90,
         {50, 45},
         {{"boost_03_001.png", {0, 0}, 1}},
         kRunning},
        {"very fast speed portal",
         "boost_04_effect",
         100,
         90,
         {50, 45},
         {{"boost_04_001.png", {0, 0}, 1}},
         kRunning},
        {"yellow pad", "bumpEffect", 90, 70, {45, 10}, {{"bump_01_001.png", {0, 0}, 1}}, kRunning},
        {"pink pad",
         "bumpEffect",
         90,
         70,
         {45, 10},
         {{"bump_03_001.png", {0, 0}, 1}},
         kRunning,
         -1,
         both(rgb(255, 0, 255))},
        {"yellow ring", "ringEffect", 90, 90, {45, 45}, {{"ring_01_001.png", {0, 0}, 1}}, kRunning},
        {"blue ring",
         "ringEffect",
         90,
         90,
         {45, 45},
         {{"gravring_01_001.png", {0, 0}, 1}},
         kRunning,
         -1,
         both(rgb(0, 255, 255))},
        {"secret coin", "coinEffect", 90, 90, {45, 26}, {{"secretCoin_01_001.png", {0, 19}, 1}}, kLong},
        {"key", "keyEffect", 90, 90, {45, 40}, {{"d_key01_001.png", {0, 5}, 1}}, kLong},
        {"breaking block", "glassDestroy01", 160, 140, {80, 70}, {}, kBurst},
        {"coin taken", "coinPickupEffect", 140, 140, {70, 70}, {}, kBurst},
        {"user coin taken",
         "coinPickupEffect",
         140,
         140,
         {70, 70},
         {},
         kBurst,
         -1,
         [](ParticleSystem& p) { recolour(p, rgb(255, 255, 255), rgb(128, 128, 128)); }},
        {"end portal",
         "endEffectPortal",
         320,
         320,
         {175, 160},
         {{"portal_16_front_001.png", {15, 0}, 1}},
         kLong,
         -1,
         [](ParticleSystem& p) {
             // Around the emitter at (175, 160) this circle spans y from 0 to 320, the whole
             // canvas height, and x from 15 to 335, slightly past the right edge.
             p.setStartRadius(160);
             recolour(p, kGlow, kGlow);
         }},
        {"glitter",
         "glitterEffect",
         320,
         200,
         {160, 100},
         {},
         kLong,
         -1,
         [](ParticleSystem& p) {
             // 480 / 1.8 is about 267, more than the 160 points to either side of the emitter, so
             // part of the glitter starts outside the canvas. The 100 covers the height exactly.
             p.setPosVar({480 / 1.8f, 100});
         }},
        {"level complete", "levelComplete01", 320, 240, {160, 135}, {}, {4, 12, 24, 45}, -1, both(kGlow)},
        {"firework", "firework", 200, 200, {100, 110}, {}, {4, 12, 28, 48}, -1, both(rgb(255, 0, 125))},
        {"star", "starEffect", 140, 140, {70, 70}, {{"ZV_bigStar_001.png", {0, 0}, 1}}, kBurst},
        speedScene("slow speed", "speedEffect_slow"),
        speedScene("normal speed", "speedEffect_normal"),
        speedScene("fast speed", "speedEffect_fast"),
        speedScene("very fast speed", "speedEffect_vfast"),
    };
    return scenes;
}

}  // namespace preview
