/*
 * Draws one player from a PlayerMotion that it reads and does not change: icon, ship, robot and
 * glow sprites, particle systems, two streaks and a ghost trail. Events arrive through onEvent,
 * the regular update through step, and restarts, deaths and restored states through their own
 * calls. Vehicle changes are found by comparing modes_ with the motion, and leaving a vehicle is
 * handled before entering the next. The flags dead_, levelFlipping_ and streakActive_ are shared
 * by the effects and decide which of them may run. The robot, the motion streak and each particle
 * system may be null, while the other sprites and the wave trail are used as init made them.
 */
#include "gameplay/player/visuals/PlayerVisuals.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "gameplay/icons/GlowColors.h"
#include "gameplay/icons/IconKinds.h"
#include "gameplay/icons/ZVRobotSprite.h"
#include "gameplay/player/motion/CollisionBody.h"
#include "gameplay/player/visuals/GhostTrailEffect.h"
#include "gameplay/player/visuals/HardStreak.h"
#include "objects/core/ObjectHost.h"
#include "state/manager/GameManager.h"
#include "ui/effects/CircleWave.h"
#include "ui/sprites/SpriteAnimationManager.h"
#include "ui/sprites/SpritePart.h"
#include "ui/widgets/Blend.h"

namespace gameplay {

namespace {
using engine::Color3B;
using engine::Vec2;

// Size of the cube icon while it rides in a ship or ufo; resetPlayerIcon puts it back to 1.
constexpr float kRideScale = 0.55f;
constexpr Vec2 kRideOffset{0, 5}, kShipOffset{0, -5}, kUfoOffset{0, -7};
// Highest picture id for each vehicle. The cube and ball clamps also allow 0, the id used for
// their mini pictures.
constexpr int kMaxCube = 64, kMaxShip = 25, kMaxUfo = 18, kMaxBall = 18, kMaxWave = 13;
constexpr int kGlowZ = 20;
constexpr Color3B kTrailStart{255, 100, 0}, kTrailEnd{255, 0, 0}, kFireStart{255, 190, 0};
constexpr Color3B kWhite{255, 255, 255}, kBlack{0, 0, 0};
// At player scale 1 the motion streak is 10 wide, and 8 in wave mode.
constexpr float kStreakWidth = 10, kWaveStreakShare = 0.8f;
// The ground dust stops only after this delay, and touching the ground again first cancels the
// stop, so a very short gap does not interrupt it.
constexpr float kDragStopDelay = 0.06f, kBurstTime = 0.12f;
constexpr float kRobotTweenSeconds = 0.1f;
// The robot's animation rate at each speed but the normal one, which runs at 1.
struct RobotRunRate {
    state::SpeedIndex speed;
    float rate;
};
constexpr RobotRunRate kRobotRunRates[] = {
    {state::SpeedIndex::Slow, 0.9f}, {state::SpeedIndex::Fast, 1.15f}, {state::SpeedIndex::Fastest, 1.3f}};

// How to load and place one particle system: its definition file, how its particles relate to a
// moving emitter, and its z order in the layer.
struct ParticleRecipe {
    const char* file;
    engine::ParticlePositionType type;
    int z;
};
// Read with the same index as particles_, so the rows must keep the order of PlayerParticle and
// there must be a row for each system.
constexpr ParticleRecipe kParticles[] = {
    {"dragEffect.plist", engine::ParticlePositionType::Free, 0},
    {"dragEffect.plist", engine::ParticlePositionType::Free, -1},
    {"dragEffect.plist", engine::ParticlePositionType::Free, -1},
    {"shipDragEffect.plist", engine::ParticlePositionType::Grouped, 3},
    {"burstEffect.plist", engine::ParticlePositionType::Free, -1},
    {"burstEffect2.plist", engine::ParticlePositionType::Free, -1},
    {"landEffect.plist", engine::ParticlePositionType::Grouped, 3},
    {"landEffect.plist", engine::ParticlePositionType::Grouped, 3},
};

// The streak pictures: fade time and stroke by streak id 1..4.
struct StreakRecipe {
    float fade;
    float stroke;
};
// Indexed by streak id minus one: id 3 fades over 0.3 and is 8.5 wide.
constexpr StreakRecipe kStreaks[] = {{0.3f, 10}, {0.3f, 14}, {0.3f, 8.5f}, {0.4f, 10}};

// Maps bytes of 0 to 255 onto 0 to 1: {255, 100, 0} becomes about {1, 0.39, 0} with alpha 1.
engine::Color4F toColor4F(Color3B c, float a = 1) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, a};
}

// A name missing from the cache leaves the sprite with the picture it had.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(name))
        sprite->setSpriteFrame(f);
}

// A child's position counts from the corner of its parent's content box, so half the size is the
// middle. Call it after the parent's picture is set, since that picture decides the size.
void centreOn(engine::Node* child, const engine::Node* parent) {
    const engine::Size& s = parent->getContentSize();
    child->setPosition(s.width * 0.5f, s.height * 0.5f);
}

bool performanceMode() {
    return state::GameManager::sharedState()->getPerformanceMode();
}

// Runs fn on the system if there is one, so callers need no check for a definition that failed to
// load.
template <class Fn>
void withParticle(engine::ParticleSystem* p, Fn fn) {
    if (p) fn(*p);
}

// Relies on modes_ and the arrays compared with it using the order of PlayerMode.
PlayerMode modeAt(int i) {
    return static_cast<PlayerMode>(i);
}
}  // namespace

PlayerVisuals* PlayerVisuals::create(const PlayerVisualsSetup& setup) {
    return engine::create<PlayerVisuals>(setup);
}

// The glow holder hangs from another parent, so it does not leave the scene with this node's
// children and has to be removed here.
PlayerVisuals::~PlayerVisuals() {
    if (glowHolder_) glowHolder_->removeFromParent();
}

