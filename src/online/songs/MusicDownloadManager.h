#pragma once
// Custom songs: their information from the online service, their files from
// the music service (into the writable folder, at most 50 kept unless the
// player keeps them all), progress and cancel, and the listeners told of
// each result. The records and the use counter are the song store's.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Containers.h"
#include "engine/net/HttpRequest.h"
#include "engine/nodes/Node.h"
#include "online/songs/MusicDownloadDelegate.h"
#include "online/transport/DelegateSlot.h"
#include "online/transport/RunningRequests.h"
#include "state/seams/SaveSection.h"

namespace state {
class SongInfoObject;
class SongStore;
}  // namespace state
namespace ui {
class FLAlertLayerProtocol;
}

namespace online {

class MusicDownloadManager : public engine::Node, public state::SaveSection {
  public:
    static constexpr std::size_t kMaxDownloadedSongs = 50;
    static constexpr int kDownloadTimeoutSeconds = 600;

    static MusicDownloadManager* sharedState();
    static void resetSharedState();

    void firstSetup() override;
    void encodeDataTo(platform::DS_Dictionary& document) override;
    void dataLoaded(platform::DS_Dictionary& document) override;

    state::SongInfoObject* getSongInfoObject(int songID) const;
    // Answers at once from a known record unless it is unverified and `force` is set.
    void getSongInfo(int songID, bool force);
    void onGetSongInfoCompleted(const std::string& answer, const std::string& tag);
    // The song records inside a level search answer.
    void createSongsInfo(const std::string& text);
    // A record from one "~|~" record; null for no pairs or no song id.
    static state::SongInfoObject* songFromRecord(const std::string& text);

    void downloadSong(int songID);
    void stopDownload(int songID);
    int getDownloadProgress(int songID) const;
    bool isRunningActionForSongID(int songID) const;
    bool isSongDownloaded(int songID) const;
    std::string pathForSong(int songID) const;
    void deleteSong(int songID);
    void clearSong(int songID);
    engine::Array* getAllSongs() const;
    engine::Array* getDownloadedSongs() const;
    // Forgets records without a file that no saved or own level uses; deletes no file.
    void clearUnusedSongs();
    void limitDownloadedSongs();
    int getSongPriority();
    void incrementPriorityForSong(int songID);

    void addMusicDownloadDelegate(MusicDownloadDelegate* listener);
    void removeMusicDownloadDelegate(MusicDownloadDelegate* listener);
    void loadSongInfoFinished(state::SongInfoObject* song);
    void loadSongInfoFailed(int songID, ZVSongError error);
    void downloadSongFinished(state::SongInfoObject* song);
    void downloadSongFailed(int songID, ZVSongError error);
    void songStateChanged();

    // The terms of the music service's songs, before the first download; the
    // delegate learns whether they were accepted (the second button).
    static constexpr int kTermsAlertTag = 1;
    static void showTOS(ui::FLAlertLayerProtocol* delegate);

    static std::string getSongInfoKey(int songID);
    static std::string getSongDownloadKey(int songID);
    // Only these schemes are fetched (the client refuses others on redirects too).
    static bool isFetchableUrl(const std::string& url);

  private:
    state::SongStore& store() const;
    void onDownloadCompleted(int songID, const engine::HttpResponse& response);
    bool writeSongFile(int songID, const std::string& bytes) const;
    template <class Call>
    void notify(Call call);

    RunningRequests info_;
    std::unordered_map<std::string, engine::Ref<engine::HttpRequest>> downloads_;
    std::vector<DelegateSlot<MusicDownloadDelegate>> listeners_;
};

}  // namespace online
