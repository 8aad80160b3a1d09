#pragma once
// The statistics list: a drop-down panel with one row per statistic, in a
// fixed order; the destroyed-players count only once there is one.

#include "engine/base/Containers.h"
#include "ui/overlays/ZVDropDownLayer.h"

namespace screens {

class StatsLayer : public ui::ZVDropDownLayer {
  public:
    static StatsLayer* create();
    void customSetup() override;

    // The rows, as StatsObject entries in list order.
    static engine::Array* statRows();
};

}  // namespace screens