// Builds the sprites first, then their pictures, then particles and streaks, since each stage uses
// what the one before made. It fails only if the base sprite does; a missing robot, particle file
// or streak leaves a null that later code checks for.
bool PlayerVisuals::init(const PlayerVisualsSetup& setup) {
    if (!engine::Sprite::init()) return false;
    setup_ = setup;
    gameLayer_ = setup.gameLayer;
    state::GameManager* gm = state::GameManager::sharedState();
    glowChoice_ = gm->getPlayerGlow();

    icon_ = engine::Sprite::create();
    addChild(icon_, 1);
    // The second-colour sprite is a child at z -1: it moves and scales with the icon and is drawn
    // behind it. The ship is built the same way.
    iconSecond_ = engine::Sprite::create();
    icon_->addChild(iconSecond_, -1);
    ship_ = engine::Sprite::create();
    ship_->setVisible(false);
    addChild(ship_, 2);
    shipSecond_ = engine::Sprite::create();
    ship_->addChild(shipSecond_, -1);
    dome_ = engine::Sprite::create();
    dome_->setVisible(false);
    ship_->addChild(dome_, -2);
    robot_ = ZVRobotSprite::create();
    if (robot_) {
        robot_->setVisible(false);
        // Brings the end of each robot clip to animationFinished, which chains the start clips to
        // their loops.
        robot_->setDelegate(this);
        addChild(robot_, 2);
        robot_->updateFrame(gm->getPlayerRobot());
    }

    // The glow lives outside this node, so the position, scale, rotation, flip and visibility
    // given to the player have to be copied to the holder. The overridden setters and
    // placeParticles do that.
    glowHolder_ = engine::Sprite::create();
    glowHolder_->setBlendFunc(ui::kAdditiveBlend);
    iconGlow_ = engine::Sprite::create();
    iconGlow_->setBlendFunc(ui::kAdditiveBlend);
    glowHolder_->addChild(iconGlow_);
    shipGlow_ = engine::Sprite::create();
    shipGlow_->setBlendFunc(ui::kAdditiveBlend);
    shipGlow_->setVisible(false);
    glowHolder_->addChild(shipGlow_, -3);
    // Without a glow parent the layer takes the holder; without either it stays unattached and is
    // not drawn.
    if (engine::Node* parent = setup.glowParent ? setup.glowParent : layer())
        parent->addChild(glowHolder_, kGlowZ);

    updatePlayerFrame(setup.cubeId);
    updatePlayerShipFrame(setup.shipId);

    // Systems are made stopped and without a parent; addAllParticles attaches them later. A file
    // that fails to load leaves its slot null without stopping the rest.
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        engine::ParticleSystem* p = engine::ParticleSystem::create(kParticles[i].file);
        if (!p) continue;
        p->setPositionType(kParticles[i].type);
        p->stopSystem();
        particles_[i] = p;
    }
    withParticle(particle(PlayerParticle::Trail), [this](engine::ParticleSystem& p) {
        p.setPosVar({0, 2});
        p.setSpeed(p.getSpeed() * 0.2f);
        p.setSpeedVar(p.getSpeedVar() * 0.2f);
        p.setStartColor(toColor4F(kTrailStart));
        p.setEndColor(toColor4F(kTrailEnd));
        // The full particle life, kept as the base for the shortened trail of a level flip.
        trailLife_ = p.getLife();
    });
    withParticle(particle(PlayerParticle::ShipFire), [](engine::ParticleSystem& p) {
        p.setPosVar({0, 2});
        p.setSpeed(p.getSpeed() * 2);
        p.setSpeedVar(p.getSpeedVar() * 2);
        p.setAngleVar(p.getAngleVar() * 2);
        p.setStartSize(p.getStartSize() * 1.5f);
        p.setStartSizeVar(p.getStartSizeVar() * 1.5f);
        p.setStartColor(toColor4F(kFireStart));
        p.setEndColor(toColor4F(kTrailEnd));
    });
    for (int i = 0; i < 2; ++i)
        withParticle(particle(i == 0 ? PlayerParticle::Land1 : PlayerParticle::Land2),
                     [&](engine::ParticleSystem& p) {
                         // The unflipped angle and gravity are kept, so that landed can multiply
                         // them by the present direction instead of turning an already turned
                         // value.
                         landAngle_[static_cast<std::size_t>(i)] = p.getAngle();
                         landGravityY_[static_cast<std::size_t>(i)] = p.getGravity().y;
                     });

    int streak = gm->getPlayerStreak();
    // Keeps the index into kStreaks valid: 0 becomes 1 and 9 becomes 4.
    streakId_ = std::clamp(streak <= 0 ? 1 : streak, 1, 4);
    const StreakRecipe& recipe = kStreaks[streakId_ - 1];
    char texture[32];
    // Id 2 gives "streak_02_001.png".
    std::snprintf(texture, sizeof texture, "streak_%02d_001.png", streakId_);
    streak_ = engine::MotionStreak::create(recipe.fade, 3, recipe.stroke, kWhite, texture);
    if (streak_) {
        streak_->setBlendFunc(ui::kAdditiveBlend);
        // The streak stays idle until activateStreak resumes it.
        streak_->stopStroke();
        if (layer()) layer()->addChild(streak_, 0);
    }
    waveTrail_ = HardStreak::create();
    // Colour choice 15 leaves out the white core and keeps the trail's own blend; the other
    // choices blend additively.
    if (gm->getPlayerColor() == 15)
        waveTrail_->setDisableDual(true);
    else
        waveTrail_->setBlendFunc(ui::kAdditiveBlend);
    if (layer()) layer()->addChild(waveTrail_, 0);
    return true;
}

// --- colours ---------------------------------------------------------------------

void PlayerVisuals::setColor(const Color3B& c) {
    engine::Sprite::setColor(c);
    icon_->setColor(c);
    ship_->setColor(c);
    if (robot_) robot_->updateColor01(c);
}

// The glow, streak and particle colours are worked out from the two icon colours, so call
// updateGlowColor after changing either one; neither setter does so.
void PlayerVisuals::setSecondColor(const Color3B& c) {
    iconSecond_->setColor(c);
    shipSecond_->setColor(c);
    if (robot_) robot_->updateColor02(c);
}

void PlayerVisuals::setOpacity(uint8_t opacity) {
    engine::Sprite::setOpacity(opacity);
    // The two glow sprites are listed as well because they belong to the holder and not to this
    // node's children.
    for (engine::Sprite* s : {icon_, iconSecond_, ship_, shipSecond_, dome_, iconGlow_, shipGlow_})
        s->setOpacity(opacity);
    if (robot_) robot_->setOpacity(opacity);
}

// Passed on to the holder, as in the setters below; the null check covers a call made before init
// has built it.
void PlayerVisuals::setVisible(bool visible) {
    engine::Sprite::setVisible(visible);
    if (glowHolder_) glowHolder_->setVisible(visible);
}

void PlayerVisuals::setScale(float s) {
    engine::Sprite::setScale(s);
    if (glowHolder_) glowHolder_->setScale(s);
}

void PlayerVisuals::setScaleX(float s) {
    engine::Sprite::setScaleX(s);
    if (glowHolder_) glowHolder_->setScaleX(s);
}

void PlayerVisuals::setScaleY(float s) {
    engine::Sprite::setScaleY(s);
    if (glowHolder_) glowHolder_->setScaleY(s);
}

void PlayerVisuals::setRotation(float degrees) {
    engine::Sprite::setRotation(degrees);
    if (glowHolder_) glowHolder_->setRotation(degrees);
}

void PlayerVisuals::setFlipX(bool flip) {
    engine::Sprite::setFlipX(flip);
    for (engine::Sprite* s : {icon_, iconSecond_, ship_, shipSecond_, dome_, iconGlow_, shipGlow_})
        if (s) s->setFlipX(flip);
    if (glowHolder_) glowHolder_->setFlipX(flip);
}

void PlayerVisuals::setFlipY(bool flip) {
    engine::Sprite::setFlipY(flip);
    if (glowHolder_) glowHolder_->setFlipY(flip);
}

// Finds the play layer this player runs in. The result is null outside a play layer, when the
// registered layer is not a PlayerHost, or when that host says it is not a play layer;
// layerResetting and layerCleanReset then answer false.
const PlayerHost* PlayerVisuals::playHost() const {
    if (!setup_.inPlayLayer) return nullptr;
    const auto* host = dynamic_cast<const PlayerHost*>(state::GameManager::sharedState()->getPlayLayer());
    return host && host->isPlayLayer() ? host : nullptr;
}

bool PlayerVisuals::layerResetting() const {
    const PlayerHost* host = playHost();
    return host && host->getIsResetting();
}

bool PlayerVisuals::layerCleanReset() const {
    const PlayerHost* host = playHost();
    return host && host->isCleanReset();
}

// Wave mode is tested before the streak choice. Otherwise streak 2 is white and the rest use
// glowColor2_, which updateGlowColor therefore sets before it asks for this colour.
Color3B PlayerVisuals::streakColor() const {
    // The wave's streak is plain white, or black on a black icon.
    if (modes_[static_cast<int>(PlayerMode::Wave)]) return isBlack(icon_->getColor()) ? kBlack : kWhite;
    return streakId_ == 2 ? kWhite : glowColor2_;
}

