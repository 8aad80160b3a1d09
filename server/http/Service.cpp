#include "http/Service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "content/Seed.h"
#include "handlers/Passwords.h"
#include "handlers/Routes.h"
#include "http/AccountPage.h"
#include "http/InfoPages.h"
#include "http/Text.h"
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
// Enough workers that idle or slow connections leave some free, and short
// enough waits that they do not keep them long: a connection is closed when
// no request begins within the idle time, or when a request that has begun
// sends nothing for the read time.
constexpr std::size_t kWorkers = 64;
constexpr std::chrono::seconds kIdleTimeout{2};
constexpr std::chrono::seconds kReadTimeout{5};
constexpr std::chrono::seconds kWriteTimeout{5};
// The account page's addresses: the one the game opens, and the short one.
constexpr std::array kAccountPagePaths{"/accounts/accountManagement.php", "/accounts/"};

// Only SO_REUSEADDR: the library's default also sets SO_REUSEPORT, which lets
// a second service listen on an address already served and take half of its
// requests.
void socketOptions(socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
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

}  // namespace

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
      passwords_(std::make_unique<Passwords>(limits)) {
    http_->set_socket_options(socketOptions);
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_keep_alive_timeout(kIdleTimeout.count());
    http_->set_read_timeout(kReadTimeout);
    http_->set_write_timeout(kWriteTimeout);
}

Service::~Service() {
    stop();
}

std::unique_ptr<Database> openStore(const ServiceOptions& options, std::string& error) {
    try {
        std::filesystem::create_directories(options.dataDir);
        auto db = std::make_unique<Database>(databasePath(options.dataDir));
        Transaction tx(*db);
        if (createSchema(*db)) seedContent(*db, {options.dataDir, options.resourcesDir, std::time(nullptr)});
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
    installRoutes();
    return true;
}

int Service::bind(const std::string& host, int port) {
    const int bound =
        port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return -1;
    const bool ipv6 = host.find(':') != std::string::npos;
    url_ = "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(bound);
    return bound;
}

void Service::run() {
    http_->listen_after_bind();
}

void Service::stop() {
    if (http_) http_->stop();
}

void Service::installRoutes() {
    http_->set_payload_max_length(kPayloadLimit);
    // The account page first: the game's endpoints take every other POST path.
    const auto page = [this](const httplib::Request& req, httplib::Response& res) {
        std::optional<Form> form;
        if (req.method == "POST") form = Form::parse(req.body);
        std::string html;
        {
            std::unique_lock lock(dbMutex_);
            const PageOrigin origin{req.remote_addr, static_cast<std::int64_t>(std::time(nullptr)), &lock};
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
        const std::string host = req.get_header_value("Host");
        const PostOrigin origin{req.remote_addr, isHostHeader(host) ? "http://" + host : url_,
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
            if (st.step()) path = st.text(0);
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
