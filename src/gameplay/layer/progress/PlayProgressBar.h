#pragma once
// The bar at the top of the play scene that fills as player 1 runs toward the
// end portal, with the percentage beside it. The game manager's setting shows
// the bar; the percentage also needs its own game variable.

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Sprite.h"

namespace gameplay {

class PlayProgressBar {
  public:
    static constexpr int kGrooveZ = 10, kLabelZ = 15;
    static constexpr float kBarHeight = 8;

    // Adds the groove and the percentage to `parent`; the fill takes `fill`.
    void build(engine::Node* parent, engine::Size window, engine::Color3B fill);
    // Fills the bar to x of levelLength.
    void update(float x, float levelLength);
    // Shows or hides the bar and the percentage from the settings.
    void toggle(float x, float levelLength);

    engine::Sprite* groove() const { return groove_.get(); }
    engine::Sprite* bar() const { return bar_.get(); }
    engine::LabelBMFont* label() const { return label_.get(); }
    float fullWidth() const { return fullWidth_; }

  private:
    engine::Ref<engine::Sprite> groove_, bar_;
    engine::Ref<engine::LabelBMFont> label_;
    float fullWidth_ = 0;
};

}  // namespace gameplay
