// Two players against the local service, through real touches and typing:
// profiles, following, a friend request accepted, a message read and
// answered, the settings that decide who may reach a player, and a block.
// Then the faults the pages must not have: a page that goes while its
// action runs, a message the manager dropped, a row freed under its alert.

#include "CommunityFixture.h"
#include "community/cells/ZVMessageCell.h"
#include "community/cells/ZVRequestCell.h"
#include "community/cells/ZVScoreCell.h"
#include "community/cells/ZVUserCell.h"
#include "community/flow/OwnProfile.h"
#include "community/leaderboards/LeaderboardsLayer.h"
#include "community/messages/ZVMessagePopup.h"
#include "community/messages/ZVWriteMessagePopup.h"
#include "community/settings/UpdateAccountSettingsPopup.h"
#include "community/settings/ZVAccountSettingsLayer.h"
#include "community/social/FRequestProfilePage.h"
#include "community/social/FriendRequestPopup.h"
#include "community/social/FriendsProfilePage.h"
#include "community/social/MessagesProfilePage.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCodes.h"
#include "engine/nodes/Layer.h"
#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/LevelSearch.h"
#include "online/messages/MessageRequests.h"
#include "online/records/ZVUserMessage.h"
#include "online/scores/ScoreRequests.h"
#include "online_screens/comments/ShareCommentLayer.h"
#include "online_screens/comments/ZVCommentListLayer.h"
#include "online_screens/upload/UploadActionPopup.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "ui/buttons/MenuItemSpriteExtra.h"
#include "ui/buttons/MenuItemToggler.h"
#include "ui/popups/LoadingCircle.h"
#include "ui/text/TextArea.h"

namespace communitytest {
namespace {

using community::ProfilePage;
using online_screens::UploadActionPopup;

// This exact string is sent by alice and compared whole when bobby reads it, so a tag that was
// parsed or stripped on the way would show up as a mismatch.
constexpr const char* kBody = "See you at <cr>noon</c>";

online::GameLevelManager* glm() {
    return online::GameLevelManager::sharedState();
}

// Every test starts with two accounts on the local service and alice logged in; `alice_` and
// `bob_` hold what logIn returned for each. A test that needs the other side of an exchange calls
// logIn("bobby") itself.
class SocialScreensTest : public CommunityTest {
  protected:
    void SetUp() override {
        CommunityTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here; otherwise the sign-ups would run against a fixture that is not ready.
        if (HasFatalFailure()) return;
        signUp("alice");
        signUp("bobby");
        // Each player's profile exists once their score went up.
        bob_ = logIn("bobby");
        closeAll(openProfile(bob_, true));
        // Alice logs in last because the tests rely on her being the current player. Only bobby's
        // own profile was opened before this.
        alice_ = logIn("alice");
    }
    // Null is accepted, so the result of a find() that came up empty can be passed straight in.
    // The frames run either way.
    void closeAll(ui::FramedPopup* popup) {
        if (popup) popup->onClose(nullptr);
        frames(5);
    }
    // The text the open sending popup shows once its answer came.
    std::string answerOf(community::ActionFlow* flow) {
        // A function that returns a value cannot use ASSERT, so a missing popup is recorded with
        // EXPECT and an empty text returned, which then fails the caller's comparison too. The
        // condition asks the flow for its popup again on each poll instead of keeping the first
        // pointer.
        EXPECT_NE(flow->getPopup(), nullptr);
        if (!flow->getPopup()) return {};
        EXPECT_TRUE(runUntil([&] { return flow->getPopup()->isFinished(); }));
        return flow->getPopup()->getMessage()->getString();
    }
    // Meant to follow answerOf, once the popup has its answer. It goes through the close button
    // with a real touch, unlike closeAll, which calls onClose directly. A failed ASSERT here ends
    // this helper, not the test.
    void closeSending(community::ActionFlow* flow) {
        ASSERT_NE(flow->getPopup(), nullptr);
        tapNode(flow->getPopup()->getCloseButton());
        frames(5);
    }
    // Works for any page with show() and isLoading(), and hands back the pointer it was given, so
    // a page can be created, shown and waited for in one expression.
    template <class Page>
    Page* openLoaded(Page* page) {
        page->show();
        frames(5);
        EXPECT_TRUE(runUntil([&] { return !page->isLoading(); }));
        return page;
    }
    int alice_ = 0;
    int bob_ = 0;
};

// The steps build on each other and cannot be reordered: the accepted request makes the
// friendship, the friendship gives the later block something to replace, and the message sent
// first is the one bobby opens and answers. Each change of player goes through logIn, with the
// pages closed before it.
TEST_F(SocialScreensTest, TwoPlayersFollowBefriendMessageSetWhoMayReachThemAndBlock) {
    ProfilePage* profile = openProfile(bob_, false);
    EXPECT_EQ(profile->getTitleLabel()->getString(), "bobby");
    ASSERT_NE(profile->getFollowButton(), nullptr);
    tapNode(profile->getFollowButton());
    // There is no wait here: the follow must be in place as soon as the tap returns.
    EXPECT_TRUE(glm()->friends().isFollowingUser(bob_));

    // A friend request with a message.
    tapNode(profile->getButton("accountBtn_requests_001.png"));
    frames(10);
    auto* share = find<online_screens::ShareCommentLayer>();
    ASSERT_NE(share, nullptr);
    type(share->getInput(), "Race you");
    closeKeyboard(share->getInput());
    ASSERT_TRUE(tapCaption("Submit"));
    ASSERT_TRUE(runUntil([&] { return onScreen("Friend request sent!"); }));
    // The share layer is still used after Submit, so it has to stay alive until its sending popup
    // is closed.
    tapNode(share->getSendingPopup()->getCloseButton());
    frames(5);

    // A message: refused without a subject, then sent.
    tapNode(profile->getButton("accountBtn_messages_001.png"));
    frames(10);
    auto* writer = find<community::ZVWriteMessagePopup>();
    ASSERT_NE(writer, nullptr);
    // Subject and body are both empty at this point, and the alert about the subject is the one
    // expected. Dismissing it must leave the writer open, since the same popup is filled in next.
    tapNode(writer->getSendButton());
    ASSERT_NE(alertTitled("No subject"), nullptr);
    press(alertTitled("No subject"), false);
    type(writer->getSubjectField(), "Hello");
    type(writer->getBodyField(), kBody);
    closeKeyboard(writer->getBodyField());
    // The counter reads 30 after the five letters of "Hello", which fits a limit of 35 counted
    // down as the player types.
    EXPECT_EQ(writer->getSubjectCount()->getString(), "30");
    tapNode(writer->getSendButton());
    EXPECT_EQ(answerOf(writer->getFlow()), "Message sent!");
    closeSending(writer->getFlow());
    // Closing the popup after a successful send takes the writer away with it. After a failed send
    // the writer stays, which the test of the dropped message checks.
    EXPECT_EQ(find<community::ZVWriteMessagePopup>(), nullptr);
    closeAll(profile);

    // Bob accepts the request and reads the message.
    logIn("bobby");
    // With false the page lists what the logged-in player received: bobby is the receiver here and
    // the row must name alice, the sender. MessagesProfilePage::create takes its flag in the same
    // sense below.
    auto* requests = openLoaded(community::FRequestProfilePage::create(false));
    auto* row = find<community::ZVRequestCell>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getScore()->getUserName(), "alice");
    tapNode(row->getViewButton());
    frames(10);
    auto* request = find<community::FriendRequestPopup>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getText()->getString(), "Race you");
    tapNode(request->getAcceptButton());
    EXPECT_EQ(answerOf(request->getFlow()), "Friend added!");
    closeSending(request->getFlow());
    EXPECT_EQ(find<community::FriendRequestPopup>(), nullptr);
    closeAll(requests);
    frames(5);
    // A profile page may or may not be left under the list; closeAll copes with both.
    closeAll(find<ProfilePage>());

