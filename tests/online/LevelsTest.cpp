/*
 * Takes levels through upload, search, download, deletion, voting and local saving, and checks
 * both the delegates' story and the state left behind. A networked test first becomes a player,
 * then puts a Recorder into the slots it needs, starts a request and pumps the HTTP client until
 * the expected line is noted. Where exact request bodies or broken answers matter, OnlineTransport
 * is pointed at a FakeService in place of the service the fixture started. The checksum, key and
 * saved-level tests call the helpers directly and send no request of their own.
 */
#include <fmt/format.h>

#include "OnlineFixture.h"
#include "Recorder.h"
#include "online/GameLevelManager.h"
#include "online/cache/RequestKeys.h"
#include "online/levels/LevelChecksums.h"
#include "online/levels/LevelSearch.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/SavedLevels.h"
#include "online/transport/OnlineTransport.h"
#include "online/votes/VoteRequests.h"
#include "state/levels/LocalLevelManager.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVSearchObject.h"
#include "state/stats/GameStatsManager.h"
#include "state/stats/StatKey.h"

namespace onlinetest {
namespace {

using online::GameLevelManager;

class LevelsTest : public OnlineFixture {
  protected:
    // Asks for the shared manager on each call, because becomePlayer drops the managers. A pointer
    // kept across a switch of players would belong to the previous installation.
    GameLevelManager* glm() { return GameLevelManager::sharedState(); }

    // A new own level with a name, data and a creator.
    state::ZVGameLevel* ownLevel(const std::string& name) {
        state::ZVGameLevel* level = glm()->saved().createNewLevel();
        level->setLevelName(name);
        level->setLevelString(levelData());
        // Matches the default levelData(), which holds two objects separated by semicolons. The
        // upload body reports this number as objects=2.
        level->setObjectCount(2);
        return level;
    }

    // Waits for the prefix "upload", which both uploadFinished and uploadFailed start with, so a
    // refused upload ends the wait too and the caller reads the outcome from last(). The recorder
    // must hold no earlier upload line, or the wait ends before the answer is in. The checks are
    // EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    int upload(state::ZVGameLevel* level, Recorder& recorder) {
        glm()->slots().upload.set(&recorder);
        EXPECT_TRUE(glm()->transfers().uploadLevel(level));
        EXPECT_TRUE(pump([&] { return recorder.heard("upload"); }));
        return level->getLevelID();
    }

    // Hands back a Ref so that the test holds the query itself while it pumps and can still read
    // its key afterwards.
    engine::Ref<state::ZVSearchObject> search(const std::string& text) {
        return engine::Ref<state::ZVSearchObject>(
            state::ZVSearchObject::create(state::SearchType::Search, text));
    }
};

TEST_F(LevelsTest, ALevelTravelsFromOnePlayerToAnother) {
    auto recorder = makeRecorder();
    becomePlayer("alice");
    registerAndLogin("alice", "alicepass1");
    // The ampersand would split a form field if it were sent raw, so finding the same name again
    // covers the escaping in the upload and in the search.
    state::ZVGameLevel* mine = ownLevel("Canyon & Co");
    const int levelID = upload(mine, *recorder);
    ASSERT_EQ(recorder->last(), fmt::format("uploadFinished {}", levelID));
    ASSERT_GT(levelID, 0);
    EXPECT_TRUE(mine->getIsUploaded());

    // From here on alice's managers are gone: mine must not be used again, and the slots have to
    // be filled anew for bob. The plain integer levelID is what carries over.
    becomePlayer("bob");
    registerAndLogin("bob", "bobpass123");
    glm()->slots().levels.set(recorder.get());
    auto query = search("Canyon & Co");
    glm()->search().getOnlineLevels(query);
    // The same search in flight is not sent twice.
    glm()->search().getOnlineLevels(query);
    ASSERT_TRUE(pump([&] { return recorder->heard("levelsFinished"); }));
    ASSERT_EQ(recorder->lastList->count(), 1u);
    auto* found = recorder->lastList->at<state::ZVGameLevel>(0);
    EXPECT_EQ(found->getLevelID(), levelID);
    EXPECT_EQ(found->getLevelName(), "Canyon & Co");
    EXPECT_EQ(found->getUserName(), "alice");
    // Compares pointers, not contents: the page stored under the query's key is the same array the
    // delegate was given.
    EXPECT_EQ(glm()->search().getStoredOnlineLevels(query->getKey()), recorder->lastList.get());

    glm()->slots().download.set(recorder.get());
    glm()->transfers().downloadLevel(levelID);
    ASSERT_TRUE(pump([&] { return recorder->heard("download"); }));
    ASSERT_EQ(recorder->last(), fmt::format("downloadFinished {}", levelID));
    state::ZVGameLevel* saved = glm()->saved().getSavedLevel(levelID);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getLevelString(), levelData());
    EXPECT_TRUE(glm()->saved().hasDownloadedLevel(levelID));