// Converts a point of this node into the space of the target's parent, by way of world space, so
// rotation, scale and mirroring are taken into account. If either node has no parent, the point is
// simply added to the position, without turning or scaling it.
Vec2 PlayerVisuals::pointIn(const engine::Node* target, Vec2 local) const {
    const engine::Node* parent = target ? target->getParent() : nullptr;
    if (!parent || !getParent()) return getPosition() + local;
    return parent->convertToNodeSpace(convertToWorldSpace(local));
}

// Derives both glow colours first, then hands them to everything that uses them. It has to run
// after the icon colours or modes_ change, because the streak and wave trail colours depend on
// both.
void PlayerVisuals::updateGlowColor() {
    Color3B main = icon_->getColor(), second = iconSecond_->getColor();
    glowColor1_ = mainGlowColor(main, second);
    glowColor2_ = secondGlowColor(main, second);
    for (PlayerParticle p :
         {PlayerParticle::GroundDrag, PlayerParticle::Land1, PlayerParticle::Land2, PlayerParticle::Burst})
        withParticle(particle(p), [&](engine::ParticleSystem& s) {
            s.setStartColor(toColor4F(glowColor1_));
            // The burst keeps one colour for its whole life; the other systems keep their own end
            // colour.
            if (p == PlayerParticle::Burst) s.setEndColor(toColor4F(glowColor1_));
        });
    if (streak_) streak_->setColor(streakColor());
    // Outside a play layer the wave trail takes the colour only while the player is a wave.
    if (setup_.inPlayLayer || modes_[static_cast<int>(PlayerMode::Wave)]) waveTrail_->setColor(main);
    iconGlow_->setColor(glowColor2_);
    shipGlow_->setColor(glowColor2_);
    if (robot_) robot_->updateGlowColor(glowColor2_, false);
    updatePlayerGlow();
}

// A black icon gets a glow whatever the player chose. The robot draws its own, so the icon and
// ship glows are off while it is shown, and the ship glow also needs a visible ship. Call this
// after changing the visibility, scale or place of those sprites.
void PlayerVisuals::updatePlayerGlow() {
    bool on = isBlack(icon_->getColor()) || glowChoice_;
    bool robotShown = robot_ && robot_->isVisible();
    iconGlow_->setVisible(on && !robotShown);
    shipGlow_->setVisible(on && !robotShown && ship_->isVisible());
    if (robot_) {
        if (on && robotShown)
            robot_->showGlow();
        else
            robot_->hideGlow();
    }
    // The glow sprites are not children of the icon and ship, so these values are copied rather
    // than inherited.
    iconGlow_->setScale(icon_->getScale());
    iconGlow_->setPosition(icon_->getPosition());
    shipGlow_->setPosition(ship_->getPosition());
}

// --- frames ----------------------------------------------------------------------

void PlayerVisuals::showIconFrames(const char* prefix, int id, engine::Sprite* main, engine::Sprite* second,
                                   engine::Sprite* glow, std::string& shown) {
    // The main frame's name is handed back through shown, which the caller keeps as the picture
    // now on display.
    shown = iconFrame(prefix, id);
    showFrame(main, shown);
    showFrame(second, iconFrame(prefix, id, "2_"));
    showFrame(glow, iconFrame(prefix, id, "glow_"));
    // Comes after the frames are set, because the new main picture may have another size.
    centreOn(second, main);
}

// Id 0 is shown but not remembered, so going mini keeps the chosen cube in currentIcon_ for the
// return to full size. Ids above 64 become 64, and negative ones 0.
void PlayerVisuals::updatePlayerFrame(int id) {
    id = std::clamp(id, 0, kMaxCube);
    if (id != 0) currentIcon_ = id;
    showIconFrames("player", id, icon_, iconSecond_, iconGlow_, iconFrame_);
}

void PlayerVisuals::updatePlayerShipFrame(int id) {
    id = std::clamp(id, 1, kMaxShip);
    showIconFrames("ship", id, ship_, shipSecond_, shipGlow_, shipFrame_);
    // Ships and ufos share these sprites, and a dome left from a ufo must not show on a ship.
    dome_->setVisible(false);
}

void PlayerVisuals::updatePlayerBirdFrame(int id) {
    id = std::clamp(id, 1, kMaxUfo);
    showIconFrames("bird", id, ship_, shipSecond_, shipGlow_, shipFrame_);
    showFrame(dome_, iconFrame("bird", id, "3_"));
    // Relies on showIconFrames having just centred the second sprite on the new picture. Whether
    // the dome is visible is left to modeOn.
    dome_->setPosition(shipSecond_->getPosition());
}

// Id 0 is the mini ball here, so the lower bound is 0 and not 1 as for the ship, ufo and wave.
void PlayerVisuals::updatePlayerRollFrame(int id) {
    showIconFrames("player_ball", std::clamp(id, 0, kMaxBall), icon_, iconSecond_, iconGlow_, iconFrame_);
}

void PlayerVisuals::updatePlayerDartFrame(int id) {
    showIconFrames("dart", std::clamp(id, 1, kMaxWave), icon_, iconSecond_, iconGlow_, iconFrame_);
}

void PlayerVisuals::updatePlayerRobotFrame(int id) {
    if (robot_) robot_->updateFrame(id);
}

// Puts the cube picture back after a vehicle that drew its own picture on the icon.
void PlayerVisuals::showCubeOrMini(const PlayerMotion& m) {
    updatePlayerFrame(m.isMini() ? 0 : currentIcon_);
}

// Sets the final scale at once. With gravity flipped, flying vehicles and the robot are mirrored
// through a negative y scale: at scale 0.6 a flipped ship gets x 0.6 and y -0.6.
void PlayerVisuals::updatePlayerScale(const PlayerMotion& m) {
    // A size animation still under way would go on writing its own scale over the one set here.
    stopActionByTag(kScaleTag);
    float s = m.playerScale;
    bool negate = m.gravityFlipped && (m.isFlying() || m.robotMode);
    setScaleX(s);
    setScaleY(negate ? -s : s);
}

// The factors are compared exactly, so timeMod must hold the very value speedFactor gives for a
// row; with no match the rate stays 1. A mini robot is sped up further: at the fast speed 1.15 /
// 0.85 is about 1.35.
void PlayerVisuals::updateRobotAnimationSpeed(const PlayerMotion& m) {
    if (!robot_ || !robot_->getAnimManager()) return;
    float speed = 1;
    for (const RobotRunRate& row : kRobotRunRates)
        if (m.timeMod == state::speedFactor(row.speed)) speed = row.rate;
    if (m.isMini()) speed /= 0.85f;
    robot_->getAnimManager()->updateAnimationSpeed(speed);
}

// The start clips of a jump and a fall play once and then hand over to their loops; the end of
// other clips needs no answer.
void PlayerVisuals::animationFinished(const std::string& name) {
    if (!robot_) return;
    if (name == "jump_start") robot_->runAnimationForced("jump_loop");
    if (name == "fall_start") robot_->runAnimationForced("fall_loop");
}

// --- modes -----------------------------------------------------------------------

void PlayerVisuals::applyMotionState(const PlayerMotion& m) {
    // The scale is set again because not every vehicle change does it: entering the ball, for one,
    // leaves the scale alone.
    applyModeChange(m), updatePlayerScale(m);
}

