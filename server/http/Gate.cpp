#include "http/Gate.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <vector>

#include "http/RequestHead.h"

namespace zvserver {

namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kWakeKey = 1;
// The listeners' keys, one for each, above every connection's.
constexpr std::uint64_t kListenerKey = std::uint64_t{1} << 63;
constexpr std::size_t kChunk = std::size_t{64} << 10;
constexpr int kMaxEvents = 256;
// Files the process needs besides connections: the database, song files, the
// standard streams. Each connection takes up to three: the client's socket
// and both ends of the one to the HTTP server.
constexpr rlim_t kReservedFiles = 256;
constexpr rlim_t kFilesPerConnection = 3;
constexpr std::size_t kMinConnections = 16;
constexpr std::size_t kMaxConnections = 4096;
// One address may hold a quarter of them: every client on this machine comes
// from 127.0.0.1, so ordinary requests must still find room beside slow ones.
constexpr std::size_t kAddressShare = 4;
// One address may hold a quarter of the body budget, so that trickled large
// bodies from one place leave room for everyone else's.
constexpr std::size_t kBodyShare = 4;
// After a stop, how long the answers under way have to go out; then every
// connection left is closed, however slowly it is still being read.
constexpr auto kStopGrace = 5s;
// The pause between tries when the HTTP server's queue of new connections is
// full, and between sweeps for time-outs otherwise.
constexpr auto kRetryPause = 2ms;
constexpr auto kSweepPause = 25ms;
// After the process ran out of files, before accepting again.
constexpr auto kAcceptPause = 100ms;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::size_t kAnswerHeadLimit = std::size_t{64} << 10;

std::uint64_t clientKey(std::uint64_t id) {
    return id * 2;
}
std::uint64_t innerKey(std::uint64_t id) {
    return id * 2 + 1;
}

struct Address {
    sockaddr_storage at{};
    socklen_t length = 0;
};

void setPort(Address& address, int port) {
    const auto network = htons(static_cast<std::uint16_t>(port));
    if (address.at.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in&>(address.at).sin_port = network;
    else
        reinterpret_cast<sockaddr_in6&>(address.at).sin6_port = network;
}

int portOf(int fd) {
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return -1;
    if (bound.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in&>(bound).sin_port);
    if (bound.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(bound).sin6_port);
    return -1;
}

// A socket listening at the address, or -1 with errno telling why.
int listenAt(const Address& address, bool ipv6Only) {
    const int fd = ::socket(address.at.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Only SO_REUSEADDR: SO_REUSEPORT would let a second service listen on
    // an address already served and take half of its connections.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (ipv6Only) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address.at), address.length) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Whether a listener failed because this machine has no such address or
// family, where no other service can listen either (a host name that also
// stands for ::1 where IPv6 is off).
bool notOnThisMachine(int error) {
    return error == EADDRNOTAVAIL || error == EAFNOSUPPORT;
}

// Listens on every address at the port (0: the one the first address is
// given). Answers the port, or -1 with no listener kept and `taken` telling
// whether another program held an address. An address this machine lacks is
// passed over.
int listenAll(std::vector<Address>& addresses, int port, bool withIPv4, std::vector<int>& listeners,
              bool& taken) {
    int bound = port;
    for (Address& address : addresses) {
        setPort(address, bound);
        const int fd = listenAt(address, address.at.ss_family == AF_INET6 && withIPv4);
        const int error = errno;
        if (fd < 0 && notOnThisMachine(error)) continue;
        if (fd >= 0) listeners.push_back(fd);
        if (fd >= 0 && bound == 0) bound = portOf(fd);
        // Every address has its listener, or none is kept.
        if (fd < 0 || bound <= 0) {
            taken = fd < 0 && error == EADDRINUSE;
            for (int kept : listeners) ::close(kept);
            listeners.clear();
            return -1;
        }
    }
    return listeners.empty() ? -1 : bound;
}

// How many ports the system is asked for when a later address finds its
// pick taken.
constexpr int kPortPicks = 16;

}  // namespace

enum class Gate::Phase {
    Idle,       // accepted; no byte of a request yet
    Head,       // reading the head
    Body,       // reading the body its Content-Length announced
    Held,       // body announced, waiting unread for room in the body budget
    HandedOn,   // the request goes to the HTTP server; its answer comes back
    Refusing,   // writing the gate's own answer, dropping what the client sends
    Lingering,  // answer written and our side shut; dropping input until the client closes
};

// What the client's socket is watched for: input while the request or the
// dropped rest comes in, output while answer bytes wait.
std::uint32_t Gate::clientEventsFor(Phase phase, bool pending) {
    std::uint32_t events = 0;
    if (phase == Phase::Idle || phase == Phase::Head || phase == Phase::Body || phase == Phase::Refusing ||
        phase == Phase::Lingering)
        events |= EPOLLIN;
    if (pending) events |= EPOLLOUT;
    return events;
}

struct Gate::Connection {
    std::uint64_t id = 0;
    int client = -1;
    int inner = -1;
    std::string peer;
    Phase phase = Phase::Idle;
    Clock::time_point accepted;
    // The first byte of the request; the head's deadline runs from here.
    Clock::time_point firstByte;
    // When the body could begin; from then on it must keep up with the
    // slowest rate, after the request time's grace.
    Clock::time_point bodyStart;
    // The last byte read or written; the read and write time-outs run from here.
    Clock::time_point lastProgress;
    // The answer's first byte from the HTTP server; from then on it must go
    // out at the slowest rate, after the request time's grace.
    Clock::time_point answerStart;
    // When the request was handed on or the refusal began.
    Clock::time_point since;
    // The request as read; once handed on, what is still to go to the server.
    std::string in;
    std::size_t innerSent = 0;
    std::size_t headEnd = 0;
    std::size_t scanFrom = 0;
    RequestHead head;
    // Bytes of the body budget this request holds.
    std::size_t reserved = 0;
    // Bytes for the client and how many of them went out.
    std::string out;
    std::size_t outSent = 0;
    // Bytes from the HTTP server, and bytes written to the client.
    std::size_t answered = 0;
    std::size_t delivered = 0;
    bool innerDone = false;
    // Not reading the HTTP server's answer until the client takes some.
    bool innerPaused = false;
    // The answer's first bytes until its head is whole, and then its length
    // when the head tells it.
    std::string answerHead;
    std::optional<std::size_t> answerLength;
    // The HTTP server's queue was full; tried again at the next sweep.
    bool retryConnect = false;
    std::uint32_t clientEvents = 0;
};

Gate::Gate(GateSettings settings) : settings_(settings) {
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t usable = files.rlim_cur > kReservedFiles ? files.rlim_cur - kReservedFiles : 0;
    const rlim_t fit = std::min<rlim_t>(usable / kFilesPerConnection, kMaxConnections);
    std::size_t cap = static_cast<std::size_t>(fit);
    if (settings_.connections > 0) cap = std::min(cap, settings_.connections);
    maxConnections_ = std::max(kMinConnections, cap);
    maxPerAddress_ = std::max(kMinConnections, maxConnections_ / kAddressShare);
}

Gate::~Gate() {
    for (auto& [id, c] : connections_) {
        if (c->client >= 0) ::close(c->client);
        if (c->inner >= 0) ::close(c->inner);
    }
    close();
    if (epoll_ >= 0) ::close(epoll_);
    if (wake_ >= 0) ::close(wake_);
}

int Gate::bind(const std::string& host, int port) {
    return bindNames({host}, port);
}

int Gate::bindNames(const std::vector<std::string>& hosts, int port) {
    if (!listeners_.empty() || hosts.empty()) return -1;
    std::vector<Address> addresses;
    for (const std::string& host : hosts) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string service = std::to_string(port);
        if (::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found) != 0)
            return -1;
        for (addrinfo* at = found; at; at = at->ai_next) {
            if ((at->ai_family != AF_INET && at->ai_family != AF_INET6) ||
                at->ai_addrlen > sizeof(sockaddr_storage))
                continue;
            Address address;
            std::memcpy(&address.at, at->ai_addr, at->ai_addrlen);
            address.length = at->ai_addrlen;
            // A name listed twice for one address stands for it once.
            const bool listed = std::any_of(addresses.begin(), addresses.end(), [&](const Address& other) {
                return other.length == address.length &&
                       std::memcmp(&other.at, &address.at, address.length) == 0;
            });
            if (!listed) addresses.push_back(address);
        }
        ::freeaddrinfo(found);
    }
    // An IPv6 socket takes IPv4 as well unless told not to; with IPv4
    // addresses of their own it must leave those to their sockets.
    const bool withIPv4 = std::any_of(addresses.begin(), addresses.end(),
                                      [](const Address& address) { return address.at.ss_family == AF_INET; });
    // Left to the system, the port is the one the first address was given;
    // another program may hold it on a later address, so a few more are tried.
    const int tries = port == 0 ? kPortPicks : 1;
    for (int i = 0; i < tries; ++i) {
        bool taken = false;
        const int bound = listenAll(addresses, port, withIPv4, listeners_, taken);
        if (bound > 0 || !taken) return bound;
    }
    return -1;
}

void Gate::close() {
    for (int fd : listeners_) ::close(fd);
    listeners_.clear();
}

void Gate::stop() {
    stopRequested_ = true;
    const std::uint64_t one = 1;
    // Nothing to do should it fail: the counter is already non-zero then.
    if (wake_ >= 0 && ::write(wake_, &one, sizeof one) < 0) return;
}

void Gate::watch(int fd, std::uint64_t key, std::uint32_t events, bool added) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = key;
    ::epoll_ctl(epoll_, added ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event);
}

