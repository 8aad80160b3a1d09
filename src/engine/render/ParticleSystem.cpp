/*
 * Reads emitter settings from a property list, then simulates and draws a pool of particles. init
 * fills the settings and sizes the pool; update emits through addParticle, ages and moves the
 * living particles, and draw writes one quad for each. Living particles occupy the first count_
 * slots of particles_, and count_ never exceeds total_, which is also the size of quads_.
 * addParticle works out per-second changes once at birth, so update only has to add them up. Where
 * a particle appears depends on the origin stored at birth, which draw combines with the node's
 * current transform according to positionType_.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Containers.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"
#include "engine/base/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr ResourceKind kMissingList = ResourceKind::Particle;
constexpr uint32_t kGlSrcAlpha = 0x0302, kGlOneMinusSrcAlpha = 0x0303;
uint32_t gSeedCounter = 0;

// Parsed lists keyed by the name the caller passed, not by the resolved path.
std::unordered_map<std::string, Ref<Dictionary>>& listCache() {
    static std::unordered_map<std::string, Ref<Dictionary>> lists;
    return lists;
}

float num(const Dictionary* d, std::string_view key, float fallback = 0) {
    auto* s = d->get<String>(key);
    return s ? s->floatValue() : fallback;
}

Color4F colorOf(const Dictionary* d, const std::string& prefix) {
    return {num(d, prefix + "Red"), num(d, prefix + "Green"), num(d, prefix + "Blue"),
            num(d, prefix + "Alpha")};
}

// Change per second that takes one colour to the other: 1 to 0 over 2 seconds gives -0.5. life
// must not be zero; addParticle sees to that.
Color4F lerpDelta(Color4F from, Color4F to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}
}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view plist) {
    std::string name(plist);
    Ref<Dictionary> dict;
    if (auto it = listCache().find(name); it != listCache().end()) {
        dict = it->second;
    } else if (ResolvedFile file = FileUtils::get()->resolve(plist)) {
        dict = PropertyList::readDictionaryFile(file.path);
        // Only successful reads are kept, so a list that failed is looked for again on the next
        // call.
        if (dict) listCache().emplace(name, dict);
    }
    if (!dict) {
        MissingResources::record(kMissingList, plist);
        return createWithTotalParticles(0);  // the stand-in: emits nothing
    }
    return createWithDictionary(dict.get());
}

ParticleSystem* ParticleSystem::createWithDictionary(Dictionary* dict) {
    return engine::create<ParticleSystem>(dict);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned total) {
    ParticleSystem* p = engine::create<ParticleSystem>(nullptr);
    p->setTotalParticles(total);
    return p;
}

// Systems already created are unaffected, since init copies the settings out of the list.
void ParticleSystem::purgeCachedLists() {
    listCache().clear();
}

bool ParticleSystem::initWithTotalParticles(unsigned total) {
    setTotalParticles(total);
    // The counter gives successive systems different seeds, so two made from the same list don't
    // emit in step.
    randomState_ = ++gSeedCounter * 2654435761u + 1;
    anchor_ = {0.5f, 0.5f};
    scheduleUpdateWithPriority(1);
    return true;
}

bool ParticleSystem::init(Dictionary* d) {
    if (!d) return initWithTotalParticles(0);
    // Sizes the pool first, because the default emission rate below needs total_. Most keys that
    // are absent read as 0.
    initWithTotalParticles(static_cast<unsigned>(std::max(0.0f, num(d, "maxParticles"))));
    duration_ = num(d, "duration", kDurationInfinity);
    life_ = num(d, "particleLifespan");
    lifeVar_ = num(d, "particleLifespanVariance");
    angle_ = num(d, "angle");
    angleVar_ = num(d, "angleVariance");
    posVar_ = {num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey")};
    startSize_ = num(d, "startParticleSize");
    startSizeVar_ = num(d, "startParticleSizeVariance");
    endSize_ = num(d, "finishParticleSize");
    endSizeVar_ = num(d, "finishParticleSizeVariance");
    startSpin_ = num(d, "rotationStart");
    startSpinVar_ = num(d, "rotationStartVariance");
    endSpin_ = num(d, "rotationEnd");
    endSpinVar_ = num(d, "rotationEndVariance");
    startColor_ = colorOf(d, "startColor");
    startColorVar_ = colorOf(d, "startColorVariance");
    endColor_ = colorOf(d, "finishColor");
    endColorVar_ = colorOf(d, "finishColorVariance");
    mode_ = num(d, "emitterType") == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    gravity_ = {num(d, "gravityx"), num(d, "gravityy")};
    speed_ = num(d, "speed");
    speedVar_ = num(d, "speedVariance");
    radialAccel_ = num(d, "radialAcceleration");
    radialAccelVar_ = num(d, "radialAccelVariance");
    tangentialAccel_ = num(d, "tangentialAcceleration");
    tangentialAccelVar_ = num(d, "tangentialAccelVariance");
    if (auto* dir = d->get<String>("rotationIsDir")) rotationIsDir_ = dir->boolValue();
    // Particles travel from the start radius to the end radius, so the list's maximum is the start
    // and its minimum the end.
    startRadius_ = num(d, "maxRadius");
    startRadiusVar_ = num(d, "maxRadiusVariance");
    endRadius_ = num(d, "minRadius");
    endRadiusVar_ = num(d, "minRadiusVariance");
    rotatePerSecond_ = num(d, "rotatePerSecond");
    rotatePerSecondVar_ = num(d, "rotatePerSecondVariance");
    // The clamp keeps the cast within the three enum values: 7 becomes Grouped. Without the key
    // the default, Free, stays.
    if (auto* type = d->get<String>("positionType"))
        positionType_ = static_cast<ParticlePositionType>(std::clamp(type->intValue(), 0, 2));
    float rate = num(d, "emissionRate");
    // 100 particles living 2 seconds give 50 per second, about enough to keep the pool full. With
    // no rate and no life the result is 0, and update then neither emits nor advances elapsed_.
    emissionRate_ = rate > 0 ? rate : (life_ > 0 ? static_cast<float>(total_) / life_ : 0);

    auto src = static_cast<uint32_t>(num(d, "blendFuncSource", BlendFunc::kOne));
    auto dst = static_cast<uint32_t>(num(d, "blendFuncDestination", kGlOneMinusSrcAlpha));
    // Textures carry premultiplied alpha: the ordinary blend becomes (one, 1 - src alpha).
    if (src == kGlSrcAlpha && dst == kGlOneMinusSrcAlpha) src = BlendFunc::kOne;
    blend_ = {src, dst};
    std::string textureName = d->valueForKey("textureFileName");
    if (!textureName.empty()) setTexture(TextureCache::get()->addImage(textureName));
    return true;
}

// Shrinking drops the living particles past the new end; clamping count_ keeps every later index
// inside both arrays.
void ParticleSystem::setTotalParticles(unsigned total) {
    total_ = total;
    particles_.resize(total);
    quads_.resize(total);
    count_ = std::min(count_, total);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    blend_ = additive ? BlendFunc::additive() : BlendFunc::premultiplied();
}

// --- running ------------------------------------------------------------------------

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    count_ = 0;
}

// Ends emission only. Living particles run on in update until they die, which is also what
// autoRemove_ waits for.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// Restarts the duration from zero; does nothing while the system is still emitting.
void ParticleSystem::resumeSystem() {
    if (active_) return;
    active_ = true;
    elapsed_ = 0;
}

float ParticleSystem::randomMinus1To1() {
    // A 32-bit linear congruential step of the system's own.
    randomState_ = randomState_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly. Dividing by 2^23 gives 0 up to just under 2, so the
    // result runs from -1 up to but not including 1; 8388608 gives 0.
    return static_cast<float>(randomState_ >> 8) / 8388608.0f - 1.0f;
}

// Free stores a world position and Relative the node's position in its parent. Grouped needs no
// origin, as draw ignores startPos there.
Vec2 ParticleSystem::emitterOrigin(const AffineTransform& nodeToWorld) const {
    switch (positionType_) {
        case ParticlePositionType::Free:
            return nodeToWorld.apply({0, 0});
        case ParticlePositionType::Relative:
            return position_;
        case ParticlePositionType::Grouped:
            break;
    }
    return {};
}

void ParticleSystem::addParticle(const AffineTransform& nodeToWorld) {
    if (count_ >= total_) return;
    // Slots are reused without being cleared, so every field that update and draw read in the
    // current mode has to be set below.
    Particle& p = particles_[count_++];
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
    p.pos = {posVar_.x * randomMinus1To1(), posVar_.y * randomMinus1To1()};
    p.startPos = emitterOrigin(nodeToWorld);
    auto channel = [&](float base, float var) {
        return std::clamp(base + var * randomMinus1To1(), 0.0f, 1.0f);
    };
    Color4F start{channel(startColor_.r, startColorVar_.r), channel(startColor_.g, startColorVar_.g),
                  channel(startColor_.b, startColorVar_.b), channel(startColor_.a, startColorVar_.a)};
    Color4F end{channel(endColor_.r, endColorVar_.r), channel(endColor_.g, endColorVar_.g),
                channel(endColor_.b, endColorVar_.b), channel(endColor_.a, endColorVar_.a)};
    // A lifetime of zero would divide by zero in the deltas. Using 1 here leaves timeToLive at
    // zero, so the particle still dies in the next ageing pass.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    p.deltaColor = lerpDelta(start, end, life);
    float startSize = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
    p.size = startSize;
    // The marker -1 is compared before any variance is added, and keeps the size constant for
    // life.
    if (endSize_ == kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomMinus1To1());
        p.deltaSize = (endSize - startSize) / life;
    }
    float startSpin = startSpin_ + startSpinVar_ * randomMinus1To1();
    float endSpin = endSpin_ + endSpinVar_ * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    float angle = (angle_ + angleVar_ * randomMinus1To1()) * kDegToRad;
    if (mode_ == ParticleEmitterMode::Gravity) {
        float speed = speed_ + speedVar_ * randomMinus1To1();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * randomMinus1To1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randomMinus1To1();
        // Negated because draw negates rotation again: a direction of (0, 1) stores -90 and is
        // drawn turned by +90 degrees.
        if (rotationIsDir_) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegToRad;
    } else {
        float startRadius = startRadius_ + startRadiusVar_ * randomMinus1To1();
        float endRadius = endRadius_ == kStartRadiusEqualToEndRadius
                              ? startRadius
                              : endRadius_ + endRadiusVar_ * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Held in radians per second, because update adds it to angle, which is in radians too.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * randomMinus1To1()) * kDegToRad;
    }
}

void ParticleSystem::update(float dt) {
    AffineTransform world = nodeToWorldTransform();
    if (active_ && emissionRate_ > 0) {
        float interval = 1 / emissionRate_;
        // Time isn't saved up while the pool is full, otherwise a burst would follow as soon as
        // slots came free.
        if (count_ < total_) emitCounter_ += dt;
        // The remainder carries over to the next frame: at 10 per second a step of 0.25 emits two
        // particles and keeps about 0.05.
        while (count_ < total_ && emitCounter_ > interval) {
            addParticle(world);
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }
    // i advances only for survivors, because the particle moved into a freed slot still has to be
    // aged in this pass.
    for (unsigned i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            particles_[i] = particles_[--count_];  // the last fills the hole
            continue;
        }
        if (mode_ == ParticleEmitterMode::Gravity) {
            Vec2 radial;
            float len = p.pos.length();
            // At the exact centre there is no outward direction, so both radial and tangential
            // pulls are zero and only gravity acts.
            if (len > 0) radial = p.pos / len;
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            p.dir += accel * dt;
            // Uses the velocity just updated, so the order of these two lines affects the path.
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Position is rebuilt from angle and radius each step, replacing the random offset
            // given at birth. Angle 0 lies at (-radius, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Kept last, since removal may release this object and no member may be touched afterwards.
    if (!active_ && count_ == 0 && autoRemove_) removeFromParentAndCleanup(true);
}

void ParticleSystem::draw(RenderContext& ctx, const AffineTransform& t) {
    if (count_ == 0 || !texture_) return;
    // The node's own axes (scale, rotation) without its translation.
    auto linear = [&](Vec2 v) { return Vec2(t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y); };
    std::size_t n = 0;
    for (unsigned i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        Vec2 centre;
        switch (positionType_) {
            case ParticlePositionType::Free:
                // startPos is already in world space, so only the offset goes through the node's
                // axes; moving the emitter leaves the particle behind.
                centre = p.startPos + linear(p.pos);
                break;
            case ParticlePositionType::Relative:
                // Subtracts how far the emitter has moved since birth. Born with the node at x =
                // 10 and drawn with it at 30, the particle shifts by -20, which cancels the move
                // in an unscaled, unrotated node.
                centre = t.apply(p.pos - (position_ - p.startPos));
                break;
            case ParticlePositionType::Grouped:
                centre = t.apply(p.pos);
                break;
        }
        float half = p.size / 2;
        float r = -p.rotation * kDegToRad;  // clockwise
        float c = std::cos(r), s = std::sin(r);
        auto corner = [&](float x, float y, float u, float v) {
            // The corner is turned about the particle's centre first, then scaled and rotated with
            // the node.
            Vec2 w = centre + linear({x * c - y * s, x * s + y * c});
            return Vertex{w.x, w.y, premultipliedColor(p.color), u, v};
        };
        quads_[n++] = {corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
                       corner(half, half, 1, 0)};
    }
    ctx.drawQuads(quads_.data(), n, texture_.get(), blend_);
}

}  // namespace engine
