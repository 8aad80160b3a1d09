#pragma once
// One page of the editor's paged palette: buttons in rows of a fixed count
// with a gap of 4, centred on a point horizontally and hanging down from it.

#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace ui {

class ButtonPage : public engine::Layer {
  public:
    static constexpr float kGap = 4;

    static ButtonPage* create(const std::vector<engine::MenuItem*>& buttons, engine::Vec2 topCentre,
                              int perRow, float buttonSize);
    using engine::Layer::init;
    bool init(const std::vector<engine::MenuItem*>& buttons, engine::Vec2 topCentre, int perRow,
              float buttonSize);
    // Where button i goes, in world space.
    static engine::Vec2 slotPosition(int i, engine::Vec2 topCentre, int perRow, float buttonSize);
    engine::Menu* getMenu() const { return menu_; }

  private:
    engine::Menu* menu_ = nullptr;  // child
};

}  // namespace ui
