#pragma once
// The engine's HTTP client. Requests are performed one after another, in the
// order they were sent, on one worker thread; their completions come back on
// the main thread, one per `dispatchCompleted` call, which the director makes
// once a frame. Game code takes no lock: the queues are the client's own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpWorker;

class HttpClient {
  public:
    HttpClient();
    // Shuts down: quitting never waits for a transfer.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request and returns at once; its callback never runs inside
    // this call. The client holds the request until the callback has run.
    // False (and no completion) for null, for a request that is still in
    // flight and after shutdown.
    bool send(HttpRequest* request);

    // Delivers at most one finished request to its callback; true when one was
    // delivered. Main thread only.
    bool dispatchCompleted();
    // Finished requests waiting for `dispatchCompleted`.
    std::size_t completedWaiting() const;

    // Aborts the running transfer and forgets every request without calling
    // its callback. Returns promptly however slow the server is.
    void shutdown();

  private:
    std::unique_ptr<HttpWorker> worker_;
    std::unordered_map<std::uint64_t, Ref<HttpRequest>> inFlight_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
