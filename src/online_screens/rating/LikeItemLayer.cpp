/*
 * Builds a small popup with a like and a dislike button, both of which lead to triggerLike(). That
 * one method sends the vote, tells the delegate and closes the popup, so a popup gives one vote
 * and is gone.
 */
#include "online_screens/rating/LikeItemLayer.h"

#include "engine/nodes/Menu.h"
#include "online/GameLevelManager.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"

namespace online_screens {

namespace {
// The gap is measured from the centre line to each button, so the two centres are 86 apart.
constexpr float kButtonGap = 43, kButtonDrop = 15, kButtonScale = 1.2f;
}

LikeItemLayer* LikeItemLayer::create(online::LikeItemType type, int itemID, int specialID) {
    return engine::create<LikeItemLayer>(type, itemID, specialID);
}

bool LikeItemLayer::init(online::LikeItemType type, int itemID, int specialID) {
    ui::PopupFrame frame;
    frame.size = {200, 115};
    frame.title = "Vote";
    frame.titleFont = "bigFont.fnt";
    frame.titleInset = 20;
    frame.dimOpacity = 75;
    frame.closeSizeMult = 1.5f;
    if (!initFrame(frame)) return false;
    type_ = type;
    itemID_ = itemID;
    specialID_ = specialID;
    ui::MenuItemSpriteExtra* like = ui::makeSpriteButton(
        "ZV_likeBtn_001.png", [this](engine::Object*) { onLike(); }, kButtonScale);
    like->setPosition(menuPoint({-kButtonGap, -kButtonDrop}));
    buttonMenu_->addChild(like);
    ui::MenuItemSpriteExtra* dislike = ui::makeSpriteButton(
        "ZV_dislikeBtn_001.png", [this](engine::Object*) { onDislike(); }, kButtonScale);
    dislike->setPosition(menuPoint({kButtonGap, -kButtonDrop}));
    buttonMenu_->addChild(dislike);
    return true;
}

// Closing may drop the last reference to this popup, so keep holds it until the method ends. The
// delegate is optional, and it hears of the vote while the popup is still open.
void LikeItemLayer::triggerLike(bool like) {
    engine::Ref<LikeItemLayer> keep(this);
    online::GameLevelManager::sharedState()->votes().likeItem(type_, itemID_, like, specialID_);
    if (LikeItemDelegate* delegate = delegate_.get()) delegate->likedItem(type_, itemID_, like);
    onClose(nullptr);
}

}  // namespace online_screens
