// What the play layer shows around deaths and the end of a level: the new
// best badge, the hints of the first levels, the exit of dual mode, the
// players' flight into the end portal and the celebration after it.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/icons/SimplePlayer.h"
#include "gameplay/layer/PlayLayer.h"
#include "gameplay/layer/PlaySeams.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "platform/activity/PlatformToolbox.h"
#include "platform/audio/GameSoundManager.h"
#include "state/manager/GameManager.h"
#include "ui/effects/CircleWave.h"
#include "ui/effects/LightFlash.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {

// The badge, hint, exit icon and result text are children of the play layer itself, so these z
// values order them against the layer's other children. Waves and the flash node added to
// gameLayer_ are ordered there instead.
constexpr int kBadgeZ = 15;
constexpr float kBadgeRise = 20;
// kPopFrom is both the scale a popped node starts from and the scale it shrinks back to. A node
// given popInAndOut must be set to it first, because ScaleTo starts from whatever scale the node
// has.
constexpr float kPopFrom = 0.01f, kPopPeriod = 0.6f, kShrinkRate = 2;
constexpr float kNewBestGrow = 0.4f, kNewBestStay = 0.7f, kNewBestShrink = 0.2f;

constexpr int kHintZ = 3;
constexpr float kHintRise = 60, kHintFade = 0.5f;
constexpr const char* kJumpHint = "Tap to jump over the spikes";
constexpr const char* kRingHint = "Tap while touching a ring to jump mid air";
constexpr float kJumpHintScale = 0.7f, kJumpHintHold = 3;
constexpr float kRingHintScale = 0.6f, kRingHintHold = 4;
constexpr int kJumpHintLevel = 1;

constexpr int kExitZ = 100;
// The exit icon's fade, drift, shrink and turn and its circle all run for kExitSeconds, so
// changing this one value keeps them in step.
constexpr float kExitSeconds = 0.4f, kExitDrift = 124.632034f, kExitShrink = 0.1f, kExitTurn = 180;
constexpr float kExitMirrorShift = 150;
constexpr float kExitCircleFrom = 10, kExitCircleTo = 30;

constexpr float kFlySeconds = 1, kFlyRate = 1.2f, kTurnRate = 1.5f, kTurn = 360;
constexpr float kFlyControlX = 40, kFlyControlY = 150, kFlyEndX = 50, kFlyEndY = -20;

constexpr float kCircleFrom = 10, kCircleSeconds = 0.5f, kBigCircleTo = 250;
constexpr int kCircleLine = 4;
constexpr float kCircleStep = 0.05f;
constexpr int kCircleCount = 5;
constexpr float kPracticeTextDelay = 0.1f;
// Used twice in showCompleteEffect: as the argument of the camera shake and as the delay before
// the text, so changing it moves both.
constexpr float kCompleteShake = 1.95f;
constexpr float kFadeOutSeconds = 2;
constexpr const char* kEndSound = "endStart_02.ogg";
constexpr float kFlashOffsetX = 30;
constexpr int kFlashZ = 100;

constexpr int kTextZ = 15, kTextParticleZ = 13, kTextCircleZ = 9;
constexpr float kTextRise = 35;
constexpr float kTextGrow = 0.66f, kTextStay = 0.88f, kTextShrink = 0.22f;
constexpr float kPracticeTextScale = 1.0f, kTextScale = 1.1f;
constexpr float kTextCircleSeconds = 0.8f;
// The last firework starts at 9 * 0.15 = 1.35 s plus at most 0.08 s of jitter, which is before
// kEndLayerDelay brings up the end layer at 1.5 s. Raising the count or the step can push
// fireworks past that moment.
constexpr int kFireworks = 10;
constexpr float kFireworkStep = 0.15f, kFireworkJitter = 0.08f;
constexpr float kFireworkInset = 50, kFireworkFrom = 10, kFireworkTo = 35, kFireworkSpread = 15;
constexpr int kFireworkZ = 10, kFireworkParticleZ = 13;
constexpr float kEndLayerDelay = 1.5f;

// Turns byte channels into the 0 to 1 floats that particle colours take, at full opacity; 51
// becomes 0.2. The float divisor matters, since an integer one would give 0 for every channel
// value below 255.
engine::Color4F color4(engine::Color3B c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1};
}

