/*
 * Drives the account manager through login, backup, sync and unlinking, and checks the shared
 * managers for what changed and what must not. Requests are answered later, so a test sets a
 * recorder as delegate, starts the request and pumps until the recorder has heard something. One
 * test gets its answers from a fake service with a fixed reply, and one table hands answers
 * straight to the manager. Changing player gives a new profile, after which the managers are
 * fetched again.
 */
#include <fmt/format.h>

#include "OnlineFixture.h"
#include "Recorder.h"
#include "online/GameLevelManager.h"
#include "online/accounts/CloudSave.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/levels/SavedLevels.h"
#include "online/records/ZVUserScore.h"
#include "online/scores/ScoreRequests.h"
#include "online/transport/OnlineTransport.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"

namespace onlinetest {
namespace {

using online::ZVAccountManager;

// Success and failure go into one list, told apart by sign: an account id is above 0 and an error
// below. The second number of a success is not kept.
struct LoginRecorder : engine::Node, online::ZVAccountLoginDelegate {
    std::vector<int> results;
    void loginAccountFinished(int accountID, int) override { results.push_back(accountID); }
    void loginAccountFailed(int error) override { results.push_back(error); }
};

// Adds nothing to the shared fixture; the name groups these tests.
class AccountsTest : public OnlineFixture {};

TEST_F(AccountsTest, ABackupRestoresOnAFreshProfile) {
    auto recorder = makeRecorder();
    becomePlayer("hana");
    registerAndLogin("hana", "hanapass12");
    state::GameStatsManager::sharedState()->setStat(state::StatKey::Jumps, 321);
    state::ZVGameLevel* own = online::GameLevelManager::sharedState()->saved().createNewLevel();
    own->setLevelName("Backed up");
    ZVAccountManager* account = ZVAccountManager::sharedState();
    // Set before the request starts, or the answer would find nobody to report to.
    account->backupDelegate.set(recorder.get());
    ASSERT_TRUE(account->backupAccount());
    // One backup is already on its way, so a second is refused until the first has been answered.
    EXPECT_FALSE(account->backupAccount());
    ASSERT_TRUE(pump([&] { return recorder->heard("backup"); }));
    ASSERT_EQ(recorder->last(), "backupFinished");

    // The same person on a new device: log in, sync.
    becomePlayer("hana-new-phone");
    auto login = engine::Ref<LoginRecorder>(engine::createPlain<LoginRecorder>());
    // Looked up again after the change of player rather than trusting the earlier pointer.
    account = ZVAccountManager::sharedState();
    account->loginDelegate.set(login.get());
    ASSERT_TRUE(account->loginAccount("hana", "hanapass12"));
    ASSERT_TRUE(pump([&] { return !login->results.empty(); }));
    ASSERT_GT(login->results[0], 0);
    // The login reports an id; the test then links the account with it before syncing.
    account->linkToAccount("hana", "hanapass12", login->results[0], 0);
    account->syncDelegate.set(recorder.get());
    ASSERT_TRUE(account->syncAccount());
    ASSERT_TRUE(pump([&] { return recorder->heard("sync"); }));
    ASSERT_EQ(recorder->last(), "syncFinished");
    EXPECT_EQ(state::GameStatsManager::sharedState()->getStat(state::StatKey::Jumps), 321);
    auto* levels = state::LocalLevelManager::sharedState()->getLocalLevels();
    // Must stop on failure, because the next line reads the first entry. A count of exactly 1 also
    // shows that the restore brought no extra levels.
    ASSERT_EQ(levels->count(), 1u);
    EXPECT_EQ(levels->at<state::ZVGameLevel>(0)->getLevelName(), "Backed up");
    EXPECT_EQ(state::GameManager::sharedState()->getPlayerName(), "hana");
}

TEST_F(AccountsTest, ASyncThatDoesNotDecodeChangesNothing) {
    // Six pieces, but the saved game is not a document.
    const std::string answer = "not-a-save;also-not;0;0;" + std::string(41, 'a') + ";";
    // The text has the right number of pieces, the sixth being the empty one after the last
    // semicolon, so it fails on content. The next text has five and fails on count.
    EXPECT_FALSE(online::CloudSave::parse(answer));
    EXPECT_FALSE(online::CloudSave::parse("a;b;0;0;x"));

    // The handler holds the answer by reference; the answer is declared first and therefore
    // outlives the service.
    FakeService fake(
        [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    online::OnlineTransport::setServiceUrl(fake.url());
    becomePlayer("ivan");
    // A value that differs from a fresh profile's, so a partly applied sync would show.
    state::GameStatsManager::sharedState()->setStat(state::StatKey::Stars, 12);
    ZVAccountManager* account = ZVAccountManager::sharedState();
    // Linked directly, with no login, since the fake service gives the same reply to any request.
    account->linkToAccount("ivan", "ivanpass12", 9, 3);
    auto recorder = makeRecorder();
    account->syncDelegate.set(recorder.get());
    ASSERT_TRUE(account->syncAccount());
    ASSERT_TRUE(pump([&] { return recorder->heard("sync"); }));
    EXPECT_EQ(recorder->last(), "syncFailed -1");
    EXPECT_EQ(state::GameStatsManager::sharedState()->getStat(state::StatKey::Stars), 12);
    EXPECT_EQ(state::GameManager::sharedState()->getPlayerName(), "ivan");
    // Not stamped: the player may try again at once.
    EXPECT_EQ(online::GameLevelManager::sharedState()->cache().getTimeLeft("sync_account", 30), 0);
}

TEST_F(AccountsTest, WrongPasswordsAndLoginAnswers) {
    becomePlayer("jordan");
    registerAndLogin("jordan", "jopassword");
    ZVAccountManager* account = ZVAccountManager::sharedState();
    // Kept from before the failed attempts, to show below that they leave the account linked.
    const int joID = account->getAccountID();

    auto login = engine::Ref<LoginRecorder>(engine::createPlain<LoginRecorder>());
    account->loginDelegate.set(login.get());
    ASSERT_TRUE(account->loginAccount("jordan", "wrongpassword"));
    ASSERT_TRUE(pump([&] { return login->results.size() == 1; }));
    EXPECT_LT(login->results[0], 0);

    // A stored password the service no longer accepts: the account stays, the password goes.
    account->linkToAccount("jordan", "notherpassword", joID, 0);
    auto recorder = makeRecorder();
    account->backupDelegate.set(recorder.get());
    ASSERT_TRUE(account->backupAccount());
    ASSERT_TRUE(pump([&] { return recorder->heard("backup"); }));
    EXPECT_EQ(recorder->last(), "backupFailed -2");
    EXPECT_EQ(account->getAccountID(), joID);
    // With the password gone, the refused one cannot be sent again, while the id above still tells
    // whose account it is.
    EXPECT_EQ(account->getAccountPassword(), "");

    // Login answers as the manager reads them.
    struct Case {
        const char* answer;
        // The account id linked before the answer arrives, with 0 for none.
        int linked;
        int result;
    };
    // A good answer holds two numbers with an id above 0, so "0,3" and "25" both give -1. "25,3"
    // is accepted with no account linked but gives -10 when 24 is linked, because the login
    // belongs to someone else. Negative answers come through as they are.
    const Case cases[] = {{"25,3", 0, 25}, {"25,3", 24, -10}, {"0,3", 0, -1}, {"25", 0, -1},
                          {"-12", 0, -12}, {"-13", 0, -13},   {"", 0, -1}};
    for (const Case& c : cases) {
        account->linkToAccount("x", "y", c.linked, 0);
        login->results.clear();
        // The empty row is passed on as "-1". The result is there when the call returns, so no
        // pumping is needed.
        account->onLoginAccountCompleted(c.answer[0] ? c.answer : "-1");
        // Exactly one report per answer; clearing the list above keeps the cases apart.
        ASSERT_EQ(login->results.size(), 1u);
        EXPECT_EQ(login->results[0], c.result) << c.answer << " " << c.linked;
    }
}

TEST_F(AccountsTest, UnlinkingForgetsThePreviousAccountsSocialWorld) {
    becomePlayer("kim");
    online::GameLevelManager* glm = online::GameLevelManager::sharedState();
    engine::Array* friends = engine::Array::create();
    friends->addObject(online::ZVUserScore::create());
    glm->cache().storeWithoutStamp(friends, "get_friends");
    // Pages past one that was never fetched go too.
    for (const char* key : {"messages_0_0", "messages_1_3", "fReq_1_2", "leaderboard_global"})
        glm->cache().storeSearchResult(engine::Array::create(), "0:0:10", key);
    // Another person's profile, not the account linked below, so the test covers what was stored
    // about others.
    auto* profile = online::ZVUserScore::create();
    profile->setAccountID(44);
    glm->scores().storeUserInfo(profile);
    // Raised first, so that finding it lowered at the end is the work of unlinking.
    state::GameManager::sharedState()->setPlayerScoreValid(true);
    ZVAccountManager::sharedState()->linkToAccount("kim", "kimpass123", 12, 5);

    ZVAccountManager::sharedState()->unlinkFromAccount();
    EXPECT_EQ(ZVAccountManager::sharedState()->getAccountID(), 0);
    EXPECT_EQ(ZVAccountManager::sharedState()->getAccountUserName(), "");
    // The lookup ignores age, so null means the entry is really gone and not just out of date.
    EXPECT_FALSE(glm->cache().getStoredAnyAge("get_friends"));
    for (const char* key : {"messages_0_0", "messages_1_3", "fReq_1_2", "leaderboard_global"})
        EXPECT_FALSE(glm->cache().getStoredAnyAge(key)) << key;
    EXPECT_FALSE(glm->scores().userInfoForAccountID(44));
    EXPECT_FALSE(state::GameManager::sharedState()->getPlayerScoreValid());
}

}  // namespace
}  // namespace onlinetest
