// The service's answers in general, and accounts: registration, login, cloud
// backup and sync, privacy settings and the account page.

#include "platform/OnlineSettings.h"
#include "platform/codec/Compression.h"
#include "server/ServiceFixture.h"

namespace servertest {
namespace {

class ServiceTest : public ServiceFixture {
  protected:
    // The account endpoints check this secret, the game's other requests the one from secret().
    std::string accounts() const { return std::string(platform::online::kAccountSecret); }
};

TEST_F(ServiceTest, MalformedRequestsAnswerMinusOneWithStatus200) {
    const std::string good = head() + "&levelID=1001&inc=0&extras=0&secret=" + secret();
    // The unchanged request has to work first; otherwise the cases below could be refused for a
    // reason they do not name.
    ASSERT_TRUE(post("/downloadZVLevel21.php", good).body.starts_with("1:1001:"));
    // Most cases change one thing in that request: an id that is no number, a broken percent
    // escape, a level that does not exist. Two send a field twice: levelID openly, and gameVersion
    // because head() has already sent one. The last case is a valid body on an unknown path, which
    // for a POST is also "-1" and not a 404.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/downloadZVLevel21.php", ""},
        {"/downloadZVLevel21.php", head() + "&levelID=1001&inc=0&extras=0"},  // no secret
        {"/downloadZVLevel21.php",
         head() + "&levelID=1001&inc=0&extras=0&secret=Zx4devWrong"},                      // wrong secret
        {"/deleteZVLevelUser20.php", head() + "&udid=x&levelID=1001&secret=" + secret()},  // other secret
        {"/downloadZVLevel21.php", head() + "&levelID=10x1&inc=0&extras=0&secret=" + secret()},
        {"/downloadZVLevel21.php", head() + "&levelID=%zz&inc=0&extras=0&secret=" + secret()},
        {"/downloadZVLevel21.php", head() + "&levelID=1001&levelID=1002&inc=0&extras=0&secret=" + secret()},
        {"/downloadZVLevel21.php", head() + "&gameVersion=21&levelID=1001&inc=0&extras=0&secret=" + secret()},
        {"/downloadZVLevel21.php", head() + "&levelID=99999&inc=0&extras=0&secret=" + secret()},
        {"/downloadZVLevel21.php", "\x01\x02garbage"},
        {"/noSuchEndpoint.php", good},
    };
    for (const auto& [path, body] : cases) {
        const Reply reply = post(path, body);
        EXPECT_EQ(reply.status, 200) << path << " " << body;
        EXPECT_EQ(reply.body, "-1") << path << " " << body;
    }
}

TEST_F(ServiceTest, BodiesAreBounded) {
    // A small endpoint refuses a body far beyond anything the game sends.
    const std::string padded =
        head() + "&levelID=1001&inc=0&extras=0&secret=" + secret() + "&pad=" + std::string(64 << 10, 'a');
    // The padding alone is 65,536 characters, while the fields before it are those of a valid
    // request.
    EXPECT_EQ(post("/downloadZVLevel21.php", padded).body, "-1");
    // Past the largest body of all, the transfer itself is refused.
    const std::string huge = "secret=" + secret() + "&pad=" + std::string(17 << 20, 'a');
    // 17 << 20 is 17,825,792 bytes of padding, sent to the backup endpoint, which takes whole
    // saves.
    const Reply refused = post("/accounts/backupZVAccount.php", huge);
    // Even a body cut off during the transfer must look to the game like any other refused
    // request.
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.body, "-1");
}

