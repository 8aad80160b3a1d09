// Wrong passwords are not tried without end: after a few for an account, or
// from an address, further tries are refused for a while, wherever the
// password is checked.

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "handlers/Passwords.h"
#include "platform/OnlineSettings.h"
#include "server/ServiceFixture.h"
#include "store/Database.h"

namespace servertest {
namespace {

const std::string kAccounts(platform::online::kAccountSecret);

class WrongPasswordsTest : public ServiceFixture {
  protected:
    std::string login(const std::string& name, const std::string& password) {
        return post("/accounts/loginZVAccount.php",
                    form({{"udid", "d"}, {"userName", name}, {"password", password}, {"secret", kAccounts}}))
            .body;
    }
};

TEST_F(WrongPasswordsTest, AfterAFewTheRightPasswordIsRefusedEverywhereWithTheFailureAnswers) {
    const Player alice = newPlayer("Alice");
    const Player bob = newPlayer("Bob");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(login("Alice", "guess" + std::to_string(i)), "-1");

    EXPECT_EQ(login("Alice", alice.password), "-1");
    // Backup and sync fail as a failed request does ("-1"), not as a login
    // no longer accepted ("-2"), so the game keeps the stored password.
    const auto saveRequest = [&](const std::string& path, const std::string& password) {
        return post(path, form({{"userName", "Alice"},
                                {"password", password},
                                {"gameVersion", "20"},
                                {"binaryVersion", "29"},
                                {"saveData", "H4sIgame;H4sIlevels"},
                                {"secret", kAccounts}}))
            .body;
    };
    EXPECT_EQ(saveRequest("/accounts/backupZVAccount.php", alice.password), "-1");
    EXPECT_EQ(saveRequest("/accounts/syncZVAccount20.php", alice.password), "-1");
    EXPECT_EQ(saveRequest("/accounts/backupZVAccount.php", "guess9"), "-1");
    // The requests that carry the game's stored password, even one that
    // verified before.
    EXPECT_EQ(
        post("/getZVUserList20.php", head() + "&" + alice.identity() + "&type=0&secret=" + secret()).body,
        "-1");
    const auto page = post("/accounts/accountManagement.php", form({{"action", "email"},
                                                                    {"userName", "Alice"},
                                                                    {"password", alice.password},
                                                                    {"newEmail", "new@example.test"}}));
    EXPECT_NE(page.body.find("Too many wrong passwords."), std::string::npos) << page.body;

    // Another account from the same address is not held up by Alice's.
    EXPECT_EQ(split(login("Bob", bob.password), ",").size(), 2u);
}

TEST_F(WrongPasswordsTest, LoginsSentAllAtOnceGetTheirOwnAnswers) {
    // Registered only: the first right logins are all checked, not remembered.
    ASSERT_EQ(post("/accounts/registerZVAccount.php", form({{"userName", "Cid"},
                                                            {"password", "passCid"},
                                                            {"email", "cid@example.test"},
                                                            {"secret", kAccounts}}))
                  .body,
              "1");
    const Player bob = newPlayer("Bob");
    constexpr int kLogins = 16;
    std::latch start(kLogins);
    std::vector<std::string> answers(kLogins);
    std::vector<std::thread> threads;
    for (int i = 0; i < kLogins; ++i) {
        threads.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port());
            client.set_read_timeout(60, 0);
            const bool cid = i % 2 == 0;
            const std::string body = form({{"udid", "d"},
                                           {"userName", cid ? "Cid" : "Bob"},
                                           {"password", cid ? "passCid" : "stale123"},
                                           {"secret", kAccounts}});
            start.arrive_and_wait();
            const auto reply =
                client.Post("/accounts/loginZVAccount.php", body, "application/x-www-form-urlencoded");
            answers[i] = reply ? reply->body : "no answer";
        });
    }
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < kLogins; i += 2) EXPECT_EQ(split(answers[i], ",").size(), 2u) << answers[i];
    for (int i = 1; i < kLogins; i += 2) EXPECT_EQ(answers[i], "-1");
    // One stale password sent many times counts once.
    EXPECT_EQ(login("Bob", bob.password), std::to_string(bob.accountID) + "," + std::to_string(bob.userID));
}