void Gate::serve(const std::string& innerPath) {
    if (listeners_.empty() || wake_ < 0) return;
    innerPath_ = innerPath;
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epoll_ < 0) return;
    watchListeners();
    watch(wake_, kWakeKey, EPOLLIN, false);
    std::vector<epoll_event> events(kMaxEvents);
    auto lastSweep = Clock::now();
    auto pausedAt = Clock::now();
    while (!stopping_ || !connections_.empty()) {
        const bool retrying = std::any_of(connections_.begin(), connections_.end(),
                                          [](const auto& entry) { return entry.second->retryConnect; });
        const auto pause = retrying ? kRetryPause : kSweepPause;
        const int count = ::epoll_wait(epoll_, events.data(), kMaxEvents, static_cast<int>(pause.count()));
        for (int i = 0; i < count; ++i) {
            const std::uint64_t key = events[i].data.u64;
            if (key == kWakeKey) {
                std::uint64_t value = 0;
                [[maybe_unused]] const auto got = ::read(wake_, &value, sizeof value);
                if (stopRequested_) beginStop();
                continue;
            }
            if (key >= kListenerKey) {
                const std::size_t index = key - kListenerKey;
                if (!stopping_ && !acceptPaused_ && index < listeners_.size()) onAccept(listeners_[index]);
                if (acceptPaused_) pausedAt = Clock::now();
                continue;
            }
            const auto found = connections_.find(key / 2);
            if (found == connections_.end()) continue;
            if (key % 2 == 0)
                onClient(*found->second, events[i].events);
            else
                onInner(*found->second, events[i].events);
        }
        const auto now = Clock::now();
        if (acceptPaused_ && !stopping_ && now - pausedAt >= kAcceptPause) {
            acceptPaused_ = false;
            watchListeners();
        }
        if (now - lastSweep >= pause) {
            lastSweep = now;
            sweep();
        }
    }
    ::close(epoll_);
    epoll_ = -1;
}

