#pragma once
// Runs a script through the driver program in a fresh data folder and gives
// back its reply lines, plus the small readers the driver tests share.

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace apptest {

struct DriveRun {
    int exitCode = -1;
    std::string err;
    std::vector<std::string> lines;
};

// `script` is the driver's input, one command a line; the data folder is
// `temp`'s "data", the window 480 x 320 unless `size` says otherwise. The
// game talks to a closed port on this machine, so it finds no service.
DriveRun driveScript(testsupport::TempDir& temp, const std::string& script,
                     const std::string& size = "480x320");

// The JSON object of a list entry that contains `key` (such as "\"id\":8,\"x\":195,"),
// or "" when none does.
std::string entryWith(const std::string& json, const std::string& key);

}  // namespace apptest
