#pragma once
// Menus and their items: a menu claims a touch that begins on one of its
// visible, enabled items, highlights the item under the finger, and activates
// the item on release. A hidden menu, or one with a hidden ancestor, takes nothing.

#include <functional>
#include <initializer_list>

#include "engine/nodes/Layer.h"

namespace engine {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Object* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    using Node::init;
    bool init(Callback callback = nullptr);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The touchable rectangle in the menu's space.
    virtual Rect rect() const;

  protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item shown by a normal image, with optional selected and disabled images.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selectedImage, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selectedImage, Node* disabled, Callback callback);
    bool init(Node* normal, Node* selectedImage, Node* disabled, Callback callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_image_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

  protected:
    void updateImagesVisibility();
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* normal_ = nullptr;  // children of this item
    Node* selected_image_ = nullptr;
    Node* disabled_ = nullptr;
};

class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }

  protected:
    // The topmost visible, enabled item under the touch.
    MenuItem* itemForTouch(const Touch* touch) const;
    bool canTakeTouches() const;

    Weak<MenuItem> selectedItem_;  // a child while tracking
    bool tracking_ = false;
    int trackedTouch_ = -1;
    bool enabled_ = true;
};

}  // namespace engine
