/*
 * Turns touches and keys into button presses and commands for the running play layer, which host()
 * looks up anew each time, so a command is dropped when there is none. A press is remembered until
 * its release, touches by id with one slot per player and keys by flags, and that memory keeps a
 * second finger or a repeated key from pressing again. The on-screen buttons and the keys share
 * onPause, onCheck and onDeleteCheck.
 */
#include "gameplay/hud/UILayer.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "gameplay/hud/PlayLayerHost.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace gameplay {

namespace {
constexpr uint8_t kPauseOpacity = 75;
constexpr float kPauseInset = 15;
constexpr float kPauseTouchMult = 4;
constexpr float kCheckTouchMult = 1.5f, kCheckPressScale = 1.1f, kCheckGap = 10, kCheckRise = 40;

ui::MenuItemSpriteExtra* checkButton(const char* frame, engine::MenuItem::Callback cb, const char* badge) {
    auto* item = ui::MenuItemSpriteExtra::create(ui::spriteNamed(frame), nullptr, std::move(cb));
    item->setScaleVar(kCheckPressScale);
    item->setSizeMult(kCheckTouchMult);
    // Asked once, while the button is being built, so a controller connected later adds no badge
    // to it.
    if (platform::PlatformToolbox::isControllerConnected()) {
        engine::Sprite* hint = ui::spriteNamed(badge);
        engine::Size s = item->getContentSize();
        hint->setPosition(s.width / 2, s.height / 2 - 25);
        hint->setScale(0.65f);
        item->addChild(hint);
    }
    return item;
}
}  // namespace

UILayer* UILayer::create() {
    return engine::create<UILayer>();
}

bool UILayer::init() {
    if (!engine::LayerColor::init(engine::Color4B{0, 0, 0, 0})) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setKeyboardEnabled(true);

    engine::Director* d = engine::Director::get();
    engine::Sprite* pauseImage = ui::spriteNamed("ZV_pauseBtn_clean_001.png");
    pauseImage->setOpacity(kPauseOpacity);
    pauseButton_ =
        ui::MenuItemSpriteExtra::create(pauseImage, nullptr, [this](engine::Object*) { onPause(); });
    pauseButton_->setVolume(0);
    pauseButton_->setSizeMult(kPauseTouchMult);
    pauseMenu_ = engine::Menu::createWithItems({pauseButton_});
    // The side is read here alone, so a change of the setting shows when the next layer is made.
    bool left = state::GameManager::sharedState()->getGameVariable(state::GameVariable::PauseButtonLeft);
    pauseMenu_->setPosition(left ? d->getScreenLeft() + kPauseInset : d->getScreenRight() - kPauseInset,
                            d->getScreenTop() - kPauseInset);
    addChild(pauseMenu_, kMenuZ);

    checkpointMenu_ = engine::Menu::create();
    checkpointMenu_->addChild(checkButton(
        "ZV_checkpointBtn_001.png", [this](engine::Object*) { onCheck(); }, "controllerBtn_X_001.png"));
    checkpointMenu_->addChild(checkButton(
        "ZV_removeCheckBtn_001.png", [this](engine::Object*) { onDeleteCheck(); },
        "controllerBtn_B_001.png"));
    checkpointMenu_->alignItemsHorizontallyWithPadding(kCheckGap);
    checkpointMenu_->setPosition(d->getWinSize().width / 2, d->getScreenBottom() + kCheckRise);
    // Stays hidden until toggleCheckpointsMenu(true). The menu does not follow practice mode by
    // itself, while keyDown asks for the mode at each key.
    checkpointMenu_->setVisible(false);
    addChild(checkpointMenu_, kMenuZ);
    return true;
}

PlayLayerHost* UILayer::host() const {
    return currentPlayLayer();
}

void UILayer::onPause() {
    if (PlayLayerHost* h = host()) h->pauseGame(false);
}

void UILayer::onCheck() {
    // The new checkpoint is marked before the held one is removed. The button and the keys both
    // come through here and so keep this order.
    if (PlayLayerHost* h = host()) {
        h->markCheckpoint();
        h->removePendingCheckpoint();
    }
}

