/*
 * Builds a modal alert from a panel, a title, a message and one or two buttons, and runs it until
 * a button or key closes it. initPopupBase sets up the layer, the input and the empty menu; init
 * fills in the alert, and show puts it in a scene. The layer claims every touch itself and hands
 * it to the menu or the scrolling message, remembering the finger by its id. Buttons and keys that
 * close the alert meet in pressButton, which tells the delegate before removing the popup.
 */
#include "ui/popups/FLAlertLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/ScrollingLayer.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/Sprites.h"
#include "ui/widgets/UiServices.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr float kMessageMargin = 60;  // the message is this much narrower than the panel
constexpr float kScrollMessageMargin = 75;
constexpr float kScrollMessageScale = 0.8f;
constexpr float kPanelPadding = 120;  // panel height above the message's text height
constexpr float kMinPanelHeight = 140;
constexpr float kTitleInset = 15;
constexpr float kTitleScale = 0.9f;
constexpr float kButtonRowY = 30;
constexpr float kMaxButtonSpacing = 15;
constexpr float kButtonWidth = 90;
constexpr float kLineSpace = 20;
constexpr float kControllerHintX = 116;
const engine::Rect kPanelSlice{0, 0, 94, 94};
constexpr engine::Size kScrollView{370, 180};
constexpr float kScrollMax = 145;
constexpr Vec2 kScrollStart{0, -60};
constexpr float kScrollTextInset = 10;  // the first line's top below the view's top edge
constexpr float kPopInSeconds = 0.5f;
constexpr float kPopInPeriod = 0.6f;
constexpr float kPopInFromScale = 0.1f;
constexpr float kFadeInSeconds = 0.14f;
}  // namespace

FLAlertLayer::~FLAlertLayer() {
    // Only a popup that took the two steps gives them back.
    if (prioRaised_) engine::Director::get()->getTouchDispatcher().decrementForcePrio(kModalPrioSteps);
}

FLAlertLayer* FLAlertLayer::create(FLAlertLayerProtocol* delegate, std::string_view title,
                                   std::string_view message, const char* button1, const char* button2,
                                   float width, bool scrolling, float height) {
    return engine::create<FLAlertLayer>(delegate, title, message, button1, button2, width, scrolling, height);
}

FLAlertLayer* FLAlertLayer::create(FLAlertLayerProtocol* delegate, std::string_view title,
                                   std::string_view message, const char* button1, const char* button2,
                                   float width) {
    // The height of 0 is never used: without scrolling, init works out the panel's height from the
    // message.
    return create(delegate, title, message, button1, button2, width, false, 0);
}

FLAlertLayer* FLAlertLayer::create(FLAlertLayerProtocol* delegate, std::string_view title,
                                   std::string_view message, const char* button1, const char* button2) {
    return create(delegate, title, message, button1, button2, kDefaultAlertWidth);
}

bool FLAlertLayer::initPopupBase(uint8_t dimOpacity) {
    if (!LayerColor::init({0, 0, 0, dimOpacity})) return false;
    // Raised only once the colour layer exists, and recorded right after, so a popup that failed
    // above has nothing for the destructor to give back.
    engine::Director::get()->getTouchDispatcher().incrementForcePrio(kModalPrioSteps);
    prioRaised_ = true;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    internalLayer_ = engine::Layer::create();
    addChild(internalLayer_);
    // The menu has no parent yet; init adds it to the internal layer once the panel is in place.
    buttonMenu_ = engine::Menu::create();
    // An id of -1 means that no finger belongs to the menu.
    menuTouchId_ = -1;
    return true;
}

