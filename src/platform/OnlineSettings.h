#pragma once
// Values the game and its online service must agree on: request secrets,
// checksum salts, the five-digit codec keys and the addresses. The defaults
// are development values; a build for a real service overrides each one with
// a compiler definition (cmake -DZV_ONLINE_GAME_SECRET=..., see
// cmake/OnlineSettings.cmake), so no deployed value lives in the source.

#include <cstddef>
#include <string_view>

#ifndef ZV_ONLINE_GAME_SECRET
#define ZV_ONLINE_GAME_SECRET "Zx4devGame1"
#endif
#ifndef ZV_ONLINE_DELETE_SECRET
#define ZV_ONLINE_DELETE_SECRET "Zx4devDrop2"
#endif
#ifndef ZV_ONLINE_MODERATOR_SECRET
#define ZV_ONLINE_MODERATOR_SECRET "Zx4devMods3"
#endif
#ifndef ZV_ONLINE_ACCOUNT_SECRET
#define ZV_ONLINE_ACCOUNT_SECRET "Zx4devAcct4"
#endif
#ifndef ZV_ONLINE_LEVEL_SALT
#define ZV_ONLINE_LEVEL_SALT "zxLevelSalt5"
#endif
#ifndef ZV_ONLINE_SCORE_SALT
#define ZV_ONLINE_SCORE_SALT "zxScoreSalt6"
#endif
#ifndef ZV_ONLINE_LEVEL_UPLOAD_KEY
#define ZV_ONLINE_LEVEL_UPLOAD_KEY "41729"
#endif
#ifndef ZV_ONLINE_SCORE_KEY
#define ZV_ONLINE_SCORE_KEY "58306"
#endif
#ifndef ZV_ONLINE_MESSAGE_KEY
#define ZV_ONLINE_MESSAGE_KEY "27184"
#endif
#ifndef ZV_ONLINE_PASSWORD_KEY
#define ZV_ONLINE_PASSWORD_KEY "93615"
#endif
#ifndef ZV_ONLINE_LEVEL_PASSWORD_KEY
#define ZV_ONLINE_LEVEL_PASSWORD_KEY "60452"
#endif
#ifndef ZV_ONLINE_SERVICE_URL
#define ZV_ONLINE_SERVICE_URL "http://127.0.0.1:8137/"
#endif
#ifndef ZV_ONLINE_MUSIC_URL
#define ZV_ONLINE_MUSIC_URL "http://127.0.0.1:8137"
#endif
#ifndef ZV_ONLINE_VIDEO_CHANNEL_URL
#define ZV_ONLINE_VIDEO_CHANNEL_URL "http://127.0.0.1:8137/channel/"
#endif
#ifndef ZV_ONLINE_STAFF_ACCOUNT_ID
#define ZV_ONLINE_STAFF_ACCOUNT_ID "71"
#endif
// The pages the game's links open: the rating page, the like page, the FAQ,
// the maker's site and the engine's site. Empty means the local service's own
// page of that name (kRatePagePath and the rest, on the service's address).
#ifndef ZV_ONLINE_RATE_PAGE_URL
#define ZV_ONLINE_RATE_PAGE_URL ""
#endif
#ifndef ZV_ONLINE_LIKE_PAGE_URL
#define ZV_ONLINE_LIKE_PAGE_URL ""
#endif
#ifndef ZV_ONLINE_FAQ_PAGE_URL
#define ZV_ONLINE_FAQ_PAGE_URL ""
#endif
#ifndef ZV_ONLINE_MAKER_SITE_URL
#define ZV_ONLINE_MAKER_SITE_URL ""
#endif
#ifndef ZV_ONLINE_ENGINE_SITE_URL
#define ZV_ONLINE_ENGINE_SITE_URL ""
#endif
// The mailbox of the service's operator: "Email Support" writes to it and the
// service's FAQ names it.
#ifndef ZV_ONLINE_SUPPORT_MAIL
#define ZV_ONLINE_SUPPORT_MAIL "support@zarvix.localhost"
#endif
// The page "Manage Account" opens. Empty means the service's own account page
// on the address in use.
#ifndef ZV_ONLINE_ACCOUNT_PAGE_URL
#define ZV_ONLINE_ACCOUNT_PAGE_URL ""
#endif