// The cases build on each other: Alice's account stays and blocks her name and address, while
// refused registrations leave "Bob" and his address free for the next case.
TEST_F(ServiceTest, RegistrationAnswersPerProblem) {
    const auto registerAs = [&](const std::string& name, const std::string& password,
                                const std::string& email) {
        return post("/accounts/registerZVAccount.php", form({{"userName", name},
                                                             {"password", password},
                                                             {"email", email},
                                                             {"secret", accounts()}}))
            .body;
    };
    EXPECT_EQ(registerAs("Alice", "secret1", "alice@example.test"), "1");
    // The address is new, so only the name can be the problem.
    EXPECT_EQ(registerAs("alice", "secret1", "other@example.test"), "-2");  // names ignore case
    // The name is free here, and the address is the taken one in other letter case.
    EXPECT_EQ(registerAs("Bob", "secret1", "ALICE@example.test"), "-3");
    EXPECT_EQ(registerAs("B:b", "secret1", "b@example.test"), "-4");
    // Too short with two letters; it shares the answer of a name with a forbidden character.
    EXPECT_EQ(registerAs("Bo", "secret1", "b@example.test"), "-4");
    // Five characters are too few, while the seven of "secret1" pass.
    EXPECT_EQ(registerAs("Bob", "short", "b@example.test"), "-5");
    EXPECT_EQ(registerAs("Bob", "secret1", "no-at-sign"), "-6");
}

TEST_F(ServiceTest, LoginGivesAccountAndUserAtOnceAndRefusesWrongPassword) {
    const Player alice = newPlayer("Alice");
    EXPECT_GT(alice.accountID, 0);
    EXPECT_GT(alice.userID, 0);
    // Sends another device id than newPlayer did, so the same two numbers must come from the
    // account and not from the device.
    const auto login = [&](const std::string& name, const std::string& password) {
        return post(
                   "/accounts/loginZVAccount.php",
                   form({{"udid", "d1"}, {"userName", name}, {"password", password}, {"secret", accounts()}}))
            .body;
    };
    EXPECT_EQ(login("Alice", alice.password),
              std::to_string(alice.accountID) + "," + std::to_string(alice.userID));
    EXPECT_EQ(login("Alice", "wrongpass"), "-1");
    // An unknown name gets the same answer as a wrong password.
    EXPECT_EQ(login("Nobody", "wrongpass"), "-1");
    // Requests carrying a wrong encoded password are refused like a wrong login.
    Player impostor = alice;
    // The ids stay Alice's; identity() encodes the new password when it is called.
    impostor.password = "wrongpass";
    EXPECT_EQ(
        post("/getZVUserList20.php", head() + "&" + impostor.identity() + "&type=0&secret=" + secret()).body,
        "-1");
    // "-2" differs from the "-1" of a refused login, so it shows that the identity was accepted.
    // The password tests below rely on the same difference.
    EXPECT_EQ(
        post("/getZVUserList20.php", head() + "&" + alice.identity() + "&type=0&secret=" + secret()).body,
        "-2");
}

TEST_F(ServiceTest, BackupThenSyncGivesTheSaveBackInSixPieces) {
    const Player alice = newPlayer("Alice");
    // The password is a parameter so that the same request can be sent with the right and with a
    // wrong one.
    const auto sync = [&](const std::string& password) {
        return post("/accounts/syncZVAccount20.php", form({{"userName", "Alice"},
                                                           {"password", password},
                                                           {"secret", accounts()},
                                                           {"gameVersion", "20"},
                                                           {"binaryVersion", "29"}}))
            .body;
    };
    // With the right password "-1" means that there is no save; a wrong password gives "-2", both
    // here and for a backup.
    EXPECT_EQ(sync(alice.password), "-1");  // nothing backed up yet
    const auto backup = [&](const std::string& password, const std::string& data) {
        return post("/accounts/backupZVAccount.php", form({{"userName", "Alice"},
                                                           {"password", password},
                                                           {"gameVersion", "20"},
                                                           {"binaryVersion", "29"},
                                                           {"saveData", data},
                                                           {"secret", accounts()}}))
            .body;
    };
    EXPECT_EQ(backup("wrongpass", "H4sIgame;H4sIlevels"), "-2");
    // The password is right, so the refusal is about the data.
    EXPECT_EQ(backup(alice.password, "not base64!;x"), "-1");
    // The refused backups before this one must leave nothing behind, as the sync below expects
    // exactly this save.
    EXPECT_EQ(backup(alice.password, "H4sIgame;H4sIlevels"), "1");

    EXPECT_EQ(sync("wrongpass"), "-2");
    // The save brings a ";" of its own, which makes the first two pieces. The game version, the
    // binary version and the two padded lists follow.
    const auto pieces = split(sync(alice.password), ";");
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0], "H4sIgame");
    EXPECT_EQ(pieces[1], "H4sIlevels");
    EXPECT_EQ(pieces[2], "20");
    EXPECT_EQ(pieces[3], "29");
    // Star and map pack lists are padded by 20 characters on each side; the
    // stars are those of the rated levels.
    ASSERT_GT(pieces[4].size(), 40u);
    // Cutting 40 from the length removes the padding on both sides: 60 characters would leave the
    // middle 20. The size check above keeps the subtraction from wrapping around. The list holds
    // id and stars in turn, so 1001 has 2 stars and 1002 has 3, and the unrated 1003 is missing.
    EXPECT_EQ(platform::decompressString(pieces[4].substr(20, pieces[4].size() - 40), false, 0),
              "1001,2,1002,3");
    // More than the padding alone, so the map pack list is not empty.
    EXPECT_GT(pieces[5].size(), 40u);
}

