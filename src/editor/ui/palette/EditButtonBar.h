#pragma once
// A list of buttons shown as pages of a fixed grid with page arrows. The
// button size follows the window width and the grid, so the grid fills the
// strip between the editor's side buttons. A node with tag 0 in the list is
// a page break.

#include <vector>

#include "engine/base/Object.h"
#include "engine/nodes/Node.h"

namespace engine {
class MenuItem;
}
namespace ui {
class ButtonPage;
class VorlScrollLayer;
}  // namespace ui

namespace editor {

class EditButtonBar : public engine::Node {
  public:
    static constexpr float kButtonSize = 40, kGap = 4, kSideSpace = 240, kStripHeight = 78;

    static EditButtonBar* create(const std::vector<engine::Node*>& items, engine::Vec2 position, int tab,
                                 bool recordsPlace, int buttonsPerRow, int rows);
    using engine::Node::init;
    bool init(const std::vector<engine::Node*>& items, engine::Vec2 position, int tab, bool recordsPlace,
              int buttonsPerRow, int rows);

    void loadFromItems(const std::vector<engine::Node*>& items, int buttonsPerRow, int rows, bool keepPage);
    void reloadItems(int buttonsPerRow, int rows);
    void goToPage(int page);
    int getPage() const;
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    void onLeft(engine::Object*);
    void onRight(engine::Object*);
    // The button scale for a window width and grid.
    static float scaleFor(float windowWidth, int buttonsPerRow, int rows);
    const std::vector<engine::Ref<engine::Node>>& getItems() const { return items_; }
    bool hasArrows() const { return arrows_ != nullptr; }

  private:
    engine::Vec2 position_;
    int tab_ = 0;
    bool recordsPlace_ = false;
    std::vector<engine::Ref<engine::Node>> items_;
    std::vector<engine::Ref<ui::ButtonPage>> pages_;
    ui::VorlScrollLayer* scroller_ = nullptr;  // child
    engine::Node* arrows_ = nullptr;           // child
};

}  // namespace editor
