#pragma once
// What the HTTP client hands to a request's callback on the main thread.

#include <string>

namespace engine {

class HttpRequest;

struct HttpResponse {
    // True only for a finished transfer with status 200; every other status,
    // a transport error, a time-out and a cancel are failures.
    bool succeeded = false;
    // The HTTP status, or 0 when no answer arrived.
    int statusCode = 0;
    // The raw bytes received, also for a failed status.
    std::string body;
    // Why the transfer failed; empty on success. Never contains the request body.
    std::string errorText;
    // Copies of the request's tag and type, so a router needs nothing else.
    std::string tag;
    int requestType = 0;
    // The request this answers; the client keeps it alive for the callback.
    HttpRequest* request = nullptr;
};

}  // namespace engine
