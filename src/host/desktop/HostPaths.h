#pragma once
// Where the programs keep their files: saved data under the XDG data folder
// (or the folder given on the command line), resources next to the program
// or in the install's share folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace host {

// Reads an environment variable; nothing when it is unset.
using EnvReader = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> readEnvironment(const char* name);

// The data folder: `override` when given, else $XDG_DATA_HOME/zarvix, else
// $HOME/.local/share/zarvix. A relative XDG_DATA_HOME is ignored, as the XDG
// rules ask. Nothing when neither variable gives a usable folder.
std::optional<std::filesystem::path> dataFolder(const std::string& override, const EnvReader& env);

// The folder of the game's log: $XDG_STATE_HOME/zarvix, else
// $HOME/.local/state/zarvix, by the same rules.
std::optional<std::filesystem::path> stateFolder(const EnvReader& env);

// Creates the folder when needed and checks that a file can be written in it.
// The reason when it cannot.
std::optional<std::string> prepareDataFolder(const std::filesystem::path& folder);

// The folder holding the running program.
std::filesystem::path programFolder();
// The resources: the build places them next to the program, an install in
// PREFIX/share/zarvix/resources beside PREFIX/bin. The first of the two that
// exists; the build's place when neither does (the start-up error names it).
std::filesystem::path resourcesFolder(const std::filesystem::path& programDir);

}  // namespace host