    // A vote and a like count once; the second of each sends nothing.
    state::GameStatsManager* stats = state::GameStatsManager::sharedState();
    glm()->votes().rateStars(levelID, 4);
    glm()->votes().rateStars(levelID, 4);
    glm()->votes().likeItem(online::LikeItemType::Level, levelID, true, 0);
    glm()->votes().likeItem(online::LikeItemType::Level, levelID, false, 0);
    // Polls the counters themselves instead of a recorder line. The test is for exactly 1, so a
    // second vote that raised a counter to 2 would let the wait run out.
    ASSERT_TRUE(pump([&] {
        return stats->getStat(state::StatKey::Ratings) == 1 && stats->getStat(state::StatKey::Likes) == 1;
    }));
    EXPECT_TRUE(glm()->votes().hasRatedLevelStars(levelID));
    EXPECT_TRUE(glm()->votes().hasLikedItemFullCheck(online::LikeItemType::Level, levelID, 0));

    // The saved level outlives the run.
    becomePlayer("alice");
    // Leaving bob wrote his save and dropped his managers, and coming back loads them from his
    // folder, so the level found below was read from disk.
    becomePlayer("bob");
    ASSERT_TRUE(glm()->saved().getSavedLevel(levelID));
    EXPECT_TRUE(glm()->saved().hasDownloadedLevel(levelID));
}

TEST_F(LevelsTest, AnotherPlayersLevelCannotBeDeletedOrOverwritten) {
    auto recorder = makeRecorder();
    becomePlayer("alice");
    registerAndLogin("alice", "alicepass1");
    const int levelID = upload(ownLevel("Keep Out"), *recorder);
    ASSERT_GT(levelID, 0);

    becomePlayer("mallory");
    registerAndLogin("mallory", "mallorypw1");
    glm()->slots().levelDelete.set(recorder.get());
    // A true result means that the request went out. The refusal comes later, as the service's
    // answer.
    ASSERT_TRUE(glm()->transfers().deleteServerLevel(levelID));
    ASSERT_TRUE(pump([&] { return recorder->heard("delete"); }));
    EXPECT_EQ(recorder->last(), fmt::format("deleteFailed {}", levelID));

    state::ZVGameLevel* copy = ownLevel("Mine now");
    // Carrying the id of alice's level turns this upload into an attempt to overwrite hers. The
    // copy keeps that id after the refusal, which is why the failure line names levelID and not 0.
    copy->setLevelID(levelID);
    // The recorder still holds alice's uploadFinished line, and upload() would take it for the new
    // answer and return at once.
    recorder->calls.clear();
    upload(copy, *recorder);
    EXPECT_EQ(recorder->last(), fmt::format("uploadFailed {}", levelID));

    // The owner deletes it.
    becomePlayer("alice");
    glm()->slots().levelDelete.set(recorder.get());
    ASSERT_TRUE(glm()->transfers().deleteServerLevel(levelID));
    // Either delete outcome ends the wait, so a refusal shows up as a wrong line below and not as
    // a time-out.
    ASSERT_TRUE(pump([&] { return recorder->last().rfind("delete", 0) == 0; }));
    EXPECT_EQ(recorder->last(), fmt::format("deleteFinished {}", levelID));
}

