/*
 * Builds a player row whose buttons follow the friend status in the record, and runs the account
 * actions behind them. A fill picks one of the layouts, and buttons that do not belong to it stay
 * null. Unblocking, unfriending and cancelling a request differ only in their question, request
 * and progress text; each hands these to confirmAccountAction, which starts the shared flow.
 * Nothing here changes the friend status itself, so the row keeps its buttons until it is filled
 * again.
 */
#include "community/cells/ZVUserCell.h"

#include <fmt/format.h>

#include "community/messages/ZVWriteMessagePopup.h"
#include "online/GameLevelManager.h"
#include "online/friends/FriendRelations.h"
#include "online_screens/shared/ScreenFlow.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/widgets/SpriteButton.h"

namespace community {

namespace {
using online::ZVFriendStatus;
using online::ZVHttpType;

constexpr float kIconX = 30, kNameGap = 35, kNameWidth = 150, kNameScale = 0.8f;
constexpr float kSideButtonScale = 0.7f, kSideSizeMult = 1.2f;
constexpr float kMessageInset = 60, kUnfriendInset = 24, kRightButtonGap = 9;
constexpr float kNewGap = 10;
constexpr int kGlowSpecial = 2, kNoMessages = 2;
constexpr TextButtonStyle kRightButton{50, 0.6f, "ZV_button_05.png", 28, 1.5f};

online::FriendRelations& friends() {
    return online::GameLevelManager::sharedState()->friends();
}
}  // namespace

ZVUserCell* ZVUserCell::create(std::string_view identifier, float width, float height) {
    return createRow<ZVUserCell>(identifier, width, height);
}

void ZVUserCell::loadFromScore(online::ZVUserScore* score) {
    clearRow();
    // Nulled before the early return for a null score and before the layouts part ways, so a
    // getter never returns a button of the previous fill.
    name_ = message_ = action_ = nullptr;
    score_ = score;
    if (!score) return;
    // The dash is written into the record, not just the label, so later readers of the name, such
    // as the unblock question, see it too.
    if (score->getUserName().empty()) score->setUserName("-");
    const float mid = getHeight() / 2;
    // Either the special value 2 or the record's own glow flag is enough to light the icon.
    addIcon(score, {kIconX, mid}, 1, score->getSpecial() == kGlowSpecial || score->getGlow());
    name_ = addLabelButton(score->getUserName(), "bigFont.fnt", kNameWidth, kNameScale,
                           {kIconX + kNameGap, mid}, [this](engine::Object* s) { onViewProfile(s); });
    const ZVFriendStatus status = score->getFriendStatus();
    if (status == ZVFriendStatus::Blocked || status == ZVFriendStatus::Outgoing) {
        const bool blocked = status == ZVFriendStatus::Blocked;
        // A blocked player's name is still shown but cannot be tapped; for a sent request it stays
        // active.
        if (blocked) name_->setEnabled(false);
        // The status is captured as a bool at fill time, so the button does what its caption says
        // even if the record's status changes later.
        action_ = addTextButton(
            blocked ? "Unblock" : "Cancel", kRightButton,
            [this, blocked](engine::Object* s) { blocked ? onUnblockUser(s) : onCancelFriendRequest(s); });
        // The right edge stands 9 from the row's edge: in a row 360 wide a 60 wide button is
        // centred at 360 - 30 - 9 = 321.
        action_->setPosition(getWidth() - action_->getContentSize().width / 2 - kRightButtonGap, mid);
        // Leaves before the friend buttons and the "New!" mark, so neither appears on a blocked
        // player or a sent request.
        return;
    }
    if (status == ZVFriendStatus::Friend) {
        // A message setting of 2 leaves out the message button. The unfriend button keeps its
        // place either way, since both are measured from the right edge.
        if (score->getMessageSetting() != kNoMessages) {
            message_ = ui::makeSpriteButton(
                "accountBtn_messages_001.png", [this](engine::Object* s) { onSendMessage(s); },
                kSideButtonScale, kSideSizeMult);
            message_->setPosition(getWidth() - kMessageInset, mid);
            menu_->addChild(message_);
        }
        action_ = ui::makeSpriteButton(
            "accountBtn_removeFriend_001.png", [this](engine::Object* s) { onRemoveFriend(s); },
            kSideButtonScale, kSideSizeMult);
        action_->setPosition(getWidth() - kUnfriendInset, mid);
        menu_->addChild(action_);
    }
    // Placed from the name's right edge, so name_ must exist by now. This is also reached by a
    // status other than friend, which gets a row with no action button.
    if (score->getIsNewRelation()) addMark("New!", "goldFont.fnt", {255, 255, 255}, name_, kNewGap);
}

void ZVUserCell::onViewProfile(engine::Object*) {
    if (hasAccount()) online_screens::openProfile(score_->getAccountID());
}

void ZVUserCell::onSendMessage(engine::Object*) {
    if (!hasAccount()) return;
    if (ZVWriteMessagePopup* popup = ZVWriteMessagePopup::create(score_->getAccountID(), 0)) popup->show();
}

void ZVUserCell::confirmAccountAction(const Confirmation& question, bool (*send)(int accountID),
                                      const char* sending) {
    if (!hasAccount()) return;
    // The account is copied here because the closures below run later, when the row may already
    // show another player.
    const int account = score_->getAccountID();
    Action action;
    // send is a plain function pointer, so the callers' lambdas cannot capture anything and get
    // the account as their argument. This closure does not touch the row.
    action.send = [send, account] { return send(account); };
    action.sending = sending;
    // Matches by account alone. The type of the answer only picks the text below.
    action.concerns = [account](int id, ZVHttpType) { return id == account; };
    // One table serves the three actions, so an action with a new request type needs its own entry
    // here or it ends with the fallback text.
    action.successText = successTexts({{ZVHttpType::DeleteFriendRequests, "Request removed!"},
                                       {ZVHttpType::RemoveFriend, "Friend removed!"},
                                       {ZVHttpType::UnblockUser, "User unblocked!"}},
                                      "Unknown action finished");
    flow_->confirm(question, std::move(action));
}

void ZVUserCell::onUnblockUser(engine::Object*) {
    // Checked here as well as in confirmAccountAction, because the question reads the name from
    // score_ before that call.
    if (!hasAccount()) return;
    const Confirmation c{
        .title = "Unblock user",
        .text = fmt::format("Are you sure you want to <cl>unblock</c> <cy>{}</c>?", score_->getUserName()),
        .action = "Unblock",
        .width = 300,
        .actionFace = "ZV_button_05.png"};
    confirmAccountAction(
        c, [](int account) { return friends().unblockUser(account); }, "Unblocking user...");
}

void ZVUserCell::onRemoveFriend(engine::Object*) {
    if (!hasAccount()) return;
    const Confirmation c{.title = "Unfriend",
                         .text = fmt::format("Are you sure you want to <cr>remove</c> <cy>{}</c> from your "
                                             "friends list?",
                                             score_->getUserName()),
                         .action = "Unfriend"};
    confirmAccountAction(
        c, [](int account) { return friends().removeFriend(account); }, "Removing Friend...");
}

void ZVUserCell::onCancelFriendRequest(engine::Object*) {
    // This question names nobody and does not read score_, so the account check in
    // confirmAccountAction is enough.
    const Confirmation c{.title = "Cancel friend request",
                         .text = "Are you sure you want to remove this friend request?",
                         .action = "Remove"};
    confirmAccountAction(
        c, [](int account) { return friends().deleteSentFriendRequest(account); },
        "Removing Friend Request...");
}

}  // namespace community
