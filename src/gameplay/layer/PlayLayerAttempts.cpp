// Attempts: death, reset to the start or the newest practice checkpoint,
// fast-forward of triggers before a start position, completion, pause and
// the song.

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "gameplay/effects/MovePreload.h"
#include "gameplay/hud/UILayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/PlaySeams.h"
#include "gameplay/layer/dual/DualRules.h"
#include "gameplay/layer/sections/ObjectOrder.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "objects/core/ObjectIds.h"
#include "platform/activity/EveryplayToolbox.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/app/AppController.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"
#include "platform/codec/Compression.h"
#include "state/levels/LevelTools.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"

namespace gameplay {

namespace {

// Seconds between a death and the retry overlay. It applies when automatic retry is off and the
// run isn't practice; the other deaths wait one of the two reset delays below.
constexpr float kRetryDelay = 0.5f;
// A death shakes the view briefly by a unit; other shakes are smoother and stronger.
constexpr float kDeathShakeSeconds = 0.15f, kDeathShakeStrength = 1.0f, kShakeStrength = 3;
constexpr float kResetDelay = 1.0f;
constexpr float kNewBestResetDelay = 1.4f;
constexpr int kRecordTimerTag = 18;
constexpr const char* kExplodeSound = "explode_11.ogg";
constexpr float kLaterAttemptShift = 50, kAttemptRise = 85;
constexpr float kResetCameraRise = 90;
constexpr int kCheckpointKey = 44;
// The levels that teach jumping and ring jumps show a hint after a death without one.
constexpr int kJumpHintLevel = 1, kRingHintLevel = 3;
constexpr float kRecordRestartDelay = 2;
constexpr const char* kMenuMusic = "menuLoop.mp3";

state::GameStatsManager* stats() {
    return state::GameStatsManager::sharedState();
}

}  // namespace

// A tag names at most one waiting timer: scheduling under a tag already in use drops the older
// timer first, so a second request restarts the wait instead of firing twice.
void PlayLayer::after(float seconds, int tag, std::function<void()> fire) {
    cancelTimer(tag);
    timers_.push_back({seconds, tag, std::move(fire)});
}

void PlayLayer::cancelTimer(int tag) {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [tag](const Timer& t) { return t.tag == tag; }),
        timers_.end());
}

