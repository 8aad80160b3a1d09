#pragma once
// The checksums that travel with levels and scores: the SHA-1 (hex) of
// selected characters and numbers plus a salt; uploads send theirs through the
// keyed XOR and base64 codec.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvserver {

// Characters of a level string at `count` evenly spaced positions; the whole
// string when it is shorter than `count`.
std::string sampleLevelString(std::string_view levelString, int count);

// The last section of a download answer.
std::string levelDownloadChecksum(std::string_view levelString);
// The upload's "seed2" for this level string.
std::string levelUploadSeed(std::string_view levelString);

// One entry of a level or map pack page: its id and two numbers.
struct ChecksumEntry {
    std::int64_t id;
    std::int64_t first;
    std::int64_t second;
};
// The last section of a level search or map pack page.
std::string pageChecksum(const std::vector<ChecksumEntry>& entries);

struct ScoreFigures {
    std::int64_t accountID, userCoins, demons, stars, coins, iconType, icon;
};
// The score upload's "seed2".
std::string scoreSeed(const ScoreFigures& figures);

}  // namespace zvserver