void Gate::beginStop() {
    if (stopping_) return;
    stopping_ = true;
    stoppedAt_ = Clock::now();
    close();
    sweep();
}

void Gate::watchListeners() {
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        watch(listeners_[i], kListenerKey + i, EPOLLIN, false);
}

void Gate::onAccept(int listener) {
    while (true) {
        sockaddr_storage from{};
        socklen_t length = sizeof from;
        const int fd =
            ::accept4(listener, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of files: the listeners would wake the loop at once again.
                for (int each : listeners_) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, each, nullptr);
                acceptPaused_ = true;
            }
            return;
        }
        char host[NI_MAXHOST];
        if (::getnameinfo(reinterpret_cast<sockaddr*>(&from), length, host, sizeof host, nullptr, 0,
                          NI_NUMERICHOST) != 0)
            host[0] = '\0';
        admit(fd, host);
    }
}

void Gate::admit(int fd, std::string peer) {
    // An address at its share makes way for its newcomer with one of its own
    // connections when it can. When all are taken, one from anywhere does;
    // the newcomer is refused only when every connection waits for the HTTP
    // server's answer or takes its answer in time.
    const auto same = perAddress_.find(peer);
    const bool addressFull = same != perAddress_.end() && same->second >= maxPerAddress_;
    if (addressFull) evict(&peer);
    if (connections_.size() >= maxConnections_ && !evict(nullptr)) {
        ::close(fd);
        return;
    }
    auto c = std::make_unique<Connection>();
    c->id = nextID_++;
    c->client = fd;
    c->peer = std::move(peer);
    c->accepted = c->lastProgress = Clock::now();
    c->clientEvents = EPOLLIN;
    watch(fd, clientKey(c->id), c->clientEvents, false);
    ++perAddress_[c->peer];
    connections_.emplace(c->id, std::move(c));
}

