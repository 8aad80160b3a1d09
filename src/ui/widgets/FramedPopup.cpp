#include "ui/widgets/FramedPopup.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/widgets/SpriteButton.h"

namespace ui {

using engine::Vec2;

namespace {
constexpr int kMenuZ = 10;
}

bool FramedPopup::initFrame(const PopupFrame& frame) {
    if (!initPopupBase(frame.dimOpacity)) return false;
    setShowInstant(frame.showInstant);
    engine::Size win = engine::Director::get()->getWinSize();
    Vec2 centre(win.width / 2, win.height / 2);

    panel_ =
        engine::Scale9Sprite::create(frame.panel, engine::Rect(0, 0, frame.panelCorner, frame.panelCorner));
    panel_->setContentSize(frame.size);
    panel_->setPosition(centre);
    internalLayer_->addChild(panel_, -1);

    if (!frame.title.empty()) {
        titleLabel_ = engine::LabelBMFont::create(frame.title, frame.titleFont);
        titleLabel_->setScale(frame.titleScale);
        titleLabel_->setPosition(centre.x, centre.y + frame.size.height / 2 - frame.titleInset);
        internalLayer_->addChild(titleLabel_);
    }

    internalLayer_->addChild(buttonMenu_, kMenuZ);
    if (frame.closeButton) {
        closeButton_ = makeSpriteButton(
            "ZV_closeBtn_001.png", [this](engine::Object* s) { onClose(s); }, frame.closeScale,
            frame.closeSizeMult);
        closeButton_->setPosition(
            menuPoint({-frame.size.width / 2 + frame.closeInset, frame.size.height / 2 - frame.closeInset}));
        buttonMenu_->addChild(closeButton_);
    }
    return true;
}

Vec2 FramedPopup::menuPoint(Vec2 fromCentre) const {
    engine::Size win = engine::Director::get()->getWinSize();
    // In the internal layer's own frame, which lies on the window: a button
    // added while the popup still pops in (or stands raised over a keyboard)
    // goes where it belongs, not where the moving layer happens to be.
    const Vec2 inLayer = Vec2(win.width / 2, win.height / 2) + fromCentre - buttonMenu_->getPosition();
    return {inLayer.x / buttonMenu_->getScaleX(), inLayer.y / buttonMenu_->getScaleY()};
}

void FramedPopup::closePopup() {
    setKeypadEnabled(false);
    removeFromParentAndCleanup(true);
}

}  // namespace ui
