/*
 * Runs jobs one at a time on a single thread. `push` queues a job and wakes the loop in `run`,
 * which performs it outside the lock, so the main thread can still queue and collect meanwhile,
 * and stores the result for `popResult`. One mutex guards both queues.
 */
#include "engine/net/HttpWorker.h"

namespace engine {

HttpWorker::HttpWorker() : thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
    stop();
}

void HttpWorker::push(HttpJob job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::optional<HttpResult> HttpWorker::popResult() {
    std::lock_guard lock(mutex_);
    if (results_.empty()) return std::nullopt;
    HttpResult result = std::move(results_.front());
    results_.pop_front();
    return result;
}

std::size_t HttpWorker::resultCount() const {
    std::lock_guard lock(mutex_);
    return results_.size();
}

void HttpWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the loop cannot test the flag, miss the notify and then sleep for
        // good.
        stopping_.store(true);
    }
    wake_.notify_all();
    // The notify ends an idle wait; this ends one inside a transfer.
    runner_.wake();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    jobs_.clear();
    results_.clear();
}

void HttpWorker::run() {
    for (;;) {
        HttpJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_.load() || !jobs_.empty(); });
            if (stopping_.load()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResult result = runner_.perform(job, stopping_);
        if (stopping_.load()) return;
        std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
    }
}

}  // namespace engine
