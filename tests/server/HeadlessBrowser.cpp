/*
 * Runs Chromium as a child process and exchanges JSON messages with it over two pipes, each
 * message ended by a zero byte. The constructor starts the process, and the page actions all go
 * through `command`, which numbers a message, writes it and reads until the answer with that
 * number arrives. Other messages met on the way are kept in `events_`, where `waitForEvent` looks
 * first. `openPhone` has to succeed before the other page actions, because it sets the session
 * that `command` adds to each later message. Answers are searched as text rather than parsed.
 */
#include "server/HeadlessBrowser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/codec/Base64.h"

namespace servertest {

namespace {

using Clock = std::chrono::steady_clock;

// Chromium starts slowly on a busy machine; a command never takes this long.
constexpr std::chrono::seconds kAnswerTime{30};
// How long the browser may take to exit by itself before its process group is killed.
constexpr std::chrono::seconds kCloseTime{5};
// The descriptors the debugging pipe uses in the browser: it reads commands
// from the first and writes answers to the second.
constexpr int kCommandFd = 3;
constexpr int kAnswerFd = 4;
// This number and the next one hold the pipe ends for a moment while 3 and 4 are being filled.
constexpr int kSpareFd = 10;

constexpr const char* kInstalled[] = {"/usr/bin/chromium", "/usr/bin/chromium-browser"};

// A write to a pipe may take only part of the bytes, so it goes on from where the last one
// stopped.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The key must be followed directly by a colon and a quote, so a number under it gives null;
// `evaluate` relies on that. For example, "value":"a\"b" gives a"b.
std::optional<std::string> jsonString(const std::string& message, const std::string& key) {
    const std::string start = "\"" + key + "\":\"";
    auto at = message.find(start);
    if (at == std::string::npos) return std::nullopt;
    std::string out;
    for (at += start.size(); at < message.size(); ++at) {
        const char c = message[at];
        if (c == '"') return out;
        // A backslash as the very last character has nothing to escape; it is kept, and the loop
        // then ends without a closing quote.
        if (c != '\\' || at + 1 >= message.size()) {
            out.push_back(c);
            continue;
        }
        const char escaped = message[++at];
        switch (escaped) {
            case 'n':
                out.push_back('\n');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                // The pages' texts are ASCII; anything else becomes "?".
                const unsigned long code = std::stoul(message.substr(at + 1, 4), nullptr, 16);
                out.push_back(code < 0x80 ? static_cast<char>(code) : '?');
                at += 4;
                break;
            }
            default:
                out.push_back(escaped);
        }
    }
    // The closing quote never came, so the message is cut short and the partial text is dropped.
    return std::nullopt;
}

// Quotes, backslashes and newlines are escaped; other characters are copied as they are.
std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

std::string HeadlessBrowser::executable() {
    for (const char* path : kInstalled) {
        std::error_code error;
        // With the error code argument, a path that can't be examined counts as absent instead of
        // throwing.
        if (std::filesystem::exists(path, error)) return path;
    }
    return {};
}

// If anything fails before the browser runs, both descriptors stay or become -1 and `command`
// returns null at once.
HeadlessBrowser::HeadlessBrowser() {
    const std::string program = executable();
    int commands[2];
    int answers[2];
    // Close-on-exec keeps the original pipe ends out of the browser; only the copies made with
    // `dup2` in the child pass through.
    if (program.empty() || pipe2(commands, O_CLOEXEC) != 0) return;
    if (pipe2(answers, O_CLOEXEC) != 0) {
        ::close(commands[0]);
        ::close(commands[1]);
        return;
    }
    const std::string profile = "--user-data-dir=" + profile_.path().string();
    pid_ = fork();
    if (pid_ == 0) {
        // Its own process group, so that its helper processes end with it.
        setpgid(0, 0);
        // The pipe ends may already be 3 or 4. Copying straight there could overwrite one still
        // needed, and a `dup2` onto the same number would leave close-on-exec set. Going through
        // 10 and 11 avoids both.
        dup2(commands[0], kSpareFd);
        dup2(answers[1], kSpareFd + 1);
        dup2(kSpareFd, kCommandFd);
        dup2(kSpareFd + 1, kAnswerFd);
        ::close(kSpareFd);
        ::close(kSpareFd + 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // The tests talk only to loopback: no background fetches, no name
        // lookups, and every other address through a proxy that is not there
        // but loopback.
        execl(program.c_str(), program.c_str(), "--headless", "--no-sandbox", "--disable-gpu",
              "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
              "--disable-extensions", "--hide-scrollbars", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--disable-domain-reliability", "--no-pings",
              "--disable-features=DnsOverHttps,NetworkTimeServiceQuerying,OptimizationHints",
              "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--proxy-server=127.0.0.1:9",
              "--proxy-bypass-list=127.0.0.1", profile.c_str(), "about:blank", static_cast<char*>(nullptr));
        // Reached only when the program couldn't be started; `_exit` skips the exit handlers and
        // buffers copied from the test process.
        _exit(127);
    }
    ::close(commands[0]);
    ::close(answers[1]);
    // The parent has closed the child's ends, so a read reports the end of the pipe once the
    // browser is gone instead of waiting out the time limit.
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];
    if (pid_ < 0) {
        ::close(toBrowser_);
        ::close(fromBrowser_);
        toBrowser_ = fromBrowser_ = -1;
    }
}

HeadlessBrowser::~HeadlessBrowser() {
    if (pid_ <= 0) return;
    // Closing concerns the whole browser, not the page, so the command goes out without a session.
    session_.clear();
    command("Browser.close", "{}");
    const auto deadline = Clock::now() + kCloseTime;
    int status = 0;
    // 0 means still running. Once the process has exited, this call also collects it, and the loop
    // ends.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(-pid_, SIGKILL);
            // The kill above goes to the negative number, meaning the whole group set up in the
            // child; this wait then collects the browser itself.
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(toBrowser_);
    ::close(fromBrowser_);
}

// One read may bring part of a message or several. With "A", a zero byte and "B" pending, "A" is
// returned and "B" waits for the rest of its bytes.
std::optional<std::string> HeadlessBrowser::readMessage() {
    const auto deadline = Clock::now() + kAnswerTime;
    while (true) {
        const auto end = pending_.find('\0');
        if (end != std::string::npos) {
            std::string message = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return message;
        }
        // The time left is worked out anew on each round, so a message arriving in pieces can't
        // stretch the limit. The limit is per message, so a command that meets events first may
        // take longer.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd wait{fromBrowser_, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[65536];
        const ssize_t n = ::read(fromBrowser_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> HeadlessBrowser::command(const std::string& method, const std::string& params) {
    if (toBrowser_ < 0) return std::nullopt;
    const int id = nextId_++;
    std::string message =
        "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params;
    if (!session_.empty()) message += ",\"sessionId\":" + jsonQuoted(session_);
    message += "}";
    message.push_back('\0');
    if (!writeAll(toBrowser_, message)) return std::nullopt;
    // The comma is part of the match, so the answer to 12 isn't taken for the answer to 1.
    const std::string answerStart = "{\"id\":" + std::to_string(id) + ",";
    while (auto answer = readMessage()) {
        if (!answer->starts_with(answerStart)) {
            events_.push_back(std::move(*answer));
            continue;
        }
        // Quotes inside a string value arrive escaped, so a page's text containing "error":
        // doesn't match.
        if (answer->find("\"error\":") != std::string::npos) return std::nullopt;
        return answer;
    }
    return std::nullopt;
}

// The event may have come before the command's answer, so the kept ones are searched first. A
// match isn't removed from them, so callers clear `events_` before the action whose event they
// want. Messages read here that don't match are dropped.
bool HeadlessBrowser::waitForEvent(const std::string& method) {
    const std::string marker = "\"method\":\"" + method + "\"";
    for (const auto& event : events_) {
        if (event.find(marker) != std::string::npos) return true;
    }
    while (auto message = readMessage()) {
        if (message->find(marker) != std::string::npos) return true;
    }
    return false;
}

bool HeadlessBrowser::openPhone(int width, int height) {
    const auto target = command("Target.createTarget", "{\"url\":\"about:blank\"}");
    const auto targetID = target ? jsonString(*target, "targetId") : std::nullopt;
    if (!targetID) return false;
    const auto attached =
        command("Target.attachToTarget", "{\"targetId\":" + jsonQuoted(*targetID) + ",\"flatten\":true}");
    const auto session = attached ? jsonString(*attached, "sessionId") : std::nullopt;
    if (!session) return false;
    // The two commands above went to the browser itself; from here on they go to the page.
    session_ = *session;
    // Without Page.enable the browser sends no load events, and `navigate` would wait in vain.
    return command("Page.enable", "{}") &&
           command("Emulation.setDeviceMetricsOverride", "{\"width\":" + std::to_string(width) +
                                                             ",\"height\":" + std::to_string(height) +
                                                             ",\"deviceScaleFactor\":2,\"mobile\":true}") &&
           command("Emulation.setTouchEmulationEnabled", "{\"enabled\":true}");
}

bool HeadlessBrowser::navigate(const std::string& url) {
    // A load event left from an earlier page would otherwise end the wait too soon.
    events_.clear();
    return command("Page.navigate", "{\"url\":" + jsonQuoted(url) + "}") &&
           waitForEvent("Page.loadEventFired");
}

std::optional<std::string> HeadlessBrowser::evaluate(const std::string& expression) {
    const auto answer =
        command("Runtime.evaluate", "{\"expression\":" + jsonQuoted(expression) + ",\"returnByValue\":true}");
    if (!answer) return std::nullopt;
    if (auto text = jsonString(*answer, "value")) return text;
    // A number: the characters after "value":.
    const std::string key = "\"value\":";
    const auto at = answer->find(key);
    if (at == std::string::npos) return std::nullopt;
    // A number ends at the next comma or brace: "value":42,"description":"42" gives 42.
    const auto end = answer->find_first_of(",}", at + key.size());
    return answer->substr(at + key.size(), end - at - key.size());
}

// The script scrolls first and measures afterwards, because touch points count from the visible
// area's corner. An element at left 100, top 200, 40 wide and 20 high gives "120,210"; no match
// gives "" and so false.
bool HeadlessBrowser::tap(const std::string& selector, bool waitForLoad) {
    const auto where = evaluate("(() => { const e = document.querySelector(" + jsonQuoted(selector) +
                                "); if (!e) return ''; e.scrollIntoView({block: 'center'});"
                                " const r = e.getBoundingClientRect();"
                                " return (r.left + r.width / 2) + ',' + (r.top + r.height / 2); })()");
    if (!where || where->empty()) return false;
    const auto comma = where->find(',');
    const std::string point = "\"x\":" + where->substr(0, comma) + ",\"y\":" + where->substr(comma + 1);
    // Cleared before the touch, since the page may load before the answer to the touch has been
    // read.
    if (waitForLoad) events_.clear();
    const bool tapped =
        command("Input.dispatchTouchEvent", "{\"type\":\"touchStart\",\"touchPoints\":[{" + point + "}]}") &&
        command("Input.dispatchTouchEvent", "{\"type\":\"touchEnd\",\"touchPoints\":[]}");
    return tapped && (!waitForLoad || waitForEvent("Page.loadEventFired"));
}

// The text goes to whatever has the focus, so a field is normally tapped first.
bool HeadlessBrowser::type(const std::string& text) {
    return command("Input.insertText", "{\"text\":" + jsonQuoted(text) + "}").has_value();
}

// The picture arrives as Base64 text inside the answer and is decoded to bytes here.
std::optional<std::string> HeadlessBrowser::screenshot() {
    const auto answer = command("Page.captureScreenshot", "{\"format\":\"png\"}");
    const auto data = answer ? jsonString(*answer, "data") : std::nullopt;
    if (!data) return std::nullopt;
    return platform::base64Decode(*data, platform::Base64Alphabet::Standard);
}

}  // namespace servertest