int Gate::evictionRank(const Connection& c, Clock::time_point now) const {
    switch (c.phase) {
        // Nothing under way.
        case Phase::Idle:
        case Phase::Lingering:
            return 0;
        // Only the gate's own refusal is lost.
        case Phase::Refusing:
            return 1;
        // A head the client may send again.
        case Phase::Head:
        case Phase::Held:
            return 2;
        case Phase::Body:
            return 3;
        case Phase::HandedOn:
            // Cut at the next sweep anyway.
            if (answerBehind(c, now)) return 1;
            // The HTTP server is done with it; only the client still reads.
            if (c.innerDone) return 3;
            // A worker is busy with it whether it stays or not.
            return -1;
    }
    return -1;
}

bool Gate::evict(const std::string* peer) {
    const auto now = Clock::now();
    const auto share = [&](const Connection& c) {
        const auto found = perAddress_.find(c.peer);
        return found == perAddress_.end() ? std::size_t{0} : found->second;
    };
    // The cheapest to cut, then from the address holding the most, then the
    // oldest: a long upload goes only once nothing cheaper is left.
    const Connection* chosen = nullptr;
    int chosenRank = 0;
    std::size_t chosenShare = 0;
    for (const auto& [id, c] : connections_) {
        if (peer && c->peer != *peer) continue;
        const int rank = evictionRank(*c, now);
        if (rank < 0) continue;
        const std::size_t held = share(*c);
        const bool better = !chosen || rank < chosenRank ||
                            (rank == chosenRank &&
                             (held > chosenShare || (held == chosenShare && c->accepted < chosen->accepted)));
        if (!better) continue;
        chosen = c.get();
        chosenRank = rank;
        chosenShare = held;
    }
    if (!chosen) return false;
    drop(chosen->id);
    return true;
}

void Gate::drop(std::uint64_t id) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& c = *found->second;
    if (c.client >= 0) ::close(c.client);
    if (c.inner >= 0) ::close(c.inner);
    answerBytes_ -= c.out.size() - c.outSent;
    c.phase = Phase::Lingering;
    const auto address = perAddress_.find(c.peer);
    if (address != perAddress_.end() && --address->second == 0) perAddress_.erase(address);
    std::unique_ptr<Connection> gone = std::move(found->second);
    connections_.erase(found);
    release(*gone);
}

void Gate::onClient(Connection& c, std::uint32_t events) {
    const std::uint64_t id = c.id;
    // A client gone while its request waits or is answered: nothing to wait for.
    if ((events & (EPOLLHUP | EPOLLERR)) && (c.phase == Phase::Held || c.phase == Phase::HandedOn)) {
        drop(id);
        return;
    }
    if (events & EPOLLOUT) {
        flushClient(c);
        if (!connections_.count(id)) return;
    }
    if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
        if (c.phase == Phase::Refusing || c.phase == Phase::Lingering) {
            char dropped[kChunk];
            const ssize_t got = ::recv(c.client, dropped, sizeof dropped, 0);
            if (got > 0) c.lastProgress = Clock::now();
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) drop(id);
        } else if (c.phase == Phase::Idle || c.phase == Phase::Head || c.phase == Phase::Body) {
            readRequest(c);
        }
    }
}

