#pragma once
// The driver's own commands, as a table: name, usage and handler.

#include <span>
#include <string_view>

#include "host/drive/DriveSession.h"

namespace host {

struct BuiltInCommand {
    std::string_view name;
    std::string_view usage;
    DriveReply (*run)(DriveSession& session, std::string_view rest);
};

std::span<const BuiltInCommand> builtInCommands();

}  // namespace host