// At most the gate's slots are inside at once, and every one gets through.
TEST(HashGateTest, LetsInNoMoreThanItsSlotsAndEveryoneThrough) {
    constexpr int kCallers = 12;
    for (std::size_t slots : {1u, 3u}) {
        zvserver::HashGate gate(slots);
        std::latch start(kCallers);
        std::atomic<int> inside{0};
        std::atomic<int> most{0};
        std::atomic<int> done{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kCallers; ++i) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                gate.run([&] {
                    const int now = ++inside;
                    int seen = most.load();
                    while (now > seen && !most.compare_exchange_weak(seen, now)) {
                    }
                    // Long enough for the others to pile up at the gate.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    --inside;
                });
                ++done;
            });
        }
        for (auto& thread : threads) thread.join();
        EXPECT_LE(most, static_cast<int>(slots)) << slots;
        EXPECT_EQ(done, kCallers) << slots;
    }
    // A failing work gives its slot back.
    zvserver::HashGate gate(1);
    EXPECT_THROW(gate.run([] { throw std::runtime_error("no memory"); }), std::runtime_error);
    bool ran = false;
    gate.run([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_GE(zvserver::hashGate().slots(), 2u);
    EXPECT_LE(zvserver::hashGate().slots(), 8u);
}

// The service's answer in process, where the clock and the address are the
// test's to choose.
class PasswordLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        db_ = zvserver::openStore({dir_.path().string(), ""}, error);
        ASSERT_TRUE(db_) << error;
        for (const char* name : {"Ann", "Ben", "Cid", "Dot"}) {
            ASSERT_EQ(ask("accounts/registerZVAccount.php",
                          form({{"userName", name},
                                {"password", rightPassword(name)},
                                {"email", std::string(name) + "@example.test"},
                                {"secret", kAccounts}}),
                          "10.0.0.1", 0),
                      "1");
        }
    }
    static std::string rightPassword(const std::string& name) { return "right" + name; }
    std::string ask(const std::string& path, const std::string& body, const std::string& address,
                    std::int64_t now) {
        return zvserver::answerGamePost(*db_, passwords_, path, body, {address, "http://127.0.0.1", now});
    }
    // Whether the login went through.
    bool login(const std::string& name, const std::string& password, const std::string& address,
               std::int64_t now) {
        return ask("accounts/loginZVAccount.php",
                   form({{"udid", "d"}, {"userName", name}, {"password", password}, {"secret", kAccounts}}),
                   address, now) != "-1";
    }

    static constexpr zvserver::LoginLimits kLimits{3, 6, 300};
    testsupport::TempDir dir_;
    std::unique_ptr<zvserver::Database> db_;
    zvserver::Passwords passwords_{kLimits};
};

TEST_F(PasswordLimitsTest, TheRefusalLastsItsWindowAndCountsEachPasswordOnce) {
    // A game whose stored password went stale sends the same one again and
    // again: it counts once.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(login("Ann", "stale123", "10.0.0.2", 100));
    EXPECT_TRUE(login("Ann", rightPassword("Ann"), "10.0.0.2", 100));

    for (int i = 0; i < 3; ++i) EXPECT_FALSE(login("Ann", "guess" + std::to_string(i), "10.0.0.2", 200 + i));
    // Refused from anywhere until the window that began with the first of
    // them has passed.
    EXPECT_FALSE(login("Ann", rightPassword("Ann"), "10.0.0.3", 250));
    EXPECT_FALSE(login("Ann", rightPassword("Ann"), "10.0.0.2", 200 + kLimits.window - 1));
    EXPECT_TRUE(login("Ann", rightPassword("Ann"), "10.0.0.2", 200 + kLimits.window));
}

TEST_F(PasswordLimitsTest, AnAddressTryingManyAccountsIsRefusedForAll) {
    // Two guesses each at three accounts stay under each account's limit.
    for (const char* name : {"Ann", "Ben", "Cid"}) {
        EXPECT_FALSE(login(name, "guessA", "10.0.0.9", 10));
        EXPECT_FALSE(login(name, "guessB", "10.0.0.9", 10));
    }
    EXPECT_FALSE(login("Dot", rightPassword("Dot"), "10.0.0.9", 20));
    EXPECT_TRUE(login("Dot", rightPassword("Dot"), "10.0.0.8", 20));
    EXPECT_TRUE(login("Ann", rightPassword("Ann"), "10.0.0.8", 20));
}

// Tries that arrive together count while they are checked: a burst of
// guesses sent at once gets no more checks than the same guesses sent one by
// one, and one password sent by several requests at once counts once.
TEST(ParallelTriesTest, ABurstGetsNoMoreChecksThanTheLimit) {
    constexpr int kTries = 8;
    constexpr std::size_t kAccountLimit = 3;
    const auto stored = zvserver::Passwords::hash("right123");
    ASSERT_TRUE(stored);
    struct Burst {
        const char* what;
        bool samePassword;
        int wrong;
        int refused;
    };
    for (const Burst& burst : {Burst{"distinct guesses", false, static_cast<int>(kAccountLimit),
                                     kTries - static_cast<int>(kAccountLimit)},
                               Burst{"the right password", true, 0, 0}}) {
        zvserver::Passwords passwords({kAccountLimit, 100, 300});
        std::latch start(kTries);
        std::atomic<int> wrong{0};
        std::atomic<int> refused{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kTries; ++i) {
            threads.emplace_back([&, i] {
                const std::string password = burst.samePassword ? "right123" : "guess" + std::to_string(i);
                // A different address each, so only the account's limit counts.
                const std::string address = "10.0.1." + std::to_string(i);
                start.arrive_and_wait();
                const auto verdict = passwords.verify({7, password, address, 10}, *stored);
                if (verdict == zvserver::Verdict::Wrong) ++wrong;
                if (verdict == zvserver::Verdict::Refused) ++refused;
            });
        }
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(wrong, burst.wrong) << burst.what;
        EXPECT_EQ(refused, burst.refused) << burst.what;
    }
}

}  // namespace
}  // namespace servertest
