// The play layer's snapshots: everything the frame's rules read, copied out
// and put back by value.

#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/visibility/VisibilityPass.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "objects/kinds/EffectGameObject.h"

namespace gameplay {

namespace {

// Filled by position, so the order must match the fields of `LevelSnapshot::Player`. The two
// points share a type, and swapping them would still compile.
LevelSnapshot::Player savePlayer(const PlayerObject& p) {
    return {p.motion(), p.getRealPlayerPos(), p.getLastP(), p.getGhostType()};
}

void restorePlayer(PlayerObject& p, const LevelSnapshot::Player& s) {
    p.motion() = s.motion;
    p.setRealPlayerPos(s.realPlayerPos);
    p.setLastP(s.lastP);
    p.toggleGhostEffect(s.ghostType);
    p.syncPosition();
}

}  // namespace

// Also filled by position, in the field order of `LevelSnapshot::Visibility`.
LevelSnapshot::Visibility VisibilityPass::snapshot() const {
    return {result_.shown, first_, last_, firstPass_, result_.playerAudioScale, result_.objectAudioLevel};
}

void VisibilityPass::restore(const LevelSnapshot::Visibility& s) {
    // The hidden list and the taken and restored flags describe one past update and are not in the
    // snapshot, so they start empty again.
    result_ = {};
    result_.shown = s.visible;
    result_.playerAudioScale = s.playerAudioScale;
    result_.objectAudioLevel = s.objectAudioLevel;
    visible_.clear();
    // The column window returns with the shown list: the next update marks and hides objects by
    // walking `first_` to `last_`.
    first_ = s.first;
    last_ = s.last;
    firstPass_ = s.firstPass;
}

LevelSnapshot PlayLayer::saveSnapshot() const {
    LevelSnapshot s;
    s.objects.reserve(allObjects_.size());
    // Objects are stored without a key. `restoreSnapshot` pairs them with `allObjects_` by index,
    // so both must walk the list in the same order.
    for (const auto& entry : allObjects_) {
        const objects::GameObject* o = entry->object();
        LevelSnapshot::Object& saved = s.objects.emplace_back();
        saved.placement = o->placement();
        saved.box = o->box();
        saved.groups = o->groups();
        saved.activation = o->activation();
        saved.position = o->getPosition();
        saved.rotation = o->getRotation();
        saved.scaleX = o->getScaleX();
        saved.scaleY = o->getScaleY();
        saved.opacity = o->getOpacity();
        saved.visible = o->isVisible();
        // Stays empty for an object that is not an `EffectGameObject`, and the restore tests for
        // that before writing the work back.
        if (const auto* trigger = dynamic_cast<const objects::EffectGameObject*>(o))
            saved.work = trigger->work();
    }
    s.player1 = savePlayer(*player1_);
    s.player2 = savePlayer(*player2_);
    s.effects = effects_.snapshot();
    // Copies the columns but only the pointers in them. Each object's own column index travels in
    // its placement, so the two have to be restored together or `SectionIndex::remove` would look
    // in the wrong column.
    s.sections = sections_;
    s.visibility = visibility_.snapshot();
    s.pendingXTriggers = pendingXTriggers_;
    // An index into `pendingXTriggers`, meaningful only with the list copied beside it.
    s.nextXTrigger = nextXTrigger_;
    s.stateObjects = stateObjects_;
    s.movedOutList = movedOutList_;
    s.passedSpeedChanges = passedSpeedChanges_;
    s.pickedItems = pickedItems_;
    s.timers = timers_;
    s.easedRuns = eased_.save();
    // A missing strip leaves the default values in the snapshot. The restore skips a missing strip
    // as well.
    if (const engine::Node* floor = backdrop_.floor()) s.floor = {floor->getPosition(), floor->isVisible()};
    if (const engine::Node* ceiling = backdrop_.ceiling())
        s.ceiling = {ceiling->getPosition(), ceiling->isVisible()};
    s.pictures = pictures_.snapshot();
    if (audioEffects_) s.audio = audioEffects_->snapshot();
    s.camera = camera_;
    s.corridor = corridor_;
    s.input = input_;
    s.mirror = mirror_;
    s.flyIn = flyIn_;
    s.shakeTime = shakeTime_;
    s.shakeStrength = shakeStrength_;
    s.shakeDiscrete = shakeDiscrete_;
    s.shakeOffset = shakeOffset_;
    s.resetFlipObjects = resetFlipObjects_;
    s.modes = modes_.state();
    s.startPos = startPos_;
    // A speed asked for in a frame's last sub-step is still waiting here, because `LevelStep`
    // applies it at the top of the next one. Without it the restored run would lose that speed
    // change. Zero means nothing waits.
    s.pendingSpeed = step_.pendingSpeed;
    s.clkTimer = clkTimer_;
    s.playTime = playTime_;
    s.attempts = attempts_;
    s.jumps = jumps_;
    s.lastRunPercent = lastRunPercent_;
    s.activeEnterEffect = activeEnterEffect_;
    s.ballFrameIndex = ballFrameIndex_;
    s.isFlipped = isFlipped_;
    s.resetTriggered = resetTriggered_;
    s.resetQueued = resetQueued_;
    s.endTriggered = endTriggered_;
    s.levelCompleted = levelCompleted_;
    s.showingEndLayer = showingEndLayer_;
    s.isResetting = isResetting_;
    s.cleanReset = cleanReset_;
    s.didJump = didJump_;
    s.didAwardStars = didAwardStars_;
    s.hintShown = hintShown_;
    s.changedChannels = changedChannels_;
    return s;
}

void PlayLayer::restoreSnapshot(const LevelSnapshot& s) {
    // Everything shown now is put away first, so that each object comes back
    // into its batch (or stays out of it) as the snapshot has it.
    for (const auto& entry : allObjects_)
        if (entry->object()->activation().isActive) entry->object()->deactivateObject(true);
    // Stops at the shorter list, so objects beyond the snapshot's count keep their present state,
    // apart from having been deactivated above.
    for (std::size_t i = 0; i < allObjects_.size() && i < s.objects.size(); ++i) {
        objects::GameObject* o = allObjects_[i]->object();
        const LevelSnapshot::Object& saved = s.objects[i];
        o->placement() = saved.placement;
        o->groups() = saved.groups;
        o->setPosition(saved.position);
        o->setRotation(saved.rotation);
        o->setScaleX(saved.scaleX);
        o->setScaleY(saved.scaleY);
        o->setOpacity(saved.opacity);
        // The saved work is copied, as is everything else taken from `s`, so the same snapshot can
        // be restored again.
        if (saved.work)
            if (auto* trigger = dynamic_cast<objects::EffectGameObject*>(o)) trigger->work() = *saved.work;
        if (saved.activation.isActive) {
            objects::ObjectActivation& a = o->activation();
            a = saved.activation;
            // `activateObject` runs with the other saved flags in place but with these two down,
            // so the object counts as neither shown already nor destroyed. An object saved as
            // active and destroyed is activated here and gets both flags back just below.
            a.isActive = a.isDestroyed = false;
            o->activateObject();
        }
        // Written after the activation, so that the saved flags replace whatever that call
        // changed.
        o->activation() = saved.activation;
        o->setVisible(saved.visible);
        // The box comes last because the setters above can dirty it; a new scale does.
        o->box() = saved.box;
    }
    // The eased moves first: made again and run through their times, they
    // call back into the layer, whose own state is put back after them.
    const engine::Vec2 layerPosition = getPosition();
    // Position and rotation of the layer are held across the replay of the eased moves, whose
    // callbacks may change them. The layer keeps the values it had on entry; they do not come from
    // the snapshot.
    const float layerRotation = getRotation();
    eased_.restore(s.easedRuns);
    setPosition(layerPosition);
    setRotation(layerRotation);
    for (auto [strip, saved] :
         {std::pair<engine::Node*, const LevelSnapshot::Strip*>{backdrop_.floor(), &s.floor},
          {backdrop_.ceiling(), &s.ceiling}})
        if (strip) {
            strip->setPosition(saved->position);
            strip->setVisible(saved->visible);
        }
    // Both players are restored whether or not dual mode is on; whether player 2 is in the scene
    // is settled at the end.
    restorePlayer(*player1_, s.player1);
    restorePlayer(*player2_, s.player2);
    effects_.restore(s.effects);
    sections_ = s.sections;
    // Checkpoints placed since stay where the player put them.
    for (const auto& checkpoint : checkpoints_)
        if (LevelObject* marker = checkpoint->marker.get()) {
            // The copied columns may lack a marker placed after the snapshot. `remove` then does
            // nothing and `add` files it; a marker found under its stored index is taken out
            // first, so it is not listed twice.
            sections_.remove(marker);
            sections_.add(marker);
        }
    visibility_.restore(s.visibility);
    pendingXTriggers_ = s.pendingXTriggers;
    nextXTrigger_ = s.nextXTrigger;
    stateObjects_ = s.stateObjects;
    movedOutList_ = s.movedOutList;
    // Not part of the snapshot, so it is emptied rather than put back.
    movedList_.clear();
    passedSpeedChanges_ = s.passedSpeedChanges;
    pickedItems_ = s.pickedItems;
    timers_ = s.timers;
    // Needs both sides: a layer with the effects and a snapshot taken while they existed.
    if (audioEffects_ && s.audio) audioEffects_->restore(*s.audio);
    camera_ = s.camera;
    corridor_ = s.corridor;
    input_ = s.input;
    mirror_ = s.mirror;
    flyIn_ = s.flyIn;
    shakeTime_ = s.shakeTime;
    shakeStrength_ = s.shakeStrength;
    shakeDiscrete_ = s.shakeDiscrete;
    shakeOffset_ = s.shakeOffset;
    resetFlipObjects_ = s.resetFlipObjects;
    // Has to precede the check for player 2 below, which asks `modes_` for dual mode.
    modes_.state() = s.modes;
    startPos_ = s.startPos;
    step_.pendingSpeed = s.pendingSpeed;
    clkTimer_ = s.clkTimer;
    playTime_ = s.playTime;
    attempts_ = s.attempts;
    jumps_ = s.jumps;
    lastRunPercent_ = s.lastRunPercent;
    activeEnterEffect_ = s.activeEnterEffect;
    ballFrameIndex_ = s.ballFrameIndex;
    isFlipped_ = s.isFlipped;
    resetTriggered_ = s.resetTriggered;
    resetQueued_ = s.resetQueued;
    endTriggered_ = s.endTriggered;
    levelCompleted_ = s.levelCompleted;
    showingEndLayer_ = s.showingEndLayer;
    isResetting_ = s.isResetting;
    cleanReset_ = s.cleanReset;
    didJump_ = s.didJump;
    didAwardStars_ = s.didAwardStars;
    hintShown_ = s.hintShown;
    changedChannels_ = s.changedChannels;
    // Player 2 shows as dual mode has it.
    if (modes_.dualMode() != (player2_->getParent() != nullptr)) {
        // Having a parent stands for being shown. This runs only when that disagrees with dual
        // mode, so player 2 is never added twice, and the layer's own pointer still holds it while
        // it is out of the scene.
        if (modes_.dualMode())
            batch(Batch::Player)->addChild(player2_.get(), kPlayer2Z);
        else
            player2_->removeFromParentAndCleanup(false);
        pictures_.showPlayer2(modes_.dualMode(), player2_->motion());
    }
    // The players' pictures, turned by the angles that came back with the motion.
    pictures_.restore(s.pictures, player1_->motion(), player2_->motion());
}

}  // namespace gameplay