void Gate::readRequest(Connection& c) {
    std::size_t want = kChunk;
    if (c.phase == Phase::Body) want = std::min(want, c.headEnd + c.head.contentLength - c.in.size());
    // Into the scratch buffer first: a request holds only what it sent.
    const ssize_t got = ::recv(c.client, scratch_.data(), want, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) {
        drop(c.id);
        return;
    }
    c.in.append(scratch_.data(), static_cast<std::size_t>(got));
    const auto now = Clock::now();
    c.lastProgress = now;
    if (c.phase == Phase::Idle) {
        c.phase = Phase::Head;
        c.firstByte = now;
    }
    if (c.phase == Phase::Head) {
        const auto end = c.in.find(kHeadEnd, c.scanFrom);
        if (end == std::string::npos) {
            if (c.in.size() > settings_.headLimit) return refuse(c, static_cast<int>(Refusal::HeadTooLarge));
            c.scanFrom = c.in.size() > kHeadEnd.size() ? c.in.size() - kHeadEnd.size() : 0;
            return;
        }
        c.headEnd = end + kHeadEnd.size();
        if (c.headEnd > settings_.headLimit) return refuse(c, static_cast<int>(Refusal::HeadTooLarge));
        c.head = readRequestHead(std::string_view(c.in).substr(0, c.headEnd), c.peer, settings_.bodyLimit);
        if (c.head.refusal != Refusal::None) return refuse(c, static_cast<int>(c.head.refusal));
        startBody(c);
        return;
    }
    if (c.in.size() >= c.headEnd + c.head.contentLength) handOn(c);
}

void Gate::startBody(Connection& c) {
    const std::size_t length = c.head.contentLength;
    if (length > settings_.smallBody && c.reserved == 0) {
        // In turn behind the others; it begins at once when it fits.
        if (c.phase != Phase::Held) {
            waiting_.push_back(c.id);
            c.phase = Phase::Held;
            c.clientEvents = clientEventsFor(c.phase, false);
            watch(c.client, clientKey(c.id), c.clientEvents, true);
        }
        admitWaiting();
        return;
    }
    c.phase = Phase::Body;
    c.lastProgress = Clock::now();
    c.bodyStart = c.lastProgress;
    if (c.in.size() >= c.headEnd + length) {
        handOn(c);
        return;
    }
    if (c.head.expectsContinue) {
        c.out.append(kContinue);
        answerBytes_ += kContinue.size();
    }
    flushClient(c);
}

void Gate::admitWaiting() {
    // Reserved first and begun after: beginning one may end another, and
    // with it change the queue.
    std::vector<std::uint64_t> ready;
    for (auto at = waiting_.begin(); at != waiting_.end();) {
        const auto found = connections_.find(*at);
        if (found == connections_.end() || found->second->phase != Phase::Held) {
            at = waiting_.erase(at);
            continue;
        }
        Connection& next = *found->second;
        const std::size_t length = next.head.contentLength;
        // An address at its share waits for its own bodies, not the others
        // behind it; one that holds none may always begin one.
        const auto address = bodyByAddress_.find(next.peer);
        const std::size_t held = address == bodyByAddress_.end() ? 0 : address->second;
        if (held > 0 && held + length > settings_.bodyBudget / kBodyShare) {
            ++at;
            continue;
        }
        // Room in the budget, unless nothing else holds it.
        if (bodyBytes_ > 0 && bodyBytes_ + length > settings_.bodyBudget) break;
        bodyBytes_ += length;
        bodyByAddress_[next.peer] += length;
        next.reserved = length;
        ready.push_back(next.id);
        at = waiting_.erase(at);
    }
    for (std::uint64_t id : ready) {
        const auto found = connections_.find(id);
        if (found != connections_.end() && found->second->phase == Phase::Held) startBody(*found->second);
    }
}

void Gate::release(Connection& c) {
    if (c.reserved == 0) return;
    bodyBytes_ -= c.reserved;
    const auto address = bodyByAddress_.find(c.peer);
    if (address != bodyByAddress_.end() && (address->second -= c.reserved) == 0)
        bodyByAddress_.erase(address);
    c.reserved = 0;
    admitWaiting();
}

void Gate::handOn(Connection& c) {
    std::string request = std::move(c.head.forwarded);
    // Whatever came after the announced body is not read: the connection
    // closes after this answer.
    request.append(c.in, c.headEnd, c.head.contentLength);
    c.in = std::move(request);
    c.innerSent = 0;
    c.phase = Phase::HandedOn;
    c.since = Clock::now();
    c.clientEvents = clientEventsFor(c.phase, false);
    watch(c.client, clientKey(c.id), c.clientEvents, true);
    connectInner(c);
}

