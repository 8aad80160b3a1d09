/*
 * Runs a test of the level inside the editor: it prepares the objects and players, steps them each
 * frame and puts the objects back afterwards. state_ moves between Editing, Playtesting and
 * Paused, and most entry points check it first. update() lets step_ advance the frame, then looks
 * at the damage flags, which may end the test, and only then moves the camera. The hooks further
 * down supply the editor's own rules for dual mode, collisions and triggers. Objects carried by
 * move triggers are recorded in moved_, so that stopping can return them to their places.
 */
#include "editor/layer/playtest/EditorPlaytest.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "editor/layer/LevelEditorLayer.h"
#include "editor/layer/timeline/ObjectComparators.h"
#include "editor/layer/view/LevelView.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "gameplay/effects/MovePreload.h"
#include "gameplay/effects/MoveStep.h"
#include "gameplay/layer/collision/CollisionPass.h"
#include "gameplay/layer/corridor/Corridor.h"
#include "gameplay/layer/dual/DualRules.h"
#include "gameplay/layer/music/PlayMusic.h"
#include "gameplay/layer/spawns/SpawnRules.h"
#include "objects/core/ObjectIds.h"
#include "objects/kinds/StartPosObject.h"
#include "objects/kinds/TeleportPortalObject.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace editor {

namespace {

using gameplay::PlayerObject;
using objects::GameObject;
using objects::GameObjectType;

bool gv(std::string_view key) {
    return state::GameManager::sharedState()->getGameVariable(key);
}

// The camera's lowest y, and the player's ground line in level units.
constexpr float kCameraFloor = -30;
// Compared exactly with the player's last ground height in cameraAim.
constexpr float kGroundLineY = 105;
constexpr float kCameraLead = 75, kFloorViewMargin = 90;
constexpr float kBandDivisor = 20, kGroundDivisor = 10;

}  // namespace

// Finds where the camera's lower left corner should go and how slowly it gets there. The lead
// shifts the view right: with a window 480 wide and the player at x 1000, the target is 1000 - 240
// + 75 = 835, which leaves the player 165 from the left edge. By default y centres on the player.
CameraAim cameraAim(const CameraInput& in) {
    CameraAim aim{{in.player.x - in.window.width / 2 + kCameraLead, in.player.y - in.window.height / 2},
                  kGroundDivisor};
    // Flying, rolling and dual mode centre on the band instead of the player, at half the pace.
    // With a band middle of 240, a window 320 high and limitY 85, y is 240 - 160 - 50 = 30. In the
    // ground case below, the same window keeps the floor in view up to a player y of 200.
    if (in.flyingOrRolling) {
        aim.target.y = std::max(kCameraFloor, in.bandMiddle - in.window.height / 2 - (in.limitY + 15) / 2);
        aim.divisor = kBandDivisor;
    } else if (!in.upsideDown && in.lastGroundY == kGroundLineY &&
               in.player.y <= kCameraFloor + in.window.height - kFloorViewMargin) {
        // A player standing on the ground line and low on the screen keeps the floor in view.
        aim.target.y = kCameraFloor;
    }
    return aim;
}

// x goes straight to its target and only y is eased. At dt 1/60 and divisor 10, a gap of 100
// closes by 10 in the step. The floor limit applies to a snapped y as well.
engine::Vec2 followStep(engine::Vec2 camera, const CameraAim& aim, float dt, bool snap) {
    float y = snap ? aim.target.y : camera.y + (aim.target.y - camera.y) * dt * 60 / aim.divisor;
    return {aim.target.x, std::max(kCameraFloor, y)};
}

// Wraps an object on first request and reuses the wrapper afterwards. Since each is held by
// unique_ptr, its address stays the same as bodies_ grows; clearing bodies_ ends every pointer
// handed out from here.
gameplay::LevelObject* EditorPlaytest::body(GameObject* o) {
    auto& slot = bodies_[o];
    if (!slot) slot = std::make_unique<gameplay::LevelObject>(o);
    return slot.get();
}

// Identifies the player by the address of its motion, so it must be given the player's own motion
// and not a copy. Whatever is not player 2's counts as player 1's.
PlayerObject* EditorPlaytest::playerFor(const gameplay::PlayerMotion& motion) const {
    return &motion == &layer_.getPlayer2()->motion() ? layer_.getPlayer2() : layer_.getPlayer();
}

PlayerObject& EditorPlaytest::player1() {
    return *layer_.getPlayer();
}