void UILayer::onDeleteCheck() {
    if (PlayLayerHost* h = host()) h->removeLastCheckpoint();
}

void UILayer::toggleCheckpointsMenu(bool visible) {
    checkpointMenu_->setVisible(visible);
}
void UILayer::enableMenu() {
    pauseButton_->setEnabled(true);
}
void UILayer::disableMenu() {
    pauseButton_->setEnabled(false);
}

// Sends no release to the play layer. An id of -1 marks a free slot, and a touch that ends after
// this matches neither slot and is ignored.
void UILayer::clearHeldInput() {
    p1Touch_ = p2Touch_ = -1;
    p1Key_ = p2Key_ = checkKey_ = false;
}

// Paused, the layer leaves the scene and its touches' ends never arrive.
void UILayer::onExit() {
    clearHeldInput();
    engine::LayerColor::onExit();
}

void UILayer::registerWithTouchDispatcher() {
    engine::Director::get()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

void UILayer::keyBackClicked() {
    // Asking the button makes disableMenu hold back the back key as well.
    if (pauseButton_->isEnabled()) onPause();
}

void UILayer::press(bool player1) {
    if (PlayLayerHost* h = host()) h->pushButton(kPlayerButton, player1);
}

void UILayer::release(bool player1) {
    if (PlayLayerHost* h = host()) h->releaseButton(kPlayerButton, player1);
}

bool UILayer::touchBegan(engine::Touch* touch) {
    PlayLayerHost* h = host();
    float x = convertTouchToNodeSpace(touch).x;
    bool flip = state::GameManager::sharedState()->getGameVariable(state::GameVariable::FixedPlayerOneSide);
    bool dual = h && h->isDualMode();
    // Outside dual mode, with the setting off, the whole screen belongs to player 1. Otherwise the
    // halves decide, the middle counting as left: in a window 570 wide, x 285 is player 1's and
    // 286 is player 2's.
    bool player1 = (!dual && !flip) || x <= engine::Director::get()->getWinSize().width / 2;
    int& held = player1 ? p1Touch_ : p2Touch_;
    // A further finger on a taken slot is not stored, so lifting it cannot end the first finger's
    // press.
    if (held == -1) {
        held = touch->getID();
        press(player1);
    }
    return true;
}

// Goes by id and not by place, so a finger that slid across the middle, or was down when dual mode
// changed, still releases the player it pressed.
void UILayer::touchEnded(engine::Touch* touch) {
    if (touch->getID() == p1Touch_) {
        p1Touch_ = -1;
        release(true);
    } else if (touch->getID() == p2Touch_) {
        p2Touch_ = -1;
        release(false);
    }
}

void UILayer::keyDown(int key) {
    using namespace hudkey;
    PlayLayerHost* h = host();
    // False without a play layer as well, so the checkpoint keys then give no command.
    bool practice = h && h->isPracticeMode();
    switch (key) {
        case Escape:
        case PadStart:
            onPause();
            break;
        case Space:
        case PadA:
        case PadRB:
            // The flag lets through the first key down alone. The keys of one player share it:
            // with Space held, PadA adds no press, and letting go of either one releases the
            // player.
            if (!p1Key_) p1Key_ = true, press(true);
            break;
        case Up:
        case PadLB:
            if (!p2Key_) p2Key_ = true, press(false);
            break;
        case Z:
        case PadX:
            if (!checkKey_) {
                checkKey_ = true;
                if (practice) onCheck();
            } else if (practice) {
                onDeleteCheck();
            }
            break;
        case X:
        case PadB:
            if (practice) onDeleteCheck();
            break;
        default:
            break;
    }
}

void UILayer::keyUp(int key) {
    using namespace hudkey;
    switch (key) {
        case Space:
        case PadA:
        case PadRB:
            p1Key_ = false;
            // Sent without looking at the flag, unlike a touch's release. After clearHeldInput a
            // late key up still reaches the play layer, which may thus get a release with no press
            // before it.
            release(true);
            break;
        case Up:
        case PadLB:
            p2Key_ = false;
            release(false);
            break;
        case Z:
        case PadX:
            checkKey_ = false;
            break;
        default:
            break;
    }
}

}  // namespace gameplay
