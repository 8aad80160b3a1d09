#pragma once
// Finds a packaged resource by the name the game gives it.

#include <string>

namespace platform {

// An absolute path as it is when the file exists; otherwise the file of that
// name in the resource folder. "" when neither exists.
std::string resourceFilePath(const std::string& name);

}  // namespace platform
