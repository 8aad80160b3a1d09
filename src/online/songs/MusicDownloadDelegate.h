#pragma once
// What listeners of the custom song manager hear; every method does nothing
// by default.

namespace state {
class SongInfoObject;
}

namespace online {

enum class ZVSongError : int {
    DownloadFailed = 0,  // the transfer failed or the file cannot be written
    InfoFailed = 1,
    NotAllowed = 2,  // the service refused the song
    Cancelled = 3,
};

class MusicDownloadDelegate {
  public:
    virtual ~MusicDownloadDelegate() = default;
    virtual void loadSongInfoFinished(state::SongInfoObject* song) {}
    virtual void loadSongInfoFailed(int songID, ZVSongError error) {}
    virtual void downloadSongFinished(state::SongInfoObject* song) {}
    virtual void downloadSongFailed(int songID, ZVSongError error) {}
    virtual void songStateChanged() {}
};

}  // namespace online
