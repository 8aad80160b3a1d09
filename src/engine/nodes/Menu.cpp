/*
 * Turns touches into item activations. A menu registers as a targeted delegate, follows one touch
 * from `touchBegan` to its end or cancel, and moves the highlight as the finger passes over items.
 * Items hold their own state: `selected` and `unselected` switch the highlight, `activate` runs
 * the callback, and the sprite item picks the image to show after each change. The align methods
 * lay items out around the menu's origin, which `init` puts at the window's centre.
 */
#include "engine/nodes/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace engine {

// --- MenuItem --------------------------------------------------------------------

MenuItem* MenuItem::create(Callback callback) {
    return engine::create<MenuItem>(std::move(callback));
}

bool MenuItem::init(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Ref<MenuItem> hold(this);  // the callback may remove the item, its menu or its popup
    // Runs a copy, so the callback may replace `callback_` while it is executing.
    Callback callback = callback_;
    callback(this);
}

Rect MenuItem::rect() const {
    // Scale counts, rotation does not. Position (100, 50), anchor (20, 10) in points, content 40 x
    // 20 and scale 2 give the corner (100 - 40, 50 - 20) = (60, 30) and the size 80 x 40.
    Vec2 p = getPosition();
    Vec2 a = getAnchorPointInPoints();
    return Rect(p.x - a.x * getScaleX(), p.y - a.y * getScaleY(), getContentSize().width * getScaleX(),
                getContentSize().height * getScaleY());
}

// --- MenuItemSprite ----------------------------------------------------------------

namespace {
constexpr int kNormalTag = 0x4e31, kSelectedTag = 0x4e32, kDisabledTag = 0x4e33;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selectedImage, Callback callback) {
    return create(normal, selectedImage, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selectedImage, Node* disabled, Callback callback) {
    return engine::create<MenuItemSprite>(normal, selectedImage, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selectedImage, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selectedImage);
    setDisabledImage(disabled);
    if (normal_) setContentSize(normal_->getContentSize());
    return true;
}

// `slot` is a reference to one of the three image members, so this updates the member itself. The
// members are plain pointers; the child list is what keeps the images alive. A null image just
// empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image, 0, tag);
        // Puts the image's lower-left corner on the item's, so that the two cover the same area.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_image_, image, kSelectedTag);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal image is the fallback: a disabled item without a disabled image shows it, even
    // when selected, and so does a selected item without a selected image.
    Node* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selected_image_)
        shown = selected_image_;
    for (Node* n : {normal_, selected_image_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- Menu -------------------------------------------------------------------------------

Menu* Menu::create() {
    return engine::create<Menu>();
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    Size win = Director::get()->getWinSize();
    // The layer ignores its anchor for position, so this point becomes the menu's local (0, 0). In
    // a 960 x 640 window it is (480, 320), and an item at (0, 0) sits in the middle.
    setPosition(win.width / 2, win.height / 2);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::get()->getTouchDispatcher().addTargetedDelegate(this, getTouchPriority(), true);
}

bool Menu::canTakeTouches() const {
    if (!enabled_ || !isVisible()) return false;
    // A node's own flag says nothing about its ancestors, so the whole chain is checked.
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    // Children are sorted in drawing order; going backwards meets the one drawn last, and so on
    // top, first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // In the item's own space its scale and rotation are already undone, so the plain content
        // size is the right limit. The edges count as inside.
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        Size s = item->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // While one touch is tracked a second finger is refused, so two items cannot be pressed at
    // once.
    if (tracking_ || !canTakeTouches()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    tracking_ = true;
    trackedTouch_ = touch->getID();
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouch_) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (MenuItem* old = selectedItem_.get()) old->unselected();
    // Becomes null when the finger is over no item. Tracking goes on, so sliding back highlights
    // an item again.
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouch_) return;
    // All tracking state is reset before the callback runs, so the callback finds the menu ready
    // for a new touch.
    tracking_ = false;
    trackedTouch_ = -1;
    Ref<MenuItem> item = selectedItem_.get();
    selectedItem_ = nullptr;
    // The item may have left this menu during the touch; then it is not activated. A release over
    // no item does nothing either.
    if (item && item->getParent() == this) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouch_) return;
    tracking_ = false;
    trackedTouch_ = -1;
    // Removes the highlight without activating.
    if (MenuItem* item = selectedItem_.get()) item->unselected();
    selectedItem_ = nullptr;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at minus one padding because the loop adds one per item, though gaps lie only between
    // items. Two items 40 high with padding 10 give -10 + 50 + 50 = 90; their centres land at 45 -
    // 20 = 25 and -5 - 20 = -25. This relies on centred anchors, which `MenuItem::init` sets.
    float height = -padding;
    for (const auto& child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (const auto& child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (const auto& child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    // Runs left to right, where the vertical version runs top to bottom. Widths 100 and 60 with
    // padding 20 give a total of 180, so x starts at -90 and the centres land at -40 and 60.
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
