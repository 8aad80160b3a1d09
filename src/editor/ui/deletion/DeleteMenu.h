#pragma once
// The delete mode's panel: delete the selection, every start position or
// every object of the selected id, and the four buttons of the delete
// filter (none, details, static, one id) with an info button. The filter
// lives in two game variables; the panel shows it on its button faces and,
// for the one-id filter, with the id's picture.

#include <functional>

#include "engine/base/Types.h"

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine
namespace objects {
class GameObject;
}
namespace ui {
class MenuItemSpriteExtra;
}

namespace editor {

class DeleteMenu {
  public:
    struct Actions {
        std::function<void()> deleteSelected, deleteStartPositions, deleteSelectedType;
    };
    // What the buttons depend on: the single selected object, and whether a list is selected.
    struct Selection {
        objects::GameObject* single = nullptr;
        bool list = false;
    };

    // Builds the panel on `parent`; `bottom` is the screen's bottom edge, `barHeight` the tool bar's.
    void setupDeleteMenu(engine::Node* parent, const Actions& actions, float bottom, float barHeight);
    // Shown exactly in delete mode; the buttons follow the filter and the selection.
    void update(bool shown, Selection selection);
    void updateDeleteButtons(Selection selection);
    // A filter button's tag: 0 none, 1 details, 2 static, 3 the selected object's id.
    void onUpdateDeleteFilter(int tag, Selection selection);
    static void onDeleteInfo();

    engine::Menu* menu() const { return menu_; }
    ui::MenuItemSpriteExtra* filterButton(int tag) const { return filters_[tag]; }
    ui::MenuItemSpriteExtra* deleteSelectedButton() const { return deleteSelected_; }
    ui::MenuItemSpriteExtra* deleteTypeButton() const { return deleteType_; }
    ui::MenuItemSpriteExtra* deleteStartPositionsButton() const { return deleteStartPos_; }
    engine::Sprite* customIcon() const { return customIcon_; }
    engine::Sprite* typeIcon() const { return typeIcon_; }

  private:
    engine::Menu* menu_ = nullptr;  // a child of the editor interface
    ui::MenuItemSpriteExtra* deleteSelected_ = nullptr;
    ui::MenuItemSpriteExtra* deleteStartPos_ = nullptr;
    ui::MenuItemSpriteExtra* deleteType_ = nullptr;
    ui::MenuItemSpriteExtra* filters_[4] = {};
    engine::Sprite* customIcon_ = nullptr;
    engine::Sprite* typeIcon_ = nullptr;
    Selection last_;
};

}  // namespace editor
