#pragma once
// The animations of one animated sprite: built from its type's definition,
// started by priority (smaller is more important; a less important request
// waits in a one-place queue), shown on the frame sprite or the part sprite
// as the animation says, with the end of a non-looping one reported to the
// sprite.

#include <map>
#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/base/Object.h"
#include "engine/render/Animate.h"

namespace ui {

class AnimatedSprite;

inline constexpr std::string_view kNoAnimation = "not_used";
inline constexpr int kUnknownAnimationPrio = 99;
// The action tag of the animation running on the shown sprite.
inline constexpr int kAnimationActionTag = 1;

// Object types of the frames an animation stores (engine object type tag).
inline constexpr int kPartFrameType = 1;    // a frame name shown on the part sprite
inline constexpr int kSpriteFrameType = 2;  // a sprite frame shown on the frame sprite

enum class SpriteMode { None = 0, Frames = 1, Parts = 2 };

class SpriteAnimationManager : public engine::Object {
  public:
    static SpriteAnimationManager* createWithOwner(AnimatedSprite* owner, std::string_view type);
    bool initWithOwner(AnimatedSprite* owner, std::string_view type);

    // Builds the type's frame animations into the engine's animation cache,
    // once per type, under type + "_" + animation name.
    static void createAnimations(std::string_view type);

    void runAnimation(const std::string& name);
    void queueAnimation(const std::string& name);
    void executeAnimation(const std::string& name);
    void finishAnimation(const std::string& name);
    void runQueuedAnimation();
    // The sprite reports the active animation's end to its delegate.
    void animationFinished();
    void stopAnimations();
    // Every frame animation runs at `factor` times its speed.
    void updateAnimationSpeed(float factor);
    // Steps the running animation on by `seconds` (to start out of phase).
    void offsetCurrentAnimation(float seconds);
    void overridePrio() { activeAnimation_ = kNoAnimation; }
    void resetAnimState() { activeAnimation_ = queuedAnimation_ = kNoAnimation; }
    void doCleanup() { animations_.clear(); }

    int getPrio(const std::string& name) const;
    SpriteMode getAnimType(const std::string& name) const;
    const std::string& getActiveAnimation() const { return activeAnimation_; }
    const std::string& getQueuedAnimation() const { return queuedAnimation_; }
    // The runnable action of an animation or, for a single frame, the frame.
    engine::Object* getAnimation(const std::string& name) const;
    engine::Object* getFirstFrame(const std::string& name) const;
    std::string getSound(const std::string& name) const;

  private:
    struct Entry {
        engine::Ref<engine::Object> runnable;  // an action, or the single frame
        engine::Ref<engine::Object> firstFrame;
        engine::Ref<engine::Animate> animate;  // null for a single frame
        int prio = 0;
        SpriteMode mode = SpriteMode::Frames;
        std::string sound;
        float soundDelay = 0;
        bool singleFrame = false;
    };
    void loadAnimations(std::string_view type);
    void storeAnimation(const std::string& name, Entry entry);
    const Entry* find(const std::string& name) const;
    void playSound(const std::string& sound) {}

    engine::Weak<AnimatedSprite> owner_;
    std::map<std::string, Entry, std::less<>> animations_;
    std::string activeAnimation_{kNoAnimation};
    std::string queuedAnimation_{kNoAnimation};
};

}  // namespace ui
