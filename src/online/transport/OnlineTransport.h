#pragma once
// The online service's address and the one way requests leave the game:
// a POST (or a GET for song files) through the engine's HTTP client, whose
// completion comes back on the main thread. Bodies are never logged.

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "online/transport/ZVHttpType.h"

namespace online {

class OnlineTransport {
  public:
    // The base address that endpoint paths are appended to; the command line
    // ("--service-url") replaces the built-in one. A missing "/" is added.
    static void setServiceUrl(std::string url);
    static const std::string& serviceUrl();
    static std::string urlFor(std::string_view path);
    // The music service's address (song files); a setting like the service's.
    static void setMusicUrl(std::string url);
    static const std::string& musicUrl();
    // Whole-transfer limit of requests that set none (0: the client's default).
    static void setDefaultTimeout(int seconds);
    static int defaultTimeout();

    struct Post {
        std::string url;
        std::string body;
        std::string tag;
        int type = 0;
        int timeoutSeconds = 0;
    };
    // Sends and returns the request (the client owns it until its callback);
    // null when the client refused it, in which case the callback never runs.
    static engine::HttpRequest* post(Post post, engine::HttpRequest::Callback callback);
    static engine::HttpRequest* get(std::string url, std::string tag, int timeoutSeconds,
                                    engine::HttpRequest::Callback callback);

    // The answer text of a finished request: "-1" for no answer, a failed
    // transfer, another status than 200 and an empty body; else the body.
    static std::string answerText(const engine::HttpResponse& response);

  private:
    static engine::HttpRequest* send(engine::HttpRequest* request);
};

}  // namespace online
