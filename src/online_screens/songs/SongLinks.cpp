#include "online_screens/songs/SongLinks.h"

#include <cstdio>

#include "platform/activity/PlatformToolbox.h"
#include "state/online/SongInfoObject.h"

namespace online_screens {

namespace {
// Ids of one character are placeholders the service sends for "none".
constexpr std::size_t kShortestId = 2;

bool unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string joinLink(const std::string& base, std::string_view value) {
    return base.empty() ? std::string() : base + percentEncode(value);
}

SongCredits creditsForSong(const state::SongInfoObject& song) {
    const SongLinks& links = SongLinks::get();
    SongCredits credits;
    credits.songLink = song.getSongYT().size() >= kShortestId
                           ? joinLink(links.videoWatchPage, song.getSongYT())
                           : joinLink(links.musicListenPage, std::to_string(song.getSongID()));
    credits.artistMusicPage = joinLink(links.musicArtistPage, song.getArtistName());
    if (song.getArtistYT().size() >= kShortestId)
        credits.artistVideoChannel = joinLink(links.videoChannelPage, song.getArtistYT());
    return credits;
}

void openLink(const std::string& link) {
    if (!link.empty()) platform::PlatformToolbox::openURL(link);
}

}  // namespace online_screens
