#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "Recorder.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "online/songs/MusicDownloadManager.h"
#include "online/transport/OnlineTransport.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"
#include "state/online/SongInfoObject.h"
#include "state/online/SongStore.h"

namespace onlinetest {
namespace {

using online::MusicDownloadManager;

class SongsTest : public OnlineFixture {};

// Polls without running a frame, so an answer that arrived stays waiting;
// false only when the bound, far beyond any loaded machine, is reached.
bool waitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(SongsTest, ASongArrivesByteForByteAndCanBeCancelled) {
    becomePlayer("quinn");
    MusicDownloadManager* songs = MusicDownloadManager::sharedState();
    auto rec = makeRecorder();
    songs->addMusicDownloadDelegate(rec.get());
    songs->addMusicDownloadDelegate(rec.get());
    songs->getSongInfo(501, true);
    ASSERT_TRUE(pump([&] { return rec->heard("songInfo"); }));
    ASSERT_EQ(rec->last(), "songInfo 501");
    state::SongInfoObject* info = songs->getSongInfoObject(501);
    ASSERT_TRUE(info);
    EXPECT_TRUE(online::MusicDownloadManager::isFetchableUrl(info->getSongURL())) << info->getSongURL();

    songs->downloadSong(501);
    EXPECT_TRUE(songs->isRunningActionForSongID(501));
    ASSERT_TRUE(pump([&] { return rec->heard("song") && rec->size() >= 2; }));
    EXPECT_EQ(rec->last(), "songDownloaded 501");
    httplib::Client direct(serviceUrl());
    auto original = direct.Get("/audio/download/501");
    ASSERT_TRUE(original);
    const auto saved = platform::FileOperation::readFile(songs->pathForSong(501));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, original->body);
    EXPECT_EQ(songs->getDownloadProgress(501), -1);

    // Cancelled, then asked again at once: the new download keeps its entry
    // when the cancelled one ends.
    rec->calls.clear();
    songs->downloadSong(502);
    songs->stopDownload(502);
    songs->downloadSong(502);
    EXPECT_TRUE(songs->isRunningActionForSongID(502));
    ASSERT_TRUE(pump([&] { return rec->size() == 2; }));
    // The two transfers run side by side, so either may end first.
    std::vector<std::string> heard = rec->calls;
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"songDownloaded 502", "songFailed 502 3"}));

    // Cancelled once the transfer ended but before its answer was handed over
    // (the next frame would do it): still a cancel, and nothing is saved.
    rec->calls.clear();
    engine::HttpClient& client = engine::Director::get()->getHttpClient();
    songs->downloadSong(503);
    ASSERT_TRUE(waitFor([&] { return client.completedWaiting() == 1; }));
    songs->stopDownload(503);
    ASSERT_TRUE(pump([&] { return rec->size() == 1; }));
    EXPECT_EQ(rec->last(), "songFailed 503 3");
    EXPECT_FALSE(songs->isSongDownloaded(503));
}

// Screens such as the editor leave from their destructor; others may go
// without a word. Either way, every screen that came and went leaves no slot.
struct LeavesOnDestruction : Recorder {
    ~LeavesOnDestruction() override {
        MusicDownloadManager::sharedState()->removeMusicDownloadDelegate(this);
    }
};

TEST_F(SongsTest, ListenersThatComeAndGoLeaveNoSlots) {
    MusicDownloadManager* songs = MusicDownloadManager::sharedState();
    auto stays = makeRecorder();
    songs->addMusicDownloadDelegate(stays.get());
    const std::size_t before = songs->listenerSlotCount();
    for (int visit = 0; visit < 5; ++visit) {
        engine::Ref<LeavesOnDestruction> editor(engine::createPlain<LeavesOnDestruction>());
        songs->addMusicDownloadDelegate(editor.get());
        editor = nullptr;
        engine::ReleasePool::get().drain();
    }
    EXPECT_EQ(songs->listenerSlotCount(), before);
    // One that goes without a word is dropped at the next add.
    songs->addMusicDownloadDelegate(makeRecorder().get());
    engine::ReleasePool::get().drain();
    auto next = makeRecorder();
    songs->addMusicDownloadDelegate(next.get());
    EXPECT_EQ(songs->listenerSlotCount(), before + 1);
    songs->removeMusicDownloadDelegate(next.get());
    songs->removeMusicDownloadDelegate(stays.get());
    EXPECT_EQ(songs->listenerSlotCount(), before - 1);
}

