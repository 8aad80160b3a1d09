#include "http/Service.h"

#include <fcntl.h>
#include <httplib.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "content/Seed.h"
#include "handlers/Passwords.h"
#include "handlers/Routes.h"
#include "http/AccountPage.h"
#include "http/Gate.h"
#include "http/InfoPages.h"
#include "http/RequestHead.h"
#include "http/Text.h"
#include "platform/OnlineSettings.h"
#include "store/Database.h"
#include "store/Schema.h"

namespace zvserver {

namespace {

constexpr const char* kTextType = "text/plain";
constexpr const char* kHtmlType = "text/html; charset=utf-8";
constexpr const char* kSongType = "audio/mpeg";
constexpr std::size_t kPayloadLimit = kMaxBackupBody + (std::size_t{64} << 10);
constexpr std::size_t kMaxSecret = 64;
constexpr std::size_t kMaxHost = 255;
// The gate reads every request whole before a worker sees it, so the
// workers only ever wait on the database and the password checks. The gate
// closes a connection when no request begins within the idle time, when a
// request that has begun sends nothing for the read time, its head is not
// complete within the request time or its body falls behind the slowest
// rate after as long again, and when an answer is not taken for the write time.
constexpr std::size_t kWorkers = 64;
constexpr std::chrono::seconds kIdleTimeout{2};
constexpr std::chrono::seconds kReadTimeout{5};
constexpr std::chrono::seconds kWriteTimeout{5};
constexpr std::chrono::seconds kRequestTimeout{10};
// The account page's addresses: the one the game opens, and the short one.
constexpr std::array kAccountPagePaths{"/accounts/accountManagement.php", "/accounts/"};
// The HTTP server's socket, in a folder only this user may enter.
constexpr const char* kInnerSocketName = "http";
constexpr const char* kInnerFolderPattern = ".listener-XXXXXX";
constexpr const char* kTempFolderPattern = "zarvix-server-XXXXXX";

// A fresh private folder from a mkdtemp pattern under `parent`; empty when
// none can be made or a socket path in it would be too long.
std::string privateFolder(const std::filesystem::path& parent, const char* pattern) {
    std::string path = (parent / pattern).string();
    if (path.size() + 1 + std::strlen(kInnerSocketName) >= sizeof(sockaddr_un::sun_path)) return {};
    if (!::mkdtemp(path.data())) return {};
    return path;
}

std::filesystem::path tempFolder() {
    const char* temp = std::getenv("TMPDIR");
    if (temp && std::filesystem::path(temp).is_absolute()) return temp;
    return "/tmp";
}

GateSettings gateSettings() {
    GateSettings settings;
    settings.bodyLimit = kPayloadLimit;
    settings.idle = kIdleTimeout;
    settings.read = kReadTimeout;
    settings.write = kWriteTimeout;
    settings.request = kRequestTimeout;
    return settings;
}

bool isHostHeader(std::string_view host) {
    if (host.empty() || host.size() > kMaxHost) return false;
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether a browser sent the POST from another site's page: its Origin names
// another host than the one it reached (or none, "null"), or it says
// cross-site outright. Such a page could change an account, spend the wrong
// passwords a player or an account may have, or vote from the player's
// address. The game sends neither header. Either scheme is taken, for a TLS
// proxy in front that passes the Host on.
bool fromAnotherSite(const httplib::Request& req) {
    if (sameText(req.get_header_value("Sec-Fetch-Site"), "cross-site")) return true;
    if (!req.has_header("Origin")) return false;
    const std::string named = req.get_header_value("Origin");
    std::string_view origin = named;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (origin.size() > scheme.size() && sameText(origin.substr(0, scheme.size()), scheme)) {
            origin.remove_prefix(scheme.size());
            return !sameText(origin, req.get_header_value("Host"));
        }
    }
    return true;
}

const Route* findRoute(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (const auto& route : routes()) {
        if (route.path == path) return &route;
    }
    return nullptr;
}

// Every answer is never empty and has no trailing line break.
std::string finished(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) text = kFail;
    return text;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file.good() && !file.eof()) return std::nullopt;
    return bytes.str();
}

// Takes group's and others' rights away from what this user owns; says so
// when it did, with the rights it had.
void tighten(const std::filesystem::path& path, mode_t mode, const char* what) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) == 0) return;
    if (::chmod(path.c_str(), mode) != 0) return;
    std::ostringstream was;
    was << std::oct << (st.st_mode & 07777);
    std::cerr << "zarvix-server: made " << what << " " << path.string() << " private to its owner (it was 0"
              << was.str() << ")\n";
}