    auto* friends = openLoaded(community::FriendsProfilePage::create(online::UserListType::Friends));
    EXPECT_EQ(friends->getCountLabel()->getString(), "Total friends: 1");
    auto* friendRow = find<community::ZVUserCell>();
    ASSERT_NE(friendRow, nullptr);
    // Alice has not changed who may message her, so bobby's row for her offers the button.
    EXPECT_NE(friendRow->getMessageButton(), nullptr);
    closeAll(friends);
    closeAll(find<ProfilePage>());

    openLoaded(community::MessagesProfilePage::create(false));
    auto* messageRow = find<community::ZVMessageCell>();
    ASSERT_NE(messageRow, nullptr);
    tapNode(messageRow->getViewButton());
    frames(5);
    auto* reading = find<community::ZVMessagePopup>();
    ASSERT_NE(reading, nullptr);
    // The popup opens before the message text is there, and getBody() stays null until it is, so
    // the text can only be read after this wait.
    ASSERT_TRUE(runUntil([&] { return reading->getBody() != nullptr; }));
    // What a player wrote shows as typed, tags and all.
    EXPECT_EQ(reading->getBody()->getString(), kBody);
    tapNode(reading->getReplyButton());
    frames(10);
    auto* reply = find<community::ZVWriteMessagePopup>();
    ASSERT_NE(reply, nullptr);
    // The subject is filled in by the popup from the message being answered: "Hello" becomes "Re:
    // Hello". Only the body is typed.
    EXPECT_EQ(reply->getSubject(), "Re: Hello");
    type(reply->getBodyField(), "Sure");
    closeKeyboard(reply->getBodyField());
    tapNode(reply->getSendButton());
    EXPECT_EQ(answerOf(reply->getFlow()), "Message sent!");
    closeSending(reply->getFlow());
    closeAll(find<community::MessagesProfilePage>());
    closeAll(find<ProfilePage>());

