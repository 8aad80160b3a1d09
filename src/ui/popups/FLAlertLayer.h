#pragma once
// The modal alert and base of every popup: a dimmed full-screen layer with a
// framed panel, a title, a marked-up message (optionally in a scrolling view)
// and one or two buttons. It reports the pressed button to its delegate and
// removes itself.
//
// The modal rule: init raises the dispatcher's force flag and moves the target
// priority two steps up the order; the popup registers just above it and
// swallows every touch, handing touches on its buttons to its own menu; the
// destructor gives the two steps back while the flag is still set. So only
// the newest popup and the widgets inside it receive touches. Every popup
// also takes the keys and the back key while it is open, so no key reaches
// the screen beneath it (Escape and the controller's B act as its back key).

#include <string>
#include <string_view>

#include "engine/render/LayerColor.h"
#include "ui/popups/FLAlertLayerProtocol.h"
#include "ui/popups/ModalRule.h"
#include "ui/widgets/DelegateRef.h"

namespace engine {
class Menu;
}

namespace ui {

class ButtonSprite;
class ScrollingLayer;

inline constexpr int kAlertFallbackPrio = -501;  // registration while the force flag is clear
inline constexpr float kDefaultAlertWidth = 250;
inline constexpr uint8_t kPopupDimOpacity = 150;

class FLAlertLayer : public engine::LayerColor {
  public:
    FLAlertLayer() = default;
    ~FLAlertLayer() override;

    static FLAlertLayer* create(FLAlertLayerProtocol* delegate, std::string_view title,
                                std::string_view message, const char* button1, const char* button2,
                                float width, bool scrolling, float height);
    static FLAlertLayer* create(FLAlertLayerProtocol* delegate, std::string_view title,
                                std::string_view message, const char* button1, const char* button2,
                                float width);
    static FLAlertLayer* create(FLAlertLayerProtocol* delegate, std::string_view title,
                                std::string_view message, const char* button1, const char* button2);
    using engine::LayerColor::init;
    bool init(FLAlertLayerProtocol* delegate, std::string_view title, std::string_view message,
              const char* button1, const char* button2, float width, bool scrolling, float height);

    // Adds the alert to its target scene (or on top of the running scene) and pops it in.
    virtual void show();
    void onBtn1(engine::Object* sender);
    void onBtn2(engine::Object* sender);

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void keyBackClicked() override;
    void keyDown(int key) override;

    FLAlertLayerProtocol* getPParent() const { return pParent_.get(); }
    void setPParent(FLAlertLayerProtocol* delegate) { pParent_ = delegate; }
    engine::Node* getTargetScene() const { return targetScene_.get(); }
    void setTargetScene(engine::Node* scene) { targetScene_ = scene; }
    bool getReverseKeyBack() const { return reverseKeyBack_; }
    void setReverseKeyBack(bool reverse) { reverseKeyBack_ = reverse; }
    engine::Layer* getInternalLayer() const { return internalLayer_; }
    int getZValue() const { return zValue_; }
    void setZValue(int z) { zValue_ = z; }
    bool getShowInstant() const { return showInstant_; }
    void setShowInstant(bool instant) { showInstant_ = instant; }
    ButtonSprite* getBtn1() const { return btn1_; }
    void setBtn1(ButtonSprite* b) { btn1_ = b; }
    ButtonSprite* getBtn2() const { return btn2_; }
    void setBtn2(ButtonSprite* b) { btn2_ = b; }
    engine::Menu* getButtonMenu() const { return buttonMenu_; }
    ScrollingLayer* getScrollingLayer() const { return scrollingLayer_; }

  protected:
    // The first steps of every popup's init: the dim layer, the raised
    // priority, touch, back key and keys, the internal layer and the button
    // menu. False when the colour layer cannot be made.
    bool initPopupBase(uint8_t dimOpacity);
    void pressButton(bool button2);
    void finishTouch(engine::Touch* touch, bool cancelled);

    engine::Menu* buttonMenu_ = nullptr;  // nodes below are children of the alert
    int menuTouchId_ = -1;
    DelegateRef<FLAlertLayerProtocol> pParent_;
    engine::Weak<engine::Node> targetScene_;
    bool reverseKeyBack_ = false;
    engine::Layer* internalLayer_ = nullptr;
    int zValue_ = 0;
    bool showInstant_ = false;
    ButtonSprite* btn1_ = nullptr;
    ButtonSprite* btn2_ = nullptr;
    ScrollingLayer* scrollingLayer_ = nullptr;
    int scrollTouchId_ = -1;
    bool scrollMode_ = false;
    bool singleButton_ = false;
    bool prioRaised_ = false;
};

}  // namespace ui
