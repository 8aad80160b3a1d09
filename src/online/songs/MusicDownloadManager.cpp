/*
 * Fetches song records and song files and tells registered listeners how it went. getSongInfo
 * posts for a record, which onGetSongInfoCompleted parses and adds to the song store; downloadSong
 * gets the file, which onDownloadCompleted writes to disk before trimming the downloaded songs to
 * a limit. Records and priorities live in the SongStore, so many methods pass straight through to
 * it, while this object holds the running requests and the listeners. Network callbacks hold the
 * manager weakly and do nothing once it is gone.
 */
#include "online/songs/MusicDownloadManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "engine/net/HttpResponse.h"
#include "online/GameLevelManager.h"
#include "online/levels/SavedLevels.h"
#include "online/records/AnswerText.h"
#include "online/transport/FormBody.h"
#include "online/transport/OnlineTransport.h"
#include "online/transport/ZVHttpType.h"
#include "platform/OnlineSettings.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"
#include "platform/text/NumberText.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"
#include "state/online/SongStore.h"
#include "ui/popups/FLAlertLayer.h"

namespace online {

namespace {
// Both separators match only as whole three-character texts, so a single "~", ":" or "|" inside a
// value does not cut a record.
constexpr std::string_view kRecordSeparator = "~:~";
constexpr std::string_view kFieldSeparator = "~|~";
constexpr const char* kRefusedAnswer = "-2";
constexpr float kTermsWidth = 400;
constexpr float kTermsHeight = 280;
constexpr const char* kTerms =
    "The custom songs come from the music service, a separate website where artists publish their "
    "music, and are made by those artists. They are subject to the Creative Commons licensing terms "
    "published there; downloading a song accepts those terms and any other terms of that service. The "
    "maker of this game neither provides the songs nor is a party to their licence, does not handle or "
    "store the downloaded files and takes no responsibility for their download and use. Some songs may "
    "not be allowed in the game, and the maker may block specific songs. Pressing <cg>I Accept</c> "
    "acknowledges these terms.";

engine::Ref<MusicDownloadManager>& instance() {
    static engine::Ref<MusicDownloadManager> manager;
    return manager;
}

// Just the text is lowered, so the prefix must be given in lower case; the cast is needed because
// tolower is undefined for negative char values.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

MusicDownloadManager* MusicDownloadManager::sharedState() {
    if (!instance()) {
        // The new object starts with one reference and the Ref takes a second; the release leaves
        // the Ref as its owner.
        auto* manager = new MusicDownloadManager();
        instance() = manager;
        manager->release();
    }
    MusicDownloadManager* manager = instance().get();
    state::GameManager* game = state::GameManager::sharedState();
    // Checked on every call, since another object may hold the section by then.
    if (game->saveSection(state::SaveSlot::SongDownloads) != manager)
        game->registerSaveSection(state::SaveSlot::SongDownloads, manager);
    return manager;
}

void MusicDownloadManager::resetSharedState() {
    // The section goes back to the SongStore before the instance is dropped, and only if this
    // manager still holds it, so a section taken by another object is left alone.
    if (instance())
        if (state::GameManager* game = state::GameManager::sharedState();
            game->saveSection(state::SaveSlot::SongDownloads) == instance().get())
            game->registerSaveSection(state::SaveSlot::SongDownloads, state::SongStore::sharedState());
    instance().reset();
}

state::SongStore& MusicDownloadManager::store() const {
    return *state::SongStore::sharedState();
}

void MusicDownloadManager::firstSetup() {
    // The counter restarts only with a new set of records: a kept record with
    // a high priority would otherwise outrank every new download, which the
    // limit then deletes at once.
    if (store().getKnownSongs()) return;
    store().firstSetup();
}

void MusicDownloadManager::encodeDataTo(platform::DS_Dictionary& document) {
    store().encodeDataTo(document);
}

void MusicDownloadManager::dataLoaded(platform::DS_Dictionary& document) {
    store().dataLoaded(document);
}

state::SongInfoObject* MusicDownloadManager::getSongInfoObject(int songID) const {
    return store().getSongInfoObject(songID);
}

void MusicDownloadManager::showTOS(ui::FLAlertLayerProtocol* delegate) {
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(delegate, "Terms of Use", kTerms, "Cancel", "I Accept",
                                                       kTermsWidth, true, kTermsHeight);
    if (!alert) return;
    alert->setTag(kTermsAlertTag);
    alert->show();
}

std::string MusicDownloadManager::getSongInfoKey(int songID) {
    return fmt::format("i_{}", songID);
}

std::string MusicDownloadManager::getSongDownloadKey(int songID) {
    return fmt::format("d_{}", songID);
}

bool MusicDownloadManager::isFetchableUrl(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

void MusicDownloadManager::getSongInfo(int songID, bool force) {
    state::SongInfoObject* known = getSongInfoObject(songID);
    // Answered from the store, inside this call, when the song is verified, or when it is
    // unverified and force is off. So force matters only for known songs that are not verified.
    if (known && (known->getIsVerified() || !force)) {
        loadSongInfoFinished(known);
        return;
    }
    const std::string key = getSongInfoKey(songID);
    // A second call while the first is out sends nothing; its caller hears the first one's result
    // as a listener.
    if (!info_.start(key)) return;
    FormBody body;
    body.add("songID", songID).add("secret", platform::online::kGameSecret);
    engine::Weak<MusicDownloadManager> self(this);
    const std::string tag = fmt::format("{}", songID);
    OnlineTransport::Post post{OnlineTransport::urlFor("getZVSongInfo.php"), body.str(), tag,
                               static_cast<int>(ZVHttpType::SongInfo), 0};
    auto* sent = OnlineTransport::post(std::move(post), [self](const engine::HttpResponse& response) {
        if (MusicDownloadManager* manager = self.get())
            manager->onGetSongInfoCompleted(OnlineTransport::answerText(response), response.tag);
    });
    // Nothing was sent, so no callback will come; calling the completion here releases the key and
    // reports the failure.
    if (!sent) onGetSongInfoCompleted(std::string(kFailAnswer), tag);
}

// Null for a text without any pair and for a song id below 1, so callers can store whatever is
// returned.
state::SongInfoObject* MusicDownloadManager::songFromRecord(const std::string& text) {
    engine::Dictionary* fields = answer::pairsToDict(answer::splitWhole(text, kFieldSeparator));
    if (fields->count() == 0) return nullptr;
    state::SongInfoObject* song = state::SongInfoObject::create(fields);
    if (!song || song->getSongID() < 1) return nullptr;
    // The flag under 8 is inverted: when set, the song is not verified, and a record without it
    // counts as verified.
    song->setIsVerified(!platform::parseFlag(fields->valueForKey("8")));
    return song;
}

void MusicDownloadManager::onGetSongInfoCompleted(const std::string& answer, const std::string& tag) {
    const int songID = answer::toInt(tag);
    // Released first, so a listener told below may ask for the same song again.
    info_.finish(getSongInfoKey(songID));
    if (answer == kFailAnswer) return loadSongInfoFailed(songID, ZVSongError::InfoFailed);
    if (answer == kRefusedAnswer) return loadSongInfoFailed(songID, ZVSongError::NotAllowed);
    state::SongInfoObject* song = songFromRecord(answer);
    if (!song) return loadSongInfoFailed(songID, ZVSongError::InfoFailed);
    store().addSong(song);
    loadSongInfoFinished(song);
}

// Records that do not parse are skipped, and no listener is told of the songs added.
void MusicDownloadManager::createSongsInfo(const std::string& text) {
    for (const std::string& record : answer::splitWhole(text, kRecordSeparator))
        if (state::SongInfoObject* song = songFromRecord(record)) store().addSong(song);
}

void MusicDownloadManager::downloadSong(int songID) {
    const std::string key = getSongDownloadKey(songID);
    // One transfer per song: a repeated call is dropped, and the first one's result serves both
    // callers.
    if (downloads_.count(key)) return;
    state::SongInfoObject* known = getSongInfoObject(songID);
    // The record's own address wins; an unknown song or one with an empty address uses the music
    // address, the download path and the id.
    std::string url = known && !known->getSongURL().empty()
                          ? known->getSongURL()
                          : OnlineTransport::musicUrl() + std::string(platform::online::kSongDownloadPath) +
                                fmt::format("{}", songID);
    if (!isFetchableUrl(url)) return downloadSongFailed(songID, ZVSongError::DownloadFailed);
    engine::Weak<MusicDownloadManager> self(this);
    engine::HttpRequest* request =
        OnlineTransport::get(std::move(url), fmt::format("{}", songID), kDownloadTimeoutSeconds,
                             [self, songID](const engine::HttpResponse& response) {
                                 if (MusicDownloadManager* manager = self.get())
                                     manager->onDownloadCompleted(songID, response);
                             });
    if (!request) return downloadSongFailed(songID, ZVSongError::DownloadFailed);
    downloads_[key] = request;
}

void MusicDownloadManager::stopDownload(int songID) {
    const auto found = downloads_.find(getSongDownloadKey(songID));
    if (found == downloads_.end()) return;
    found->second->cancel();
    // The entry goes at once, so downloadSong may start the song anew before the cancelled
    // transfer reports.
    downloads_.erase(found);
}

// -1 when no transfer of the song is listed, which keeps it apart from a transfer still at 0.
int MusicDownloadManager::getDownloadProgress(int songID) const {
    const auto found = downloads_.find(getSongDownloadKey(songID));
    return found == downloads_.end() ? -1 : found->second->getProgress();
}

bool MusicDownloadManager::isRunningActionForSongID(int songID) const {
    return info_.isRunning(getSongInfoKey(songID)) || downloads_.count(getSongDownloadKey(songID)) != 0;
}

bool MusicDownloadManager::writeSongFile(int songID, const std::string& bytes) const {
    // Written beside the song and renamed over it only once whole, so a short
    // write never leaves a file that counts as downloaded.
    return platform::FileOperation::writeFileSafely(pathForSong(songID), bytes);
}

void MusicDownloadManager::onDownloadCompleted(int songID, const engine::HttpResponse& response) {
    // A cancelled transfer may end after a newer download of the same song
    // started; that one keeps its entry.
    const auto found = downloads_.find(getSongDownloadKey(songID));
    if (found != downloads_.end() && found->second.get() == response.request) downloads_.erase(found);
    if (!response.succeeded || response.statusCode != 200) {
        const bool cancelled = response.request && response.request->isCancelled();
        return downloadSongFailed(songID, cancelled ? ZVSongError::Cancelled : ZVSongError::DownloadFailed);
    }
    // An empty body fails even with status 200, as an empty file would count as downloaded.
    if (response.body.empty() || !writeSongFile(songID, response.body))
        return downloadSongFailed(songID, ZVSongError::DownloadFailed);
    state::SongInfoObject* song = getSongInfoObject(songID);
    if (song) {
        // Has to be set before the limit runs, which deletes the lowest priorities first; with its
        // old number the fresh file could go at once.
        song->setSongPriority(getSongPriority());
    } else {
        // A song without a record is still reported by its id.
        song = state::SongInfoObject::create(songID);
    }
    // Holds the song until the listeners have been told, since one of them may clear its record.
    engine::Ref<state::SongInfoObject> keep(song);
    if (!state::GameManager::sharedState()->getGameVariable(state::GameVariable::KeepDownloadedSongs))
        limitDownloadedSongs();
    downloadSongFinished(song);
}

// The file on disk decides, not the record, so a song can be known without being downloaded and
// the other way round.
bool MusicDownloadManager::isSongDownloaded(int songID) const {
    return platform::FileOperation::fileExists(pathForSong(songID));
}

std::string MusicDownloadManager::pathForSong(int songID) const {
    return store().pathForSong(songID);
}

// Removes just the file; the record stays known. A file that is already gone is passed over
// silently.
void MusicDownloadManager::deleteSong(int songID) {
    std::remove(pathForSong(songID).c_str());
}

void MusicDownloadManager::clearSong(int songID) {
    store().clearSong(songID);
}

engine::Array* MusicDownloadManager::getAllSongs() const {
    return store().getAllSongs();
}

engine::Array* MusicDownloadManager::getDownloadedSongs() const {
    engine::Array* downloaded = engine::Array::create();
    for (engine::Object* item : *getAllSongs())
        if (isSongDownloaded(static_cast<state::SongInfoObject*>(item)->getSongID()))
            downloaded->addObject(item);
    // Highest priority first; limitDownloadedSongs takes from the end and depends on this order.
    // Equal priorities keep the order of getAllSongs.
    std::stable_sort(downloaded->items().begin(), downloaded->items().end(),
                     [](const auto& a, const auto& b) {
                         return static_cast<state::SongInfoObject*>(a.get())->getSongPriority() >
                                static_cast<state::SongInfoObject*>(b.get())->getSongPriority();
                     });
    return downloaded;
}

void MusicDownloadManager::clearUnusedSongs() {
    const std::set<int> used = GameLevelManager::sharedState()->saved().getAllUsedSongIDs();
    for (engine::Object* item : *getAllSongs()) {
        const int id = static_cast<state::SongInfoObject*>(item)->getSongID();
        // A record goes only when the song has no file and is not among the used ids, so a
        // downloaded but unused song stays known.
        if (!isSongDownloaded(id) && !used.count(id)) clearSong(id);
    }
}

void MusicDownloadManager::limitDownloadedSongs() {
    engine::Array* downloaded = getDownloadedSongs();
    // Shortening the list is what ends the loop, even if a file could not be deleted. With a limit
    // of 3 and priorities 9, 7, 4 and 2, the song with 2 is deleted.
    while (downloaded->count() > kMaxDownloadedSongs) {
        deleteSong(static_cast<state::SongInfoObject*>(downloaded->lastObject())->getSongID());
        downloaded->removeLastObject();
    }
}

int MusicDownloadManager::getSongPriority() {
    return store().getSongPriority();
}

void MusicDownloadManager::incrementPriorityForSong(int songID) {
    store().incrementPriorityForSong(songID);
}

// Registering twice leaves one slot, so a listener hears an event once and one removal is enough.
void MusicDownloadManager::addMusicDownloadDelegate(MusicDownloadDelegate* listener) {
    for (const auto& slot : listeners_)
        if (slot.get() == listener) return;
    listeners_.emplace_back().set(listener);
}

void MusicDownloadManager::removeMusicDownloadDelegate(MusicDownloadDelegate* listener) {
    const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                    [listener](const auto& slot) { return slot.get() == listener; });
    if (found != listeners_.end()) listeners_.erase(found);
}

// Runs the call on each listener whose slot still holds one. A listener added during the round
// waits for the next event, because the loop walks the copy.
template <class Call>
void MusicDownloadManager::notify(Call call) {
    // A copy: a listener may remove itself while it is told.
    const auto listeners = listeners_;
    for (const auto& slot : listeners)
        if (MusicDownloadDelegate* listener = slot.get()) call(*listener);
}

void MusicDownloadManager::loadSongInfoFinished(state::SongInfoObject* song) {
    notify([song](MusicDownloadDelegate& d) { d.loadSongInfoFinished(song); });
}
void MusicDownloadManager::loadSongInfoFailed(int songID, ZVSongError error) {
    notify([=](MusicDownloadDelegate& d) { d.loadSongInfoFailed(songID, error); });
}
void MusicDownloadManager::downloadSongFinished(state::SongInfoObject* song) {
    notify([song](MusicDownloadDelegate& d) { d.downloadSongFinished(song); });
}
// Also reached from inside downloadSong, before it returns, when the address is refused or no
// request starts.
void MusicDownloadManager::downloadSongFailed(int songID, ZVSongError error) {
    notify([=](MusicDownloadDelegate& d) { d.downloadSongFailed(songID, error); });
}
void MusicDownloadManager::songStateChanged() {
    notify([](MusicDownloadDelegate& d) { d.songStateChanged(); });
}

}  // namespace online