TEST_F(SongsTest, OnlyWholeFilesFromWebAddressesCountAsDownloaded) {
    std::string bytes;
    FakeService music([&](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/audio/download/9") return res.set_redirect("file:///etc/passwd");
        res.set_content(bytes, "audio/mpeg");
    });
    becomePlayer("rosa");
    MusicDownloadManager* songs = MusicDownloadManager::sharedState();
    auto rec = makeRecorder();
    songs->addMusicDownloadDelegate(rec.get());
    state::SongStore::sharedState()->addSong(
        state::SongInfoObject::create(7, "Local", "Me", 1, 1, "", "", "file:///etc/passwd", 1));
    songs->downloadSong(7);
    EXPECT_EQ(rec->last(), "songFailed 7 0");

    online::OnlineTransport::setMusicUrl(music.url());
    const auto download = [&](int songID) {
        const std::size_t before = rec->size();
        songs->downloadSong(songID);
        EXPECT_TRUE(pump([&] { return rec->size() > before; }));
        return rec->last();
    };
    // Redirected away from the web, an empty body, a short write: no file.
    EXPECT_EQ(download(9), "songFailed 9 0");
    EXPECT_EQ(download(8), "songFailed 8 0");
    EXPECT_FALSE(songs->isSongDownloaded(8));
    bytes = std::string(4096, 'm');
    struct RestoreWrites {
        ~RestoreWrites() { platform::FileOperation::resetWriteCalls(); }
    } restoreWrites;
    platform::FileOperation::writeCalls().write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        if (size < 4096) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size / 2);
    };
    EXPECT_EQ(download(8), "songFailed 8 0");
    platform::FileOperation::resetWriteCalls();
    EXPECT_FALSE(songs->isSongDownloaded(8));

    // A song the game has no record of is still reported with its id.
    EXPECT_EQ(download(8), "songDownloaded 8");
    EXPECT_EQ(platform::FileOperation::readFile(songs->pathForSong(8)).value_or(""), bytes);
}

TEST_F(SongsTest, RecordsAndTheCounter) {
    becomePlayer("sam");
    MusicDownloadManager* songs = MusicDownloadManager::sharedState();
    EXPECT_FALSE(MusicDownloadManager::songFromRecord(""));
    EXPECT_FALSE(MusicDownloadManager::songFromRecord("2~|~No id"));
    state::SongInfoObject* song =
        MusicDownloadManager::songFromRecord("1~|~42~|~2~|~Tune~|~8~|~1~|~10~|~http%3A%2F%2Fx%2F42.mp3");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->getSongID(), 42);
    EXPECT_FALSE(song->getIsVerified());
    EXPECT_EQ(song->getSongURL(), "http://x/42.mp3");
    songs->createSongsInfo("1~|~5~|~2~|~A~:~1~|~6~|~2~|~B~:~2~|~none");
    EXPECT_TRUE(songs->getSongInfoObject(5));
    EXPECT_TRUE(songs->getSongInfoObject(6));

    // A known record answers at once unless it is unverified and the caller insists.
    songs->createSongsInfo("1~|~43~|~2~|~Draft~|~8~|~1");
    auto rec = makeRecorder();
    songs->addMusicDownloadDelegate(rec.get());
    songs->getSongInfo(43, false);
    EXPECT_EQ(rec->last(), "songInfo 43");
    EXPECT_FALSE(songs->isRunningActionForSongID(43));
    songs->getSongInfo(43, true);
    EXPECT_TRUE(songs->isRunningActionForSongID(43));
    ASSERT_TRUE(pump([&] { return rec->size() == 2; }));
    EXPECT_EQ(rec->last(), "songInfoFailed 43 1");  // the service knows no such song

    // A fresh save over known songs keeps the counter, so a new download
    // does not rank below every kept song.
    const int counter = state::SongStore::sharedState()->getPriorityCounter();
    ASSERT_GT(counter, 0);
    songs->firstSetup();
    EXPECT_EQ(state::SongStore::sharedState()->getPriorityCounter(), counter);
}

}  // namespace
}  // namespace onlinetest
