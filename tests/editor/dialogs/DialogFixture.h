#pragma once
// Dialog tests: the editor interface over the stand-in layer, with the
// dialog opener installed, and helpers to find the open dialog and read an
// object's keys out of the saved level string.

#include <map>
#include <string>

#include "../ui/EditorUIFixture.h"
#include "editor/dialogs/DialogOpener.h"
#include "editor/dialogs/common/DialogPopup.h"
#include "objects/kinds/EffectGameObject.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/input/TextInputNode.h"

namespace dialogtest {

using objects::EffectGameObject;

class DialogTest : public editoruitest::EditorUITest {
  protected:
    void SetUp() override {
        EditorUITest::SetUp();
        editor::dialogs::DialogOpener::install();
        openEditor();
    }
    void TearDown() override {
        editor::EditorDialogs::set(nullptr);
        EditorUITest::TearDown();
    }
    EffectGameObject* trigger(int id, float x = 100) {
        return static_cast<EffectGameObject*>(layer_->createObject(id, {x, 200}, true));
    }
    // The dialog the editor's edit button opens on the selection.
    template <class Dialog>
    Dialog* pressEdit() {
        ui_->updateButtons();
        ui_->controls().editObject->activate();
        return openDialog<Dialog>();
    }
    template <class Dialog>
    Dialog* openDialog() {
        Dialog* found = nullptr;
        for (engine::Node* child : scene_->getChildren())
            if (auto* d = dynamic_cast<Dialog*>(child)) found = d;
        return found;
    }
    // The keys of the object's entry in the saved level string.
    std::map<int, std::string> savedKeys(const objects::GameObject* object) {
        std::string level = layer_->getLevelString();
        std::string own = const_cast<objects::GameObject*>(object)->getSaveString();
        EXPECT_NE(level.find(own), std::string::npos);
        std::map<int, std::string> keys;
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start <= own.size()) {
            std::size_t end = own.find(',', start);
            if (end == std::string::npos) end = own.size();
            parts.push_back(own.substr(start, end - start));
            start = end + 1;
        }
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) keys[std::stoi(parts[i])] = parts[i + 1];
        return keys;
    }
    static void type(ui::TextInputNode* field, const std::string& text) { field->setString(text); }
};

}  // namespace dialogtest
