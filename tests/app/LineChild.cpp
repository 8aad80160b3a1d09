/*
 * Keeps a program running and talks to it a line at a time over two pipes, while its error output
 * goes to a file. Each send writes one command and waits for one answer line. finish or terminate
 * then ends and reaps the child, and the destructor kills it if neither was called.
 */
#include "LineChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ChildProcess.h"

namespace apptest {

LineChild::LineChild(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, const std::string& errPath)
    : errPath_(errPath) {
    int toChild[2], fromChild[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, which would never see its input
    // end if it held the write end itself. The dup2 copies on 0 and 1 do not inherit the flag.
    if (::pipe2(toChild, O_CLOEXEC) != 0) return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    SpawnArrays arrays(program, args, env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, arrays.argv.data(), arrays.envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // Only the parent's ends are kept. With its copy of the child's write end closed, reads can
    // report end of file once the child is gone.
    in_ = toChild[1];
    out_ = fromChild[0];
    if (spawned == 0) pid_ = pid;
    // A program that died must not kill this one with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

LineChild::~LineChild() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
}

std::optional<std::string> LineChild::send(const std::string& command, int timeoutSeconds) {
    if (pid_ <= 0 || in_ < 0) return std::nullopt;
    const std::string line = command + "\n";
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t wrote = ::write(in_, line.data() + done, line.size() - done);
        if (wrote <= 0) return std::nullopt;
        done += static_cast<std::size_t>(wrote);
    }
    return readLine(timeoutSeconds);
}

std::optional<std::string> LineChild::readLine(int timeoutSeconds) {
    if (out_ < 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    for (;;) {
        // One read may bring several lines or part of one: after "ok\nok [" this returns "ok" and
        // keeps "ok [" for the next call.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string answer = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return answer;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{out_, POLLIN, 0};
        // Timeouts and interrupted polls both return to the deadline check, so retries do not
        // extend the total wait.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

// Closing the child's input tells it that no more commands will come. Its exit is then polled
// every 20 ms until the deadline, after which it is killed and the result is -1.
int LineChild::finish(int timeoutSeconds) {
    if (pid_ <= 0) return -1;
    ::close(in_);
    in_ = -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A reaped pid may be reused by the system, so it is forgotten here; otherwise the destructor
    // could signal another process.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child that handles SIGTERM and exits in time gives its own exit code; one that the signal ends
// gives -1.
int LineChild::terminate(int timeoutSeconds) {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    return finish(timeoutSeconds);
}

std::string LineChild::errors() const {
    std::ifstream in(errPath_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace apptest
