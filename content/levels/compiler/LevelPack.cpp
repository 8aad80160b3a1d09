#include "LevelPack.h"

#include <array>
#include <sstream>

#include "platform/codec/Compression.h"

namespace zv::levels {

std::optional<PackedLevel> packLevel(int id, const std::string& levelString) {
    std::string compressed = platform::compressString(levelString, false, 0);
    if (compressed.compare(0, kStoredPrefix.size(), kStoredPrefix) != 0) return std::nullopt;
    return PackedLevel{id, levelString.size(), compressed.substr(kStoredPrefix.size())};
}

std::string compiledFileText(const PackedLevel& level) {
    return std::to_string(level.id) + "\n" + std::to_string(level.length) + "\n" + level.stored + "\n";
}

std::optional<PackedLevel> readCompiledFile(const std::string& text) {
    std::stringstream in(text);
    PackedLevel level;
    std::string stored;
    if (!(in >> level.id >> level.length >> stored)) return std::nullopt;
    if (level.id < 1 || level.id > kOfficialLevelCount) return std::nullopt;
    level.stored = stored;
    return level;
}

std::string stringPlist(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : entries) out += "\t<key>" + key + "</key><string>" + text + "</string>\n";
    out += "</dict>\n</plist>\n";
    return out;
}

std::string levelDataPlist(const std::vector<PackedLevel>& levels) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const PackedLevel& level : levels) entries.emplace_back(std::to_string(level.id), level.stored);
    return stringPlist(entries);
}

std::string levelLengthsHeader(const std::vector<PackedLevel>& levels) {
    std::array<std::size_t, kOfficialLevelCount> lengths{};
    for (const PackedLevel& level : levels) lengths[static_cast<std::size_t>(level.id - 1)] = level.length;
    std::string out =
        "// Generated from content/levels at build time: the length of each official level's\n"
        "// decompressed level string, which the game checks before it plays the level.\n"
        "#pragma once\n\n#include <array>\n\nnamespace zv::content {\n\n"
        "// By level id - 1; 0 for a level that does not ship.\n"
        "inline constexpr std::array<unsigned, 20> kOfficialLevelLengths{{";
    for (std::size_t i = 0; i < lengths.size(); ++i) out += (i ? ", " : "") + std::to_string(lengths[i]);
    out += "}};\n\n}  // namespace zv::content\n";
    return out;
}

}  // namespace zv::levels
