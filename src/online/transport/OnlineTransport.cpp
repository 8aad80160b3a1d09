/*
 * Keeps the process-wide addresses and default timeout, and turns a URL, body and tag into a
 * request handed to the engine's HTTP client. Both post and get fill in a fresh request and pass
 * through send, which applies the default timeout at that moment. Callbacks can then use
 * answerText to reduce every kind of failure to one text.
 */
#include "online/transport/OnlineTransport.h"

#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "platform/OnlineSettings.h"

namespace online {

namespace {
constexpr int kStatusOk = 200;

struct Settings {
    std::string serviceUrl{platform::online::kServiceUrl};
    std::string musicUrl{platform::online::kMusicUrl};
    int timeoutSeconds = 0;
};

// Built on first use, so the built-in values are in place whichever setter or getter runs first.
Settings& settings() {
    static Settings values;
    return values;
}
}  // namespace

void OnlineTransport::setServiceUrl(std::string url) {
    // urlFor joins without a separator, so the slash has to be here: "host/api" is stored as
    // "host/api/" and urlFor("x") gives "host/api/x". An empty address stays empty.
    if (!url.empty() && url.back() != '/') url.push_back('/');
    settings().serviceUrl = std::move(url);
}

const std::string& OnlineTransport::serviceUrl() {
    return settings().serviceUrl;
}

std::string OnlineTransport::urlFor(std::string_view path) {
    return settings().serviceUrl + std::string(path);
}

// Unlike the service address, this one loses all its trailing slashes, so whoever appends a path
// must bring the "/".
void OnlineTransport::setMusicUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    settings().musicUrl = std::move(url);
}

const std::string& OnlineTransport::musicUrl() {
    return settings().musicUrl;
}

void OnlineTransport::setDefaultTimeout(int seconds) {
    settings().timeoutSeconds = seconds;
}

int OnlineTransport::defaultTimeout() {
    return settings().timeoutSeconds;
}

engine::HttpRequest* OnlineTransport::send(engine::HttpRequest* request) {
    // Zero means the request set no limit of its own; changing the default later does not touch
    // requests already sent.
    if (request->getTimeoutSeconds() == 0) request->setTimeoutSeconds(settings().timeoutSeconds);
    return engine::Director::get()->getHttpClient().send(request) ? request : nullptr;
}

engine::HttpRequest* OnlineTransport::post(Post post, engine::HttpRequest::Callback callback) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setUrl(std::move(post.url));
    request->setBody(std::move(post.body));
    request->setTag(std::move(post.tag));
    request->setRequestType(post.type);
    request->setTimeoutSeconds(post.timeoutSeconds);
    request->setCallback(std::move(callback));
    return send(request);
}

engine::HttpRequest* OnlineTransport::get(std::string url, std::string tag, int timeoutSeconds,
                                          engine::HttpRequest::Callback callback) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Get);
    request->setUrl(std::move(url));
    request->setTag(std::move(tag));
    request->setTimeoutSeconds(timeoutSeconds);
    request->setCallback(std::move(callback));
    return send(request);
}

std::string OnlineTransport::answerText(const engine::HttpResponse& response) {
    // Other success codes such as 204 count as failures too, so callers need to test only for
    // "-1".
    if (!response.succeeded || response.statusCode != kStatusOk || response.body.empty())
        return std::string(kFailAnswer);
    return response.body;
}

}  // namespace online
