#pragma once
// The client's one transfer thread and the two lock-protected queues that
// connect it with the main thread: jobs in, first come first served, and
// results out.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/CurlRunner.h"
#include "engine/net/HttpJob.h"

namespace engine {

class HttpWorker {
  public:
    HttpWorker();
    // Stops without waiting for a transfer to finish.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void push(HttpJob job);
    std::optional<HttpResult> popResult();
    std::size_t resultCount() const;
    // Aborts the running transfer, drops queued jobs and undelivered results
    // and joins the thread; every wait of the thread is short, so this is prompt.
    void stop();

  private:
    void run();

    CurlRunner runner_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<HttpJob> jobs_;
    std::deque<HttpResult> results_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;  // last, so it starts after everything it uses exists
};

}  // namespace engine