// Runs modeOff for each vehicle left and then modeOn for each one entered, so the clean-up of the
// old cannot undo the set-up of the new. From ship to wave, the icon is put back first and the
// dart picture shown after. Each flag changes before its handler runs, so streakColor already sees
// the new state.
void PlayerVisuals::applyModeChange(const PlayerMotion& m) {
    const bool now[6] = {m.isCube(), m.flyMode, m.rollMode, m.birdMode, m.dartMode, m.robotMode};
    for (int i = 1; i < 6; ++i)
        if (modes_[i] && !now[i]) modes_[i] = false, modeOff(m, modeAt(i));
    for (int i = 1; i < 6; ++i)
        if (!modes_[i] && now[i]) modes_[i] = true, modeOn(m, modeAt(i));
    // The cube has no handler of its own to run: it is what remains once the other vehicles are
    // left, so its flag is just stored.
    modes_[0] = now[0];
}

// Sets up the pictures, particles and streak of the vehicle entered. Its flag in modes_ is already
// set.
void PlayerVisuals::modeOn(const PlayerMotion& m, PlayerMode mode) {
    state::GameManager* gm = state::GameManager::sharedState();
    switch (mode) {
        case PlayerMode::Ship:
        case PlayerMode::Ufo: {
            bool ufo = mode == PlayerMode::Ufo;
            if (ufo)
                updatePlayerBirdFrame(gm->getPlayerBird());
            else
                updatePlayerShipFrame(gm->getPlayerShip());
            icon_->setScale(kRideScale);
            icon_->setPosition(kRideOffset);
            ship_->setPosition(ufo ? kUfoOffset : kShipOffset);
            ship_->setVisible(true);
            dome_->setVisible(ufo);
            updatePlayerGlow();
            withParticle(particle(PlayerParticle::Trail), [&](engine::ParticleSystem& p) {
                // The ufo's trail starts in the second glow colour; resetPlayerIcon gives the
                // standard colours back.
                if (ufo) p.setStartColor(toColor4F(glowColor2_));
                p.resetSystem();
            });
            withParticle(particle(PlayerParticle::ShipFire), [](engine::ParticleSystem& p) {
                // Clears what is left of an earlier flame and leaves the system idle, until step
                // sees the key held down.
                p.resetSystem();
                p.stopSystem();
            });
            withParticle(particle(PlayerParticle::GroundDrag),
                         [](engine::ParticleSystem& p) { p.stopSystem(); });
            spawnPortalCircle(m, ufo ? Color3B{255, 200, 0} : Color3B{255, 0, 255}, 50);
            activateStreak(m);
            updatePlayerScale(m);
            break;
        }
        case PlayerMode::Ball:
            updatePlayerRollFrame(m.isMini() ? 0 : gm->getPlayerBall());
            spawnPortalCircle(m, {255, 50, 50}, 50);
            break;
        case PlayerMode::Wave:
            updatePlayerDartFrame(gm->getPlayerDart());
            spawnPortalCircle(m, {255, 200, 0}, 50);
            // The order matters here: placeStreakPoint does nothing until the streak is active,
            // and the reset must come before it so that the trail starts from this one point.
            activateStreak(m);
            waveTrail_->reset();
            placeStreakPoint(m);
            // Rebuilding a saved state or resetting the layer also enters modes, and must not draw
            // the circle of a real portal.
            if (setup_.inPlayLayer && !m.restoring && !layerResetting() && layer()) {
                ui::CircleWave* c = ui::CircleWave::create(10, 60, 0.4f, false);
                c->setCircleMode(ui::CircleMode::Outline);
                c->setLineWidth(4);
                c->setColor(glowColor1_);
                c->setPosition(m.portalP);
                addCircle(c);
            }
            if (streak_) streak_->setStroke(kStreakWidth * m.playerScale * kWaveStreakShare);
            break;
        case PlayerMode::Robot:
            // The hidden icon holds the robot's first picture, which ghosts copy.
            iconFrame_ = iconFrame("robot", std::clamp(gm->getPlayerRobot(), 1, kMaxRobotId), "01_");
            showFrame(icon_, iconFrame_);
            icon_->setVisible(false);
            if (robot_) {
                robot_->setVisible(true);
                robot_->runAnimationForced("run");
            }
            spawnPortalCircle(m, {255, 50, 50}, 50);
            // Spreads the dust along x for the robot; leaving the mode sets the spread back to 0.
            withParticle(particle(PlayerParticle::GroundDrag), [](engine::ParticleSystem& p) {
                p.setPosVar({15, 0});
            });
            updatePlayerGlow();
            updatePlayerScale(m);
            break;
        case PlayerMode::Cube:
            break;
    }
    // Done last for each mode, since the streak colour depends on the new flags and the glow on
    // which sprites are shown.
    updateGlowColor();
}

// Undoes what modeOn set up. The vehicle's flag is already cleared, and the motion describes the
// state being entered, so a mini player gets the mini cube.
void PlayerVisuals::modeOff(const PlayerMotion& m, PlayerMode mode) {
    switch (mode) {
        case PlayerMode::Ship:
        case PlayerMode::Ufo:
            // The icon still holds the cube picture it rode with, so its place and size are enough
            // to restore.
            resetPlayerIcon(m);
            break;
        case PlayerMode::Ball:
            showCubeOrMini(m);
            break;
        case PlayerMode::Wave:
            // The icon held the dart picture, so the frame has to change as well as the placing.
            showCubeOrMini(m);
            resetPlayerIcon(m);
            // From the wave's 80 percent back to the full width: 8 to 10 at scale 1.
            if (streak_) streak_->setStroke(kStreakWidth * m.playerScale);
            break;
        case PlayerMode::Robot:
            if (robot_) {
                robot_->setVisible(false);
                if (robot_->getAnimManager()) robot_->getAnimManager()->stopAnimations();
            }
            icon_->setVisible(true);
            // While hidden, the icon held a robot picture, so the cube frame must be put back with
            // its visibility.
            showCubeOrMini(m);
            withParticle(particle(PlayerParticle::GroundDrag), [](engine::ParticleSystem& p) {
                p.setPosVar({0, 0});
            });
            updatePlayerGlow();
            break;
        case PlayerMode::Cube:
            break;
    }
}

// Returns to a bare icon without a ride: full size, centred, ship and dome hidden, flight
// particles stopped and the streak off.
void PlayerVisuals::resetPlayerIcon(const PlayerMotion& m) {
    icon_->setScale(1);
    icon_->setPosition(0, 0);
    ship_->setVisible(false);
    dome_->setVisible(false);
    updatePlayerGlow();
    for (PlayerParticle p : {PlayerParticle::Trail, PlayerParticle::ShipFire, PlayerParticle::ShipDrag})
        withParticle(particle(p), [](engine::ParticleSystem& s) { s.stopSystem(); });
    withParticle(particle(PlayerParticle::Trail), [](engine::ParticleSystem& s) {
        // Needed after the ufo, which changed the start colour.
        s.setStartColor(toColor4F(kTrailStart));
        s.setEndColor(toColor4F(kTrailEnd));
    });
    // With the wave flag cleared, this gives the streak its usual colour again.
    if (streak_) streak_->setColor(streakColor());
    deactivateStreak();
    updatePlayerScale(m);
}

// --- events ----------------------------------------------------------------------

