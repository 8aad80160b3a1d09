// GameObject: what an object shows of its own in play: its particle, its
// endless turn or bob, the coins' spin, and the frames the fires, waves and
// loaders take from the shared clock.

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "objects/catalogue/CatalogueTable.h"
#include "objects/core/GameObject.h"
#include "objects/core/ObjectHost.h"
#include "objects/setup/ObjectTraits.h"
#include "platform/toolbox/Random.h"

namespace objects {

using engine::Vec2;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr std::string_view kCoinParticle = "coinEffect.plist";
constexpr int kCoinParticleTag = 0;
// Offset in the object's own unscaled, unturned space. particlePlace() applies scale and rotation
// to it.
const Vec2 kCoinParticleOffset{0, -19};
// Both the key's bob and the wave pieces look up the child with this tag.
constexpr int kActionChildTag = 1;

// One bob is 3 units down in 0.6 s and 3 back up in 0.6 s, a cycle of 1.2 s that ends where it
// began.
constexpr float kBobDistance = 3, kBobHalfPeriod = 0.6f, kBobEaseRate = 1.5f;
constexpr float kCoinFrameTime = 0.115f;
constexpr int kCoinFrames = 4;

// --- synced frames -----------------------------------------------------------------

enum class SyncedPart : uint8_t { None, FirstColorChild, ColorSprite };

// One looping frame animation driven by the shared clock. Rows with a waveFamily leave both
// patterns empty, because the wave branch builds its own frame names and returns before they are
// read.
struct SyncedAnimation {
    int id;
    float frameTime;
    int count;
    std::string_view mainFormat;   // a fmt pattern of the frame number, or empty
    std::string_view colorFormat;  // the colour part's pattern, or empty
    SyncedPart colorPart;
    bool pauses;     // the flickering fire rests after its last frame
    int waveFamily;  // 1 to 3 for the waves, drawn on the child with tag 1
};

// An id above kMaxObjectId does not compile, as the index below is built at compile time. The wave
// rows' count of 10 must equal the length of the wave tables, which are indexed by it without a
// check.
constexpr SyncedAnimation kSynced[] = {
    {920, 0.08f, 9, "Fire_03_looped_{:03d}.png", "Fire_03_2_looped_{:03d}.png", SyncedPart::FirstColorChild,
     false, 0},
    {923, 0.08f, 9, "Fire_01_looped_{:03d}.png", "Fire_01_2_looped_{:03d}.png", SyncedPart::FirstColorChild,
     false, 0},
    {924, 0.08f, 9, "Fire_02_looped_{:03d}.png", "Fire_02_2_looped_{:03d}.png", SyncedPart::FirstColorChild,
     false, 0},
    {921, 0.08f, 11, "Fire_04_looped_{:03d}.png", "Fire_04_2_looped_{:03d}.png", SyncedPart::FirstColorChild,
     true, 0},
    {1050, 0.05f, 10, {}, {}, SyncedPart::None, false, 1},
    {1051, 0.05f, 10, {}, {}, SyncedPart::None, false, 2},
    {1052, 0.05f, 10, {}, {}, SyncedPart::None, false, 3},
    {1053, 0.045f, 6, "d_animLoading_01_{:03d}.png", "d_animLoading_01_color_{:03d}.png",
     SyncedPart::ColorSprite, false, 0},
    {1054, 0.06f, 7, "d_animLoading_02_{:03d}.png", "d_animLoading_02_color_{:03d}.png",
     SyncedPart::ColorSprite, false, 0},
};

// The entry of each id, or -1: asked for every object in view every frame.
constexpr auto kSyncedIndex = [] {
    std::array<int8_t, kMaxObjectId + 1> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < std::size(kSynced); ++i) index[kSynced[i].id] = static_cast<int8_t>(i);
    return index;
}();

// The range test comes first because the index has just kMaxObjectId + 1 slots; negative or larger
// ids get null.
const SyncedAnimation* syncedAnimationOf(int id) {
    if (id < 0 || id > kMaxObjectId || kSyncedIndex[id] < 0) return nullptr;
    return &kSynced[kSyncedIndex[id]];
}

