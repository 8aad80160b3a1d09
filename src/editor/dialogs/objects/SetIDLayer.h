#pragma once
// Steps the id that tells a level's coins apart.

#include "editor/dialogs/common/DialogPopup.h"

namespace objects {
class GameObject;
}

namespace editor::dialogs {

class SetIDLayer : public DialogPopup {
  public:
    static SetIDLayer* create(objects::GameObject* coin);
    bool init(objects::GameObject* coin);

    void onUp();
    void onDown();
    engine::LabelBMFont* getIDLabel() const { return idLabel_; }

  private:
    void showID();

    objects::GameObject* coin_ = nullptr;     // not retained: the editor owns it while the dialog shows
    engine::LabelBMFont* idLabel_ = nullptr;  // child
};

}  // namespace editor::dialogs
