/*
 * Shows a friend request through its sender's score record and looks up the request itself by
 * account ID only when it is needed. The row therefore never holds a request pointer, and viewing
 * and deleting both cope with a request that is gone by then. Both also call markAsRead after that
 * lookup, so the new mark and the own count change only for a request that was found.
 */
#include "community/cells/ZVRequestCell.h"

#include "community/flow/OwnProfile.h"
#include "community/social/FriendRequestPopup.h"
#include "online/GameLevelManager.h"
#include "online/friends/FriendRelations.h"
#include "online_screens/shared/ScreenFlow.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"

namespace community {

namespace {
using online::ZVHttpType;

constexpr float kIconX = 60, kIconScale = 0.9f, kShipIconScale = 0.81f;
constexpr float kNameGap = 25, kNameWidth = 120, kNameScale = 0.8f;
constexpr float kViewInset = 45, kMarkGap = 5;
constexpr int kGlowSpecial = 2;
constexpr TextButtonStyle kViewButton{50, 0.6f, "ZV_button_01.png", 25, 1.5f};

// Fetched anew on each use, so no reference to the relations is kept between calls.
online::FriendRelations& friends() {
    return online::GameLevelManager::sharedState()->friends();
}
}  // namespace

ZVRequestCell* ZVRequestCell::create(std::string_view identifier, float width, float height) {
    return createRow<ZVRequestCell>(identifier, width, height);
}

void ZVRequestCell::loadFromScore(online::ZVUserScore* score) {
    clearRow();
    toggle_ = nullptr;
    view_ = delete_ = nullptr;
    score_ = score;
    if (!score) return;
    const float mid = getHeight() / 2;
    toggle_ = addToggle(score->getIsToggled(), [this](engine::Object* s) { onToggle(s); });
    // Icon type 1 is drawn at 0.81 instead of 0.9, and the glow shows only for the special value
    // 2.
    addIcon(score, {kIconX, mid}, score->getIconType() == 1 ? kShipIconScale : kIconScale,
            score->getSpecial() == kGlowSpecial);
    // The name starts at 60 + 25 = 85, level with the icon's centre. Its button is kept in a local
    // because the new mark is placed from its right edge.
    ui::MenuItemSpriteExtra* name =
        addLabelButton(score->getUserName(), "bigFont.fnt", kNameWidth, kNameScale, {kIconX + kNameGap, mid},
                       [this](engine::Object* s) { onViewProfile(s); });
    view_ = addTextButton("View", kViewButton, [this](engine::Object* s) { onViewFriendRequest(s); });
    view_->setPosition(getWidth() - view_->getContentSize().width / 2 - kViewInset, mid);
    delete_ = addDeleteButton(kViewButton.sizeMult, [this](engine::Object* s) { onDeleteRequest(s); });
    if (score->getIsNewRelation()) addMark("!", "bigFont.fnt", {0, 255, 0}, name, kMarkGap);
}

void ZVRequestCell::updateToggle() {
    if (toggle_ && score_) toggle_->toggle(score_->getIsToggled());
}

// Only the record is flipped here; updateToggle goes the other way, from record to button.
void ZVRequestCell::onToggle(engine::Object*) {
    if (score_) score_->setIsToggled(!score_->getIsToggled());
}

void ZVRequestCell::onViewProfile(engine::Object*) {
    if (hasAccount()) online_screens::openProfile(score_->getAccountID());
}

// The record's own flag is the guard: once cleared, later calls return early, so viewing a request
// and then deleting it lowers the count once.
void ZVRequestCell::markAsRead() {
    if (!score_ || !score_->getIsNewRelation()) return;
    hideMark();
    score_->setIsNewRelation(false);
    lowerOwnCount(OwnCounter::Requests, 1);
}

void ZVRequestCell::onViewFriendRequest(engine::Object*) {
    if (!hasAccount()) return;
    online::ZVFriendRequest* request = friends().friendRequestFromAccountID(score_->getAccountID());
    if (!request) return;
    markAsRead();
    if (FriendRequestPopup* popup = FriendRequestPopup::create(request)) popup->show();
}

void ZVRequestCell::onDeleteRequest(engine::Object*) {
    if (!hasAccount()) return;
    const int account = score_->getAccountID();
    Action action;
    // Runs when the request is to be sent, which may be well after the tap, so the stored request
    // is looked up again. If it is gone, false is returned before the mark or the count is
    // touched.
    action.send = [this, account] {
        if (!friends().friendRequestFromAccountID(account)) return false;
        markAsRead();
        return friends().deleteFriendRequests(account, nullptr, false);
    };
    action.sending = "Removing Friend Request...";
    // While the request is still stored, the answer's ID must equal its sender's account. Once it
    // has left the store there is nothing to compare with, and an answer with any ID is accepted.
    action.concerns = [account](int id, ZVHttpType) {
        online::ZVFriendRequest* request = friends().friendRequestFromAccountID(account);
        return !request || id == request->getFromAccountID();
    };
    action.successText =
        successTexts({{ZVHttpType::DeleteFriendRequests, "Request removed!"}}, "Unknown action finished");
    flow_->confirm({.title = "Delete",
                    .text = "Are you sure you want to <cr>delete</c> this friend request?",
                    .action = "Delete"},
                   std::move(action));
}

}  // namespace community