PlayerObject& EditorPlaytest::player2() {
    return *layer_.getPlayer2();
}

// Only ever zooms out: a scale already below kFollowZoom is kept. It runs again on resume, so the
// zoom chosen during the pause becomes the saved one.
void EditorPlaytest::applyFollowZoom() {
    engine::Node* game = layer_.getGameLayer();
    savedZoom_ = game->getScale();
    if (gv(state::GameVariable::PlaytestFollowsPlayer)) game->setScale(std::min(savedZoom_, kFollowZoom));
}

// The order matters: objects, effects and groups are reset first, then the players are placed,
// then the start settings and the skipped moves are applied to that state. state_ changes only
// after all of this.
void EditorPlaytest::onPlaytest() {
    PlayerObject* p1 = layer_.getPlayer();
    PlayerObject* p2 = layer_.getPlayer2();
    cameraSnap_ = true;
    // Turns the layer's position back into level units, the inverse of what followCamera sets:
    // position -600 at scale 2 is camera 300. It has to be read before applyFollowZoom changes the
    // scale.
    camera_ = -layer_.getGameLayer()->getPosition() / layer_.getGameLayer()->getScale();
    applyFollowZoom();
    trailTimer_ = 0;
    clkTimer_ = 0;
    modes_.state() = {};
    step_.pendingSpeed = 0;
    deathShown_ = false;
    layer_.getGridLayer()->clearPlayerPoints();
    bodies_.clear();

    engine::Vec2 start = kPlaytestStart;
    startPos_ = nullptr;
    layer_.sections().forEach([&](GameObject* o) {
        o->updateStartValues();
        o->resetObject();
        o->setObjectRectDirty(true);
        if (o->getType() == GameObjectType::Slope) o->determineSlopeDirection();
        // The last start position in section order wins; one left of the level does not count.
        if (o->getObjectKey() == ObjectId::StartPos && o->getPositionX() >= 0) {
            startPos_ = o;
            start = o->getPosition();
        }
    });
    aimTeleports();
    layer_.effects().resetEffects();
    layer_.effects().resetMoveActions();
    layer_.recreateGroups();
    layer_.dirtifyTriggers();

    // nextMove_ is an index into waitingMoves_ and moves forward only, so the list must be in
    // ascending spawn x. Each spawn x is therefore calculated before the sort.
    waitingMoves_.clear();
    nextMove_ = 0;
    for (objects::EffectGameObject* t : layer_.registry().list(TriggerList::Move))
        if (t->activation().waitsForX()) {
            t->calculateSpawnXPos();
            waitingMoves_.push_back(t);
        }
    sortBySpawnX(waitingMoves_);

    p1->motion().resetObject(start);
    p2->motion().resetObject(start);
    p1->syncPosition();
    p1->setVisible(true);
    p2->setVisible(true);
    // Player 2 is visible but fully transparent here; spawnPlayer2 shows its picture when dual
    // mode begins.
    p2->setOpacity(0);
    p1->motion().turn.restart(p1->motion());
    showPictures(true);
    if (engine::Sprite* cross = layer_.getDeathCross()) cross->setVisible(false);
    // Casting a null start position gives null, so a test without one, or with one that has no
    // settings, uses the level's settings.
    auto* startObject = dynamic_cast<objects::StartPosObject*>(startPos_.get());
    state::LevelSettingsObject* settings =
        startObject && startObject->getSettings() ? startObject->getSettings() : layer_.getLevelSettings();
    if (settings) modes_.setupLevelStart(*settings);

    // Relies on the player already standing at the start and on waitingMoves_ being sorted, as it
    // fast-forwards the moves to the left of that x.
    if (startPos_) preloadMoveActions();
    // A test stopped while paused leaves the pictures held, as onStopPlaytest does not release
    // them, so each start does.
    holdPictures(false);
    state_ = PlayerState::Playtesting;
    // Comes after the player is placed, since the song time is derived from the player's x.
    playMusic();
    layer_.updateGroundWidth();
}

void EditorPlaytest::onPausePlaytest() {
    if (state_ != PlayerState::Playtesting) return;
    state_ = PlayerState::Paused;
    holdPictures(true);
    stopMusic();
}