// Grows from almost nothing, waits, shrinks and goes.
engine::Action* popInAndOut(float to, float grow, float stay, float shrink) {
    // The steps run one after another, so the node lives for grow + stay + shrink seconds; the new
    // best badge lasts 0.4 + 0.7 + 0.2 = 1.3 s. The elastic ease overshoots the target scale
    // before settling on it. The last step takes the node out of its parent, so callers must not
    // hold on to the pointer.
    return engine::create<engine::Sequence>(
        engine::create<engine::EaseElasticOut>(engine::create<engine::ScaleTo>(grow, to), kPopPeriod),
        engine::create<engine::DelayTime>(stay),
        engine::create<engine::EaseIn>(engine::create<engine::ScaleTo>(shrink, kPopFrom), kShrinkRate),
        engine::create<engine::Hide>(), engine::create<engine::RemoveSelf>());
}

}  // namespace

// Reads lastRunPercent_ at the moment of the call, so the percentage has to be stored before this
// runs.
void PlayLayer::showNewBest() {
    const engine::Size win = camera_.window();
    engine::Node* badge = engine::Node::create();
    badge->setPosition(win.width / 2, win.height / 2 + kBadgeRise);
    engine::Sprite* sprite = ui::spriteNamed("ZV_newBest_001.png");
    // The picture hangs from its bottom edge and the label from its top edge, so both meet at the
    // badge's origin. Scaling the parent then grows the pair out of that seam without the two
    // overlapping or drifting apart.
    sprite->setAnchorPoint({0.5f, 0});
    badge->addChild(sprite);
    engine::LabelBMFont* label =
        engine::LabelBMFont::create(std::to_string(lastRunPercent_) + "%", "bigFont.fnt");
    label->setAnchorPoint({0.5f, 1});
    badge->addChild(label);
    badge->setScale(kPopFrom);
    addChild(badge, kBadgeZ);
    badge->runAction(popInAndOut(1, kNewBestGrow, kNewBestStay, kNewBestShrink));
}

// Picks the text by level ID alone: level 1 gets the jump hint and any other level gets the ring
// hint. The choice of which levels show a hint at all is therefore left to the caller.
void PlayLayer::showHint() {
    hintShown_ = true;
    const engine::Size win = camera_.window();
    const bool jump = level_->getLevelID() == kJumpHintLevel;
    engine::LabelBMFont* hint = engine::LabelBMFont::create(jump ? kJumpHint : kRingHint, "bigFont.fnt");
    hint->setPosition(win.width / 2, win.height / 2 + kHintRise);
    hint->setScale(jump ? kJumpHintScale : kRingHintScale);
    // Starts invisible so the fade in has something to do; otherwise the text would show at full
    // strength before the action's first step. The jump hint then lasts 0.5 + 3 + 0.5 = 4 s and
    // the ring hint 5 s.
    hint->setOpacity(0);
    addChild(hint, kHintZ);
    hint->runAction(engine::create<engine::Sequence>(
        engine::create<engine::FadeIn>(kHintFade),
        engine::create<engine::DelayTime>(jump ? kJumpHintHold : kRingHintHold),
        engine::create<engine::FadeOut>(kHintFade), engine::create<engine::RemoveSelf>()));
}