void PlayerVisuals::onEvent(const PlayerMotion& m, PlayerEvent event) {
    // The motion's turn has answered the event already: what follows it shows that angle.
    showAngle(m);
    switch (event) {
        case PlayerEvent::ModeChanged:
            applyModeChange(m);
            break;
        case PlayerEvent::SizeChanged:
            sizeChanged(m);
            break;
        case PlayerEvent::GravityFlipped:
        case PlayerEvent::GravityFlippedQuietly:
            flipped(m, event == PlayerEvent::GravityFlipped);
            break;
        case PlayerEvent::RotationStarted:
        case PlayerEvent::PadLaunch:
        case PlayerEvent::RingJump:
            // A pad or ring starts the streak; a turn that merely began does not.
            if (event != PlayerEvent::RotationStarted) activateStreak(m);
            break;
        case PlayerEvent::Jumped:
            // Marks a corner of the wave's trail; for other vehicles the call returns without
            // adding one.
            placeStreakPoint(m);
            break;
        case PlayerEvent::Landed:
            landed(m);
            break;
        case PlayerEvent::UfoBurst:
            playBurstEffect();
            break;
        case PlayerEvent::RobotJumpStart:
            if (robot_) robot_->runAnimationForced("jump_start");
            break;
        case PlayerEvent::RobotJumpLoop:
            if (robot_) robot_->tweenToAnimation("jump_loop", kRobotTweenSeconds);
            break;
        case PlayerEvent::RobotFall:
            if (robot_) robot_->tweenToAnimation("fall_loop", kRobotTweenSeconds);
            break;
        case PlayerEvent::BoostTurn:
        case PlayerEvent::SlopeRoll:
            break;
        case PlayerEvent::RobotRun:
            if (robot_) robot_->runAnimationForced("run");
            break;
        case PlayerEvent::SpeedChanged:
            break;
        case PlayerEvent::StreakPoint:
            placeStreakPoint(m);
            break;
        case PlayerEvent::JumpLanded:
            // The streak a pad or ring started ends here.
            deactivateStreak();
            break;
        case PlayerEvent::SpeedSet:
            updateRobotAnimationSpeed(m);
            break;
    }
}

// Fits the picture, particles, streaks, ghosts and scale to the new size, and in running play also
// animates the change with circles. The robot and the wave keep their picture and are only
// rescaled.
void PlayerVisuals::sizeChanged(const PlayerMotion& m) {
    bool mini = m.isMini();
    if (!m.robotMode && !m.dartMode) {
        if (m.rollMode)
            updatePlayerRollFrame(mini ? 0 : state::GameManager::sharedState()->getPlayerBall());
        else if (m.isCube())
            updatePlayerFrame(mini ? 0 : currentIcon_);
    }
    for (const engine::Ref<engine::ParticleSystem>& p : particles_)
        if (p) p->setScale(m.playerScale);
    // At scale 0.6 the streak is 6 wide, or 4.8 for the wave.
    float width = kStreakWidth * m.playerScale * (m.dartMode ? kWaveStreakShare : 1);
    if (streak_) streak_->setStroke(width);
    waveTrail_->setStrokeScale(m.playerScale);
    if (ghost_) ghost_->setScaleMod(m.playerScale);
    updatePlayerScale(m);
    if (setup_.inPlayLayer && !m.restoring && !layerResetting()) {
        // updatePlayerScale has just set the final size, so the animation has to start from the
        // other one: 1 for a player turning mini, 0.6 for one growing back.
        float from = getScaleX() == m.playerScale ? (mini ? 1.0f : 0.6f) : getScaleX();
        setScale(from);
        bool negate = m.gravityFlipped && (m.isFlying() || m.robotMode);
        engine::Action* grow = engine::create<engine::EaseElasticOut>(
            engine::create<engine::ScaleTo>(0.5f, m.playerScale, negate ? -m.playerScale : m.playerScale));
        // The tag lets updatePlayerScale cancel the growth whenever it sets a scale outright.
        grow->setTag(kScaleTag);
        runAction(grow);
        Color3B c = mini ? Color3B{255, 0, 150} : Color3B{0, 255, 150};
        spawnPortalCircle(m, c, 45);
        spawnScaleCircle(m);
    }
    placeStreakPoint(m);
    updateRobotAnimationSpeed(m);
}

// Each call that gets past the check turns the systems by another half turn, so particlesFlipped_
// must record the present state: without it a repeated call would point them the wrong way. The
// landing systems are absent because landed sets them from their base values.
void PlayerVisuals::orientParticles(bool flipped) {
    if (particlesFlipped_ == flipped) return;
    particlesFlipped_ = flipped;
    for (PlayerParticle p : {PlayerParticle::GroundDrag, PlayerParticle::Burst, PlayerParticle::RobotFire,
                             PlayerParticle::Trail, PlayerParticle::ShipFire, PlayerParticle::ShipDrag})
        withParticle(particle(p), [](engine::ParticleSystem& s) {
            s.setAngle(s.getAngle() + 180);
            s.setGravity({s.getGravity().x, -s.getGravity().y});
        });
}

// Places the wave's corner, then turns particles and picture to the new gravity. The quiet form of
// the event leaves out the circle.
void PlayerVisuals::flipped(const PlayerMotion& m, bool withCircle) {
    placeStreakPoint(m);
    orientParticles(m.gravityFlipped);
    if (withCircle) spawnPortalCircle(m, m.gravityFlipped ? Color3B{255, 200, 0} : Color3B{0, 150, 255}, 45);
    updatePlayerScale(m);
    // Balls and waves do not start a streak from a flip, nor does a restored state or a clean
    // reset.
    if (!m.rollMode && !m.dartMode && !m.restoring && setup_.inPlayLayer && !layerCleanReset())
        activateStreak(m);
}

// Adds a corner to the wave's trail and plays a landing burst. The burst is skipped while dead or
// during a level flip, but the corner is handled first.
void PlayerVisuals::landed(const PlayerMotion& m) {
    if (m.dartMode && !landingPointPlaced_) {
        placeStreakPoint(m);
        // Set after the call, because placeStreakPoint clears the flag. Further landings then add
        // no point until another event has placed one.
        landingPointPlaced_ = true;
    }
    if (dead_ || levelFlipping_) return;
    std::size_t i = static_cast<std::size_t>(nextLand_);
    // Two systems take turns, so a quick second landing does not restart the burst still fading
    // from the first.
    nextLand_ = 1 - nextLand_;
    withParticle(particle(i == 0 ? PlayerParticle::Land1 : PlayerParticle::Land2),
                 [&](engine::ParticleSystem& p) {
                     float flip = static_cast<float>(m.flipMod());
                     p.setAngle(landAngle_[i] * flip);
                     p.setGravity({p.getGravity().x, landGravityY_[i] * flip});
                     // Under the player's feet: at scale 0.6 with flipMod 1 this is 9 below the
                     // centre, and with -1 it is 9 above.
                     p.setPosition(m.position + Vec2{0, -15 * flip * m.playerScale});
                     p.resetSystem();
                 });
}

// --- the angle -----------------------------------------------------------------

void PlayerVisuals::showAngle(const PlayerMotion& m) {
    setRotation(m.turn.angle());
}

// Holds only state that the motion cannot supply; angle, position and scale are left out because
// they are read from the motion.
PlayerVisuals::Snapshot PlayerVisuals::snapshot() const {
    Snapshot s;
    s.landAngle = landAngle_;
    s.landGravityY = landGravityY_;
    s.nextLand = nextLand_;
    std::copy(std::begin(modes_), std::end(modes_), s.modes.begin());
    s.dead = dead_;
    s.levelFlipping = levelFlipping_;
    return s;
}

