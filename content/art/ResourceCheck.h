#pragma once
// Checks the written resources: every sheet lists the same frames at both
// scales with equal sizes in points and frames inside their texture, and
// every font has every printable character at both scales.

#include <string>
#include <vector>

namespace art {

// Returns the problems found; empty when all is well.
std::vector<std::string> checkSheet(const std::string& dir, const std::string& sheet);
std::vector<std::string> checkFont(const std::string& dir, const std::string& font);
// Every frame of a list of required frames ("SHEET FRAME" per line) exists on
// its sheet at both scales, and object frames have the size of the object size
// table at scale 1.
std::vector<std::string> checkRequiredFrames(const std::string& dir, const std::string& listPath);

}  // namespace art