void Gate::connectInner(Connection& c) {
    c.retryConnect = false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    std::strncpy(to.sun_path, innerPath_.c_str(), sizeof to.sun_path - 1);
    if (fd >= 0 &&
        (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 || errno == EINPROGRESS)) {
        c.inner = fd;
        watch(fd, innerKey(c.id), EPOLLIN | EPOLLOUT, false);
        return;
    }
    const int error = fd >= 0 ? errno : EMFILE;
    if (fd >= 0) ::close(fd);
    // EAGAIN: the server's queue of new connections is full for a moment.
    if (error == EAGAIN || error == EINTR || error == EMFILE || error == ENFILE) {
        c.retryConnect = true;
        return;
    }
    std::cerr << "zarvix-server: cannot reach the HTTP server at " << innerPath_ << ": "
              << std::strerror(error) << "\n";
    refuse(c, static_cast<int>(Refusal::Unavailable));
}

void Gate::onInner(Connection& c, std::uint32_t events) {
    const std::uint64_t id = c.id;
    if ((events & EPOLLOUT) && c.innerSent < c.in.size()) {
        const ssize_t sent =
            ::send(c.inner, c.in.data() + c.innerSent, c.in.size() - c.innerSent, MSG_NOSIGNAL);
        if (sent > 0) c.innerSent += static_cast<std::size_t>(sent);
        if (c.innerSent == c.in.size()) {
            std::string().swap(c.in);
            c.innerSent = 0;
            release(c);
            if (!connections_.count(id)) return;
            watch(c.inner, innerKey(id), EPOLLIN, true);
        }
    }
    if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
        char buffer[kChunk];
        while (true) {
            if (answerFull(c)) {
                // The HTTP server waits to write the rest, at most its write
                // time-out; the client gets ours if it takes nothing.
                // Out of the watch: its hang-up would wake the loop on and on.
                c.innerPaused = true;
                ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.inner, nullptr);
                break;
            }
            const ssize_t got = ::recv(c.inner, buffer, sizeof buffer, 0);
            if (got > 0) {
                if (c.answered == 0) c.answerStart = Clock::now();
                if (c.out.size() == c.outSent) c.lastProgress = Clock::now();
                c.out.append(buffer, static_cast<std::size_t>(got));
                answerBytes_ += static_cast<std::size_t>(got);
                c.answered += static_cast<std::size_t>(got);
                if (answerComplete(c, std::string_view(buffer, static_cast<std::size_t>(got)))) break;
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && errno == EAGAIN) break;
            c.innerDone = true;
            ::close(c.inner);
            c.inner = -1;
            break;
        }
        if (c.innerDone && c.answered == 0) return refuse(c, static_cast<int>(Refusal::Unavailable));
        flushClient(c);
    }
}

bool Gate::answerComplete(Connection& c, std::string_view arrived) {
    // The HTTP server waits for another request on a connection it has
    // answered, also after "Connection: close" when it refused the request
    // before reading its headers: closing our side ends that wait.
    if (!c.answerLength && c.answerHead.size() < kAnswerHeadLimit) {
        c.answerHead.append(arrived.substr(0, kAnswerHeadLimit - c.answerHead.size()));
        const auto end = c.answerHead.find(kHeadEnd);
        if (end != std::string::npos) {
            c.answerLength = answerLength(std::string_view(c.answerHead).substr(0, end + kHeadEnd.size()),
                                          c.head.method == "HEAD");
            std::string().swap(c.answerHead);
            // Never looked at again.
            if (!c.answerLength) c.answerHead.assign(kAnswerHeadLimit, ' ');
        }
    }
    if (!c.answerLength || c.answered < *c.answerLength) return false;
    // Anything past the announced end is not ours to pass on.
    c.out.resize(c.out.size() - (c.answered - *c.answerLength));
    answerBytes_ -= c.answered - *c.answerLength;
    c.innerDone = true;
    ::close(c.inner);
    c.inner = -1;
    return true;
}

bool Gate::answerFull(const Connection& c) const {
    return answerBytes_ >= settings_.answerBudget && c.out.size() - c.outSent >= settings_.answerWindow;
}

void Gate::resumeInner(Connection& c) {
    c.innerPaused = false;
    // The HTTP server may have answered before it had the whole request.
    const bool unsent = c.innerSent < c.in.size();
    if (c.inner >= 0) watch(c.inner, innerKey(c.id), unsent ? EPOLLIN | EPOLLOUT : EPOLLIN, false);
}

void Gate::refuse(Connection& c, int status) {
    release(c);
    if (c.inner >= 0) ::close(c.inner);
    c.inner = -1;
    c.retryConnect = false;
    const std::string method(methodOf(c.in));
    answerBytes_ -= c.out.size() - c.outSent;
    c.out = refusalAnswer(c.head.method.empty() ? method : c.head.method, static_cast<Refusal>(status));
    answerBytes_ += c.out.size();
    c.innerPaused = false;
    c.outSent = 0;
    std::string().swap(c.in);
    c.phase = Phase::Refusing;
    c.since = c.lastProgress = Clock::now();
    flushClient(c);
}