// Leaves behind a stand-alone copy of the player's icon that drifts off and vanishes. The copy
// takes its frame, scale, colours, position and angle once, here, so call this while the player's
// motion and visuals still hold the state to be shown. Without visuals for that player nothing is
// drawn.
void PlayLayer::playExitDualEffect(PlayerObject* player) {
    const PlayerVisuals* v = pictures_.of(player->getID());
    if (!v) return;
    state::GameManager* gm = state::GameManager::sharedState();
    const PlayerMotion& m = player->motion();
    SimplePlayer* icon = SimplePlayer::create(gm->getPlayerFrame());
    if (!icon) return;
    // The icon was created with the default frame, which stays when none of these modes is set.
    // The first flag that matches wins, so the order counts if two are ever set together.
    if (m.rollMode)
        icon->updatePlayerFrame(gm->getPlayerBall(), IconKind::Ball);
    else if (m.flyMode)
        icon->updatePlayerFrame(gm->getPlayerShip(), IconKind::Ship);
    else if (m.birdMode)
        icon->updatePlayerFrame(gm->getPlayerBird(), IconKind::Ufo);
    else if (m.dartMode)
        icon->updatePlayerFrame(gm->getPlayerDart(), IconKind::Wave);
    else if (m.robotMode)
        icon->updatePlayerFrame(gm->getPlayerRobot(), IconKind::Robot);
    icon->setScaleX(v->getScaleX());
    icon->setScaleY(v->getScaleY());
    icon->setColor(v->getColor());
    icon->setSecondColor(v->getIconSecond()->getColor());
    // The icon is a child of the play layer, not of the scrolling gameLayer_, so the camera
    // position is subtracted to turn a level position into a screen position.
    engine::Vec2 at = m.position - camera_.pos;
    float rotation = m.turn.angle();
    float direction = 1;
    // In a mirrored view the picture, angle and drift are all reversed, and the start is shifted
    // 150 to the right. The drift then goes right instead of left.
    if (isFlipped_) {
        icon->setScaleX(-icon->getScaleX());
        at += engine::Vec2(kExitMirrorShift, 0);
        rotation = -rotation;
        direction = -1;
    }
    icon->setPosition(at);
    icon->setRotation(rotation);
    addChild(icon, kExitZ);
    // The end scale keeps the sign of the current one. A mirrored icon at -1 shrinks to -0.1;
    // aiming for +0.1 would take it through zero and flip it over on the way.
    const float sx = icon->getScaleX() < 0 ? -kExitShrink : kExitShrink;
    const float sy = icon->getScaleY() < 0 ? -kExitShrink : kExitShrink;
    icon->runAction(engine::create<engine::Sequence>(
        engine::create<engine::Spawn>(
            engine::create<engine::FadeOut>(kExitSeconds),
            engine::create<engine::MoveBy>(kExitSeconds, engine::Vec2(-kExitDrift * direction, 0)),
            engine::create<engine::ScaleTo>(kExitSeconds, sx, sy)),
        engine::create<engine::RemoveSelf>()));
    icon->runAction(engine::create<engine::RotateBy>(kExitSeconds, kExitTurn));
    ui::CircleWave* wave = ui::CircleWave::create(kExitCircleFrom, kExitCircleTo, kExitSeconds, false);
    wave->setColor(v->getGlowColor1());
    wave->setCircleMode(ui::CircleMode::Outline);
    wave->setPosition(at);
    // The circle is tied to the icon, so it travels along with the drift rather than staying where
    // the icon started.
    wave->followObject(icon, false);
    addChild(wave, kExitZ);
}

// --- the end -------------------------------------------------------------------

void PlayLayer::playEndAnimationToPos(engine::Vec2 target) {
    flyIn_ = {};
    flyIn_.active = true;
    flyIn_.target = target;
    for (PlayerObject* p : activePlayers()) {
        p->motion().lockPlayer(*this);
        if (PlayerVisuals* v = pictures_.of(p->getID())) {
            v->lockPlayer(p->motion());
            v->toggleGhostEffect(1);
        }
        // Player IDs count from 1 while the arrays count from 0, hence the subtraction here and in
        // stepEndAnimation.
        flyIn_.startRotation[p->getID() - 1] = p->motion().turn.angle();
        flyIn_.start[p->getID() - 1] = p->motion().position;
    }
}

