/*
 * Runs the driver program through runChild with offscreen video and dummy audio, splits its output
 * into reply lines, and cuts single entries out of JSON replies.
 */
#include "DriveScript.h"

#include <sstream>

#include "ChildProcess.h"

namespace apptest {

DriveRun driveScript(testsupport::TempDir& temp, const std::string& script, const std::string& size) {
    ChildResult result = runChild(
        ZV_DRIVE_PROGRAM,
        {"--data-dir", temp.file("data"), "--size", size, "--service-url", "http://127.0.0.1:9"}, script,
        {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}, temp.path().string());
    DriveRun run;
    run.exitCode = result.exitCode;
    run.err = result.err;
    std::istringstream out(result.out);
    for (std::string line; std::getline(out, line);) run.lines.push_back(line);
    return run;
}

std::string entryWith(const std::string& json, const std::string& key) {
    std::size_t at = json.find(key);
    if (at == std::string::npos) return "";
    // Takes the nearest braces around the key, so entries must be flat: in
    // [{"id":8,"x":195},{"id":1}] the key "id":8 gives {"id":8,"x":195}.
    std::size_t open = json.rfind('{', at);
    std::size_t close = json.find('}', at);
    if (open == std::string::npos || close == std::string::npos) return "";
    return json.substr(open, close - open + 1);
}

}  // namespace apptest
