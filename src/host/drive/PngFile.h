#pragma once
// Writes RGBA pixels (rows from the top) as a PNG file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The reason when the file cannot be written.
std::optional<std::string> writePng(const std::string& path, int width, int height,
                                    const std::vector<uint8_t>& rgba);

}  // namespace host