bool FLAlertLayer::init(FLAlertLayerProtocol* delegate, std::string_view title, std::string_view message,
                        const char* button1, const char* button2, float width, bool scrolling, float height) {
    if (!initPopupBase(kPopupDimOpacity)) return false;
    scrollMode_ = scrolling;
    reverseKeyBack_ = false;
    pParent_ = delegate;
    engine::Size win = engine::Director::get()->getWinSize();
    Vec2 centre(win.width / 2, win.height / 2);

    TextArea* text = nullptr;
    float panelHeight = height;
    // A fixed message is created before the panel because the panel's height depends on it. A text
    // 40 high gives 40 + 120 = 160, while one 10 high gives 130 and is raised to the minimum of
    // 140. The height argument counts only for a scrolling alert.
    if (!scrolling) {
        text = TextArea::create(message, "chatFont.fnt", 1.0f, width - kMessageMargin, {0.5f, 0.5f},
                                kLineSpace, false);
        internalLayer_->addChild(text, 3);
        panelHeight = std::max(static_cast<float>(text->getTextHeight()) + kPanelPadding, kMinPanelHeight);
    }
    // The panel's lower edge, from which the title, the fixed message and the buttons are placed.
    // In a window 320 high a panel of 160 starts at 80, so the title's top is at 80 + 160 - 15 =
    // 225 and the button row at 110.
    float y0 = (win.height - panelHeight) / 2;

    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("square01_001.png", kPanelSlice);
    panel->setContentSize({width, panelHeight});
    panel->setPosition(centre);
    internalLayer_->addChild(panel, 1);

    engine::LabelBMFont* titleLabel = engine::LabelBMFont::create(title, "goldFont.fnt");
    titleLabel->setAnchorPoint({0.5f, 1});
    titleLabel->setPosition(centre.x, y0 + panelHeight - kTitleInset);
    titleLabel->setScale(kTitleScale);
    internalLayer_->addChild(titleLabel, 3);

    if (!scrolling) {
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(centre.x, y0 + panelHeight / 2 + 5);
    } else {
        // The wrap width is divided by the scale because the text is shrunk afterwards. A panel
        // 420 wide wraps at (420 - 75) / 0.8 = 431.25, which takes up 345 on the panel.
        text = TextArea::create(message, "chatFont.fnt", 1.0f,
                                (width - kScrollMessageMargin) / kScrollMessageScale, {0.5f, 1}, kLineSpace,
                                false);
        // The message hangs from the top of the view at the start offset,
        // so a short one is not left at the bottom under an empty band and
        // a long one begins with its first line and scrolls up from there.
        text->setAnchorPoint({0.5f, 1});
        text->setScale(kScrollMessageScale);
        // The text's top is put at centre + 90 + 60 - 10 = centre + 140. The start offset of -60
        // lowers it to centre + 80, which is 10 below the view's top edge at centre + 90.
        text->setPosition(centre.x, centre.y + kScrollView.height / 2 - kScrollStart.y - kScrollTextInset);
        scrollingLayer_ = ScrollingLayer::create(kScrollView, centre, kScrollMax);
        internalLayer_->addChild(scrollingLayer_, 10);
        scrollingLayer_->setScaleParent(internalLayer_);
        scrollingLayer_->getInternalLayer()->addChild(text);
        scrollingLayer_->setStartOffset(kScrollStart);
    }

    internalLayer_->addChild(buttonMenu_, 2);
    // The first button is made even when its text is null, so btn1_ is set on every finished
    // alert. keyDown relies on that to tell an alert from another popup built on the same base.
    btn1_ = ButtonSprite::create(button1 ? button1 : "", static_cast<int>(kButtonWidth), 0, 1.0f, false);
    auto* item1 = MenuItemSpriteExtra::create(btn1_, nullptr, [this](engine::Object* s) { onBtn1(s); });
    buttonMenu_->addChild(item1);
    if (button2) {
        btn2_ = ButtonSprite::create(button2, static_cast<int>(kButtonWidth), 0, 1.0f, false);
        buttonMenu_->addChild(
            MenuItemSpriteExtra::create(btn2_, nullptr, [this](engine::Object* s) { onBtn2(s); }));
        // Padding is half the width left over, capped at 15. Two buttons of 100 on a panel of 300
        // leave 100, so 50 is cut to 15; on a panel of 220 they leave 20 and get 10.
        float spare = width - btn1_->getContentSize().width - btn2_->getContentSize().width;
        buttonMenu_->alignItemsHorizontallyWithPadding(std::min(kMaxButtonSpacing, spare / 2));
    } else {
        singleButton_ = true;
    }
    buttonMenu_->setPosition(centre.x, y0 + kButtonRowY);

    if (UiServices::isControllerConnected()) {
        Vec2 inLayer = internalLayer_->convertToNodeSpace(centre);
        // The button's position is relative to the menu, so it goes through world space into the
        // internal layer, where the hint sprites are added. That keeps the hints level with the
        // buttons.
        float y =
            internalLayer_->convertToNodeSpace(buttonMenu_->convertToWorldSpace(item1->getPosition())).y;
        engine::Sprite* b = spriteNamed("controllerBtn_B_001.png");
        b->setPosition(inLayer.x - kControllerHintX, y);
        internalLayer_->addChild(b, 10);
        if (button2) {
            engine::Sprite* x = spriteNamed("controllerBtn_X_001.png");
            x->setPosition(inLayer.x + kControllerHintX, y);
            internalLayer_->addChild(x, 10);
        }
    }
    menuTouchId_ = -1;
    return true;
}