    // Bob lets nobody message him.
    ProfilePage* hub = openProfile(bob_, true);
    ASSERT_TRUE(hub->isOwnProfile());
    tapNode(hub->getButton("accountBtn_settings_001.png"));
    frames(10);
    auto* settings = find<community::ZVAccountSettingsLayer>();
    ASSERT_NE(settings, nullptr);
    // Two choices are tapped in turn to show that they exclude each other: picking None has to
    // switch Friends off again, not merely switch None on.
    tapNode(settings->getMessageChoice(community::MessageSetting::Friends));
    tapNode(settings->getMessageChoice(community::MessageSetting::None));
    EXPECT_FALSE(settings->getMessageChoice(community::MessageSetting::Friends)->getIsActive());
    EXPECT_TRUE(settings->getMessageChoice(community::MessageSetting::None)->getIsActive());
    // The name mixes capitals, an underscore, a hyphen and a digit, so the exact comparison after
    // the update shows that the field and the request keep all of them.
    type(settings->getChannelField(), "Bobby_Plays-2");
    closeKeyboard(settings->getChannelField());
    tapNode(settings->getUpdateButton());
    ASSERT_TRUE(runUntil([&] { return onScreen("Account settings updated!"); }));
    // The sending popup is looked up only after its success text appeared. Closing it must also
    // close the settings layer beneath, which the next check relies on.
    auto* sending = find<community::UpdateAccountSettingsPopup>();
    ASSERT_NE(sending, nullptr);
    tapNode(sending->getCloseButton());
    frames(5);
    EXPECT_EQ(find<community::ZVAccountSettingsLayer>(), nullptr);
    // The choice None is stored as 2. The table in the relation button test uses the same numbers,
    // where 2 hides the message button even from a friend.
    EXPECT_EQ(glm()->scores().userInfoForAccountID(bob_)->getMessageSetting(), 2);
    EXPECT_EQ(glm()->scores().userInfoForAccountID(bob_)->getYtUsername(), "Bobby_Plays-2");
    closeAll(hub);

    // Alice sees a friend she can no longer message, and blocks him.
    logIn("alice");
    // Alice has looked at this profile before, so the stored records are dropped first; otherwise
    // the page could be built from one that predates bobby's new setting.
    glm()->scores().resetAllUserInfo();
    profile = openProfile(bob_, false);
    EXPECT_EQ(profile->getScore()->getFriendStatus(), online::ZVFriendStatus::Friend);
    EXPECT_EQ(profile->getButton("accountBtn_messages_001.png"), nullptr);
    // The friendship itself is untouched by the message setting, so the button to end it is still
    // there while the one for messages is gone.
    ASSERT_NE(profile->getButton("accountBtn_removeFriend_001.png"), nullptr);
    tapNode(profile->getButton("accountBtn_blocked_001.png"));
    // Passing true to press picks the confirming button; the alerts that only inform are dismissed
    // with false.
    press(alertTitled("Confirm Block"), true);
    EXPECT_EQ(answerOf(profile->getFlow()), "User blocked");
    closeSending(profile->getFlow());
    // The block shows in the record the page already holds and the account's nodes are taken off
    // the open page, without the profile being opened again.
    EXPECT_EQ(profile->getScore()->getFriendStatus(), online::ZVFriendStatus::Blocked);
    EXPECT_TRUE(profile->getProfileNodes().empty());
    EXPECT_FALSE(onScreen(kTestPassword));
    // This comes last so that all the logins, requests and messages above have had their chance to
    // put the password on screen or into a file.
    EXPECT_FALSE(anyFileHolds(kTestPassword));
}

// The sending popup outlives the page that started it. The test closes the page between the
// request and its answer, then lets the answer in and checks that the popup can still be used.
TEST_F(SocialScreensTest, APageThatClosesWhileItsActionRunsLeavesItsPopupDetached) {
    ProfilePage* profile = openProfile(bob_, false);
    tapNode(profile->getButton("accountBtn_blocked_001.png"));
    // No frame runs between the confirmation and the close, so the answer,
    // which arrives in a frame, cannot have come yet.
    ui::FLAlertLayer* confirm = alertTitled("Confirm Block");
    ASSERT_NE(confirm, nullptr);
    // The handler is called directly instead of through press(), so that nothing but the handler
    // itself happens before the page closes.
    confirm->onBtn2(nullptr);
    // The pointer is kept now because the page, and with it the way to its flow, is gone by the
    // time the popup is checked again.
    UploadActionPopup* popup = profile->getFlow()->getPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->isFinished());
    profile->onClose(nullptr);
    frames(5);
    EXPECT_EQ(find<ProfilePage>(), nullptr);
    // A popup that kept its delegate would call into the closed page when the answer arrives, so
    // closing the page has to clear it. The settle below then delivers that answer.
    EXPECT_EQ(popup->getDelegate(), nullptr);
    settle();
    frames(5);
    // The answer reached nobody; the popup still closes.
    tapNode(popup->getCloseButton());
    frames(5);
    EXPECT_EQ(find<UploadActionPopup>(), nullptr);
    // The slot for upload answers must be empty once the popup has closed, or a later answer would
    // still be aimed at it.
    EXPECT_EQ(glm()->slots().uploadAction.get(), nullptr);
}

