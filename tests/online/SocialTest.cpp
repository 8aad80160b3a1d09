/*
 * Plays through the social side of the game by calling the online managers and checking what comes
 * back to their listeners. The first test runs several players against the fixture's service,
 * while others use a fake with fixed answers or hand the parser its text directly. A Recorder
 * turns each callback into a line of text; the tests pump frames until a line with some prefix
 * turns up, then compare the line, the last list or the stored state. The managers are shared, so
 * becomePlayer decides whose state they work on, and a test that needs callbacks calls listen
 * again after each switch. Old lines stay in the recorder until calls is cleared, so a wait for a
 * repeated prefix needs a clear before it.
 */
#include <fmt/format.h>

#include "OnlineFixture.h"
#include "Recorder.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/comments/CommentRequests.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/ProgressRestore.h"
#include "online/levels/SavedLevels.h"
#include "online/messages/MessageRequests.h"
#include "online/records/ZVComment.h"
#include "online/records/ZVUserMessage.h"
#include "online/records/ZVUserScore.h"
#include "online/scores/ScoreRequests.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "online/votes/VoteRequests.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/online/OnlineLevelStore.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"
#include "ui/popups/FLAlertLayer.h"

namespace onlinetest {
namespace {

using online::GameLevelManager;

class SocialTest : public OnlineFixture {
  protected:
    GameLevelManager* glm() { return GameLevelManager::sharedState(); }
    int accountID() { return online::ZVAccountManager::sharedState()->getAccountID(); }
    // Every slot points at the recorder.
    void listen(Recorder* r) {
        // One recorder for all slots keeps the callbacks of different requests in one list, in the
        // order they came. A slot missing here would not show as an error at once, but as a wait
        // that runs out.
        auto& s = glm()->slots();
        s.levels.set(r), s.comments.set(r), s.commentUpload.set(r), s.upload.set(r), s.userInfo.set(r);
        s.uploadAction.set(r), s.userList.set(r), s.friendRequests.set(r), s.messageList.set(r);
        s.downloadMessage.set(r), s.uploadMessage.set(r), s.leaderboard.set(r);
    }
    // Matches lines heard earlier as well as new ones. The ASSERT leaves only this helper, so
    // after a wait that ran out the calling test still goes on to its next check.
    void wait(Recorder& r, const std::string& prefix) {
        ASSERT_TRUE(pump([&] { return r.heard(prefix); })) << prefix;
    }
};

TEST_F(SocialTest, TwoPlayersCommentBefriendMessageAndBlock) {
    auto rec = makeRecorder();
    becomePlayer("lena");
    registerAndLogin("lena", "lenapass12");
    // Kept in a variable because accountID() answers for the current player, and Milo needs Lena's
    // id after the switch.
    const int lena = accountID();
    listen(rec.get());
    state::ZVGameLevel* level = glm()->saved().createNewLevel();
    level->setLevelName("Talk");
    level->setLevelString(levelData());
    glm()->transfers().uploadLevel(level);
    wait(*rec, "uploadFinished");
    // Read only after the upload has finished, since the id comes from the service. Milo's comment
    // and its cool-down key depend on it.
    const int levelID = level->getLevelID();

    becomePlayer("milo");
    registerAndLogin("milo", "milopass12");
    const int milo = accountID();
    listen(rec.get());
    glm()->comments().uploadLevelComment(levelID, "Nice level: 10/10 #1");
    // The short prefix fits success and failure alike, so a refused comment shows up in the next
    // check with its text instead of running out the wait.
    wait(*rec, "commentUpload");
    EXPECT_EQ(rec->last(), fmt::format("commentUploaded {}", levelID));
    // Posting starts a cool-down for this level, kept under "c_" and the level id.
    EXPECT_GT(glm()->cache().getTimeLeft(fmt::format("c_{}", levelID), 30), 0);
    glm()->comments().getLevelComments(levelID, 0, 0);
    // "commentUploaded" does not begin with "comments", so the earlier line cannot end this wait.
    wait(*rec, "comments");
    ASSERT_EQ(rec->lastList->count(), 1u);
    auto* comment = rec->lastList->at<online::ZVComment>(0);
    // The colon, slash and hash have to survive encoding, storage and decoding unchanged.
    EXPECT_EQ(comment->getComment(), "Nice level: 10/10 #1");
    EXPECT_EQ(comment->getUserName(), "milo");
    EXPECT_EQ(comment->getLevelID(), levelID);

    ASSERT_TRUE(glm()->friends().uploadFriendRequest(lena, "hi & hello"));
    wait(*rec, "actionFinished");
    EXPECT_EQ(rec->last(), fmt::format("actionFinished {} 29", lena));

    // No second login: Lena's account has to be still there when the test returns to her, or the
    // requests below would not be hers.
    becomePlayer("lena");
    listen(rec.get());
    glm()->friends().getFriendRequests(false, 0, 0);
    wait(*rec, "requestsFinished");
    ASSERT_EQ(rec->lastList->count(), 1u);
    EXPECT_EQ(rec->lastList->at<online::ZVUserScore>(0)->getAccountID(), milo);
    // Looks in the requests already loaded, by the sender's account, so it works only after the
    // page above has arrived.
    online::ZVFriendRequest* request = glm()->friends().friendRequestFromAccountID(milo);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->getComment(), "hi & hello");
    // Milo's "actionFinished" is still in the list and would end the next wait before the accept
    // was answered.
    rec->calls.clear();
    ASSERT_TRUE(glm()->friends().acceptFriendRequest(milo, request->getRequestID()));
    wait(*rec, "actionFinished");
    // The accepted request leaves its cached page.
    EXPECT_TRUE(rec->heard("requestsFinished fReq_0_0 0"));
    glm()->friends().getUserList(online::UserListType::Friends);
    wait(*rec, "userListFinished");
    ASSERT_EQ(rec->lastList->count(), 1u);
    EXPECT_EQ(rec->lastList->at<online::ZVUserScore>(0)->getUserName(), "milo");

