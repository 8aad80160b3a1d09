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
    // A body up to `smallBody` never waits.
    std::size_t bodyBudget = std::size_t{256} << 20;
    std::size_t smallBody = std::size_t{64} << 10;
    // The answers read from the HTTP server and not yet taken by their
    // clients, all together. Past it, a connection with `answerWindow` bytes
    // of its answer unsent reads no more of it until its client takes some,
    // so a client that reads nothing holds that much, and the HTTP server's
    // worker until either's write time-out.
    std::size_t answerBudget = std::size_t{256} << 20;
    std::size_t answerWindow = std::size_t{256} << 10;
    std::chrono::milliseconds idle{2000};
    std::chrono::milliseconds read{5000};
    std::chrono::milliseconds write{5000};
    // From a request's first byte to the end of its head. The body has as
    // long again and the time it takes at `slowestRate` bytes a second, and
    // must keep up with that rate once the grace is over: a large upload on
    // a modest link gets through, a trickle is cut as soon as ever.
    std::chrono::milliseconds request{10000};
    std::size_t slowestRate = std::size_t{32} << 10;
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
    // handed on be answered.
    void serve(const std::string& innerPath);
    // From any thread, and from a signal handler.
    void stop();

    // Open connections at most, and connections still sending their request
    // from one address; past either, the oldest such connection makes way.
    std::size_t connectionCap() const { return maxConnections_; }
    std::size_t addressCap() const { return maxPerAddress_; }

  private:
    using Clock = std::chrono::steady_clock;
    enum class Phase;
    struct Connection;

    void onAccept(int listener);
    void watchListeners();
    void admit(int fd, std::string peer);
    // Closes the oldest connection still sending its request from `peer`, or
    // without one the oldest not handed on from anywhere; whether there was one.
    bool evictOldest(const std::string* peer);
    void setPhase(Connection& c, Phase phase);
    static bool isReading(Phase phase);
    static std::uint32_t clientEventsFor(Phase phase, bool pending);
    void onClient(Connection& c, std::uint32_t events);
    void onInner(Connection& c, std::uint32_t events);
    void readRequest(Connection& c);
    void startBody(Connection& c);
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
    // Whether a body is behind the slowest rate.
    bool behind(const Connection& c, Clock::time_point now) const;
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
    bool acceptPaused_ = false;
    std::string innerPath_;
    std::uint64_t nextID_ = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    // Connections still sending their request, by address.
    std::unordered_map<std::string, std::size_t> perAddress_;
    std::size_t bodyBytes_ = 0;
    std::size_t answerBytes_ = 0;
    // Connections whose body waits for room in the budget, oldest first.
    std::deque<std::uint64_t> waiting_;
    std::vector<char> scratch_ = std::vector<char>(std::size_t{64} << 10);
};

}  // namespace zvserver