// The popup must tell a message that was refused on the spot from one that is waiting for its
// answer. Both share one key, so the earlier message's success could easily be mistaken for this
// one's.
TEST_F(SocialScreensTest, AMessageTheManagerDroppedIsNeverReportedAsSent) {
    auto* writer = community::ZVWriteMessagePopup::create(bob_, 0);
    writer->show();
    frames(5);
    type(writer->getSubjectField(), "Twice");
    type(writer->getBodyField(), "Only once");
    closeKeyboard(writer->getBodyField());
    // The same message is already on its way, so the manager drops this one.
    // It goes out while the button is held: no frame, which could hand its
    // answer over, runs before the release sends.
    const engine::Vec2 send = centreOf(writer->getSendButton());
    dispatcher().touchesBegan({{1, send}});
    frames(1);
    // This has to come after the frame above and before the release: earlier, that frame might
    // already bring the answer; later, the popup's own message would be the one that got through.
    ASSERT_TRUE(glm()->messages().uploadUserMessage(bob_, "Twice", "Only once"));
    dispatcher().touchesEnded({{1, send}});
    frames(1);
    ASSERT_NE(writer->getFlow()->getPopup(), nullptr);
    // A dropped message gets no answer of its own, so the failure must be shown at once rather
    // than waited for.
    EXPECT_EQ(writer->getFlow()->getPopup()->getMessage()->getString(), community::kFailedText);
    // The earlier message's answer comes and is not taken for this one.
    const std::string earlier = online::keys::getUploadMessageKey(bob_);
    ASSERT_TRUE(runUntil([&] { return !glm()->actions().isRunning(earlier); }));
    frames(5);
    EXPECT_EQ(writer->getFlow()->getPopup()->getMessage()->getString(), community::kFailedText);
    closeSending(writer->getFlow());
    // The same writer is still open after the failure, so the player keeps the text and can try
    // again.
    EXPECT_EQ(find<community::ZVWriteMessagePopup>(), writer);
}

TEST_F(SocialScreensTest, AnAlertOverARowTheListFreedCallsNobody) {
    ASSERT_TRUE(glm()->messages().uploadUserMessage(bob_, "Hi", "There"));
    settle();
    logIn("bobby");
    auto* page = openLoaded(community::MessagesProfilePage::create(false));
    auto* row = find<community::ZVMessageCell>();
    ASSERT_NE(row, nullptr);
    // The weak reference becomes null when the row is freed, so the test can ask about the row
    // without touching it or keeping it alive.
    engine::Weak<community::ZVMessageCell> weakRow(row);
    tapNode(row->getRemoveButton());
    ui::FLAlertLayer* alert = alertTitled("Delete");
    ASSERT_NE(alert, nullptr);
    // An answer rebuilds the list under the open alert.
    glm()->messages().invalidateMessages(false, true);
    ASSERT_TRUE(runUntil([&] { return !page->isLoading(); }));
    frames(3);
    // This is a precondition of the test: if the row were still alive, confirming the alert would
    // prove nothing about a freed one. Hence ASSERT.
    ASSERT_EQ(weakRow.get(), nullptr);
    press(alert, true);
    // Confirming "Delete" normally opens a sending popup; none may appear when the row behind the
    // alert is gone.
    EXPECT_EQ(find<UploadActionPopup>(), nullptr);
}

// Each kind of page is shown and its scene replaced at once, so its request is still open when the
// page goes. The settle then lets the answer arrive with no page there to receive it.
TEST_F(SocialScreensTest, LeavingEveryPageWhileItsListLoadsIsClean) {
    logIn("bobby");
    for (int kind = 0; kind < 4; ++kind) {
        ui::FLAlertLayer* page = nullptr;
        if (kind == 0) page = community::FriendsProfilePage::create(online::UserListType::Friends);
        if (kind == 1) page = community::FRequestProfilePage::create(false);
        if (kind == 2) page = community::MessagesProfilePage::create(true);
        if (kind == 3) page = ProfilePage::create(alice_, false);
        page->show();
        // No frame runs between show() and this line; a frame in between could bring the answer
        // and end the loading the test depends on.
        engine::Director::get()->replaceScene(engine::Scene::create());
        frames(3);
        settle();
        frames(3);
    }
    online::DelegateSlots& slots = glm()->slots();
    // The four slots match the four kinds of page above in order: friend list, friend requests,
    // messages, profile. None may still name a page that has left.
    EXPECT_EQ(slots.userList.get(), nullptr);
    EXPECT_EQ(slots.friendRequests.get(), nullptr);
    EXPECT_EQ(slots.messageList.get(), nullptr);
    EXPECT_EQ(slots.userInfo.get(), nullptr);
}