// The level may have been edited during the pause, so start values, rects, slopes, teleport aims
// and groups are refreshed. Unlike a fresh start, it calls no resetObject and leaves the players
// where they were.
void EditorPlaytest::onResumePlaytest() {
    if (state_ != PlayerState::Paused) return;
    applyFollowZoom();
    state_ = PlayerState::Playtesting;
    holdPictures(false);
    layer_.sections().forEach([](GameObject* o) {
        o->updateStartValues();
        o->setObjectRectDirty(true);
        if (o->getType() == GameObjectType::Slope) o->determineSlopeDirection();
    });
    aimTeleports();
    layer_.recreateGroups();
    layer_.dirtifyTriggers();
    playMusic();
}

// Works from a running or a paused test; a second call finds Editing and does nothing.
void EditorPlaytest::onStopPlaytest() {
    if (state_ == PlayerState::Editing) return;
    PlayerObject* p1 = layer_.getPlayer();
    startPos_ = nullptr;
    state_ = PlayerState::Editing;
    p1->motion().releaseButton(*this);
    modes_.toggleDualMode(nullptr, false, p1, false);
    // Covers player 1 only. endRunOnDeath places the cross itself after this returns, because the
    // dead player may be player 2.
    if (p1->isDead()) showDeathCross(*p1);
    p1->setVisible(false);
    layer_.getPlayer2()->setVisible(false);
    showPictures(false);
    layer_.sections().forEach([](GameObject* o) {
        o->updateStartValues();
        o->resetObject();
    });
    resetMovingObjects();
    layer_.effects().resetMoveActions();
    bodies_.clear();
    stopMusic();
    layer_.updateGroundWidth();
}

void EditorPlaytest::buildPictures(engine::Node* gameLayer, engine::Node* playerBatch,
                                   engine::Node* glowBatch) {
    pictures_.build(gameLayer, playerBatch, glowBatch);
    showPictures(false);
}

// Showing and hiding are not symmetric: showing brings up player 1's picture alone, while hiding
// also clears player 2's picture and the effects of both.
void EditorPlaytest::showPictures(bool shown) {
    if (gameplay::PlayerVisuals* v = pictures_.of(1)) {
        v->setVisible(shown);
        if (shown) {
            pictures_.restart(1, layer_.getPlayer()->motion());
            v->syncPosition(layer_.getPlayer()->motion());
        }
    }
    if (shown) return;
    pictures_.showPlayer2(false, layer_.getPlayer2()->motion());
    // The particles and trails live in the game layer, beside the hidden
    // pictures: they end with the test instead of running on where it stopped.
    for (int player : {1, 2})
        if (gameplay::PlayerVisuals* v = pictures_.of(player)) {
            v->resetAllParticles();
            v->deactivateStreak();
            v->resetStreak();
            v->toggleGhostEffect(0);
        }
}

void EditorPlaytest::holdPictures(bool held) {
    // Each node is held by itself, so the walk goes down through its children. std::function is
    // used because the lambda calls itself by name.
    const std::function<void(engine::Node*)> hold = [&](engine::Node* node) {
        held ? node->pauseSchedulerAndActions() : node->resumeSchedulerAndActions();
        for (const auto& child : node->getChildren()) hold(child.get());
    };
    for (int player : {1, 2}) {
        gameplay::PlayerVisuals* v = pictures_.of(player);
        if (!v) continue;
        hold(v);
        // The particles live in the game layer, beside the pictures.
        for (int i = 0; i < static_cast<int>(gameplay::PlayerParticle::Count); ++i)
            if (engine::Node* p = v->particle(static_cast<gameplay::PlayerParticle>(i))) hold(p);
    }
}

void EditorPlaytest::playerEvent(gameplay::PlayerMotion& motion, gameplay::PlayerEvent event) {
    if (PlayerObject* p = playerFor(motion)) pictures_.event(p->getID(), motion, event);
}

bool EditorPlaytest::isTwoPlayer() const {
    const state::LevelSettingsObject* settings = layer_.getLevelSettings();
    return settings && settings->getTwoPlayerMode();
}

void EditorPlaytest::showDeathCross(PlayerObject& dead) {
    deathAt_ = dead.motion().position;
    deathShown_ = true;
    if (engine::Sprite* cross = layer_.getDeathCross()) {
        cross->setPosition(deathAt_);
        cross->setVisible(true);
    }
}

