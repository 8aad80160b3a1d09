/*
 * Steps one player vehicle each frame and scrolls the scenery under it. The pilot timer feeds
 * presses and releases into motion_, which reports back through playerEvent so that visuals_
 * follows. The colour timer only starts tints; update copies the running tint into the ground
 * layer. Leaving on the right and being tapped both end in resetPlayer, which redraws the same
 * motion_ and visuals_ instead of building new ones. init creates the background, ground and
 * visuals before it schedules anything, because the scheduled methods use them without a null
 * check.
 */
#include "gameplay/menu/MenuGameLayer.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "gameplay/ground/ZVGroundLayer.h"
#include "gameplay/player/visuals/PlayerVisuals.h"
#include "platform/app/AppController.h"
#include "platform/audio/FMODAudioEngine.h"
#include "platform/toolbox/Random.h"
#include "state/manager/GameManager.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/effects/CircleWave.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
using engine::Color3B;
constexpr int kPalette = 28;
constexpr int kCycle[] = {7, 8, 9, 10, 11, 1, 3};
constexpr Color3B kFirstColor{0, 102, 255};
constexpr double kRunSpeed = kBaseXVelocity * kDefaultSpeed;

double r() {
    return platform::randomUnit();
}
int nint(double x) {
    return static_cast<int>(std::lround(x));
}
// 1 when the draw rounds to 1 or less, else a second draw.
int drawFrame(int count) {
    return nint(count * r()) <= 1 ? 1 : nint(count * r());
}
// Truncates each channel: 102 at 0.8 is 81.6 and becomes 81. The factor has to stay within 0..1 so
// that the result fits a byte.
Color3B scaled(Color3B c, float f) {
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * f); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}
engine::Color4F toColor4F(Color3B c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}
}  // namespace

MenuGameLayer* MenuGameLayer::create() {
    return engine::create<MenuGameLayer>();
}

// Any step is valid, negative ones too: the double modulo turns -1 into 7, which picks kCycle[6].
// Step 0 is the fixed first colour, and steps 1 to 7 read kCycle one place lower, so step 9 wraps
// to 1 and gives palette index 7.
Color3B MenuGameLayer::getBGColor(int step) {
    int s = ((step % 8) + 8) % 8;
    if (s == 0) return kFirstColor;
    return state::GameManager::colorForIdx(kCycle[s - 1]);
}

bool MenuGameLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    state::GameManager* gm = state::GameManager::sharedState();

    background_ = ui::spriteNamed(gm->getBGTexture(gm->getLoadedBGIdx()));
    if (engine::Texture2D* t = background_->getTexture()) {
        t->setAliased(false);
        t->setRepeat(true);
    }
    background_->setAnchorPoint({0, 0});
    platform::AppController* app = platform::AppController::get();
    background_->setScale(app ? app->bgScale() : 1);
    background_->setColor(getBGColor(0));
    colorStep_ = 1;
    // The width of one picture is stored before the rect is doubled. The repeating texture then
    // fills two widths, so update can shift the sprite left by up to one width and jump back
    // without a visible seam.
    engine::Rect rect = background_->getTextureRect();
    backgroundWidth_ = rect.size.width * background_->getScale();
    rect.size.width *= 2;
    background_->setTextureRect(rect);
    addChild(background_, -1);

    groundLayer_ = ZVGroundLayer::create(gm->getLoadedGIdx(), 1);
    addChild(groundLayer_, 2);

    int cube = static_cast<int>(std::ceil(63 * r()) + 1);
    int ship = static_cast<int>(std::ceil(24 * r()) + 1);
    int streak = gm->getPlayerStreak();
    bool glow = gm->getPlayerGlow();
    // The manager's streak and glow settings are replaced only while the visuals are created and
    // put back right after. A return added in between would leave the user's own choice
    // overwritten.
    gm->setPlayerStreak(1);
    gm->setPlayerGlow(false);
    PlayerVisualsSetup setup;
    setup.cubeId = cube;
    setup.shipId = ship;
    setup.gameLayer = this;
    visuals_ = PlayerVisuals::create(setup);
    gm->setPlayerStreak(streak);
    gm->setPlayerGlow(glow);
    addChild(visuals_, 1);
    visuals_->addAllParticles();
    motion_.position = {0, kFloorRise};
    randomColours();
    visuals_->syncPosition(motion_);

    scheduleUpdate();
    schedule([this](float dt) { tryJump(dt); }, "menuPilot", kPilotInterval);
    schedule([this](float dt) { updateColor(dt); }, "menuColour", kColorInterval);
    // Starts the first tint at once, toward step 1; the timer alone would leave the first colour
    // standing for a whole interval.
    updateColor();
    return true;
}

