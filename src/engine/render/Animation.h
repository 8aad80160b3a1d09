#pragma once
// A frame animation: frames shown one after another, each for its number of
// delay units. A frame is a sprite frame or a frame name (an engine String),
// which a sprite resolves when it shows it.

#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Array;

// One frame of an animation, tagged as the engine's animation-frame wrapper.
class AnimationFrame : public Object {
  public:
    static constexpr int kObjectType = 14;
    static AnimationFrame* create(Object* frame, float delayUnits);
    bool init(Object* frame, float delayUnits);

    // The sprite frame or frame name shown.
    Object* getSpriteFrame() const { return frame_.get(); }
    float getDelayUnits() const { return delayUnits_; }

  private:
    Ref<Object> frame_;
    float delayUnits_ = 1;
};

class Animation : public Object {
  public:
    static Animation* create();
    // Frames (sprite frames or names) each shown for `delay` seconds.
    static Animation* createWithFrames(const std::vector<Object*>& frames, float delay, unsigned loops = 1);
    // The same from an engine array.
    static Animation* createWithFrames(const Array* frames, float delay, unsigned loops = 1);
    bool init() { return true; }

    void addFrame(Object* frame, float delayUnits = 1);
    // Looks the frame up in the sprite-frame cache now (missing frames are recorded and skipped).
    void addFrameWithName(std::string_view name);

    const std::vector<Ref<AnimationFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    float getTotalDelayUnits() const { return totalUnits_; }
    // One pass in seconds.
    float getDuration() const { return totalUnits_ * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Whether the sprite shows its original frame again when the animation ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

  private:
    std::vector<Ref<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    float totalUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
