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
// Used when a corridor is already shown or dual mode is on; a first corridor takes the longer
// time.
constexpr float kCorridorMoveAgainSeconds = 0.4f;
constexpr float kGroundOutSeconds = 0.4f, kGroundOutDualSeconds = 0.32f;
// The strips ease in and out: faster into a corridor, softer out of it.
constexpr float kGroundInRate = 2, kGroundOutRate = 1.5f;

// A strip's eased move to its y.
engine::ActionInterval* stripMove(float seconds, float y, float rate) {
    // The target's x is 0, so the move also brings a strip that stands elsewhere in x back to 0.
    return engine::create<engine::EaseInOut>(engine::create<engine::MoveTo>(seconds, engine::Vec2(0, y)),
                                             rate);
}
constexpr float kPortalCircleSize = 50;
constexpr engine::Color3B kDualOffCircle{0, 255, 100}, kMirrorOnCircle{255, 150, 0},
    kMirrorOffCircle{0, 255, 255};
}  // namespace

PlayerObject* PlayLayer::getOtherPlayer(PlayerObject* player) const {
    return modes_.getOtherPlayer(player);
}

void PlayLayer::playerWillSwitchMode(PlayerObject* player, objects::GameObject* portal) {
    modes_.playerWillSwitchMode(player, portal);
}

void PlayLayer::switchToFlyMode(PlayerObject* player, objects::GameObject* portal, bool, int type) {
    modes_.switchToFlyMode(player, portal, type);
}

void PlayLayer::switchToRollMode(PlayerObject* player, objects::GameObject* portal, bool) {
    modes_.switchToRollMode(player, portal);
}

void PlayLayer::switchToRobotMode(PlayerObject* player, objects::GameObject* portal, bool) {
    modes_.switchToRobotMode(player, portal);
}

void PlayLayer::willSwitchToMode(int type, PlayerObject* player) {
    modes_.willSwitchToMode(type, player);
}

// Places the corridor first, because the strips and the camera both take their targets from it.
// Its bottom and top are final from then on, even while the strips and the camera are still
// moving.
void PlayLayer::animateInDualGround(float ref, float h, bool instant) {
    // Read before `animateInGround` sets the flag; read after it, a first corridor would look like
    // a repeated one and its camera move would take 0.4 s instead of 0.5 s.
    const bool wasShown = corridor_.shown;
    corridor_.place(ref, h, camera_.window().height);
    animateInGround(instant);
    if (instant) {
        // The corridor holds the view; the frame's follow leaves it there.
        camera_.pos.y = corridor_.cameraY;
        camera_.tweeningY = true;
    } else {
        cameraMoveY(corridor_.cameraY,
                    (modes_.dualMode() || wasShown) ? kCorridorMoveAgainSeconds : kCorridorMoveSeconds,
                    kCorridorMoveRate);
    }
    // This is the corridor's middle in level units, half a window height above `cameraY`.
    camera_.targetYForFlying = corridor_.cameraTargetY;
}