    ASSERT_TRUE(glm()->messages().uploadUserMessage(milo, "Re: Talk", "Thanks & see you"));
    // No frame runs between the two calls, so the first message is still on its way and the second
    // must be turned down. A wait between them would take away what this checks.
    EXPECT_FALSE(glm()->messages().uploadUserMessage(milo, "again", "dropped while the first runs"));
    wait(*rec, "messageSent");

    becomePlayer("milo");
    listen(rec.get());
    rec->calls.clear();
    glm()->messages().getUserMessages(false, 0, 0);
    wait(*rec, "messagesFinished");
    ASSERT_EQ(rec->lastList->count(), 1u);
    const int messageID = rec->lastList->at<online::ZVUserMessage>(0)->getMessageID();
    EXPECT_EQ(rec->lastList->at<online::ZVUserMessage>(0)->getSubject(), "Re: Talk");
    rec->calls.clear();
    glm()->messages().downloadUserMessage(messageID, false);
    wait(*rec, "messageFinished");
    // The list gave the subject; the body is read from the store once the download has finished.
    // Asserted first because the next line uses the pointer.
    ASSERT_TRUE(glm()->messages().getStoredUserMessage(messageID));
    EXPECT_EQ(glm()->messages().getStoredUserMessage(messageID)->getBody(), "Thanks & see you");