// The records are stored by hand, so each combination of settings and friend status can be tried
// without changing any account on the service.
TEST_F(SocialScreensTest, TheRelationButtonsFollowWhoMayReachTheAccount) {
    using online::ZVFriendStatus;
    // As the rows show, messages 0 lets everyone write, 1 only friends and 2 nobody; requests 0
    // takes friend requests and 1 does not. With messages at 1, a stranger gets no message button
    // while a friend does.
    struct Case {
        int messages, requests;
        ZVFriendStatus status;
        bool messageButton;
        const char* friendButton;  // null for none
    };
    for (const Case& c : {
             // An existing relation outweighs the request setting: with requests at 1 a stranger
             // gets no friend button, yet Outgoing and Incoming still show their own pending
             // buttons, and a friend can still be removed.
             Case{0, 0, ZVFriendStatus::None, true, "accountBtn_requests_001.png"},
             Case{1, 0, ZVFriendStatus::None, false, "accountBtn_requests_001.png"},
             Case{1, 0, ZVFriendStatus::Friend, true, "accountBtn_removeFriend_001.png"},
             Case{2, 0, ZVFriendStatus::Friend, false, "accountBtn_removeFriend_001.png"},
             Case{0, 1, ZVFriendStatus::None, true, nullptr},
             Case{0, 1, ZVFriendStatus::Outgoing, true, "accountBtn_pending_001.png"},
             Case{0, 1, ZVFriendStatus::Incoming, true, "accountBtn_pendingRequest_001.png"},
         }) {
        // A new record for each row keeps the status of the row before from leaking in. It must be
        // stored before the page is created and shown, so that the page finds it.
        online::ZVUserScore* score = online::ZVUserScore::create();
        score->setAccountID(bob_);
        score->setUserName("bobby");
        score->setMessageSetting(c.messages);
        score->setFriendReqSetting(c.requests);
        score->setFriendStatus(c.status);
        glm()->scores().storeUserInfo(score);
        ProfilePage* page = ProfilePage::create(bob_, false);
        page->show();
        frames(2);
        const std::string label = std::to_string(c.messages) + "/" + std::to_string(c.requests);
        EXPECT_EQ(page->getButton("accountBtn_messages_001.png") != nullptr, c.messageButton) << label;
        // All four possible buttons are checked, so a row passes only if its own is present and
        // the other three are absent. A null friendButton expects none, and the test for null
        // comes first because a string cannot be compared with a null pointer.
        for (const char* frame : {"accountBtn_requests_001.png", "accountBtn_removeFriend_001.png",
                                  "accountBtn_pending_001.png", "accountBtn_pendingRequest_001.png"})
            EXPECT_EQ(page->getButton(frame) != nullptr,
                      c.friendButton && std::string(frame) == c.friendButton)
                << label << " " << frame;
        // Blocking and the player's levels depend on neither setting nor status in the table, so
        // both buttons are expected for each row.
        EXPECT_NE(page->getButton("accountBtn_blocked_001.png"), nullptr);
        EXPECT_NE(page->getButton("accountBtn_myLevels_001.png"), nullptr);
        closeAll(page);
    }
    // A blocked profile shows nothing of the account and asks for nothing.
    online::ZVUserScore* blocked = online::ZVUserScore::create();
    blocked->setAccountID(bob_);
    blocked->setFriendStatus(ZVFriendStatus::Blocked);
    glm()->scores().storeUserInfo(blocked);
    ProfilePage* page = ProfilePage::create(bob_, false);
    page->show();
    frames(2);
    EXPECT_TRUE(page->getProfileNodes().empty());
    EXPECT_NE(page->getFollowButton(), nullptr);
    EXPECT_FALSE(page->isLoading());
    // The page takes the profile slot although it is not loading anything, so it can still receive
    // an answer for this account.
    EXPECT_EQ(glm()->slots().userInfo.get(), page);
    closeAll(page);
}

TEST_F(SocialScreensTest, TheHundredAndFirstFollowAndAFastUpdateAreRefused) {
    // Ids from 5000 upwards fill the list to the limit directly, without going through a page. The
    // check that refuses one more is then reached by the tap on the button.
    for (int i = 0; i < ProfilePage::kMaxFollowed; ++i) glm()->friends().followUser(5000 + i);
    ProfilePage* profile = openProfile(bob_, false);
    tapNode(profile->getFollowButton());
    ASSERT_NE(alertTitled("Max Followed"), nullptr);
    EXPECT_TRUE(onScreen("100"));
    EXPECT_FALSE(glm()->friends().isFollowingUser(bob_));
    press(alertTitled("Max Followed"), false);
    // One place is freed, leaving 99, so bobby becomes the hundredth. That this follow succeeds
    // shows the limit itself can be reached and only the next one is refused.
    glm()->friends().unfollowUser(5000);
    tapNode(profile->getFollowButton());
    EXPECT_TRUE(glm()->friends().isFollowingUser(bob_));
    closeAll(profile);

    // An update right after the last one waits out the 30 seconds.
    ProfilePage* hub = openProfile(alice_, true);
    ASSERT_TRUE(hub->isOwnProfile());
    // Stamping the key with the current time makes it look as though an update had just gone out,
    // without sending one. The button must then answer with the alert and not open the comment
    // layer.
    glm()->cache().makeTimeStamp(std::string(online::keys::kAccountComment));
    tapNode(hub->getButton("ZV_chatBtn_001.png"));
    ASSERT_NE(alertTitled("Too fast"), nullptr);
    EXPECT_TRUE(onScreen("seconds before"));
    EXPECT_EQ(find<online_screens::ShareCommentLayer>(), nullptr);
    press(alertTitled("Too fast"), false);
    // Two refreshes within five seconds: the second asks for nothing.
    tapNode(hub->getRefreshButton());
    EXPECT_TRUE(hub->isLoading());
    ASSERT_TRUE(runUntil([&] { return !hub->isLoading(); }));
    // The button has to be visible again before the second tap. Otherwise the tap could miss a
    // hidden button and the check below would pass without the time limit being tried.
    ASSERT_TRUE(hub->getRefreshButton()->isVisible());
    tapNode(hub->getRefreshButton());
    EXPECT_FALSE(hub->isLoading());
    closeAll(hub);
}

