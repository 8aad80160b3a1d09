// Vehicle portals, the corridor, dual mode with its gravity link, the
// mirror and speed changes: the play layer's side of a mode change.

#include "engine/actions/Actions.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/dual/DualRules.h"
#include "gameplay/player/visuals/PlayerVisuals.h"

namespace gameplay {

namespace {
constexpr float kCorridorMoveRate = 1.4f;
constexpr float kCorridorMoveSeconds = 0.5f;
constexpr float kCorridorMoveAgainSeconds = 0.4f;
constexpr float kGroundOutSeconds = 0.4f, kGroundOutDualSeconds = 0.32f;
// The strips ease in and out: faster into a corridor, softer out of it.
constexpr float kGroundInRate = 2, kGroundOutRate = 1.5f;

// A strip's eased move to its y.
engine::ActionInterval* stripMove(float seconds, float y, float rate) {
    return engine::create<engine::EaseInOut>(engine::create<engine::MoveTo>(seconds, engine::Vec2(0, y)),
                                             rate);
}
constexpr float kPortalCircleSize = 50;
constexpr engine::Color3B kDualOffCircle{0, 255, 100}, kMirrorOnCircle{255, 150, 0},
    kMirrorOffCircle{0, 255, 255};
}  // namespace

PlayerObject* PlayLayer::getOtherPlayer(PlayerObject* player) const {
    return player == player1_.get() ? player2_.get() : player1_.get();
}

bool PlayLayer::isDualBallMode() const {
    return dualMode_;
}

void PlayLayer::playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal) {
    if (!portal) return;
    cameraPortal_ = portal;
    const int type = static_cast<int>(portal->getType());
    updateDualGround(player, type, false);
    // The parked player 2 of a two-player level outside dual mode links nothing.
    if (!dualMode_) return;
    const PlayerMotion& other = getOtherPlayer(player)->motion();
    if (portalLinksGravity(type, other)) player->motion().flipGravity(!other.gravityFlipped, true, *this);
}

void PlayLayer::takeCorridorPortal(PlayerObject* player, objects::GameObject* portal) {
    // In dual mode the dual portal keeps defining the corridor.
    objects::GameObject* corridorPortal = (dualMode_ && dualModeCamera_) ? dualModeCamera_ : portal;
    if (!corridorPortal) return;
    player->motion().portalP = corridorPortal->getPosition();
    player->motion().portalObject = entryFor(corridorPortal);
    cameraPortal_ = corridorPortal;
}

void PlayLayer::switchToFlyMode(PlayerObject* player, objects::GameObject* portal, bool instant, int type) {
    PlayerMotion& m = player->motion();
    m.toggleRollMode(false, *this);
    m.toggleRobotMode(false, *this);
    takeCorridorPortal(player, portal);
    if (type == PortalType::Ship)
        m.toggleFlyMode(true, *this);
    else if (type == PortalType::Ufo)
        m.toggleBirdMode(true, *this);
    else
        m.toggleDartMode(true, *this);
    toggleGlitter(true);
}

void PlayLayer::switchToRollMode(PlayerObject* player, objects::GameObject* portal, bool instant) {
    willSwitchToMode(PortalType::Ball, player);
    takeCorridorPortal(player, portal);
    player->motion().toggleRollMode(true, *this);
}

void PlayLayer::switchToRobotMode(PlayerObject* player, objects::GameObject* portal, bool instant) {
    willSwitchToMode(PortalType::Robot, player);
    takeCorridorPortal(player, portal);
    player->motion().toggleRobotMode(true, *this);
}

void PlayLayer::willSwitchToMode(int type, PlayerObject* player) {
    if (type != PortalType::Ship) exitFlyMode(player);
    if (type != PortalType::Ball) exitRollMode(player);
    if (type != PortalType::Ufo) exitBirdMode(player);
    if (type != PortalType::Wave) exitDartMode(player);
    if (type != PortalType::Robot) exitRobotMode(player);
}

