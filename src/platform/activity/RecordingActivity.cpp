/*
 * Turns calls into text and looks up the answers given to queries.
 */
#include "platform/activity/RecordingActivity.h"

namespace platform {

void RecordingActivity::record(const std::string& name, const std::vector<std::string>& args) {
    std::string call = name;
    if (!args.empty()) {
        call += '(';
        // Arguments are joined unescaped: {"5", "Intro"} gives "(5,Intro)", while a single empty
        // argument still gives "()", unlike a call without arguments.
        for (std::size_t i = 0; i < args.size(); ++i) call += (i ? "," : "") + args[i];
        call += ')';
    }
    calls.push_back(std::move(call));
}

bool RecordingActivity::ask(const std::string& name) {
    record(name);
    auto found = answers.find(name);
    return found != answers.end() && found->second;
}

std::string RecordingActivity::getUserID() {
    record("getUserID");
    return userID;
}

}  // namespace platform