// Does nothing until playEndAnimationToPos has made the flight active. Each step works out the
// position and angle from the recorded start and the total elapsed time, not from the previous
// step, so the path is the same at any frame rate.
void PlayLayer::stepEndAnimation(float dt) {
    if (!flyIn_.active) return;
    // Capping the time keeps t from passing 1, so a long last frame still lands the players
    // exactly on the end point.
    flyIn_.elapsed = std::min(kFlySeconds, flyIn_.elapsed + dt);
    const float t = flyIn_.elapsed / kFlySeconds;
    const float along = engine::easing::easeIn(t, kFlyRate);
    const float turn = engine::easing::easeIn(t, kTurnRate);
    const engine::Vec2 end{flyIn_.target.x + kFlyEndX, flyIn_.target.y + kFlyEndY};
    for (PlayerObject* p : activePlayers()) {
        const engine::Vec2 from = flyIn_.start[p->getID() - 1];
        // The control point sits above the portal, which makes the path an arc. With a start of
        // (1000, 105) and a target of (1300, 200), it is (1040, 350) and the end is (1350, 180).
        // Two players start apart but share the same end point.
        const engine::Vec2 control{from.x + kFlyControlX, flyIn_.target.y + kFlyControlY};
        p->motion().position = engine::cubicBezierAt(from, from, control, end, along);
        p->setRealPlayerPos(p->motion().position);
        p->syncPosition();
        // The turn adds up to one full circle, so a player ends at the angle it started with.
        p->motion().turn.setAngle(flyIn_.startRotation[p->getID() - 1] + kTurn * turn);
        if (PlayerVisuals* v = pictures_.of(p->getID())) v->syncPosition(p->motion());
    }
    if (t >= 1) {
        // Cleared before levelComplete, so the next step returns at once and the completion runs a
        // single time per flight.
        flyIn_.active = false;
        levelComplete();
    }
}

// Draws one circle around the end portal. It goes into gameLayer_ because the portal's position is
// a level position. Timers call it later, so the portal and its object must still exist when they
// fire.
void PlayLayer::spawnCircle() {
    const engine::Director* d = engine::Director::get();
    ui::CircleWave* wave = ui::CircleWave::create(kCircleFrom, d->getScreenRight(), kCircleSeconds, false);
    wave->setLineWidth(kCircleLine);
    wave->setColor(getPlayer1GlowColor());
    wave->setPosition(endPortal_->object()->getPosition());
    wave->setCircleMode(ui::CircleMode::Outline);
    gameLayer_->addChild(wave);
}

void PlayLayer::celebrate() {
    for (int i = 0; i < kCircleCount; ++i)
        after(kCircleStep * static_cast<float>(i), kCelebrationTag + i, [this] { spawnCircle(); });
    ui::CircleWave* wave = ui::CircleWave::create(kCircleFrom, kBigCircleTo, kCircleSeconds, false);
    wave->setLineWidth(kCircleLine);
    wave->setColor(getPlayer1GlowColor());
    wave->setPosition(endPortal_->object()->getPosition());
    gameLayer_->addChild(wave);
    if (practiceMode_)
        after(kPracticeTextDelay, kCompleteTextTag, [this] { showCompleteText(); });
    else
        showCompleteEffect();
}

void PlayLayer::showCompleteEffect() {
    platform::GameSoundManager::sharedManager()->playEffect(kEndSound);
    const engine::Director* d = engine::Director::get();
    const float right = d->getScreenRight(), top = d->getScreenTop();
    // The distance from the middle of the screen's left edge to its top right corner. On a 480 by
    // 320 screen that is the root of 480² + 160², about 506, and the flash gets 546 after the
    // extra 40.
    const float r = std::sqrt(right * right + (top / 2) * (top / 2));
    ui::LightFlash* flash = ui::LightFlash::create();
    gameLayer_->addChild(flash);
    // The flash is handed the play layer's parent to draw in, or the play layer itself while it
    // has no parent.
    flash->setFlashP(getParent() ? getParent() : this);
    flash->setFlashZ(kFlashZ);
    flash->playEffect(endPortal_->object()->getPosition() + engine::Vec2(kFlashOffsetX, 0),
                      getPlayer1GlowColor(), 1, 0, 30, 20, r + 40, 0.18f, 0.04f, 0.195f, 0.04f, 0.04f, -90,
                      45, 155, 100, 8, true, false, 0.4f);
    shakeCamera(kCompleteShake);
    after(kCompleteShake, kCompleteTextTag, [this] { showCompleteText(); });
    // The music fades only when the level's settings ask for it; with no settings loaded it plays
    // on.
    if (levelSettings_ && levelSettings_->getFadeOut()) MusicControl::get().fadeOut(kFadeOutSeconds);
}