void PlayLayer::exitFlyMode(PlayerObject* player) {
    if (!player->motion().flyMode) return;
    player->motion().toggleFlyMode(false, *this);
    exitAirMode();
}

void PlayLayer::exitBirdMode(PlayerObject* player) {
    if (!player->motion().birdMode) return;
    player->motion().toggleBirdMode(false, *this);
    exitAirMode();
}

void PlayLayer::exitDartMode(PlayerObject* player) {
    if (!player->motion().dartMode) return;
    player->motion().toggleDartMode(false, *this);
    exitAirMode();
}

void PlayLayer::exitAirMode() {
    // The glitter of the flying modes stops when one is left.
    toggleGlitter(false);
}

void PlayLayer::exitRollMode(PlayerObject* player) {
    player->motion().toggleRollMode(false, *this);
}

void PlayLayer::exitRobotMode(PlayerObject* player) {
    player->motion().toggleRobotMode(false, *this);
}

void PlayLayer::updateDualGround(PlayerObject* player, int type, bool instant) {
    objects::GameObject* portal = (dualMode_ && dualModeCamera_) ? dualModeCamera_ : cameraPortal_;
    float h = getGroundHeightForMode(type);
    if (dualMode_)
        h = dualCorridorHeight(h, getGroundHeightForMode(corridorModeOf(getOtherPlayer(player)->motion())));
    if (h == kNoCorridor && !dualMode_) {
        stopActionByTag(kCameraMoveYTag);
        camera_.tweeningY = false;
        animateOutGround(instant);
        return;
    }
    animateInDualGround(portal, h, instant);
}

void PlayLayer::animateInDualGround(objects::GameObject* portal, float h, bool instant) {
    float ref = 0;
    objects::GameObject* source = dualMode_ ? dualModeCamera_ : portal;
    if (source)
        ref = source->getStartPos().y;
    else if (startPosObject_)
        ref = startPosObject_->getStartPos().y;
    const bool wasShown = corridor_.shown;
    corridor_.place(ref, h, camera_.window().height);
    animateInGround(instant);
    if (instant) {
        // The corridor holds the view; the frame's follow leaves it there.
        camera_.pos.y = corridor_.cameraY;
        camera_.tweeningY = true;
    } else {
        cameraMoveY(corridor_.cameraY,
                    (dualMode_ || wasShown) ? kCorridorMoveAgainSeconds : kCorridorMoveSeconds,
                    kCorridorMoveRate);
    }
    camera_.targetYForFlying = corridor_.cameraTargetY;
}

void PlayLayer::animateInGround(bool instant) {
    ZVGroundLayer* floor = backdrop_.floor();
    ZVGroundLayer* ceiling = backdrop_.ceiling();
    if (!floor || !ceiling) return;
    if (corridor_.shown && corridor_.floorAnimRunning && corridor_.storedFloorTarget == corridor_.floorTarget)
        return;
    const bool wasShown = corridor_.shown;
    corridor_.shown = true;
    corridor_.storedFloorTarget = corridor_.floorTarget;
    for (ZVGroundLayer* strip : {floor, ceiling}) {
        strip->setVisible(true);
        strip->deactivateGround();
    }
    const bool raised = corridor_.bottom > kCorridorFloor;
    if (instant) {
        if (raised) floor->setPositionY(corridor_.floorTarget);
        corridor_.floorAnimRunning = raised;
        ceiling->setPositionY(corridor_.ceilingTarget);
        floor->showGround();
        ceiling->showGround();
        return;
    }
    if (floor->getPositionY() < -1 - kGroundY) floor->setPositionY(-1 - kGroundY);
    const float d = (wasShown || dualMode_) ? kCorridorMoveAgainSeconds : kCorridorMoveSeconds;
    if (raised || wasShown) {
        runEased(floor, kFloorMoveTag,
                 [d, y = corridor_.floorTarget] { return stripMove(d, y, kGroundInRate); });
        corridor_.floorAnimRunning = true;
    } else {
        floor->stopActionByTag(kFloorMoveTag);
        corridor_.floorAnimRunning = wasShown;
    }
    runEased(ceiling, kCeilingMoveTag,
             [d, y = corridor_.ceilingTarget] { return stripMove(d, y, kGroundInRate); });
    if (!wasShown) {
        floor->fadeInGround(d);
        ceiling->fadeInGround(d);
    }
}

