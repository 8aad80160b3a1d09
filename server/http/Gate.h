#pragma once
// The service's front door: one thread that accepts every connection on the
// public addresses and reads each request whole, its head and then the body
// its Content-Length announces, before the HTTP server's workers see it. A
// slow or silent client thus holds only its own socket, never a worker: it
// is closed when its request has not begun within the idle time, sends
// nothing for the read time, or is not complete by the request deadline. The
// complete request goes on to the HTTP server on a private Unix socket, with
// the client's address in a header; the answer is read back at once and
// written to the client without blocking, then the connection is closed.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zvserver {

struct GateSettings {
    std::size_t headLimit = std::size_t{16} << 10;
    std::size_t bodyLimit = 0;
    // The large bodies read and not yet handed on, all together; a request
    // whose large body does not fit waits, unread, until others have gone on.
    // A body up to `smallBody` never waits. One address holds a quarter of
    // the budget at most, but may always hold one body, so that a single
    // large backup gets through.
    std::size_t bodyBudget = std::size_t{256} << 20;
    std::size_t smallBody = std::size_t{64} << 10;
    // The answers read from the HTTP server and not yet taken by their
    // clients, all together. Past it, a connection with `answerWindow` bytes
    // of its answer unsent reads no more of it until its client takes some,
    // so a client that reads nothing holds that much, and the HTTP server's
    // worker until either's write time-out or the answer's deadline.
    std::size_t answerBudget = std::size_t{256} << 20;
    std::size_t answerWindow = std::size_t{256} << 10;
    std::chrono::milliseconds idle{2000};
    std::chrono::milliseconds read{5000};
    std::chrono::milliseconds write{5000};
    // From a request's first byte to the end of its head. The body has as
    // long again and the time it takes at `slowestRate` bytes a second, and
    // must keep up with that rate once the grace is over: a large upload on
    // a modest link gets through, a trickle is cut as soon as ever. An
    // answer is held to the same from its first byte, whatever the write
    // time-out: a large song reaches a slow player, a client that takes a
    // few bytes now and then holds its connection only for the grace.
    std::chrono::milliseconds request{10000};
    std::size_t slowestRate = std::size_t{32} << 10;
    // Open connections at most; 0 for as many as the process may open files
    // for, up to 4096.
    std::size_t connections = 0;
};

class Gate {
  public:
    explicit Gate(GateSettings settings);
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    // Listens on every address the host name stands for, one socket each
    // (SO_REUSEADDR only), all on one port; port 0 picks a free one for the
    // first and the others take it too. When any of them cannot be had none
    // is kept, so that a second service never takes the addresses the first
    // one left it. The port, or -1.
    int bind(const std::string& host, int port);
    // The same for the addresses of several host names at once.
    int bindNames(const std::vector<std::string>& hosts, int port);
    void close();
    // Serves until `stop`, handing requests to the HTTP server listening at
    // `innerPath`. Once stopped it takes no new requests and lets the ones
    // handed on be answered for a few seconds, then closes what is left.
    void serve(const std::string& innerPath);
    // From any thread, and from a signal handler.
    void stop();

    // Open connections at most, and from one address; past either, a
    // connection that is idle, done, or costs least to cut makes way.
    std::size_t connectionCap() const { return maxConnections_; }
    std::size_t addressCap() const { return maxPerAddress_; }

  private:
    using Clock = std::chrono::steady_clock;
    enum class Phase;
    struct Connection;

    void onAccept(int listener);
    void watchListeners();
    void admit(int fd, std::string peer);
    // Closes the connection from `peer`, or from anywhere, that makes way
    // most readily; whether there was one.
    bool evict(const std::string* peer);
    // How readily a connection makes way, lowest first; -1 when it may not.
    int evictionRank(const Connection& c, Clock::time_point now) const;
    static std::uint32_t clientEventsFor(Phase phase, bool pending);
    void onClient(Connection& c, std::uint32_t events);
    void onInner(Connection& c, std::uint32_t events);
    void readRequest(Connection& c);
    void startBody(Connection& c);
    // Lets the bodies waiting for the budget begin that now fit, in turn.
    void admitWaiting();
    void handOn(Connection& c);
    void connectInner(Connection& c);
    // Whether the answer is whole with these bytes; it then closes the
    // connection to the HTTP server.
    bool answerComplete(Connection& c, std::string_view arrived);
    void refuse(Connection& c, int status);
    bool answerFull(const Connection& c) const;
    void resumeInner(Connection& c);
    void flushClient(Connection& c);
    void finishAnswer(Connection& c);
    // Whether `done` bytes since `start` are behind the slowest rate, once
    // the grace is over.
    bool behind(Clock::time_point start, std::size_t done, Clock::time_point now) const;
    bool answerBehind(const Connection& c, Clock::time_point now) const;
    void sweep();
    void release(Connection& c);
    void watch(int fd, std::uint64_t key, std::uint32_t events, bool added);
    void drop(std::uint64_t id);
    void beginStop();

    GateSettings settings_;
    std::size_t maxConnections_ = 0;
    std::size_t maxPerAddress_ = 0;
    std::vector<int> listeners_;
    int epoll_ = -1;
    // Written by `stop`; the loop wakes on it.
    int wake_ = -1;
    std::atomic<bool> stopRequested_{false};
    bool stopping_ = false;
    Clock::time_point stoppedAt_;
    bool acceptPaused_ = false;
    std::string innerPath_;
    std::uint64_t nextID_ = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    // Open connections by address, and what they hold of the body budget.
    std::unordered_map<std::string, std::size_t> perAddress_;
    std::unordered_map<std::string, std::size_t> bodyByAddress_;
    std::size_t bodyBytes_ = 0;
    std::size_t answerBytes_ = 0;
    // Connections whose body waits for room in the budget, oldest first.
    std::deque<std::uint64_t> waiting_;
    std::vector<char> scratch_ = std::vector<char>(std::size_t{64} << 10);
};

}  // namespace zvserver