// Ages all timers first, then moves the due ones out of timers_ before firing any. A callback may
// therefore add, cancel or clear timers without disturbing this loop. With 0.01 s left and a dt of
// 0.016 the remainder is -0.006, so the timer fires now. The partition is stable, so timers due
// together fire in the order they were added.
void PlayLayer::runTimers(float dt) {
    std::vector<Timer> due;
    for (Timer& t : timers_) t.remaining -= dt;
    auto split =
        std::stable_partition(timers_.begin(), timers_.end(), [](const Timer& t) { return t.remaining > 0; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
    timers_.erase(split, timers_.end());
    // These timers have already left timers_, so a cancelTimer call from an earlier callback no
    // longer reaches them in this pass.
    for (Timer& t : due) t.fire();
}

// Matches by address, not by value: a motion that isn't the second player's own object yields the
// first player.
PlayerObject* PlayLayer::playerFor(const PlayerMotion& motion) const {
    if (&player2_->motion() == &motion) return player2_.get();
    return player1_.get();
}

void PlayLayer::destroyPlayer(PlayerMotion& motion) {
    destroyPlayer(playerFor(motion));
}

void PlayLayer::incrementJumps(PlayerMotion&) {
    // Remembered until the next reset; levelComplete marks the player's own level as automatic
    // when a run ends with this still false.
    didJump_ = true;
    stats()->incrementStat(state::StatKey::Jumps);
    ++jumps_;
    level_->setJumps(level_->getJumps() + 1);
}

// Handles the first death of an attempt: marks the players dead, saves the percentage, then
// schedules either the retry overlay or the reset. resetTriggered_ turns away further deaths until
// resetLevel clears it, so two players hitting something together count once. A null player means
// the first one.
void PlayLayer::destroyPlayer(PlayerObject* player) {
    if (playbackMode_ || player1_->motion().isLocked || resetTriggered_) return;
    state::GameManager* gm = state::GameManager::sharedState();
    if (!practiceMode_ && !gm->getGameVariable(state::GameVariable::NoDeathShake)) {
        shakeCamera(kDeathShakeSeconds);
        // Must follow shakeCamera, which sets its own strength and smoothness; set earlier, both
        // this and the discrete flag below would be overwritten.
        shakeStrength_ = kDeathShakeStrength;
    }
    shakeDiscrete_ = true;
    if (!hintShown_ && attempts_ > 1) {
        const int id = level_->getLevelID();
        if ((id == kJumpHintLevel && !player1_->motion().hasJumped) ||
            (id == kRingHintLevel && !player1_->motion().hasRingJumped))
            showHint();
    }
    resetTriggered_ = true;
    if (!player) player = player1_.get();
    // A ground checkpoint placed just before the death would only bring it back.
    if (practiceMode_ && player == player1_.get() && autoCheckpoints_.placedJustBefore())
        removeLastCheckpoint();
    player->motion().isDead = true;
    player->motion().turn.stopTurns();
    pictures_.died(player->getID(), player->motion(), true);
    // In dual mode both players die together. The last argument of died tells the one that was hit
    // (true) from its partner (false).
    if (modes_.dualMode()) {
        PlayerObject* other = getOtherPlayer(player);
        playExitDualEffect(other);
        other->motion().isDead = true;
        other->motion().turn.stopTurns();
        pictures_.died(other->getID(), other->motion(), false);
    }

    bool newBest = false;
    if (!testMode_) {
        // Progress is measured by the first player, whichever one died. At x 4550 in a level 10000
        // long this gives 45.5, which is cut to 45 for saving and comparing.
        const float p = player1_->motion().position.x / levelLength_ * 100;
        // Compared before savePercentage, so the run is measured against the percentage held until
        // now. Equal whole percentages are no new best: 45.9 against a stored 45 doesn't count.
        newBest = !practiceMode_ && level_->getNormalPercent() < static_cast<int>(p);
        level_->savePercentage(static_cast<int>(p), practiceMode_);
        if (level_->getLevelType() == state::ZVLevelType::Official)
            gm->reportPercentageForLevel(level_->getLevelID(), static_cast<int>(p), practiceMode_);
        if (!practiceMode_) lastRunPercent_ = static_cast<int>(p);
    }
    // In practice the song plays on through a death.
    if (!practiceMode_) music_.stop();
    platform::GameSoundManager::sharedManager()->playEffect(kExplodeSound);

    // This path returns without setting resetQueued_, so nothing restarts by itself while the
    // player is choosing in the overlay.
    if (!gm->getGameVariable(state::GameVariable::AutoRetry) && !practiceMode_) {
        PlayOverlays::get().setHudMenuEnabled(false);
        after(kRetryDelay, kResetTimerTag, [this] {
            platform::PlatformToolbox::showCursor();
            // Keeps pauseGame from opening the pause menu on top of the retry overlay; resetLevel
            // clears it.
            showingEndLayer_ = true;
            if (!PlayOverlays::get().showRetryLayer(*this)) {
                // No overlay to choose from: restart as the automatic retry would.
                resetQueued_ = true;
                delayedResetLevel();
            }
        });
        return;
    }
    resetQueued_ = true;
    if (newBest) showNewBest();
    // Shares its tag with the retry timer above, so resetLevel can cancel whichever is waiting
    // with one call. A new best stays on screen 0.4 s longer than a plain death.
    after(newBest ? kNewBestResetDelay : kResetDelay, kResetTimerTag, [this] { delayedResetLevel(); });
}

// resetLevel clears resetQueued_, so a restart made by hand in the meantime leaves this call with
// nothing to do.
void PlayLayer::delayedResetLevel() {
    if (resetQueued_) resetLevel();
}

// Starts a new attempt. It clears the run's state, puts objects and players back, rebuilds the
// trigger list and loads the defaults. The newest checkpoint or the level's start settings then go
// on top, and camera, visibility, counters and song follow from the final player position. The
// order matters, since later steps read what earlier ones restored.
void PlayLayer::resetLevel() {
    effects_.resetEffects();
    input_.reset();
    camera_.snapY = false;
    camera_.easeTimer = 0;
    step_.pendingSpeed = 0;
    isResetting_ = true;
    resetQueued_ = showingEndLayer_ = endTriggered_ = didAwardStars_ = didJump_ = false;
    levelCompleted_ = false;
    flyIn_ = {};
    cancelTimer(kResetTimerTag);
    cancelTimer(kEndTimerTag);
    cancelTimer(kCompleteTextTag);
    // Drops all timers tagged kCelebrationTag or higher, so a new timer that has to outlive a
    // reset needs a lower tag.
    std::erase_if(timers_, [](const Timer& t) { return t.tag >= kCelebrationTag; });
    screenFx_.reset();
    PlayOverlays::get().setHudMenuEnabled(true);
    stopCameraShake();
    activeEnterEffect_ = 1;
    stopCameraMoves();
    toggleGlitter(false);
    resetTriggered_ = false;
    // cleanReset_ still holds what the caller asked for; it is cleared at the end of this method.
    camera_.xClamp = cleanReset_;

    // levelComplete and processItems pay out from this list, so coins picked up in an earlier
    // attempt must not stay in it.
    pickedItems_.clear();
    passedSpeedChanges_.clear();
    autoCheckpoints_.reset();

    for (const auto& entry : allObjects_) {
        objects::GameObject* o = entry->object();
        // Taken before resetObject, so the comparison further down can tell whether the object had
        // been moved during the attempt.
        const engine::Vec2 before = o->getRealPosition();
        o->resetObject();
        o->look().enterEffect = 0;
        // An object that left the view shrunk by an enter effect comes back at its own size.
        VisibilityPass::scaleFromStart(*o, 1);
        // The section before reorder files the object again. With sections 4 to 9 in view, an
        // object going from 9 to 12 has left the window and is deactivated here; one going from 12
        // to 5 is left to the visibility update below.
        const int from = o->placement().sectionIdx;
        if (sections_.reorder(entry.get())) {
            const int to = o->placement().sectionIdx;
            const bool wasIn = from >= visibility_.firstSection() && from <= visibility_.lastSection();
            const bool isIn = to >= visibility_.firstSection() && to <= visibility_.lastSection();
            if (wasIn && !isIn) o->deactivateObject(true);
        }
        // Objects that didn't move keep their rectangles; the others get their position set again
        // and both rectangles marked for recalculation.
        if (!(o->getRealPosition() == before)) {
            o->setPosition(o->getRealPosition());
            o->setObjectRectDirty(true);
            o->setOrientedRectDirty(true);
        }
    }

    isFlipped_ = false;
    mirror_.reset();
    stopActionByTag(kMirrorTag);
    resetFlipObjects_ = false;
    backdrop_.resetScroll();
    // No portal holds the camera at the start; loadLastCheckpoint sets these again when its saved
    // modes need them.
    modes_.state().cameraPortal = modes_.state().dualModeCamera = nullptr;
    if (audioEffects_) audioEffects_->resetAudioVars();
    // The players start again; their pictures blink back in after a death.
    for (PlayerObject* p : activePlayers()) {
        p->motion().resetObject(startPos_);
        p->motion().turn.restart(p->motion());
        pictures_.restart(p->getID(), p->motion(), !cleanReset_);
    }
    animateOutGround(true);

    // Works on a copy, because preloadActions removes entries from the pending list while the next
    // attempt needs the full set again.
    pendingXTriggers_ = xTriggers_;
    nextXTrigger_ = 0;
    // Sorted after the objects are back in place. The sort is stable, so triggers at the same x
    // keep their order in the level.
    sortStably(pendingXTriggers_,
               [](LevelObject* a, LevelObject* b) { return xComp(a->object(), b->object()); });

    if (engine::Node* flash = screenFx_.flashNode()) {
        flash->stopAllActions();
        flash->setVisible(false);
    }
    // Puts the camera where the player stands 90 below the window's top edge: a player at y 105 in
    // a window 320 high gives 105 - 320 + 90 = -125. updateCamera then works from that value.
    camera_.pos.y = player1_->motion().position.y - camera_.window().height + kResetCameraRise;
    updateCamera(0);
    if (visibility_.isFirstPass()) visibility_.deactivateWindow(sections_);
    updateVisibility();

    // Dual mode always goes off here; loadLastCheckpoint switches it back on if the checkpoint was
    // taken in it.
    toggleDualMode(nullptr, false, nullptr, false);
    // The default colours must come before the checkpoint, whose saved effect state would
    // otherwise be painted over.
    loadDefaultColors();
    loadLastCheckpoint();
    // Skipped when a checkpoint exists, because that has just restored the modes it was saved
    // with.
    if (checkpoints_.empty()) setupLevelStart(startSettings());
    for (PlayerObject* p : activePlayers()) {
        // The players may have been moved to a checkpoint or start position. Making the old and
        // current positions equal keeps the first step from seeing a jump between the two places.
        p->setRealPlayerPos(p->motion().position);
        p->setLastP(p->motion().position);
        p->motion().previousPosition = p->motion().position;
        p->syncPosition();
        if (PlayerVisuals* v = pictures_.of(p->getID())) v->syncPosition(p->motion());
    }
    // A checkpoint brings its effects along in its saved state; a start position has none, so the
    // triggers before it have to be played through.
    if (checkpoints_.empty() && startPosObject_) preloadActions();

    // Repeated because loading a checkpoint or start settings can change what the first pass was
    // worked out from.
    updateBackdrop();
    updateCamera(0);
    updateVisibility();
    updateAttempts();
    // Each reset counts as an attempt, in practice and test runs too.
    stats()->incrementStat(state::StatKey::Attempts);
    level_->setAttempts(level_->getAttempts() + 1);
    progress_.update(player1_->motion().position.x, levelLength_);
    // Has to wait until the first player is in place, since the song position is worked out from
    // its x.
    if (started_) startMusic();
    if (state::GameManager::sharedState()->getRecordGameplay() && !practiceMode_ && !testMode_)
        tryStartRecord();
    // Lasts for one reset; fullReset and leaving practice set it again.
    cleanReset_ = false;
    isResetting_ = false;
}

void PlayLayer::updateAttempts() {
    if (attempts_ > 0 && attemptLabel_) attemptLabel_->setVisible(true);
    // fullReset sets the count to 0 before its reset, so this makes it 1. The label keeps its
    // place on that first attempt and is moved from the second on.
    ++attempts_;
    state::GameManager* gm = state::GameManager::sharedState();
    gm->setTotalAttempts(gm->getTotalAttempts() + 1);
    if (!attemptLabel_) return;
    attemptLabel_->setString("Attempt " + std::to_string(attempts_));
    if (attempts_ > 1) {
        const engine::Size win = camera_.window();
        // Relative to the camera, so the camera must be up to date by now. In a 480 by 320 window
        // the label sits 290 right of and 245 above the camera position.
        attemptLabel_->setPosition(
            camera_.pos + engine::Vec2(win.width / 2 + kLaterAttemptShift, win.height / 2 + kAttemptRise));
    }
}

// Switching on lets the current run continue. Switching off restarts from the beginning, and the
// checkpoints must be gone before resetLevel, which would otherwise load the newest one.
void PlayLayer::togglePracticeMode(bool on) {
    if (practiceMode_ == on) return;
    practiceMode_ = on;
    if (audioEffects_) audioEffects_->setPracticeMode(on);
    if (uiLayer_) uiLayer_->toggleCheckpointsMenu(on);
    if (on) {
        music_.startPractice();
        stopRecording();
        return;
    }
    while (!checkpoints_.empty()) removeLastCheckpoint();
    music_.stop();
    cleanReset_ = true;
    resetLevel();
}

void PlayLayer::markCheckpoint() {
    if (player1_->isDead()) return;
    std::unique_ptr<CheckpointObject> checkpoint = createCheckpoint();
    // Fetched before the checkpoint is moved into storage, as the local pointer is empty
    // afterwards. The marker object itself stays where it is.
    objects::GameObject* marker = checkpoint->marker ? checkpoint->marker->object() : nullptr;
    storeCheckpoint(std::move(checkpoint));
    if (marker) marker->activateObject();
}

// Takes a snapshot of players, modes, colours, camera and mirroring that loadLastCheckpoint can
// restore. The second player's part is filled in dual mode only, and the marker may be null, which
// the code that stores and removes checkpoints allows for.
std::unique_ptr<CheckpointObject> PlayLayer::createCheckpoint() {
    auto c = std::make_unique<CheckpointObject>();
    const PlayerMotion& p1 = player1_->motion();
    c->player1 = player1_->saveToCheckpoint(mirror_.isFlipping());
    if (modes_.dualMode()) c->player2 = player2_->saveToCheckpoint(mirror_.isFlipping());
    c->modes = modes_.state();
    c->timeStamp = clkTimer_;
    c->colorManagerState = effects_.getCurrentStateString();
    c->activeEnterEffect = activeEnterEffect_;
    c->cameraPos = camera_.pos;
    // A flying or rolling player's checkpoint keeps the corridor's height, whatever height the
    // camera is passing through at this moment.
    if (p1.isFlying() || p1.rollMode) c->cameraPos.y = corridor_.cameraY;
    c->isFlipped = isFlipped_;
    if (objects::GameObject* marker = objects::GameObject::createWithFrame("checkpoint_01_001.png")) {
        marker->setObjectKey(kCheckpointKey);
        marker->setType(objects::GameObjectType::Decoration);
        marker->customSetup();
        marker->setStartPos(mirror_.isFlipping() ? player1_->getRealPlayerPos() : p1.position);
        c->marker = std::make_unique<LevelObject>(marker);
    }
    return c;
}

// Takes ownership. The sections receive a plain pointer to the marker, which stays valid because
// moving the checkpoint doesn't move the marker.
void PlayLayer::storeCheckpoint(std::unique_ptr<CheckpointObject> checkpoint) {
    if (checkpoint->marker) sections_.add(checkpoint->marker.get());
    checkpoints_.push_back(std::move(checkpoint));
}

void PlayLayer::removeLastCheckpoint() {
    if (checkpoints_.empty()) return;
    if (LevelObject* marker = checkpoints_.back()->marker.get()) {
        // The marker has to leave the sections before pop_back destroys it, or they would keep a
        // dangling pointer.
        sections_.remove(marker);
        marker->object()->deactivateObject(true);
        marker->object()->removeFromParentAndCleanup(true);
    }
    checkpoints_.pop_back();
}

// The checkpoint stays owned by checkpoints_, so the pointer is good only until that checkpoint is
// removed.
CheckpointObject* PlayLayer::getLastCheckpoint() const {
    return checkpoints_.empty() ? nullptr : checkpoints_.back().get();
}

// Relies on resetLevel having cleared flip, modes and trigger position: it adds what the
// checkpoint had and never switches anything back off. Without a checkpoint it changes nothing.
void PlayLayer::loadLastCheckpoint() {
    CheckpointObject* c = getLastCheckpoint();
    if (!c) return;
    camera_.pos = c->cameraPos;
    if (c->isFlipped) toggleFlipped(true, true);
    // The modes come back through the portal switches, so the corridor rests
    // on the portal that held it: in dual mode the dual portal, else a flying
    // vehicle's or the ball's; a cube or a robot had none.
    const ModeState& saved = c->modes;
    const PlayerCheckpoint& r1 = c->player1;
    const bool inCorridor = r1.flyMode || r1.birdMode || r1.dartMode || r1.rollMode;
    objects::GameObject* portal = saved.dualMode ? saved.dualModeCamera
                                  : inCorridor   ? saved.cameraPortal
                                                 : nullptr;
    // Set before the players are loaded, because restoreMode hands this portal to the mode
    // switches.
    modes_.state().cameraPortal = portal;
    if (saved.dualMode) {
        if (portal) modes_.state().dualModeCamera = portal;
        // Dual mode must be on before the test below, or the second player would not be loaded.
        toggleDualMode(portal, true, player1_.get(), true);
    }
    // Handed to loadFromCheckpoint for each player. The flags are tried in order and one switch at
    // most is made; a cube matches none and stays as it is.
    auto restoreMode = [this](PlayerObject& player, const PlayerCheckpoint& r) {
        if (r.flyMode || r.birdMode || r.dartMode)
            switchToFlyMode(&player, modes_.state().cameraPortal, true,
                            r.flyMode    ? PortalType::Ship
                            : r.birdMode ? PortalType::Ufo
                                         : PortalType::Wave);
        else if (r.rollMode)
            switchToRollMode(&player, modes_.state().cameraPortal, true);
        else if (r.robotMode)
            switchToRobotMode(&player, modes_.state().cameraPortal, true);
    };
    player1_->loadFromCheckpoint(c->player1, *this, restoreMode);
    if (modes_.dualMode() && c->player2) {
        player2_->loadFromCheckpoint(*c->player2, *this, restoreMode);
        const PlayerMotion& p1 = player1_->motion();
        if (!p1.isFlying() && !p1.rollMode) enterDualMode(modes_.state().cameraPortal);
    }

    effects_.loadState(c->colorManagerState);
    processLoadedMoveActions();
    // The list is read before resetToggledGroups, then each group is switched off through
    // toggleGroup, the same call preloadActions uses for toggle triggers.
    std::vector<int> disabled = effects_.getAllDisabledGroups();
    effects_.resetToggledGroups();
    for (int group : disabled) toggleGroup(group, false);

    const float x = player1_->motion().position.x;
    // Triggers behind the player are skipped, as their effects came with the loaded state. For
    // triggers at 100, 250 and 400 and a player at 300 the index ends at 2. A trigger exactly at
    // the player's x is still to come.
    while (nextXTrigger_ < pendingXTriggers_.size() &&
           pendingXTriggers_[nextXTrigger_]->object()->placement().spawnXPos < x)
        ++nextXTrigger_;
    activeEnterEffect_ = c->activeEnterEffect;
    updateDualGround(player1_.get(), corridorModeOf(player1_->motion()), true);
}

using ColorTarget = objects::EffectGameObject::ColorTarget;

// Plays one colour trigger up to the moment the next trigger of its channel takes over, or up to
// the given time if that comes first. The result goes into the channel's sprite, where the next
// trigger picks it up.
void PlayLayer::calculateColorValues(objects::EffectGameObject* trigger, objects::EffectGameObject* next,
                                     int channel, float time, ColorActionSprite* sprite,
                                     ZVEffectManager& manager) {
    const objects::TriggerSettings& s = trigger->settings();
    // The trigger's own settings serve as fallback; an entry for this channel in its target list
    // replaces them.
    ColorTarget target{channel, s.customColorBlend, s.targetOpacity};
    for (const ColorTarget& t : trigger->colorTargets())
        if (t.channel == channel) target = t;
    const float start = timeForXPos(trigger->placement().spawnXPos);
    float end = time;
    if (next) end = std::min(end, timeForXPos(next->placement().spawnXPos));
    updateColor(s.tintColor, s.effectDuration, channel, target.blend, target.opacity, s.hsvValue,
                s.copyColorIdx, s.copyOpacity);
    ColorAction* action = manager.getColorAction(channel);
    action->step(0);
    // For a trigger reached at 2 s, a next one at 3 s and a time of 5 s, this steps 1 s, a quarter
    // of a fade lasting 4 s.
    action->step(end - start);
    if (!sprite) return;
    if (action->copiesChannel()) {
        // A copy takes its colour in the colour passes; its opacity may follow the copied one's.
        if (s.copyOpacity)
            if (ColorActionSprite* copied = manager.getColorSprite(action->inheritColorIndex))
                sprite->opacity =
                    static_cast<int>(static_cast<float>(copied->opacity) * action->currentOpacity);
        return;
    }
    // The next trigger of the channel starts from where this one got to.
    sprite->color = action->currentColor;
    // Action opacity is a fraction and the sprite's runs to 255, so 0.5 becomes 127.
    sprite->opacity = static_cast<int>(action->currentOpacity * 255);
}

// Makes the level look as if it had been played up to the start position. Passed triggers are
// sorted by kind and applied as toggles, moves, colours, pulses and group fades. Toggles come
// first because a trigger whose group is off is skipped by the later stages.
void PlayLayer::preloadActions() {
    const float x = player1_->motion().position.x;
    const float t = timeForXPos2(x, true);
    std::vector<objects::EffectGameObject*> toggles, moves, colors, pulses, alphas;
    std::vector<LevelObject*> kept;
    for (std::size_t i = nextXTrigger_; i < pendingXTriggers_.size(); ++i) {
        LevelObject* entry = pendingXTriggers_[i];
        objects::GameObject* o = entry->object();
        int id = o->getObjectKey();
        // A trigger exactly at the start counts as passed. The end portal never does, so it stays
        // pending even behind the start.
        bool passed = o->placement().spawnXPos <= x && entry != endPortal_;
        auto* trigger = dynamic_cast<objects::EffectGameObject*>(o);
        if (!passed || !trigger) {
            kept.push_back(entry);
        } else if (id == objects::ObjectId::ToggleTrigger) {
            toggles.push_back(trigger);
        } else if (id == objects::ObjectId::MoveTrigger) {
            moves.push_back(trigger);
        } else if (id == objects::ObjectId::SpawnTrigger) {
            // Spawns before the start are dropped without firing.
        } else if (id == objects::ObjectId::PulseTrigger) {
            pulses.push_back(trigger);
        } else if (id == objects::ObjectId::AlphaTrigger) {
            alphas.push_back(trigger);
        } else if (o->isColorTrigger()) {
            colors.push_back(trigger);
        } else {
            // Passed triggers of other kinds stay pending and are still handled in the normal way.
            kept.push_back(entry);
        }
    }
    pendingXTriggers_ = std::move(kept);
    // The kept entries were packed into a new list, so the old index no longer fits.
    nextXTrigger_ = 0;

    generateToggleData(toggles);
    // The check runs inside the loop, after the toggles before it have been applied, so the order
    // of the list matters.
    for (objects::EffectGameObject* toggle : toggles)
        if (!isGroupDisabledForObject(toggle))
            toggleGroup(toggle->getTargetID(), toggle->settings().enableGroup);

    const int startSpeed = levelSettings_ ? levelSettings_->getStartSpeed() : 0;
    for (objects::EffectGameObject* move : moves) {
        if (move->getGroupDisabled()) continue;
        const float x0 = move->placement().spawnXPos;
        // Each move gets its own start time and the time at the start position. The callback turns
        // a time back into an x, taking the level's speed changes into account.
        fastForwardMove(effects_, move->settings(), x0, timeForXPos2(x0, true), t, [&](float time) {
            return state::LevelTools::xPosForTime(time, &levelSpeedChanges_, startSpeed);
        });
    }
    processLoadedMoveActions();

    // Colours: each channel's triggers in x order, each brought to the start's
    // time from where the one before it had got to. A channel that copies
    // another channel with passed triggers of its own comes after that one.
    ColorChains chains;
    for (objects::EffectGameObject* trigger : colors) {
        if (trigger->getGroupDisabled()) continue;
        // A trigger with several targets joins one chain per channel.
        for (const ColorTarget& target : trigger->colorTargets())
            if (isTableId(target.channel)) processColorObject(trigger, target.channel, chains, t, effects_);
    }
    // Each trigger is bounded by its successor and the last by the start's time. With triggers at
    // 1, 2 and 4 s and a start at 5 s they run for 1, 2 and 1 s.
    auto runChain = [&](int channel) {
        const std::vector<objects::EffectGameObject*>& chain = *chains.find(channel);
        for (std::size_t i = 0; i < chain.size(); ++i)
            calculateColorValues(chain[i], i + 1 < chain.size() ? chain[i + 1] : nullptr, channel, t,
                                 effects_.getColorSprite(channel), effects_);
    };
    std::vector<int> waiting = chains.keys();
    // Each round runs the channels that copy from no channel still waiting. If 3 copies 2 and 2
    // copies 1, the rounds are 1, then 2, then 3. At least one channel leaves per round, so the
    // loop ends.
    while (!waiting.empty()) {
        std::vector<int> now, later;
        for (int channel : waiting) {
            const std::vector<objects::EffectGameObject*>& chain = *chains.find(channel);
            const bool copiesWaiting = std::any_of(chain.begin(), chain.end(), [&](auto* trigger) {
                const int copied = trigger->settings().copyColorIdx;
                // A channel that copies itself has nothing to wait for.
                return copied != channel &&
                       std::find(waiting.begin(), waiting.end(), copied) != waiting.end();
            });
            (copiesWaiting ? later : now).push_back(channel);
        }
        // Channels that copy one another in a ring wait on nothing else: all go at once.
        if (now.empty()) now.swap(later);
        for (int channel : now) runChain(channel);
        // Run after each round, so channels in the next one copy finished colours.
        effects_.processColors();
        waiting = std::move(later);
    }

    // Pulses still showing at the start run on from where they are.
    for (objects::EffectGameObject* trigger : pulses) {
        if (trigger->getGroupDisabled()) continue;
        const objects::TriggerSettings& s = trigger->settings();
        // Time since the pulse began. With 0.5 s in, 1 s hold and 0.5 s out, a pulse begun 1.2 s
        // ago is still holding and joins at that point, while one begun 3 s ago is over and is
        // dropped.
        const float elapsed = t - timeForXPos2(trigger->placement().spawnXPos, true);
        if (PulseEffectAction::valueForDelta(elapsed, s.fadeInTime, s.holdTime, s.fadeOutTime) <= 0) continue;
        effects_.runSteppedPulse(
            PulseEffectAction::create(
                s.fadeInTime, s.holdTime, s.fadeOutTime, s.targetID,
                static_cast<int>(s.pulseMode == 0 ? PulseEffectType::Color : PulseEffectType::Hsv),
                s.tintColor, s.hsvValue, s.copyColorIdx, s.groupMainOnly, s.groupSecondaryOnly),
            s.pulseTargetType == 1, elapsed);
    }

    // No time passes here, since the actions above have already been brought to the start's time.
    effects_.updateEffects(0);
    effects_.processColors();
    // Group fades: each alpha trigger replays the one before it on its group,
    // and each group's latest runs to the start's time.
    OpacityChains fades;
    for (objects::EffectGameObject* trigger : alphas)
        if (!trigger->getGroupDisabled()) processOpacityObject(trigger, fades, t, effects_);
    for (int group : fades.keys()) calculateOpacityValues(*fades.find(group), nullptr, t, effects_);
    effects_.updateActiveOpacityEffects();
    syncChannelNodes();
}

// Settles verification first, then percentage, rewards and statistics, and starts the celebration
// last. Practice saves its own percentage but earns no coins or stars; a test run saves nothing.
void PlayLayer::levelComplete() {
    endTriggered_ = true;
    levelCompleted_ = true;
    const bool own = isEditorLevel();
    if (!testMode_ && own) level_->setCapacityString(getCapacityString());
    if (!testMode_ && !practiceMode_) {
        for (auto& [id, coin] : pickedItems_) {
            // Secret coins play no part in verification.
            if (coin->getType() != objects::GameObjectType::UserCoin) continue;
            if (id == 1) level_->setCoin1Verified(1);
            if (id == 2) level_->setCoin2Verified(1);
            if (id == 3) level_->setCoin3Verified(1);
        }
        if (level_->areCoinsVerified()) {
            level_->setIsVerified(true);
            if (own) level_->setRecordString(platform::compressString(input_.getRecordString(), false, 0));
        }
    }
    if (!testMode_) {
        level_->savePercentage(100, practiceMode_);
        if (level_->getLevelType() == state::ZVLevelType::Official)
            state::GameManager::sharedState()->reportPercentageForLevel(level_->getLevelID(), 100,
                                                                        practiceMode_);
        if (!practiceMode_ && !own) {
            // Asked before completedLevel records the run, after which the level would no longer
            // look new.
            if (level_->getStars() > 0 && !stats()->hasCompletedStarLevel(level_.get()))
                didAwardStars_ = true;
            processItems();
            stats()->completedLevel(level_.get());
            stats()->checkCoinAchievement(level_.get());
        }
        if (!practiceMode_ && own) level_->setAutoLevel(!didJump_);
    }
    celebrate();
}

// Pays out the coins of this run, each under its own key so that a repeat adds nothing. Secret
// coins and verified user coins raise a statistic; user coins of a level whose coins aren't
// verified are stored as pending and don't.
void PlayLayer::processItems() {
    for (auto& [id, coin] : pickedItems_) {
        std::string key = level_->getCoinKey(id);
        if (coin->getType() == objects::GameObjectType::SecretCoin) {
            if (!stats()->hasUniqueItem(key)) {
                stats()->storeUniqueItem(key);
                stats()->incrementStat(state::StatKey::SecretCoins);
            }
        } else if (level_->getCoinsVerified() > 0) {
            if (!stats()->hasUserCoin(key)) {
                stats()->storeUserCoin(key);
                stats()->incrementStat(state::StatKey::UserCoins);
            }
        } else if (!stats()->hasPendingUserCoin(key)) {
            stats()->storePendingUserCoin(key);
        }
    }
}

// Looks where the coin would have been stored: flags on the level itself for the player's own
// levels, unique items for official ones, and user coins, confirmed or pending, for the rest.
bool PlayLayer::hasUniqueCoin(objects::GameObject* coin) {
    const int id = coin->getUniqueID();
    if (isEditorLevel()) {
        if (coin->getType() != objects::GameObjectType::UserCoin) return false;
        return (id == 1 && level_->getCoin1Verified()) || (id == 2 && level_->getCoin2Verified()) ||
               (id == 3 && level_->getCoin3Verified());
    }
    std::string key = level_->getCoinKey(id);
    if (level_->getLevelType() == state::ZVLevelType::Official) return stats()->hasUniqueItem(key);
    return stats()->hasUserCoin(key) || stats()->hasPendingUserCoin(key);
}

// Derives the song time from the first player's x, so a run from a checkpoint or start position
// joins the song at the matching place.
MusicStart PlayLayer::musicStart() const {
    MusicStart s;
    s.file = level_->getAudioFileName();
    s.playerX = player1_->motion().position.x;
    s.songTime = timeForXPos2(s.playerX, true);
    s.songOffset = levelSettings_ ? levelSettings_->getSongOffset() : 0;
    s.fadeIn = levelSettings_ && levelSettings_->getFadeIn();
    s.practice = practiceMode_;
    return s;
}

void PlayLayer::startMusic() {
    music_.startMusic(musicStart());
}

void PlayLayer::pauseGame(bool fromBackground) {
    platform::AppController* app = platform::AppController::get();
    if (endTriggered_ || showingEndLayer_ || paused_ || (app && app->getPaused())) return;
    engine::Director::get()->setSmoothFixCheck(false);
    platform::PlatformToolbox::showCursor();
    // Lets go of a held button, so that the hold doesn't carry over if the finger lifts while the
    // menu is open.
    player1_->motion().releaseButton(*this);
    platform::FMODAudioEngine::sharedEngine()->pauseAllEffects();
    music_.pauseForMenu(practiceMode_);
    if (state::GameManager::sharedState()->getRecordGameplay()) platform::EveryplayToolbox::pauseRecording();
    paused_ = true;
    PlayOverlays::get().showPauseLayer(*this, isEditorLevel());
    // Remembers whether onExit was really called, so reenter calls onEnter only as its
    // counterpart.
    exitedForPause_ = isRunning();
    if (exitedForPause_) onExit();
    if (app) app->setPaused(true);
}

void PlayLayer::resume() {
    if (!paused_) return;
    engine::Director::get()->setSmoothFixCheck(true);
    state::GameManager* gm = state::GameManager::sharedState();
    if (!gm->getGameVariable(state::GameVariable::ShowCursor)) platform::PlatformToolbox::hideCursor();
    reenter();
    platform::FMODAudioEngine::sharedEngine()->resumeAllEffects();
    if (gm->getRecordGameplay() && !practiceMode_ && !testMode_) {
        if (platform::EveryplayToolbox::isPaused())
            platform::EveryplayToolbox::resumeRecording();
        else
            tryStartRecord();
    }
    MusicStart s = musicStart();
    // Replaces the time from musicStart, which always passes true here, with one that depends on
    // test mode.
    s.songTime = timeForXPos2(s.playerX, testMode_);
    music_.resumeMusic(s, resetTriggered_);
}

// The part shared by resume and resumeAndRestart; both check paused_ first, so it runs once per
// pause.
void PlayLayer::reenter() {
    paused_ = false;
    if (platform::AppController* app = platform::AppController::get()) app->setPaused(false);
    if (exitedForPause_) onEnter();
    exitedForPause_ = false;
}

void PlayLayer::resumeAndRestart() {
    if (!paused_) return;
    reenter();
    // resetLevel starts the song itself, so the music isn't resumed first.
    resetLevel();
}

// Begins again as if the level had just been opened. Leaving practice already ends in resetLevel,
// so one branch or the other runs and the level is reset once.
void PlayLayer::fullReset() {
    clkTimer_ = 0;
    playTime_ = 0;
    input_.setTime(0);
    for (PlayerObject* p : {player1_.get(), player2_.get()}) p->motion().clkTimer = 0;
    visibility_.markFirstPass();
    cleanReset_ = true;
    attempts_ = 0;
    jumps_ = 0;
    if (practiceMode_)
        togglePracticeMode(false);
    else
        resetLevel();
    if (attemptLabel_) {
        const engine::Size win = camera_.window();
        // updateAttempts doesn't move the label on the first attempt, so it is centred here,
        // without the sideways shift of later attempts.
        attemptLabel_->setPosition(camera_.pos + engine::Vec2(win.width / 2, win.height / 2 + kAttemptRise));
    }
}

void PlayLayer::stopAllPlay() {
    stopAllActions();
    unscheduleAllSelectors();
    unscheduleUpdate();
}

void PlayLayer::removeAllObjects() {
    PlayOverlays::get().setHudMenuEnabled(false);
    for (PlayerObject* p : activePlayers()) {
        PlayerVisuals* v = pictures_.of(p->getID());
        if (!v) continue;
        v->removeAllParticles();
        v->deactivateStreak();
        v->toggleGhostEffect(0);
        v->setVisible(false);
    }
    // Objects are shut down while the sections still list them; the batches are emptied next and
    // the sections cleared last.
    for (int i = 0; i < sections_.count(); ++i)
        if (const auto* list = sections_.section(i))
            for (LevelObject* e : *list) {
                e->object()->deactivateObject(true);
                e->object()->cleanup();
            }
    for (Batch b : {Batch::Main, Batch::Bottom, Batch::Add})
        if (LevelBatch* node = batch(b)) node->removeAllChildren(true);
    sections_.clear();
}

void PlayLayer::removePendingCheckpoint() {
    autoCheckpoints_.dropPending();
}

}  // namespace gameplay

namespace gameplay {

void PlayLayer::shakeCamera(float seconds) {
    shakeTime_ = seconds;
    shakeDiscrete_ = false;
    shakeStrength_ = kShakeStrength;
}

}  // namespace gameplay

namespace gameplay {

void PlayLayer::onQuit() {
    engine::Director::get()->setSmoothFixCheck(false);
    state::GameManager* gm = state::GameManager::sharedState();
    gm->didExitPlayscene();
    platform::PlatformToolbox::showCursor();
    PlayOverlays::get().setHudMenuEnabled(false);
    stopRecording();
    stopAllActions();
    unscheduleAllSelectors();
    unscheduleUpdate();
    // A waiting reset or retry overlay must not fire once the layer is being left.
    timers_.clear();
    music_.stop();
    // Holds a reference to the level across the scene change. From here on only local variables
    // are used, not the layer's members.
    engine::Ref<state::ZVGameLevel> level(level_.get());
    gm->returnToLastScene(level.get());
    gm->fadeInMusic(kMenuMusic);
}

void PlayLayer::startRecording() {
    // The restart asked for by tryStartRecord is fulfilled by this start, so it must not trigger
    // another.
    shouldRestartAfterStopped_ = false;
    platform::EveryplayToolbox::startRecording();
    platform::EveryplayToolbox::setMetadataFromLevel(level_->getLevelID(), level_->getLevelName());
}

void PlayLayer::stopRecording() {
    // Without this, a delayed start still waiting would begin a new recording after the stop.
    cancelTimer(kRecordTimerTag);
    platform::EveryplayToolbox::stopRecording();
}

void PlayLayer::startRecordingDelayed() {
    after(kRecordRestartDelay, kRecordTimerTag, [this] { startRecording(); });
}

// Starts at once if nothing is being recorded. A running or paused recording is stopped first and
// the flag remembers that a new one is wanted.
void PlayLayer::tryStartRecord() {
    cancelTimer(kRecordTimerTag);
    if (!platform::EveryplayToolbox::isRecording() && !platform::EveryplayToolbox::isPaused()) {
        startRecording();
        return;
    }
    // A new recording starts once the platform reports this one stopped.
    shouldRestartAfterStopped_ = true;
    platform::EveryplayToolbox::stopRecording();
}

}  // namespace gameplay
