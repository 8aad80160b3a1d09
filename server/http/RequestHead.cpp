#include "http/RequestHead.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zvserver {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kMaxLengthDigits = 18;
// Hop-by-hop headers the gate answers for itself, and the body's type: the
// HTTP library refuses a form body past 8 KiB, far below the service's own
// limits (a backup is megabytes), and no handler reads the type.
constexpr std::array<std::string_view, 5> kDropped{"connection", "keep-alive", "expect", "proxy-connection",
                                                   "content-type"};

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// A header name or method: visible characters other than separators.
bool isToken(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127) return false;
        if (std::string_view("\"(),/:;<=>?@[\\]{}").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<std::size_t> lengthValue(std::string_view text) {
    if (text.empty() || text.size() > kMaxLengthDigits) return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// A lone CR or LF, or a NUL, inside a line: a reader that ends lines at a
// bare LF would see other headers in it than the gate does.
bool hasStrayBreak(std::string_view line) {
    return line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// What is wrong with the request line, if anything.
Refusal checkRequestLine(std::string_view line) {
    if (hasStrayBreak(line)) return Refusal::Malformed;
    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    if (first == std::string_view::npos || first == last) return Refusal::Malformed;
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, last - first - 1);
    const std::string_view version = line.substr(last + 1);
    if (!isToken(method) || target.empty() || target.find(' ') != std::string_view::npos ||
        (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return Refusal::Malformed;
    if (method != "GET" && method != "HEAD" && method != "POST") return Refusal::UnknownMethod;
    if (target.size() > kTargetLimit) return Refusal::TargetTooLong;
    return Refusal::None;
}

const char* reason(Refusal refusal) {
    switch (refusal) {
        case Refusal::Malformed:
            return "Bad Request";
        case Refusal::Unframed:
            return "Length Required";
        case Refusal::TooLarge:
            return "Payload Too Large";
        case Refusal::TargetTooLong:
            return "URI Too Long";
        case Refusal::HeadTooLarge:
            return "Request Header Fields Too Large";
        case Refusal::UnknownMethod:
            return "Not Implemented";
        case Refusal::Unavailable:
            return "Service Unavailable";
        case Refusal::None:
            break;
    }
    return "OK";
}

}  // namespace

std::string_view methodOf(std::string_view head) {
    return head.substr(0, std::min(head.find(' '), head.find(kLineEnd)));
}

RequestHead readRequestHead(std::string_view head, std::string_view peer, std::size_t bodyLimit) {
    RequestHead out;
    out.method = std::string(methodOf(head));
    const auto refuse = [&out](Refusal refusal) {
        out.refusal = refusal;
        out.forwarded.clear();
        return out;
    };
    auto end = head.find(kLineEnd);
    if (end == std::string_view::npos) return refuse(Refusal::Malformed);
    if (const Refusal wrong = checkRequestLine(head.substr(0, end)); wrong != Refusal::None)
        return refuse(wrong);
    out.forwarded.assign(head.substr(0, end + kLineEnd.size()));
    std::optional<std::size_t> length;
    bool coded = false;
    for (std::size_t at = end + kLineEnd.size();; at = end + kLineEnd.size()) {
        end = head.find(kLineEnd, at);
        if (end == std::string_view::npos) return refuse(Refusal::Malformed);
        const std::string_view line = head.substr(at, end - at);
        if (line.empty()) break;
        const auto colon = line.find(':');
        // No folded lines, no blank before the colon and no line inside a line.
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon)) || hasStrayBreak(line))
            return refuse(Refusal::Malformed);
        if (line.size() + kLineEnd.size() > kHeaderLineLimit) return refuse(Refusal::HeadTooLarge);
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (sameText(name, "content-length")) {
            const auto parsed = lengthValue(value);
            if (!parsed || (length && *length != *parsed)) return refuse(Refusal::Malformed);
            length = parsed;
        } else if (sameText(name, "transfer-encoding")) {
            coded = true;
        } else if (sameText(name, "expect")) {
            out.expectsContinue = sameText(value, "100-continue");
        }
        bool dropped = sameText(name, kPeerHeader);
        for (std::string_view hop : kDropped) dropped = dropped || sameText(name, hop);
        if (!dropped) out.forwarded.append(line).append(kLineEnd);
    }
    if (coded) return refuse(Refusal::Unframed);
    out.contentLength = length.value_or(0);
    if (out.contentLength > bodyLimit) return refuse(Refusal::TooLarge);
    if (out.contentLength == 0) out.expectsContinue = false;
    out.forwarded.append("Connection: close\r\n");
    out.forwarded.append(kPeerHeader).append(": ").append(peer).append(kLineEnd);
    out.forwarded.append(kLineEnd);
    return out;
}

std::optional<std::size_t> answerLength(std::string_view head, bool toHeadRequest) {
    auto end = head.find(kLineEnd);
    if (end == std::string_view::npos || head.size() < 12 || head.substr(0, 7) != "HTTP/1.")
        return std::nullopt;
    const auto status = lengthValue(head.substr(9, 3));
    // A provisional answer is followed by another.
    if (!status || *status < 200) return std::nullopt;
    const bool bodiless = toHeadRequest || *status == 204 || *status == 304;
    std::optional<std::size_t> length;
    for (std::size_t at = end + kLineEnd.size();; at = end + kLineEnd.size()) {
        end = head.find(kLineEnd, at);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = head.substr(at, end - at);
        if (line.empty()) break;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        if (sameText(name, "transfer-encoding") && !bodiless) return std::nullopt;
        if (sameText(name, "content-length")) length = lengthValue(trimmed(line.substr(colon + 1)));
    }
    const std::size_t headSize = end + kLineEnd.size();
    if (bodiless) return headSize;
    if (!length) return std::nullopt;
    return headSize + *length;
}

std::string refusalAnswer(std::string_view method, Refusal refusal) {
    if (method == "POST")
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: "
               "close\r\n\r\n-1";
    return "HTTP/1.1 " + std::to_string(static_cast<int>(refusal)) + " " + reason(refusal) +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace zvserver