void PlayLayer::animateOutGround(bool instant) {
    corridor_.clear();
    ZVGroundLayer* floor = backdrop_.floor();
    ZVGroundLayer* ceiling = backdrop_.ceiling();
    if (!floor || !ceiling) return;
    floor->deactivateGround();
    ceiling->deactivateGround();
    if (instant) {
        animateOutGroundFinished();
        floor->setPositionY(corridor_.floorTarget);
        ceiling->setPositionY(corridor_.ceilingTarget);
        corridor_.floorAnimRunning = false;
        return;
    }
    const float d = dualMode_ ? kGroundOutDualSeconds : kGroundOutSeconds;
    if (floor->getPositionY() == corridor_.floorTarget) {
        corridor_.floorAnimRunning = false;
    } else {
        runEased(floor, kFloorMoveTag,
                 [d, y = corridor_.floorTarget] { return stripMove(d, y, kGroundOutRate); });
        corridor_.floorAnimRunning = true;
    }
    engine::Weak<PlayLayer> self(this);
    runEased(ceiling, kCeilingMoveTag, [d, y = corridor_.ceilingTarget, self]() -> engine::Action* {
        return engine::create<engine::Sequence>(stripMove(d, y, kGroundOutRate),
                                                engine::create<engine::CallFunc>([self] {
                                                    if (PlayLayer* layer = self.get())
                                                        layer->animateOutGroundFinished();
                                                }));
    });
    floor->fadeOutGround(d);
    ceiling->fadeOutGround(d);
}

void PlayLayer::animateOutGroundFinished() {
    corridor_.floorAnimRunning = false;
    if (ZVGroundLayer* ceiling = backdrop_.ceiling()) ceiling->setVisible(false);
}

float PlayLayer::getMinPortalY() const {
    const ZVGroundLayer* floor = backdrop_.floor();
    return kGroundY + (floor ? floor->getPositionY() : 0) + camera_.pos.y - 1;
}

float PlayLayer::getMaxPortalY() const {
    const ZVGroundLayer* ceiling = backdrop_.ceiling();
    return camera_.pos.y + camera_.window().height - (kGroundY - (ceiling ? ceiling->getPositionY() : 0)) + 1;
}

void PlayLayer::toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant) {
    if (dualMode_ == on) return;
    dualMode_ = on;
    player1_->motion().dualMode = on;
    player2_->motion().dualMode = on;
    if (on) {
        spawnPlayer2();
        if (isTwoPlayer()) player2_->motion().releaseButton(*this);
        if (!instant)
            for (PlayerObject* p : {player1_.get(), player2_.get()})
                if (PlayerVisuals* v = pictures_.of(p->getID())) v->spawnDualCircle(p->motion());
        if (portal) dualModeCamera_ = portal;
        if (player) playerWillSwitchMode(player, portal);
        return;
    }
    if (player) playExitDualEffect(getOtherPlayer(player));
    if (player == player2_.get()) player1_->copyAttributes(*player2_, *this);
    removePlayer2();
    if (PlayerVisuals* v = pictures_.of(1))
        v->spawnPortalCircle(player1_->motion(), kDualOffCircle, kPortalCircleSize);
    dualModeCamera_ = nullptr;
    const PlayerMotion& p1 = player1_->motion();
    updateDualGround(player1_.get(), corridorModeOf(p1), false);
    if (p1.dartMode)
        if (PlayerVisuals* v = pictures_.of(1)) {
            v->resetStreak();
            v->placeStreakPoint(p1);
        }
}

void PlayLayer::enterDualMode(objects::GameObject* portal, bool instant) {
    if (!portal) return;
    player1_->motion().portalP = portal->getPosition();
    player1_->motion().portalObject = entryFor(portal);
    cameraPortal_ = portal;
}

