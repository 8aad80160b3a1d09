#pragma once
// The still picture behind the main menu when no background run is linked
// in: the first background and the ground in the menu's blue.

#include "engine/nodes/Layer.h"

namespace screens {

class MenuBackdrop : public engine::Layer {
  public:
    static MenuBackdrop* create();
    bool init() override;
};

}  // namespace screens