void EditorPlaytest::followCamera(float dt) {
    PlayerObject* p1 = layer_.getPlayer();
    const gameplay::PlayerMotion& m = p1->motion();
    CameraInput in;
    in.player = m.position;
    in.flyingOrRolling = m.isFlying() || m.rollMode || modes_.dualMode();
    in.upsideDown = m.gravityFlipped;
    in.lastGroundY = m.lastGroundPos.y;
    // band_ is what animateInDualGround last stored.
    in.bandMiddle = (band_.min + band_.max) / 2;
    in.limitY = layer_.ui().getLimitY();
    in.window = engine::Director::get()->getWinSize();
    camera_ = followStep(camera_, cameraAim(in), dt, cameraSnap_);
    cameraSnap_ = false;
    engine::Node* game = layer_.getGameLayer();
    // The camera is in level units, so it is scaled and negated to become the layer's position.
    // The interface then constrains that position, which is why those calls follow.
    game->setPosition(-camera_ * game->getScale());
    layer_.ui().constrainGameLayerPosition();
    layer_.ui().updateSlider();
}

void EditorPlaytest::pushButton(int button, bool side) {
    if (state_ != PlayerState::Playtesting) return;
    step_.pushButton(button, side);
}

// Not limited to a running test, unlike pushButton: a button pressed before a pause and let go
// during it must still be released.
void EditorPlaytest::releaseButton(int button, bool side) {
    step_.releaseButton(button, side);
}

void EditorPlaytest::update(float dt) {
    // A paused test holds its players still, as play's pause does.
    if (state_ != PlayerState::Paused) step_.advanceTurns(dt);
    if (state_ != PlayerState::Playtesting) return;
    layer_.updateGameObjects();
    ignoreDamage_ = gv(state::GameVariable::PlaytestIgnoresDamage);
    // Cleared before the step and read by endRunOnDeath after it, so the flag speaks for this
    // frame alone.
    for (PlayerObject* p : {&player1(), &player2()}) p->motion().tookDamage = false;
    step_.update(dt);
    // By now the test has been stopped and state_ is Editing, so the camera and the timers must be
    // left alone.
    if (endRunOnDeath()) return;
    if (gv(state::GameVariable::PlaytestFollowsPlayer)) followCamera(dt);
    clkTimer_ += dt;
    player1().motion().clkTimer = clkTimer_;
    player2().motion().clkTimer = clkTimer_;
}

// --- the editor's policy in the shared frame

gameplay::ZVEffectManager& EditorPlaytest::stepEffects() {
    return layer_.effects();
}

gameplay::VisualFrame EditorPlaytest::pictureFrame() const {
    gameplay::VisualFrame frame;
    // The wave trail drops its points left of the view.
    frame.cameraX = levelXAt(layer_.getGameLayer(), 0);
    return frame;
}

// Adds at most one point per player in a call, as the timer restarts from zero instead of carrying
// the remainder. newP2Run_, set by spawnPlayer2, makes the next point of player 2 open a new run,
// so separate dual stretches are not joined.
void EditorPlaytest::updateTrail(float seconds) {
    trailTimer_ += seconds;
    if (trailTimer_ < kTrailInterval) return;
    trailTimer_ = 0;
    layer_.getGridLayer()->addPlayerPoint(player1().motion().position);
    if (modes_.dualMode()) {
        layer_.getGridLayer()->addPlayer2Point(player2().motion().position, newP2Run_);
        newP2Run_ = false;
    }
}

// Player 2 counts only in dual mode, as in endRunOnDeath.
bool EditorPlaytest::runStopped() const {
    return layer_.getPlayer()->isDead() || (modes_.dualMode() && layer_.getPlayer2()->isDead());
}

// Ends the test if a player took damage in this frame and damage is not ignored. When both were
// hit, player 1 is the one reported.
bool EditorPlaytest::endRunOnDeath() {
    PlayerObject* p1 = &player1();
    PlayerObject* p2 = &player2();
    if (ignoreDamage_ || !(p1->motion().tookDamage || (modes_.dualMode() && p2->motion().tookDamage)))
        return false;
    PlayerObject* dead = p1->motion().tookDamage ? p1 : p2;
    // The death is recorded and its picture played before onStopPlaytest, which reads player 1's
    // isDead and hides the pictures.
    dead->motion().isDead = true;
    dead->motion().turn.stopTurns();
    pictures_.died(dead->getID(), dead->motion(), true);
    onStopPlaytest();
    showDeathCross(*dead);
    layer_.ui().playtestStopped();
    return true;
}

// --- the editor's policy for modes and dual mode

void EditorPlaytest::animateInDualGround(float referenceY, float height, bool) {
    // The band takes its new edges at once. followCamera aims at their middle while flying,
    // rolling or in dual mode.
    gameplay::Corridor corridor;
    corridor.place(referenceY, height, engine::Director::get()->getWinSize().height);
    band_.min = corridor.bottom;
    band_.max = corridor.top;
}

