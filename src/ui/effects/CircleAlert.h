#pragma once
// A circle wave that fades in to 150 and out again while its radius runs from
// start to end, and stays in place afterwards; AlertCircle draws from it.

#include "ui/effects/CircleWave.h"

namespace ui {

class CircleAlert : public CircleWave {
  public:
    static CircleAlert* create(float startRadius, float endRadius, float duration);
    using CircleWave::init;
    bool init(float startRadius, float endRadius, float duration);
};

}  // namespace ui