// The data folder holds password hashes, e-mail addresses, saves and
// messages: only its owner may enter it, and only the owner reads the
// database. SQLite gives the -wal and -shm files the database's rights.
void makePrivate(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const fs::path folder(dataDir);
    std::error_code missing;
    if (!fs::exists(folder, missing)) {
        if (folder.has_parent_path()) fs::create_directories(folder.parent_path());
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot make " + dataDir + ": " + std::strerror(errno));
    }
    tighten(folder, S_IRWXU, "the data folder");
    const std::string db = databasePath(dataDir);
    // An empty file is an empty database; made here, it has the owner's rights only.
    const int fd = ::open(db.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        tighten(db + suffix, S_IRUSR | S_IWUSR, "the database file");
}

// Whether something listens on the Unix socket at `path`: false only when
// nothing is there or a connection is refused (a service that was killed).
bool someoneListens(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return true;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const bool refused = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
                         (errno == ECONNREFUSED || errno == ENOENT);
    ::close(fd);
    return !refused;
}

// A service that was killed leaves its socket's folder behind; one whose
// socket nobody listens on any more goes.
void removeStaleListeners(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const std::string prefix(kInnerFolderPattern, std::strlen(kInnerFolderPattern) - std::strlen("XXXXXX"));
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataDir, error)) {
        const fs::path folder = entry.path();
        if (!folder.filename().string().starts_with(prefix) || !entry.is_directory(error) ||
            entry.is_symlink(error))
            continue;
        if (someoneListens((folder / kInnerSocketName).string())) continue;
        fs::remove_all(folder, error);
        if (!error)
            std::cerr << "zarvix-server: removed " << folder.string() << ", left by a service that ended\n";
    }
}

// Why no listener could be had for the host name: a name not found, or the
// system's reason for the listener that failed.
std::string notBoundReason(const std::string& host, int error) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const int lookup = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), "0", &hints, &found);
    if (found) ::freeaddrinfo(found);
    if (lookup != 0) return "no address for " + host + ": " + ::gai_strerror(lookup);
    return error != 0 ? std::strerror(error) : "no address to listen on";
}

}  // namespace

bool isServiceAt(const std::string& host, int port, std::chrono::seconds wait) {
    httplib::Client client(host, port);
    client.set_connection_timeout(wait);
    client.set_read_timeout(wait);
    const auto page = client.Get(kAccountPagePaths[0]);
    return page && page->status == 200 &&
           page->body.find("<title>" + std::string(kAccountPageTitle) + "</title>") != std::string::npos;
}

std::string answerGamePost(Database& db, Passwords& passwords, std::string_view path, std::string_view body,
                           const PostOrigin& origin, std::unique_lock<std::mutex>* held) {
    const Route* route = findRoute(path);
    if (!route || body.size() > route->maxBody) return std::string(kFail);
    const auto form = Form::parse(body);
    if (!form) return std::string(kFail);
    Fields in(*form);
    if (in.text("secret", kMaxSecret) != secretValue(route->secret)) return std::string(kFail);
    Context ctx{db, in, passwords, origin.now, origin.remoteAddr, origin.baseUrl, held};
    try {
        return finished(route->handler(ctx));
    } catch (const std::exception& e) {
        // The body is never logged: it carries passwords.
        std::cerr << "zarvix-server: " << route->path << ": " << e.what() << "\n";
        return std::string(kFail);
    }
}

std::string databasePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "zarvix.db").string();
}

Service::Service(ServiceOptions options, LoginLimits limits)
    : options_(std::move(options)),
      http_(std::make_unique<httplib::Server>()),
      gate_(std::make_unique<Gate>(gateSettings())),
      passwords_(std::make_unique<Passwords>(limits)) {
    // A Unix socket needs none of the library's default socket options.
    http_->set_socket_options([](socket_t) {});
    http_->set_address_family(AF_UNIX);
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_keep_alive_timeout(kIdleTimeout.count());
    http_->set_read_timeout(kReadTimeout);
    http_->set_write_timeout(kWriteTimeout);
}

Service::~Service() {
    stop();
    removeInnerSocket();
}

