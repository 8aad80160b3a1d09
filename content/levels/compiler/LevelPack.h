#pragma once
// The shipped form of the official levels: each level string compressed as
// the game stores level strings, less the prefix every stored string shares
// (the game puts it back), gathered into the official level data, and the
// decompressed length of each, which the game checks before it plays one.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::levels {

// The base64 form of the gzip header zlib writes by default; the game
// prefixes every stored official level with it.
inline constexpr std::string_view kStoredPrefix = "H4sIAAAAAAAAA";
inline constexpr int kOfficialLevelCount = 20;

struct PackedLevel {
    int id = 0;
    std::size_t length = 0;  // of the decompressed level string
    std::string stored;      // compressed, without kStoredPrefix
};

// Null when the compressed text does not begin with the shared prefix.
std::optional<PackedLevel> packLevel(int id, const std::string& levelString);

// One compiled level as the build keeps it between the two steps.
std::string compiledFileText(const PackedLevel& level);
std::optional<PackedLevel> readCompiledFile(const std::string& text);

// A resource dictionary of texts in the plist form the game reads; the keys
// and texts need no escaping (numbers and URL-safe base64).
std::string stringPlist(const std::vector<std::pair<std::string, std::string>>& entries);
// "LevelData.plist": level id to its stored string.
std::string levelDataPlist(const std::vector<PackedLevel>& levels);
// The header the game includes: the expected lengths by level id, 0 for a
// level that does not ship.
std::string levelLengthsHeader(const std::vector<PackedLevel>& levels);

}  // namespace zv::levels