void PlayerVisuals::restore(const Snapshot& s, const PlayerMotion& m) {
    // The shown vehicle follows the motion first; the angle is the motion's own.
    applyModeChange(m);
    // The saved values go in after the mode handlers have run, so what was saved wins over what
    // they changed.
    landAngle_ = s.landAngle;
    landGravityY_ = s.landGravityY;
    nextLand_ = s.nextLand;
    std::copy(s.modes.begin(), s.modes.end(), std::begin(modes_));
    dead_ = s.dead;
    levelFlipping_ = s.levelFlipping;
    // Comes last, so the particles are placed for the vehicle now shown.
    syncPosition(m);
}

// --- per step --------------------------------------------------------------------

void PlayerVisuals::stopIn(PlayerParticle p, float seconds, int tag) {
    // While a stop with this tag is waiting, another call changes nothing, so calling it on each
    // step does not keep pushing the stop back.
    if (getActionByTag(tag)) return;
    engine::ParticleSystem* system = particle(p);
    if (!system) return;
    // The action holds its own reference, so the system still exists when the delay ends.
    engine::Ref<engine::ParticleSystem> keep(system);
    engine::Action* stop =
        engine::create<engine::Sequence>(engine::create<engine::DelayTime>(seconds),
                                         engine::create<engine::CallFunc>([keep] { keep->stopSystem(); }));
    stop->setTag(tag);
    // The action runs on the player and not on the particles, which is why stopActionByTag on this
    // node can cancel it.
    runAction(stop);
}

// Turns the continuous effects on and off from the motion's state, then moves everything to the
// new position. A dead player is left as playerDestroyed put it.
void PlayerVisuals::step(const PlayerMotion& m, const VisualFrame& frame) {
    if (m.isDead) return;
    levelFlipping_ = frame.levelFlipping;
    if (m.isFlying()) {
        withParticle(particle(PlayerParticle::ShipFire), [&](engine::ParticleSystem& p) {
            bool on = m.upKeyDown && !levelFlipping_;
            // Systems are switched only when their state differs, so a steady flame is not resumed
            // again on each step.
            if (on && !p.isActive()) p.resumeSystem();
            if (!on && p.isActive()) p.stopSystem();
        });
        withParticle(particle(PlayerParticle::ShipDrag), [&](engine::ParticleSystem& p) {
            // Sliding also needs a vertical speed that stays near the surface: under normal
            // gravity -0.5 counts and -3 does not, with the signs swapped when flipped.
            bool sliding = m.onGround && !m.dartMode && !m.isLocked &&
                           (m.gravityFlipped ? m.yVelocity < 1 : m.yVelocity > -1);
            if (sliding && !p.isActive()) p.resumeSystem();
            if (!sliding && p.isActive()) p.stopSystem();
        });
    } else if (m.onGround && !m.isLocked && !levelFlipping_) {
        // Back on the ground: drop the stop that the last moment in the air may have set.
        stopActionByTag(kDragStopTag);
        withParticle(particle(PlayerParticle::GroundDrag), [](engine::ParticleSystem& p) {
            if (!p.isActive()) p.resumeSystem();
        });
    } else if (particle(PlayerParticle::GroundDrag) && particle(PlayerParticle::GroundDrag)->isActive()) {
        stopIn(PlayerParticle::GroundDrag, kDragStopDelay, kDragStopTag);
    }
    if (m.robotMode) upkeepRobotFire(m);
    if (ghost_) {
        ui::SpritePart* head = m.robotMode && robot_ ? robot_->getHeadSprite() : nullptr;
        // Robot ghosts follow the height of the head: at y 5 the offset is 7 + 2 = 9. Other
        // vehicles need none.
        ghost_->setOffset(head ? Vec2{0, 7 + head->getPositionY() * 0.4f} : Vec2{0, 0});
    }
    // Makes the wave's trail pulse with the sound: a scale of 0.1 gives 0.4, and 0.5 gives 0.4 +
    // 0.4 * 2.1 = 1.24.
    waveTrail_->setStrokeScaleMod(0.4f + (frame.audioScale - 0.1f) * 2.1f);
    // Corners behind the camera are dropped, so a long wave section does not pile up points.
    if (setup_.inPlayLayer) waveTrail_->clearBehindXPos(frame.cameraX);
    // Once the streak is off, the end point stays put and the fading trail no longer follows the
    // player.
    if (m.dartMode && streakActive_) waveTrail_->setEndPoint(m.position);
    syncPosition(m);
}

void PlayerVisuals::lockPlayer(const PlayerMotion& m) {
    // The dust is stopped at once, without the delay that step uses.
    withParticle(particle(PlayerParticle::GroundDrag), [](engine::ParticleSystem& p) { p.stopSystem(); });
    if (m.dartMode) fadeOutStreak2(0.4f);
}

// Raises the flag that holds back streaks, corner points, landings and bursts until
// levelFlipFinished, and shortens the trail to 30 percent of its life. The life is taken from
// trailLife_, so a second call does not shorten it again.
void PlayerVisuals::levelWillFlip() {
    levelFlipping_ = true;
    withParticle(particle(PlayerParticle::Trail),
                 [this](engine::ParticleSystem& p) { p.setLife(trailLife_ * 0.3f); });
    if (streak_) streak_->stopStroke();
}

void PlayerVisuals::levelFlipFinished(const PlayerMotion& m) {
    // Must be cleared first, or activateStreak and placeStreakPoint below would both return early.
    levelFlipping_ = false;
    withParticle(particle(PlayerParticle::Trail),
                 [this](engine::ParticleSystem& p) { p.setLife(trailLife_); });
    // Only flying vehicles get their streak back at once; the rest wait for an event that starts
    // it.
    if (!m.isFlying()) return;
    activateStreak(m);
    placeStreakPoint(m);
}

// Drives the robot's boost flame from how long the boost has lasted. At 0.2 the particles are on
// but the picture is not yet; from 0.27 both show, and at 1.5 both go out.
void PlayerVisuals::upkeepRobotFire(const PlayerMotion& m) {
    if (!robot_ || !robot_->getFireBoostSprite()) return;
    engine::Sprite* fire = robot_->getFireBoostSprite();
    const bool held = m.upKeyDown && m.isJumping && !m.releasedSinceJump;
    bool boosting = held && m.robotBoostTime > 0.27f && m.robotBoostTime < 1.5f;
    // The flame's particles run over a wider part of the boost than its picture.
    withParticle(particle(PlayerParticle::RobotFire), [&](engine::ParticleSystem& p) {
        bool on = held && m.robotBoostTime > 0.1f && m.robotBoostTime < 1.5f;
        if (on && !p.isActive()) p.resumeSystem();
        if (!on && p.isActive()) p.stopSystem();
    });
    // Begins once, when the hidden flame is first needed, and flickers through five sizes of 0.05
    // seconds each, 0.25 in all.
    if (boosting && !fire->isVisible()) {
        fire->stopActionByTag(kFireTag);
        fire->setVisible(true);
        fire->setScale(0.1f);
        constexpr Vec2 kFlicker[] = {
            {1.44f, 0.9f}, {0.72f, 1.35f}, {1.8f, 0.9f}, {0.9f, 1.35f}, {1.8f, 0.9f}};
        std::vector<engine::FiniteTimeAction*> steps;
        for (Vec2 s : kFlicker) steps.push_back(engine::create<engine::ScaleTo>(0.05f, s.x, s.y));
        fire->runAction(engine::create<engine::Sequence>(steps));
    } else if (!boosting && fire->isVisible() && !fire->getActionByTag(kFireTag)) {
        engine::Action* shrink = engine::create<engine::Sequence>(
            engine::create<engine::ScaleTo>(0.15f, 0.05f, 0.1f), engine::create<engine::Hide>());
        // The tag keeps the shrink from being started anew on each step until Hide has ended it.
        shrink->setTag(kFireTag);
        fire->runAction(shrink);
    }
}

