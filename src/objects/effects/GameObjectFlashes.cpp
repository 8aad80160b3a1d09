// GameObject: the effects an object shows for a moment: the shine of a speed
// portal or coin as the player passes, the pieces a broken block, a key or a
// coin leaves behind, and the pooled particle an object borrows from the play
// layer while it is on screen.

#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectHost.h"
#include "objects/core/ObjectIds.h"
#include "platform/toolbox/Random.h"
#include "ui/effects/CircleWave.h"

namespace objects {

using engine::Color3B;
using engine::Vec2;

namespace {

// --- shine ----------------------------------------------------------------------

struct SpeedPortalShine {
    state::SpeedIndex speed;
    float waveRadius;
    Color3B waveColor;
};
// waveRadius is the radius the ring grows to from kShineWaveStart. A speed index without a row
// here makes speedPortalShine() return null, and that portal would then be treated like any other
// object.
constexpr SpeedPortalShine kSpeedPortalShines[] = {
    {state::SpeedIndex::Slow, 60, {255, 255, 0}},
    {state::SpeedIndex::Normal, 65, {0, 150, 255}},
    {state::SpeedIndex::Fast, 70, {0, 255, 150}},
    {state::SpeedIndex::Fastest, 80, {255, 0, 255}},
};
// The shine lasts 0.05 + 0.3 = 0.35 s in all.
constexpr float kShineFadeIn = 0.05f, kShineFadeOut = 0.3f;
constexpr float kShineWaveStart = 5, kShineWaveDuration = 0.3f;
constexpr int kShineWaveLine = 6;

// The shine of a speed portal; null for every other id.
const SpeedPortalShine* speedPortalShine(int id) {
    // Goes from id to speed index to row, so the portal ids stay in ObjectIds.h alone. Id 203
    // gives Fastest, the row with radius 80.
    const ObjectId::SpeedPortal* portal = ObjectId::speedPortal(id);
    if (!portal) return nullptr;
    for (const SpeedPortalShine& s : kSpeedPortalShines)
        if (s.speed == portal->speed) return &s;
    return nullptr;
}

// The frame name with its ending replaced; unchanged when it does not end so.
std::string replaceEnding(std::string_view frame, std::string_view ending, std::string_view with) {
    // The length is compared first: sizes are unsigned, and subtracting a longer ending would wrap
    // round to a huge start position.
    if (frame.size() < ending.size() || frame.substr(frame.size() - ending.size()) != ending)
        return std::string(frame);
    return std::string(frame.substr(0, frame.size() - ending.size())) + std::string(with);
}

// --- destroy --------------------------------------------------------------------

constexpr std::string_view kGlassBurst = "glassDestroy01.plist";
constexpr std::string_view kCoinBurst = "coinPickupEffect.plist";
constexpr int kBurstZ = 0;
constexpr int kGroupedParticles = 2;

constexpr std::string_view kKeyPieceFrame = "d_key01_001.png";
constexpr std::string_view kKeyPieceColorFrame = "d_key01_color_001.png";
// Rises and fall are heights relative to the start, the drift is the limit to either side. The
// fade's delay and length, 0.45 + 0.15, add up to the flight of 0.6 s, so the piece is gone just
// as it lands.
constexpr float kKeyFlight = 0.6f, kKeyRise1 = 65, kKeyRise2 = 115, kKeyFall = -40, kKeyDrift = 20;
constexpr float kKeyFadeDelay = 0.45f, kKeyFade = 0.15f, kKeyMaxTurn = -40;
// From 12 to 2: this wave closes in instead of spreading.
constexpr float kKeyWaveFrom = 12, kKeyWaveTo = 2, kKeyWaveDuration = 0.3f;

constexpr float kCoinFlight = 0.75f, kCoinRise1 = 90, kCoinRise2 = 180, kCoinFall = -80, kCoinDrift = 50;
constexpr float kCoinFadeDelay = 0.5f, kCoinFade = 0.3f, kCoinFrameTime = 0.05f;
constexpr int kCoinFrames = 4;
// The coin shows two circles at once, one shrinking from 25 to 5 and a ring growing from 5 to 60.
constexpr float kCoinWaveFrom = 25, kCoinWaveTo = 5, kCoinRingFrom = 5, kCoinRingTo = 60;
constexpr float kCoinWaveDuration = 0.3f;
constexpr int kCoinRingLine = 4;
constexpr Color3B kLevelCoinWave{255, 200, 0}, kUserCoinWave{200, 200, 200};
constexpr Color3B kLevelCoinRing{255, 255, 0}, kUserCoinRing{255, 255, 255};
constexpr engine::Color4F kUserCoinBurstStart{1, 1, 1, 1}, kUserCoinBurstEnd{0.5f, 0.5f, 0.5f, 1};

// Creates a circle wave, adds it to the layer and registers it with the host. Host and layer must
// not be null. The wave is returned so that the caller can still change it, as destroyCoin() does
// for its ring.
ui::CircleWave* addWave(ObjectSceneHost* host, engine::Node* layer, float from, float to, float duration,
                        Color3B color, Vec2 at, int z) {
    ui::CircleWave* wave = ui::CircleWave::create(from, to, duration, false);
    wave->setColor(color);
    wave->setPosition(at);
    layer->addChild(wave, z);
    host->addCircle(wave);
    return wave;
}

// Along a curve up and over to one side and down, while it fades.
engine::Action* flyAway(Vec2 at, float duration, float rise1, float rise2, float fall, float drift,
                        float fadeDelay, float fade) {
    // One random x serves both the second control point and the end, so the piece comes down
    // steeply on the side it drifted to.
    const float x2 = at.x + platform::randRange(-drift, drift);
    // The points are absolute, so the piece must already stand at the given place. A key at (100,
    // 200) bends towards (100, 265) and (x2, 315) and ends at (x2, 160), with x2 from 80 to 120.
    // The control points are not reached: halfway through it is 62.5 above the start.
    engine::BezierConfig curve{{at.x, at.y + rise1}, {x2, at.y + rise2}, {x2, at.y + fall}};
    // Flight and fade run side by side. RemoveSelf closes the flight, so callers need not keep the
    // piece or clean it up.
    return engine::create<engine::Spawn>(
        engine::create<engine::Sequence>(engine::create<engine::BezierTo>(duration, curve),
                                         engine::create<engine::RemoveSelf>()),
        engine::create<engine::Sequence>(engine::create<engine::DelayTime>(fadeDelay),
                                         engine::create<engine::FadeOut>(fade)));
}

}  // namespace

// --- shine ----------------------------------------------------------------------

std::string GameObject::shineFrame() const {
    // Speed portals are tested first because their frames end in plain "_001.png". Other objects
    // swap "_front_001.png", so "a_front_001.png" becomes "a_shine_001.png"; the short ending
    // would also match there and leave "_front" in the name.
    if (speedPortalShine(objectKey_)) return replaceEnding(frame_, "_001.png", "_shine_001.png");
    return replaceEnding(frame_, "_front_001.png", "_shine_001.png");
}

// Flashes the shine sprite and, for speed portals, a ring. It must be called before the object is
// marked as activated, or it returns at once. Objects with opacity 0, the editor and a scene
// without a game layer get nothing.
void GameObject::playShineEffect() {
    if (hasBeenActivated() || getOpacity() == 0) return;
    ObjectSceneHost* host = editor_.editorMode ? nullptr : currentSceneHost();
    engine::Node* layer = host ? host->getGameLayer() : nullptr;
    if (!layer) return;
    engine::Node* batch = getParent();
    // The shine goes one step above the parent's z order and the ring one step below. Without a
    // parent the shine is left out, while the ring still appears at -1.
    const int batchZ = batch ? batch->getZOrder() : 0;
    if (batch) {
        if (ui::SpritePlus* shine = ui::SpritePlus::createWithSpriteFrameName(shineFrame())) {
            layer->addChild(shine, batchZ + 1);
            shine->setPosition(getRealPosition());
            shine->setRotation(getRotation());
            // The object's scale carries its flips.
            shine->setScaleX(getScaleX());
            shine->setScaleY(getScaleY());
            // Starts clear because FadeIn brings it up; at full opacity it would flash before the
            // fade begins.
            shine->setOpacity(0);
            shine->setBlendFunc(engine::BlendFunc::additive());
            // Keeps the shine on objects that move during the flash. The sequence calls
            // stopFollow() before RemoveSelf, so the link ends before the sprite leaves the scene.
            shine->followSprite(this);
            shine->runAction(engine::create<engine::Sequence>(
                engine::create<engine::FadeIn>(kShineFadeIn), engine::create<engine::FadeOut>(kShineFadeOut),
                engine::create<engine::CallFunc>([shine] { shine->stopFollow(); }),
                engine::create<engine::RemoveSelf>()));
        }
    }
    if (const SpeedPortalShine* s = speedPortalShine(objectKey_)) {
        ui::CircleWave* wave =
            ui::CircleWave::create(kShineWaveStart, s->waveRadius, kShineWaveDuration, false);
        wave->setCircleMode(ui::CircleMode::Outline);
        wave->setLineWidth(kShineWaveLine);
        wave->setColor(s->waveColor);
        wave->setPosition(getPosition());
        // The ring follows too, so it stays centred on a moving portal while it grows.
        wave->followObject(this, false);
        layer->addChild(wave, batchZ - 1);
        host->addCircle(wave);
    }
}

// --- destroy --------------------------------------------------------------------

void GameObject::destroyObject() {
    // The flags and the opacity are set before the host is looked up, so the object disappears
    // even when there is no scene to show pieces in.
    activation_.isDestroyed = activation_.forceTransparent = true;
    setOpacity(0);
    ObjectSceneHost* host = currentSceneHost();
    if (!host) return;
    const Vec2 at = getPosition();
    // At most one effect plays. The breakable type is tested before the key id and the coin types;
    // an object that matches none just vanishes.
    if (type_ == GameObjectType::Breakable) {
        host->spawnParticle(kGlassBurst, kBurstZ, kGroupedParticles, at);
    } else if (objectKey_ == ObjectId::KeyObject) {
        destroyKey(host, at);
    } else if (type_ == GameObjectType::SecretCoin || type_ == GameObjectType::UserCoin) {
        destroyCoin(host, at);
    }
}

// Burst, flying piece and wave each depend on something the host may not provide, so each is
// checked separately and one can be missing without stopping the others.
void GameObject::destroyKey(ObjectSceneHost* host, Vec2 at) {
    if (engine::ParticleSystem* burst = host->spawnParticle(kGlassBurst, kBurstZ, kGroupedParticles, at)) {
        // The burst takes the key's current colour, opaque at the start and clear at the end.
        burst->setStartColor(particleColor(getColor(), 1));
        burst->setEndColor(particleColor(getColor(), 0));
    }
    if (engine::Node* batch = host->getBatchNode()) {
        engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(kKeyPieceFrame);
        piece->setColor(getColor());
        if (colors_.colorSprite) {
            engine::Sprite* detail = engine::Sprite::createWithSpriteFrameName(kKeyPieceColorFrame);
            detail->setColor(colors_.colorSprite->getColor());
            engine::Size size = piece->getContentSize();
            // A child's position counts from the parent's lower left corner, so half the size puts
            // the detail in the middle of the piece. As a child it moves and turns with it.
            detail->setPosition({size.width / 2, size.height / 2});
            piece->addChild(detail);
        }
        batch->addChild(piece, getObjectZOrder());
        // Must come before flyAway() starts, whose curve begins from the piece's place and uses
        // absolute points.
        piece->setPosition(at);
        piece->runAction(
            flyAway(at, kKeyFlight, kKeyRise1, kKeyRise2, kKeyFall, kKeyDrift, kKeyFadeDelay, kKeyFade));
        // A second action beside the flight and just as long: the piece turns by a random angle
        // between 0 and -40 degrees in 0.6 s.
        piece->runAction(engine::create<engine::RotateBy>(kKeyFlight, platform::randRange(kKeyMaxTurn, 0)));
    }
    if (engine::Node* layer = host->getGameLayer())
        addWave(host, layer, kKeyWaveFrom, kKeyWaveTo, kKeyWaveDuration, getColor(), at, 0);
}

// Shows a burst, two circles and a coin that flies off. The type chooses the colours and the
// frames; both kinds share sizes and times.
void GameObject::destroyCoin(ObjectSceneHost* host, Vec2 at) {
    const bool userCoin = type_ == GameObjectType::UserCoin;
    if (engine::ParticleSystem* burst = host->spawnParticle(kCoinBurst, kBurstZ, kGroupedParticles, at)) {
        // A secret coin keeps the colours of the particle's own definition.
        if (userCoin) {
            burst->setStartColor(kUserCoinBurstStart);
            burst->setEndColor(kUserCoinBurstEnd);
        }
    }
    if (engine::Node* layer = host->getGameLayer()) {
        addWave(host, layer, kCoinWaveFrom, kCoinWaveTo, kCoinWaveDuration,
                userCoin ? kUserCoinWave : kLevelCoinWave, at, 0);
        ui::CircleWave* ring = addWave(host, layer, kCoinRingFrom, kCoinRingTo, kCoinWaveDuration,
                                       userCoin ? kUserCoinRing : kLevelCoinRing, at, 0);
        // addWave() has already put the ring in the layer; the pointer it returns is used here to
        // make it an outline.
        ring->setCircleMode(ui::CircleMode::Outline);
        ring->setLineWidth(kCoinRingLine);
    }
    engine::Node* batch = host->getBatchNodePlayer();
    // Ends just the flying coin; the burst and the circles are already under way.
    if (!batch) return;
    // The flying coin uses the uncollected look whatever the play layer has recorded for this coin
    // by now.
    const std::string base = coinFrameBase(userCoin, false);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(fmt::format("{}_01_001.png", base));
    coin->setScaleX(getScaleX());
    coin->setScaleY(getScaleY());
    if (userCoin) coin->setColor(getColor());
    batch->addChild(coin, getObjectZOrder());
    coin->setPosition(at);
    std::vector<engine::Object*> frames;
    for (int i = 1; i <= kCoinFrames; ++i)
        if (engine::SpriteFrame* f =
                engine::SpriteFrameCache::get()->spriteFrameByName(fmt::format("{}_{:02d}_001.png", base, i)))
            frames.push_back(f);
    // Played once, not repeated: 4 frames of 0.05 s take 0.2 s, the early part of the 0.75 s
    // flight.
    if (!frames.empty())
        coin->runAction(engine::Animate::create(engine::Animation::createWithFrames(frames, kCoinFrameTime)));
    coin->runAction(
        flyAway(at, kCoinFlight, kCoinRise1, kCoinRise2, kCoinFall, kCoinDrift, kCoinFadeDelay, kCoinFade));
}

// --- the lent particle ----------------------------------------------------------

void GameObject::setVisible(bool visible) {
    // Reacts to a change of visibility, not to every call. Without this test a second
    // setVisible(true) would claim another particle while one is still held.
    if (effects_->hasParticle && visible != isVisible()) {
        ObjectEffects& e = effects_.edit();
        ObjectSceneHost* host = currentSceneHost();
        if (visible) {
            // Claims by the key that createAndAddParticle() stored. The result may be null, in
            // which case the object appears without its particle.
            if (host) e.particle = host->claimParticle(e.particleKey);
            if (engine::ParticleSystem* p = e.particle.get()) {
                // Not idle, though the position stays the same: it runs setPosition() again now
                // that a particle is held.
                setPosition(getPosition());
                // Objects that pulse with the audio leave their particle at scale 1, so it does
                // not take over the size of the moment.
                const bool keepsSize = look_.useAudioScale;
                p->setScaleX(keepsSize ? 1 : getScaleX());
                p->setScaleY(keepsSize ? 1 : getScaleY());
                p->setRotation(getRotation());
                if (colors_.tintParticle) updateParticleColor(getColor());
                p->setVisible(true);
                // A claimed particle may still be in the state its last user left, so it is
                // restarted once place, scale, rotation and colour are set.
                p->resetSystem();
            }
        } else if (e.particle) {
            // Handed back under the key it was claimed with, and then the object's own reference
            // is dropped. Without a host just the reference goes.
            if (host) host->unclaimParticle(e.particleKey, e.particle.get());
            e.particle = nullptr;
        }
    }
    // Has to follow the block above, which compares the request with the old isVisible(). Called
    // first, it would make the two equal and the particle would be neither claimed nor returned.
    SpritePlus::setVisible(visible);
    if (colors_.glowSprite) colors_.glowSprite->setVisible(visible);
    if (colors_.colorSprite) colors_.colorSprite->setVisible(visible);
}

// Does nothing while no particle is held; setVisible() calls it again after the next claim if the
// particle is tinted. The colour runs from opaque to clear.
void GameObject::updateParticleColor(const Color3B& color) {
    engine::ParticleSystem* p = effects_->particle.get();
    if (!p) return;
    p->setStartColor(particleColor(color, 1));
    p->setEndColor(particleColor(color, 0));
}

}  // namespace objects
