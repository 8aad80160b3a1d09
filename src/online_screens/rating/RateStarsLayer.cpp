/*
 * Lays out ten star buttons and a face that previews the chosen count, then sends the choice in
 * one of two ways. A plain vote is sent and the popup closes at once. A moderator's suggestion
 * registers this object for the answer and opens a sending popup; the answer callbacks update that
 * popup, and closing it after a success closes this one too. The choice is -1 until a star is
 * tapped.
 */
#include "online_screens/rating/RateStarsLayer.h"

#include <string>

#include "engine/nodes/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "online/GameLevelManager.h"
#include "online_screens/rating/ChoiceButtons.h"
#include "online_screens/shared/DifficultyFace.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr int kMaxStars = 10, kRowLength = 5;
constexpr float kStarGap = 18, kRowLeft = 30, kTopRowRise = 26, kBottomRowDrop = 20;
constexpr engine::Vec2 kFaceAt{142, 2};
constexpr float kFaceScale = 1.2f, kButtonRowDrop = 65;
constexpr uint8_t kCoinOff = 50, kCoinOn = 255;
constexpr engine::Color3B kDimmed{166, 166, 166}, kWhite{255, 255, 255};

ui::ButtonSprite* starFace(int n, const char* texture) {
    return ui::ButtonSprite::create(std::to_string(n), 20, 0, 0.5f, false, "bigFont.fnt", texture, 30);
}
}  // namespace

RateStarsLayer* RateStarsLayer::create(int levelID, bool moderator) {
    return engine::create<RateStarsLayer>(levelID, moderator);
}

// The sending popup and the shared manager were both given a plain pointer to this object and can
// outlive it, so both are detached before it goes.
RateStarsLayer::~RateStarsLayer() {
    if (UploadActionPopup* popup = sending_.get()) popup->setDelegate(nullptr);
    online::GameLevelManager::sharedState()->slots().uploadAction.clearIf(this);
}

bool RateStarsLayer::init(int levelID, bool moderator) {
    if (!initFrame(choicePopupFrame({380, 180}, moderator ? "Mod: Suggest Stars" : "Rate Stars")))
        return false;
    levelID_ = levelID;
    moderator_ = moderator;
    for (int n = 1; n <= kMaxStars; ++n) {
        ui::ButtonSprite* face = starFace(n, "ZV_button_04.png");
        ui::MenuItemSpriteExtra* item =
            ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object* s) { selectRating(s); });
        item->setTag(n);
        const int column = (n - 1) % kRowLength;
        // Stars 1 to 5 fill the top row and 6 to 10 the bottom one. Columns are 38 apart around
        // -30, so stars 1 and 6 stand at x -106 and stars 5 and 10 at 46, which leaves the right
        // side to the face.
        const float y = n <= kRowLength ? kTopRowRise : -kBottomRowDrop;
        item->setPosition(menuPoint({-kRowLeft + (column - 2) * (kStarGap + 20), y}));
        buttonMenu_->addChild(item);
        stars_.push_back(item);
        faces_.push_back(face);
    }
    face_ = ui::spriteNamed(faceFrameForIndex(0));
    face_->setScale(kFaceScale);
    face_->setPosition(panel_->getPosition() + kFaceAt);
    internalLayer_->addChild(face_, 2);
    // The coin exists for moderators only and shares the face's spot, so tapping there switches
    // the feature mark.
    if (moderator) {
        coin_ = ui::spriteNamed("ZV_featuredCoin_001.png");
        coin_->setScale(kFaceScale);
        coin_->setOpacity(kCoinOff);
        ui::MenuItemSpriteExtra* coin =
            ui::MenuItemSpriteExtra::create(coin_, nullptr, [this](engine::Object*) { onToggleFeature(); });
        coin->setPosition(menuPoint(kFaceAt));
        buttonMenu_->addChild(coin, -1);
    }
    submit_ = addCancelSubmitRow(
        buttonMenu_, [this](engine::Vec2 p) { return menuPoint(p); }, kButtonRowDrop,
        [this](engine::Object* s) { onClose(s); }, [this](engine::Object*) { onRate(); });
    selectRating(nullptr);
    return true;
}

void RateStarsLayer::selectRating(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    rating_ = node ? node->getTag() : -1;
    // Faces are stored from index 0 but stars count from 1, so a rating of 4 lights faces_[3].
    for (std::size_t i = 0; i < faces_.size(); ++i)
        faces_[i]->updateBGImage(static_cast<int>(i) + 1 == rating_ ? "ZV_button_01.png"
                                                                    : "ZV_button_04.png");
    submit_->setColor(rating_ < 0 ? kDimmed : kWhite);
    const std::string frame = starsFaceFrame(rating_ < 0 ? 0 : rating_);
    // If the frame isn't in the cache, the previous picture stays.
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(frame))
        face_->setDisplayFrame(f);
}

void RateStarsLayer::onToggleFeature() {
    feature_ = !feature_;
    if (coin_) coin_->setOpacity(feature_ ? kCoinOn : kCoinOff);
}

void RateStarsLayer::onRate() {
    if (rating_ < 0) return;
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    if (!moderator_) {
        glm->votes().rateStars(levelID_, rating_);
        onClose(nullptr);
        return;
    }
    // Registered before the request goes out, so that an answer has somewhere to arrive.
    glm->slots().uploadAction.set(this);
    // When no request was started, no sending popup appears and the choice stays open.
    if (!glm->votes().suggestLevelStars(levelID_, rating_, feature_)) return;
    // An earlier sending popup must no longer report its closing here, since sending_ is about to
    // follow the new one.
    if (UploadActionPopup* old = sending_.get()) old->setDelegate(nullptr);
    UploadActionPopup* popup = UploadActionPopup::create(this, "Sending rating...");
    sending_ = popup;
    popup->show();
}

void RateStarsLayer::uploadActionFinished(int id, online::ZVHttpType) {
    // The upload slot is shared, so answers for other levels are skipped.
    if (id != levelID_) return;
    // Only noted here: this popup closes later, in onClosePopup(), once the player has dismissed
    // the success message.
    succeeded_ = true;
    if (UploadActionPopup* popup = sending_.get()) popup->showSuccessMessage("Rating submitted!");
}

void RateStarsLayer::uploadActionFailed(int id, online::ZVHttpType) {
    UploadActionPopup* popup = sending_.get();
    if (id != levelID_ || !popup) return;
    popup->showFailMessage("Failed. Please try again later.");
    // Closing the failure leaves the star popup open for another try.
    popup->setDelegate(nullptr);
    // The next try then starts with no old popup to detach.
    sending_ = nullptr;
}

void RateStarsLayer::onClosePopup(UploadActionPopup* popup) {
    popup->closePopup();
    if (popup == sending_.get()) sending_ = nullptr;
    // Closing the sending popup without a success leaves the star choice on screen.
    if (succeeded_) onClose(nullptr);
}

void RateStarsLayer::onClose(engine::Object*) {
    // Holds this popup until the delegate has been told, as closePopup() may release it.
    engine::Ref<RateStarsLayer> keep(this);
    closePopup();
    if (RateLevelDelegate* delegate = delegate_.get()) delegate->rateLevelClosed();
}

}  // namespace online_screens
