#pragma once
// Looking ahead without a way back: the play layer has no snapshot of its
// whole state (objects, triggers, groups, the player), so the solver tries a
// continuation in a copy of the whole process (fork) and keeps only what the
// copy reports. The caller's own state stays exactly where it was.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::solver {

// Runs `work` in a copy of this process and returns the text it produced;
// null when it produced none or the copy could not be made or died.
std::optional<std::string> inProcessCopy(const std::function<std::optional<std::string>()>& work);

// Copies that run side by side: `start` makes a copy from the state of the
// moment and returns at once; `finish` waits for all and returns their
// results in the order they were started. At most `limit` run at a time.
class ProcessCopies {
  public:
    explicit ProcessCopies(int limit) : limit_(limit) {}
    ~ProcessCopies();
    ProcessCopies(const ProcessCopies&) = delete;
    ProcessCopies& operator=(const ProcessCopies&) = delete;

    void start(const std::function<std::optional<std::string>()>& work);
    std::vector<std::optional<std::string>> finish();

  private:
    struct Running {
        int pid = -1;
        int fd = -1;
        std::size_t index = 0;
    };
    void collectOne();

    int limit_;
    std::vector<Running> running_;
    std::vector<std::optional<std::string>> results_;
};

}  // namespace zv::solver