// A wave swings out and back: frame numbers, negative where mirrored.
constexpr int kFirstWave[] = {1, 2, 3, -3, -2, 6, 7, 8, -8, -7};
// With id 1051 (family 2), position 6 holds -5, so frame d_animWave_02_005.png is shown mirrored.
constexpr int kOtherWaves[] = {1, 2, 3, 4, 5, 6, -5, -4, -3, -2};

// A rest lasts 0.2 s plus 0.5 s times a random number: a draw of 0.5 gives 0.45 s.
constexpr float kPauseLow = 0.2f, kPauseSpread = 0.5f;
// A marker held in animationPauseLength. Being negative, it cannot be confused with 0 (running) or
// with a real rest. -1 is exact in a float, so comparing with == works.
constexpr float kStartsPaused = -1;

// A null sprite, or a name the frame cache does not have, leaves the current picture in place, so
// callers can pass the result of a failed cast directly.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(name))
        sprite->setSpriteFrame(f);
}

}  // namespace

// Returns null when there is no play host. The key is made from the same four values as the
// particle, and setVisible() later uses it to return the particle and claim one again. Storing the
// returned pointer in e.particle is left to the caller.
engine::ParticleSystem* GameObject::createAndAddParticle(int kind, std::string_view plist, int tag,
                                                         int positionType) {
    ObjectPlayHost* play = currentPlayHost();
    if (!play) return nullptr;
    engine::ParticleSystem* particle = play->createParticle(kind, plist, tag, positionType);
    ObjectEffects& e = effects_.edit();
    e.particleKey = play->getParticleKey(kind, plist, tag, positionType);
    e.hasParticle = true;
    return particle;
}

// The particle offset after the object's scale and clockwise rotation. With scale 1 and a rotation
// of 90, the coin's (0, -19) becomes (-19, 0): what hung below now lies to the left.
Vec2 GameObject::particlePlace() const {
    Vec2 o = effects_->particleOffset;
    if (o == Vec2()) return {};
    o = {o.x * getScaleX(), o.y * getScaleY()};
    float a = -getRotation() * kDegreesToRadians;  // clockwise degrees
    float c = std::cos(a), s = std::sin(a);
    return {o.x * c - o.y * s, o.x * s + o.y * c};
}

// The node that carries the endless action. It can be null when the action belongs on the child
// and no child has the tag, so callers must check.
engine::Node* GameObject::actionTarget() {
    return effects_->actionOnChild ? getChildByTag(kActionChildTag) : this;
}

// Replaces the stored endless action and keeps the scene's action list in step with it. It tags
// and lists the new action but does not run it. Passing null just removes the old one.
void GameObject::setMyAction(engine::Action* action) {
    if (action == effects_->myAction.get()) return;
    ObjectSceneHost* host = currentSceneHost();
    std::vector<engine::Ref<engine::Action>>* all = host ? host->getBigActionContainer() : nullptr;
    if (engine::Action* old = effects_->myAction.get()) {
        // The old action is found by tag on the node it belongs to, so actionOnChild must still
        // name that node at this point.
        if (engine::Node* target = actionTarget()) target->stopActionByTag(ObjectEffects::kMyActionTag);
        if (all) std::erase_if(*all, [old](const engine::Ref<engine::Action>& a) { return a.get() == old; });
    }
    if (!action) {
        // Without made effects there is nothing to clear, so edit() is not called.
        if (effects_.made()) effects_.edit().myAction = nullptr;
        return;
    }
    effects_.edit().myAction = action;
    action->setTag(ObjectEffects::kMyActionTag);
    if (all) all->emplace_back(action);
}

// Each repeat lasts one second, so the angle of RotateBy equals the speed in degrees per second.
// Direction 0 picks either side at random; 1 and -1 fix it.
engine::Action* GameObject::createRotateAction(float degreesPerSecond, int direction) {
    if (direction == 0) direction = platform::randomUnit() < 0.5 ? -1 : 1;
    return engine::create<engine::RepeatForever>(
        engine::create<engine::RotateBy>(1.f, degreesPerSecond * static_cast<float>(direction)));
}