TEST_F(SocialScreensTest, SelectedMessagesGoTogetherAndTheirUnreadCountWithThem) {
    // One message to a player at a time.
    for (const char* subject : {"One", "Two"})
        ASSERT_TRUE(runUntil([&] { return glm()->messages().uploadUserMessage(bob_, subject, "Body"); }));
    settle();
    logIn("bobby");
    // Opening bobby's own profile stores his record; the unread count checked and changed below
    // lives in it.
    closeAll(openProfile(bob_, true));
    auto* page = openLoaded(community::MessagesProfilePage::create(false));
    std::vector<community::ZVMessageCell*> rows = all<community::ZVMessageCell>();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_NE(community::ownProfile(), nullptr);
    EXPECT_EQ(community::ownProfile()->getNewMessages(), 2);
    // The count is set below the number of unread rows on purpose. Removing two messages from a
    // count of 1 must end at 0, not at -1.
    community::ownProfile()->setNewMessages(1);

    // Nothing chosen yet.
    tapNode(page->getDeleteButton());
    ASSERT_NE(alertTitled("Nothing here..."), nullptr);
    press(alertTitled("Nothing here..."), false);
    // Selecting marks the messages themselves, not the rows, which is why the loop asks each row's
    // message.
    tapNode(page->getSelectAllToggle());
    for (community::ZVMessageCell* row : all<community::ZVMessageCell>())
        EXPECT_TRUE(row->getMessage()->getIsToggled());
    tapNode(page->getDeleteButton());
    press(alertTitled("Delete"), true);
    EXPECT_EQ(answerOf(page->getFlow()), "Messages removed");
    // The count is read while the sending popup is still open: the answer lowers it, not the
    // closing of the popup or the reload that follows.
    EXPECT_EQ(community::ownProfile()->getNewMessages(), 0);
    closeSending(page->getFlow());
    ASSERT_TRUE(runUntil([&] { return !page->isLoading(); }));
    EXPECT_TRUE(all<community::ZVMessageCell>().empty());
    EXPECT_TRUE(page->getErrorLabel()->isVisible());
    EXPECT_EQ(page->getErrorLabel()->getString(), "Nothing found");
}

TEST_F(SocialScreensTest, DeletingTheLastMessageFromItsRowSaysThePageIsEmpty) {
    ASSERT_TRUE(runUntil([&] { return glm()->messages().uploadUserMessage(bob_, "Only", "Body"); }));
    settle();
    logIn("bobby");
    auto* page = openLoaded(community::MessagesProfilePage::create(false));
    auto* row = find<community::ZVMessageCell>();
    ASSERT_NE(row, nullptr);
    // The row goes away with the deletion, so the test holds its own reference to the row's flow;
    // without it the flow could be freed before its answer is read and its popup closed.
    engine::Ref<community::ActionFlow> flow(row->getFlow());
    tapNode(row->getRemoveButton());
    press(alertTitled("Delete"), true);
    EXPECT_EQ(answerOf(flow.get()), "Message removed!");
    closeSending(flow.get());
    EXPECT_TRUE(all<community::ZVMessageCell>().empty());
    EXPECT_TRUE(page->getErrorLabel()->isVisible()) << "a blank frame instead of the empty-list text";
    EXPECT_EQ(page->getErrorLabel()->getString(), "Nothing found");
}

TEST_F(SocialScreensTest, UnblockingTheLastBlockedUserSaysTheListIsEmpty) {
    logIn("bobby");
    engine::Array* blocked = engine::Array::create();
    auto* alice = online::ZVUserScore::create();
    alice->setAccountID(alice_);
    alice->setUserName("alice");
    blocked->addObject(alice);
    // The list is put into the cache under the key the blocked page asks for, so the page shows
    // alice although nobody was blocked on the service.
    glm()->cache().storeWithoutStamp(blocked, "get_blocked");
    auto* page = openLoaded(community::FriendsProfilePage::create(online::UserListType::Blocked));
    ASSERT_EQ(all<community::ZVUserCell>().size(), 1u);
    // This removes her from the list while the page is open. The page has to notice by itself,
    // since the test neither reopens nor refreshes it.
    glm()->friends().removeUserFromList(alice_, online::UserListType::Blocked);
    frames(2);
    EXPECT_TRUE(all<community::ZVUserCell>().empty());
    EXPECT_TRUE(page->getErrorLabel()->isVisible()) << "a blank frame instead of the empty-list text";
    EXPECT_EQ(page->getErrorLabel()->getString(), "Nothing found");
}