void EditorPlaytest::spawnPlayer2() {
    newP2Run_ = true;
    pictures_.showPlayer2(true, layer_.getPlayer2()->motion());
}

void EditorPlaytest::removePlayer2() {
    layer_.getPlayer2()->setOpacity(0);
    pictures_.showPlayer2(false, layer_.getPlayer2()->motion());
}

void EditorPlaytest::dualModeShown(bool on, bool) {
    if (!on) return;
    if (gameplay::PlayerVisuals* v = pictures_.of(2)) v->syncPosition(layer_.getPlayer2()->motion());
}

void EditorPlaytest::flipGravity(gameplay::PlayerMotion& motion, bool flipped, bool instant) {
    modes_.flipGravity(playerFor(motion), flipped, instant);
}

// --- the collision pass's host

const std::vector<gameplay::LevelObject*>* EditorPlaytest::collisionSection(int index) {
    // The result points into one reused scratch list, so it holds only until the next call. An
    // index without a section gives null.
    const EditorSections::Section* section = layer_.sections().section(index);
    if (!section) return nullptr;
    sectionScratch_.clear();
    for (GameObject* o : *section) sectionScratch_.push_back(body(o));
    return &sectionScratch_;
}

void EditorPlaytest::applyCollisions(PlayerObject& player, const gameplay::CollisionReport& report) {
    // Damage ends the test at the end of the frame, unless it is ignored.
    if (report.death()) player.motion().tookDamage = true;
}

void EditorPlaytest::touchTriggered(GameObject* o, PlayerObject& player) {
    const int key = o->getObjectKey();
    if (const ObjectId::SpeedPortal* speed = ObjectId::speedPortal(key))
        updateTimeMod(state::speedFactor(speed->speed), false);
    if (key == ObjectId::MoveTrigger) {
        triggerMoveCommand(static_cast<objects::EffectGameObject*>(o));
    } else if (key == ObjectId::ToggleTrigger) {
        // Nothing is toggled here; the flag only marks the toggle data as out of date.
        layer_.setToggleDataDirty(true);
    } else if (key == ObjectId::SpawnTrigger) {
        // Marked first, so that a group holding the trigger itself does not spawn it again.
        o->triggerActivated();
        spawnGroup(static_cast<objects::EffectGameObject*>(o)->getTargetID(), player.motion().position.x);
    }
}

void EditorPlaytest::teleported(PlayerObject& player, gameplay::LevelObject&, GameObject*) {
    // Forgets the ground from before the jump, so cameraAim does not keep aiming at the floor
    // because of it.
    player.motion().lastGroundPos = {};
}

void EditorPlaytest::aimTeleports() {
    layer_.sections().forEach([](GameObject* o) {
        auto* entry = dynamic_cast<objects::TeleportPortalObject*>(o);
        if (!entry) return;
        // The exit may have been moved since the entry last looked.
        if (entry->getTargetPortal()) entry->aimAtExit();
    });
}

// --- move and spawn triggers

// At once, whatever the spawn's delay: the group's move triggers start; its
// other triggers are marked activated at the player's x for the preview
// passes, and a spawn trigger among them spawns nothing further.
void EditorPlaytest::spawnGroup(int group, float x) {
    // Group numbers start at 1; anything lower means no target.
    if (group < 1) return;
    // Works on a copy, so sorting by x does not reorder the layer's own group list.
    std::vector<GameObject*> list = layer_.getGroup(group);
    if (list.size() > 1) insertionSort(list, xCompReal);
    int order = 0;
    for (GameObject* o : list) {
        if (!gameplay::takesSpawn(*o)) continue;
        auto* e = dynamic_cast<objects::EffectGameObject*>(o);
        if (!e) continue;
        o->triggerActivated();
        // Numbers the spawned triggers from left to right, counting only those that take a spawn.
        e->work().effectOrder = order++;
        if (o->getObjectKey() == ObjectId::MoveTrigger) triggerMoveCommand(e);
        // The preview passes read a spawned trigger's x from its spawn position.
        if (e->work().effectSpawnPos != x) {
            e->work().effectSpawnPos = x;
            TriggerList kind;
            if (triggerListFor(o, kind)) layer_.registry().setDirty(kind, true);
            if (kind == TriggerList::Toggle) layer_.setToggleDataDirty(true);
        }
    }
}

