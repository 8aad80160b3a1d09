// The play layer's frame: trigger effects, the level's shared frame (the
// physics sub-steps with move triggers and collisions) with the play layer's
// policy, then the camera, culling and colours.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "gameplay/effects/MovePreload.h"
#include "gameplay/effects/MoveStep.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/PlaySeams.h"
#include "gameplay/layer/dual/DualRules.h"
#include "gameplay/layer/spawns/SpawnRules.h"
#include "gameplay/player/motion/CollisionBody.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "platform/toolbox/GameToolbox.h"
#include "state/levels/ColorChannelData.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"

namespace gameplay {

namespace {
// A mirror shift of 1 slides the shown players this many units; a shift of 0.5 slides them 75.
constexpr float kMirrorPlayerShift = 150;
constexpr float kBumpCircleSeconds = 0.3f;
constexpr int kBumpCircleLine = 4;
// The size portals' strike colours.
constexpr engine::Color3B kNormalSizeFlash{0, 255, 150}, kMiniFlash{255, 0, 150};
// Pads and rings show a circle by their kind.
constexpr float kPadCircleFrom = 10, kPadCircleTo = 40, kPadCircleSeconds = 0.25f;
constexpr engine::Color3B kGravityPadCircle{0, 255, 255}, kLowPadCircle{255, 0, 255}, kPadCircle{255, 200, 0};
// Ring circles shrink, from 35 down to 5, while pad circles grow from 10 to 40.
constexpr float kRingCircleFrom = 35, kRingCircleTo = 5, kRingCircleSeconds = 0.35f;
constexpr engine::Color3B kRingCircle{255, 200, 0}, kGravityRingCircle{0, 255, 255},
    kLowRingCircle{255, 0, 255}, kGravityJumpRingCircle{0, 255, 0};
}  // namespace

std::vector<PlayerObject*> PlayLayer::activePlayers() const {
    return modes_.activePlayers();
}

// The eased values, the turns and the clock advance before the early return, so they keep going
// before the start and during a pause. The timers also run before the start but stand still while
// paused.
void PlayLayer::update(float dt) {
    eased_.track(dt);
    step_.advanceTurns(dt);
    clkTimer_ += dt;
    if (!started_ || paused_) {
        updateVisibility();
        if (!paused_) runTimers(dt);
        return;
    }
    if (!resetTriggered_ && !endTriggered_) playTime_ += dt;
    effects_.updateEffects(dt);
    // The flag has to be cleared before step_.update: clearing it afterwards would wipe out
    // whatever the sub-steps had set for this frame.
    for (objects::GameObject* o : stateObjects_) o->activation().stateVar = false;
    step_.update(dt);
    // The time left stops at zero: 0.01 left and a dt of 0.016 gives 0, and updateCamera then adds
    // no more shake.
    if (shakeTime_ > 0) shakeTime_ = std::max(0.0f, shakeTime_ - dt);
    // The camera counts in sixtieths of a second, so a dt of 1/60 is passed as 1.
    updateCamera(dt * 60);
    updateVisibility();
    shiftPlayersForMirror();
    for (PlayerObject* p : {player1_.get(), player2_.get()}) p->motion().clkTimer = clkTimer_;
    if (!liveMetering_ && audioEffects_) audioEffects_->audioStep(dt);
    progress_.update(player1_->motion().position.x, levelLength_);
    updateEffectPositions();
    // Delays (a restart, the end sequence) run after the frame, so a restart
    // leaves the players at their start until the next frame.
    runTimers(dt);
}

// --- the play layer's policy in the shared frame

void PlayLayer::updateReplay(float seconds) {
    input_.advance(seconds);
    input_.writePending();
    if (!playbackMode_) return;
    // Player 0 in the record addresses all active players, another number only the player with
    // that ID. The forced-control test sits inside the callback, so the replay is still given the
    // current time and only its button changes are dropped.
    input_.updateReplay(input_.time(), [this](bool press, int player) {
        if (forcePlaybackControl_) return;
        for (PlayerObject* p : activePlayers()) {
            if (player != 0 && p->getID() != player) continue;
            if (press)
                p->motion().pushButton(*this);
            else
                p->motion().releaseButton(*this);
        }
    });
}

VisualFrame PlayLayer::pictureFrame() const {
    VisualFrame frame;
    frame.cameraX = camera_.pos.x;
    frame.audioScale = visibility_.playerAudioScale();
    return frame;
}

void PlayLayer::updateCheckpointTest(PlayerObject& player1) {
    if (practiceMode_ && !resetTriggered_ &&
        state::GameManager::sharedState()->getGameVariable(state::GameVariable::AutoCheckpoints))
        autoCheckpoints_.updateCheckpointTest(player1.motion());
}

void PlayLayer::subStepsDone(float dt) {
    stepEndAnimation(dt);
    // The loop runs over a copy, because an object that registers or unregisters a state object
    // from its updateState would change stateObjects_ and invalidate the iterators.
    for (objects::GameObject* o : std::vector<objects::GameObject*>(stateObjects_)) o->updateState();
}

void PlayLayer::processMoveActionsStep() {
    // The group lookup declares a reference as its return type; without it the lambda would return
    // a copy of the group's list for each command.
    stepMoveCommands(
        effects_.getDeltaMoveActionsDict(), [this](int group) -> const auto& { return groups_.group(group); },
        [](LevelObject* entry) { return entry->object(); },
        [this](LevelObject* entry, float dx) {
            // A purely vertical move keeps its place in the sections, so only a change in x pays
            // for the refiling.
            if (dx != 0) refileMoved(entry);
        },
        movedList_);
}

// Files a moved entry under its new section and ends there if reorder reports no change. Both the
// per-step moves and the loaded offsets come through here.
void PlayLayer::refileMoved(LevelObject* entry) {
    if (!sections_.reorder(entry)) return;
    // Carried out of the window of the last culling pass: it is put away there.
    const int s = entry->object()->placement().sectionIdx;
    // With sections 4 to 8 in the last window, an entry now in section 6 needs nothing more, while
    // one now in section 9 is listed and marked for hiding.
    if (s >= visibility_.firstSection() && s <= visibility_.lastSection()) return;
    // Several sub-steps can move the same entry before updateVisibility empties the list, so it is
    // added only once.
    if (std::find(movedOutList_.begin(), movedOutList_.end(), entry) == movedOutList_.end())
        movedOutList_.push_back(entry);
    entry->object()->activation().shouldHide = true;
}

void PlayLayer::processLoadedMoveActions() {
    std::vector<objects::GameObject*> moved;
    applyLoadedMoveOffsets(
        effects_.getLoadedMoveOffset(), [this](int group) -> const auto& { return groups_.group(group); },
        [](LevelObject* entry) { return entry->object(); },
        [this](LevelObject* entry) { refileMoved(entry); }, moved);
}

void PlayLayer::checkSpawnObjects() {
    // The namespace has to be written out, since the plain name would find this method instead of
    // the free function. Only the first player's x is handed over, also in dual mode.
    gameplay::checkSpawnObjects(
        pendingXTriggers_, nextXTrigger_, player1_->motion().position.x,
        [](LevelObject* entry) { return entry->object(); },
        [](LevelObject* entry) { entry->object()->triggerObject(); });
}

void PlayLayer::dualBallBumped(PlayerObject& turned) {
    // The ball on the ground shows the bump.
    PlayerObject* grounded = getOtherPlayer(&turned);
    // Half the scaled player size is the radius the circle starts from: a radius of 15 gives a
    // circle growing from 17 to 60.
    const float r = grounded->motion().playerScale * kPlayerSize * 0.5f;
    ui::CircleWave* wave = ui::CircleWave::create(r + 2, r * 4, kBumpCircleSeconds, false, false);
    wave->setLineWidth(kBumpCircleLine);
    // A player without a picture still gets the circle at its position, but in the wave's default
    // colour and without following.
    if (const PlayerVisuals* v = pictures_.of(grounded->getID())) {
        wave->setColor(v->getGlowColor1());
        wave->followObject(pictures_.of(grounded->getID()), false);
    }
    wave->setPosition(grounded->motion().position);
    addCircle(wave);
    gameLayer_->addChild(wave);
}

void PlayLayer::visit(engine::RenderContext& ctx, const engine::AffineTransform& parentToWorld) {
    // The choice is made once and kept for the whole drawing, so the flip before it and the flip
    // after it always come as a pair.
    const bool flip = player1_ && mirror_.isFlipping() && mirror_.pastMiddle();
    if (flip) flipObjects();
    if (screenFx_.flashNode() && screenFx_.flashNode()->isVisible())
        visitWithColorFlash(ctx, parentToWorld);
    else
        ZVBaseGameLayer::visit(ctx, parentToWorld);
    if (flip) flipObjects();
}

void PlayLayer::visitWithColorFlash(engine::RenderContext& ctx,
                                    const engine::AffineTransform& parentToWorld) {
    // A lightning strike's flash lightens the background and the ground for
    // this drawing only; the channels' own colours come back after it.
    using state::ColorChannelID::Background, state::ColorChannelID::Ground;
    engine::Sprite* background = backdrop_.background();
    ZVGroundLayer* grounds[] = {backdrop_.floor(), backdrop_.ceiling()};
    // The picture's own shown colour is remembered, as it can differ from the background
    // channel's. White only fills the variable when there is no picture and is not used then.
    const engine::Color3B shownBackground = background ? background->getColor() : engine::colors::kWhite;
    const engine::Color3B ground = effects_.activeColorForIndex(Ground);
    // A black ground stays black through the flash. The same flag guards the restoring below, so
    // the ground is only written back if it was lightened.
    const bool lightenGround = !(ground == engine::colors::kBlack);
    if (background)
        background->setColor(
            platform::GameToolbox::transformColor(effects_.activeColorForIndex(Background), 0, -0.2f, 0.2f));
    if (lightenGround)
        for (ZVGroundLayer* g : grounds)
            if (g) g->updateGround01Color(platform::GameToolbox::transformColor(ground, 0, -0.2f, 0.2f));
    ZVBaseGameLayer::visit(ctx, parentToWorld);
    if (background) background->setColor(shownBackground);
    if (lightenGround)
        for (ZVGroundLayer* g : grounds)
            if (g) g->updateGround01Color(ground);
}

// Calling this twice restores the pictures, which visit relies on: a scale of 1 goes to -1 and
// back, a rotation of 30 to -30 and back.
void PlayLayer::flipObjects() {
    for (PlayerObject* p : activePlayers())
        if (PlayerVisuals* v = pictures_.of(p->getID())) {
            v->setScaleX(-v->getScaleX());
            v->setRotation(-v->getRotation());
        }
}

void PlayLayer::shiftPlayersForMirror() {
    // While the view mirrors, the players are shown sliding with the objects;
    // their motion keeps its own place.
    if (!mirror_.isFlipping()) return;
    for (PlayerObject* p : activePlayers()) {
        if (p->motion().isLocked) continue;
        PlayerVisuals* v = pictures_.of(p->getID());
        if (!v) continue;
        // Only this copy is shifted, so collisions and triggers go on using the real position. At
        // a mirror shift of 0.5 the picture stands 75 units to the side.
        PlayerMotion shown = p->motion();
        shown.position += engine::Vec2(kMirrorPlayerShift * mirror_.shift(), 0);
        v->syncPosition(shown);
    }
}

// Steps the camera first, then places the game layer, the floor and the glitter from one shown
// position, so that they agree within the frame. It runs before updateVisibility, which culls by
// the new camera position.
void PlayLayer::updateCamera(float dt60) {
    const PlayerMotion& p = player1_->motion();
    CameraFollow f;
    f.player = p.position;
    // Flying, rolling and dual play count as corridor play, where the camera gets the corridor's
    // target height, set just before the camera's update.
    f.followsCorridor = p.isFlying() || p.rollMode || modes_.dualMode();
    f.gravityFlipped = p.gravityFlipped;
    f.lastLandingY = p.lastGroundPos.y;
    f.testMode = testMode_;
    f.cleanReset = cleanReset_;
    f.levelLength = levelLength_;
    f.endPortalY = endPortal_ ? endPortal_->object()->getStartPos().y : 0;
    camera_.targetYForFlying = corridor_.cameraTargetY;
    // The camera asks for its move to the end through this callback, because the tweens run as
    // actions on this layer.
    camera_.update(dt60, f, [this](engine::Point end) { moveCameraToPos(end); });
    // The request stays set until a culling pass reports that it restored the flips;
    // updateVisibility clears it then.
    if (mirror_.updateSign()) resetFlipObjects_ = true;
    if (attemptLabel_) attemptLabel_->setScaleX(mirror_.sign());
    // The offset starts from zero in each call, so nothing of the last shake remains once the time
    // is up.
    shakeOffset_ = {};
    if (shakeTime_ > 0) {
        // A death's shake jumps a whole unit either way; others wander within it.
        auto axis = [this] {
            const double r = engine::Random::unit();
            // With a strength of 3 and a draw of 0.25, the discrete shake gives -3 and the other
            // one -1.5. Each axis makes its own draw.
            return static_cast<float>(shakeDiscrete_ ? (r < 0.5 ? -1 : 1) : 2 * r - 1) * shakeStrength_;
        };
        shakeOffset_.x = axis();
        shakeOffset_.y = axis();
    }
    const engine::Point shown = shownCameraPos();
    if (gameLayer_) {
        // Mirrored, the game layer turns over about the middle of the view: a
        // level x then shows at width + camera x - x. The layer scales about
        // its anchor, so its position is found from where it would put x 0.
        const bool mirrored = mirror_.sign() < 0;
        gameLayer_->setScaleX(mirror_.sign());
        gameLayer_->setPosition(0, -shown.y);
        // With a window 480 wide and the camera at x 100, level x 0 belongs at -100 unmirrored and
        // at 580 mirrored. Mirrored, level x 100 then shows at 480, the right edge, and level x
        // 580 at 0.
        const float shownZero = mirrored ? camera_.window().width + shown.x : -shown.x;
        // The transform was taken with the layer at x 0 and the new scale already set, so its tx
        // is the part due to scale and anchor. If that is 400 and level x 0 belongs at 580, the
        // layer goes to 180.
        gameLayer_->setPosition(shownZero - gameLayer_->nodeToParentTransform().tx, -shown.y);
    }
    placeFloor(shown.y);
    if (glitter_)
        glitter_->setPosition(shown + engine::Vec2(camera_.window().width / 2, camera_.window().height / 2));
}

void PlayLayer::placeFloor(float shownY) {
    ZVGroundLayer* floor = backdrop_.floor();
    if (!floor) return;
    // The floor follows the view unless a raised corridor holds it; a floor
    // sliding out stops where it meets the view's own floor.
    const float groundY = 1 - shownY;
    // With no corridor shown and no slide running, the floor simply keeps to the ground line of
    // the view.
    if (!corridor_.shown && !corridor_.floorAnimRunning) {
        // A corridor resting at the normal floor height follows the ground line too. During a
        // slide the floor is taken over only once the ground line is above it: at -20 it snaps to
        // a line at -15 but slides on towards one at -30. A corridor with a higher bottom keeps
        // its floor.
        floor->setPositionY(groundY);
    } else if ((groundY > floor->getPositionY() || !corridor_.floorAnimRunning) &&
               corridor_.bottom <= kCorridorFloor) {
        // The slide has to stop first, or its next step would overwrite the position set here.
        floor->stopActionByTag(kFloorMoveTag);
        floor->setPositionY(groundY);
    }
}

// The tween reports its values to updateTweenAction under the given key. The lambda captures by
// value, so it stays usable after this call returns; of the key only the pointer is copied, so
// pass a string literal or one that lives as long.
void PlayLayer::runCameraMove(int tag, const char* key, float from, float to, float duration, float rate) {
    runEased(this, tag, [=]() -> engine::Action* {
        return engine::create<engine::EaseInOut>(engine::create<engine::ActionTween>(duration, key, from, to),
                                                 rate);
    });
}

void PlayLayer::cameraMoveX(float x, float duration, float rate) {
    camera_.tweeningX = true;
    runCameraMove(kCameraMoveXTag, "cTX", camera_.pos.x, x, duration, rate);
}

void PlayLayer::cameraMoveY(float y, float duration, float rate) {
    // A repeated request for the height already being approached is ignored; restarting the easing
    // from the current height on every call would keep the camera from arriving on time.
    if (camera_.tweeningY && camera_.tweenTargetY == y) return;
    camera_.tweenTargetY = y;
    camera_.tweeningY = true;
    runCameraMove(kCameraMoveYTag, "cTY", camera_.pos.y, y, duration, rate);
}

void PlayLayer::moveCameraToPos(engine::Point p) {
    cameraMoveX(p.x, PlayCamera::kEndMoveDuration, PlayCamera::kEndMoveRate);
    cameraMoveY(p.y, PlayCamera::kEndMoveDuration, PlayCamera::kEndMoveRate);
}

// The camera stays where the tweens had brought it. Clearing tweeningY also lets the next
// cameraMoveY start, even towards the same height as before.
void PlayLayer::stopCameraMoves() {
    stopActionByTag(kCameraMoveXTag);
    stopActionByTag(kCameraMoveYTag);
    camera_.tweeningX = camera_.tweeningY = false;
    camera_.tweenTargetY = 0;
}

// Takes the tween values: the first two keys come from cameraMoveX and cameraMoveY, the third
// drives the mirror. Any other key changes nothing.
void PlayLayer::updateTweenAction(float value, const std::string& key) {
    if (key == "cTX") camera_.pos.x = value;
    if (key == "cTY") camera_.pos.y = value;
    if (key == "fTX") mirror_.setValue(value);
}

// The order matters: the colours are worked out first, since the channel nodes, the culling and
// the backdrop all read them. This also runs before the start and during a pause.
void PlayLayer::updateVisibility() {
    effects_.setClkTimer(static_cast<float>(clkTimer_));
    effects_.processColors();
    effects_.calculateLightBGColor(effects_.activeColorForIndex(state::ColorChannelID::Player1));
    syncChannelNodes();
    // The lists and the flip request are handed over in the view and cleared only if the pass says
    // it took them, so a pass that leaves them does not lose them.
    const VisibilityResult& culled = visibility_.update(sections_, visibilityView());
    if (culled.flipsRestored) resetFlipObjects_ = false;
    if (culled.movedOutTaken) movedOutList_.clear();
    if (culled.channelsTaken) changedChannels_.clear();
    updateBackdrop();
}

VisibilityView PlayLayer::visibilityView() {
    using state::ColorChannelID::Background, state::ColorChannelID::LightBackground;
    VisibilityView v;
    v.camera = camera_.pos;
    v.window = camera_.window();
    v.screenRight = engine::Director::get()->getScreenRight();
    v.mirrorTurning = mirror_.isFlipping();
    v.mirrorShift = mirror_.shift();
    v.mirrorPastMiddle = mirror_.pastMiddle();
    v.restoreFlips = resetFlipObjects_;
    v.practice = practiceMode_;
    v.musicLevel = musicLevel();
    v.clock = clkTimer_;
    v.enterEffect = activeEnterEffect_;
    v.playerDead = player1_->isDead();
    v.background = effects_.activeColorForIndex(Background);
    const engine::Sprite* picture = backdrop_.background();
    // The backdrop is updated after the culling, so this is the colour the picture had before this
    // frame's backdrop update. Without a picture the channel's colour stands in.
    v.backgroundPicture = picture ? picture->getColor() : v.background;
    v.light = effects_.activeColorForIndex(LightBackground);
    v.movedOut = movedOutList_;
    v.changedChannels = changedChannels_;
    return v;
}

void PlayLayer::updateBackdrop() {
    using state::ColorChannelID::Background, state::ColorChannelID::Ground, state::ColorChannelID::Ground2,
        state::ColorChannelID::Line;
    BackdropFrame f;
    f.camera = shownCameraPos();
    f.parallax = mirror_.parallax();
    f.background = effects_.activeColorForIndex(Background);
    f.ground = effects_.activeColorForIndex(Ground);
    // A level without a second ground colour shows the first one in both parts.
    f.ground2 = effects_.colorExists(Ground2) ? effects_.activeColorForIndex(Ground2) : f.ground;
    f.line = effects_.activeColorForIndex(Line);
    // Clamping comes before the conversion because 1.2 would give 306, which does not fit a byte.
    // The fraction is cut off, so 0.5 becomes 127.
    f.lineOpacity = static_cast<uint8_t>(std::clamp(effects_.activeOpacityForIndex(Line), 0.0f, 1.0f) * 255);
    f.lineBlends = effects_.shouldBlend(Line);
    backdrop_.update(f);
}

void PlayLayer::playerEvent(PlayerMotion& motion, PlayerEvent event) {
    if (PlayerObject* p = playerFor(motion)) pictures_.event(p->getID(), motion, event);
    // The motion is recognised by its address: only the first player's change into a flying mode
    // drops a pending automatic checkpoint.
    if (event == PlayerEvent::ModeChanged && &motion == &player1_->motion() && motion.isFlying())
        autoCheckpoints_.dropPending();
    if (event == PlayerEvent::PadLaunch) padCircle(motion);
    if (event == PlayerEvent::RingJump) ringCircle(motion);
    // While the layer resets or a motion is being restored, speed and size are only being put
    // back, so the portal effects below are held back.
    if (isResetting_ || motion.restoring) return;
    if (event == PlayerEvent::SpeedChanged) screenFx_.playSpeedParticle(motion.timeMod);
    if (event == PlayerEvent::SizeChanged)
        screenFx_.lightningFlash(motion.portalP, motion.isMini() ? kMiniFlash : kNormalSizeFlash,
                                 camera_.pos.y);
}

void PlayLayer::padCircle(const PlayerMotion& m) {
    if (state::GameManager::sharedState()->getPerformanceMode()) return;
    ui::CircleWave* wave = ui::CircleWave::create(kPadCircleFrom, kPadCircleTo, kPadCircleSeconds, false);
    // The gravity factor is compared first, so a gravity pad keeps its own colour even where its
    // factor also lies below 1.
    wave->setColor(m.padFactor == kGravityPadFactor ? kGravityPadCircle
                   : m.padFactor < 1                ? kLowPadCircle
                                                    : kPadCircle);
    wave->setPosition(m.portalP);
    if (engine::Node* pad = m.portalObject ? m.portalObject->node() : nullptr) wave->followObject(pad, false);
    addCircle(wave);
    gameLayer_->addChild(wave);
}

void PlayLayer::ringCircle(const PlayerMotion& m) {
    CollisionBody* ring = m.touchedRing;
    // A ring already marked as activated shows no further circle, and performance mode shows none
    // at all.
    if (!ring || m.restoring || ring->hasBeenActivated() ||
        state::GameManager::sharedState()->getPerformanceMode())
        return;
    ui::CircleWave* wave = ui::CircleWave::create(kRingCircleFrom, kRingCircleTo, kRingCircleSeconds, true);
    engine::Color3B color = kRingCircle;
    if (ring->getType() == RingType::Gravity) color = kGravityRingCircle;
    if (ring->getType() == RingType::LowJump) color = kLowRingCircle;
    if (ring->getType() == RingType::GravityJump) color = kGravityJumpRingCircle;
    wave->setColor(color);
    if (engine::Node* node = ring->node()) {
        wave->setPosition(node->getPosition());
        wave->followObject(node, false);
    }
    addCircle(wave);
    gameLayer_->addChild(wave);
}

// Makes the channel's node on first request and keeps it in channelNodes_, which holds the
// reference; callers get a plain pointer. A channel outside the table gives null. Later colour
// changes arrive through syncChannelNodes.
engine::Node* PlayLayer::getColorSprite(int channel) {
    if (channel < 0 || channel >= static_cast<int>(channelNodes_.size())) return nullptr;
    engine::Ref<engine::Node>& node = channelNodes_[static_cast<std::size_t>(channel)];
    if (!node) {
        node = engine::Node::create();
        if (ColorActionSprite* sprite = effects_.getColorSprite(channel)) {
            node->setColor(sprite->activeColor);
            // Without the clamp an opacity of 300 would wrap to 44 in a byte instead of staying
            // full.
            node->setOpacity(static_cast<uint8_t>(std::clamp(sprite->opacity, 0, 255)));
        }
    }
    return node.get();
}

void PlayLayer::syncChannelNodes() {
    for (std::size_t c = 0; c < channelNodes_.size(); ++c) {
        // An empty slot means nobody has asked for that channel's node yet, so there is nothing to
        // keep up to date.
        if (!channelNodes_[c]) continue;
        if (ColorActionSprite* sprite = effects_.getColorSprite(static_cast<int>(c))) {
            channelNodes_[c]->setColor(sprite->activeColor);
            channelNodes_[c]->setOpacity(static_cast<uint8_t>(std::clamp(sprite->opacity, 0, 255)));
        }
    }
}

}  // namespace gameplay
