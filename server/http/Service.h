#pragma once
// The local online service: the game's POST endpoints, the song files and the
// account management page over one HTTP server, backed by one SQLite file in
// the data folder. Clients reach the HTTP server only through the gate, which
// hands it each request once it has arrived whole.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "handlers/Passwords.h"

namespace httplib {
class Server;
}

namespace zvserver {

class Database;
class Gate;

struct ServiceOptions {
    std::string dataDir;
    // Where the game's songs are built; the seed refers to them when present.
    std::string resourcesDir;
};

class Service {
  public:
    explicit Service(ServiceOptions options, LoginLimits limits = {});
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Opens the database, creating and seeding a new one. False, with the
    // reason, when it cannot.
    bool open(std::string& error);
    // Binds a public socket for each address of the host name, and the HTTP
    // server's private one; port 0 picks a free one. The port, or -1, also
    // when another socket listens at any of those addresses already; then
    // `bindError` says why, and `addressTaken` whether that was it.
    int bind(const std::string& host, int port);
    const std::string& bindError() const { return bindError_; }
    bool addressTaken() const { return addressTaken_; }
    // Serves until `stop` (from any thread or a signal handler); the requests
    // handed on by then are answered first.
    void run();
    void stop();
    // "http://host:port" once bound.
    const std::string& url() const { return url_; }

  private:
    void installRoutes();
    // The HTTP server listens on a Unix socket only the gate talks to.
    bool bindInner();
    void removeInnerSocket();

    ServiceOptions options_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<Gate> gate_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Passwords> passwords_;
    // SQLite serialises writes anyway; one lock keeps each request's reads and
    // writes together.
    std::mutex dbMutex_;
    std::string url_;
    std::string bindError_;
    bool addressTaken_ = false;
    std::string innerFolder_;
    std::string innerPath_;
};

// Where a game request came from: the peer's address (votes count once per
// address), the address the client reached the service at (for song
// addresses) and the clock.
struct PostOrigin {
    std::string remoteAddr;
    std::string baseUrl;
    std::int64_t now = 0;
};

// The answer to a game POST: the route's handler on a checked form with the
// right secret, else "-1". Never empty, no trailing line break. The caller
// holds whatever lock guards the database; given as `held`, it is let go
// while passwords are hashed.
std::string answerGamePost(Database& db, Passwords& passwords, std::string_view path, std::string_view body,
                           const PostOrigin& origin, std::unique_lock<std::mutex>* held = nullptr);

// Whether this service (another run of it) answers at the address within
// `wait`: its account page, which no other web server serves, comes back.
bool isServiceAt(const std::string& host, int port, std::chrono::seconds wait);

// The database file inside a data folder.
std::string databasePath(const std::string& dataDir);
// Opens the data folder's database, creating and seeding a new one; null, with
// the reason, when it cannot.
std::unique_ptr<Database> openStore(const ServiceOptions& options, std::string& error);

}  // namespace zvserver
