#pragma once
// The banner that slides down from the top edge when an achievement is
// earned: the reward's picture, the title and what was unlocked. It stays
// 1.5 s, slides back up and tells the achievement queue it has gone.

#include <string>

#include "ui/popups/AchievementBanner.h"

namespace engine {
class LayerColor;
}

namespace screens {

class AchievementBar : public ui::AchievementBanner {
  public:
    static constexpr float kBarHeight = 74;
    static constexpr int kSceneZ = 1000;

    static AchievementBar* create(const std::string& title, const std::string& description,
                                  const std::string& icon);
    using ui::AchievementBanner::init;
    bool init(const std::string& title, const std::string& description, const std::string& icon);
    void show() override;

    engine::LayerColor* getBarLayer() const { return barLayer_; }
    float getBarHeight() const { return barHeight_; }
    // The line under the title: what was unlocked, or the description.
    const std::string& getText() const { return text_; }

  private:
    engine::LayerColor* barLayer_ = nullptr;  // child
    float barHeight_ = 0;
    std::string text_;
};

}  // namespace screens
