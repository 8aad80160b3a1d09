// The service as a host several players share: one service per address, and
// neither slow connections nor slow password checks hold up the others.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "http/Gate.h"
#include "http/RequestHead.h"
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

// A numeric loopback address and port.
struct Endpoint {
    sockaddr_storage at{};
    socklen_t length = 0;
};

Endpoint endpoint(const std::string& address, int port) {
    Endpoint e;
    const auto network = htons(static_cast<std::uint16_t>(port));
    auto& v4 = reinterpret_cast<sockaddr_in&>(e.at);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(e.at);
    if (::inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = network;
        e.length = sizeof v4;
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = network;
        e.length = sizeof v6;
    }
    return e;
}

// How a raw connection is made: from another loopback address, with a
// receive buffer of about so many bytes, and with segments of so many bytes
// as on a real network rather than loopback's 64 KiB, where given.
struct Dialling {
    std::string from;
    int receiveBuffer = 0;
    int segment = 0;
};

// A raw connection to the service, closed when destroyed.
class Socket {
  public:
    explicit Socket(int port, const std::string& address = "127.0.0.1", const Dialling& dialling = {}) {
        const Endpoint to = endpoint(address, port);
        fd_ = ::socket(to.at.ss_family, SOCK_STREAM, 0);
        const int buffer = dialling.receiveBuffer;
        if (buffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        const int segment = dialling.segment;
        if (segment > 0) ::setsockopt(fd_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        const std::string& from = dialling.from;
        const Endpoint source = endpoint(from, 0);
        if ((!from.empty() &&
             ::bind(fd_, reinterpret_cast<const sockaddr*>(&source.at), source.length) != 0) ||
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&to.at), to.length) != 0) {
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
    // How many bytes arrive until the service closes the connection, within `limit`.
    std::size_t drain(std::chrono::seconds limit) {
        timeval wait{0, 200 * 1000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const auto deadline = Clock::now() + limit;
        std::vector<char> buffer(std::size_t{64} << 10);
        std::size_t total = 0;
        while (Clock::now() < deadline) {
            const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) break;
            if (got > 0) total += static_cast<std::size_t>(got);
        }
        return total;
    }
    // Takes up to `piece` bytes each `pause`, once at least, until the service
    // closes the connection or `limit` has passed: how many arrived, and
    // whether it closed.
    std::pair<std::size_t, bool> readSlowly(std::size_t piece, std::chrono::milliseconds pause,
                                            std::chrono::seconds limit) {
        std::vector<char> buffer(piece);
        std::size_t total = 0;
        const auto deadline = Clock::now() + limit;
        while (true) {
            const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return {total, true};
            if (got > 0) total += static_cast<std::size_t>(got);
            if (Clock::now() >= deadline) return {total, false};
            std::this_thread::sleep_for(pause);
        }
    }
    bool valid() const { return fd_ >= 0; }
    // Nothing more will be sent.
    void finish() { ::shutdown(fd_, SHUT_WR); }
    // What arrives within `limit`, up to and with `marker`, or everything
    // until the service closes the connection when no marker is given.
    std::string receive(std::chrono::seconds limit, const std::string& marker = "") {
        timeval wait{0, 200 * 1000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const auto deadline = Clock::now() + limit;
        std::string text;
        char byte;
        while (Clock::now() < deadline && (marker.empty() || text.find(marker) == std::string::npos)) {
            const ssize_t got = ::recv(fd_, &byte, 1, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) break;
            if (got > 0) text += byte;
        }
        return text;
    }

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

// A loopback port held by a program that is not a zarvix-server: a web
// server of another kind, or a listener that never answers.
class OtherProgram {
  public:
    explicit OtherProgram(bool http) {
        if (http) {
            // Only SO_REUSEADDR, as the service's own sockets have.
            web_.set_socket_options([](socket_t fd) {
                int yes = 1;
                ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            });
            web_.Get(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
                res.set_content("<html><title>Another server</title></html>", "text/html");
            });
            port_ = web_.bind_to_any_port("127.0.0.1");
            thread_ = std::thread([this] { web_.listen_after_bind(); });
            while (!web_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        Endpoint at = endpoint("127.0.0.1", 0);
        socklen_t length = at.length;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&at.at), at.length) == 0 && ::listen(fd_, 8) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at.at), &length) == 0)
            port_ = ntohs(reinterpret_cast<sockaddr_in&>(at.at).sin_port);
    }
    ~OtherProgram() {
        if (thread_.joinable()) {
            web_.stop();
            thread_.join();
        }
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

  private:
    httplib::Server web_;
    std::thread thread_;
    int fd_ = -1;
    int port_ = -1;
};

TEST(AddressHeldTest, AnAddressAnotherProgramHoldsIsNeitherSharedNorMistakenForAService) {
    const std::string taken = std::strerror(EADDRINUSE);
    for (const bool http : {true, false}) {
        const char* what = http ? "a web server" : "a listener that never answers";
        OtherProgram other(http);
        ASSERT_GT(other.port(), 0) << what;
        const std::string listen = "127.0.0.1:" + std::to_string(other.port());
        testsupport::TempDir data;
        const Outcome run =
            runServer("", "--listen " + listen + " --data-dir " + quoted(data.path().string()));
        EXPECT_EQ(run.status, 1) << what << ": " << run.output;
        EXPECT_NE(run.output.find("cannot listen on " + listen + ": " + taken +
                                  ", by a program that does not answer as a zarvix-server"),
                  std::string::npos)
            << what << ": " << run.output;
        // run.sh starts the game offline instead of playing on the other program.
        const std::string beside = startBeside(data.path().string(), listen);
        EXPECT_NE(beside.find("did not start"), std::string::npos) << what << ": " << beside;
        EXPECT_EQ(beside.find("shares it"), std::string::npos) << what << ": " << beside;
    }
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
    // All of them, the silent and the idle one and the other player's fit in
    // what one address may hold open while sending requests.
    ASSERT_GE(zvserver::Gate(zvserver::GateSettings{}).addressCap(), static_cast<std::size_t>(kSlow + 3));
    const auto opening = Clock::now();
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
    const std::chrono::duration<double> checked = Clock::now() - opening;
    trickling = false;
    trickle.join();
    EXPECT_EQ(failedSends, 0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(split(answer->body, "#").size(), 5u);
    // They were all still in the middle of their requests. The gate cuts a
    // body that comes at all only for a pause over the read time (5 s; these
    // pause 0.2 s) or, once the request time (10 s) after its head is over,
    // for falling behind the slowest rate: each would show in the figures.
    EXPECT_EQ(stillOpen, kSlow) << "longest pause between two bytes " << longestGap.load() << " s, checked "
                                << checked.count() << " s after the first was opened";

    // Once they fall silent, the read and idle time-outs close them all.
    EXPECT_TRUE(silent.closedWithin(std::chrono::seconds(20)));
    EXPECT_TRUE(idle.closedWithin(std::chrono::seconds(20)));
    int closed = 0;
    for (auto& s : slow) closed += s->closedWithin(std::chrono::seconds(20)) ? 1 : 0;
    EXPECT_EQ(closed, kSlow);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Connections that send a request a byte at a time from one thread, each
// as soon as the pause has passed, until stopped; counts those the service
// has closed meanwhile.
class Tricklers {
  public:
    Tricklers(int port, int count, const std::string& start, std::chrono::milliseconds pause)
        : sockets_(static_cast<std::size_t>(count)) {
        for (auto& s : sockets_) {
            s = std::make_unique<Socket>(port);
            if (!s->send(start)) ++failedStarts_;
        }
        thread_ = std::thread([this, pause] {
            while (running_) {
                int closed = 0;
                for (auto& s : sockets_) {
                    if (s->open())
                        s->send("s");
                    else
                        ++closed;
                }
                closed_ = closed;
                std::this_thread::sleep_for(pause);
            }
        });
    }
    ~Tricklers() { stop(); }
    void stop() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
    }
    int count() const { return static_cast<int>(sockets_.size()); }
    int closed() const { return closed_; }
    int failedStarts() const { return failedStarts_; }

  private:
    std::vector<std::unique_ptr<Socket>> sockets_;
    std::atomic<bool> running_{true};
    std::atomic<int> closed_{0};
    int failedStarts_ = 0;
    std::thread thread_;
};

// The raw request's answer, read until the service closes the connection.
std::string exchange(int port, const std::string& request, const std::string& address = "127.0.0.1") {
    Socket socket(port, address);
    if (!socket.send(request)) return "not sent";
    socket.finish();
    return socket.receive(std::chrono::seconds(30));
}

TEST_F(ConnectionsTest, MoreTricklersThanWorkersHoldNoneOfThem) {
    constexpr int kTricklers = 100;
    constexpr auto kPause = std::chrono::milliseconds(500);
    // Longer than the read time-out: a byte every pause resets that one.
    constexpr auto kTrickling = std::chrono::seconds(7);
    newPlayer("Alice");
    const std::string announce =
        "POST /getZVLevels21.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: 1000000\r\n\r\ns";
    const auto start = Clock::now();
    Tricklers tricklers(port(), kTricklers, announce, kPause);
    ASSERT_EQ(tricklers.failedStarts(), 0);

    // Generous time-outs: they fail only when the service is stuck.
    httplib::Client other("127.0.0.1", port());
    other.set_read_timeout(20, 0);
    other.set_write_timeout(20, 0);
    std::vector<double> searches;
    std::string wrong;
    int logins = 0;
    int songs = 0;
    const std::string login = form({{"udid", "d"},
                                    {"userName", "Alice"},
                                    {"password", "passAlice"},
                                    {"secret", std::string(platform::online::kAccountSecret)}});
    while (Clock::now() - start < kTrickling) {
        const auto asked = Clock::now();
        const auto found =
            other.Post("/getZVLevels21.php", searchBody(), "application/x-www-form-urlencoded");
        searches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
        if (!found || split(found->body, "#").size() != 5u) wrong = found ? found->body : "no search answer";
        const auto logged =
            other.Post("/accounts/loginZVAccount.php", login, "application/x-www-form-urlencoded");
        if (logged && split(logged->body, ",").size() == 2u) ++logins;
        const auto song = other.Get("/audio/download/501");
        if (song && song->status == 200 && song->body.size() > 1000) ++songs;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    const int closedWhileAnswering = tricklers.closed();
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(logins, static_cast<int>(searches.size()));
    EXPECT_EQ(songs, static_cast<int>(searches.size()));
    // Those requests were still under way all that time.
    EXPECT_LT(closedWhileAnswering, kTricklers / 10);

    // However steadily they trickle, the request deadline closes them all.
    const auto limit = Clock::now() + std::chrono::seconds(30);
    while (tricklers.closed() < kTricklers && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    tricklers.stop();
    EXPECT_EQ(tricklers.closed(), kTricklers);
    std::cout << "[ figures ] " << kTricklers << " tricklers: " << searches.size() << " searches, median "
              << median(searches) << " ms, slowest " << *std::max_element(searches.begin(), searches.end())
              << " ms\n";
}

TEST_F(ConnectionsTest, LargeBackupsGetThroughAlsoAfterAGoAhead) {
    const Player alice = newPlayer("Alice");
    const std::string accounts(platform::online::kAccountSecret);
    const auto backup = [&](const std::string& saved) {
        return form({{"userName", "Alice"},
                     {"password", alice.password},
                     {"gameVersion", "20"},
                     {"binaryVersion", "29"},
                     {"saveData", saved + ";H4sIlevels"},
                     {"secret", accounts}});
    };
    const auto syncedSave = [&] {
        const std::string synced = post("/accounts/syncZVAccount20.php", form({{"userName", "Alice"},
                                                                               {"password", alice.password},
                                                                               {"secret", accounts},
                                                                               {"gameVersion", "20"},
                                                                               {"binaryVersion", "29"}}))
                                       .body;
        return split(synced, ";")[0];
    };
    // Far past the 8 KiB the HTTP library takes of a form, the game's way.
    const std::string plain = "H4sI" + std::string(std::size_t{1} << 20, 'B');
    EXPECT_EQ(post("/accounts/backupZVAccount.php", backup(plain)).body, "1");
    EXPECT_TRUE(syncedSave() == plain) << syncedSave().substr(0, 100);

    // A client that waits for the go-ahead before its body.
    const std::string saved = "H4sI" + std::string(std::size_t{4} << 20, 'A');
    const std::string body = backup(saved);
    Socket socket(port());
    ASSERT_TRUE(
        socket.send("POST /accounts/backupZVAccount.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                    "application/x-www-form-urlencoded\r\nExpect: 100-continue\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n"));
    EXPECT_EQ(socket.receive(std::chrono::seconds(20), "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(socket.send(body));
    const std::string answer = socket.receive(std::chrono::seconds(30));
    // One go-ahead only, then the answer.
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.substr(0, 200);
    const auto end = answer.find("\r\n\r\n");
    EXPECT_EQ(end == std::string::npos ? "no head" : answer.substr(end + 4), "1") << answer.substr(0, 200);
    EXPECT_TRUE(syncedSave() == saved) << syncedSave().substr(0, 100);
}

TEST_F(ConnectionsTest, RequestsWithoutAUsableFrameAreRefused) {
    const std::string post = "POST /getZVLevels21.php HTTP/1.1\r\nHost: " + address() +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const std::string body = searchBody();
    std::ostringstream chunk;
    chunk << std::hex << body.size() << "\r\n" << body << "\r\n0\r\n\r\n";
    const std::string huge = std::to_string(std::size_t{17} << 20);
    struct Case {
        const char* what;
        std::string request;
        // The start of the answer, and its body.
        std::string status;
        std::string body;
    };
    const std::vector<Case> cases{
        // A game POST is answered the way the game reads a failure.
        {"chunked search", post + "Transfer-Encoding: chunked\r\n\r\n" + chunk.str(), "HTTP/1.1 200 ", "-1"},
        {"chunked page", "GET /accounts/ HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 411 ", ""},
        // Refused before a byte of the body is sent.
        {"oversize search", post + "Content-Length: " + huge + "\r\n\r\n", "HTTP/1.1 200 ", "-1"},
        {"oversize search expecting a go-ahead",
         post + "Expect: 100-continue\r\nContent-Length: " + huge + "\r\n\r\n", "HTTP/1.1 200 ", "-1"},
        {"oversize page", "GET /accounts/ HTTP/1.1\r\nHost: a\r\nContent-Length: " + huge + "\r\n\r\n",
         "HTTP/1.1 413 ", ""},
        {"two lengths",
         post + "Content-Length: " + std::to_string(body.size()) + "\r\nContent-Length: 3\r\n\r\n" + body,
         "HTTP/1.1 200 ", "-1"},
        {"oversize head", "GET /accounts/ HTTP/1.1\r\nX-Pad: " + std::string(20 << 10, 'a') + "\r\n\r\n",
         "HTTP/1.1 431 ", ""},
        {"no request line", "hello\r\n\r\n", "HTTP/1.1 400 ", ""},
        // What the HTTP server would refuse before reading the whole head.
        {"unknown method", "PUT /accounts/ HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 501 ",
         ""},
        {"made-up method", "BREW /accounts/ HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 501 ", ""},
        {"long target", "GET /accounts/?" + std::string(8200, 'a') + " HTTP/1.1\r\nHost: a\r\n\r\n",
         "HTTP/1.1 414 ", ""},
        {"long target on a search",
         "POST /getZVLevels21.php?" + std::string(8200, 'a') + post.substr(post.find(" HTTP")) +
             "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
         "HTTP/1.1 200 ", "-1"},
        {"long header line",
         "GET /accounts/ HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(8200, 'a') + "\r\n\r\n",
         "HTTP/1.1 431 ", ""},
        // A header that hides a second one behind a bare line feed.
        {"line inside a header", "GET /accounts/ HTTP/1.1\r\nHost: a\r\nX-A: 1\nContent-Length: 5\r\n\r\n",
         "HTTP/1.1 400 ", ""},
        {"line inside the request line", "GET /accounts/\rX HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 400 ",
         ""},
        // The same search, framed, is answered.
        {"framed search", post + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
         "HTTP/1.1 200 ", search()},
    };
    for (const Case& c : cases) {
        const std::string answer = exchange(port(), c.request);
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << c.what << ": " << answer.substr(0, 200);
        const auto end = answer.find("\r\n\r\n");
        EXPECT_EQ(end == std::string::npos ? "no head" : answer.substr(end + 4), c.body) << c.what;
    }
}

TEST_F(ConnectionsTest, AClientCannotNameTheAddressItsVoteCountsFor) {
    httplib::Client client("127.0.0.1", port());
    const std::string like = "itemID=1003&like=1&type=1&secret=" + secret();
    for (const char* forged : {"10.0.0.1", "10.0.0.2", "127.0.0.1, 10.0.0.3"}) {
        const auto answer = client.Post("/likeZVItem20.php", {{std::string(zvserver::kPeerHeader), forged}},
                                        like, "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, "1");
    }
    const std::string level =
        post("/downloadZVLevel21.php", head() + "&levelID=1003&inc=0&extras=0&secret=" + secret()).body;
    EXPECT_EQ(record(split(level, "#")[0])["14"], "1");
}

TEST_F(ConnectionsTest, TheHttpServersSocketIsPrivateAndGoesWithTheService) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(dataDir_.path()))
        if (entry.path().filename().string().rfind(".listener-", 0) == 0) folders.push_back(entry.path());
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(fs::status(folders[0]).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(folders[0] / "http").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    service_->stop();
    thread_.join();
    service_.reset();
    EXPECT_FALSE(fs::exists(folders[0]));
}

// Wrong passwords are hashed without the database lock: searches go on at
// their own pace while logins fail in parallel.
class ParallelLoginsTest : public ConnectionsTest {
  protected:
    // No refusals here: every wrong password is hashed.
    ParallelLoginsTest() { limits_ = {1000, 1000, 300}; }
};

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

namespace servertest {
namespace {

// The HTTP server's part behind a gate: it answers each request once it has
// read it whole, with a body of `answerSize` bytes (none to HEAD), and
// holds a request for "/held" unanswered until released. A POST to "/early"
// is answered from its head on, all but the last byte, which waits for the
// whole request. Like the HTTP server it then keeps the connection open
// until the gate closes it.
class Backend {
  public:
    Backend(const std::string& path, std::size_t answerSize)
        : path_(path),
          answer_("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answerSize) + "\r\n\r\n" +
                  std::string(answerSize, 'a')) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        std::strncpy(at.sun_path, path.c_str(), sizeof at.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(listener_, 4096) != 0)
            ADD_FAILURE() << "backend cannot listen at " << path;
        thread_ = std::thread([this] { loop(); });
    }
    ~Backend() {
        running_ = false;
        thread_.join();
        for (Peer& p : peers_) ::close(p.fd);
        ::close(listener_);
    }
    const std::string& path() const { return path_; }
    // Requests read whole, those of them held, and the connections the gate
    // closed once answered.
    int requests() const { return requests_; }
    int held() const { return held_; }
    int closedByGate() const { return closedByGate_; }
    void release() { released_ = true; }

  private:
    struct Peer {
        int fd = -1;
        std::string in;
        bool whole = false;
        bool held = false;
        bool early = false;
        // What of the answer is to go, and how much of it went.
        std::size_t size = 0;
        std::size_t sent = 0;
    };
    void loop() {
        while (running_) {
            std::vector<pollfd> polls{{listener_, POLLIN, 0}};
            for (const Peer& p : peers_) {
                const bool answering = !(p.held && !released_) && p.sent < ready(p);
                const bool reading = !p.whole;
                polls.push_back(
                    {p.fd, static_cast<short>((answering ? POLLOUT : 0) | (reading ? POLLIN : 0)), 0});
            }
            ::poll(polls.data(), polls.size(), 10);
            for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
                peers_.push_back({fd, {}, false, false, false, 0, 0});
            for (Peer& p : peers_) {
                char buffer[4096];
                ssize_t got = 0;
                // An early answer goes on between the pieces of its request.
                while ((got = ::recv(p.fd, buffer, sizeof buffer, 0)) > 0) {
                    p.in.append(buffer, static_cast<std::size_t>(got));
                    if (p.in.rfind("POST /early ", 0) == 0) break;
                }
                if (got == 0) {
                    closedByGate_ += p.whole && p.sent == p.size ? 1 : 0;
                    ::close(p.fd);
                    p.fd = -1;
                    continue;
                }
                if (!p.whole) readWhole(p);
                if ((p.held && !released_) || p.sent >= ready(p)) continue;
                const ssize_t sent =
                    ::send(p.fd, answer_.data() + p.sent, ready(p) - p.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0) p.sent += static_cast<std::size_t>(sent);
            }
            std::erase_if(peers_, [](const Peer& p) { return p.fd < 0; });
        }
    }
    // How much of the answer may go by now.
    static std::size_t ready(const Peer& p) {
        if (p.whole) return p.size;
        return p.early ? p.size - 1 : 0;
    }
    void readWhole(Peer& p) {
        const auto end = p.in.find("\r\n\r\n");
        if (end == std::string::npos) return;
        if (p.in.rfind("POST /early ", 0) == 0) {
            p.early = true;
            p.size = answer_.size();
        }
        const auto length = p.in.find("Content-Length: ");
        const std::size_t body = length < end ? std::stoul(p.in.substr(length + 16)) : 0;
        if (p.in.size() < end + 4 + body) return;
        p.whole = true;
        ++requests_;
        p.held = p.in.rfind("GET /held ", 0) == 0;
        held_ += p.held ? 1 : 0;
        p.size = p.in.rfind("HEAD ", 0) == 0 ? answer_.find("\r\n\r\n") + 4 : answer_.size();
        std::string().swap(p.in);
    }

    std::string path_;
    std::string answer_;
    int listener_ = -1;
    std::vector<Peer> peers_;
    std::atomic<bool> running_{true};
    std::atomic<bool> released_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> held_{0};
    std::atomic<int> closedByGate_{0};
    std::thread thread_;
};

// A gate on 127.0.0.1 in front of a backend, with these settings.
class GateTest : public ::testing::Test {
  protected:
    void start(zvserver::GateSettings settings, std::size_t answerSize = 2,
               const std::vector<std::string>& hosts = {"127.0.0.1"}) {
        backend_ = std::make_unique<Backend>((folder_.path() / "http").string(), answerSize);
        gate_ = std::make_unique<zvserver::Gate>(settings);
        port_ = gate_->bindNames(hosts, 0);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] {
            gate_->serve(backend_->path());
            served_ = true;
        });
    }
    void TearDown() override {
        // The gate lets the requests it handed on be answered before it stops.
        backend_.reset();
        if (gate_) gate_->stop();
        if (thread_.joinable()) thread_.join();
    }
    static zvserver::GateSettings settings() {
        zvserver::GateSettings s;
        s.bodyLimit = std::size_t{4} << 20;
        return s;
    }

    testsupport::TempDir folder_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<zvserver::Gate> gate_;
    std::thread thread_;
    std::atomic<bool> served_{false};
    int port_ = 0;
};

std::string postOf(const std::string& path, std::size_t length) {
    return "POST " + path + " HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

TEST_F(GateTest, AWholeAnswerEndsTheConnectionToTheHttpServer) {
    start(settings(), 5);
    // The backend keeps each connection open after its answer; the gate
    // ends it, and the client's, once the announced answer is through.
    const std::string full = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\naaaaa";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"GET /a HTTP/1.1\r\nHost: a\r\n\r\n", full},
        {postOf("/b", 5) + "hello", full},
        {"HEAD /c HTTP/1.1\r\nHost: a\r\n\r\n", full.substr(0, full.size() - 5)},
    };
    int answered = 0;
    for (const auto& [request, expected] : cases) {
        Socket socket(port_);
        ASSERT_TRUE(socket.send(request));
        EXPECT_EQ(socket.receive(std::chrono::seconds(10)), expected) << request;
        ++answered;
        // The backend notices within its next round.
        const auto limit = Clock::now() + std::chrono::seconds(5);
        while (backend_->closedByGate() < answered && Clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(backend_->closedByGate(), answered) << request;
    }
}

TEST_F(GateTest, ConnectionsWaitingForAnswersLeaveRoomForNewOnes) {
    start(settings());
    // As many connections as one address may hold, every one handed on and
    // waiting for the HTTP server: a new one is still taken and answered.
    const int count = static_cast<int>(gate_->addressCap());
    std::vector<std::unique_ptr<Socket>> waiting;
    for (int i = 0; i < count; ++i) {
        waiting.push_back(std::make_unique<Socket>(port_));
        ASSERT_TRUE(waiting.back()->send("GET /held HTTP/1.1\r\nHost: a\r\n\r\n"));
    }
    const auto limit = Clock::now() + std::chrono::seconds(20);
    while (backend_->held() < count && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(backend_->held(), count);
    const std::string answer = exchange(port_, "GET /other HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.substr(0, 100);
    backend_->release();
    int answered = 0;
    for (auto& s : waiting)
        answered += s->receive(std::chrono::seconds(20)).rfind("HTTP/1.1 200 OK\r\n", 0) == 0 ? 1 : 0;
    EXPECT_EQ(answered, count);
}

TEST_F(GateTest, SmallBodiesNeverWaitForLargeOnes) {
    zvserver::GateSettings s = settings();
    s.bodyBudget = std::size_t{1} << 20;
    start(s);
    const std::size_t large = std::size_t{1} << 20;
    // One large body takes the whole budget and does not come; the next one
    // waits for room, without a go-ahead.
    Socket first(port_);
    ASSERT_TRUE(first.send(postOf("/large", large)));
    Socket second(port_);
    std::string expecting = postOf("/large", large);
    expecting.insert(expecting.size() - 2, "Expect: 100-continue\r\n");
    ASSERT_TRUE(second.send(expecting));
    // A small one goes by both.
    const std::string small(100, 's');
    const std::string answer = servertest::exchange(port_, postOf("/small", small.size()) + small);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.substr(0, 100);
    EXPECT_EQ(second.receive(std::chrono::seconds(1), "\r\n\r\n"), "");
    // Once the first one has gone on, the second may send its body.
    ASSERT_TRUE(first.send(std::string(large, 'b')));
    EXPECT_EQ(first.receive(std::chrono::seconds(10)).rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_EQ(second.receive(std::chrono::seconds(10), "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
}

TEST_F(GateTest, ALargeBodyHasTimeAtTheSlowestRateButATrickleIsCut) {
    zvserver::GateSettings s = settings();
    s.request = std::chrono::milliseconds(1000);
    s.slowestRate = std::size_t{64} << 10;
    start(s);
    // 256 KiB: a second and four more at the slowest rate.
    const std::size_t length = std::size_t{256} << 10;
    const std::size_t piece = std::size_t{16} << 10;
    // At twice the slowest rate, twice the plain request time.
    Socket upload(port_);
    ASSERT_TRUE(upload.send(postOf("/upload", length)));
    for (std::size_t sent = 0; sent < length; sent += piece) {
        std::this_thread::sleep_for(std::chrono::milliseconds(125));
        ASSERT_TRUE(upload.send(std::string(piece, 'u'))) << sent;
    }
    const std::string answer = upload.receive(std::chrono::seconds(10));
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.substr(0, 100);

    // A kilobyte every 0.1 s would take 25 s.
    Socket trickle(port_);
    ASSERT_TRUE(trickle.send(postOf("/trickle", length)));
    std::size_t sent = 0;
    const auto limit = Clock::now() + std::chrono::seconds(15);
    while (trickle.open() && sent < length && Clock::now() < limit) {
        trickle.send(std::string(1024, 't'));
        sent += 1024;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(trickle.open());
    EXPECT_LT(sent, length);
    EXPECT_EQ(backend_->requests(), 1);
}

// The resident memory of this process, in bytes.
std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

TEST_F(GateTest, AConnectionHoldsOnlyWhatItSent) {
    start(settings());
    constexpr int kConnections = 1000;
    const std::size_t before = residentBytes();
    std::vector<std::unique_ptr<Socket>> sockets;
    for (int i = 0; i < kConnections; ++i) {
        sockets.push_back(std::make_unique<Socket>(port_));
        ASSERT_TRUE(sockets.back()->send("G"));
    }
    // The gate has read them all once a later request is answered.
    const std::string answer = servertest::exchange(port_, "GET /a HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.substr(0, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::size_t grown = residentBytes() - before;
    // A read buffer each would be 64 MiB.
    EXPECT_LT(grown, std::size_t{16} << 20);
    std::cout << "[ figures ] " << kConnections << " one-byte requests: " << (grown >> 10) << " KiB more\n";
}

TEST_F(GateTest, AnswersNobodyTakesHoldBoundedMemory) {
    zvserver::GateSettings s = settings();
    s.answerBudget = std::size_t{4} << 20;
    s.write = std::chrono::milliseconds(1000);
    constexpr std::size_t kAnswer = std::size_t{8} << 20;
    start(s, kAnswer);
    constexpr int kSilent = 20;
    const std::size_t before = residentBytes();
    std::vector<std::unique_ptr<Socket>> silent;
    for (int i = 0; i < kSilent; ++i) {
        silent.push_back(std::make_unique<Socket>(port_));
        ASSERT_TRUE(silent.back()->send("GET /a HTTP/1.1\r\nHost: a\r\n\r\n"));
    }
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (backend_->requests() < kSilent && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::size_t grown = residentBytes() - before;
    // All of them held would be 160 MiB, less what the system's buffers take
    // (about 120 MiB were seen); the budget and a window each are 10, twice
    // that as the buffers grow. Under the address checker freed memory waits
    // in its quarantine, so the figure says nothing there.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(grown, std::size_t{64} << 20);
#endif
    std::cout << "[ figures ] " << kSilent << " answers of " << (kAnswer >> 20)
              << " MiB nobody takes: " << (grown >> 10) << " KiB more\n";
    // A client that takes its answer gets all of it meanwhile.
    Socket reader(port_);
    ASSERT_TRUE(reader.send("GET /b HTTP/1.1\r\nHost: a\r\n\r\n"));
    EXPECT_EQ(reader.drain(std::chrono::seconds(30)),
              kAnswer + std::string("HTTP/1.1 200 OK\r\nContent-Length: 8388608\r\n\r\n").size());
    // The silent ones are closed after the write time-out.
    int closed = 0;
    for (auto& c : silent) closed += c->closedWithin(std::chrono::seconds(20)) ? 1 : 0;
    EXPECT_EQ(closed, kSilent);
}

const std::string kGet = "GET /a HTTP/1.1\r\nHost: a\r\n\r\n";

std::size_t answerLengthFor(std::size_t body) {
    return body + ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body) + "\r\n\r\n").size();
}

TEST_F(GateTest, SlowReadersOfLargeAnswersMakeWayForNewOnes) {
    zvserver::GateSettings s = settings();
    s.connections = 16;
    constexpr std::size_t kAnswer = std::size_t{8} << 20;
    start(s, kAnswer);
    ASSERT_EQ(gate_->connectionCap(), 16u);
    // Every connection asks for an answer far larger than its socket's
    // buffers and takes none of it: the gate holds each whole.
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<Socket>(port_, "127.0.0.1", Dialling{"", 2048, 0}));
        ASSERT_TRUE(slow.back()->send(kGet));
    }
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (backend_->requests() < 16 && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(backend_->requests(), 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A new player is taken and answered in full all the same.
    Socket player(port_);
    ASSERT_TRUE(player.send(kGet));
    EXPECT_EQ(player.drain(std::chrono::seconds(30)), answerLengthFor(kAnswer));
}

// Clients that take 64 KiB of their answers each 0.2 s, from one thread,
// until stopped: often enough for the write time-out.
class SlowReaders {
  public:
    SlowReaders(int port, int count) {
        for (int i = 0; i < count; ++i) {
            sockets_.push_back(std::make_unique<Socket>(port, "127.0.0.1", Dialling{"", 64 << 10, 1400}));
            if (!sockets_.back()->send(kGet)) ++failedStarts_;
        }
        thread_ = std::thread([this] {
            while (running_) {
                for (auto& s : sockets_)
                    s->readSlowly(64 << 10, std::chrono::milliseconds(0), std::chrono::seconds(0));
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    }
    ~SlowReaders() {
        running_ = false;
        thread_.join();
    }
    int failedStarts() const { return failedStarts_; }

  private:
    std::vector<std::unique_ptr<Socket>> sockets_;
    std::atomic<bool> running_{true};
    int failedStarts_ = 0;
    std::thread thread_;
};

TEST_F(GateTest, AnAnswerHasTimeAtTheSlowestRateButTricklesAreCut) {
    zvserver::GateSettings s = settings();
    s.connections = 16;
    s.request = std::chrono::milliseconds(1000);
    s.slowestRate = std::size_t{1} << 20;
    // No answer is held whole: only the rate lets these connections go.
    s.answerBudget = std::size_t{1} << 20;
    constexpr std::size_t kAnswer = std::size_t{8} << 20;
    start(s, kAnswer);
    ASSERT_EQ(gate_->connectionCap(), 16u);
    // Every connection there is, each taking its answer at a third of the rate.
    SlowReaders slow(port_, 16);
    ASSERT_EQ(slow.failedStarts(), 0);
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (backend_->requests() < 16 && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(backend_->requests(), 16);
    // Room comes once their grace is over; a player who takes the answer as
    // it comes then gets all of it.
    std::size_t got = 0;
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (got == 0 && Clock::now() < until) {
        Socket player(port_);
        if (!player.send(kGet)) continue;
        got = player.drain(std::chrono::seconds(30));
        if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(got, answerLengthFor(kAnswer));
}

TEST_F(GateTest, AStopClosesAnswersStillReadAfterAGrace) {
    zvserver::GateSettings s = settings();
    // Past every deadline of the test but the stop's.
    s.request = std::chrono::milliseconds(120000);
    start(s, std::size_t{16} << 20);
    SlowReaders slow(port_, 1);
    ASSERT_EQ(slow.failedStarts(), 0);
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (backend_->requests() < 1 && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    gate_->stop();
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (!served_ && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(served_);
}

TEST_F(GateTest, ARequestStillGoesOnAfterAnEarlyAnswerWaitedForItsClient) {
    zvserver::GateSettings s = settings();
    // The HTTP server's answer outruns the budget while the request still goes to it.
    s.answerBudget = std::size_t{64} << 10;
    s.answerWindow = std::size_t{16} << 10;
    constexpr std::size_t kAnswer = std::size_t{4} << 20;
    start(s, kAnswer);
    const std::size_t body = std::size_t{2} << 20;
    Socket client(port_);
    ASSERT_TRUE(client.send(postOf("/early", body) + std::string(body, 'e')));
    EXPECT_EQ(client.drain(std::chrono::seconds(20)), answerLengthFor(kAnswer));
    EXPECT_EQ(backend_->requests(), 1);
}

TEST_F(GateTest, OneAddressHoldsOnlyItsShareOfTheBodyBudget) {
    zvserver::GateSettings s = settings();
    s.bodyBudget = std::size_t{1} << 20;
    // Past every deadline of the test.
    s.read = std::chrono::milliseconds(60000);
    s.request = std::chrono::milliseconds(60000);
    start(s);
    const std::size_t quarter = std::size_t{256} << 10;
    const auto expecting = [](std::size_t length) {
        std::string head = postOf("/upload", length);
        head.insert(head.size() - 2, "Expect: 100-continue\r\n");
        return head;
    };
    // One address announces the whole budget's worth and sends none of it.
    std::vector<std::unique_ptr<Socket>> holders;
    for (int i = 0; i < 4; ++i) {
        holders.push_back(std::make_unique<Socket>(port_, "127.0.0.1", Dialling{"127.0.0.2"}));
        ASSERT_TRUE(holders.back()->valid());
        ASSERT_TRUE(holders.back()->send(postOf("/upload", quarter)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Another address's body goes ahead meanwhile, and one that is larger
    // than a quarter from an address holding none.
    for (const std::size_t length : {quarter, 3 * quarter}) {
        Socket other(port_);
        ASSERT_TRUE(other.send(expecting(length)));
        ASSERT_EQ(other.receive(std::chrono::seconds(5), "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n")
            << length;
        ASSERT_TRUE(other.send(std::string(length, 'b')));
        EXPECT_EQ(other.receive(std::chrono::seconds(10)).rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << length;
    }
    EXPECT_EQ(backend_->requests(), 2);
}

// A socket listening at the address and port (SO_REUSEADDR, like the
// gate's), or -1.
int listenAt(const std::string& address, int port) {
    const Endpoint at = endpoint(address, port);
    const int fd = ::socket(at.at.ss_family, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&at.at), at.length) == 0 &&
        ::listen(fd, 4) == 0)
        return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Whether this machine lets a socket listen at the address.
bool canListenAt(const std::string& address) {
    const int fd = listenAt(address, 0);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

TEST_F(GateTest, EveryAddressOfItsNamesIsServed) {
    if (!canListenAt("::1")) GTEST_SKIP() << "no IPv6 loopback here";
    // A name for both loopback addresses, as "localhost" often is, and the
    // same name given twice.
    start(settings(), 2, {"::1", "127.0.0.1", "::1"});
    for (const std::string address : {"::1", "127.0.0.1"})
        EXPECT_EQ(exchange(port_, kGet, address).rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << address;
    EXPECT_EQ(backend_->requests(), 2);
    // Neither address is left for a second gate, whichever it tries first.
    for (const auto& hosts : {std::vector<std::string>{"::1"}, std::vector<std::string>{"127.0.0.1"},
                              std::vector<std::string>{"127.0.0.1", "::1"}}) {
        zvserver::Gate second(settings());
        EXPECT_EQ(second.bindNames(hosts, port_), -1) << hosts.front() << " of " << hosts.size();
    }
}

TEST_F(GateTest, OneTakenAddressLeavesTheGateNone) {
    if (!canListenAt("::1")) GTEST_SKIP() << "no IPv6 loopback here";
    // The taken address first, and last: either way the gate gives up the
    // other one again.
    const std::vector<std::pair<std::string, std::string>> cases{{"127.0.0.1", "::1"}, {"::1", "127.0.0.1"}};
    for (const auto& [taken, free] : cases) {
        for (const bool takenFirst : {true, false}) {
            const int holder = listenAt(taken, 0);
            ASSERT_GE(holder, 0) << taken;
            sockaddr_storage at{};
            socklen_t length = sizeof at;
            ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&at), &length), 0);
            const int port = ntohs(at.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(at).sin_port
                                                           : reinterpret_cast<sockaddr_in6&>(at).sin6_port);
            zvserver::Gate gate(settings());
            const auto hosts =
                takenFirst ? std::vector<std::string>{taken, free} : std::vector<std::string>{free, taken};
            EXPECT_EQ(gate.bindNames(hosts, port), -1) << taken << " taken, first " << takenFirst;
            const int other = listenAt(free, port);
            EXPECT_GE(other, 0) << free << " still held after " << taken << " was found taken";
            if (other >= 0) ::close(other);
            ::close(holder);
        }
    }
}

TEST_F(GateTest, AnAddressThisMachineLacksIsPassedOver) {
    // An address of the documentation range, on no interface here: listening
    // there sends nothing anywhere.
    const std::string absent = "192.0.2.1";
    if (canListenAt(absent)) GTEST_SKIP() << absent << " can be listened at here";
    zvserver::Gate alone(settings());
    EXPECT_EQ(alone.bindNames({absent}, 0), -1);
    start(settings(), 2, {absent, "127.0.0.1"});
    EXPECT_EQ(exchange(port_, kGet).rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
}

}  // namespace
}  // namespace servertest
