#pragma once
// One icon kind of the garage: its items on a paged grid of 12 x 3, a frame
// over the chosen one, and for trails the glow check box. Touches go to the
// garage's handler for the kind; the frame moves only when the garage says
// the item was unlocked.

#include <functional>
#include <vector>

#include "engine/nodes/Layer.h"
#include "screens/garage/GarageKinds.h"
#include "ui/bars/ListButtonBar.h"

namespace engine {
class Sprite;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
}  // namespace ui

namespace screens {

class ZVGarageLayer;

class GaragePage : public engine::Layer, public ui::ListButtonBarDelegate {
  public:
    using Selector = std::function<void(ui::MenuItemSpriteExtra* item)>;

    static GaragePage* create(state::IconType type, ZVGarageLayer* garage, Selector selector);
    using engine::Layer::init;
    bool init(state::IconType type, ZVGarageLayer* garage, Selector selector);

    void onSelect(ui::MenuItemSpriteExtra* item);
    void updateSelect(ui::MenuItemSpriteExtra* item);
    void listButtonBarSwitchedPage(ui::ListButtonBar* bar, int page) override;
    void onGlow(engine::Object* sender);

    // The picture of icon `id` of a kind as the garage shows it, unlocked.
    static engine::Node* itemPicture(const GarageKind& kind, int id);

    state::IconType getIconType() const { return type_; }
    ui::ListButtonBar* getBar() const { return bar_; }
    // The items in id order; locked cubes without an item are left out.
    const std::vector<ui::MenuItemSpriteExtra*>& getItems() const { return items_; }
    ui::MenuItemSpriteExtra* itemForId(int id) const;
    engine::Sprite* getSelectFrame() const { return selectFrame_; }
    ui::MenuItemSpriteExtra* getSelectedItem() const { return selectedItem_; }
    ui::MenuItemToggler* getGlowToggle() const { return glowToggle_; }
    int getItemsPerPage() const { return itemsPerPage_; }

  private:
    engine::Weak<ZVGarageLayer> garage_;
    Selector selector_;
    state::IconType type_ = state::IconType::Cube;
    int itemsPerPage_ = 0;  // the items on one page of the bar
    // Children of this page (the items inside the bar).
    engine::Sprite* selectFrame_ = nullptr;
    ui::ListButtonBar* bar_ = nullptr;
    std::vector<ui::MenuItemSpriteExtra*> items_;
    ui::MenuItemSpriteExtra* selectedItem_ = nullptr;
    ui::MenuItemToggler* glowToggle_ = nullptr;
};

}  // namespace screens