// The common start of the coin frame names. A collected user coin gives "secretCoin_2_b", which
// setupCoinAnimation() extends to "secretCoin_2_b_01_001.png".
std::string GameObject::coinFrameBase(bool userCoin, bool collected) {
    std::string base = userCoin ? "secretCoin_2" : "secretCoin";
    if (collected) base += "_b";
    return base;
}

// Builds the endless spin, 4 frames of 0.115 s or 0.46 s a turn. Without a play host the coin
// counts as not collected. Frames the cache lacks are left out, which shortens the turn.
void GameObject::setupCoinAnimation() {
    ObjectPlayHost* play = currentPlayHost();
    bool collected = play && play->hasUniqueCoin(this);
    const std::string base = coinFrameBase(type_ == GameObjectType::UserCoin, collected);
    std::vector<engine::Object*> frames;
    for (int i = 1; i <= kCoinFrames; ++i) {
        std::string name = fmt::format("{}_{:02d}_001.png", base, i);
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(name))
            frames.push_back(f);
    }
    // Both flags are written before the test for empty frames, so they hold even when no spin can
    // be built.
    effects_.edit().hasMyAction = true;
    if (collected) effects_.edit().hasParticle = false;
    if (frames.empty()) return;
    engine::Animation* animation = engine::Animation::createWithFrames(frames, kCoinFrameTime);
    setMyAction(engine::create<engine::RepeatForever>(engine::Animate::create(animation)));
}

// Outside the editor a coin gets its spin, and in play an uncollected one also gets its glitter. A
// collected coin leaves before a particle is created, so hasParticle stays false.
void GameObject::setupCoinArt() {
    if (editor_.editorMode) return;
    setupCoinAnimation();
    ObjectPlayHost* play = currentPlayHost();
    if (!play || play->hasUniqueCoin(this)) return;
    ObjectEffects& e = effects_.edit();
    e.particleOffset = kCoinParticleOffset;
    e.particle = createAndAddParticle(static_cast<int>(type_), kCoinParticle, kCoinParticleTag,
                                      static_cast<int>(engine::ParticlePositionType::Grouped));
    if (e.particle && objectKey_ == ObjectId::UserCoin) {
        engine::ParticleSystem* p = e.particle.get();
        // User coins recolour the particle from white to half grey but keep the alpha values it
        // came with, so its fade is unchanged.
        p->setStartColor({1, 1, 1, p->getStartColor().a});
        p->setEndColor({0.5f, 0.5f, 0.5f, p->getEndColor().a});
    }
}

// Sets up the moving parts that the id's traits ask for. The coin spin comes first, then the
// particle, the turn and the key's bob.
void GameObject::setupPlayEffects(const IdTraits& t) {
    if (objectKey_ == ObjectId::SecretCoin) setupCoinAnimation();
    if (const ParticleTrait* p = t.particle) {
        bool coinCollected =
            objectKey_ == ObjectId::SecretCoin && currentPlayHost() && currentPlayHost()->hasUniqueCoin(this);
        // createAndAddParticle() sets hasParticle to true, which would undo the false that
        // setupCoinAnimation() has just written for a collected coin.
        if (!coinCollected) {
            ObjectEffects& e = effects_.edit();
            e.particleOffset = p->offset;
            e.particle = createAndAddParticle(static_cast<int>(type_), p->plist, p->tag,
                                              static_cast<int>(engine::ParticlePositionType::Grouped));
            if (e.particle && p->hasColor) {
                e.particle->setStartColor(particleColor(p->start, e.particle->getStartColor().a));
                e.particle->setEndColor(particleColor(p->end, e.particle->getEndColor().a));
            }
        }
    }
    // A base of 0 means the object does not turn. As an example, base 90, spread 30, factor 1 and
    // a random 0.5 give 105 degrees a second; the 0 passed as direction then picks a side at
    // random.
    if (t.rotation.base > 0) {
        float speed = (t.rotation.base + t.rotation.spread * static_cast<float>(platform::randomUnit())) *
                      t.rotation.factor;
        setMyAction(createRotateAction(speed, 0));
        effects_.edit().hasMyAction = true;
    }
    if (objectKey_ == ObjectId::KeyObject) {
        ObjectEffects& e = effects_.edit();
        // Set before setMyAction(), which asks actionTarget() for the node. Bobbing the child
        // leaves the key's own position, and so its hit box, at rest.
        e.actionOnChild = true;
        e.hasMyAction = true;
        auto half = [](float dy) {
            return engine::create<engine::EaseInOut>(
                engine::create<engine::MoveBy>(kBobHalfPeriod, Vec2(0, dy)), kBobEaseRate);
        };
        setMyAction(engine::create<engine::RepeatForever>(
            engine::create<engine::Sequence>(half(-kBobDistance), half(kBobDistance))));
    }
}

