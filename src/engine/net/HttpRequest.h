#pragma once
// One request for the HTTP client: what to fetch, where the answer goes, and
// the two values a running transfer shares with the main thread.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/net/HttpResponse.h"

namespace engine {

enum class HttpMethod { Get, Post };

// Shared by the request and the worker's copy of it. Each value has one
// writer (progress: the worker; cancel: the main thread), so atomics suffice,
// and the worker never touches the request object's reference count.
struct HttpTransferState {
    std::atomic<int> progress{0};
    std::atomic<bool> cancelled{false};
};

// Fields are read when the request is sent; changing them afterwards affects
// only a later send. The answer body is kept in memory and handed to the
// callback; a caller that wants a file writes it itself.
class HttpRequest : public Object {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpRequest* create();

    HttpMethod getMethod() const { return method_; }
    void setMethod(HttpMethod method) { method_ = method; }
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    // A POST body is sent as application/x-www-form-urlencoded, byte for byte.
    const std::string& getBody() const { return body_; }
    void setBody(std::string body) { body_ = std::move(body); }
    const std::string& getTag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int getRequestType() const { return requestType_; }
    void setRequestType(int type) { requestType_ = type; }
    // Whole transfer limit; 0 leaves the client's default.
    int getTimeoutSeconds() const { return timeoutSeconds_; }
    void setTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }
    const Callback& getCallback() const { return callback_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Whole percent of the answer received, floor(received / total x 100);
    // stays 0 while the server has not said how long the answer is.
    int getProgress() const { return state_->progress.load(std::memory_order_relaxed); }
    // Aborts the transfer (or skips it if it has not started); the request
    // still completes once, as failed.
    void cancel() { state_->cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return state_->cancelled.load(std::memory_order_relaxed); }

    bool isInFlight() const { return inFlight_; }

  private:
    friend class HttpClient;

    HttpMethod method_ = HttpMethod::Get;
    std::string url_;
    std::string body_;
    std::string tag_;
    int requestType_ = 0;
    int timeoutSeconds_ = 0;
    Callback callback_;
    std::shared_ptr<HttpTransferState> state_ = std::make_shared<HttpTransferState>();
    bool inFlight_ = false;  // main thread only
};

}  // namespace engine