    // Milo blocks Lena: she leaves his friends and can no longer write to him.
    ASSERT_TRUE(glm()->friends().blockUser(lena));
    // The list was cleared before the download, so this line can only come from the block.
    wait(*rec, "actionFinished");
    becomePlayer("lena");
    listen(rec.get());
    rec->calls.clear();
    // The call itself still returns true: the request goes out, and the refusal arrives later as
    // "messageSendFailed".
    ASSERT_TRUE(glm()->messages().uploadUserMessage(milo, "Hello?", "..."));
    wait(*rec, "message");
    EXPECT_EQ(rec->last(), fmt::format("messageSendFailed {}", milo));
    // And another player's message is not hers to read or delete.
    glm()->messages().downloadUserMessage(messageID, false);
    wait(*rec, "messageFailed");
    // Her download failed, so nothing should be stored under this id, and the lambda builds a bare
    // message that carries only the id. If one were stored, the delete would get neither a message
    // nor a list.
    ASSERT_TRUE(glm()->messages().deleteUserMessages(glm()->messages().getStoredUserMessage(messageID) ? nullptr : [&] {
        auto* m = online::ZVUserMessage::create();
        m->setMessageID(messageID);
        return m;
    }(), nullptr, false));
    wait(*rec, "action");
    EXPECT_EQ(rec->last(), fmt::format("actionFailed {} 39", messageID));
}

TEST_F(SocialTest, AFailedProfileLikeTakesBackItsMarkAndCanBeRetried) {
    FakeService fake(
        [](const httplib::Request&, httplib::Response& res) { res.set_content("-1", "text/plain"); });
    online::OnlineTransport::setServiceUrl(fake.url());
    becomePlayer("nora");
    online::VoteRequests& votes = glm()->votes();
    // The mark is checked right after this call, with no frame in between, so it has to be set on
    // sending and not on the answer. The "-1" then takes it away again.
    votes.likeItem(online::LikeItemType::ProfileComment, 31, true, 8);
    EXPECT_TRUE(votes.hasLikedItemFullCheck(online::LikeItemType::ProfileComment, 31, 8));
    ASSERT_TRUE(
        pump([&] { return !votes.hasLikedItemFullCheck(online::LikeItemType::ProfileComment, 31, 8); }));
    // A second request reaches the fake only if the mark is really gone, which is why two bodies
    // are awaited.
    votes.likeItem(online::LikeItemType::ProfileComment, 31, true, 8);
    ASSERT_TRUE(pump([&] { return fake.bodies().size() == 2; }));
    EXPECT_EQ(fake.bodies()[0], "itemID=31&like=1&type=3&secret=Zx4devGame1&accountID=8");
}

TEST_F(SocialTest, NegativeListAnswersAndScoreUploads) {
    // Captured by reference, so a new text assigned between two requests is what the next one
    // gets.
    std::string answer = "-2";
    FakeService fake(
        [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    online::OnlineTransport::setServiceUrl(fake.url());
    becomePlayer("omar");
    auto rec = makeRecorder();
    listen(rec.get());
    glm()->friends().getFriendRequests(false, 0, 0);
    glm()->messages().getUserMessages(true, 0, 0);
    glm()->friends().getUserList(online::UserListType::Blocked);
    // The three requests run together and may be answered in any order, so the test waits for the
    // count and then looks for each line. "messages_1_0" stands for sent messages, page 0.
    ASSERT_TRUE(pump([&] { return rec->size() == 3; }));
    EXPECT_TRUE(rec->heard("requestsFailed fReq_0_0 -2"));
    EXPECT_TRUE(rec->heard("messagesFailed messages_1_0 -2"));
    EXPECT_TRUE(rec->heard("userListFailed 1 -2"));

    // A score answered with an error page changes nothing; a user id or "-9" succeeds.
    state::GameManager* game = state::GameManager::sharedState();
    // Starts at 4, so that the 77 checked after the loop must have come from an answer.
    game->setPlayerUserID(4);
    for (const char* text : {"<html>oops</html>", "-9", "77"}) {
        answer = text;
        // Otherwise the "score" line of the previous round would end the pump at once.
        rec->calls.clear();
        glm()->scores().updateUserScore();
        ASSERT_TRUE(pump([&] { return rec->heard("score"); }));
    }
    EXPECT_EQ(game->getPlayerUserID(), 77);
    EXPECT_TRUE(game->getPlayerScoreValid());

    const auto bodies = fake.bodies();
    // The three list requests take places 0 to 2, so 3 is the first score upload. The comparison
    // stops before "&seed=", because the seed is random.
    const std::string score = bodies[3];
    // Logged out: the device id, no account icons, and the checksum over account 0.
    EXPECT_EQ(
        score.substr(0, score.find("&seed=")),
        "gameVersion=20&binaryVersion=29&udid=device-omar&userName=Player&stars=0&demons=0&icon=1&color1=0"
        "&color2=3&iconType=0&coins=0&userCoins=0&special=0&gameVersion=20&secret=Zx4devGame1");
    EXPECT_EQ(score.find("accIcon"), std::string::npos);
    // The numbers are joined as plain digits with no separator: 0, 1, 2, 30, 4, 0, 5 give
    // "01230405".
    EXPECT_EQ(online::ScoreRequests::scoreChecksumText(0, 1, 2, 30, 4, 0, 5),
              "012304"
              "05");
}

TEST_F(SocialTest, RestoreCreditsOnlyWhatWasEarned) {
    becomePlayer("pia");
    auto* stats = state::GameStatsManager::sharedState();
    // Level 1 normal, level 2 practice only, level 3 two coins; a 21st entry is ignored.
    std::string levels = "1,0,0;0,1,0;1,0,2";
    // Adds 18 empty entries to the three above, which makes 21.
    for (int i = 4; i <= 21; ++i) levels += ";0,0,0";
    // Turns the last "0,0,0" into a completed level with three coins. If entry 21 were counted,
    // the coins below would be 5 and not 2.
    levels.replace(levels.size() - 5, 5, "1,1,3");
    // Numbered fields as key and value pairs: key 4 holds the 500 jumps, and the two ids under key
    // 6 count as two online levels.
    const std::string answer = "1:" + levels + ":2:30:3:1:4:500:5:60:6:9001,9002";
    glm()->restore().parseRestoreData(answer);
    EXPECT_TRUE(stats->hasCompletedLevel(glm()->store().getMainLevel(1, true)));
    EXPECT_FALSE(stats->hasCompletedLevel(glm()->store().getMainLevel(2, true)));
    EXPECT_EQ(glm()->store().getMainLevel(2, true)->getPracticePercent(), 100);
    EXPECT_EQ(glm()->store().getMainLevel(2, true)->getNormalPercent(), 0);
    EXPECT_EQ(stats->getStat(state::StatKey::SecretCoins), 2);
    EXPECT_EQ(glm()->store().getMainLevel(1, true)->getNormalPercent(), 100);
    EXPECT_EQ(stats->getStat(state::StatKey::Jumps), 500);
    EXPECT_EQ(stats->getStat(state::StatKey::OnlineLevels), 2);
    // Restoring the same data twice must not credit it twice; the coins stay at 2 and do not
    // become 4.
    glm()->restore().parseRestoreData(answer);
    EXPECT_EQ(stats->getStat(state::StatKey::SecretCoins), 2);
}

TEST_F(SocialTest, ABanAndARestoreAreToldInAlerts) {
    std::string answer = "-10";
    FakeService fake(
        [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    online::OnlineTransport::setServiceUrl(fake.url());
    becomePlayer("quin");
    engine::Scene* scene = engine::Scene::create();
    engine::Director::get()->runWithScene(scene);
    // Runs one frame with the new scene before any alert is raised, as the helper below looks for
    // alerts among its children.
    engine::Director::get()->mainLoop();
    // No alert is closed during the test, so the counts add up: 1 after the ban, then 2, 3 and 4.
    const auto alerts = [&] {
        std::vector<ui::FLAlertLayer*> shown;
        for (const auto& child : scene->getChildren())
            if (auto* alert = dynamic_cast<ui::FLAlertLayer*>(child.get())) shown.push_back(alert);
        return shown;
    };
    auto rec = makeRecorder();
    listen(rec.get());

    // Banned: the post fails, an alert says so, and the cool-down stays.
    glm()->comments().uploadLevelComment(5, "hello");
    wait(*rec, "commentUploadFailed 5");
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_GT(glm()->cache().getTimeLeft("c_5", 30), 0);

    // Nothing to restore, then something.
    answer = "-1";
    glm()->restore().restoreItems();
    ASSERT_TRUE(pump([&] { return alerts().size() == 2; }));
    EXPECT_FALSE(
        state::GameStatsManager::sharedState()->hasCompletedLevel(glm()->store().getMainLevel(1, true)));
    // Only the first field, with a single level: the remaining levels and fields may be left out.
    answer = "1:1,0,0";
    glm()->restore().restoreItems();
    ASSERT_TRUE(pump([&] { return alerts().size() == 3; }));
    EXPECT_TRUE(
        state::GameStatsManager::sharedState()->hasCompletedLevel(glm()->store().getMainLevel(1, true)));

    // The song terms: a scrolling alert the song box knows by its tag.
    online::MusicDownloadManager::showTOS(nullptr);
    // Checked without pumping, so showTOS has to add its alert at once. The ASSERT also guards
    // back(), which needs a list that is not empty.
    ASSERT_EQ(alerts().size(), 4u);
    EXPECT_EQ(alerts().back()->getTag(), online::MusicDownloadManager::kTermsAlertTag);
    EXPECT_TRUE(alerts().back()->getScrollingLayer());
}

}  // namespace
}  // namespace onlinetest
