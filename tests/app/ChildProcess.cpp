/*
 * Builds the argument and environment arrays for posix_spawn and runs a program to its end with
 * its three standard streams bound to files. The input is written first, the child is spawned and
 * waited for, and only then is its output read back. The file names are fixed, so runs that
 * overlap need separate scratch folders.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>

extern char** environ;

namespace apptest {

namespace {
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

SpawnArrays::SpawnArrays(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env) {
    strings.push_back(program);
    strings.insert(strings.end(), args.begin(), args.end());
    const std::size_t argCount = strings.size();
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // Variables named in `env` are left out here so that the loop below can add their new
        // value or, for an empty one, nothing: {"A", ""} drops an inherited A=1.
        if (!env.count(entry.substr(0, entry.find('=')))) strings.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (!value.empty()) strings.push_back(name + "=" + value);
    // Pointers are taken only once `strings` is complete, because a later push_back could
    // reallocate and leave them dangling.
    for (std::size_t i = 0; i < strings.size(); ++i)
        (i < argCount ? argv : envp).push_back(strings[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
}

ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::map<std::string, std::string>& env,
                     const std::string& scratchDir) {
    // Files rather than pipes: nothing can block on a full pipe.
    const std::string inPath = scratchDir + "/child.in", outPath = scratchDir + "/child.out",
                      errPath = scratchDir + "/child.err";
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the child opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    SpawnArrays arrays(program, args, env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ChildResult result;
    int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, arrays.argv.data(), arrays.envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    // A child ended by a signal keeps exitCode at -1, yet its output is still collected.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

}  // namespace apptest
