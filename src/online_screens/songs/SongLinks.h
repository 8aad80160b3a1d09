#pragma once
// The outside pages a song screen opens. The addresses are settings (the
// application may point them elsewhere; an empty one opens nothing), and the
// names and ids the service sends are percent-encoded before they become
// part of an address, so they cannot change what the address means.

#include <string>
#include <string_view>

namespace state {
class SongInfoObject;
}

namespace online_screens {

struct SongLinks {
    std::string musicAudioPage = "https://music.zarvix.example/audio";
    std::string musicGuidelines = "https://music.zarvix.example/guidelines";
    std::string musicListenPage = "https://music.zarvix.example/listen/";    // + song id
    std::string musicArtistPage = "https://music.zarvix.example/artist/";    // + artist name
    std::string videoWatchPage = "https://video.zarvix.example/watch?v=";    // + video id
    std::string videoChannelPage = "https://video.zarvix.example/channel/";  // + channel id
    std::string musicSiteName = "Newgrounds";

    static SongLinks& get() {
        static SongLinks links;
        return links;
    }
};

// The base and the value percent-encoded; an empty base gives an empty link.
std::string joinLink(const std::string& base, std::string_view value);

// The credits of a custom song: its page (the video when the record has a
// video id), the artist's music page and video channel, no social page.
struct SongCredits {
    std::string songLink;
    std::string artistMusicPage;
    std::string artistVideoChannel;
    std::string artistSocialPage;
};
SongCredits creditsForSong(const state::SongInfoObject& song);

// Opens a link in the platform's browser; an empty one does nothing.
void openLink(const std::string& link);

}  // namespace online_screens
