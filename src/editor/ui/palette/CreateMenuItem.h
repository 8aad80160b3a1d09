#pragma once
// A palette button: the object key it creates (negative for a custom
// object), the page and tab that hold it, and the previewed frame.

#include <string>

#include "ui/buttons/MenuItemSpriteExtra.h"

namespace editor {

class CreateMenuItem : public ui::MenuItemSpriteExtra {
  public:
    static CreateMenuItem* create(engine::Node* normal, engine::Node* selectedImage, Callback callback);

    const std::string& getObjectFrame() const { return objectFrame_; }
    void setObjectFrame(std::string frame) { objectFrame_ = std::move(frame); }
    int getObjectKey() const { return objectKey_; }
    void setObjectKey(int key) { objectKey_ = key; }
    int getPage() const { return page_; }
    void setPage(int page) { page_ = page; }
    int getTab() const { return tab_; }
    void setTab(int tab) { tab_ = tab; }

  private:
    int objectKey_ = 0;
    int page_ = 0;
    int tab_ = 0;
    std::string objectFrame_;
};

}  // namespace editor
