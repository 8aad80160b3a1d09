#pragma once
// The worker's own copy of a request and what it reports back. Plain values
// only: nothing here is reference-counted by the main thread's rules.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpJob {
    std::uint64_t id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    int timeoutSeconds = 0;
    std::shared_ptr<HttpTransferState> state;
};

struct HttpResult {
    std::uint64_t id = 0;
    bool succeeded = false;
    int statusCode = 0;
    std::string body;
    std::string errorText;
};

}  // namespace engine
