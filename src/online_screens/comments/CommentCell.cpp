/*
 * Draws the row of one comment and carries out its actions. Each load clears the row, works out
 * the comment's kind and builds only what the record's marks allow; deleting and unhiding change a
 * mark and then load the same record again. Liking opens a popup that answers through likedItem,
 * which updates the count in place, while deleting first asks through an alert that answers to
 * FLAlert_Clicked. The pointers to labels and buttons last until the next load and stay null for
 * parts that the row does not show.
 */
#include "online_screens/comments/CommentCell.h"

#include <algorithm>

#include "engine/nodes/Menu.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "online/GameLevelManager.h"
#include "online/OnlineDelegates.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/comments/CommentRequests.h"
#include "online/levels/CreatorNames.h"
#include "online/levels/SavedLevels.h"
#include "online/records/ZVComment.h"
#include "online_screens/rating/LikeItemLayer.h"
#include "online_screens/shared/ScreenFlow.h"
#include "online_screens/shared/TextFit.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "ui/buttons/ButtonSprite.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/popups/FLAlertLayer.h"
#include "ui/text/TextArea.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/Sprites.h"

namespace online_screens {

namespace {
constexpr std::size_t kLevelCap = 100, kAccountCap = 140;
constexpr float kMinScale = 0.7f, kScaleRange = 0.3f;
constexpr engine::Color3B kNoAccountTint{90, 255, 255}, kStaffText{50, 255, 255}, kCreatorText{255, 255, 75};
constexpr engine::Color3B kBoxTint{130, 64, 33};
constexpr uint8_t kBoxOpacity = 100;
constexpr float kNameX = 10, kNameBelowTop = 18, kNameWidth = 100, kNameScale = 0.7f;
constexpr float kTextX = 10, kTextRightRoom = 45, kLineSpace = 20;
constexpr float kLikesFromRight = 35, kAccountLikesShift = 12, kLikesBelowTop = 18, kIconScale = 0.8f;
constexpr float kCountGap = 12, kCountScale = 0.4f, kCountWidth = 20, kAccountCountWidth = 28;
constexpr float kDeleteGap = 24, kDeleteDrop = 1, kDeleteScale = 0.75f;
constexpr float kAgeFromRight = 11, kAgeAboveBottom = 14, kAgeScale = 0.5f;
constexpr float kShowFromRight = 9;
constexpr uint8_t kAgeOpacity = 125;
constexpr const char* kSpamNotice = "<cy>Comment flagged as spam</c>";

// Drops every 0xA0 byte, the no-break space of Latin-1. The length that sets the text's scale is
// measured after this.
std::string withoutNbsp(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\xA0'), text.end());
    return text;
}

void setFrame(engine::Sprite* sprite, const char* frame) {
    // A frame that the cache does not have leaves the sprite's picture as it was.
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::get()->spriteFrameByName(frame))
        sprite->setDisplayFrame(f);
}
}  // namespace

// Full size up to half the cap, then a step down and a linear fall to 0.7 at the cap. For a level
// comment, 50 bytes give 1, 51 give 0.7 + 0.3 * 49 / 100 = 0.847, and 100 or more give 0.7. Taking
// the minimum first also keeps the unsigned cap - n from wrapping.
float commentTextScale(std::size_t bytes, bool accountComment) {
    const std::size_t cap = accountComment ? kAccountCap : kLevelCap;
    const std::size_t n = std::min(bytes, cap);
    if (n <= cap / 2) return 1;
    return kMinScale + kScaleRange * static_cast<float>(cap - n) / static_cast<float>(cap);
}

CommentCell* CommentCell::create(std::string_view identifier, float width, float height) {
    return engine::create<CommentCell>(identifier, width, height);
}

