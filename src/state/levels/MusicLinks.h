#pragma once
// The web addresses of the official songs and of their artists' pages, which
// the song boxes open. Like the game's social addresses they are settings the
// application fills from its configuration; all are empty by default, and an
// empty one opens nothing.

#include <array>
#include <string>

#include "state/levels/OfficialTables.h"

namespace state {

struct ArtistLinks {
    std::string musicPage;
    std::string videoChannel;
    std::string socialPage;
};

struct MusicLinks {
    // By track, the practice song (-1) first.
    std::array<std::string, kTrackCount> songPages;
    std::array<ArtistLinks, kArtists.size()> artists;

    static MusicLinks& get() {
        static MusicLinks links;
        return links;
    }
};

}  // namespace state