std::unique_ptr<Database> openStore(const ServiceOptions& options, std::string& error) {
    try {
        makePrivate(options.dataDir);
        auto db = std::make_unique<Database>(databasePath(options.dataDir));
        Transaction tx(*db);
        const std::int64_t now = std::time(nullptr);
        if (createSchema(*db)) seedContent(*db, {options.dataDir, options.resourcesDir, now});
        if (const auto holder = reserveStaffAccount(*db, now))
            std::cerr << "zarvix-server: the staff account's id " << platform::online::kStaffAccountID
                      << " is held by the player " << *holder
                      << " from before: left to them, and level authors cannot delete their comments\n";
        tx.commit();
        return db;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

bool Service::open(std::string& error) {
    db_ = openStore(options_, error);
    if (!db_) return false;
    removeStaleListeners(options_.dataDir);
    installRoutes();
    return true;
}

int Service::bind(const std::string& host, int port) {
    bindError_.clear();
    addressTaken_ = false;
    errno = 0;
    const int bound = gate_->bind(host, port);
    if (bound <= 0) {
        const int error = errno;
        bindError_ = notBoundReason(host, error);
        addressTaken_ = error == EADDRINUSE;
        return -1;
    }
    if (!bindInner()) {
        gate_->close();
        bindError_ = "no socket for the HTTP server";
        return -1;
    }
    const bool ipv6 = host.find(':') != std::string::npos;
    url_ = "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(bound);
    return bound;
}

bool Service::bindInner() {
    if (!innerPath_.empty()) return true;
    // In the data folder, or in the temporary one when the data folder's path
    // is too long for a socket's.
    innerFolder_ = privateFolder(options_.dataDir, kInnerFolderPattern);
    if (innerFolder_.empty()) innerFolder_ = privateFolder(tempFolder(), kTempFolderPattern);
    if (innerFolder_.empty()) {
        std::cerr << "zarvix-server: cannot make a private folder for the HTTP server's socket\n";
        return false;
    }
    const std::string path = (std::filesystem::path(innerFolder_) / kInnerSocketName).string();
    // The port means nothing to a Unix socket; 0 would ask the library for a
    // network port it cannot tell.
    if (!http_->bind_to_port(path, 1)) {
        std::cerr << "zarvix-server: cannot listen on " << path << "\n";
        removeInnerSocket();
        return false;
    }
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    innerPath_ = path;
    return true;
}

void Service::removeInnerSocket() {
    if (!innerPath_.empty()) ::unlink(innerPath_.c_str());
    if (!innerFolder_.empty()) ::rmdir(innerFolder_.c_str());
    innerPath_.clear();
    innerFolder_.clear();
}

void Service::run() {
    if (innerPath_.empty()) return;
    std::atomic<bool> innerEnded{false};
    std::thread inner([&] {
        http_->listen_after_bind();
        innerEnded = true;
    });
    gate_->serve(innerPath_);
    // The library's stop takes only once its accept loop runs, and only once.
    while (!innerEnded) {
        if (http_->is_running()) {
            http_->stop();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    inner.join();
}

void Service::stop() {
    gate_->stop();
}

void Service::installRoutes() {
    http_->set_payload_max_length(kPayloadLimit);
    // The account page first: the game's endpoints take every other POST path.
    const auto page = [this](const httplib::Request& req, httplib::Response& res) {
        std::optional<Form> form;
        if (req.method == "POST") form = Form::parse(req.body);
        std::string html;
        // The origin only views the address: it must outlive the page's work.
        const std::string peer = req.get_header_value(std::string(kPeerHeader));
        {
            std::unique_lock lock(dbMutex_);
            const PageOrigin origin{peer, static_cast<std::int64_t>(std::time(nullptr)), &lock,
                                    req.method == "POST" && fromAnotherSite(req)};
            html = accountPage(*db_, *passwords_, req.method == "POST", form ? &*form : nullptr, origin);
        }
        res.status = 200;
        // Another site may not show the page inside its own, where it could
        // overlay the password fields.
        res.set_header("X-Frame-Options", "SAMEORIGIN");
        res.set_header("Content-Security-Policy", "frame-ancestors 'self'");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(html, kHtmlType);
    };
    for (const char* path : kAccountPagePaths) {
        http_->Get(path, page);
        http_->Post(path, page);
    }
    http_->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        if (fromAnotherSite(req)) {
            res.status = 200;
            res.set_content(std::string(kFail), kTextType);
            return;
        }
        const std::string host = req.get_header_value("Host");
        const PostOrigin origin{req.get_header_value(std::string(kPeerHeader)),
                                isHostHeader(host) ? "http://" + host : url_,
                                static_cast<std::int64_t>(std::time(nullptr))};
        std::string text;
        {
            std::unique_lock lock(dbMutex_);
            text = answerGamePost(*db_, *passwords_, req.path, req.body, origin, &lock);
        }
        res.status = 200;
        res.set_content(text, kTextType);
    });
    http_->Get(infoPagePattern(), [](const httplib::Request& req, httplib::Response& res) {
        const std::optional<std::string> html = infoPage(req.matches[1].str());
        res.status = html ? 200 : 404;
        res.set_content(html ? *html : std::string("-1"), html ? kHtmlType : kTextType);
    });
    http_->Get(R"(/audio/download/(\d{1,10}))", [this](const httplib::Request& req, httplib::Response& res) {
        const auto id = parseInteger(req.matches[1].str(), 1, 2147483647);
        std::optional<std::string> path;
        if (id) {
            std::lock_guard lock(dbMutex_);
            Statement st(*db_, "SELECT file_path FROM songs WHERE song_id = ? AND blocked = 0");
            st.bind(1, *id);
            if (st.step()) path = songFilePath(*db_, st.text(0));
        }
        // Read without the lock: a song is megabytes from a disk that may be
        // slow, and the other requests need only the database.
        const std::optional<std::string> bytes = path ? readFile(*path) : std::nullopt;
        if (!bytes || bytes->empty()) {
            res.status = 404;
            res.set_content("-1", kTextType);
            return;
        }
        res.set_content(*bytes, kSongType);
    });
    http_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "POST") {
            res.status = 200;
            res.set_content(std::string(kFail), kTextType);
        }
    });
}

}  // namespace zvserver
