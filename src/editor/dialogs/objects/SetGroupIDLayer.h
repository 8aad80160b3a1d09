#pragma once
// The editor's group dialog, for objects of any kind: the groups an object
// belongs to (a button per id, pressed to take it out), the two editor
// layers, the z order and z layer, the dont-fade and group-parent flags (a
// teleport portal's smooth ease instead), and the attribute clipboard.
// A removal happens on the next frame, so a button never goes while its own
// press is running.

#include "editor/dialogs/common/DialogPopup.h"
#include "editor/dialogs/common/EditedTargets.h"
#include "objects/core/ObjectFields.h"

namespace objects {
class TeleportPortalObject;
}

namespace editor::dialogs {

class SetGroupIDLayer : public DialogPopup {
  public:
    static constexpr int kMixedLayer = -1;
    static constexpr int kMixedZOrder = -1000;
    static constexpr int kMaxZOrder = objects::ObjectLook::kMaxCustomObjectZ;
    static constexpr int kMaxShownGroups = 20;

    static SetGroupIDLayer* create(objects::GameObject* single,
                                   const std::vector<objects::GameObject*>& list);
    bool init(objects::GameObject* single, const std::vector<objects::GameObject*>& list);

    int getNextFreeGroupID() const { return nextFreeGroupID_; }
    void setNextFreeGroupID(int id) { nextFreeGroupID_ = id; }
    int getGroupToAdd() const { return groupToAdd_; }
    int getZOrder() const { return zOrder_; }
    int getZLayer() const { return zLayer_; }
    int getEditorLayer(int which) const { return which == 2 ? editorLayer2_ : editorLayer_; }
    ui::TextInputNode* getGroupField() const { return groupField_; }
    const std::vector<ui::MenuItemSpriteExtra*>& getGroupButtons() const { return groupButtons_; }

    void stepGroupToAdd(int direction);
    void onNextFree();
    void onAddGroup();
    void onRemoveGroup(int id);
    void stepEditorLayer(int which, int direction);
    void stepZOrder(int direction);
    void chooseZLayer(int layer);
    void pressDontFade();
    void pressGroupParent();
    void onCopy();
    void onPaste();
    ui::MenuItemSpriteExtra* getCopyButton() const { return copyButton_; }
    ui::MenuItemSpriteExtra* getPasteButton() const { return pasteButton_; }
    bool editsPortal() const { return portal_ != nullptr; }

  protected:
    void fieldTyped(ui::TextInputNode* field, const std::string& text) override;
    void dialogClosing() override;

  private:
    void determineStartValues();
    void refreshLabels();
    void updateGroupIDButtons();
    void writeGroupField();
    void refreshAll();

    EditedTargets<objects::GameObject> targets_;
    int nextFreeGroupID_ = 0;
    int groupToAdd_ = 0;
    int editorLayer_ = 0, editorLayer2_ = 0;
    int zOrder_ = kMixedZOrder;
    int zLayer_ = kMixedLayer;
    bool dontFade_ = false, groupParent_ = false;
    bool removalPending_ = false;
    int groupToRemove_ = 0;
    ui::TextInputNode* groupField_ = nullptr;  // children
    engine::LabelBMFont* layerLabel_ = nullptr;
    engine::LabelBMFont* layer2Label_ = nullptr;
    engine::LabelBMFont* zOrderLabel_ = nullptr;
    ui::MenuItemToggler* dontFadeBox_ = nullptr;
    ui::MenuItemToggler* parentBox_ = nullptr;
    std::vector<ui::MenuItemSpriteExtra*> groupButtons_;
    std::vector<std::pair<int, ui::MenuItemSpriteExtra*>> zLayerButtons_;
    ui::MenuItemSpriteExtra* copyButton_ = nullptr;
    ui::MenuItemSpriteExtra* pasteButton_ = nullptr;
    objects::TeleportPortalObject* portal_ = nullptr;  // the single object, when it is a teleport portal
};

}  // namespace editor::dialogs
