#include "gameplay/layer/step/LevelStep.h"

#include <algorithm>
#include <cmath>

#include "gameplay/effects/ZVEffectManager.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/pictures/PlayerPictures.h"
#include "gameplay/player/PlayerObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

namespace {
constexpr int kMinSubSteps = 4;
constexpr float kSubStepsPerFrame = 4;  // a quarter of a 1/60 s frame each
}  // namespace

SubSteps SubSteps::forFrame(float dt) {
    SubSteps s;
    auto n = static_cast<int>(std::lround(dt * 60 * kSubStepsPerFrame));
    s.count = std::max(kMinSubSteps, n);
    s.frames = dt * 60 / static_cast<float>(s.count);
    s.seconds = dt / static_cast<float>(s.count);
    return s;
}

void LevelStep::advanceTurns(float dt) {
    for (PlayerObject* p : {&host_.player1(), &host_.player2()}) {
        p->motion().turn.advance(dt);
        pictures_.showAngle(p->getID(), p->motion());
    }
}

void LevelStep::update(float dt) {
    // The players of the frame are those in it at its start: one that joins
    // during it takes its place from player 1 and starts its turns anew.
    const std::vector<PlayerObject*> framePlayers = modes_.activePlayers();
    for (PlayerObject* p : framePlayers) {
        p->motion().resetCollisionLog();
        p->motion().touchedRing = nullptr;
        p->setLastP(p->motion().position);
    }
    const SubSteps step = SubSteps::forFrame(dt);
    for (int i = 0; i < step.count; ++i) {
        subStep(step);
        if (host_.runStopped()) break;
    }
    host_.subStepsDone(dt);
    if (PlayerObject* turned = modes_.dualBallBump()) host_.dualBallBumped(*turned);
    for (PlayerObject* p : modes_.activePlayers()) {
        p->setRealPlayerPos(p->motion().position);
        p->syncPosition();
    }
    for (PlayerObject* p : framePlayers) {
        p->motion().turn.endFrame(p->motion(), dt * 60, p->getLastP());
        pictures_.endFrame(p->getID(), p->motion());
    }
}

void LevelStep::subStep(const SubSteps& step) {
    if (pendingSpeed != 0) updateTimeMod(pendingSpeed, true);
    if (!host_.resetPending()) host_.updateReplay(step.seconds);
    // Groups that follow the player move by the player's last sub-step.
    PlayerObject& p1 = host_.player1();
    const engine::Point follow = followVelocity(p1.motion(), step.frames, host_.resetPending());
    ZVEffectManager& effects = host_.stepEffects();
    effects.setPlayerXVelocity(follow.x);
    effects.setPlayerYVelocity(follow.y);
    effects.prepareMoveActions(step.seconds);
    host_.processMoveActionsStep();
    // A death waiting for its restart: the moves go on, the players stand.
    if (host_.resetPending()) return;

    const bool dualBefore = modes_.dualMode();
    const VisualFrame pictureFrame = host_.pictureFrame();
    stepPlayer(p1, step.frames);
    host_.updateCheckpointTest(p1);
    pictures_.step(1, p1.motion(), pictureFrame);
    // Player 2 steps only when dual mode was on before player 1's step and still is.
    if (dualBefore && modes_.dualMode() && !host_.resetPending()) {
        PlayerObject& p2 = host_.player2();
        stepPlayer(p2, step.frames);
        pictures_.step(2, p2.motion(), pictureFrame);
    }
    // The triggers the player passed in this step fire after it.
    host_.checkSpawnObjects();
    host_.updateTrail(step.seconds);
}

void LevelStep::stepPlayer(PlayerObject& player, float frames) {
    player.motion().update(frames, host_);
    host_.applyCollisions(player, collisions_.checkCollisions(player, frames));
}

void LevelStep::updateTimeMod(float speed, bool now) {
    if (!now) {
        pendingSpeed = speed;
        return;
    }
    pendingSpeed = 0;
    for (PlayerObject* p : modes_.activePlayers()) p->motion().updateTimeMod(speed, host_);
}

std::vector<PlayerObject*> LevelStep::buttonPlayers(bool playerOneSide) const {
    const bool swapped =
        state::GameManager::sharedState()->getGameVariable(state::GameVariable::SwapTwoPlayerSides);
    const bool side = swapped ? !playerOneSide : playerOneSide;
    const bool two = host_.isTwoPlayer();
    std::vector<PlayerObject*> players;
    if (side || !two) players.push_back(&host_.player1());
    if (modes_.dualMode() && (!side || !two)) players.push_back(&host_.player2());
    return players;
}

void LevelStep::pushButton(int button, bool playerOneSide) {
    // The players write their presses into the input record themselves; a
    // locked player (flying into the end portal) takes none and writes none.
    for (PlayerObject* p : buttonPlayers(playerOneSide))
        p->motion().pushButton(host_, static_cast<PlayerButton>(button));
}

void LevelStep::releaseButton(int button, bool playerOneSide) {
    for (PlayerObject* p : buttonPlayers(playerOneSide))
        p->motion().releaseButton(host_, static_cast<PlayerButton>(button));
}

}  // namespace gameplay
