#pragma once
// The build palette: one paged bar per tab (twelve fixed tabs and the
// custom objects), the row of tab toggles, and the selected object key.

#include <string>
#include <vector>

#include "editor/ui/palette/CreateMenuItem.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace engine {
class Menu;
class Node;
}  // namespace engine
namespace ui {
class MenuItemToggler;
}

namespace editor {

class CreateMenuItem;
class EditButtonBar;
class EditorUI;

class BuildPalette {
  public:
    static constexpr int kMinButtonsPerRow = 6, kMinRows = 2;
    static constexpr int kMaxCustomObjects = 50;
    static constexpr int kMaxCustomObjectSize = 100;

    explicit BuildPalette(EditorUI& ui) : ui_(ui) {}
    void setup(engine::Vec2 anchor);

    int selectedKey() const { return selectedKey_; }
    void setSelectedKey(int key) { selectedKey_ = key; }
    int currentTab() const { return currentTab_; }
    void selectBuildTab(int tab);
    // A tab toggle's press: the tab its tag numbers.
    void onSelectBuildTab(engine::Object* sender);
    void onCreateButton(CreateMenuItem* button);
    void updateCreateMenu(bool revealSelected);
    void recreateButtonTabs();
    EditButtonBar* bar(int tab) const { return bars_.at(static_cast<std::size_t>(tab)); }
    EditButtonBar* currentBar() const { return currentBar_; }
    const std::vector<engine::Ref<CreateMenuItem>>& objectButtons() const { return objectButtons_; }
    const std::vector<engine::Ref<CreateMenuItem>>& customButtons() const { return customButtons_; }
    ui::MenuItemToggler* tabToggle(int tab) const { return toggles_.at(static_cast<std::size_t>(tab)); }
    static int buttonsPerRow();
    static int rows();

    // --- custom objects ------------------------------------------------------
    std::vector<engine::Node*> createCustomItems();
    // A button previewing a copy string; the level is left alone.
    CreateMenuItem* menuItemFromObjectString(const std::string& copyString, int key);
    void reloadCustomItems();
    void onNewCustomItem();
    void onDeleteCustomItem();
    // The selected custom object swaps places with its neighbour before or after it.
    void orderUpCustomItem() { reorderCustomItem(true); }
    void orderDownCustomItem() { reorderCustomItem(false); }
    // A button's look: bright when it can be chosen, dimmed while it is the chosen one.
    void enableButton(CreateMenuItem* button) { setButtonLook(button, true); }
    void disableButton(CreateMenuItem* button) { setButtonLook(button, false); }

  private:
    CreateMenuItem* getCreateBtn(int key, int background);
    // A tool button of the custom tab on the face of `background`.
    CreateMenuItem* getCreateMenuItemButton(const char* frame, int background,
                                            void (BuildPalette::*action)());
    void setButtonLook(CreateMenuItem* button, bool enabled);
    void reorderCustomItem(bool up);

    EditorUI& ui_;
    int selectedKey_ = 0;
    int currentTab_ = -1;
    engine::Vec2 anchor_;
    std::vector<EditButtonBar*> bars_;  // children of the editor interface
    EditButtonBar* currentBar_ = nullptr;
    engine::Menu* tabMenu_ = nullptr;
    std::vector<ui::MenuItemToggler*> toggles_;
    std::vector<engine::Ref<CreateMenuItem>> objectButtons_;
    std::vector<engine::Ref<CreateMenuItem>> customButtons_;
    std::vector<engine::Ref<CreateMenuItem>> toolButtons_;
};

}  // namespace editor