// Needs a loaded comment. The order matters: writers pass before the staff test, so a staff
// comment can be deleted by its writer but not by the level's creator. The creator is recognised
// only when the level is among the saved ones. A user id of 0 stands for no user, hence the tests
// for player > 0; otherwise two missing ids would match.
bool CommentCell::canDelete() const {
    const online::ZVComment& c = *comment_;
    const int player = state::GameManager::sharedState()->getPlayerUserID();
    const int account = online::ZVAccountManager::sharedState()->getAccountID();
    if (accountComment_ && c.getAccountID() == account) return true;
    if (player > 0 && player == c.getUserID()) return true;
    if (c.getAccountID() == kStaffAccountID) return false;
    state::ZVGameLevel* level =
        online::GameLevelManager::sharedState()->saved().getSavedLevel(c.getLevelID());
    return level && player > 0 && level->getUserID() == player;
}

void CommentCell::loadFromComment(online::ZVComment* comment) {
    setOpacity(255);
    comment_ = comment;
    mainLayer_->removeAllChildren();
    // These pointed to children just removed. They are reset before the early returns below, so an
    // empty row exposes no removed node.
    likesIcon_ = nullptr;
    likesLabel_ = nullptr;
    text_ = nullptr;
    deleteButton_ = showButton_ = nameButton_ = nullptr;
    if (!comment) return;
    // No level id together with an account id marks a profile update. The flag is kept, as liking,
    // deleting, the count's width and the delete right all depend on it later.
    accountComment_ = comment->getLevelID() == 0 && comment->getAccountID() > 0;
    if (comment->getDeleted()) return;

    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    // Names are looked up by user id, so a profile update, known by its account, has its account
    // id translated first.
    const std::string name = glm->names().userNameForUserID(
        accountComment_ ? glm->names().userIDForAccountID(comment->getAccountID()) : comment->getUserID());
    comment->setUserName(name);
    // Fills in a missing account id on the record itself. This has to come before the name, staff
    // and like checks, which all read it from there.
    if (!accountComment_ && comment->getAccountID() == 0)
        comment->setAccountID(glm->names().accountIDForUserID(comment->getUserID()));

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    mainLayer_->addChild(menu, 3);
    const float w = getWidth(), h = getHeight();

    engine::LabelBMFont* nameLabel = engine::LabelBMFont::create(name, "goldFont.fnt");
    nameLabel->limitLabelWidth(kNameWidth, kNameScale, 0);
    nameLabel->setAnchorPoint({0, 0.5f});
    // The name becomes a button only for a level comment whose writer has an account other than
    // the staff one.
    const bool plainName =
        comment->getAccountID() == 0 || accountComment_ || comment->getAccountID() == kStaffAccountID;
    if (plainName) {
        if (comment->getAccountID() == 0) nameLabel->setColor(kNoAccountTint);
        nameLabel->setPosition(kNameX, h - kNameBelowTop);
        mainLayer_->addChild(nameLabel, 2);
    } else {
        nameButton_ =
            ui::MenuItemSpriteExtra::create(nameLabel, nullptr, [this](engine::Object*) { onViewProfile(); });
        // The button is placed by its centre, so half of the drawn name is added to keep the left
        // edge at 10. A label 120 wide at scale 0.7 is drawn 84 wide, which gives 10 + 42 = 52.
        nameButton_->setPosition(kNameX + nameLabel->getContentSize().width * nameLabel->getScaleX() / 2,
                                 h - kNameBelowTop);
        menu->addChild(nameButton_);
    }

    engine::Scale9Sprite* box = engine::Scale9Sprite::create("square02b_001.png", engine::Rect(0, 0, 80, 80));
    box->setContentSize({w - 10, h - 12});
    box->setPosition(w / 2, h / 2);
    box->setColor(kBoxTint);
    box->setOpacity(kBoxOpacity);
    mainLayer_->addChild(box, 0);

    const std::string body = withoutNbsp(comment->getComment());
    // The wrap width below is divided by this scale, so shrunken lines still fill the same room. A
    // row 356 wide leaves 301 for text, and at scale 0.7 the text wraps at 430.
    const float scale = commentTextScale(body.size(), accountComment_);
    const bool hidden = comment->getIsHidden();
    // Only the notice is markup; what a player wrote shows as typed.
    text_ = ui::TextArea::create(hidden ? kSpamNotice : body, "chatFont.fnt", 1,
                                 (w - 10 - kTextRightRoom) / scale, {0, 0.5f}, kLineSpace, !hidden);
    // Placed by its left end, as its lines are.
    text_->setAnchorPoint({0, 0.5f});
    fitTextArea(text_, {w - 10 - kTextRightRoom, h - 14}, scale);
    text_->setPosition(kTextX, h / 2);
    mainLayer_->addChild(text_, 2);
    // The notice is left out, since recolouring every character would override its markup. Staff
    // colour wins over creator colour, and the creator is known only through a saved copy of the
    // level.
    if (!hidden) {
        state::ZVGameLevel* level = glm->saved().getSavedLevel(comment->getLevelID());
        if (comment->getAccountID() == kStaffAccountID)
            text_->colorAllCharactersTo(kStaffText);
        else if (level && level->getUserID() == comment->getUserID())
            text_->colorAllCharactersTo(kCreatorText);
    }
    // A hidden comment ends here, without likes, delete button or age. likesLabel_ stays null,
    // which updateLabelValues checks for.
    if (hidden) {
        ui::ButtonSprite* face =
            ui::ButtonSprite::create("Show", 40, 0, 0.6f, false, "goldFont.fnt", "ZV_button_04.png", 30);
        showButton_ = ui::MenuItemSpriteExtra::create(face, nullptr, [this](engine::Object*) { onUnhide(); });
        showButton_->setSizeMult(2);
        showButton_->setPosition(w - kShowFromRight - face->getContentSize().width / 2, h / 2);
        menu->addChild(showButton_);
        return;
    }

    // A profile update moves the icon 12 further left, to make room for its wider count (28
    // instead of 20). In a row 356 wide that is 309 instead of 321.
    const float likesX = w - kLikesFromRight - (accountComment_ ? kAccountLikesShift : 0);
    ui::MenuItemSpriteExtra* like = ui::makeSpriteButton(
        "ZV_likesIcon_001.png", [this](engine::Object*) { onLike(); }, kIconScale, 2);
    likesIcon_ = dynamic_cast<engine::Sprite*>(like->getNormalImage());
    like->setPosition(likesX, h - kLikesBelowTop);
    menu->addChild(like);
    likesLabel_ = engine::LabelBMFont::create("0", "bigFont.fnt");
    likesLabel_->setAnchorPoint({0, 0.5f});
    likesLabel_->setPosition(likesX + kCountGap, h - kLikesBelowTop);
    mainLayer_->addChild(likesLabel_, 2);
    // Replaces the "0" and picks the icon, so the label and likesIcon_ must both be set by now.
    updateLabelValues();

    if (canDelete()) {
        deleteButton_ = ui::makeSpriteButton(
            "ZV_deleteIcon_001.png", [this](engine::Object*) { onConfirmDelete(); }, kDeleteScale, 2);
        deleteButton_->setPosition(likesX - kDeleteGap, h - kLikesBelowTop - kDeleteDrop);
        menu->addChild(deleteButton_);
    }
    // Without a date the label would read only " ago", so it is left out.
    if (!comment->getCommentDate().empty()) {
        engine::LabelBMFont* age =
            engine::LabelBMFont::create(comment->getCommentDate() + " ago", "chatFont.fnt");
        age->setAnchorPoint({1, 0.5f});
        age->setScale(kAgeScale);
        age->setColor({0, 0, 0});
        age->setOpacity(kAgeOpacity);
        age->setPosition(w - kAgeFromRight, kAgeAboveBottom);
        mainLayer_->addChild(age, 2);
    }
}