void MenuGameLayer::randomColours() {
    visuals_->setColor(state::GameManager::colorForIdx(static_cast<int>(kPalette * r())));
    visuals_->setSecondColor(state::GameManager::colorForIdx(static_cast<int>(kPalette * r())));
    visuals_->updateGlowColor();
}

void MenuGameLayer::playerEvent(PlayerMotion& player, PlayerEvent event) {
    visuals_->onEvent(player, event);
}

// A tint lasts 4 s and the timer fires every 5 s, so each normally ends before the next begins.
// The ground sprites get the same colour darkened to 0.8 and 0.9.
void MenuGameLayer::updateColor(float) {
    Color3B c = getBGColor(colorStep_++);
    background_->stopAllActions();
    background_->runAction(engine::create<engine::TintTo>(kTintTime, c));
    if (engine::Sprite* g = groundLayer_->getGroundSprite3())
        g->runAction(engine::create<engine::TintTo>(kTintTime, scaled(c, 0.8f)));
    if (engine::Sprite* g = groundLayer_->getGroundSprite4())
        g->runAction(engine::create<engine::TintTo>(kTintTime, scaled(c, 0.9f)));
}

void MenuGameLayer::updateColors() {
    if (engine::Sprite* g = groundLayer_->getGroundSprite3())
        groundLayer_->updateGround01Color(g->getColor());
    if (engine::Sprite* g = groundLayer_->getGroundSprite4())
        groundLayer_->updateGround02Color(g->getColor());
}

void MenuGameLayer::update(float dt) {
    // The turn takes the frame's time where the director's actions took it.
    motion_.turn.advance(dt);
    updateColors();
    // Taken before the motion step, since the turn's endFrame needs the place the frame started
    // from. The factor 60 converts seconds to sixtieths.
    engine::Vec2 last = motion_.position;
    motion_.previousPosition = last;
    motion_.update(dt * 60, *this);
    motion_.turn.endFrame(motion_, dt * 60, last);
    // The floor is lowered by the size offset, and the landing is reported only after the position
    // has been clamped to it.
    const float floor = engine::Director::get()->getScreenBottom() + kFloorRise - motion_.sizeOffset();
    if (motion_.position.y < floor) {
        motion_.position.y = floor;
        motion_.hitGround(false, *this);
    }
    visuals_->step(motion_);
    engine::Size w = engine::Director::get()->getWinSize();
    if (motion_.position.x > w.width + 100) resetPlayer();

    // Scrolls at a constant speed, so the speed drawn in resetPlayer does not change the pace of
    // the ground.
    cameraPos_.x += static_cast<float>(dt * 60 * kRunSpeed);
    engine::Vec2 bg = cameraPos_ * -0.1f;
    while (bg.x < -backgroundWidth_ && backgroundWidth_ > 0) bg.x += backgroundWidth_;
    background_->setPosition(bg);
    float gw = groundLayer_->getGroundWidth();
    // The camera itself never wraps; only the drawn offset does. With a ground 400 wide and the
    // camera at 1000, gx goes from -1000 to -600 to -200. The width test keeps a zero width from
    // looping forever.
    float gx = -cameraPos_.x;
    while (gx < -gw && gw > 0) gx += gw;
    float gy = groundLayer_->getGroundSprite3() ? groundLayer_->getGroundSprite3()->getPositionY() : 0;
    groundLayer_->updateGroundPos({gx, gy});
}

// Compared with a uniform draw in tryJump, so 1 presses whenever it is allowed and -1 never does.
// With the screen bottom at 0 and a height of 320, a dart gets 1 at y 100, 0.5 at y 200 and 0 at y
// 250, which steers it back toward the middle.
double MenuGameLayer::pressProbability() const {
    float y = motion_.position.y;
    float b = engine::Director::get()->getScreenBottom();
    float h = engine::Director::get()->getWinSize().height;
    if (motion_.flyMode) return y < b + 205 ? 0.3 : 0;
    if (motion_.rollMode) return -1;
    if (motion_.birdMode) return y < b + 305 ? 0.4 : 0;
    if (motion_.dartMode) return y < b + 165 ? 1 : y <= h - 75 ? 0.5 : 0;
    return wasTapped_ ? 0.4 : 0.2;
}

// A press lasts until a later tick fails the draw or finds the player airborne in a mode that does
// not fly; that tick releases the button.
void MenuGameLayer::tryJump(float) {
    double p = pressProbability();
    if (r() <= p && (motion_.onGround || motion_.isFlying())) {
        motion_.pushButton(*this);  // a wave's press corners its trail
    } else {
        motion_.releaseButton(*this);
    }
}

