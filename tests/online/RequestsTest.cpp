// Every request as the service reads it: its path and its body, field by
// field, written out by hand from what the service expects. The checksums
// and encoded values in them are worked out from their texts, salts and keys.

#include <functional>

#include "OnlineFixture.h"
#include "online/GameLevelManager.h"
#include "online/accounts/ZVAccountManager.h"
#include "online/comments/CommentRequests.h"
#include "online/friends/FriendRelations.h"
#include "online/levels/LevelSearch.h"
#include "online/levels/LevelTransfers.h"
#include "online/levels/ProgressRestore.h"
#include "online/levels/SavedLevels.h"
#include "online/messages/MessageRequests.h"
#include "online/records/ZVUserMessage.h"
#include "online/records/ZVUserScore.h"
#include "online/scores/ScoreRequests.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "online/votes/VoteRequests.h"
#include "state/levels/ZVGameLevel.h"
#include "state/manager/GameManager.h"
#include "state/records/ZVSearchObject.h"

namespace onlinetest {
namespace {

using online::GameLevelManager;

// Logged in as account 12 with the password "kimpass123": its zvp under the
// password key, and the common head of a request with the player's identity.
constexpr const char* kVersions = "gameVersion=20&binaryVersion=29";
// Built at run time because it joins strings, while kVersions is a plain constant and ready before
// it. A row that expects this head holds only once the test has linked account 12 with that
// password; another account or password changes accountID or zvp.
const std::string kIdentity = std::string(kVersions) + "&accountID=12&zvp=UlpbQVRKQAcDBg==";
// Begins with "&", so it can only follow a field. It is often not the end of a body: rows such as
// the level comment expect levelID or cType after it. Rows that expect a different secret spell it
// out instead of using this constant.
constexpr const char* kSecret = "&secret=Zx4devGame1";

// One row of the table: a label for failure messages, the call that sends the request, and what
// the service should then have received. The two char pointers point at string literals, which
// live as long as the program; the body is a string because most rows assemble it from pieces.
struct Sent {
    const char* what;
    std::function<void()> send;
    // Written without the leading slash, which expectSent adds before comparing.
    const char* path;
    // Compared after withoutRandomParts has run, so a masked value must be written here as "*",
    // for instance "&seed=*&seed2=...".
    std::string body;
};

// The random "seed" and the saved game in a backup change from run to run.
std::string withoutRandomParts(std::string body) {
    // Both names end in "=", and the search below puts "&" in front. That way "&seed=" does not
    // match "&seed2=", whose value stays in the comparison and has to come out the same on each
    // run.
    for (const std::string field : {"seed=", "saveData="}) {
        const std::size_t at = body.find("&" + field);
        // Few requests carry these fields, and a body without them passes through unchanged. A
        // field at the very start of a body has no "&" before it and would not be masked either.
        if (at == std::string::npos) continue;
        // Skips the "&" and the name, so only the value is replaced. In "a=1&seed=xyz&b=2" the
        // match is at 3, start is 3 + 1 + 5 = 9 and the next "&" is at 12; three characters go and
        // "a=1&seed=*&b=2" is left.
        const std::size_t start = at + 1 + field.size();
        // When the field is the last one, find returns npos and the count becomes huge; replace
        // cuts it down to the end of the string, so the rest of the body is masked.
        body.replace(start, body.find('&', start) - start, "*");
    }
    return body;
}

class RequestsTest : public OnlineFixture {
  protected:
    GameLevelManager* glm() { return GameLevelManager::sharedState(); }

