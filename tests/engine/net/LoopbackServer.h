#pragma once
// A real HTTP server on 127.0.0.1 at a port the system picks, run on its own
// thread for the length of one test. Handlers that must stall wait on
// `waitForRelease`; the server releases them before it stops.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

// A one-way latch: closed until opened, then open for good.
class Gate {
  public:
    void open();
    void wait();
    bool waitFor(std::chrono::milliseconds bound);
    bool isOpen() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class LoopbackServer {
  public:
    // With a certificate and key (PEM files) it speaks TLS.
    LoopbackServer();
    LoopbackServer(const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Add routes here before `start`.
    httplib::Server& http() { return *server_; }
    // Binds and begins to serve; false when the server could not start.
    bool start();
    int port() const { return port_; }
    std::string url(const std::string& path) const;

    void waitForRelease() { release_.wait(); }
    void release() { release_.open(); }
    bool isReleased() const { return release_.isOpen(); }

  private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_ = "http";
    int port_ = -1;
    std::thread thread_;
    Gate release_;
};

}  // namespace nettest