TEST_F(ServiceTest, AccountPageChangesThePasswordOnlyWithTheCurrentOne) {
    const Player alice = newPlayer("Alice");
    // The page is plain HTML for a browser, so the checks below look for sentences in it and not
    // for a number.
    const Reply page = get("/accounts/");
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("<form"), std::string::npos);
    // The new password is always the same and confirmed correctly, so only the current one
    // decides.
    const auto change = [&](const std::string& current) {
        return post("/accounts/", form({{"action", "password"},
                                        {"userName", "Alice"},
                                        {"password", current},
                                        {"newPassword", "fresh123"},
                                        {"confirmPassword", "fresh123"}}))
            .body;
    };
    EXPECT_NE(change("wrongpass").find("Wrong user name or password."), std::string::npos);
    EXPECT_NE(change(alice.password).find("Password changed."), std::string::npos);
    // The old password no longer opens the account, also where it was remembered.
    EXPECT_EQ(
        post("/getZVUserList20.php", head() + "&" + alice.identity() + "&type=0&secret=" + secret()).body,
        "-1");
    // Same account with the new password, to show that the game's requests follow the change made
    // on the page.
    Player renewed = alice;
    renewed.password = "fresh123";
    EXPECT_EQ(
        post("/getZVUserList20.php", head() + "&" + renewed.identity() + "&type=0&secret=" + secret()).body,
        "-2");

    // The e-mail address is checked as at registration.
    const auto email = [&](const std::string& address) {
        // Uses the new password, so it has to come after the change above.
        return post("/accounts/", form({{"action", "email"},
                                        {"userName", "Alice"},
                                        {"password", "fresh123"},
                                        {"newEmail", address}}))
            .body;
    };
    // The ":" and "|" are separators in the service's answers.
    EXPECT_NE(email("a:b@x|y.test").find("That is not an e-mail address."), std::string::npos);
    EXPECT_NE(email("alice2@example.test").find("E-mail address changed."), std::string::npos);
}

// A page on another site may send a form to the service: a browser then
// says where from, and the service refuses it, whichever route it names.
class CrossSiteTest : public ServiceTest {
  protected:
    // Host and port as the client addresses them. The port is only known once SetUp has run, so
    // this is a function and not a constant.
    std::string self() const { return "127.0.0.1:" + std::to_string(port()); }
    // Goes to the client directly because post() takes no headers. A failed transfer gives status
    // 0, as it does there.
    Reply postWith(const std::string& path, const httplib::Headers& headers, const std::string& body) {
        const auto res = client_->Post(path, headers, body, "application/x-www-form-urlencoded");
        return res ? Reply{res->status, res->body} : Reply{};
    }
    // One of the game's routes, which shows a refusal as "-1"; changeEmail uses the account page,
    // which shows it as a sentence.
    Reply login(const httplib::Headers& headers, const std::string& password) {
        return postWith(
            "/accounts/loginZVAccount.php", headers,
            form({{"udid", "d"}, {"userName", "Alice"}, {"password", password}, {"secret", accounts()}}));
    }
    Reply changeEmail(const httplib::Headers& headers, const std::string& password,
                      const std::string& email) {
        return postWith(
            "/accounts/accountManagement.php", headers,
            form({{"action", "email"}, {"userName", "Alice"}, {"password", password}, {"newEmail", email}}));
    }
    // Only the start of the message; the tests search for it inside the page.
    static constexpr const char* kRefusedPage = "This form was sent from another site. Nothing was changed";
};

