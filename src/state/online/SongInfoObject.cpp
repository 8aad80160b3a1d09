/*
 * Builds song records from plain values, a bare id, a service record or a saved document, and
 * writes them back under short numeric keys. Each new record passes through the first create,
 * which settles its priority. The keys in encodeWithCoder and createWithCoder must stay in step,
 * since saved files depend on them.
 */
#include "state/online/SongInfoObject.h"

#include "platform/codec/UrlDecode.h"
#include "platform/document/DS_Dictionary.h"
#include "platform/document/ObjectDecoder.h"
#include "platform/text/NumberText.h"
#include "state/levels/QuickSave.h"
#include "state/online/SongStore.h"

namespace state {

namespace {
constexpr int kNextPriority = -1;
}

SongInfoObject* SongInfoObject::create(int songID, const std::string& songName, const std::string& artistName,
                                       int artistID, float size, const std::string& songYT,
                                       const std::string& artistYT, const std::string& songURL,
                                       int priority) {
    auto* song = engine::create<SongInfoObject>();
    song->songID_ = songID;
    song->songName_ = songName;
    song->artistName_ = artistName;
    song->artistID_ = artistID;
    song->fileSize_ = size;
    song->songYT_ = songYT;
    song->artistYT_ = artistYT;
    song->songURL_ = songURL;
    // Only -1 asks the store's counter. A saved priority passes through unchanged, so loading a
    // song does not move it in the use order.
    song->songPriority_ = priority == kNextPriority ? SongStore::sharedState()->getSongPriority() : priority;
    return song;
}

SongInfoObject* SongInfoObject::create(int songID) {
    // A known song is returned as the shared object. A placeholder is not added to the store, so
    // repeated calls for an unknown id make separate objects until addSong is called.
    if (SongInfoObject* known = SongStore::sharedState()->getSongInfoObject(songID)) return known;
    SongInfoObject* song = create(songID, "Unknown", "", 0, 0.0f, "", "", "", kNextPriority);
    song->isUnloaded_ = true;
    return song;
}

SongInfoObject* SongInfoObject::create(const engine::Dictionary* record) {
    if (!record) return nullptr;
    auto text = [&](const char* key) { return record->valueForKey(key); };
    // The service sends the link under "10" percent-encoded, so it is decoded once here.
    // createWithCoder must not decode it again: "%253A" becomes "%3A" here, and a second pass
    // would turn that into ":".
    return create(static_cast<int>(platform::parseLong(text("1"))), text("2"), text("4"),
                  static_cast<int>(platform::parseLong(text("3"))),
                  static_cast<float>(platform::parseDouble(text("5"))), text("6"), text("7"),
                  platform::urlDecode(text("10")), kNextPriority);
}

SongInfoObject* SongInfoObject::createWithCoder(platform::DS_Dictionary& doc) {
    return create(doc.getIntegerForKey("1"), doc.getStringForKey("2"), doc.getStringForKey("4"),
                  doc.getIntegerForKey("3"), doc.getFloatForKey("5"), doc.getStringForKey("6"),
                  doc.getStringForKey("7"), doc.getStringForKey("10"), doc.getIntegerForKey("9"));
}

void SongInfoObject::encodeWithCoder(engine::Coder& coder) {
    // The cast is unchecked, so the coder passed in has to be a DS_Dictionary.
    auto& doc = static_cast<platform::DS_Dictionary&>(coder);
    doc.setIntegerForKey(platform::DS_Dictionary::kClassCodeKey,
                         static_cast<int>(platform::ClassCode::SongRecord));
    doc.setIntegerForKey("1", songID_);
    doc.setStringForKey("2", songName_);
    doc.setStringForKey("4", artistName_);
    doc.setIntegerForKey("3", artistID_);
    if (fileSize_ != 0) doc.setFloatForKey("5", fileSize_);
    // With quick save on, the three links are left out, and a record read back from such a save
    // lacks them.
    if (!QuickSave::isOn()) {
        doc.setStringForKey("6", songYT_);
        doc.setStringForKey("7", artistYT_);
        doc.setStringForKey("10", songURL_);
    }
    doc.setIntegerForKey("9", songPriority_);
}

}  // namespace state