void EditorPlaytest::checkSpawnObjects() {
    // Only the move triggers wait here: the preview passes show the colour,
    // pulse, fade and toggle triggers the player passed at its x, and a spawn
    // trigger that waits for the player's x never acts in a test.
    gameplay::checkSpawnObjects(
        waitingMoves_, nextMove_, layer_.getPlayer()->motion().position.x,
        [](objects::EffectGameObject* t) { return t; },
        [this](objects::EffectGameObject* t) { triggerMoveCommand(t); });
}

gameplay::GroupCommandObject* EditorPlaytest::triggerMoveCommand(objects::EffectGameObject* trigger) {
    return layer_.effects().createMoveCommand(trigger->settings());
}

void EditorPlaytest::carried(GameObject* o) {
    // The set tells whether the object is already recorded and the vector is what
    // resetMovingObjects walks, so an object moved in many frames is listed once.
    if (movedSet_.insert(o).second) moved_.push_back(o);
    o->setObjectRectDirty(true);
    o->setOrientedRectDirty(true);
    layer_.refileMoved(o);
}

void EditorPlaytest::processMoveActionsStep() {
    std::vector<GameObject*>& touched = touchedScratch_;
    gameplay::stepMoveCommands(
        layer_.effects().getDeltaMoveActionsDict(),
        [this](int group) -> const auto& { return layer_.getGroup(group); }, [](GameObject* o) { return o; },
        // The editor keeps its sections and its visible window up to date after every move.
        [this](GameObject* o, float) { carried(o); }, touched);
    // The editor draws its objects where they stand at once.
    for (GameObject* o : touched) o->quickUpdatePosition();
}

// Brings the moves that lie before a start position to the state they would have there. With a
// start at 1000 and triggers at 300, 700, 1000 and 1500, the first two are fast-forwarded and
// nextMove_ ends at 2. The trigger at exactly 1000 is left to checkSpawnObjects, which continues
// from that index.
void EditorPlaytest::preloadMoveActions() {
    const float px = player1().motion().position.x;
    const float t = layer_.timeForXPos(px);
    while (nextMove_ < waitingMoves_.size() && waitingMoves_[nextMove_]->spawnXPosition() < px) {
        objects::EffectGameObject* trigger = waitingMoves_[nextMove_++];
        const float x0 = trigger->spawnXPosition();
        // Gets the song time at the trigger and at the start, and so how long the move has been
        // running: a trigger at time 2 with a start at time 5 has had 3.
        gameplay::fastForwardMove(layer_.effects(), trigger->settings(), x0, layer_.timeForXPos(x0), t,
                                  [this](float time) { return layer_.getGridLayer()->xPosForTime(time); });
    }
    gameplay::applyLoadedMoveOffsets(
        layer_.effects().getLoadedMoveOffset(),
        [this](int group) -> const auto& { return layer_.getGroup(group); }, [](GameObject* o) { return o; },
        [this](GameObject* o) { carried(o); }, touchedScratch_);
    for (GameObject* o : touchedScratch_) o->quickUpdatePosition();
}

void EditorPlaytest::resetMovingObjects() {
    // The offsets are cleared before the position is updated, and the object is refiled last, once
    // it stands at its place again.
    for (GameObject* o : moved_) {
        o->setTempOffset(0, 0);
        o->placement().tempOffset = {0, 0};
        o->quickUpdatePosition();
        o->setObjectRectDirty(true);
        layer_.refileMoved(o);
    }
    moved_.clear();
    // Must be emptied together with moved_; an object left in the set would not be recorded in the
    // next test and so would not be put back.
    movedSet_.clear();
}

void EditorPlaytest::playMusic() {
    if (!gv(state::GameVariable::PlaytestMusic)) return;
    state::ZVGameLevel* level = layer_.getLevel();
    if (!level) return;
    gameplay::MusicControl& music = gameplay::MusicControl::get();
    music.play(level->getAudioFileName(), false, false);
    float offset = layer_.getLevelSettings() ? layer_.getLevelSettings()->getSongOffset() : 0;
    // The offset is added here and taken off in the grid layer's music line: a player at level
    // time 10 with offset 2 starts the song at 12.
    music.setTime(layer_.timeForXPos(layer_.getPlayer()->motion().position.x) + offset);
}

void EditorPlaytest::stopMusic() {
    // Also a song the editor's song button started before the test.
    gameplay::MusicControl& music = gameplay::MusicControl::get();
    if (music.isPlaying()) music.stop();
}

}  // namespace editor
