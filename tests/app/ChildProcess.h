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

// The environment of a spawned program: this process's, with `env` applied
// (an empty value removes the variable).
std::vector<std::string> childEnvironment(const std::map<std::string, std::string>& env);

// `env` entries are set (an empty value removes the variable).
ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::map<std::string, std::string>& env,
                     const std::string& scratchDir);

}  // namespace apptest