TEST_F(LevelsTest, RequestBodiesKeepTheirFieldsInOrderAndEscapeWhatBreaksTheForm) {
    // Every request gets "-1" and fails; this test is about the bodies that the fake keeps.
    FakeService fake(
        [](const httplib::Request&, httplib::Response& res) { res.set_content("-1", "text/plain"); });
    online::OnlineTransport::setServiceUrl(fake.url());
    becomePlayer("carol");
    state::GameManager::sharedState()->setPlayerName("Carol");
    auto recorder = makeRecorder();
    glm()->slots().levels.set(recorder.get());

    glm()->search().getOnlineLevels(search("rock&roll=1+2%"));
    ASSERT_TRUE(pump([&] { return recorder->heard("levelsFailed"); }));

    state::ZVGameLevel* level = ownLevel("A&B");
    // Replaces the compressed data with a short readable text, so that the body can be written out
    // in full and seed2 has a fixed value. The object count stays at 2.
    level->setLevelString("abc");
    upload(level, *recorder);
    glm()->transfers().downloadLevel(77);
    // The download has no delegate here, so the number of bodies is the signal. The search and the
    // upload were each awaited before the next request, which fixes the order: search at 0, upload
    // at 1, download at 2.
    ASSERT_TRUE(pump([&] { return fake.bodies().size() == 3; }));

    const auto bodies = fake.bodies();
    // In a form body & starts a new field, + reads as a space and % starts an escape, so these
    // three are escaped. The = inside the value stays: "rock&roll=1+2%" becomes
    // "rock%26roll=1%2B2%25".
    EXPECT_EQ(bodies[0],
              "gameVersion=20&binaryVersion=29&type=0&str=rock%26roll=1%2B2%25&diff=-&len=-&page=0&total=0"
              "&uncompleted=0&featured=0&original=0&twoPlayer=0&coins=0&secret=Zx4devGame1");
    // seed2 of "abc": SHA-1 of "abc" and the level salt, through the upload codec.
    const std::string seed2 = "VgMOBgAAVwAADwEHBlcKUgQPUwlRAlRXAAwIVQMNVgVVBAkABQILDQ==";
    const std::string upload = bodies[1];
    // Cuts from "&seed=" up to "&seed2=", so the remaining fields can be compared as one text. The
    // first search cannot stop at seed2, because it requires the = right after seed.
    const std::string seedless =
        upload.substr(0, upload.find("&seed=")) + upload.substr(upload.find("&seed2="));
    EXPECT_EQ(seedless,
              "gameVersion=20&binaryVersion=29&udid=device-carol&userName=Carol&levelID=0&levelName=A%26B"
              "&levelDesc=&levelVersion=1&levelLength=0&audioTrack=0&auto=0&password=0&original=0&twoPlayer=0"
              "&songID=0&objects=2&coins=0&requestedStars=0&seed2=" +
                  seed2 + "&levelString=abc&levelInfo=&secret=Zx4devGame1");
    EXPECT_EQ(upload.substr(upload.find("&seed=") + 6, 10).size(), 10u);
    EXPECT_EQ(bodies[2], "gameVersion=20&binaryVersion=29&levelID=77&inc=1&extras=0&secret=Zx4devGame1");
}

TEST_F(LevelsTest, ChecksumsMatchTheTextTheyAreMadeFrom) {
    // Ids 5 and 1234 with their stars and coins-verified values; one digit counts twice.
    EXPECT_EQ(online::checksums::page({{5, 3, 1}, {1234, 0, 0}}), "e3d544185c70eff8071dd180f327e36cb426b009");
    EXPECT_EQ(online::checksums::page({{5, 3, 1}}), "510b5770c581bc0460caad45164a0ada09f4ffa5");
    const std::string s39(39, 'x');
    // A text shorter than the sample size comes back whole: 39 characters against 40.
    EXPECT_EQ(online::checksums::sampleLevelString(s39, 40), s39);
    std::string s80;
    // Neighbouring letters differ, which makes the sampling step visible. For 80 characters and a
    // sample of 40 the step is 80 / 40 = 2, so the sample starts with A, C, E.
    for (int i = 0; i < 80; ++i) s80.push_back(static_cast<char>('A' + i % 26));
    EXPECT_EQ(online::checksums::sampleLevelString(s80, 40).size(), 40u);
    EXPECT_EQ(online::checksums::sampleLevelString(s80, 40).substr(0, 3), "ACE");
    // A download's checksum: the salted SHA-1 of the whole short string, of every second of 80.
    EXPECT_EQ(online::checksums::levelDownload("abc"), "b29494f726561e3f58a0e3ce989b14b4b6044594");
    EXPECT_EQ(online::checksums::levelDownload(s80), "f9d525f26cebcb0651656d2bdeb5358c9e600eea");
}

