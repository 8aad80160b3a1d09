#include "engine/net/HttpClient.h"

#include "engine/base/GameLog.h"
#include "engine/net/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() : worker_(std::make_unique<HttpWorker>()) {}

HttpClient::~HttpClient() {
    shutdown();
}

bool HttpClient::send(HttpRequest* request) {
    if (!worker_ || !request || request->inFlight_) return false;
    const std::uint64_t id = nextId_++;
    request->inFlight_ = true;
    request->state_->progress.store(0, std::memory_order_relaxed);
    inFlight_.emplace(id, Ref<HttpRequest>(request));
    worker_->push(HttpJob{id, request->method_, request->url_, request->body_, request->timeoutSeconds_,
                          request->state_});
    return true;
}

bool HttpClient::dispatchCompleted() {
    if (!worker_) return false;
    std::optional<HttpResult> result = worker_->popResult();
    if (!result) return false;
    auto found = inFlight_.find(result->id);
    if (found == inFlight_.end()) return false;
    // Held for the call: the callback may drop every other reference to it.
    Ref<HttpRequest> request = std::move(found->second);
    inFlight_.erase(found);
    request->inFlight_ = false;

    HttpResponse response;
    response.succeeded = result->succeeded;
    response.statusCode = result->statusCode;
    response.body = std::move(result->body);
    response.errorText = std::move(result->errorText);
    // The transfer may have ended on the worker just before the cancel; the
    // answer still waited for this call, so the cancel wins.
    if (response.succeeded && request->isCancelled()) {
        response.succeeded = false;
        response.errorText = "cancelled";
    }
    response.tag = request->tag_;
    response.requestType = request->requestType_;
    response.request = request.get();
    // A cancel is the game's own choice, not something that went wrong. The
    // query is left out: it may carry what the player would not send on.
    if (!response.succeeded && !request->isCancelled()) {
        const std::string& url = request->getUrl();
        GameLog::write("online", url.substr(0, url.find('?')) + " failed: " + response.errorText);
    }
    // A copy, so the callback may replace the request's callback safely.
    const HttpRequest::Callback callback = request->callback_;
    if (callback) callback(response);
    return true;
}

std::size_t HttpClient::completedWaiting() const {
    return worker_ ? worker_->resultCount() : 0;
}

void HttpClient::shutdown() {
    if (!worker_) return;
    worker_->stop();
    worker_.reset();
    for (auto& [id, request] : inFlight_) request->inFlight_ = false;
    inFlight_.clear();
}

}  // namespace engine
