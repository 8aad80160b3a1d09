/*
 * Turns the class code of a saved object into a new level or song record by passing the document
 * to that type's createWithCoder; other codes give null. installObjectDecoder has to run before
 * documents holding such records are read.
 */
#include "state/levels/ZVObjectDecoder.h"

#include "state/levels/ZVGameLevel.h"
#include "state/online/SongInfoObject.h"

namespace state {

ZVObjectDecoder* ZVObjectDecoder::sharedDecoder() {
    static ZVObjectDecoder decoder;
    return &decoder;
}

engine::Object* ZVObjectDecoder::getDecodedObject(int classCode, platform::DS_Dictionary& document) {
    switch (static_cast<platform::ClassCode>(classCode)) {
        case platform::ClassCode::LevelRecord:
            return ZVGameLevel::createWithCoder(document);
        case platform::ClassCode::SongRecord:
            return SongInfoObject::createWithCoder(document);
        default:
            return nullptr;
    }
}

void installObjectDecoder() {
    platform::ObjectDecoder::sharedDecoder()->setDelegate(ZVObjectDecoder::sharedDecoder());
}

}  // namespace state
