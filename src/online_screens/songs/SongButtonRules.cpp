/*
 * Turns the facts about a song into its buttons through early returns, so the first case that fits
 * decides: no song, downloaded, official, busy, then idle.
 */
#include "online_screens/songs/SongButtonRules.h"

namespace online_screens {

SongBoxButtons songBoxButtons(const SongBoxFacts& f) {
    SongBoxButtons b;
    if (!f.hasSong) return b;
    b.more = !f.unloaded;
    if (f.downloaded) {
        b.select = f.showSelect && f.hasLevelSettings;
        b.playback = f.showPlayback;
        b.info = f.unloaded && f.showDownload;
        b.infoEnabled = true;
        return b;
    }
    if (f.official) return b;
    // For an unloaded song that is busy, info can show while infoEnabled stays false.
    b.info = f.unloaded && f.showDownload;
    if (f.busy) {
        b.cancel = !f.unloaded && f.showDownload;
        b.progress = true;
        return b;
    }
    b.download = !f.unloaded && f.showDownload;
    b.infoEnabled = true;
    return b;
}

}  // namespace online_screens