void CommentCell::updateLabelValues() {
    if (!comment_ || !likesLabel_) return;
    // Shows the balance: 3 likes and 5 dislikes read -2 and switch to the dislike icon, while 0
    // keeps the like icon. The width limit is applied again after each change, as the new text may
    // be wider.
    const int likes = comment_->getLikes() - comment_->getDislikes();
    likesLabel_->setString(std::to_string(likes));
    likesLabel_->limitLabelWidth(accountComment_ ? kAccountCountWidth : kCountWidth, kCountScale, 0);
    if (likesIcon_) setFrame(likesIcon_, likes < 0 ? "ZV_dislikesIcon_001.png" : "ZV_likesIcon_001.png");
}

void CommentCell::incrementLikes() {
    // Changes the record and not just the label, so a later load of it shows the new count. The
    // comment must be set; likedItem checks that.
    comment_->setLikes(comment_->getLikes() + 1);
    updateLabelValues();
}

void CommentCell::incrementDislikes() {
    comment_->setDislikes(comment_->getDislikes() + 1);
    updateLabelValues();
}

void CommentCell::onLike() {
    if (!comment_) return;
    const auto type =
        accountComment_ ? online::LikeItemType::ProfileComment : online::LikeItemType::LevelComment;
    const int id = static_cast<int>(comment_->getCommentID());
    const int account = online::ZVAccountManager::sharedState()->getAccountID();
    // No popup opens for an item already voted on or for the player's own comment. Ownership is
    // tested by user id and by account id, the latter only when it is not 0, or a player with
    // account id 0 would seem to own every comment without an account.
    if (online::GameLevelManager::sharedState()->votes().hasLikedItemFullCheck(type, id,
                                                                               comment_->getAccountID()))
        return;
    if (comment_->getUserID() == state::GameManager::sharedState()->getPlayerUserID()) return;
    if (comment_->getAccountID() != 0 && comment_->getAccountID() == account) return;
    LikeItemLayer* popup = LikeItemLayer::create(type, id, comment_->getAccountID());
    popup->setDelegate(this);
    popup->show();
}

