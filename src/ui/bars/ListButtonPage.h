#pragma once
// One page of a paged button grid: columns x rows slots centred on a point.
// A button tagged -2 ends its row and is itself left out.

#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace ui {

inline constexpr int kNewPageTag = -1;  // starts a new page of a button bar
inline constexpr int kEndRowTag = -2;   // ends the row inside a page

struct ButtonGrid {
    engine::Vec2 centre;
    int columns = 1;
    int rows = 1;
    float gapX = 0;
    float gapY = 0;
    float size = 0;
};

class ListButtonPage : public engine::Layer {
  public:
    static ListButtonPage* create(const std::vector<engine::MenuItem*>& buttons, const ButtonGrid& grid);
    using engine::Layer::init;
    bool init(const std::vector<engine::MenuItem*>& buttons, const ButtonGrid& grid);
    // The world position of slot n.
    static engine::Vec2 slotPosition(int n, const ButtonGrid& grid);
    // Splits buttons into pages of at most columns x rows; a button tagged -1
    // opens a new page and is left out.
    static std::vector<std::vector<engine::MenuItem*>> splitIntoPages(
        const std::vector<engine::MenuItem*>& buttons, int perPage);
    engine::Menu* getMenu() const { return menu_; }

  private:
    engine::Menu* menu_ = nullptr;  // child
};

}  // namespace ui
