/*
 * Applies vehicle portals, dual mode, linked gravity and start settings to the players' motions
 * and asks the host to show the outcome. For a vehicle portal, `playerWillSwitchMode` places the
 * corridor and links gravity, and then a switch method changes the vehicle. Corridors go through
 * `updateDualGround`, which reads the shared `state_`, so the dual flag and the portals must be
 * set before it runs.
 */
#include "gameplay/layer/modes/LevelModes.h"

#include "gameplay/layer/corridor/Corridor.h"
#include "gameplay/layer/dual/DualRules.h"
#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/player/PlayerObject.h"
#include "objects/core/GameObject.h"
#include "state/levels/LevelSettingsObject.h"
#include "state/levels/SpeedChange.h"

namespace gameplay {

namespace {
bool isFlyingType(int type) {
    return type == PortalType::Ship || type == PortalType::Ufo || type == PortalType::Wave;
}
}  // namespace

std::vector<PlayerObject*> LevelModes::activePlayers() const {
    if (state_.dualMode) return {&host_.player1(), &host_.player2()};
    return {&host_.player1()};
}

// Any pointer that is not player 1, null included, gives player 1.
PlayerObject* LevelModes::getOtherPlayer(PlayerObject* player) const {
    return player == &host_.player1() ? &host_.player2() : &host_.player1();
}

void LevelModes::playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal) {
    if (!portal) return;
    state_.cameraPortal = portal;
    const int type = static_cast<int>(portal->getType());
    // The portal's type is passed in because the player's motion still has its old vehicle here.
    updateDualGround(player, type, false);
    // The parked player 2 of a two-player level outside dual mode links nothing.
    if (!state_.dualMode) return;
    const PlayerMotion& other = getOtherPlayer(player)->motion();
    // The player is set opposite to the other's present gravity, whichever way its own was. The
    // other player is not touched.
    if (portalLinksGravity(type, other)) player->motion().flipGravity(!other.gravityFlipped, true, host_);
}

void LevelModes::switchToMode(PlayerObject* player, objects::GameObject* portal, int type) {
    PlayerMotion& m = player->motion();
    // Read before `enterVehicle` changes the mode; afterwards, leaving a ship for a ball could not
    // be told from a cube becoming a ball, and the glitter would stay on.
    const bool wasFlying = m.isFlying();
    // In dual mode the dual portal keeps defining the corridor.
    objects::GameObject* corridorPortal =
        (state_.dualMode && state_.dualModeCamera) ? state_.dualModeCamera : portal;
    if (corridorPortal) {
        m.portalP = corridorPortal->getPosition();
        m.portalObject = host_.collisionEntry(corridorPortal);
        state_.cameraPortal = corridorPortal;
    }
    // The other vehicles go first, then the portal's own comes on.
    m.enterVehicle(type, host_);
    if (isFlyingType(type))
        host_.toggleGlitter(true);
    else if (wasFlying)
        host_.toggleGlitter(false);
}

void LevelModes::switchToFlyMode(PlayerObject* player, objects::GameObject* portal, int type) {
    // A type that is not a flying one is taken as the wave.
    switchToMode(player, portal, isFlyingType(type) ? type : PortalType::Wave);
}

void LevelModes::switchToRollMode(PlayerObject* player, objects::GameObject* portal) {
    switchToMode(player, portal, PortalType::Ball);
}

void LevelModes::switchToRobotMode(PlayerObject* player, objects::GameObject* portal) {
    switchToMode(player, portal, PortalType::Robot);
}

void LevelModes::willSwitchToMode(int type, PlayerObject* player) {
    PlayerMotion& m = player->motion();
    const bool wasFlying = m.isFlying();
    m.switchedToMode(type, host_);
    // The glitter of the flying modes stops when one is left.
    if (wasFlying && !m.isFlying()) host_.toggleGlitter(false);
}

// In dual mode the argument is ignored and only the dual portal counts. Without a source the start
// position's y is used, then 0, for which `Corridor::place` clamps the bottom to 90.
float LevelModes::corridorReferenceY(objects::GameObject* portal) const {
    objects::GameObject* source = state_.dualMode ? state_.dualModeCamera : portal;
    if (source) return source->getStartPos().y;
    if (objects::GameObject* start = host_.startPosition()) return start->getStartPos().y;
    return 0;
}

// Chooses between a corridor and none for a player about to have this type of vehicle. The type is
// given separately because the player's own motion may not show it yet; the other player's vehicle
// is read from its motion.
void LevelModes::updateDualGround(PlayerObject* player, int type, bool instant) {
    objects::GameObject* portal =
        (state_.dualMode && state_.dualModeCamera) ? state_.dualModeCamera : state_.cameraPortal;
    float h = getGroundHeightForMode(type);
    if (state_.dualMode)
        h = dualCorridorHeight(h, getGroundHeightForMode(corridorModeOf(getOtherPlayer(player)->motion())));
    // A lone cube's 290 means no corridor. In dual mode 290 is a real height, so two cubes still
    // get one.
    if (h == kNoCorridor && !state_.dualMode) {
        host_.animateOutGround(instant);
        return;
    }
    host_.animateInDualGround(corridorReferenceY(portal), h, instant);
}