void CommentCell::likedItem(online::LikeItemType, int itemID, bool like) {
    // The row may have been loaded with another comment while the popup was open; an answer for
    // the earlier one is dropped.
    if (!comment_ || comment_->getCommentID() != itemID) return;
    if (like)
        incrementLikes();
    else
        incrementDislikes();
}

void CommentCell::onConfirmDelete() {
    if (!comment_) return;
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(
        this, "Delete Comment", "Are you sure you want to <cr>delete</c> this comment?", "NO", "YES", 300);
    // FLAlert_Clicked looks for this tag, and deletes only on the second button, "YES".
    alert->setTag(0);
    alert->show();
}

void CommentCell::FLAlert_Clicked(ui::FLAlertLayer* alert, bool isButton2) {
    if (alert->getTag() == 0 && isButton2) onDelete();
}

void CommentCell::onDelete() {
    if (!comment_) return;
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    // The screen holding the list hears a refusal: it takes the slot again now.
    for (engine::Node* n = getParent(); n; n = n->getParent())
        if (auto* screen = dynamic_cast<online::CommentUploadDelegate*>(n)) {
            glm->slots().commentUpload.set(screen);
            break;
        }
    const int id = static_cast<int>(comment_->getCommentID());
    // The two kinds go through different requests; only a level comment also needs its level's id.
    if (accountComment_)
        glm->comments().deleteAccountComment(id);
    else
        glm->comments().deleteLevelComment(comment_->getLevelID(), id);
    // The row is emptied at once, without waiting for the answer. If the delete fails, InfoLayer
    // takes the mark back and loads its page again.
    comment_->setDeleted(true);
    // The load assigns this record to comment_, which already holds it. The extra reference keeps
    // it alive throughout, whatever else lets go of it.
    engine::Ref<online::ZVComment> keep(comment_);
    loadFromComment(keep.get());
}

void CommentCell::onUnhide() {
    if (!comment_) return;
    // The mark is cleared on the record, so the load below takes the full path with likes, delete
    // button and age, and later loads of this record do too.
    comment_->setIsHidden(false);
    engine::Ref<online::ZVComment> keep(comment_);
    loadFromComment(keep.get());
}

void CommentCell::onViewProfile() {
    // The name button that leads here is built only when the account id is not 0.
    if (comment_) openProfile(comment_->getAccountID());
}

}  // namespace online_screens
