#pragma once
// The head of one request as the gate reads it: whether it is acceptable, how
// long a body follows, and the head to hand on to the service, which closes
// after one answer and learns the client's address from the gate alone.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zvserver {

// The header that carries the client's address from the gate to the service;
// one a client sends itself is dropped.
inline constexpr std::string_view kPeerHeader = "X-Zarvix-Peer";

// The longest target and header line (with its line end) the HTTP server
// behind the gate takes; it refuses longer ones before reading the rest.
inline constexpr std::size_t kTargetLimit = 8192;
inline constexpr std::size_t kHeaderLineLimit = 8192;

// Statuses the gate answers itself.
enum class Refusal {
    None = 0,
    Malformed = 400,
    Unframed = 411,  // a body without Content-Length (chunked or any other transfer coding)
    TooLarge = 413,
    TargetTooLong = 414,
    HeadTooLarge = 431,   // the whole head, or one line of it
    UnknownMethod = 501,  // any but GET, HEAD and POST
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

// How long the whole answer whose head this is runs, head and body, when its
// head says so: the HTTP server keeps its side open after answering, so the
// gate ends the connection itself once the answer is complete.
std::optional<std::size_t> answerLength(std::string_view head, bool toHeadRequest);

// The method at the start of a head that may not be complete.
std::string_view methodOf(std::string_view head);

}  // namespace zvserver
