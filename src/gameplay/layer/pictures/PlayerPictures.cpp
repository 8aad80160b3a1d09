/*
 * Builds a PlayerVisuals for each of the two players and passes the play layer's calls to the
 * right one. The methods that take a player id look it up through of and do nothing when it yields
 * null, so calls before build or after a failed creation are harmless. Player 1 joins the batch in
 * build, while player 2 is kept by its reference and moves in and out of the batch through
 * showPlayer2.
 */
#include "gameplay/layer/pictures/PlayerPictures.h"

#include "engine/nodes/Node.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "state/manager/GameManager.h"

namespace gameplay {

void PlayerPictures::build(engine::Node* gameLayer, engine::Node* playerBatch, engine::Node* glowBatch) {
    state::GameManager* gm = state::GameManager::sharedState();
    const engine::Color3B first = state::GameManager::colorForIdx(gm->getPlayerColor());
    const engine::Color3B second = state::GameManager::colorForIdx(gm->getPlayerColor2());
    for (std::size_t i = 0; i < visuals_.size(); ++i) {
        PlayerVisualsSetup setup;
        setup.cubeId = gm->getPlayerFrame();
        setup.shipId = gm->getPlayerShip();
        setup.gameLayer = gameLayer;
        setup.glowParent = glowBatch;
        setup.ghostNormalParent = gameLayer;
        setup.ghostAdditiveParent = glowBatch;
        setup.inPlayLayer = true;
        PlayerVisuals* v = PlayerVisuals::create(setup);
        // A failed creation leaves this slot null, and the other player is still built.
        if (!v) continue;
        // The ball, UFO and wave frames are set when the player enters those modes;
        // setting them here would leave the cube showing the last of them.
        v->updatePlayerRobotFrame(gm->getPlayerRobot());
        // The chosen colours trade places for player 2: if the main one is red and the second
        // blue, player 2 gets blue as main and red as second.
        v->setColor(i == 0 ? first : second);
        v->setSecondColor(i == 0 ? second : first);
        v->updateGlowColor();
        v->updatePlayerGlow();
        v->addAllParticles();
        visuals_[i] = v;
    }
    playerBatch_ = playerBatch;
    // The glow is given a parent of its own, so keeping player 2 out of the player batch does not
    // hide it; it has to be hidden separately.
    if (visuals_[1] && visuals_[1]->getGlowHolder()) visuals_[1]->getGlowHolder()->setVisible(false);
    if (playerBatch && visuals_[0]) playerBatch->addChild(visuals_[0].get(), kPlayerZ);
}

PlayerVisuals* PlayerPictures::of(int player) const {
    // Ids start at 1 and the array at 0, so 1 and 2 map to slots 0 and 1, while 0 or 3 gives null.
    if (player < 1 || player > static_cast<int>(visuals_.size())) return nullptr;
    return visuals_[static_cast<std::size_t>(player - 1)].get();
}

void PlayerPictures::event(int player, const PlayerMotion& m, PlayerEvent e) {
    if (PlayerVisuals* v = of(player)) v->onEvent(m, e);
}

void PlayerPictures::step(int player, const PlayerMotion& m, const VisualFrame& frame) {
    if (PlayerVisuals* v = of(player)) v->step(m, frame);
}

void PlayerPictures::endFrame(int player, const PlayerMotion& m) {
    if (PlayerVisuals* v = of(player)) v->syncPosition(m);
}

void PlayerPictures::showAngle(int player, const PlayerMotion& m) {
    if (PlayerVisuals* v = of(player)) v->showAngle(m);
}

void PlayerPictures::restart(int player, const PlayerMotion& m, bool withEffects) {
    if (PlayerVisuals* v = of(player)) v->resetVisuals(m, withEffects);
}

void PlayerPictures::setPlayersVisible(bool visible) {
    // Only the visibility flag changes here, so player 2 still does not appear while it is outside
    // the batch.
    for (const engine::Ref<PlayerVisuals>& v : visuals_)
        if (v) v->setVisible(visible);
}

void PlayerPictures::died(int player, const PlayerMotion& m, bool withEffects) {
    if (PlayerVisuals* v = of(player)) v->playerDestroyed(m, withEffects);
}

void PlayerPictures::showPlayer2(bool shown, const PlayerMotion& m) {
    PlayerVisuals* v = of(2);
    engine::Node* batch = playerBatch_.get();
    if (!v || !batch) return;
    if (engine::Sprite* glow = v->getGlowHolder()) glow->setVisible(shown);
    if (!shown) {
        // Leaving the batch does not end the object's life, because visuals_ still holds a
        // reference; the same visuals are added again next time.
        v->removeFromParentAndCleanup(false);
        return;
    }
    // The parent check keeps a repeated show from adding the node twice. Player 2 gets z 9, one
    // below player 1's 10.
    if (!v->getParent()) batch->addChild(v, kPlayerZ - 1);
    v->resetVisuals(m, true);  // the play layer holds the effects back with `disableEffects`
}

PlayerPictures::Snapshot PlayerPictures::snapshot() const {
    Snapshot s;
    // A missing player leaves its default entry in the snapshot, and restore skips a slot that is
    // null.
    for (std::size_t i = 0; i < visuals_.size(); ++i)
        if (visuals_[i]) s.visuals[i] = visuals_[i]->snapshot();
    return s;
}

void PlayerPictures::restore(const Snapshot& s, const PlayerMotion& player1, const PlayerMotion& player2) {
    if (visuals_[0]) visuals_[0]->restore(s.visuals[0], player1);
    if (visuals_[1]) visuals_[1]->restore(s.visuals[1], player2);
}

}  // namespace gameplay