    // Sends the rows strictly one after another, because each is checked against the newest
    // request the fake has recorded. Rows share the same managers and saved levels, so what one
    // row changes is still there for the next.
    void expectSent(FakeService& fake, const std::vector<Sent>& table) {
        for (const Sent& sent : table) {
            // Puts the row's label into each failure message below; without it a mismatch would
            // not say which of the many requests was wrong.
            SCOPED_TRACE(sent.what);
            // Counted before sending, since the request may reach the fake while send is still
            // running. Counted afterwards, it could already include this request, and the wait
            // would then look for one more that never comes.
            const std::size_t before = fake.bodies().size();
            sent.send();
            // An ASSERT, because without a new request back() would give the previous row's data.
            // It returns from this helper, so the rows after a request that never arrived are not
            // sent.
            ASSERT_TRUE(pump([&] { return fake.bodies().size() > before; }));
            EXPECT_EQ(fake.paths().back(), std::string("/") + sent.path);
            // Whole strings are compared, so a missing, extra or reordered field fails the row
            // just as a wrong value does.
            EXPECT_EQ(withoutRandomParts(fake.bodies().back()), sent.body);
        }
    }
};

TEST_F(RequestsTest, EveryRequestCarriesItsFieldsInOrder) {
    // Every request gets the same "-1", whatever its path. The rows check only what is sent, so
    // none of them needs a believable answer.
    FakeService fake(
        [](const httplib::Request&, httplib::Response& res) { res.set_content("-1", "text/plain"); });
    // Has to come before the first row, or the requests would go to another address and the fake
    // would record nothing.
    online::OnlineTransport::setServiceUrl(fake.url());
    // The name also shows up in the device id: rows that send udid expect "device-kim".
    becomePlayer("kim");
    // The last two numbers reappear in the table: 12 as accountID in the identity head, and 5 as
    // userID in the comment page row. Linking here needs no login answer, which the fake could not
    // give.
    online::ZVAccountManager::sharedState()->linkToAccount("kim", "kimpass123", 12, 5);
    const std::string I = kIdentity;
    const std::string V = kVersions;

    // Held in Refs because the rows that use these arrays run only after many pumped frames, long
    // after they were filled here.
    engine::Ref<engine::Array> twoRequests(engine::Array::create());
    engine::Ref<engine::Array> threeMessages(engine::Array::create());
    // The order matters: the delete row expects "accounts=7,9". Only the account id is filled in,
    // as that row sends nothing else from these records.
    for (int id : {7, 9}) {
        auto* score = online::ZVUserScore::create();
        score->setAccountID(id);
        twoRequests->addObject(score);
    }
    // These become "messages=1,2,3" in the row that deletes three messages.
    for (int id : {1, 2, 3}) {
        auto* message = online::ZVUserMessage::create();
        message->setMessageID(id);
        threeMessages->addObject(message);
    }
    // Shared by several rows. It is only created here; the "uncompleted" row is the one that
    // completes and saves it, so the rows before it still see no completed level.
    engine::Ref<state::ZVGameLevel> saved(state::ZVGameLevel::create());
    saved->setLevelID(1001);
    // Fills in the arguments that the level rows have in common. A song number above 0 also
    // switches on two flags: 77 is expected as "&song=77&customSong=1", while with 0 neither field
    // appears in the body.
    const auto search = [](state::SearchType type, bool uncompleted, bool star, int song) {
        return engine::Ref<state::ZVSearchObject>(
            state::ZVSearchObject::create(type, "", "-", "-", 0, star, uncompleted, false, song, false, false,
                                          song > 0, song > 0, false, false));
    };
    auto& lv = *glm();

    // The order of the rows is part of the test. The "uncompleted" row leaves level 1001
    // completed, and the later "completed levels" row counts on it with "levelsInfo=1,1001,...".
    // The lambdas capture locals by reference, which works because expectSent runs them all before
    // it returns. The description row passes "RGVz:Yw==" and expects "RGVzYw==", so the colon must
    // be dropped before sending.
    expectSent(
        fake,
        {
            {"friends' levels with stars and a custom song",
             [&] { lv.search().getOnlineLevels(search(state::SearchType::Friends, false, true, 77)); },
             "getZVLevels21.php",
             I +
                 "&type=13&str=&diff=-&len=-&page=0&total=0&uncompleted=0&featured=0&original=0&twoPlayer=0"
                 "&coins=0&star=1&song=77&customSong=1" +
                 kSecret},
            {"followed creators, nobody followed",
             [&] { lv.search().getOnlineLevels(search(state::SearchType::Followed, true, false, 0)); },
             "getZVLevels21.php",
             V +
                 "&type=12&str=&diff=-&len=-&page=0&total=0&uncompleted=0&featured=0&original=0&twoPlayer=0"
                 "&coins=0&followed=" +
                 kSecret},
            {"uncompleted with one completed level",
             [&] {
                 // Set before saving, so that the level is stored as completed and is listed in
                 // "completedLevels=(1001)". The row above also asks for uncompleted levels, yet
                 // expects "uncompleted=0", at a point where nothing is completed.
                 saved->setNormalPercent(100);
                 lv.saved().saveLevel(saved);
                 lv.search().getOnlineLevels(search(state::SearchType::Recent, true, false, 0));
             },
             "getZVLevels21.php",
             V +
                 "&type=4&str=&diff=-&len=-&page=0&total=0&uncompleted=1&featured=0&original=0&twoPlayer=0"
                 "&coins=0&completedLevels=(1001)" +
                 kSecret},
            {"map packs",
             [&] {
                 auto packs = search(state::SearchType::MapPacks, false, false, 0);
                 // A search starts at page 0, as the level rows show. Page 2 makes sure that the
                 // number is really taken from the object and sent as it is, with no offset.
                 packs->setPage(2);
                 lv.search().getMapPacks(packs);
             },
             "getZVMapPacks21.php", V + "&page=2" + kSecret},
            {"update check", [&] { lv.transfers().updateLevel(saved); }, "downloadZVLevel20.php",
             V + "&levelID=1001&gameVersion=20" + kSecret},
            {"delete an own level", [&] { lv.transfers().deleteServerLevel(1001); },
             "deleteZVLevelUser20.php", I + "&levelID=1001&secret=Zx4devDrop2"},
            {"star vote", [&] { lv.votes().rateStars(1001, 4); }, "rateZVStars20.php",
             V + "&levelID=1001&stars=4" + kSecret},
            {"dislike", [&] { lv.votes().likeItem(online::LikeItemType::Level, 1001, false, 0); },
             "likeZVItem20.php", std::string("itemID=1001&like=0&type=1") + kSecret},
            {"report", [&] { lv.votes().reportLevel(1001); }, "reportZVLevel.php",
             std::string("levelID=1001") + kSecret},
            {"description", [&] { lv.votes().updateDescription(1001, "RGVz:Yw=="); }, "updateZVDesc20.php",
             I + "&levelID=1001&levelDesc=RGVzYw==" + kSecret},
            {"star suggestion", [&] { lv.votes().suggestLevelStars(1001, 5, true); }, "suggestZVStars20.php",
             I + "&levelID=1001&stars=5&feature=1&secret=Zx4devMods3"},
            {"moderator access", [&] { lv.votes().requestUserAccess(); }, "requestUserAccess.php",
             I + kSecret},
            {"comment page", [&] { lv.comments().getLevelComments(1001, 2, 40); }, "getZVComments20.php",
             V + "&levelID=1001&page=2&userID=5&total=40" + kSecret},
            {"level comment", [&] { lv.comments().uploadLevelComment(1001, "Nice level: 10/10 #1"); },
             "uploadZVComment20.php",
             I + "&userName=kim&comment=TmljZSBsZXZlbDogMTAvMTAgIzE=" + kSecret + "&levelID=1001"},
            {"profile update", [&] { lv.comments().uploadAccountComment("hi & hello"); },
             "uploadZVAccComment20.php", I + "&userName=kim&comment=aGkgJiBoZWxsbw==" + kSecret + "&cType=1"},
            {"delete a profile update",
             [&] { lv.comments().deleteComment(55, online::CommentType::Profile, 0); },
             "deleteZVAccComment20.php", I + "&commentID=55" + kSecret + "&cType=1"},
            {"delete a level comment",
             [&] { lv.comments().deleteComment(56, online::CommentType::Level, 1001); },
             "deleteZVComment20.php", I + "&commentID=56" + kSecret + "&levelID=1001"},
            {"profile updates", [&] { lv.comments().getAccountComments(7, 1, 12); },
             "getZVAccountComments20.php", V + "&accountID=7&page=1&total=12" + kSecret},
            {"score with the account's icons", [&] { lv.scores().updateUserScore(); },
             "updateZVUserScore21.php",
             I +
                 "&userName=kim&stars=0&demons=0&icon=1&color1=0&color2=3&iconType=0&coins=0&userCoins=0"
                 "&special=0&gameVersion=20" +
                 kSecret +
                 "&seed=*&seed2=BAwBUwFQDwsJUFFaAAgABwgACFdUDQNUDwZZVwNQDV5SAA8EAAQJBQ=="
                 "&accIcon=1&accShip=1&accBall=1&accBird=1&accDart=1&accRobot=1&accGlow=0"},
            {"relative board", [&] { lv.scores().getLeaderboardScores("leaderboard_global"); },
             "getZVScores20.php", I + "&type=relative&count=50" + kSecret},
            {"creators board", [&] { lv.scores().getLeaderboardScores("leaderboard_creator"); },
             "getZVScores20.php", I + "&type=creators&count=100" + kSecret},
            {"user search",
             [&] {
                 // Uses the short form of create with just a type and a text; total and page are
                 // then expected as 0. The Ref is a temporary that lives until getUsers has
                 // returned.
                 lv.scores().getUsers(engine::Ref<state::ZVSearchObject>(
                     state::ZVSearchObject::create(state::SearchType::Users, "ki")));
             },
             "getZVUsers20.php", V + "&str=ki&total=0&page=0" + kSecret},
            {"profile", [&] { lv.scores().getZVUserInfo(7); }, "getZVUserInfo20.php",
             I + "&targetAccountID=7" + kSecret},
            {"completed levels", [&] { lv.scores().submitUserInfo(); }, "submitZVUserInfo.php",
             std::string("udid=device-kim&accountID=12") + kSecret + "&levelsInfo=1,1001,2,0,3,0,4,0"},
            {"restore", [&] { lv.restore().restoreItems(); }, "restoreZVItems.php",
             std::string("udid=device-kim") + kSecret},
            {"star data", [&] { lv.restore().getLevelSaveData(); }, "getSaveData.php", V + kSecret},
            {"blocked list", [&] { lv.friends().getUserList(online::UserListType::Blocked); },
             "getZVUserList20.php", I + "&type=1" + kSecret},
            {"block", [&] { lv.friends().blockUser(7); }, "blockZVUser20.php",
             I + "&targetAccountID=7" + kSecret},
            {"unblock", [&] { lv.friends().unblockUser(7); }, "unblockZVUser20.php",
             I + "&targetAccountID=7" + kSecret},
            {"unfriend", [&] { lv.friends().removeFriend(9); }, "removeZVFriend20.php",
             I + "&targetAccountID=9" + kSecret},
            {"friend request", [&] { lv.friends().uploadFriendRequest(8, "hi & hello"); },
             "uploadFriendRequest20.php", I + "&toAccountID=8&comment=aGkgJiBoZWxsbw==" + kSecret},
            {"sent requests", [&] { lv.friends().getFriendRequests(true, 1, 20); },
             "getZVFriendRequests20.php", I + "&page=1&total=20" + kSecret + "&getSent=1"},
            {"read a request", [&] { lv.friends().readFriendRequest(3); }, "readZVFriendRequest20.php",
             I + "&requestID=3" + kSecret},
            {"accept", [&] { lv.friends().acceptFriendRequest(8, 3); }, "acceptZVFriendRequest20.php",
             I + "&targetAccountID=8&requestID=3" + kSecret},
            {"delete two requests", [&] { lv.friends().deleteFriendRequests(0, twoRequests, false); },
             "deleteZVFriendRequests20.php", I + "&targetAccountID=0&isSender=0" + kSecret + "&accounts=7,9"},
            {"message page", [&] { lv.messages().getUserMessages(false, 0, 0); }, "getZVMessages20.php",
             I + "&page=0&total=0" + kSecret},
            {"one sent message", [&] { lv.messages().downloadUserMessage(9, true); },
             "downloadZVMessage20.php", I + "&messageID=9" + kSecret + "&isSender=1"},
            {"delete three messages", [&] { lv.messages().deleteUserMessages(nullptr, threeMessages, true); },
             "deleteZVMessages20.php", I + kSecret + "&isSender=1&messages=1,2,3"},
            {"message", [&] { lv.messages().uploadUserMessage(8, "Re: Talk", "Thanks & bye"); },
             "uploadZVMessage20.php",
             I + "&toAccountID=8&subject=UmU6IFRhbGs=&body=Zl9QVl9BFxcYVktS" + kSecret},
            {"song information", [] { online::MusicDownloadManager::sharedState()->getSongInfo(501, true); },
             "getZVSongInfo.php", std::string("songID=501") + kSecret},
            {"registration",
             [] { online::ZVAccountManager::sharedState()->registerAccount("kim2", "pw&1+2", "k@x.test"); },
             "accounts/registerZVAccount.php",
             "userName=kim2&password=pw%261%2B2&email=k@x.test&secret=Zx4devAcct4"},
            {"login", [] { online::ZVAccountManager::sharedState()->loginAccount("kim", "kimpass123"); },
             "accounts/loginZVAccount.php",
             "udid=device-kim&userName=kim&password=kimpass123&secret=Zx4devAcct4"},
            {"backup", [] { online::ZVAccountManager::sharedState()->backupAccount(); },
             "accounts/backupZVAccount.php",
             "userName=kim&password=kimpass123&gameVersion=20&binaryVersion=29&saveData=*&secret="
             "Zx4devAcct4"},
            {"sync", [] { online::ZVAccountManager::sharedState()->syncAccount(); },
             "accounts/syncZVAccount20.php",
             "userName=kim&password=kimpass123&secret=Zx4devAcct4&gameVersion=20&binaryVersion=29"},
            {"privacy settings",
             [] { online::ZVAccountManager::sharedState()->updateAccountSettings(1, 0, "chan"); },
             "updateZVAccSettings20.php",
             "accountID=12&zvp=UlpbQVRKQAcDBg==&mS=1&frS=0&yt=chan&secret=Zx4devAcct4"},
        });
}

}  // namespace
}  // namespace onlinetest