void Gate::flushClient(Connection& c) {
    while (c.outSent < c.out.size()) {
        const ssize_t sent =
            ::send(c.client, c.out.data() + c.outSent, c.out.size() - c.outSent, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno == EAGAIN) break;
        if (sent <= 0) {
            drop(c.id);
            return;
        }
        c.outSent += static_cast<std::size_t>(sent);
        c.delivered += static_cast<std::size_t>(sent);
        answerBytes_ -= static_cast<std::size_t>(sent);
        c.lastProgress = Clock::now();
    }
    if (c.innerPaused && !answerFull(c)) resumeInner(c);
    const bool pending = c.outSent < c.out.size();
    if (!pending) {
        c.out.clear();
        c.outSent = 0;
        if (c.phase == Phase::Refusing || (c.phase == Phase::HandedOn && c.innerDone)) {
            finishAnswer(c);
            return;
        }
    }
    const std::uint32_t events = clientEventsFor(c.phase, pending);
    if (events != c.clientEvents) {
        c.clientEvents = events;
        watch(c.client, clientKey(c.id), events, true);
    }
}

void Gate::finishAnswer(Connection& c) {
    // Our side is done; reading on until the client closes keeps the answer
    // from being cut off by a reset should it still be sending.
    ::shutdown(c.client, SHUT_WR);
    std::string().swap(c.out);
    c.phase = Phase::Lingering;
    c.since = c.lastProgress = Clock::now();
    c.clientEvents = clientEventsFor(c.phase, false);
    watch(c.client, clientKey(c.id), c.clientEvents, true);
}

bool Gate::behind(Clock::time_point start, std::size_t done, Clock::time_point now) const {
    const std::chrono::duration<double> late = now - start - settings_.request;
    if (late.count() <= 0) return false;
    const double due = late.count() * static_cast<double>(settings_.slowestRate);
    return static_cast<double>(done) < due;
}

bool Gate::answerBehind(const Connection& c, Clock::time_point now) const {
    // Only while answer bytes wait for the client: a slow HTTP server is not its fault.
    return c.phase == Phase::HandedOn && c.answered > 0 && c.outSent < c.out.size() &&
           behind(c.answerStart, c.delivered, now);
}

void Gate::sweep() {
    const auto now = Clock::now();
    const bool graceOver = stopping_ && now - stoppedAt_ > kStopGrace;
    std::vector<std::uint64_t> expired;
    std::vector<std::uint64_t> retries;
    for (const auto& [id, c] : connections_) {
        bool over = false;
        switch (c->phase) {
            case Phase::Idle:
                over = stopping_ || now - c->accepted > settings_.idle;
                break;
            case Phase::Head:
                over = stopping_ || now - c->lastProgress > settings_.read ||
                       now - c->firstByte > settings_.request;
                break;
            case Phase::Body:
                over = stopping_ || now - c->lastProgress > settings_.read ||
                       behind(c->bodyStart, c->in.size() - c->headEnd, now);
                break;
            case Phase::Held:
                over = stopping_ || now - c->firstByte > settings_.request;
                break;
            case Phase::HandedOn:
                over = graceOver || (c->outSent < c->out.size() && now - c->lastProgress > settings_.write) ||
                       answerBehind(*c, now);
                if (c->retryConnect) retries.push_back(id);
                break;
            case Phase::Refusing:
            case Phase::Lingering:
                over =
                    stopping_ || now - c->lastProgress > settings_.read || now - c->since > settings_.request;
                break;
        }
        if (over) expired.push_back(id);
    }
    for (std::uint64_t id : expired) drop(id);
    // Room in the answer budget again.
    for (auto& [id, c] : connections_)
        if (c->innerPaused && !answerFull(*c)) resumeInner(*c);
    for (std::uint64_t id : retries) {
        const auto found = connections_.find(id);
        if (found == connections_.end()) continue;
        Connection& c = *found->second;
        if (now - c.since > settings_.write)
            refuse(c, static_cast<int>(Refusal::Unavailable));
        else
            connectInner(c);
    }
}

}  // namespace zvserver