// Position and angle come first, because placeParticles converts points through this node's
// present transform.
void PlayerVisuals::syncPosition(const PlayerMotion& m) {
    setPosition(m.position);
    showAngle(m);
    placeParticles(m);
}

// Moves the emitters, glow and streak that are not children of this node. It reads the node's own
// position and the ship sprite's place, so both must be up to date.
void PlayerVisuals::placeParticles(const PlayerMotion& m) {
    Vec2 p = getPosition();
    float s = m.playerScale;
    float flip = static_cast<float>(m.flipMod());
    if (glowHolder_) glowHolder_->setPosition(p);
    // The trail leaves the back of the ship as the vehicle turns, shrinks and flips.
    engine::ParticleSystem* trail = particle(PlayerParticle::Trail);
    Vec2 trailAt = pointIn(trail, ship_->getPosition() + (m.birdMode ? Vec2{0, -3} : Vec2{-12, -4}));
    if (trail) trail->setPosition(trailAt);
    for (PlayerParticle q : {PlayerParticle::ShipFire, PlayerParticle::Burst})
        withParticle(particle(q), [&](engine::ParticleSystem& t) { t.setPosition(p); });
    withParticle(particle(PlayerParticle::RobotFire), [&](engine::ParticleSystem& t) {
        engine::Sprite* fire = robot_ ? robot_->getFireBoostSprite() : nullptr;
        // Takes the flame sprite's place through world space into the particles' parent. If either
        // is not attached, a point 12 below the centre stands in, scaled and flipped with the
        // player.
        if (fire && fire->getParent() && t.getParent() && getParent())
            t.setPosition(t.getParent()->convertToNodeSpace(
                fire->getParent()->convertToWorldSpace(fire->getPosition())));
        else
            t.setPosition(p + Vec2{0, -12 * s * flip});
    });
    Vec2 o = m.robotMode ? Vec2{0, -2} : Vec2{0, 0};
    float side = m.groundParticleSide ? flip : -flip;
    withParticle(particle(PlayerParticle::GroundDrag), [&](engine::ParticleSystem& t) {
        t.setPosition(p + Vec2{(o.x - 10) * s, (o.y - 13) * side * s});
    });
    withParticle(particle(PlayerParticle::ShipDrag), [&](engine::ParticleSystem& t) {
        t.setPosition(p + Vec2{s, -15 * flip * s});
    });
    if (!streak_) return;
    // The ship's streak starts just ahead of its particle trail, the ufo's at the ufo sprite, and
    // the others slightly behind the centre.
    if (m.flyMode)
        streak_->setPosition(trailAt + Vec2{4, 0});
    else if (m.birdMode)
        streak_->setPosition(pointIn(streak_.get(), ship_->getPosition()));
    else
        streak_->setPosition(p + Vec2{-2 * s, 0});
}

// --- streaks ---------------------------------------------------------------------

void PlayerVisuals::activateStreak(const PlayerMotion& m) {
    // Neither a level flip nor the editor gets a streak. streakActive_ is not raised then, so
    // corner points are refused too.
    if (levelFlipping_ || state::GameManager::sharedState()->getEditMode()) return;
    streakActive_ = true;
    if (streak_) streak_->resumeStroke();
    if (m.dartMode) {
        // A fade left from an earlier streak has to go first: it ends in stopStroke, which would
        // wipe the new trail. The opacity it had lowered is then put back.
        waveTrail_->stopAllActions();
        waveTrail_->setOpacity(255);
        waveTrail_->resumeStroke();
    }
}

// Stops the motion streak each time, but fades the wave trail only if the streak was active, so
// repeated calls start no further fades.
void PlayerVisuals::deactivateStreak() {
    if (streak_) streak_->stopStroke();
    if (!streakActive_) return;
    streakActive_ = false;
    fadeOutStreak2(setup_.inPlayLayer ? 0.2f : 0.6f);
}

// Fades the wave trail out and then clears it. A fade already running is kept with its own length,
// so the first caller's time counts.
void PlayerVisuals::fadeOutStreak2(float t) {
    if (waveTrail_->getActionByTag(kWaveFadeTag)) return;
    HardStreak* trail = waveTrail_.get();
    engine::Action* fade =
        engine::create<engine::Sequence>(engine::create<engine::FadeTo>(t, 0),
                                         engine::create<engine::CallFunc>([trail] { trail->stopStroke(); }));
    fade->setTag(kWaveFadeTag);
    waveTrail_->runAction(fade);
}

// Empties both streaks and makes the wave trail opaque again, cancelling any fade. During a level
// flip it does nothing.
void PlayerVisuals::resetStreak() {
    if (levelFlipping_) return;
    if (streak_) {
        streak_->reset();
        streak_->setPosition(getPosition() + Vec2{-5, 0});
    }
    waveTrail_->reset();
    waveTrail_->setOpacity(255);
    waveTrail_->stopAllActions();
}

void PlayerVisuals::placeStreakPoint(const PlayerMotion& m, engine::Point at) {
    // Corners count only for an active wave in normal play; a restored, locked or flipping player
    // adds none.
    if (!m.dartMode || m.restoring || m.isLocked || !streakActive_ || levelFlipping_) return;
    waveTrail_->addPoint(at);
    // A new corner lets the next landing place its own again.
    landingPointPlaced_ = false;
}

// --- circles and bursts ------------------------------------------------------------

void PlayerVisuals::addCircle(ui::CircleWave* circle, bool follows, int z) {
    // Without a layer the circle is not added to the scene here.
    if (layer()) layer()->addChild(circle, z);
    // Circles that follow something are placed by the play layer each frame.
    if (follows && setup_.inPlayLayer)
        if (objects::ObjectSceneHost* host = objects::currentSceneHost()) host->addCircle(circle);
}

// Sends out a ring that follows the player, in the first glow colour; performance mode leaves it
// out.
void PlayerVisuals::spawnCircle() {
    if (performanceMode()) return;
    ui::CircleWave* c = ui::CircleWave::create(70, 2, 0.3f, true);
    c->setColor(glowColor1_);
    c->setCircleMode(ui::CircleMode::Outline);
    c->followObject(this, false);
    addCircle(c, true);
}

// Draws the ring of a portal, which follows the portal's node when it has one and otherwise stays
// at the given place.
void PlayerVisuals::spawnPortalCircle(const PlayerMotion& m, engine::Point at, const CollisionBody* follows,
                                      Color3B color, float size) {
    // A place of exactly (0, 0) is taken to mean that there is no portal to mark.
    if (!setup_.inPlayLayer || m.restoring || layerResetting() || performanceMode() || at == Vec2{0, 0})
        return;
    ui::CircleWave* c = ui::CircleWave::create(size, 5, 0.3f, true);
    c->setColor(color);
    c->setPosition(at);
    engine::Node* portal = follows ? follows->node() : nullptr;
    if (portal) c->followObject(portal, false);
    addCircle(c, portal != nullptr);
}

