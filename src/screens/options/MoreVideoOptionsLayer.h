#pragma once
// The "Advanced" page of the video options: the frame-time smoothing toggle
// on the paged toggle popup.

#include "ui/popups/ZVOptionsLayer.h"

namespace screens {

class MoreVideoOptionsLayer : public ui::ZVOptionsLayer {
  public:
    static MoreVideoOptionsLayer* create();
    bool init() override;
    void setupOptions() override;
    void onToggle(engine::Object* sender) override;
};

}  // namespace screens