TEST_F(CrossSiteTest, APostFromAnotherSitesPageIsRefusedOnEveryRoute) {
    const Player alice = newPlayer("Alice");
    struct Case {
        const char* what;
        httplib::Headers headers;
        bool refused;
    };
    const Case cases[] = {
        {"the game, which sends neither header", {}, false},
        {"the page itself", {{"Origin", "http://" + self()}, {"Sec-Fetch-Site", "same-origin"}}, false},
        {"the page itself, named in capitals", {{"Origin", "HTTP://" + self()}}, false},
        {"the page itself through a TLS proxy", {{"Origin", "https://" + self()}}, false},
        {"an address the player typed", {{"Sec-Fetch-Site", "none"}}, false},
        {"another site", {{"Origin", "http://games.example"}, {"Sec-Fetch-Site", "cross-site"}}, true},
        {"another site, its Origin only", {{"Origin", "http://games.example"}}, true},
        {"another site, Sec-Fetch-Site only", {{"Sec-Fetch-Site", "cross-site"}}, true},
        {"another port of this host",
         {{"Origin", "http://127.0.0.1:9"}, {"Sec-Fetch-Site", "same-site"}},
         true},
        {"a host whose name ends in this one's", {{"Origin", "http://1" + self()}}, true},
        {"this host with more after it", {{"Origin", "http://" + self() + ".games.example"}}, true},
        {"a page of no origin", {{"Origin", "null"}}, true},
        {"a file", {{"Origin", "file://"}}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new address for each case, alice1 to alice13, so that an accepted change is never
        // refused as one already in use.
        const std::string email = "alice" + std::to_string(++n) + "@example.test";
        // The password is always right, so the headers alone decide the outcome.
        const Reply page = changeEmail(c.headers, alice.password, email);
        EXPECT_EQ(page.status, 200) << c.what;
        EXPECT_EQ(page.body.find(kRefusedPage) != std::string::npos, c.refused) << c.what << "\n"
                                                                                << page.body;
        // Checked apart from the refusal text: a refused form must not have changed the address as
        // well.
        EXPECT_EQ(page.body.find("E-mail address changed.") != std::string::npos, !c.refused) << c.what;
        const Reply game = login(c.headers, alice.password);
        EXPECT_EQ(game.status, 200) << c.what;
        EXPECT_EQ(game.body == "-1", c.refused) << c.what << ": " << game.body;
        // An accepted login is "account,user" and splits into two pieces, a refused one is "-1"
        // and stays one piece.
        EXPECT_EQ(split(game.body, ",").size(), c.refused ? 1u : 2u) << c.what << ": " << game.body;
    }
}

// If refused forms counted as wrong passwords, a page on another site could lock players out of
// their accounts.
TEST_F(CrossSiteTest, RefusedTriesCountNoWrongPassword) {
    const Player alice = newPlayer("Alice");
    const httplib::Headers elsewhere{{"Origin", "http://games.example"}};
    // More than lock the account (5) and, with the page's, the address (20).
    for (int i = 0; i < 12; ++i) {
        // Twelve rounds with one wrong password on each route make 24 tries from this address and
        // 24 for Alice's account, above both limits.
        EXPECT_EQ(login(elsewhere, "guess" + std::to_string(i)).body, "-1");
        EXPECT_NE(
            changeEmail(elsewhere, "other" + std::to_string(i), "a@example.test").body.find(kRefusedPage),
            std::string::npos);
    }
    // Without headers, as the game sends it. With either limit reached, the right password would
    // be refused here too.
    EXPECT_EQ(split(login({}, alice.password).body, ",").size(), 2u);
    EXPECT_NE(changeEmail({}, alice.password, "alice@example.test").body.find("E-mail address changed."),
              std::string::npos);
}

}  // namespace
}  // namespace servertest