// Has no play layer check of its own; sizeChanged has made it before calling.
void PlayerVisuals::spawnScaleCircle(const PlayerMotion& m) {
    if (m.restoring || layerResetting() || performanceMode()) return;
    bool mini = m.isMini();
    ui::CircleWave* c =
        mini ? ui::CircleWave::create(50, 2, 0.25f, true) : ui::CircleWave::create(10, 40, 0.3f, false);
    c->setColor(mini ? Color3B{255, 0, 150} : Color3B{0, 255, 150});
    c->followObject(this, false);
    addCircle(c, true);
}

// Follows the player, not a portal, and is skipped while a state is restored or the layer resets.
void PlayerVisuals::spawnDualCircle(const PlayerMotion& m) {
    if (m.restoring || layerResetting() || performanceMode()) return;
    ui::CircleWave* c = ui::CircleWave::create(50, 2, 0.25f, true);
    c->setColor(glowColor1_);
    c->followObject(this, false);
    addCircle(c, true);
}

// Emits for 0.12 seconds from the latest burst.
void PlayerVisuals::playBurstEffect() {
    engine::ParticleSystem* burst = particle(PlayerParticle::Burst);
    if (!burst || levelFlipping_) return;
    burst->resumeSystem();
    // Needed because stopIn ignores a call while a stop is pending: without it a second burst
    // would be cut off at the first one's time.
    stopActionByTag(kBurstStopTag);
    stopIn(PlayerParticle::Burst, kBurstTime, kBurstStopTag);
}

// Kind 1 starts a ghost trail; other kinds just end the present one. Asking for the kind already
// set changes nothing.
void PlayerVisuals::toggleGhostEffect(int kind) {
    if (kind == ghostKind_) return;
    ghostKind_ = kind;
    if (ghost_) {
        ghost_->stopTrail();
        ghost_ = nullptr;
    }
    if (kind != 1 || !layer()) return;
    ghost_ = GhostTrailEffect::create();
    // The picture comes from the icon, but place, rotation and mirroring come from the whole
    // player.
    ghost_->setPosTarget(this);
    // Size without sign: mirroring reaches the ghosts through the position node.
    ghost_->setScaleMod(std::fabs(getScaleX()));
    ghost_->setStartAlpha(200);
    // Additive blending adds nothing for black, so a black icon uses the normal blend and a parent
    // of its own. If the chosen parent is null, the layer takes the ghosts.
    bool black = isBlack(icon_->getColor());
    engine::Node* into = black ? setup_.ghostNormalParent : setup_.ghostAdditiveParent;
    ghost_->setPTarget(into ? into : layer());
    if (black) {
        ghost_->setGhostColor(kBlack);
    } else {
        ghost_->setGhostColor(glowColor1_);
        ghost_->doBlendAdditive();
    }
    layer()->addChild(ghost_);
    // A duration of 0 sets no end, so the trail lasts until this method stops it. With a ghost
    // every 0.05 that lives 0.4, about eight are visible at once.
    ghost_->runWithTarget(icon_, 0.05f, 0.4f, 0, 0.6f, false);
}

// --- particles -------------------------------------------------------------------

void PlayerVisuals::addAllParticles() {
    if (!layer()) return;
    // Systems that already have a parent are passed over, so the call can be repeated.
    for (std::size_t i = 0; i < particles_.size(); ++i)
        if (particles_[i] && !particles_[i]->getParent()) layer()->addChild(particles_[i], kParticles[i].z);
}

// Detaches the systems but keeps them in particles_, so addAllParticles can put them back.
void PlayerVisuals::removeAllParticles() {
    for (const engine::Ref<engine::ParticleSystem>& p : particles_) {
        if (!p) continue;
        // The reset clears old particles but also starts the system, so the stop has to follow it.
        p->resetSystem();
        p->stopSystem();
        p->removeFromParent();
    }
}

// Clears the particles and leaves the systems attached but idle.
void PlayerVisuals::resetAllParticles() {
    for (const engine::Ref<engine::ParticleSystem>& p : particles_) {
        if (!p) continue;
        p->resetSystem();
        p->stopSystem();
    }
}

// --- lifecycle -------------------------------------------------------------------

void PlayerVisuals::resetVisuals(const PlayerMotion& m, bool withEffects) {
    // Brings the picture to the motion's state after a restart. Old effects are cancelled first,
    // then vehicle, scale and place are applied, and the optional blink comes after them.
    dead_ = false;
    // A death fade still running would pull the opacity back to 0 after it is set below.
    stopActionByTag(kDeathFadeTag);
    deactivateStreak();
    applyModeChange(m);
    setOpacity(255);
    toggleGhostEffect(0);
    orientParticles(m.gravityFlipped);
    updatePlayerScale(m);
    syncPosition(m);
    // Only a play layer's restart blinks, and not while it brings player 2 in.
    if (withEffects && !m.disableEffects && playHost() && !layerCleanReset()) {
        // Show follows the blink, so the player ends up visible.
        runAction(engine::create<engine::Sequence>(engine::create<engine::Blink>(0.4f, 4u),
                                                   engine::create<engine::Show>()));
        // Four rings start 0.1 seconds apart, at 0, 0.1, 0.2 and 0.3.
        if (!performanceMode())
            for (int i = 0; i < 4; ++i)
                runAction(engine::create<engine::Sequence>(
                    engine::create<engine::DelayTime>(0.1f * static_cast<float>(i)),
                    engine::create<engine::CallFunc>([this] { spawnCircle(); })));
    }
    // Also removes the wave fade that deactivateStreak may have started above.
    resetStreak();
    // A restart during a level flip gives the trail its full length back.
    levelFlipFinished(m);
}

// Stops the effects and hides the player, with an explosion if effects are wanted and there is a
// play layer to hold it. dead_ holds back landing bursts until resetVisuals.
void PlayerVisuals::playerDestroyed(const PlayerMotion& m, bool withEffects) {
    dead_ = true;
    if (m.dartMode) fadeOutStreak2(0.2f);
    for (const engine::Ref<engine::ParticleSystem>& p : particles_)
        if (p) p->stopSystem();
    // The flame is hidden by hand, since step no longer runs its upkeep for a dead player.
    if (robot_ && robot_->getFireBoostSprite()) robot_->getFireBoostSprite()->setVisible(false);
    toggleGhostEffect(0);
    if (!withEffects || !setup_.inPlayLayer || !layer()) {
        // Without effects the player vanishes at once.
        setOpacity(0);
        return;
    }
    engine::Action* fade = engine::create<engine::FadeTo>(0.05f, 0);
    // The tag lets a quick restart cancel the fade.
    fade->setTag(kDeathFadeTag);
    runAction(fade);
    if (engine::ParticleSystem* boom = engine::ParticleSystem::create("explodeEffect.plist")) {
        boom->setPosition(m.position);
        boom->setStartColor(toColor4F(glowColor1_));
        boom->setScale(m.playerScale);
        // The explosion is not kept in particles_, so it has to remove itself when done.
        boom->setAutoRemoveOnFinish(true);
        layer()->addChild(boom, 3);
    }
    ui::CircleWave* c = ui::CircleWave::create(10 * m.playerScale, 90 * m.playerScale, 0.5f, false);
    c->setColor(glowColor1_);
    c->setPosition(m.position);
    addCircle(c);
}

}  // namespace gameplay
