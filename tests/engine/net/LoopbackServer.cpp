#include "engine/net/LoopbackServer.h"

namespace nettest {

namespace {
constexpr auto kStartBound = std::chrono::seconds(10);
constexpr auto kStartPoll = std::chrono::milliseconds(2);
}  // namespace

void Gate::open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    changed_.notify_all();
}

void Gate::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
}

bool Gate::waitFor(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return open_; });
}

bool Gate::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackServer::LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      scheme_("https") {}

LoopbackServer::~LoopbackServer() {
    release();
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

bool LoopbackServer::start() {
    if (!server_->is_valid()) return false;
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // `stop` only works once the accept loop runs.
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kStartPoll);
    }
    return true;
}

std::string LoopbackServer::url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace nettest
