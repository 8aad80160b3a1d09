#pragma once
// A moderator's feature value for a level, stepped by one and by ten and
// never below 0.

#include "ui/widgets/FramedPopup.h"

namespace engine {
class LabelBMFont;
}

namespace online_screens {

class LevelFeatureLayer : public ui::FramedPopup {
  public:
    static constexpr int kStartValue = 12200;
    static constexpr int kSmallStep = 1, kLargeStep = 10;
    static LevelFeatureLayer* create(int levelID);
    using ui::FramedPopup::init;
    bool init(int levelID);

    // The arrows: one down and up, and ten down and up.
    void onDown(engine::Object*) { step(-kSmallStep); }
    void onUp(engine::Object*) { step(kSmallStep); }
    void onDown2(engine::Object*) { step(-kLargeStep); }
    void onUp2(engine::Object*) { step(kLargeStep); }
    void step(int by);
    // Writes the value to its label.
    void updateStars();
    void onSetFeatured();
    void onRemoveValues();
    int getValue() const { return value_; }

  private:
    int levelID_ = 0;
    int value_ = kStartValue;
    engine::LabelBMFont* label_ = nullptr;  // child
};

}  // namespace online_screens