void PlayLayer::spawnPlayer2() {
    // Player 2 restarts quietly, then takes player 1's place; its pictures
    // follow each step.
    PlayerMotion& m = player2_->motion();
    m.disableEffects = true;
    m.resetObject(player1_->motion().position);
    if (!player2_->getParent()) batch(Batch::Player)->addChild(player2_.get(), kPlayer2Z);
    m.turn.restart(m);
    pictures_.showPlayer2(true, m);
    player2_->spawnFromPlayer(*player1_, *this);
    m.dualMode = true;
    m.disableEffects = false;
    player2_->syncPosition();
    if (PlayerVisuals* v = pictures_.of(2)) v->syncPosition(m);
}

void PlayLayer::removePlayer2() {
    player2_->motion().releaseButton(*this);
    if (player2_->getParent()) player2_->removeFromParentAndCleanup(false);
    pictures_.showPlayer2(false, player2_->motion());
}

void PlayLayer::flipGravity(PlayerObject* player, bool flipped, bool instant) {
    PlayerMotion& m = player->motion();
    if (m.gravityFlipped == flipped) return;
    m.flipGravity(flipped, instant, *this);
    if (!dualMode_ || isTwoPlayer()) return;
    PlayerMotion& other = getOtherPlayer(player)->motion();
    if (flipLinksGravity(m, other)) other.flipGravity(!flipped, instant, *this);
}

// The rings' way: the flip, then its sweep.
void PlayLayer::flipGravity(PlayerMotion& motion, bool flipped, bool instant) {
    flipGravity(playerFor(motion), flipped, instant);
    playGravityEffect(flipped);
}

void PlayLayer::toggleFlipped(bool flipped, bool instant) {
    if (isFlipped_ == flipped) return;
    isFlipped_ = flipped;
    if (PlayerVisuals* v = pictures_.of(1)) v->deactivateStreak();
    if (!instant) {
        if (PlayerVisuals* v = pictures_.of(1))
            v->spawnPortalCircle(player1_->motion(), flipped ? kMirrorOnCircle : kMirrorOffCircle,
                                 kPortalCircleSize);
        for (PlayerObject* p : activePlayers())
            if (PlayerVisuals* v = pictures_.of(p->getID())) v->levelWillFlip();
    }
    const float to = mirror_.toward(flipped, instant);
    if (instant) return;
    runEased(this, kMirrorTag, [this, from = mirror_.value(), to]() -> engine::Action* {
        return engine::create<engine::Sequence>(
            engine::create<engine::EaseInOut>(
                engine::create<engine::ActionTween>(MirrorTransition::kSeconds, "fTX", from, to),
                MirrorTransition::kEaseRate),
            // The tween ends exactly at its end, whatever its last step's rounding.
            engine::create<engine::CallFunc>([this, to] { mirror_.setValue(to); }),
            engine::create<engine::DelayTime>(MirrorTransition::kFinishDelay),
            engine::create<engine::CallFunc>([this] { flipFinished(); }));
    });
}

void PlayLayer::flipFinished() {
    for (PlayerObject* p : activePlayers())
        if (PlayerVisuals* v = pictures_.of(p->getID())) v->levelFlipFinished(p->motion());
}

void PlayLayer::updateTimeMod(float speed, bool now) {
    if (!now) {
        pendingSpeed_ = speed;
        return;
    }
    pendingSpeed_ = 0;
    for (PlayerObject* p : activePlayers()) p->motion().updateTimeMod(speed, *this);
}

void PlayLayer::addToSpeedObjects(objects::GameObject* portal) {
    passedSpeedChanges_.push_back(speedChangeFor(portal));
}

void PlayLayer::toggleGhostEffect(bool on) {
    for (PlayerObject* p : activePlayers()) {
        p->toggleGhostEffect(on ? 1 : 0);
        if (PlayerVisuals* v = pictures_.of(p->getID())) v->toggleGhostEffect(on ? 1 : 0);
    }
}

}  // namespace gameplay