struct BadAnswer {
    const char* name;
    std::string body;
};

TEST_F(LevelsTest, BadAnswersFailWithNothingLostAndCanBeRepeated) {
    // The level has id 5, the one looked up in the saved levels below. The first case closes the
    // page with forty zeros as its checksum, and the second breaks off before that part.
    const std::string goodLevel = "1:5:2:Five:4:" + levelData() + ":18:3:38:1";
    const BadAnswer answers[] = {
        {"wrong page checksum", goodLevel + "#1:one:0##1:0:10#" + std::string(40, '0')},
        {"truncated page", goodLevel + "#1:one:0#"},
        {"garbage", "<html>Server error</html>"},
    };
    for (const BadAnswer& bad : answers) {
        SCOPED_TRACE(bad.name);
        // The handler captures body by reference. Declared before the fake, it is destroyed after
        // it, when the server thread has already been joined.
        std::string body = bad.body;
        FakeService fake(
            [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
        online::OnlineTransport::setServiceUrl(fake.url());
        // A new player per case means an empty folder and new managers, so nothing from the
        // previous answer can influence this one.
        becomePlayer(std::string("dave-") + bad.name);
        auto recorder = makeRecorder();
        glm()->slots().levels.set(recorder.get());
        auto query = search("five");
        glm()->search().getOnlineLevels(query);
        // Waits for one line of whatever kind, so an unexpected success is reported by the
        // comparison below.
        ASSERT_TRUE(pump([&] { return recorder->size() == 1; }));
        EXPECT_EQ(recorder->last(), "levelsFailed " + query->getKey());
        EXPECT_FALSE(glm()->cache().getStoredAnyAge(query->getKey()));
        EXPECT_FALSE(glm()->saved().getSavedLevel(5));
        // Reuses the same query. If its key were still held as in flight, nothing would be sent
        // and the wait for a second line would run out; the two bodies confirm that both requests
        // arrived.
        glm()->search().getOnlineLevels(query);
        ASSERT_TRUE(pump([&] { return recorder->size() == 2; }));
        EXPECT_EQ(fake.bodies().size(), 2u);
    }
}

TEST_F(LevelsTest, AnUploadAnsweredWithAnErrorPageIsAFailure) {
    // Covers text that is no number, numbers that are not positive, and "12abc", which a parser
    // that stops at the first letter would take for id 12. In each case the level must stay at id
    // 0 and not uploaded.
    for (const char* answer : {"<html>502</html>", "0", "-3", "12abc"}) {
        SCOPED_TRACE(answer);
        const std::string text = answer;
        FakeService fake(
            [&](const httplib::Request&, httplib::Response& res) { res.set_content(text, "text/plain"); });
        online::OnlineTransport::setServiceUrl(fake.url());
        becomePlayer(std::string("erin") + answer);
        auto recorder = makeRecorder();
        state::ZVGameLevel* level = ownLevel("Draft");
        upload(level, *recorder);
        EXPECT_EQ(recorder->last(), "uploadFailed 0");
        EXPECT_EQ(level->getLevelID(), 0);
        EXPECT_FALSE(level->getIsUploaded());
    }
}

TEST_F(LevelsTest, ATimeOutAndADeadServiceFailAndTheRequestCanBeRepeated) {
    FakeService slow([](const httplib::Request&, httplib::Response& res) {
        // Has to last longer than the timeout set in the loop, or the answer would arrive and the
        // case would test a bad body instead.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content("1:9:2:Nine:4:x#00", "text/plain");
    });
    httplib::Server closed;
    // Binding yields a port number picked by the system. No accept loop is started on it, so a
    // request sent there gets no answer.
    const int deadPort = closed.bind_to_any_port("127.0.0.1");
    closed.stop();
    const std::string dead = "http://127.0.0.1:" + std::to_string(deadPort);
    for (const std::string& url : {slow.url(), dead}) {
        SCOPED_TRACE(url);
        online::OnlineTransport::setServiceUrl(url);
        online::OnlineTransport::setDefaultTimeout(1);
        // The url can be part of the name because becomePlayer uses the name as a map key and in
        // the device id, not as a folder name.
        becomePlayer("frank" + url);
        auto recorder = makeRecorder();
        glm()->slots().download.set(recorder.get());
        glm()->transfers().downloadLevel(9);
        ASSERT_TRUE(pump([&] { return recorder->size() == 1; }));
        EXPECT_EQ(recorder->last(), "downloadFailed 9");
        EXPECT_FALSE(glm()->isDLActive("9"));
        EXPECT_FALSE(glm()->saved().hasDownloadedLevel(9));
        glm()->transfers().downloadLevel(9);
        // Checked before pumping: the request counts as active as soon as it is made. Had the
        // failure left the key "9" active, the check above would have caught it.
        EXPECT_TRUE(glm()->isDLActive("9"));
        ASSERT_TRUE(pump([&] { return recorder->size() == 2; }));
    }
}

TEST_F(LevelsTest, SavedLevelsAreLimitedAndKeptForTheirProgress) {
    becomePlayer("gina");
    online::SavedLevels& saved = glm()->saved();
    for (int id = 1; id <= 25; ++id) {
        state::ZVGameLevel* level = state::ZVGameLevel::create();
        level->setLevelID(id);
        saved.saveLevel(level);
    }
    // Ids rise in the order of saving, so 25 is the newest. Four of the 25 levels are flagged,
    // which leaves 21 with their data; the flagged ones can still be looked up by id.
    saved.limitSavedLevels();
    // Newest first: the four oldest lose their data in the save.
    for (int id = 1; id <= 25; ++id) EXPECT_EQ(saved.getSavedLevel(id)->getDontSave(), id <= 4) << id;

    state::ZVGameLevel* played = saved.getSavedLevel(10);
    played->setNormalPercent(30);
    played->setLevelString("data");
    // Level 10 has progress (30 percent), so deleting it hides it and empties its data, and the
    // purge leaves it in place. Level 11 has none and disappears.
    saved.deleteLevel(played);
    saved.deleteLevel(saved.getSavedLevel(11));
    saved.purgeUnusedLevels();
    ASSERT_TRUE(saved.getSavedLevel(10));
    EXPECT_TRUE(saved.getSavedLevel(10)->getIsHidden());
    EXPECT_EQ(saved.getSavedLevel(10)->getLevelString(), "");
    EXPECT_FALSE(saved.getSavedLevel(11));
    // 25 levels, less the removed 11 and the hidden 10, give 23: a hidden level is left out of the
    // list although getSavedLevel still finds it.
    EXPECT_EQ(saved.getSavedLevels()->count(), 23u);

    // New own levels take the first free name.
    saved.createNewLevel()->setLevelName("Unnamed 0");
    saved.createNewLevel()->setLevelName("Unnamed 1");
    EXPECT_EQ(saved.createNewLevel()->getTempName(), "Unnamed 2");
}

TEST_F(LevelsTest, FilterTextsAndKeyReaders) {
    using online::LevelSearch;
    // Counted from 0, flags 2 and 4 give "2,4", and no flags give "-", the value seen as diff=- in
    // the search body. Some flags replace the list with a single negative value: the third call
    // yields "-2" although flag 3 is set as well.
    EXPECT_EQ(LevelSearch::getDifficultyStr(false, false, true, false, true, false, false, false), "2,4");
    EXPECT_EQ(LevelSearch::getDifficultyStr(false, false, false, false, false, false, false, false), "-");
    EXPECT_EQ(LevelSearch::getDifficultyStr(false, false, false, true, false, false, true, false), "-2");
    EXPECT_EQ(LevelSearch::getDifficultyStr(true, true, false, false, false, false, true, true), "-1");
    EXPECT_EQ(LevelSearch::getLengthStr(true, false, false, false, true), "0,4");
    // Parts are split at underscores and counted from 0, so part 1 of "blockUser_57" is 57.
    // "get_friends" has no part 3, and a missing part reads as 0.
    EXPECT_EQ(online::keys::getSplitIntFromKey("blockUser_57", 1), 57);
    EXPECT_EQ(online::keys::getSplitIntFromKey("get_friends", 3), 0);
    EXPECT_EQ(online::keys::levelIDFromCommentKey("delcomment_12_34_1"), 12);
    EXPECT_EQ(online::keys::pageFromCommentKey("delcomment_12_34_1"), 34);
    EXPECT_EQ(online::keys::typeFromCommentKey("delcomment_12_34_1"), 1);
    EXPECT_EQ(online::keys::itemIDFromLikeKey("like_1_5_0"), 5);
}

}  // namespace
}  // namespace onlinetest