// Brings both strips to the targets that `place` has stored, at once or by tagged moves, and marks
// the corridor as shown. Without both strips it returns before touching the flag.
void PlayLayer::animateInGround(bool instant) {
    ZVGroundLayer* floor = backdrop_.floor();
    ZVGroundLayer* ceiling = backdrop_.ceiling();
    if (!floor || !ceiling) return;
    // The stored target is a plain copy, so exact equality holds whenever the heights are the
    // same. The target does not depend on the corridor's y: a second corridor of equal height
    // elsewhere leaves the strips alone and only the camera moves.
    if (corridor_.shown && corridor_.floorAnimRunning && corridor_.storedFloorTarget == corridor_.floorTarget)
        return;
    const bool wasShown = corridor_.shown;
    corridor_.shown = true;
    corridor_.storedFloorTarget = corridor_.floorTarget;
    for (ZVGroundLayer* strip : {floor, ceiling}) {
        strip->setVisible(true);
        strip->deactivateGround();
    }
    // False when the bottom is at its minimum of 90; a first corridor then gives the floor strip
    // no move to its target.
    const bool raised = corridor_.bottom > kCorridorFloor;
    if (instant) {
        if (raised) floor->setPositionY(corridor_.floorTarget);
        corridor_.floorAnimRunning = raised;
        ceiling->setPositionY(corridor_.ceilingTarget);
        floor->showGround();
        ceiling->showGround();
        return;
    }
    // At -91 the strip's top edge is one unit below the view. Starting from there, and not from
    // further down, keeps the move from spending its time out of sight.
    if (floor->getPositionY() < -1 - kGroundY) floor->setPositionY(-1 - kGroundY);
    const float d = (wasShown || modes_.dualMode()) ? kCorridorMoveAgainSeconds : kCorridorMoveSeconds;
    // A change between corridors has to move the floor strip even when the new bottom is 90, since
    // the earlier corridor may have raised it.
    if (raised || wasShown) {
        runEased(floor, kFloorMoveTag,
                 [d, y = corridor_.floorTarget] { return stripMove(d, y, kGroundInRate); });
        corridor_.floorAnimRunning = true;
    } else {
        // A move out may still be running under this tag; left alone, it would go on shifting the
        // strip.
        floor->stopActionByTag(kFloorMoveTag);
        corridor_.floorAnimRunning = wasShown;
    }
    runEased(ceiling, kCeilingMoveTag,
             [d, y = corridor_.ceilingTarget] { return stripMove(d, y, kGroundInRate); });
    // Only a first appearance fades in; between two corridors the strips are visible already and
    // just slide.
    if (!wasShown) {
        floor->fadeInGround(d);
        ceiling->fadeInGround(d);
    }
}

