/*
 * Shows a number that four arrows change, with a Cancel and Submit row and a remove button around
 * it. The arrows all end in step(), which clamps the value and has the label rewritten, so the
 * label and the stored value stay equal. Submit, Cancel and remove do no more than close the
 * popup.
 */
#include "online_screens/rating/LevelFeatureLayer.h"

#include <algorithm>
#include <string>

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online_screens/rating/ChoiceButtons.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{360, 180};
constexpr float kNearArrow = 100, kFarArrow = 150, kArrowTouch = 1.5f, kButtonRowDrop = 65;
}  // namespace

LevelFeatureLayer* LevelFeatureLayer::create(int levelID) {
    return engine::create<LevelFeatureLayer>(levelID);
}

bool LevelFeatureLayer::init(int levelID) {
    // The panel, layer and menu used below come from the frame, so nothing may be added before
    // this succeeds.
    if (!initFrame(choicePopupFrame(kPanel, "Set Featured"))) return false;
    levelID_ = levelID;
    label_ = engine::LabelBMFont::create(" ", "bigFont.fnt");
    label_->setPosition(panel_->getPosition());
    internalLayer_->addChild(label_, 2);
    updateStars();
    struct Arrow {
        const char* frame;
        float x, rotation;
        void (LevelFeatureLayer::*handler)(engine::Object*);
    };
    // Each pair shares one picture turned to face opposite ways: the inner pair steps by one, the
    // outer pair by ten.
    const Arrow arrows[] = {{"ZV_arrow_02_001.png", -kNearArrow, -90, &LevelFeatureLayer::onDown},
                            {"ZV_arrow_02_001.png", kNearArrow, 90, &LevelFeatureLayer::onUp},
                            {"ZV_arrow_01_001.png", -kFarArrow, 0, &LevelFeatureLayer::onDown2},
                            {"ZV_arrow_01_001.png", kFarArrow, 180, &LevelFeatureLayer::onUp2}};
    for (const Arrow& a : arrows) {
        // Copied so that the callback holds the method pointer itself; the arrows array is gone
        // once init returns.
        auto handler = a.handler;
        ui::MenuItemSpriteExtra* item = ui::makeSpriteButton(
            a.frame, [this, handler](engine::Object* sender) { (this->*handler)(sender); }, 1, kArrowTouch);
        item->setRotation(a.rotation);
        item->setPosition(menuPoint({a.x, 0}));
        buttonMenu_->addChild(item);
    }
    addCancelSubmitRow(
        buttonMenu_, [this](engine::Vec2 p) { return menuPoint(p); }, kButtonRowDrop,
        [this](engine::Object*) { closePopup(); }, [this](engine::Object*) { onSetFeatured(); });
    ui::MenuItemSpriteExtra* remove = ui::makeSpriteButton(
        "ZV_deleteBtn_001.png", [this](engine::Object*) { onRemoveValues(); }, 1, 2);
    // Half the panel's size right and up from the centre, 180 and 90, which is its top right
    // corner.
    remove->setPosition(menuPoint({kPanel.width / 2, kPanel.height / 2}));
    buttonMenu_->addChild(remove);
    return true;
}

void LevelFeatureLayer::step(int by) {
    // Clamped at 0, so a large step down from 5 gives 0 and not -5.
    value_ = std::max(0, value_ + by);
    updateStars();
}

void LevelFeatureLayer::updateStars() {
    label_->setString(std::to_string(value_));
}

// The service has no feature request; choosing a value only closes.
void LevelFeatureLayer::onSetFeatured() {
    // At 0 Submit does nothing and the popup stays open; Cancel and the remove button still close
    // it.
    if (value_ != 0) closePopup();
}

void LevelFeatureLayer::onRemoveValues() {
    closePopup();
}

}  // namespace online_screens