// Shows the result text for both modes, adds circles and fireworks for a normal run only, and sets
// the timer for the end layer. The text lasts 0.66 + 0.88 + 0.22 = 1.76 s, so the end layer
// arrives at 1.5 s, while the text is still up.
void PlayLayer::showCompleteText() {
    const engine::Size win = camera_.window();
    const engine::Color3B glow = getPlayer1GlowColor();
    engine::Sprite* text =
        ui::spriteNamed(practiceMode_ ? "ZV_practiceComplete_001.png" : "ZV_levelComplete_001.png");
    const engine::Vec2 at{win.width / 2, win.height / 2 + kTextRise};
    text->setPosition(at);
    text->setScale(kPopFrom);
    addChild(text, kTextZ);
    text->runAction(
        popInAndOut(practiceMode_ ? kPracticeTextScale : kTextScale, kTextGrow, kTextStay, kTextShrink));
    // Two bursts at the same spot double the particles. A burst that can't be created is skipped
    // and the rest goes on.
    for (int i = 0; i < 2; ++i) {
        if (engine::ParticleSystem* p = engine::ParticleSystem::create("levelComplete01.plist")) {
            p->setAutoRemoveOnFinish(true);
            p->setPosition(at);
            p->setStartColor(color4(glow));
            p->setEndColor(color4(glow));
            addChild(p, kTextParticleZ);
        }
    }
    if (!practiceMode_) {
        const float right = engine::Director::get()->getScreenRight();
        ui::CircleWave* wide = ui::CircleWave::create(kCircleFrom, right, kTextCircleSeconds, false);
        wide->setLineWidth(kCircleLine);
        wide->setColor(glow);
        // The wide circle is centred on the portal and so lives in gameLayer_, while the ring
        // below is centred on the text and lives in the play layer. Swapping the parents would
        // misplace both once the camera has moved.
        wide->setPosition(endPortal_->object()->getPosition());
        gameLayer_->addChild(wide);
        ui::CircleWave* ring = ui::CircleWave::create(kCircleFrom, kBigCircleTo, kTextCircleSeconds, false);
        ring->setLineWidth(kCircleLine);
        ring->setColor(glow);
        ring->setPosition(at);
        addChild(ring, kTextCircleZ);
        for (int i = 0; i < kCircleCount; ++i)
            after(kCircleStep * static_cast<float>(i + 1), kCelebrationTag + kCircleCount + i,
                  [this] { spawnCircle(); });
        for (int i = 0; i < kFireworks; ++i) {
            const float jitter = static_cast<float>(engine::Random::unit() * 2 - 1) * kFireworkJitter;
            // Jitter can make the first delay negative, so it is held at 0.
            after(std::max(0.0f, static_cast<float>(i) * kFireworkStep + jitter),
                  kCelebrationTag + 2 * kCircleCount + i, [this] { spawnFirework(); });
        }
    }
    after(kEndLayerDelay, kEndTimerTag, [this] { showEndLayer(); });
}

// Places one firework at random in window coordinates, so it stays put on screen whatever the
// camera does. The circle takes the player's second colour and the sparks the first, both read
// when the timer fires.
void PlayLayer::spawnFirework() {
    const engine::Size win = camera_.window();
    const engine::Vec2 at{
        kFireworkInset + (win.width - kFireworkInset) * static_cast<float>(engine::Random::unit()),
        kFireworkInset + (win.height - kFireworkInset) * static_cast<float>(engine::Random::unit())};
    state::GameManager* gm = state::GameManager::sharedState();
    ui::CircleWave* wave = ui::CircleWave::create(
        kFireworkFrom, kFireworkTo + kFireworkSpread * static_cast<float>(engine::Random::unit()),
        kCircleSeconds, false);
    wave->setLineWidth(kCircleLine);
    wave->setColor(state::GameManager::colorForIdx(gm->getPlayerColor2()));
    wave->setPosition(at);
    addChild(wave, kFireworkZ);
    if (engine::ParticleSystem* p = engine::ParticleSystem::create("firework.plist")) {
        const engine::Color4F first = color4(state::GameManager::colorForIdx(gm->getPlayerColor()));
        p->setAutoRemoveOnFinish(true);
        p->setPosition(at);
        p->setStartColor(first);
        p->setEndColor(first);
        addChild(p, kFireworkParticleZ);
    }
}

void PlayLayer::showEndLayer() {
    platform::PlatformToolbox::showCursor();
    // Set before the overlay is opened, so code that runs during the opening already sees the end
    // layer as showing.
    showingEndLayer_ = true;
    PlayOverlays::get().showEndLayer(*this);
}

}  // namespace gameplay
