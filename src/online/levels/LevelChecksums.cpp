/*
 * Both level sums sample the text, then salt and hash it; they differ in sample count and in the
 * upload's extra codec step. The page sum follows the order of its entries, so callers must keep
 * the order of the answer.
 */
#include "online/levels/LevelChecksums.h"

#include <fmt/format.h>

#include "platform/OnlineSettings.h"
#include "platform/codec/Scramble.h"
#include "platform/codec/Sha1.h"

namespace online::checksums {

namespace {
constexpr int kDownloadSamples = 40;
constexpr int kUploadSamples = 50;

std::string withLevelSalt(std::string text) {
    text += platform::online::kLevelDataSalt;
    return platform::sha1::hexDigest(text);
}
}  // namespace

std::string sampleLevelString(std::string_view levelString, int count) {
    const std::size_t wanted = static_cast<std::size_t>(count);
    // Must come before the division: a shorter text would give step 0 and repeat its first
    // character.
    if (levelString.size() < wanted) return std::string(levelString);
    // With length 100 and count 40, 2.5 is cut to 2, so positions 0, 2, 4 up to 78 are taken.
    const auto step = static_cast<std::size_t>(static_cast<double>(levelString.size()) / count);
    std::string samples;
    samples.reserve(wanted);
    for (std::size_t i = 0; i < wanted; ++i) samples.push_back(levelString[i * step]);
    return samples;
}

std::string levelDownload(std::string_view levelString) {
    return withLevelSalt(sampleLevelString(levelString, kDownloadSamples));
}

std::string levelUploadSeed(std::string_view levelString) {
    return platform::base64EncodeEnc(withLevelSalt(sampleLevelString(levelString, kUploadSamples)),
                                     platform::online::kLevelUploadKey);
}

std::string page(const std::vector<PageEntry>& entries) {
    std::string text;
    for (const PageEntry& entry : entries) {
        // Only the first and last digit of the id count: id 1234 with numbers 10 and 2 adds
        // "14102", and id 7 gives its one digit twice.
        const std::string id = fmt::format("{}", entry.id);
        text.push_back(id.front());
        text.push_back(id.back());
        text += fmt::format("{}{}", entry.first, entry.second);
    }
    return withLevelSalt(std::move(text));
}

}  // namespace online::checksums