// Picks the frame from the clock instead of counting steps, so objects with the same id and time
// offset stay in step however often they are updated. For id 920 at t = 1.0, 1.0 / 0.08 is 12.5,
// and 12 % 9 = 3 shows frame 4.
void GameObject::updateSyncedAnimation(float time) {
    const SyncedAnimation* a = syncedAnimationOf(objectKey_);
    if (!a) return;
    AnimationState& s = animation_.edit();
    auto startPause = [&] {
        s.animationPauseStart = time;
        s.animationPauseLength = kPauseLow + kPauseSpread * static_cast<float>(platform::randomUnit());
    };
    // Takes a position from 0, while syncedFrame and the file names count from 1. syncedFrame is
    // stored even when no sprite is found, so a missing part is not looked for again until the
    // frame changes.
    auto show = [&](int i) {
        s.syncedFrame = i + 1;
        if (a->waveFamily) {
            // The sign says whether to mirror; the absolute value is the number in the file name.
            int n = (a->waveFamily == 1 ? kFirstWave : kOtherWaves)[i];
            auto* piece = dynamic_cast<engine::Sprite*>(getChildByTag(kActionChildTag));
            showFrame(piece, fmt::format("d_animWave_{:02d}_{:03d}.png", a->waveFamily, std::abs(n)));
            // Set for both signs, because the sprite keeps its flip and an unmirrored frame must
            // undo the previous one.
            if (piece) piece->setFlipX(n < 0);
            return;
        }
        showFrame(this, fmt::format(fmt::runtime(a->mainFormat), i + 1));
        engine::Sprite* part = colors_.colorSprite.get();
        // The fires draw their coloured part on the first child of the colour sprite, the loaders
        // on the colour sprite itself. If that part is missing, showFrame() gets null and does
        // nothing.
        if (a->colorPart == SyncedPart::FirstColorChild)
            part = part && !part->getChildren().empty()
                       ? dynamic_cast<engine::Sprite*>(part->getChildren()[0].get())
                       : nullptr;
        showFrame(part, fmt::format(fmt::runtime(a->colorFormat), i + 1));
    };

    if (a->pauses) {
        // A fire marked to start at rest shows its last frame and then rests for a random length,
        // which keeps several fires from flaring together.
        if (s.animationPauseLength == kStartsPaused) {
            show(a->count - 1);
            startPause();
            return;
        }
        if (s.animationPauseLength > 0) {
            if (time - s.animationPauseStart < s.animationPauseLength) return;
            // Taking the rest out of the clock resumes the loop where it stopped. If the last
            // frame came up at 10 and the rest was 0.45, then at 10.45 t has the value it had at
            // 10.
            s.animationTimeShift -= s.animationPauseLength;
            s.animationPauseLength = 0;
        }
    }
    // The object's own speed counts just for the resting fire: a speed of 2 turns 0.08 s a frame
    // into 0.04 s. The others ignore it and stay in step.
    float frameTime = a->pauses ? a->frameTime / s.animationSpeed : a->frameTime;
    float t = time + s.animationTimeOffset + s.animationTimeShift;
    int i = static_cast<int>(std::floor(t / frameTime)) % a->count;
    // % keeps the sign of a negative time. t = -0.1 with 0.08 s frames gives -2, which becomes 7
    // of 9.
    if (i < 0) i += a->count;
    // Skips building names and searching the cache while the frame stands. It also keeps a fire
    // that has just ended its rest on the last frame from starting another one.
    if (i + 1 == s.syncedFrame) return;
    show(i);
    if (a->pauses && i == a->count - 1) startPause();
}

}  // namespace objects
