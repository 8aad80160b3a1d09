// Comments, scores and profiles, friends, blocks, privacy settings, messages,
// and the song files.

#include <fstream>
#include <sstream>

#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "server/ServiceFixture.h"
#include "store/Database.h"

namespace servertest {
namespace {

// Sends the service the game's own form posts and checks the raw answers, mostly as several
// players acting on one another in turn. Players come from the fixture, as() adds their identity
// and the shared secret to a request, and ids taken from one reply feed the next. In these answers
// "-1" is a refusal or failure and "-2" an empty list. Steps inside a test depend on each other,
// since later checks read what earlier posts stored. Two tests also edit the service's database
// directly, and StaffAccountTest opens a store of its own without sending any request.
class SocialTest : public ServiceFixture {
  protected:
    // The fields are pasted in as they are, so a caller passes text that is already form-encoded,
    // through form() as comment() does, or values that survive unescaped. Only the body comes
    // back, so a check on the HTTP status needs post() itself.
    std::string as(const Player& p, const std::string& path, const std::string& fields) {
        return post(path, head() + "&" + p.identity() + "&" + fields + "&secret=" + secret()).body;
    }
    std::string comment(const Player& p, const std::string& levelID, const std::string& text) {
        return as(p, "/uploadZVComment20.php",
                  form({{"userName", p.name}, {"comment", text}, {"levelID", levelID}}));
    }
    // Rebuilds the checksum the service expects, from the account id and the stars; the other
    // digits are fixed because score() sends fixed stats. Account 7 with 40 stars gives "7" "0"
    // "0" "40" "0" "0" "1", so "70040001" is salted, hashed and encoded. A changed stat in score()
    // may need the matching digit changed here.
    std::string scoreSeed(std::int64_t accountID, int stars) {
        const std::string text =
            std::to_string(accountID) + "0" + "0" + std::to_string(stars) + "0" + "0" + "1";
        return platform::base64EncodeEnc(sha1Hex(text + std::string(platform::online::kScoreSalt)),
                                         platform::online::kScoreKey);
    }
    // Without seed2 the right checksum is worked out from accountID and stars; passing one lets a
    // test send a checksum that doesn't fit. The identity is passed as text rather than as a
    // Player so that a device without an account can post too, with accountID 0.
    std::string score(const std::string& identity, const std::string& name, std::int64_t accountID, int stars,
                      const std::string& seed2 = "") {
        return post("/updateZVUserScore21.php",
                    head() + "&" + identity + "&" +
                        form({{"userName", name},
                              {"stars", std::to_string(stars)},
                              {"demons", "0"},
                              {"icon", "1"},
                              {"color1", "0"},
                              {"color2", "3"},
                              {"iconType", "0"},
                              {"coins", "0"},
                              {"userCoins", "0"},
                              {"special", "0"},
                              {"gameVersion", "20"},
                              {"secret", secret()},
                              {"seed", "abcdefghij"},
                              {"seed2", seed2.empty() ? scoreSeed(accountID, stars) : seed2}}))
            .body;
    }
};

TEST_F(SocialTest, CommentsAreDeletedByTheirAuthorOrTheLevelsOnly) {
    const Player alice = newPlayer("Alice");
    const Player bob = newPlayer("Bob");
    const Player carol = newPlayer("Carol");
    const std::string level = upload(&alice, "Alices", levelData("1,1,2,15,3,15;"));
    // An exclamation mark is outside the base64 alphabet, so the text is refused before any
    // comment is stored; the count of 2 below confirms it.
    EXPECT_EQ(comment(bob, level, "bm90IGJhc2U2NA!!"), "-1");  // comments travel in base64
    const std::string bobs = comment(bob, level, "R3JlYXQgbGV2ZWw=");
    const std::string carols = comment(carol, level, "SGk=");
    ASSERT_NE(bobs, "-1");
    ASSERT_NE(carols, "-1");

    const auto sections =
        split(post("/getZVComments20.php",
                   head() + "&levelID=" + level + "&page=0&userID=0&total=0&secret=" + secret())
                  .body,
              "#");
    // The answer has three parts between # signs: the comments, a middle part, and the totals,
    // whose first number is the count of comments.
    ASSERT_EQ(sections.size(), 3u);
    // Newest first: Carol commented after Bob, so her comment heads the page.
    const auto first = record(split(sections[0], "|")[0], "~");
    EXPECT_EQ(first.at("2"), "SGk=");
    EXPECT_EQ(first.at("6"), carols);
    EXPECT_EQ(first.at("8"), std::to_string(carol.accountID));
    EXPECT_EQ(sections[2], "2:0:10");

    const auto remove = [&](const Player& p, const std::string& id) {
        return as(p, "/deleteZVComment20.php", "commentID=" + id + "&levelID=" + level);
    };
    // The refusal is tried while the comment still exists; after the next line "-1" could just
    // mean that it is gone.
    EXPECT_EQ(remove(carol, bobs), "-1");  // another player's comment
    EXPECT_EQ(remove(bob, bobs), "1");
    EXPECT_EQ(remove(alice, carols), "1");  // on her own level
    // With both comments deleted the first two parts are empty, which leaves two bare # signs
    // before a count of 0.
    EXPECT_EQ(post("/getZVComments20.php",
                   head() + "&levelID=" + level + "&page=0&userID=0&total=0&secret=" + secret())
                  .body,
              "##0:0:10");

    // Profile updates go on the poster's own profile and only they delete them.
    const std::string update = as(bob, "/uploadZVAccComment20.php", "userName=Bob&comment=SGk=&cType=1");
    ASSERT_NE(update, "-1");
    // Bob's success on the next line also shows that Alice's refused try left the update in place.
    EXPECT_EQ(as(alice, "/deleteZVAccComment20.php", "commentID=" + update + "&cType=1"), "-1");
    EXPECT_EQ(as(bob, "/deleteZVAccComment20.php", "commentID=" + update + "&cType=1"), "1");
}

TEST_F(SocialTest, ALevelsAuthorCannotDeleteTheStaffsComments) {
    {
        // A database from before the staff account's id was kept: the next
        // account registered gets it.
        zvserver::Database db(zvserver::databasePath(dataDir_.path().string()));
        // The reserved row has to go first, or the id would still be taken and the registration
        // below would pass over it.
        zvserver::Statement(db, "DELETE FROM accounts WHERE account_id = ?")
            .bind(1, platform::online::kStaffAccountID)
            .run();
        // New ids follow the highest one in use. Were the staff id 71, this filler would hold 70
        // and the next registration would get 71.
        zvserver::Statement(db,
                            "INSERT INTO accounts (account_id, name, email, password_hash, created) "
                            "VALUES (?, 'Filler', 'filler@example.test', 'x', 0)")
            .bind(1, platform::online::kStaffAccountID - 1)
            .run();
    }
    const Player staff = newPlayer("Staff");
    // Everything after this rests on Staff holding the id, so the test stops here if the setup
    // missed it.
    ASSERT_EQ(staff.accountID, platform::online::kStaffAccountID);
    const Player alice = newPlayer("Alice");
    const std::string level = upload(&alice, "Alices", levelData("1,1,2,15,3,15;"));
    const std::string note = comment(staff, level, "SGk=");
    ASSERT_NE(note, "-1");
    const auto remove = [&](const Player& p) {
        return as(p, "/deleteZVComment20.php", "commentID=" + note + "&levelID=" + level);
    };
    // Alice owns the level, which is enough to delete an ordinary player's comment, but not this
    // one.
    EXPECT_EQ(remove(alice), "-1");
    EXPECT_EQ(remove(staff), "1");  // its author still may
}

TEST_F(SocialTest, NoRegistrationGetsTheStaffAccountsId) {
    const std::int64_t staffID = platform::online::kStaffAccountID;
    const Player alice = newPlayer("Alice");
    EXPECT_NE(alice.accountID, staffID);
    {
        // The id just below the staff's is taken: the next free one would be it.
        zvserver::Database db(zvserver::databasePath(dataDir_.path().string()));
        // OR REPLACE because Alice or another account may already hold this id; a plain INSERT
        // would then fail on the duplicate key.
        zvserver::Statement(
            db,
            "INSERT OR REPLACE INTO accounts (account_id, name, email, password_hash, created) "
            "VALUES (?, 'Filler', 'filler@example.test', 'x', 0)")
            .bind(1, staffID - 1)
            .run();
    }
    const Player bob = newPlayer("Bob");
    // The reserved row is itself the highest id here, so Bob's number lands above it instead of
    // filling the gap.
    EXPECT_GT(bob.accountID, staffID);
    // Nobody signs in as the account holding the id.
    const std::string accounts(platform::online::kAccountSecret);
    for (const std::string password : {"", "!", "passStaff"}) {
        EXPECT_EQ(post("/accounts/loginZVAccount.php", form({{"udid", "d"},
                                                             {"userName", "Zarvix Staff"},
                                                             {"password", password},
                                                             {"secret", accounts}}))
                      .body,
                  "-1")
            << password;
    }
}

// Opens the same store twice: the first opening creates the database, which is then changed to
// look like an older one, and the second has to settle who holds the id. The inner block closes
// the first handle before the second opening.
TEST(StaffAccountTest, AnOlderDatabaseKeepsThePlayerWhoHoldsTheIdAndReservesItWhenFree) {
    const std::int64_t staffID = platform::online::kStaffAccountID;
    struct Case {
        const char* what;
        bool playerHoldsIt;
    };
    for (const Case& c : {Case{"held by a player", true}, Case{"free", false}}) {
        testsupport::TempDir dir;
        const zvserver::ServiceOptions options{dir.path().string(), ""};
        std::string error;
        {
            auto db = zvserver::openStore(options, error);
            ASSERT_TRUE(db) << error;
            zvserver::Statement(*db, "DELETE FROM accounts WHERE account_id = ?").bind(1, staffID).run();
            if (c.playerHoldsIt) {
                // The disabled column is left out, so the 0 expected below for the player is the
                // column's default, untouched by the second opening.
                zvserver::Statement(*db,
                                    "INSERT INTO accounts (account_id, name, email, password_hash, created) "
                                    "VALUES (?, 'Early', 'early@example.test', 'x', 0)")
                    .bind(1, staffID)
                    .run();
            }
        }
        auto db = zvserver::openStore(options, error);
        ASSERT_TRUE(db) << error;
        zvserver::Statement holder(*db, "SELECT name, disabled FROM accounts WHERE account_id = ?");
        holder.bind(1, staffID);
        ASSERT_TRUE(holder.step()) << c.what;
        EXPECT_EQ(holder.text(0), c.playerHoldsIt ? "Early" : "Zarvix Staff") << c.what;
        // A player's account stays usable, while the row made to reserve the id is disabled.
        EXPECT_EQ(holder.integer(1), c.playerHoldsIt ? 0 : 1) << c.what;
    }
}

TEST_F(SocialTest, ScoresNeedTheirChecksumAndOnlyTheOwnerSeesADeviceId) {
    const Player alice = newPlayer("Alice");
    // The stars say 40 but the checksum was made for 41, as if the number had been altered on the
    // way.
    EXPECT_EQ(score(alice.identity(), "Alice", alice.accountID, 40, scoreSeed(alice.accountID, 41)), "-1");
    EXPECT_EQ(score(alice.identity(), "Alice", alice.accountID, 40), std::to_string(alice.userID));
    const std::string deviceUser = score("udid=device-one", "Dee", 0, 10);
    ASSERT_NE(deviceUser, "-1");
    // A device id that would break the record it is handed back in is not taken.
    EXPECT_EQ(score("udid=device%3A7%7C1", "Dee", 0, 10), "-1");

    // Only the identity varies between calls, so any difference between two boards comes from who
    // is asking.
    const auto board = [&](const std::string& identity) {
        return post("/getZVScores20.php", head() + "&" + identity + "&type=top&count=100&secret=" + secret())
            .body;
    };
    const auto rows = split(board("udid=device-one"), "|");
    // Two rows and no more: the refused scores left nothing behind.
    ASSERT_EQ(rows.size(), 2u);
    // Rows run from most stars to fewest, so Alice's 40 comes before Dee's 10. Using [] on a
    // record turns a missing key into an empty string, which fails the comparison, where at()
    // would throw.
    EXPECT_EQ(record(rows[0])["1"], "Alice");
    EXPECT_EQ(record(rows[0])["6"], "1");
    EXPECT_EQ(record(rows[1])["7"], "device-one");
    // Alice sees no device id at all, neither in her own row nor in Dee's.
    for (const auto& row : split(board(alice.identity()), "|")) EXPECT_EQ(record(row).count("7"), 0u) << row;
}

// Takes one pair of players through request, friendship, block and privacy settings, each stage
// starting from the state the last one left. The settings update takes the second part of Bob's
// identity() as his credential, so the order of the parts there matters.
TEST_F(SocialTest, FriendRequestsBlocksAndPrivacy) {
    const Player alice = newPlayer("Alice");
    const Player bob = newPlayer("Bob");
    const std::string a = std::to_string(alice.accountID);
    const std::string b = std::to_string(bob.accountID);
    EXPECT_EQ(as(bob, "/getZVFriendRequests20.php", "page=0&total=0"), "-2");
    EXPECT_EQ(as(alice, "/uploadFriendRequest20.php", "toAccountID=" + b + "&comment=SGk="), "1");
    // A second request to the same player is refused while the first is pending, and the next line
    // refuses a request to oneself.
    EXPECT_EQ(as(alice, "/uploadFriendRequest20.php", "toAccountID=" + b + "&comment=SGk="), "-1");
    EXPECT_EQ(as(alice, "/uploadFriendRequest20.php", "toAccountID=" + a + "&comment=SGk="), "-1");

    const auto received = split(as(bob, "/getZVFriendRequests20.php", "page=0&total=0"), "#");
    ASSERT_EQ(received.size(), 2u);
    auto request = record(received[0]);
    EXPECT_EQ(request["16"], a);
    EXPECT_EQ(request["35"], "SGk=");
    EXPECT_EQ(request["41"], "1");
    // Key 31 is the relation as the asking player sees it: 3 for a request received, 4 for one
    // sent, and 1 once they are friends.
    EXPECT_EQ(record(as(bob, "/getZVUserInfo20.php", "targetAccountID=" + a))["31"], "3");
    EXPECT_EQ(record(as(alice, "/getZVUserInfo20.php", "targetAccountID=" + b))["31"], "4");
    // The sender can't accept their own request. This comes before Bob's acceptance, which settles
    // the request.
    EXPECT_EQ(
        as(alice, "/acceptZVFriendRequest20.php", "targetAccountID=" + b + "&requestID=" + request["32"]),
        "-1");
    EXPECT_EQ(as(bob, "/acceptZVFriendRequest20.php", "targetAccountID=" + a + "&requestID=" + request["32"]),
              "1");
    // Type 0 lists friends and type 1 blocked players.
    EXPECT_EQ(record(as(bob, "/getZVUserList20.php", "type=0"))["16"], a);
    EXPECT_EQ(record(as(alice, "/getZVUserInfo20.php", "targetAccountID=" + b))["31"], "1");

    // Blocking ends the friendship; the blocked player no longer sees the profile.
    EXPECT_EQ(as(bob, "/blockZVUser20.php", "targetAccountID=" + a), "1");
    EXPECT_EQ(as(bob, "/getZVUserList20.php", "type=0"), "-2");
    EXPECT_EQ(record(as(bob, "/getZVUserList20.php", "type=1"))["16"], a);
    EXPECT_EQ(as(alice, "/getZVUserInfo20.php", "targetAccountID=" + b), "-1");
    EXPECT_EQ(as(alice, "/uploadFriendRequest20.php", "toAccountID=" + b + "&comment="), "-1");
    EXPECT_EQ(as(alice, "/uploadZVMessage20.php", "toAccountID=" + b + "&subject=SGk=&body=SGk="), "-1");
    // The block has to be lifted before the privacy checks, or their refusals would prove nothing
    // about the settings. The repeat fails because no block is left to remove.
    EXPECT_EQ(as(bob, "/unblockZVUser20.php", "targetAccountID=" + a), "1");
    EXPECT_EQ(as(bob, "/unblockZVUser20.php", "targetAccountID=" + a), "-1");

    // Privacy: requests from nobody, messages from friends only.
    EXPECT_EQ(post("/updateZVAccSettings20.php",
                   "accountID=" + b + "&" + split(bob.identity(), "&")[1] +
                       "&mS=1&frS=1&yt=&secret=" + std::string(platform::online::kAccountSecret))
                  .body,
              "1");
    const auto profile = record(as(alice, "/getZVUserInfo20.php", "targetAccountID=" + b));
    // Both settings were sent as 1, so these two checks can't tell which key belongs to which
    // setting.
    EXPECT_EQ(profile.at("18"), "1");
    EXPECT_EQ(profile.at("19"), "1");
    EXPECT_EQ(as(alice, "/uploadFriendRequest20.php", "toAccountID=" + b + "&comment="), "-1");
    // This also relies on the unblock not bringing the old friendship back, since a friend's
    // message would be let through.
    EXPECT_EQ(as(alice, "/uploadZVMessage20.php", "toAccountID=" + b + "&subject=SGk=&body=SGk="), "-1");
}

TEST_F(SocialTest, MessagesReachOnlyTheirTwoPlayers) {
    const Player alice = newPlayer("Alice");
    const Player bob = newPlayer("Bob");
    const Player carol = newPlayer("Carol");
    const std::string b = std::to_string(bob.accountID);
    EXPECT_EQ(as(bob, "/getZVMessages20.php", "page=0&total=0"), "-2");
    EXPECT_EQ(as(alice, "/uploadZVMessage20.php", "toAccountID=" + b + "&subject=SGVsbG8=&body=Ym9keQ=="),
              "1");

    const auto page = split(as(bob, "/getZVMessages20.php", "page=0&total=0"), "#");
    ASSERT_EQ(page.size(), 2u);
    auto listed = record(page[0]);
    EXPECT_EQ(listed["2"], std::to_string(alice.accountID));
    EXPECT_EQ(listed["4"], "SGVsbG8=");
    // The list leaves out the body under key 5; only a download carries it. Key 8 is the read
    // mark, still 0 here.
    EXPECT_EQ(listed.count("5"), 0u);
    EXPECT_EQ(listed["8"], "0");
    EXPECT_EQ(page[1], "1:0:10");
    const std::string id = listed["1"];

    // A blocked sender's messages leave the receiver's box, and come back with the unblock.
    const std::string c = std::to_string(carol.accountID);
    EXPECT_EQ(as(carol, "/uploadZVMessage20.php", "toAccountID=" + b + "&subject=SGk=&body=SGk="), "1");
    EXPECT_EQ(split(as(bob, "/getZVMessages20.php", "page=0&total=0"), "#").at(1), "2:0:10");
    EXPECT_EQ(as(bob, "/blockZVUser20.php", "targetAccountID=" + c), "1");
    EXPECT_EQ(split(as(bob, "/getZVMessages20.php", "page=0&total=0"), "#").at(1), "1:0:10");
    // The count in Bob's own profile leaves out the blocked sender too: 1 for Alice's message,
    // with Carol's not counted.
    EXPECT_EQ(record(as(bob, "/getZVUserInfo20.php", "targetAccountID=" + b))["38"], "1");
    EXPECT_EQ(as(bob, "/unblockZVUser20.php", "targetAccountID=" + c), "1");
    EXPECT_EQ(split(as(bob, "/getZVMessages20.php", "page=0&total=0"), "#").at(1), "2:0:10");
    const std::string newest =
        split(split(as(bob, "/getZVMessages20.php", "page=0&total=0"), "#")[0], "|")[0];
    EXPECT_EQ(record(newest).at("2"), c);
    // Removing Carol's message leaves Alice's as the only one in Bob's box, which the
    // single-record read and the empty list further down depend on.
    EXPECT_EQ(as(bob, "/deleteZVMessages20.php", "messageID=" + record(newest).at("1")), "1");

    // Carol is neither receiver nor sender of this message, so she is refused in both roles.
    EXPECT_EQ(as(carol, "/downloadZVMessage20.php", "messageID=" + id), "-1");
    EXPECT_EQ(as(carol, "/downloadZVMessage20.php", "messageID=" + id + "&isSender=1"), "-1");
    EXPECT_EQ(record(as(bob, "/downloadZVMessage20.php", "messageID=" + id))["5"], "Ym9keQ==");
    // Bob's download just above marked the message as read, so key 8 has gone from 0 to 1.
    EXPECT_EQ(record(as(bob, "/getZVMessages20.php", "page=0&total=0"))["8"], "1");
    EXPECT_EQ(record(as(alice, "/downloadZVMessage20.php", "messageID=" + id + "&isSender=1"))["9"], "1");

    // Carol's try comes first, while the message is still in Bob's box to be deleted.
    EXPECT_EQ(as(carol, "/deleteZVMessages20.php", "messageID=" + id), "-1");
    EXPECT_EQ(as(bob, "/deleteZVMessages20.php", "messageID=" + id), "1");
    EXPECT_EQ(as(bob, "/getZVMessages20.php", "page=0&total=0"), "-2");
    // The sender's copy stays until the sender deletes it too.
    EXPECT_NE(as(alice, "/getZVMessages20.php", "page=0&total=0&getSent=1"), "-2");
}

TEST_F(SocialTest, SongFilesArriveByteForByte) {
    const auto info = record(post("/getZVSongInfo.php", "songID=501&secret=" + secret()).body, "~|~");
    EXPECT_EQ(info.at("2"), "Night Tram");
    // The encoded path is 25 characters long, so finding it at size minus 25 means the link ends
    // with it: in a link of 60 characters it has to start at 35.
    EXPECT_EQ(info.at("10").find("%2Faudio%2Fdownload%2F501"), info.at("10").size() - 25);
    EXPECT_EQ(post("/getZVSongInfo.php", "songID=777&secret=" + secret()).body, "-1");

    // Binary mode keeps line-ending translation from changing the bytes on platforms that do it.
    std::ifstream file(dataDir_.file("songs/501.mp3"), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // A missing file would read as empty and could match an empty reply, so the test stops here
    // instead.
    ASSERT_FALSE(bytes.str().empty());
    const Reply song = get("/audio/download/501");
    EXPECT_EQ(song.status, 200);
    EXPECT_EQ(song.body, bytes.str());
    // The same unknown song gets "-1" from the info request but a real HTTP 404 from the download.
    EXPECT_EQ(get("/audio/download/777").status, 404);
}

}  // namespace
}  // namespace servertest
