#pragma once
// A grid of buttons over pages on the paged scroller, with a left and a right
// arrow; pages change only through the arrows and `goToPage`, and every
// change is told to the delegate. A button tagged -1 starts a new page and a
// button tagged -2 ends its row; both are left out (see ListButtonPage).

#include <vector>

#include "engine/nodes/Node.h"
#include "ui/bars/ListButtonPage.h"
#include "ui/scroll/VorlScrollLayer.h"
#include "ui/widgets/DelegateRef.h"

namespace ui {

class ListButtonBar;
class MenuItemSpriteExtra;

class ListButtonBarDelegate {
  public:
    virtual void listButtonBarSwitchedPage(ListButtonBar* bar, int page) {}

  protected:
    ~ListButtonBarDelegate() = default;
};

struct ListButtonBarSpec {
    ButtonGrid grid;  // the centre of the bar and its grid
    float arrowDistance = 0;
    int arrowNumber = 1;  // the picture "ZV_arrow_%02d_001.png"
};

class ListButtonBar : public engine::Node {
  public:
    static constexpr float kArrowScale = 0.8f;
    static constexpr float kArrowSizeMult = 1.5f;
    static constexpr float kDotsRise = 6;

    static ListButtonBar* create(const std::vector<engine::MenuItem*>& buttons,
                                 const ListButtonBarSpec& spec);
    using engine::Node::init;
    bool init(const std::vector<engine::MenuItem*>& buttons, const ListButtonBarSpec& spec);

    // The page shown, wrapped into 0..pages - 1.
    int getPage() const;
    // Jumps to page n (the scroller wraps it) and tells the delegate n as given.
    void goToPage(int page);
    void onLeft(engine::Object* sender);
    void onRight(engine::Object* sender);

    VorlScrollLayer* getScrollLayer() const { return scrollLayer_; }
    const std::vector<engine::Ref<ListButtonPage>>& getPages() const { return pages_; }
    MenuItemSpriteExtra* getLeftArrow() const { return left_; }
    MenuItemSpriteExtra* getRightArrow() const { return right_; }
    ListButtonBarDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(ListButtonBarDelegate* d) { delegate_ = d; }

  private:
    VorlScrollLayer* scrollLayer_ = nullptr;  // children
    MenuItemSpriteExtra* left_ = nullptr;
    MenuItemSpriteExtra* right_ = nullptr;
    std::vector<engine::Ref<ListButtonPage>> pages_;
    DelegateRef<ListButtonBarDelegate> delegate_;
};

}  // namespace ui
