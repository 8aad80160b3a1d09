#pragma once
// The colour record of one part of an object: the channel its kind gives it,
// the channel chosen in the editor, an HSV shift and the opacity factor the
// colour update refreshes.

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "objects/colors/Channel.h"
#include "platform/toolbox/HSVValue.h"

namespace objects {

class ZVSpriteColor : public engine::Object {
  public:
    static ZVSpriteColor* create() { return engine::createPlain<ZVSpriteColor>(); }

    // The custom channel when set, else the default.
    int getColorMode() const { return customColorMode_ ? customColorMode_ : defaultColorMode_; }
    int getCustomColorMode() const { return customColorMode_; }
    int getDefaultColorMode() const { return defaultColorMode_; }
    // Stores the default and clears the custom channel.
    void setDefaultColorMode(int m) {
        defaultColorMode_ = sanitize(m);
        customColorMode_ = 0;
    }
    void setCustomColorMode(int m) { customColorMode_ = sanitize(m); }
    void resetCustomColorMode() { setDefaultColorMode(defaultColorMode_); }

    const platform::HSVValue& getHSVValue() const { return hsv_; }
    void setHSVValue(const platform::HSVValue& v) { hsv_ = v; }
    bool getEnableHSV() const { return enableHSV_; }
    void setEnableHSV(bool on) { enableHSV_ = on; }
    float getCustomOpacityMod() const { return customOpacityMod_; }
    void setCustomOpacityMod(float f) { customOpacityMod_ = f; }
    float getBaseOpacityMod() const { return baseOpacityMod_; }
    void setBaseOpacityMod(float f) { baseOpacityMod_ = f; }
    bool getCustomBlend() const { return customBlend_; }
    void setCustomBlend(bool b) { customBlend_ = b; }
    engine::Color3B getCustomColor() const { return customColor_; }
    void setCustomColor(engine::Color3B c) { customColor_ = c; }

  private:
    // A negative channel, or one beyond the slots of the effect runtime (it
    // would bind no node and draw an unintended white), becomes white on purpose.
    static int sanitize(int m) { return (m < 0 || m > channel::MaxSlot) ? channel::White : m; }

    int customColorMode_ = 0;
    int defaultColorMode_ = 0;
    float customOpacityMod_ = 1;
    platform::HSVValue hsv_;
    bool enableHSV_ = false;
    float baseOpacityMod_ = 1;
    bool customBlend_ = false;
    engine::Color3B customColor_ = engine::colors::kWhite;
};

}  // namespace objects
