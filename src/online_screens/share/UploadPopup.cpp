/*
 * Uploads a level and shows how it went. show() registers the popup in the manager's upload slot
 * and starts the transfer, and the answer comes back through levelUploadFinished or
 * levelUploadFailed. Both end in finish, which swaps the loading circle for an icon and the back
 * arrow for one of two buttons. The ways out go through leave, which frees the slot before
 * closing.
 */
#include "online_screens/share/UploadPopup.h"

#include "engine/core/Director.h"
#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "online/GameLevelManager.h"
#include "online/levels/LevelTransfers.h"
#include "online/scores/ScoreRequests.h"
#include "online_screens/own/EditLevelLayer.h"
#include "online_screens/shared/ScreenFlow.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameServices.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr engine::Size kPanel{420, 300};
constexpr float kTitleBelowTop = 25, kMessageBelowCentre = 30, kMessageWidth = 400;
constexpr float kCircleAboveCentre = 20, kBackInset = 40, kButtonBelowCentre = 125;
}  // namespace

UploadPopup* UploadPopup::create(state::ZVGameLevel* level) {
    return level ? engine::create<UploadPopup>(level) : nullptr;
}

// Covers a popup destroyed without passing through leave, so the slot does not keep a pointer to
// it.
UploadPopup::~UploadPopup() {
    online::GameLevelManager::sharedState()->slots().upload.clearIf(this);
}

// Only builds the widgets; nothing is sent until show().
bool UploadPopup::init(state::ZVGameLevel* level) {
    ui::PopupFrame frame;
    frame.size = kPanel;
    frame.panel = "square04_001.png";
    frame.closeButton = false;
    if (!initFrame(frame)) return false;
    level_ = level;
    panel_->setColor({0, 0, 0});
    engine::Director* director = engine::Director::get();
    engine::Size win = director->getWinSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};

    engine::LabelBMFont* title = engine::LabelBMFont::create(level->getLevelName(), "goldFont.fnt");
    title->limitLabelWidth(kMessageWidth - 40, 0.8f, 0);
    title->setPosition(centre.x, centre.y + kPanel.height / 2 - kTitleBelowTop);
    internalLayer_->addChild(title);
    message_ = ui::TextArea::create("Please wait, uploading level...", "chatFont.fnt", 1, kMessageWidth,
                                    {0.5f, 0.5f}, 20, false);
    message_->setPosition(centre.x, centre.y - kMessageBelowCentre);
    internalLayer_->addChild(message_);

    circle_ = ui::LoadingCircle::create();
    circle_->setTargetScene(internalLayer_);
    circle_->setDarkOverlay(false);
    // Placed even if the circle is never shown, because finish puts its icon at this position.
    circle_->getCircle()->setPosition(centre.x, centre.y + kCircleAboveCentre);

    backArrow_ = ui::makeSpriteButton("ZV_arrow_01_001.png", [this](engine::Object*) { onBack(); });
    backArrow_->setPosition(buttonMenu_->convertToNodeSpace(
        {director->getScreenLeft() + kBackInset, director->getScreenTop() - kBackInset}));
    buttonMenu_->addChild(backArrow_);

    auto textButton = [this, centre](const char* caption, engine::MenuItem::Callback callback) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create(caption, 0, 0, 1, false, "goldFont.fnt", "ZV_button_01.png", 30);
        ui::MenuItemSpriteExtra* item = ui::MenuItemSpriteExtra::create(face, nullptr, std::move(callback));
        // Both buttons share one spot and start hidden. finish reveals just the one that fits the
        // outcome.
        item->setPosition(buttonMenu_->convertToNodeSpace({centre.x, centre.y - kButtonBelowCentre}));
        item->setVisible(false);
        buttonMenu_->addChild(item);
        return item;
    };
    returnButton_ = textButton("Back", [this](engine::Object*) { onReturnToLevel(); });
    failClose_ = textButton("Close", [this](engine::Object* s) { onClose(s); });
    return true;
}

void UploadPopup::show() {
    ui::FramedPopup::show();
    // A level already uploaded goes straight to the end state: no request is sent and the slot is
    // not taken.
    if (level_->getIsUploaded()) {
        finish("ZV_completesIcon_001.png", 1.5f, "Level already uploaded", returnButton_);
        return;
    }
    circle_->show();
    online::GameLevelManager* manager = online::GameLevelManager::sharedState();
    // The slot is set before the upload starts, so even an immediate answer finds this popup.
    manager->slots().upload.set(this);
    manager->transfers().uploadLevel(level_.get());
}

// The one step into the finished state. finished_ makes later answers and onBack return early, so
// the icon is added once.
void UploadPopup::finish(const char* icon, float iconScale, const char* text,
                         ui::MenuItemSpriteExtra* button) {
    finished_ = true;
    engine::Vec2 at = circle_->getCircle()->getPosition();
    // The circle has no parent if it was never shown, as with a level that was already uploaded.
    if (circle_->getParent()) circle_->fadeAndRemove();
    engine::Sprite* mark = ui::spriteNamed(icon);
    mark->setScale(iconScale);
    mark->setPosition(at.x, at.y);
    internalLayer_->addChild(mark);
    message_->setString(text);
    button->setVisible(true);
    backArrow_->setVisible(false);
    backArrow_->setEnabled(false);
}

// An answer for another level, or one arriving after the end state, is ignored.
void UploadPopup::levelUploadFinished(state::ZVGameLevel* level) {
    if (level != level_.get() || finished_) return;
    finish("ZV_completesIcon_001.png", 1.5f, "Upload Complete", returnButton_);
}

void UploadPopup::levelUploadFailed(state::ZVGameLevel* level) {
    if (level != level_.get() || finished_) return;
    finish("exMark_001.png", 1, "Upload Failed. Please try again later.", failClose_);
}

// The slot is cleared first, so no answer reaches a popup that is closing. Callers treat the popup
// as possibly gone afterwards.
void UploadPopup::leave() {
    online::GameLevelManager::sharedState()->slots().upload.clearIf(this);
    closePopup();
}

void UploadPopup::onClose(engine::Object*) {
    leave();
}

void UploadPopup::onBack() {
    if (finished_) return;
    state::Navigator* nav = state::GameServices::get().navigator;
    // Fetched before leave(), so that only this local is needed once the popup has closed. It is
    // null when there is no navigator.
    engine::Scene* own = nav ? nav->ownLevelsScene() : nullptr;
    leave();
    replaceWithFade(own);
}

void UploadPopup::onReturnToLevel() {
    // Closing may destroy the popup and with it level_, so this extra Ref keeps the level alive
    // until the edit scene has been built from it.
    engine::Ref<state::ZVGameLevel> level(level_);
    leave();
    replaceWithFade(EditLevelLayer::scene(level.get()));
    state::GameManager* game = state::GameManager::sharedState();
    // The score is sent only when the player has no positive user id and no valid score; either
    // one is enough to skip it.
    if (game->getPlayerUserID() <= 0 && !game->getPlayerScoreValid())
        online::GameLevelManager::sharedState()->scores().updateUserScore();
}

}  // namespace online_screens