// The streak and particles are cleared before the vehicle jumps back to the left, between x -100
// and -600. The size is reset here too, so the one-in-ten change below starts from the same state
// each time.
void MenuGameLayer::resetPlayer() {
    visuals_->deactivateStreak();
    visuals_->resetAllParticles();
    motion_.position.x = static_cast<float>(-100 - 500 * r());
    motion_.togglePlayerScale(false, *this);
    randomColours();
    motion_.update(0, *this);
    visuals_->updatePlayerFrame(drawFrame(64));
    // A mode already running fails its own test and the draw falls through to the next: 0.1
    // normally gives fly mode, but roll mode when already flying. From 0.75 up, the special modes
    // are switched off.
    double f = r();
    if (f < 0.15 && !motion_.flyMode) {
        motion_.toggleFlyMode(true, *this);
        visuals_->updatePlayerShipFrame(nint(25 * r()));
    } else if (f < 0.3 && !motion_.rollMode) {
        motion_.releaseButton(*this);
        motion_.toggleRollMode(true, *this);
        if (visuals_->getScaleX() == 1) visuals_->updatePlayerRollFrame(drawFrame(18));
    } else if (f < 0.45 && !motion_.birdMode) {
        motion_.toggleBirdMode(true, *this);
        visuals_->updatePlayerBirdFrame(nint(18 * r()));
    } else if (f < 0.6 && !motion_.dartMode) {
        motion_.toggleDartMode(true, *this);
        visuals_->updatePlayerDartFrame(nint(13 * r()));
    } else if (f < 0.75 && !motion_.robotMode) {
        motion_.toggleRobotMode(true, *this);
        visuals_->updatePlayerRobotFrame(nint(6 * r()));
    } else {
        motion_.switchedToMode(PortalType::None, *this);
        visuals_->updatePlayerFrame(drawFrame(64));
    }
    if (r() <= 0.1) motion_.togglePlayerScale(true, *this);
    visuals_->updateGlowColor();
    double s = r();
    using state::SpeedIndex;
    const SpeedIndex speed = s < 0.2   ? SpeedIndex::Fastest
                             : s < 0.4 ? SpeedIndex::Fast
                             : s < 0.6 ? SpeedIndex::Slow
                                       : SpeedIndex::Normal;
    motion_.updateTimeMod(state::speedFactor(speed), *this);
    visuals_->syncPosition(motion_);
    // The streak restarts only after syncPosition, so its first point lies at the new starting
    // place.
    if (motion_.dartMode) {
        visuals_->resetStreak();
        visuals_->activateStreak(motion_);
        visuals_->placeStreakPoint(motion_);
    }
}

void MenuGameLayer::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

// Returns true for misses as well. Taps at x 50 or less never hit, even within reach of the
// vehicle.
bool MenuGameLayer::touchBegan(engine::Touch* touch) {
    engine::Vec2 p = convertTouchToNodeSpace(touch);
    if (p.x <= kTapMinX || p.distance(motion_.position) > kTapReach) return true;
    // The icon has to be read before destroyPlayer, which ends by drawing another one.
    if (motion_.isCube() && motion_.playerScale == 1) {
        int icon = visuals_->getCurrentIcon();
        state::GameManager* gm = state::GameManager::sharedState();
        if (icon == 55) gm->reportAchievementWithID("zarvix.ach.secret11", 100, false);
        if (icon == 50) gm->reportAchievementWithID("zarvix.ach.secret12", 100, false);
    }
    destroyPlayer();
    return true;
}

void MenuGameLayer::destroyPlayer() {
    // Never cleared again in this class: from the first hit on, the default press chance is 0.4
    // instead of 0.2.
    wasTapped_ = true;
    state::GameStatsManager::sharedState()->incrementStat(state::StatKey::MenuIcons);
    float pitch = static_cast<float>(0.95 + 0.05 * (2 * r() - 1));
    platform::FMODAudioEngine::sharedEngine()->playEffect("explode_11.ogg", false, pitch, 0, 0.5f);
    // Colour and position are used for the burst and the wave before resetPlayer changes both.
    Color3B glow = visuals_->getGlowColor1();
    if (engine::ParticleSystem* boom = engine::ParticleSystem::create("explodeEffect.plist")) {
        boom->setPositionType(engine::ParticlePositionType::Grouped);
        boom->setAutoRemoveOnFinish(true);
        boom->setPosition(motion_.position);
        boom->setStartColor(toColor4F(glow));
        addChild(boom, 1);
    }
    ui::CircleWave* wave = ui::CircleWave::create(10, 90, 0.5f, false);
    wave->setColor(glow);
    wave->setPosition(motion_.position);
    addChild(wave, 0);
    resetPlayer();
}

}  // namespace gameplay
