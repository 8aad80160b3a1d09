#pragma once
// The panel that slides down from the top with a titled list frame, two
// chains and a back arrow: the base of the list screens and of the level-end
// and retry overlays. Subclasses fill it in `customSetup`; openers add it to
// a scene and call `showLayer`.

#include <string>
#include <string_view>

#include "ui/overlays/SlidingOverlay.h"
#include "ui/widgets/DelegateRef.h"

namespace engine {
class Menu;
}  // namespace engine

namespace ui {

class MenuItemSpriteExtra;
class ZVDropDownLayer;
class ZVListLayer;

class ZVDropDownLayerDelegate {
  public:
    virtual void dropDownLayerWillClose(ZVDropDownLayer* layer) {}

  protected:
    ~ZVDropDownLayerDelegate() = default;
};

inline constexpr float kDropDownListWidth = 356;
inline constexpr float kDropDownListHeight = 220;

class ZVDropDownLayer : public SlidingOverlay {
  public:
    static ZVDropDownLayer* create(std::string_view title, float listHeight = kDropDownListHeight);
    using SlidingOverlay::init;
    bool init(std::string_view title, float listHeight = kDropDownListHeight);

    void disableUI() override;
    void enableUI() override;

    bool getHideBackButton() const { return hideBackButton_; }
    // Before init: leave out the controller's back hint.
    void setHideBackButton(bool hide) { hideBackButton_ = hide; }
    ZVDropDownLayerDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(ZVDropDownLayerDelegate* d) { delegate_ = d; }
    ZVListLayer* getListLayer() const { return listLayer_; }
    engine::Menu* getBackMenu() const { return backMenu_; }
    MenuItemSpriteExtra* getBackButton() const { return backButton_; }
    // The chains hang from the top edge, tagged 0 (left) and 1 (right).
    int getChainCount() const;

  protected:
    void willHide() override;
    // The framed list panel of the given size, its lower-left corner at its
    // origin; screens put their list view in it.
    virtual ZVListLayer* createListLayer(std::string_view title, float width, float height);

  private:
    engine::Menu* backMenu_ = nullptr;  // children of the internal layer
    MenuItemSpriteExtra* backButton_ = nullptr;
    ZVListLayer* listLayer_ = nullptr;
    bool hideBackButton_ = false;
    DelegateRef<ZVDropDownLayerDelegate> delegate_;
};

}  // namespace ui