namespace platform::online {

// A setting's decimal digits as a number (other characters are skipped).
constexpr int settingNumber(std::string_view text) {
    int value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}
// The service's staff account: its comments are shown apart and its name
// opens no profile.
inline constexpr int kStaffAccountID = settingNumber(ZV_ONLINE_STAFF_ACCOUNT_ID);

// The "secret" form field: most requests, deleting an own level, moderator
// requests, and the account requests.
inline constexpr std::string_view kGameSecret = ZV_ONLINE_GAME_SECRET;
inline constexpr std::string_view kDeleteSecret = ZV_ONLINE_DELETE_SECRET;
inline constexpr std::string_view kModeratorSecret = ZV_ONLINE_MODERATOR_SECRET;
inline constexpr std::string_view kAccountSecret = ZV_ONLINE_ACCOUNT_SECRET;

// Appended to the texts whose SHA-1 the answer and upload checksums carry.
inline constexpr std::string_view kLevelDataSalt = ZV_ONLINE_LEVEL_SALT;
inline constexpr std::string_view kScoreSalt = ZV_ONLINE_SCORE_SALT;

// Keys of the repeating-key XOR codec.
inline constexpr std::string_view kLevelUploadKey = ZV_ONLINE_LEVEL_UPLOAD_KEY;
inline constexpr std::string_view kScoreKey = ZV_ONLINE_SCORE_KEY;
inline constexpr std::string_view kMessageKey = ZV_ONLINE_MESSAGE_KEY;
inline constexpr std::string_view kPasswordKey = ZV_ONLINE_PASSWORD_KEY;
inline constexpr std::string_view kLevelPasswordKey = ZV_ONLINE_LEVEL_PASSWORD_KEY;

// The service's base address (endpoint paths are appended to it), the music
// service (song files live under kSongDownloadPath there) and the account
// management page the game opens in the browser.
inline constexpr std::string_view kServiceUrl = ZV_ONLINE_SERVICE_URL;
inline constexpr std::string_view kMusicUrl = ZV_ONLINE_MUSIC_URL;
inline constexpr std::string_view kSongDownloadPath = "/audio/download/";
inline constexpr std::string_view kAccountPageUrl = ZV_ONLINE_ACCOUNT_PAGE_URL;
// The video service's channel page; a profile's channel name is appended.
inline constexpr std::string_view kVideoChannelUrl = ZV_ONLINE_VIDEO_CHANNEL_URL;

inline constexpr std::string_view kRatePageUrl = ZV_ONLINE_RATE_PAGE_URL;
inline constexpr std::string_view kLikePageUrl = ZV_ONLINE_LIKE_PAGE_URL;
inline constexpr std::string_view kFaqPageUrl = ZV_ONLINE_FAQ_PAGE_URL;
inline constexpr std::string_view kMakerSiteUrl = ZV_ONLINE_MAKER_SITE_URL;
inline constexpr std::string_view kEngineSiteUrl = ZV_ONLINE_ENGINE_SITE_URL;
inline constexpr std::string_view kSupportMail = ZV_ONLINE_SUPPORT_MAIL;
// The service's own pages, on its base address; the front page stands for
// the maker's and the engine's sites.
inline constexpr std::string_view kFrontPagePath = "";
inline constexpr std::string_view kRatePagePath = "rate";
inline constexpr std::string_view kLikePagePath = "like";
inline constexpr std::string_view kFaqPagePath = "faq";

inline constexpr std::size_t kSecretLength = 11;
inline constexpr std::size_t kSaltLength = 12;
inline constexpr std::size_t kCodecKeyLength = 5;

constexpr bool isCodecKey(std::string_view key) {
    if (key.size() != kCodecKeyLength) return false;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

static_assert(kGameSecret.size() == kSecretLength && kDeleteSecret.size() == kSecretLength &&
                  kModeratorSecret.size() == kSecretLength && kAccountSecret.size() == kSecretLength,
              "request secrets are 11 characters");
static_assert(kLevelDataSalt.size() == kSaltLength && kScoreSalt.size() == kSaltLength,
              "checksum salts are 12 characters");
static_assert(isCodecKey(kLevelUploadKey) && isCodecKey(kScoreKey) && isCodecKey(kMessageKey) &&
                  isCodecKey(kPasswordKey) && isCodecKey(kLevelPasswordKey),
              "codec keys are five decimal digits");

}  // namespace platform::online
