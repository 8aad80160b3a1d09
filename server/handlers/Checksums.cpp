/*
 * Builds the checksum texts, which are salted and hashed by one shared helper. Level strings are
 * sampled first, while page and score numbers are joined without separators, so field order and
 * entry order change the result. The two upload seeds are then also encoded with a key.
 */
#include "handlers/Checksums.h"

#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "platform/codec/Sha1.h"

namespace zvserver {

namespace {
constexpr int kDownloadSamples = 40;
constexpr int kUploadSamples = 50;

std::string salted(std::string text, std::string_view salt) {
    text += salt;
    return platform::sha1::hexDigest(text);
}
}  // namespace

std::string sampleLevelString(std::string_view levelString, int count) {
    if (levelString.size() < static_cast<std::size_t>(count)) return std::string(levelString);
    // The length check above keeps step at 1 or more. Rounding down keeps the last index in range:
    // 100 characters with a count of 40 give step 2 and positions 0 to 78.
    const auto step = static_cast<std::size_t>(static_cast<double>(levelString.size()) / count);
    std::string out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(levelString[static_cast<std::size_t>(i) * step]);
    return out;
}

std::string levelDownloadChecksum(std::string_view levelString) {
    return salted(sampleLevelString(levelString, kDownloadSamples), platform::online::kLevelDataSalt);
}

std::string levelUploadSeed(std::string_view levelString) {
    return platform::base64EncodeEnc(
        salted(sampleLevelString(levelString, kUploadSamples), platform::online::kLevelDataSalt),
        platform::online::kLevelUploadKey);
}

std::string pageChecksum(const std::vector<ChecksumEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) {
        const std::string id = std::to_string(entry.id);
        // An entry with id 1002 and numbers 3 and 1 adds "1231"; a one-digit id adds its digit
        // twice.
        text.push_back(id.front());
        text.push_back(id.back());
        text += std::to_string(entry.first);
        text += std::to_string(entry.second);
    }
    return salted(std::move(text), platform::online::kLevelDataSalt);
}

std::string scoreSeed(const ScoreFigures& f) {
    std::string text;
    for (std::int64_t v : {f.accountID, f.userCoins, f.demons, f.stars, f.coins, f.iconType, f.icon})
        text += std::to_string(v);
    return platform::base64EncodeEnc(salted(std::move(text), platform::online::kScoreSalt),
                                     platform::online::kScoreKey);
}

}  // namespace zvserver
