#pragma once
// Which buttons a song box shows, from what it knows of its song: nothing is
// stored, every refresh derives the set again.

namespace online_screens {

struct SongBoxFacts {
    bool hasSong = false;
    bool downloaded = false;
    bool official = false;
    bool busy = false;      // a download or information request runs, or one waits
    bool unloaded = false;  // a placeholder whose information is not fetched
    bool hasLevelSettings = false;
    bool showSelect = false;
    bool showPlayback = false;
    bool showDownload = false;
};

struct SongBoxButtons {
    bool select = false;
    bool playback = false;
    bool download = false;
    bool cancel = false;
    bool info = false;
    bool infoEnabled = false;
    bool progress = false;  // the bar stays up while busy
    bool more = false;
};

SongBoxButtons songBoxButtons(const SongBoxFacts& facts);

}  // namespace online_screens
