/*
 * Builds the links of a custom song from its record and the address settings, and opens links. An
 * empty string stands for "no page" all the way through: joinLink passes it on and openLink
 * ignores it.
 */
#include "online_screens/songs/SongLinks.h"

#include "platform/activity/PercentEncode.h"
#include "platform/activity/PlatformToolbox.h"
#include "state/online/SongInfoObject.h"

namespace online_screens {

namespace {
// Ids of one character are placeholders the service sends for "none".
constexpr std::size_t kShortestId = 2;
}  // namespace

// Only the value is encoded; the base is used as it stands, so it must already be a valid address.
std::string joinLink(const std::string& base, std::string_view value) {
    return base.empty() ? std::string() : base + platform::percentEncode(value);
}

SongCredits creditsForSong(const state::SongInfoObject& song) {
    const SongLinks& links = SongLinks::get();
    SongCredits credits;
    credits.songLink = song.getSongYT().size() >= kShortestId
                           ? joinLink(links.videoWatchPage, song.getSongYT())
                           : joinLink(links.musicListenPage, std::to_string(song.getSongID()));
    credits.artistMusicPage = joinLink(links.musicArtistPage, song.getArtistName());
    // Unlike the song link, the channel has no fallback: with an ID that is too short the link
    // stays empty.
    if (song.getArtistYT().size() >= kShortestId)
        credits.artistVideoChannel = joinLink(links.videoChannelPage, song.getArtistYT());
    return credits;
}

void openLink(const std::string& link) {
    if (!link.empty()) platform::PlatformToolbox::openURL(link);
}

}  // namespace online_screens