// Gives the camera back, resets the corridor and sends the strips away. The strips' part is
// skipped when either is missing, but the camera and the corridor are reset all the same.
void PlayLayer::animateOutGround(bool instant) {
    // The camera follows the player again.
    stopActionByTag(kCameraMoveYTag);
    camera_.tweeningY = false;
    // Must come before the moves, which read the targets it sets: -91 for the floor and 91 for the
    // ceiling.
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
    const float d = modes_.dualMode() ? kGroundOutDualSeconds : kGroundOutSeconds;
    // A floor strip already at -91, as after a corridor that never raised it, needs no move.
    if (floor->getPositionY() == corridor_.floorTarget) {
        corridor_.floorAnimRunning = false;
    } else {
        runEased(floor, kFloorMoveTag,
                 [d, y = corridor_.floorTarget] { return stripMove(d, y, kGroundOutRate); });
        corridor_.floorAnimRunning = true;
    }
    // The callback runs only when the ceiling's move has ended. The weak reference then yields
    // null if the layer is gone, and nothing is called.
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

// Called directly on an instant exit, otherwise at the end of the ceiling's move, so the ceiling
// stays visible while it slides out. The floor strip is not hidden.
void PlayLayer::animateOutGroundFinished() {
    corridor_.floorAnimRunning = false;
    if (ZVGroundLayer* ceiling = backdrop_.ceiling()) ceiling->setVisible(false);
}

// Follows the floor strip's present y, so the value changes during a slide. At rest on its target
// it equals the corridor's bottom: with a window 320 high, ref 300 and h 320, that is 90 - 79 +
// 140 - 1 = 150.
float PlayLayer::getMinPortalY() const {
    const ZVGroundLayer* floor = backdrop_.floor();
    return kGroundY + (floor ? floor->getPositionY() : 0) + camera_.pos.y - 1;
}

// The counterpart for the ceiling. The same corridor has its ceiling target at 79, which gives 140
// + 320 - (90 - 79) + 1 = 450, the corridor's top. A missing strip counts as standing at y 0.
float PlayLayer::getMaxPortalY() const {
    const ZVGroundLayer* ceiling = backdrop_.ceiling();
    return camera_.pos.y + camera_.window().height - (kGroundY - (ceiling ? ceiling->getPositionY() : 0)) + 1;
}

void PlayLayer::toggleDualMode(objects::GameObject* portal, bool on, PlayerObject* player, bool instant) {
    modes_.toggleDualMode(portal, on, player, instant);
}

// `LevelModes::toggleDualMode` calls this after player 2 has taken player 1's place, or after it
// has been removed. Going on therefore syncs player 2's pictures before its circle appears; going
// off draws on player 1 alone.
void PlayLayer::dualModeShown(bool on, bool instant) {
    if (on) {
        if (PlayerVisuals* v = pictures_.of(2)) v->syncPosition(player2_->motion());
        if (!instant)
            for (PlayerObject* p : {player1_.get(), player2_.get()})
                if (PlayerVisuals* v = pictures_.of(p->getID())) v->spawnDualCircle(p->motion());
        return;
    }
    PlayerVisuals* v = pictures_.of(1);
    if (!v) return;
    const PlayerMotion& p1 = player1_->motion();
    v->spawnPortalCircle(p1, kDualOffCircle, kPortalCircleSize);
    // If player 2 took the portal, player 1 has just copied its attributes. The old streak is
    // dropped first, so the new point is not joined to it.
    if (p1.dartMode) {
        v->resetStreak();
        v->placeStreakPoint(p1);
    }
}

// Records the portal as player 1's last one and as the one that places the corridor. It leaves
// `dualModeCamera` alone, which `toggleDualMode` sets. A null portal changes nothing.
void PlayLayer::enterDualMode(objects::GameObject* portal) {
    if (!portal) return;
    player1_->motion().portalP = portal->getPosition();
    player1_->motion().portalObject = entryFor(portal);
    modes_.state().cameraPortal = portal;
}

void PlayLayer::spawnPlayer2() {
    // Its pictures follow each step.
    if (!player2_->getParent()) batch(Batch::Player)->addChild(player2_.get(), kPlayer2Z);
    pictures_.showPlayer2(true, player2_->motion());
}

void PlayLayer::removePlayer2() {
    // Removed without cleanup and still held by `player2_`, so the same object can join again
    // later.
    if (player2_->getParent()) player2_->removeFromParentAndCleanup(false);
    pictures_.showPlayer2(false, player2_->motion());
}

void PlayLayer::flipGravity(PlayerObject* player, bool flipped, bool instant) {
    modes_.flipGravity(player, flipped, instant);
}

// The rings' way: the flip, then its sweep.
void PlayLayer::flipGravity(PlayerMotion& motion, bool flipped, bool instant) {
    flipGravity(playerFor(motion), flipped, instant);
    playGravityEffect(flipped);
}

void PlayLayer::toggleFlipped(bool flipped, bool instant) {
    // Passing a second portal of the same direction must not restart the transition or repeat its
    // circle.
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
    // Has to run before `from` is read below. From rest it nudges the value off its end, such as 0
    // to 0.00001; during a transition it leaves, say, 0.3 as it is, and the new tween turns around
    // from there.
    const float to = mirror_.toward(flipped, instant);
    if (instant) return;
    runEased(this, kMirrorTag, [this, from = mirror_.value(), to]() -> engine::Action* {
        // `updateSign` tests for exactly 0 or 1. A tween that stopped at 0.9999 would leave the
        // view unturned and `isFlipping` true, hence the explicit value after it. The delay then
        // separates that end from `flipFinished`.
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

// Ends what `levelWillFlip` began on the players' pictures. An instant change calls neither of the
// two.
void PlayLayer::flipFinished() {
    for (PlayerObject* p : activePlayers())
        if (PlayerVisuals* v = pictures_.of(p->getID())) v->levelFlipFinished(p->motion());
}

// Entries stay in the order the portals were passed, and a portal passed twice is listed twice.
void PlayLayer::addToSpeedObjects(objects::GameObject* portal) {
    passedSpeedChanges_.push_back(speedChangeFor(portal));
}

// Sets the effect on both the player object and its pictures. Player 2 is left out while dual mode
// is off.
void PlayLayer::toggleGhostEffect(bool on) {
    for (PlayerObject* p : activePlayers()) {
        p->toggleGhostEffect(on ? 1 : 0);
        if (PlayerVisuals* v = pictures_.of(p->getID())) v->toggleGhostEffect(on ? 1 : 0);
    }
}

}  // namespace gameplay
