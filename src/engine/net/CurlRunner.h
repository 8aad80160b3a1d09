#pragma once
// Performs one transfer at a time with libcurl on the worker thread. The multi
// interface keeps every wait short and interruptible, so a slow server can
// never hold the worker past a cancel or a shutdown.

#include <atomic>

#include "engine/net/HttpJob.h"

namespace engine {

class CurlRunner {
  public:
    CurlRunner();
    ~CurlRunner();
    CurlRunner(const CurlRunner&) = delete;
    CurlRunner& operator=(const CurlRunner&) = delete;

    // Runs the job to its end, or until its cancel flag or `stopping` is set.
    HttpResult perform(const HttpJob& job, const std::atomic<bool>& stopping);
    // Interrupts a wait inside `perform`; callable from any thread.
    void wake();

  private:
    void* multi_ = nullptr;  // CURLM, kept out of this header
};

}  // namespace engine