TEST_F(SocialScreensTest, PagesOfMessagesTurnWithTheirArrowsAndLeaveTheirMarksBehind) {
    // One page holds ten; the eleventh goes onto the second page.
    for (int i = 0; i < 11; ++i) {
        const std::string subject = "Note " + std::to_string(i);
        ASSERT_TRUE(runUntil([&] { return glm()->messages().uploadUserMessage(bob_, subject, "Body"); }));
    }
    settle();
    logIn("bobby");
    auto* page = openLoaded(community::MessagesProfilePage::create(false));
    EXPECT_EQ(all<community::ZVMessageCell>().size(), 10u);
    EXPECT_FALSE(page->getPrevButton()->isVisible());
    ASSERT_TRUE(page->getNextButton()->isVisible());
    tapNode(page->getSelectAllToggle());
    // The key of the first page is kept because the page's own key changes on turning. It is used
    // below to find the stored first page and to play a late answer for it.
    const std::string first = page->getKey();

    tapNode(page->getNextButton());
    ASSERT_TRUE(runUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(all<community::ZVMessageCell>().size(), 1u);
    EXPECT_TRUE(page->getPrevButton()->isVisible());
    EXPECT_FALSE(page->getNextButton()->isVisible());
    // The first page stays stored under its key after the turn. Its ten messages were all marked,
    // and a mark left there would still select a message the player no longer sees.
    engine::Array* left = glm()->search().getStoredOnlineLevels(first);
    ASSERT_NE(left, nullptr);
    for (std::size_t i = 0; i < left->count(); ++i)
        EXPECT_FALSE(left->at<online::ZVUserMessage>(i)->getIsToggled()) << i;

    // A text of fewer than three numbers leaves the arrows; empty pieces
    // between the numbers are no numbers.
    page->setupPageInfo("11:10", page->getKey());
    EXPECT_TRUE(page->getPrevButton()->isVisible());
    page->setupPageInfo("11:0:10", page->getKey());
    EXPECT_FALSE(page->getPrevButton()->isVisible());
    EXPECT_TRUE(page->getNextButton()->isVisible());
    page->setupPageInfo("11::10:10", page->getKey());
    EXPECT_TRUE(page->getPrevButton()->isVisible());
    EXPECT_FALSE(page->getNextButton()->isVisible());
    // An answer for the page already left changes nothing on screen.
    page->loadMessagesFinished(engine::Array::create(), first);
    EXPECT_EQ(all<community::ZVMessageCell>().size(), 1u);

    tapNode(page->getPrevButton());
    ASSERT_TRUE(runUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(all<community::ZVMessageCell>().size(), 10u);
    settle();
}

// Hears the keys that get past the popups.
struct KeyRecorder : engine::Layer {
    std::vector<int> keys;
    // Only presses are kept, so a release that slips through does not count. The key is not passed
    // on to the base class.
    void keyDown(int key) override { keys.push_back(key); }
};

TEST_F(SocialScreensTest, KeysStopAtThePagesAndARowsButtonsStandInsideTheListFrame) {
    ASSERT_TRUE(runUntil([&] { return glm()->messages().uploadUserMessage(bob_, "Hi", "Body"); }));
    settle();
    logIn("bobby");
    // The screen beneath, which would take Enter as its play key.
    auto* beneath = engine::create<KeyRecorder>();
    // It joins the scene before the pages are opened, so they lie above it and get the chance to
    // stop a key first.
    running()->addChild(beneath);
    beneath->setKeyboardEnabled(true);
    // The record is cleared first, so each call tells about its own key press alone.
    auto enterReachesBeneath = [&] {
        beneath->keys.clear();
        director()->dispatchKey(engine::KEY_Enter, true);
        director()->dispatchKey(engine::KEY_Enter, false);
        frames(2);
        return !beneath->keys.empty();
    };
    ProfilePage* own = openProfile(bob_, true);
    EXPECT_FALSE(enterReachesBeneath());
    closeAll(own);
    auto* page = openLoaded(community::MessagesProfilePage::create(false));
    EXPECT_FALSE(enterReachesBeneath());
    // A controller's button key leaves the page as it is.
    director()->dispatchKey(engine::CONTROLLER_X, true);
    director()->dispatchKey(engine::CONTROLLER_X, false);
    frames(2);
    ASSERT_EQ(findIn<community::MessagesProfilePage>(running()), page);
    std::vector<community::ZVMessageCell*> rows = all<community::ZVMessageCell>();
    ASSERT_EQ(rows.size(), 1u);

    // The frame's right bar covers the list's right end; the row's delete
    // button ends left of the bar.
    online_screens::ZVCommentListLayer* frame = page->getListLayer();
    float barLeft = 0;
    // The right bar is recognised as the frame's flipped sprite. If there is none, barLeft stays 0
    // and the ASSERT below stops the test before a meaningless comparison.
    for (const auto& child : frame->getChildren())
        if (auto* bar = dynamic_cast<engine::Sprite*>(child.get()); bar && bar->isFlipX())
            barLeft = frame->convertToWorldSpace({bar->boundingBox().getMinX(), 0}).x;
    ASSERT_GT(barLeft, 0);
    ui::MenuItemSpriteExtra* remove = rows[0]->getRemoveButton();
    // The bar and the button have different parents, so both edges are turned into world
    // coordinates before they are compared.
    const float removeRight =
        remove->getParent()->convertToWorldSpace({remove->boundingBox().getMaxX(), 0}).x;
    EXPECT_LE(removeRight, barLeft);

    tapNode(rows[0]->getViewButton());
    frames(10);
    ASSERT_NE(findIn<community::ZVMessagePopup>(running()), nullptr);
    EXPECT_FALSE(enterReachesBeneath());
    settle();
}

TEST_F(SocialScreensTest, EveryLeaderboardListsItsRowsTheCreatorsOneAfterTheScoreUpload) {
    using community::LeaderboardState;
    // Marking the score as not yet uploaded forces the upload to come before the first board; the
    // flag being true again afterwards shows that it happened.
    state::GameManager::sharedState()->setPlayerScoreValid(false);
    director()->replaceScene(community::LeaderboardsLayer::scene(LeaderboardState::Creators));
    finishTransition();
    auto* boards = find<community::LeaderboardsLayer>();
    ASSERT_NE(boards, nullptr);
    // Both conditions are needed: the circle may be hidden while no rows stand yet, and rows of
    // the board before may still stand while the next one loads.
    auto rowsShown = [&] {
        return !boards->getLoadingCircle()->isVisible() && !all<community::ZVScoreCell>().empty();
    };
    // The score goes up first; then the creators board is fetched too.
    ASSERT_TRUE(runUntil(rowsShown));
    EXPECT_TRUE(state::GameManager::sharedState()->getPlayerScoreValid());
    EXPECT_TRUE(boards->getInfoButton()->isVisible());
    // Global comes last on purpose: the final check expects the last tab opened to be the one the
    // store remembers.
    for (LeaderboardState tab :
         {LeaderboardState::Top, LeaderboardState::Friends, LeaderboardState::Global}) {
        tapNode(boards->getTab(tab));
        EXPECT_EQ(boards->getState(), tab);
        EXPECT_FALSE(boards->getInfoButton()->isVisible());
        ASSERT_TRUE(runUntil(rowsShown)) << static_cast<int>(tab);
        bool own = false;
        // Alice is the logged-in player and her score has gone up, so each of these three boards
        // must contain her row.
        for (community::ZVScoreCell* row : all<community::ZVScoreCell>())
            own = own || row->getScore()->getUserName() == "alice";
        EXPECT_TRUE(own) << static_cast<int>(tab);
    }
    EXPECT_EQ(glm()->store().getLastLeaderboard(), static_cast<int>(LeaderboardState::Global));
}

TEST_F(SocialScreensTest, OnlyReceivedUnreadMessagesLowerTheOwnCount) {
    // The record may or may not be stored already; if not, one is made, because the count under
    // test lives in it.
    online::ZVUserScore* own = glm()->scores().userInfoForAccountID(alice_);
    if (!own) {
        own = online::ZVUserScore::create();
        own->setAccountID(alice_);
        glm()->scores().storeUserInfo(own);
    }
    own->setNewMessages(1);
    auto message = [](bool sent) {
        online::ZVUserMessage* m = online::ZVUserMessage::create();
        m->setIsSender(sent);
        return m;
    };
    // A message the player sent is marked read like any other, hence true, but it was not part of
    // the unread count, so that stays at 1.
    EXPECT_TRUE(community::markMessageRead(message(true)));
    EXPECT_EQ(own->getNewMessages(), 1);
    online::ZVUserMessage* received = message(false);
    // The first call lowers the count from 1 to 0 and returns true; the second finds the message
    // already read and returns false.
    EXPECT_TRUE(community::markMessageRead(received));
    EXPECT_FALSE(community::markMessageRead(received));
    EXPECT_EQ(own->getNewMessages(), 0);
    // Another unread message arrives at a count of 0, which must stay 0 and not drop to -1.
    EXPECT_TRUE(community::markMessageRead(message(false)));
    EXPECT_EQ(own->getNewMessages(), 0);
    // Without a stored own profile nothing is counted.
    glm()->scores().resetStoredUserInfo(alice_);
    EXPECT_TRUE(community::markMessageRead(message(false)));
    EXPECT_EQ(community::ownProfile(), nullptr);
}

}  // namespace
}  // namespace communitytest
