/*
 * Keeps the known songs under their id as decimal text, together with a counter that orders them
 * by use. Loading adds songs that are not held yet and leaves the held ones as they are. The song
 * file paths are worked out from the id and one game option on each call and are not stored.
 */
#include "state/online/SongStore.h"

#include <fmt/format.h>

#include "platform/document/DS_Dictionary.h"
#include "platform/files/FileOperation.h"
#include "state/manager/GameManager.h"
#include "state/manager/GameVariable.h"
#include "state/online/SongInfoObject.h"

namespace state {

namespace {
constexpr const char* kSongsKey = "MDLM_001";
constexpr const char* kPriorityKey = "MDLM_002";
constexpr const char* kAlternateFolder = "Resources\\";

}  // namespace

bool SongStore::init() {
    // Brings up the game manager first, so that its load cannot come after changes made through
    // this store.
    GameManager::sharedState();
    return true;
}

void SongStore::firstSetup() {
    // Songs added before the setup are kept, while the counter starts again from zero.
    if (!songs_) songs_ = engine::Dictionary::create();
    priority_ = 0;
}

void SongStore::encodeDataTo(platform::DS_Dictionary& document) {
    // Expects firstSetup, dataLoaded or addSong to have run, since songs_ is null until then.
    document.setDictForKey(kSongsKey, songs_.get());
    document.setIntegerForKey(kPriorityKey, priority_);
}

void SongStore::dataLoaded(platform::DS_Dictionary& document) {
    engine::Dictionary* loaded = document.getDictForKey(kSongsKey);
    if (!songs_) {
        songs_ = engine::Dictionary::create();
        for (const auto* entry : loaded->entries())
            if (dynamic_cast<SongInfoObject*>(entry->value.get()))
                songs_->setObject(entry->value.get(), entry->strKey());
    } else {
        for (const auto* entry : loaded->entries()) {
            if (!dynamic_cast<SongInfoObject*>(entry->value.get())) continue;
            // On a repeated load the record in memory wins over the loaded one with the same id.
            if (!songs_->objectForKey(entry->strKey()))
                songs_->setObject(entry->value.get(), entry->strKey());
        }
    }
    // The higher counter stays: 12 in memory and 9 in the document give 12, so the order does not
    // fall back behind priorities already given out.
    priority_ = std::max(priority_, document.getIntegerForKey(kPriorityKey));
}

SongInfoObject* SongStore::getSongInfoObject(int songID) const {
    return songs_ ? songs_->get<SongInfoObject>(fmt::format("{}", songID)) : nullptr;
}

void SongStore::addSong(SongInfoObject* song) {
    if (!song) return;
    if (!songs_) songs_ = engine::Dictionary::create();
    songs_->setObject(song, fmt::format("{}", song->getSongID()));
}

void SongStore::clearSong(int songID) {
    if (songs_) songs_->removeObjectForKey(fmt::format("{}", songID));
}

engine::Array* SongStore::getAllSongs() const {
    engine::Array* all = engine::Array::create();
    if (songs_)
        for (const auto* entry : songs_->entries()) all->addObject(entry->value.get());
    return all;
}

void SongStore::incrementPriorityForSong(int songID) {
    // The counter is asked only when the song is known, so an unknown id changes nothing.
    if (SongInfoObject* song = getSongInfoObject(songID)) song->setSongPriority(getSongPriority());
}

std::string SongStore::pathForSong(int songID) const {
    std::string folder = platform::FileOperation::getFilePath();
    // Song 12 gives "12.mp3" directly under the file path, or "Resources\12.mp3" there with the
    // option on. Nothing here checks that the file exists.
    if (GameManager::sharedState()->getGameVariable(GameVariable::SongsInResourcesFolder))
        folder += kAlternateFolder;
    return folder + fmt::format("{}.mp3", songID);
}

}  // namespace state
