// The service as a host several players share: one service per address, and
// neither slow connections nor slow password checks hold up the others.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

#include "platform/OnlineSettings.h"
#include "server/ServiceFixture.h"

namespace servertest {
namespace {

using Clock = std::chrono::steady_clock;

class ConnectionsTest : public ServiceFixture {
  protected:
    std::string search() { return post("/getZVLevels21.php", searchBody()).body; }
    std::string searchBody() const { return head() + "&type=4&str=&diff=-&len=-&page=0&secret=" + secret(); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
};

// A raw connection to the service, closed when destroyed.
class Socket {
  public:
    explicit Socket(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool send(const std::string& bytes) {
        return fd_ >= 0 &&
               ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Whether the service still holds the connection open: nothing to read
    // yet, and no end of stream.
    bool open() {
        char byte;
        const ssize_t got = ::recv(fd_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    // Reads until the service closes the connection, for at most `limit`;
    // false when it is still open then.
    bool closedWithin(std::chrono::seconds limit) {
        timeval wait{static_cast<time_t>(limit.count()), 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const auto deadline = Clock::now() + limit;
        char buffer[512];
        while (Clock::now() < deadline) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
            if (got < 0) return false;
        }
        return false;
    }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

TEST_F(ConnectionsTest, ASecondServiceOnAServedAddressIsRefused) {
    testsupport::TempDir otherData;
    zvserver::Service second({otherData.path().string(), ""});
    std::string error;
    ASSERT_TRUE(second.open(error)) << error;
    EXPECT_EQ(second.bind("127.0.0.1", port()), -1);

    const Outcome run =
        runServer("", "--listen " + address() + " --data-dir " + quoted(otherData.path().string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(address() + " is served already"), std::string::npos) << run.output;
    // Every request still reaches the one service and its database.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(split(search(), "#").size(), 5u);
}

// run.sh's way of starting the service beside the game.
std::string startBeside(const std::string& dataDir, const std::string& listen,
                        const std::string& server = ZV_SERVER_EXECUTABLE) {
    const std::string script = "source " + quoted(std::string(ZV_SOURCE_DIR) + "/scripts/service.sh") +
                               " && zv_start_service " + quoted(server) + " " + quoted(dataDir) + " " +
                               listen + " && echo \"pid=$ZV_SERVICE_PID url=$ZV_SERVICE_URL\"";
    FILE* pipe = popen(("bash -c " + quoted(script) + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (pipe) pclose(pipe);
    return output;
}

// The service a start beside the game left running, stopped: whether there
// was one.
bool stopStarted(const std::string& output) {
    const auto at = output.find("pid=");
    const int pid = at == std::string::npos ? 0 : std::atoi(output.c_str() + at + 4);
    if (pid <= 0) return false;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 500 && ::kill(pid, 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(::kill(pid, 0), 0) << "service " << pid << " still runs";
    return true;
}

TEST_F(ConnectionsTest, RunShSharesTheServiceThatHoldsItsAddress) {
    testsupport::TempDir data;
    const std::string shared = startBeside(data.path().string(), address());
    EXPECT_NE(shared.find("already running; this game shares it"), std::string::npos) << shared;
    EXPECT_NE(shared.find("pid= url=http://" + address()), std::string::npos) << shared;
    // A second service that did start is not left behind.
    EXPECT_FALSE(stopStarted(shared)) << shared;

    // On a free address it starts one of its own.
    const std::string own = startBeside(data.path().string(), "127.0.0.1:0");
    EXPECT_NE(own.find("url=http://127.0.0.1:"), std::string::npos) << own;
    EXPECT_TRUE(stopStarted(own)) << own;
}

TEST_F(ConnectionsTest, RunShKeepsAServiceThatIsSlowToStart) {
    // A service that has not said it is ready after run.sh's wait, and would
    // stay silent for far longer.
    testsupport::TempDir data;
    const std::string slow = (data.path() / "slow-server").string();
    std::ofstream(slow) << "#!/bin/sh\nexec sleep 60\n";
    std::filesystem::permissions(slow, std::filesystem::perms::owner_all);
    const auto start = Clock::now();
    const std::string started = startBeside(data.path().string(), "127.0.0.1:9", slow);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(40)) << "run.sh waited for the service to end";
    EXPECT_NE(started.find("still starting"), std::string::npos) << started;
    EXPECT_NE(started.find("url=http://127.0.0.1:9"), std::string::npos) << started;
    EXPECT_TRUE(stopStarted(started)) << started;
}

TEST_F(ConnectionsTest, SlowAndIdleConnectionsDoNotHoldUpOthers) {
    constexpr int kSlow = 40;
    const std::string announce =
        "POST /getZVLevels21.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: 1000000\r\n\r\n";
    // Connections that announce a large body and send it a byte at a time,
    // one that sends none of it, and one that sends no request at all.
    // One thread opens the slow ones and feeds them, so that none waits for
    // its next byte longer than the pause between two rounds.
    std::vector<std::unique_ptr<Socket>> slow(kSlow);
    std::atomic<bool> allOpen{false};
    std::atomic<bool> trickling{true};
    std::atomic<int> failedSends{0};
    std::atomic<double> longestGap{0};
    std::thread trickle([&] {
        for (auto& s : slow) {
            s = std::make_unique<Socket>(port());
            if (!s->send(announce + "s")) ++failedSends;
        }
        allOpen = true;
        auto last = Clock::now();
        while (trickling) {
            for (auto& s : slow) s->send("s");
            const auto now = Clock::now();
            longestGap = std::max(longestGap.load(), std::chrono::duration<double>(now - last).count());
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    while (!allOpen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Socket silent(port());
    EXPECT_TRUE(silent.send(announce));
    Socket idle(port());
    EXPECT_TRUE(idle.valid());

    // Another player is answered while all of them are still held open.
    httplib::Client other("127.0.0.1", port());
    other.set_read_timeout(20, 0);
    const auto answer = other.Post("/getZVLevels21.php", searchBody(), "application/x-www-form-urlencoded");
    int stillOpen = 0;
    for (auto& s : slow) stillOpen += s->open() ? 1 : 0;
    trickling = false;
    trickle.join();
    EXPECT_EQ(failedSends, 0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(split(answer->body, "#").size(), 5u);
    // They were still in the middle of their requests (on a crowded machine
    // the service has been seen to cut a few short).
    EXPECT_GT(stillOpen, kSlow / 2) << "longest pause between two bytes " << longestGap << " s";

    // Once they fall silent, the read and idle time-outs close them all.
    EXPECT_TRUE(silent.closedWithin(std::chrono::seconds(20)));
    EXPECT_TRUE(idle.closedWithin(std::chrono::seconds(20)));
    int closed = 0;
    for (auto& s : slow) closed += s->closedWithin(std::chrono::seconds(20)) ? 1 : 0;
    EXPECT_EQ(closed, kSlow);
}

// Wrong passwords are hashed without the database lock: searches go on at
// their own pace while logins fail in parallel.
class ParallelLoginsTest : public ConnectionsTest {
  protected:
    // No refusals here: every wrong password is hashed.
    ParallelLoginsTest() { limits_ = {1000, 1000, 300}; }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

TEST_F(ParallelLoginsTest, SearchesStayFastWhileLoginsFail) {
    // Each check takes 64 MiB for its moment: eight at once stay modest.
    constexpr int kLoginThreads = 8;
    constexpr int kLoginsEach = 4;
    constexpr std::size_t kMaxSearches = 3000;
    newPlayer("Alice");
    std::mutex mutex;
    std::vector<double> logins;
    std::atomic<int> running{kLoginThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kLoginThreads; ++t) {
        threads.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", port());
            client.set_read_timeout(60, 0);
            for (int i = 0; i < kLoginsEach; ++i) {
                // A different password each time, so each one is hashed.
                const std::string body = form({{"udid", "d"},
                                               {"userName", "Alice"},
                                               {"password", "wrong" + std::to_string(t * 100 + i)},
                                               {"secret", std::string(platform::online::kAccountSecret)}});
                const auto start = Clock::now();
                const auto reply =
                    client.Post("/accounts/loginZVAccount.php", body, "application/x-www-form-urlencoded");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::lock_guard lock(mutex);
                if (reply && reply->body == "-1") logins.push_back(ms);
            }
            --running;
        });
    }
    // Nothing may stop this loop early while the login threads run.
    httplib::Client searcher("127.0.0.1", port());
    searcher.set_read_timeout(60, 0);
    std::vector<double> searches;
    std::string wrongAnswer;
    while (running > 0 && searches.size() < kMaxSearches) {
        const auto start = Clock::now();
        const auto reply =
            searcher.Post("/getZVLevels21.php", searchBody(), "application/x-www-form-urlencoded");
        searches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!reply || split(reply->body, "#").size() != 5u)
            wrongAnswer = reply ? reply->body : "no answer: " + httplib::to_string(reply.error());
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrongAnswer, "");
    ASSERT_EQ(logins.size(), static_cast<std::size_t>(kLoginThreads * kLoginsEach));
    ASSERT_GE(searches.size(), 3u);
    const double fastestLogin = *std::min_element(logins.begin(), logins.end());
    // Were the check done under the lock, a search would queue behind the
    // hashing as the logins do, and take about as long as they.
    EXPECT_LT(median(searches), median(logins) / 4)
        << searches.size() << " searches, median " << median(searches) << " ms; logins from " << fastestLogin
        << " ms, median " << median(logins) << " ms";
    std::cout << "[ figures ] " << searches.size() << " searches, median " << median(searches)
              << " ms; failing logins: fastest " << fastestLogin << " ms, median " << median(logins)
              << " ms\n";
}

}  // namespace
}  // namespace servertest
