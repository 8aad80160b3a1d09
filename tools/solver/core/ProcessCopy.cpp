/*
 * Forks the process, runs the work in the child and brings its text back through a pipe. The text
 * travels behind one head byte, so an empty result differs from none: "abc" is sent as "1abc", an
 * empty text as "1", no result as "0". ProcessCopies keeps several children going and puts each
 * result in the slot reserved at its start.
 */
#include "ProcessCopy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace zv::solver {

namespace {

// The first byte the copy writes: whether a result follows.
constexpr char kHasResult = '1';
constexpr char kNoResult = '0';

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // One write may take only part of the data, so the loop goes on from where it stopped.
        ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Starts the copy; false when it could not be made.
bool startCopy(const std::function<std::optional<std::string>()>& work, pid_t& pid, int& fd) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // Buffered output would otherwise be written twice.
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        std::optional<std::string> result = work();
        const char head = result ? kHasResult : kNoResult;
        bool ok = writeAll(fds[1], &head, 1) && (!result || writeAll(fds[1], result->data(), result->size()));
        std::fflush(nullptr);
        // Skips the destructors of a state that belongs to the parent.
        ::_exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    pid = child;
    fd = fds[0];
    return true;
}

std::optional<std::string> finishCopy(pid_t pid, int fd) {
    std::string text;
    char buf[4096];
    // Reading to the end comes before waitpid: a child with more text than the pipe holds blocks
    // in write until someone reads, and waiting first would hang both.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty() || text[0] != kHasResult)
        return std::nullopt;
    return text.substr(1);
}

}  // namespace

std::optional<std::string> inProcessCopy(const std::function<std::optional<std::string>()>& work) {
    pid_t pid = -1;
    int fd = -1;
    if (!startCopy(work, pid, fd)) return std::nullopt;
    return finishCopy(pid, fd);
}

ProcessCopies::~ProcessCopies() {
    finish();
}

void ProcessCopies::start(const std::function<std::optional<std::string>()>& work) {
    // At the limit this blocks on the oldest copy, even if a younger one is done.
    if (static_cast<int>(running_.size()) >= limit_) collectOne();
    Running r;
    r.index = results_.size();
    // The slot exists before the fork, so a copy that fails to start stays null and later results
    // keep their places.
    results_.emplace_back();
    pid_t pid = -1;
    if (!startCopy(work, pid, r.fd)) return;
    r.pid = pid;
    running_.push_back(r);
}

void ProcessCopies::collectOne() {
    Running r = running_.front();
    running_.erase(running_.begin());
    results_[r.index] = finishCopy(r.pid, r.fd);
}

std::vector<std::optional<std::string>> ProcessCopies::finish() {
    while (!running_.empty()) collectOne();
    return std::move(results_);
}

}  // namespace zv::solver
