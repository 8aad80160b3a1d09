#pragma once
// What the friend, request and message rows share: the striped row, one
// button menu rebuilt with the row, the action flow that asks, sends and
// shows the answer, and the small builders of their buttons and icon.

#include <functional>
#include <string>
#include <string_view>

#include "community/flow/ActionFlow.h"
#include "community/flow/TextButton.h"
#include "engine/nodes/Menu.h"
#include "online_screens/shared/StripedCell.h"

namespace online {
class ZVUserScore;
}
namespace ui {
class MenuItemSpriteExtra;
class MenuItemToggler;
}  // namespace ui

namespace community {

inline constexpr int kNewMarkTag = 100;

class SocialCell : public online_screens::StripedCell {
  public:
    ActionFlow* getFlow() const { return flow_.get(); }
    engine::Menu* getMenu() const { return menu_; }

  protected:
    SocialCell();
    // A new row of the given kind, set up at the given size (null if that fails).
    template <class Cell>
    static Cell* createRow(std::string_view identifier, float width, float height) {
        auto* cell = engine::createPlain<Cell>();
        if (!cell->init(identifier, width, height)) return nullptr;
        return cell;
    }
    // Empties the row for a new fill and makes its button menu.
    void clearRow();
    ui::MenuItemSpriteExtra* addTextButton(const std::string& caption, const TextButtonStyle& style,
                                           std::function<void(engine::Object*)> callback);
    // The delete "X" at 22 points from the right edge.
    ui::MenuItemSpriteExtra* addDeleteButton(float sizeMult, std::function<void(engine::Object*)> callback);
    // A button of a label whose left edge stands at `left`.
    ui::MenuItemSpriteExtra* addLabelButton(const std::string& text, const char* font, float width,
                                            float scale, engine::Vec2 leftMiddle,
                                            std::function<void(engine::Object*)> callback);
    ui::MenuItemToggler* addToggle(bool on, std::function<void(engine::Object*)> callback);
    // The player icon in the record's colours.
    void addIcon(online::ZVUserScore* score, engine::Vec2 at, float scale, bool glow);
    // A mark (tag 100) left-aligned `gap` right of the item's right edge.
    void addMark(const char* text, const char* font, engine::Color3B color, engine::Node* after, float gap);
    void hideMark();

    engine::Ref<ActionFlow> flow_;
    engine::Menu* menu_ = nullptr;  // child of the main layer
};

}  // namespace community
