/*
 * Lets the player pick one of seven faces and keeps the choice as the face's tag, with -1 for no
 * choice. selectRating() is the one place that changes the choice and recolours the faces and
 * Submit to match. Submit and Cancel both end in onClose(), which tells the delegate.
 */
#include "online_screens/rating/RateLevelLayer.h"

#include "engine/nodes/Menu.h"
#include "online_screens/rating/ChoiceButtons.h"
#include "online_screens/shared/DifficultyFace.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr int kFaces = 7;
constexpr float kFaceGap = 16, kButtonRowDrop = 65;
constexpr engine::Color3B kDimmed{166, 166, 166}, kWhite{255, 255, 255}, kUnselected{125, 125, 125};
}  // namespace

RateLevelLayer* RateLevelLayer::create(int levelID) {
    return engine::create<RateLevelLayer>(levelID);
}

bool RateLevelLayer::init(int levelID) {
    if (!initFrame(choicePopupFrame({360, 180}, "Rate Difficulty"))) return false;
    levelID_ = levelID;
    // The full row width is needed before the first face can be placed, hence two loops. Seven
    // faces 30 wide and six gaps of 16 make 306, so the row starts at -153 and the outer centres
    // lie at -138 and 138.
    float width = 0;
    for (int tag = 0; tag < kFaces; ++tag) {
        engine::Sprite* face = ui::spriteNamed(tag == 0 ? autoFaceFrame() : faceFrameForIndex(tag));
        faces_.push_back(face);
        width += face->getContentSize().width + (tag ? kFaceGap : 0);
    }
    float x = -width / 2;
    for (int tag = 0; tag < kFaces; ++tag) {
        engine::Sprite* face = faces_[tag];
        ui::MenuItemSpriteExtra* item =
            ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object* s) { selectRating(s); });
        item->setTag(tag);
        item->setPosition(menuPoint({x + face->getContentSize().width / 2, 0}));
        x += face->getContentSize().width + kFaceGap;
        buttonMenu_->addChild(item);
    }
    submit_ = addCancelSubmitRow(
        buttonMenu_, [this](engine::Vec2 p) { return menuPoint(p); }, kButtonRowDrop,
        [this](engine::Object* s) { onClose(s); }, [this](engine::Object*) { onRate(); });
    // Comes last because it recolours the faces and the Submit button, which must all exist by
    // now.
    selectRating(nullptr);
    return true;
}

void RateLevelLayer::selectRating(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A null sender clears the choice. Tag 0 is the auto face and a real choice, so "none" has to
    // be -1 and the tests compare with below 0.
    rating_ = node ? node->getTag() : -1;
    for (int i = 0; i < kFaces; ++i) faces_[i]->setColor(i == rating_ ? kWhite : kUnselected);
    submit_->setColor(rating_ < 0 ? kDimmed : kWhite);
}

void RateLevelLayer::onRate() {
    // Submit is only coloured grey without a choice and can still be tapped, so the tap is ignored
    // here.
    if (rating_ >= 0) onClose(nullptr);
}

void RateLevelLayer::onClose(engine::Object*) {
    // Keeps this popup alive through closePopup(), since delegate_ is read afterwards.
    engine::Ref<RateLevelLayer> keep(this);
    closePopup();
    if (RateLevelDelegate* delegate = delegate_.get()) delegate->rateLevelClosed();
}

}  // namespace online_screens
