#pragma once
// A program talked to one line at a time: each command written to its
// standard input is answered by one line on its standard output (the
// scripted driver), or one that only writes lines (the local service, its
// address). Standard error goes to a file.

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

class LineChild {
  public:
    // `env` entries are set (an empty value removes the variable).
    LineChild(const std::string& program, const std::vector<std::string>& args,
              const std::map<std::string, std::string>& env, const std::string& errPath);
    ~LineChild();
    LineChild(const LineChild&) = delete;
    LineChild& operator=(const LineChild&) = delete;

    bool started() const { return pid_ > 0; }
    // The answer line, or null when the program ended or gave none in time.
    std::optional<std::string> send(const std::string& command, int timeoutSeconds = 120);
    // The next line it writes, or null as above.
    std::optional<std::string> readLine(int timeoutSeconds = 120);
    // Closes its input and waits for it; the exit code, or -1 when it did not exit normally
    // (it is killed after `timeoutSeconds`).
    int finish(int timeoutSeconds = 120);
    // Asks it to end as a desktop does (SIGTERM), then waits as `finish` does.
    int terminate(int timeoutSeconds = 120);
    std::string errors() const;

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string errPath_;
};

}  // namespace apptest
