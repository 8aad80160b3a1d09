/*
 * Builds a list panel with a back arrow and two chains on one internal layer, which the base class
 * slides in from above the screen. init creates the parts, puts the panel in its hidden state and
 * only then lets the subclass add its content. The back arrow leads to exitLayer, and the hide
 * that follows tells the delegate through willHide before the panel starts to move.
 */
#include "ui/overlays/ZVDropDownLayer.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/lists/ZVListLayer.h"
#include "ui/widgets/ControllerHints.h"
#include "ui/widgets/SpriteButton.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr engine::Color4B kListColor{0, 0, 0, 180};
constexpr float kListDrop = 5;       // the panel sits this much below the middle
constexpr float kChainSpread = 156;  // the chains' distance from the middle
constexpr float kChainRise = 12;
constexpr Vec2 kBackArrowInset{24, 23};
constexpr float kBackSizeMult = 2;
constexpr int kMenuZ = 10;
}  // namespace

ZVDropDownLayer* ZVDropDownLayer::create(std::string_view title, float listHeight) {
    return engine::create<ZVDropDownLayer>(title, listHeight);
}

bool ZVDropDownLayer::init(std::string_view title, float listHeight) {
    if (!initOverlay({0, 0, 0, kOverlayDimOpacity}, true)) return false;
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    internalLayer_ = engine::Layer::create();
    addChild(internalLayer_);
    shownPosition_ = {0, 0};
    // One full window height up puts the panel wholly above the screen, whatever the height of the
    // list.
    hiddenPosition_ = {0, win.height};
    internalLayer_->setPosition(hiddenPosition_);

    listLayer_ = createListLayer(title, kDropDownListWidth, listHeight);
    // In a window of 480 by 320 with a list 220 high, the origin is x = (480 - 356) / 2 = 62 and y
    // = (320 - 220) / 2 - 5 = 45.
    Vec2 listOrigin((win.width - kDropDownListWidth) / 2, (win.height - listHeight) / 2 - kListDrop);
    listLayer_->setPosition(listOrigin);
    internalLayer_->addChild(listLayer_);

    backButton_ = makeSpriteButton(
        "ZV_arrow_03_001.png", [this](engine::Object* s) { exitLayer(s); }, 1, kBackSizeMult);
    backMenu_ = engine::Menu::createWithItems({backButton_});
    backMenu_->setPosition(director->getScreenLeft() + kBackArrowInset.x,
                           director->getScreenTop() - kBackArrowInset.y);
    internalLayer_->addChild(backMenu_, kMenuZ);

    for (int side : {0, 1}) {
        engine::Sprite* chain = spriteNamed("chain_01_001.png");
        chain->setAnchorPoint({0.5f, 0});
        // With the same numbers the chains stand at x = 84 and 396, their lower ends at y = 220 +
        // 45 + 12 = 277. The side doubles as the tag that getChainCount looks up.
        chain->setPosition(win.width / 2 + (side == 0 ? -kChainSpread : kChainSpread),
                           listHeight + listOrigin.y + kChainRise);
        internalLayer_->addChild(chain, -1, side);
    }

    // The flag must be off during this hide: layerHidden would otherwise try to remove the layer,
    // and willHide would notify the delegate.
    removeOnExit_ = false;
    hideLayer(true);  // starts hidden, telling no one
    removeOnExit_ = true;
    // Runs after the list, the back menu and the chains exist, so an override can use or change
    // them. hideBackButton_ is read afterwards and may still be set there.
    customSetup();
    if (!hideBackButton_) addBackButton(internalLayer_, backButton_);
    return true;
}

ZVListLayer* ZVDropDownLayer::createListLayer(std::string_view title, float width, float height) {
    return ZVListLayer::create(nullptr, title, kListColor, width, height);
}

int ZVDropDownLayer::getChainCount() const {
    int count = 0;
    for (int tag : {0, 1})
        if (internalLayer_->getChildByTag(tag)) ++count;
    return count;
}

void ZVDropDownLayer::willHide() {
    // Turning removal off with setRemoveOnExit(false) therefore silences the delegate as well.
    if (!removeOnExit_) return;
    if (ZVDropDownLayerDelegate* d = delegate_.get()) d->dropDownLayerWillClose(this);
}

void ZVDropDownLayer::disableUI() {
    backMenu_->setEnabled(false);
}

void ZVDropDownLayer::enableUI() {
    // The menu stays registered where it entered: registering it again
    // after a popup over the layer closed (which clears the force flag)
    // would put it beneath the layer, which swallows every touch.
    backMenu_->setEnabled(true);
}

}  // namespace ui
