#pragma once
// The level progress bar: a darkened groove of the bar picture and a tinted
// fill of the same picture cut to the share done, with an optional
// percentage label on its middle.

#include "engine/render/Sprite.h"

namespace engine {
class LabelBMFont;
}

namespace ui {

struct ProgressBarStyle {
    engine::Color3B fill{0, 255, 0};
    engine::Color3B groove{0, 0, 0};
    uint8_t grooveOpacity = 125;
    float fillScaleX = 0.992f;
    float fillScaleY = 0.86f;
    bool showLabel = false;
    float labelScale = 0.5f;
};

class ProgressBar : public engine::Sprite {
  public:
    static ProgressBar* create(const ProgressBarStyle& style = {});
    using engine::Sprite::init;
    bool init(const ProgressBarStyle& style);

    // A share from 0 to 1; values beyond are held at the ends.
    void setProgress(float share);
    float getProgress() const { return progress_; }
    // The fill's width at 100 percent.
    float getFullWidth() const { return fillWidth_; }
    engine::Sprite* getFill() const { return fill_; }
    engine::LabelBMFont* getLabel() const { return label_; }

  private:
    engine::Sprite* fill_ = nullptr;  // children
    engine::LabelBMFont* label_ = nullptr;
    float fillWidth_ = 0;
    float progress_ = 0;
};

}  // namespace ui
