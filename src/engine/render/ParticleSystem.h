#pragma once
// Particles described by a property list, with the conventional key names:
//   maxParticles, duration (-1 forever), emissionRate (default max / life),
//   particleLifespan(+Variance), angle(+Variance) in degrees,
//   sourcePositionVariancex/y, startParticleSize(+Variance),
//   finishParticleSize(+Variance) (-1: the start size), rotationStart(+Variance),
//   rotationEnd(+Variance), startColorRed/Green/Blue/Alpha and
//   finishColorRed/Green/Blue/Alpha with ...Variance{Red,Green,Blue,Alpha}
//   (0 to 1), blendFuncSource / blendFuncDestination (GL numbers),
//   textureFileName, positionType (0 free, 1 relative, 2 grouped; optional),
//   emitterType 0 (gravity): gravityx, gravityy, speed(+Variance),
//     radialAcceleration, radialAccelVariance, tangentialAcceleration,
//     tangentialAccelVariance, rotationIsDir;
//   emitterType 1 (radius): maxRadius(+Variance), minRadius(+Variance),
//     rotatePerSecond(+Variance).
// A list that is missing is recorded and gives a system that emits nothing.
// Particles draw the texture as quads through the shared batching; their
// randomness has its own generator, so it never disturbs the game's sequence.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Dictionary;
class Texture2D;

// Free: particles stay where they were emitted. Relative: they follow the
// emitter's parent. Grouped: they move with the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };
enum class ParticleEmitterMode { Gravity = 0, Radius = 1 };

class ParticleSystem : public Node {
  public:
    static constexpr float kDurationInfinity = -1;
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    static ParticleSystem* create(std::string_view plist);
    static ParticleSystem* createWithDictionary(Dictionary* dict);
    static ParticleSystem* createWithTotalParticles(unsigned total);
    using Node::init;
    bool init(Dictionary* dict);
    bool initWithTotalParticles(unsigned total);
    // Forgets the parsed lists kept for reuse.
    static void purgeCachedLists();

    // --- running -------------------------------------------------------------
    void resetSystem();
    void stopSystem();
    // Emits again without clearing the living particles.
    void resumeSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return count_ >= total_; }
    unsigned getParticleCount() const { return count_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    void update(float dt) override;

    // --- settings --------------------------------------------------------------
    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    ParticlePositionType getPositionType() const { return positionType_; }
    ParticleEmitterMode getEmitterMode() const { return mode_; }
    void setEmitterMode(ParticleEmitterMode mode) { mode_ = mode; }
    unsigned getTotalParticles() const { return total_; }
    void setTotalParticles(unsigned total);
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    float getLife() const { return life_; }
    void setLife(float l) { life_ = l; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getAngle() const { return angle_; }
    void setAngle(float a) { angle_ = a; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float v) { angleVar_ = v; }
    Vec2 getPosVar() const { return posVar_; }
    void setPosVar(Vec2 v) { posVar_ = v; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float s) { endSize_ = s; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    Color4F getStartColor() const { return startColor_; }
    void setStartColor(Color4F c) { startColor_ = c; }
    Color4F getStartColorVar() const { return startColorVar_; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    Color4F getEndColor() const { return endColor_; }
    void setEndColor(Color4F c) { endColor_ = c; }
    Color4F getEndColorVar() const { return endColorVar_; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    // Gravity mode.
    Vec2 getGravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }
    float getSpeed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    // Radius mode.
    float getStartRadius() const { return startRadius_; }
    void setStartRadius(float r) { startRadius_ = r; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadius(float r) { endRadius_ = r; }
    void setRotatePerSecond(float d) { rotatePerSecond_ = d; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendAdditive(bool additive);

    void draw(RenderContext& ctx, const AffineTransform& nodeToWorld) override;

  private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    void addParticle(const AffineTransform& nodeToWorld);
    float randomMinus1To1();
    Vec2 emitterOrigin(const AffineTransform& nodeToWorld) const;

    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    unsigned count_ = 0, total_ = 0;
    bool active_ = true, autoRemove_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
    uint32_t randomState_ = 1;

    ParticlePositionType positionType_ = ParticlePositionType::Free;
    ParticleEmitterMode mode_ = ParticleEmitterMode::Gravity;
    float duration_ = kDurationInfinity, emissionRate_ = 0;
    float life_ = 0, lifeVar_ = 0, angle_ = 0, angleVar_ = 0;
    Vec2 posVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0, radialAccel_ = 0, radialAccelVar_ = 0;
    float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
    Ref<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