void LevelModes::toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant) {
    if (state_.dualMode == on) return;
    PlayerObject& p1 = host_.player1();
    PlayerObject& p2 = host_.player2();
    // Set before everything else, since `updateDualGround` and `activePlayers` choose by it: on
    // the way out, the corridor must already be worked out for one player.
    state_.dualMode = on;
    p1.motion().dualMode = on;
    p2.motion().dualMode = on;
    if (on) {
        // Player 2 restarts quietly, then takes player 1's place.
        PlayerMotion& m = p2.motion();
        m.disableEffects = true;
        m.resetObject(p1.motion().position);
        // Its turn starts anew before it takes player 1's vehicle, so a ball
        // joining keeps the roll it gets from player 1.
        m.turn.restart(m);
        host_.spawnPlayer2();
        p2.spawnFromPlayer(p1, host_);
        // Set once more after the reset and the copy, so that neither can leave it off.
        m.dualMode = true;
        m.disableEffects = false;
        p2.syncPosition();
        // Each player has its own button here, so player 2 must not start out holding a press
        // taken over from player 1.
        if (host_.isTwoPlayer()) m.releaseButton(host_);
        host_.dualModeShown(true, instant);
        // Must precede `playerWillSwitchMode`, which places the corridor around this portal. A
        // start from the level's settings passes null and leaves the field as it is.
        if (portal) state_.dualModeCamera = portal;
        // A dual portal's type has no corridor height of its own and counts as 290, so the other
        // player's vehicle can raise it: beside a ship it becomes 320. With a null portal the call
        // returns at once.
        if (player) playerWillSwitchMode(player, portal);
        return;
    }
    // The effect belongs to the player that leaves, and has to come before the copy below
    // overwrites player 1.
    if (player) host_.playExitDualEffect(getOtherPlayer(player));
    // The player that took the portal goes on as player 1.
    if (player == &p2) p1.copyAttributes(p2, host_);
    p2.motion().releaseButton(host_);
    host_.removePlayer2();
    state_.dualModeCamera = nullptr;
    // Player 1 already has the vehicle that goes on, so the height is the one for a single player:
    // a ship keeps a corridor of 320, a cube sends the strips away.
    updateDualGround(&p1, corridorModeOf(p1.motion()), false);
    host_.dualModeShown(false, instant);
}

void LevelModes::flipGravity(PlayerObject* player, bool flipped, bool instant) {
    if (!player) return;
    PlayerMotion& m = player->motion();
    if (m.gravityFlipped == flipped) return;
    m.flipGravity(flipped, instant, host_);
    if (!state_.dualMode || host_.isTwoPlayer()) return;
    PlayerMotion& other = getOtherPlayer(player)->motion();
    // Calls the motion and not this method, so the link does not run back to the first player.
    // Both must ride the same vehicle; in a two-player level this point is not reached.
    if (flipLinksGravity(m, other)) other.flipGravity(!flipped, instant, host_);
}

PlayerObject* LevelModes::dualBallBump() {
    if (!state_.dualMode || host_.isTwoPlayer()) return nullptr;
    PlayerObject& p1 = host_.player1();
    PlayerObject& p2 = host_.player2();
    PlayerMotion* turning = dualBallToTurn(p1.motion(), p2.motion());
    if (!turning) return nullptr;
    // Goes straight to the motion, past `flipGravity`, whose link would turn the other ball as
    // well.
    turning->hardFlipGravity(host_);
    return turning == &p1.motion() ? &p1 : &p2;
}

// The order matters. Player 1's gravity is set before player 2 copies it, and dual mode comes
// before the size and the vehicle so that `activePlayers` includes player 2. The corridor comes
// after the vehicles, because its height depends on what the other player rides.
void LevelModes::setupLevelStart(const state::LevelSettingsObject& settings) {
    PlayerObject& p1 = host_.player1();
    if (settings.getGravityFlipped()) flipGravity(&p1, true, true);
    if (settings.getStartDualMode()) toggleDualMode(nullptr, true, &p1, true);
    for (PlayerObject* p : activePlayers()) p->motion().togglePlayerScale(settings.getStartMiniMode(), host_);
    // Player 2 took its state from player 1, so it is now given the opposite gravity.
    if (state_.dualMode) host_.player2().motion().flipGravity(!p1.motion().gravityFlipped, true, host_);
    const int vehicle = PortalType::forStartMode(settings.getStartMode());
    if (vehicle != PortalType::Cube)
        for (PlayerObject* p : activePlayers()) p->motion().enterVehicle(vehicle, host_);
    // A cube start places the corridor too: in dual mode two cubes keep to one.
    updateDualGround(&p1, vehicle, true);
    // A start speed without a speed change leaves the host's speed alone.
    if (const auto start = state::startSpeedChange(settings.getStartSpeed()))
        host_.updateTimeMod(state::speedFactor(*start), true);
}

}  // namespace gameplay
