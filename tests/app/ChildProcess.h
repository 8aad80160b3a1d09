#pragma once
// Runs a program to its end with a given standard input and environment
// additions, capturing what it writes.

#include <map>
#include <string>
#include <vector>

namespace apptest {

struct ChildResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// The argument and environment arrays that posix_spawn takes: the program and
// `args`, and this process's environment with `env` applied (an empty value
// removes the variable). The arrays point into the strings, so it stays put.
struct SpawnArrays {
    SpawnArrays(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env);
    SpawnArrays(const SpawnArrays&) = delete;
    SpawnArrays& operator=(const SpawnArrays&) = delete;

    std::vector<std::string> strings;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

// `env` entries are set (an empty value removes the variable).
ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::map<std::string, std::string>& env,
                     const std::string& scratchDir);

}  // namespace apptest