void FLAlertLayer::show() {
    // Read before the fade below sets the opacity to 0, because this value is the one the fade
    // must climb back to.
    uint8_t opacity = getOpacity();
    if (!showInstant_) {
        internalLayer_->setScale(kPopInFromScale);
        internalLayer_->runAction(engine::create<engine::EaseElasticOut>(
            engine::create<engine::ScaleTo>(kPopInSeconds, 1.0f), kPopInPeriod));
    }
    engine::Node* parent = targetScene_.get();
    if (!parent) {
        engine::Scene* running = engine::Director::get()->getRunningScene();
        parent = running;
        int highest = running ? running->getHighestChildZ() : 0;
        // This is the larger of highest + 1 and kOverlayMinZ, so the popup lands above the scene's
        // present children and never under the overlay minimum. Any zValue_ set earlier is
        // overwritten here; with a target scene, a value other than zero is kept.
        zValue_ = highest + 1 > kOverlayMinZ - 1 ? highest + 1 : kOverlayMinZ;
    } else if (zValue_ == 0) {
        zValue_ = kOverlayMinZ;
    }
    if (parent) parent->addChild(this, zValue_);
    if (!showInstant_) {
        setOpacity(0);
        runAction(engine::create<engine::FadeTo>(kFadeInSeconds, opacity));
    }
    setVisible(true);
}

void FLAlertLayer::onBtn1(engine::Object*) {
    pressButton(false);
}

void FLAlertLayer::onBtn2(engine::Object*) {
    pressButton(true);
}

void FLAlertLayer::pressButton(bool button2) {
    // Keeps the popup alive to the end of the call, since the delegate may drop it and the removal
    // below may release the last other reference.
    engine::Ref<FLAlertLayer> hold(this);
    // The delegate may show the next alert before this one goes.
    if (FLAlertLayerProtocol* d = pParent_.get()) d->FLAlert_Clicked(this, button2);
    if (scrollMode_) engine::Director::get()->getTouchDispatcher().setForcePrio(false);
    removeFromParentAndCleanup(true);
}

void FLAlertLayer::onEnter() {
    // Set before the layer and its widgets register, so they land above
    // everything beneath the popup.
    engine::Director::get()->getTouchDispatcher().setForcePrio(true);
    LayerColor::onEnter();
}

void FLAlertLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher& d = engine::Director::get()->getTouchDispatcher();
    // With the force flag on, as onEnter leaves it, the layer registers one below the dispatcher's
    // target priority; otherwise it uses the fixed fallback.
    d.addTargetedDelegate(this, d.getForcePrio() ? d.getTargetPrio() - 1 : kAlertFallbackPrio, true);
}

bool FLAlertLayer::touchBegan(engine::Touch* touch) {
    // The menu is asked first, and the scrolling message gets the touch only if the menu refuses
    // it or already has a finger. With finger 0 on a button and finger 1 on the text, the ids
    // become 0 and 1, and a third finger is given to neither.
    if (menuTouchId_ == -1 && buttonMenu_ && buttonMenu_->touchBegan(touch)) {
        menuTouchId_ = touch->getID();
    } else if (scrollingLayer_ && scrollTouchId_ == -1 && scrollingLayer_->touchBegan(touch)) {
        scrollTouchId_ = touch->getID();
    }
    // Claimed even when no widget took it, so the touch does not reach what lies beneath the
    // popup.
    return true;
}

void FLAlertLayer::touchMoved(engine::Touch* touch) {
    if (touch->getID() == menuTouchId_)
        buttonMenu_->touchMoved(touch);
    else if (touch->getID() == scrollTouchId_)
        scrollingLayer_->touchMoved(touch);
}

void FLAlertLayer::touchEnded(engine::Touch* touch) {
    finishTouch(touch, false);
}

void FLAlertLayer::touchCancelled(engine::Touch* touch) {
    finishTouch(touch, true);
}

void FLAlertLayer::finishTouch(engine::Touch* touch, bool cancelled) {
    engine::Ref<FLAlertLayer> hold(this);  // a button may close the popup
    engine::TouchDelegate* target = nullptr;
    if (touch->getID() == menuTouchId_) {
        // The id is freed before the widget hears of the end, because a button's handler may close
        // the popup during that call.
        menuTouchId_ = -1;
        target = buttonMenu_;
    } else if (touch->getID() == scrollTouchId_) {
        scrollTouchId_ = -1;
        target = scrollingLayer_;
    }
    if (!target) return;
    if (cancelled)
        target->touchCancelled(touch);
    else
        target->touchEnded(touch);
}

void FLAlertLayer::keyBackClicked() {
    // Key input goes off first, so a second press of the back key cannot answer the alert again
    // while it closes.
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
    // The back key normally counts as the first button; reverseKeyBack_ makes it count as the
    // second.
    if (reverseKeyBack_)
        onBtn2(nullptr);
    else
        onBtn1(nullptr);
}

void FLAlertLayer::keyDown(int key) {
    // Space and X press the alert's own buttons; a popup built on the alert
    // has none of them and closes only through its own handler.
    if (!btn1_) {
        LayerColor::keyDown(key);
        return;
    }
    if (key == engine::KEY_Space) {
        if (singleButton_) onBtn2(nullptr);
    } else if (key == engine::CONTROLLER_X) {
        onBtn2(nullptr);
    } else {
        LayerColor::keyDown(key);
    }
}

}  // namespace ui
