#pragma once
// The head of one request as the gate reads it: whether it is acceptable, how
// long a body follows, and the head to hand on to the service, which closes
// after one answer and learns the client's address from the gate alone.

#include <cstddef>
#include <string>
#include <string_view>

namespace zvserver {

// The header that carries the client's address from the gate to the service;
// one a client sends itself is dropped.
inline constexpr std::string_view kPeerHeader = "X-Zarvix-Peer";

// Statuses the gate answers itself.
enum class Refusal {
    None = 0,
    Malformed = 400,
    Unframed = 411,  // a body without Content-Length (chunked or any other transfer coding)
    TooLarge = 413,
    HeadTooLarge = 431,
    Unavailable = 503,
};

struct RequestHead {
    Refusal refusal = Refusal::None;
    std::string method;
    std::size_t contentLength = 0;
    // "Expect: 100-continue": the client waits for a go-ahead before its body.
    bool expectsContinue = false;
    // The request line and headers without Connection, Keep-Alive, Expect,
    // Content-Type and the address header, then "Connection: close" and the
    // address header, and the blank line.
    std::string forwarded;
};

// `head` runs through the blank line that ends it.
RequestHead readRequestHead(std::string_view head, std::string_view peer, std::size_t bodyLimit);

// The whole answer to a refused request. A POST is answered as the service
// answers every failed POST, "-1" with status 200, because that is how the
// game reads a failure; anything else gets the status itself.
std::string refusalAnswer(std::string_view method, Refusal refusal);

// The method at the start of a head that may not be complete.
std::string_view methodOf(std::string_view head);

}  // namespace zvserver
