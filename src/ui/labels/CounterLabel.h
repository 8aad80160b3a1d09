#pragma once
// A number label that counts towards a new target in about ten visible
// steps instead of jumping to it.

#include <string_view>

#include "engine/render/LabelBMFont.h"

namespace ui {

// 2 shows the count as a decimal with two places (1999 as 19.99).
enum class FormatterType { Integer = 0, Decimal = 2 };

class CounterLabel : public engine::LabelBMFont {
  public:
    static constexpr float kTickInterval = 1.0f / 30;

    static CounterLabel* create(std::string_view text, std::string_view fontFile, int count,
                                FormatterType type);
    bool init(std::string_view text, std::string_view fontFile, int count, FormatterType type);

    void setTargetCount(int count);
    int getTargetCount() const { return targetCount_; }
    int getCurrentCount() const { return currentCount_; }
    int getStepSize() const { return stepSize_; }
    bool isCounting() const { return counting_; }
    // Shows the target at once; a running count stops on its next tick.
    void fastUpdateCounter();
    void enableCounter();
    void disableCounter();
    void setupFormatter(FormatterType) {}
    void updateCounter(float dt);

  private:
    void calculateStepSize();
    void updateString();

    int currentCount_ = 0;
    int targetCount_ = 0;
    int stepSize_ = 0;
    bool counting_ = false;
    FormatterType formatterType_ = FormatterType::Integer;
};

}  // namespace ui
