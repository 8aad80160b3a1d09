#pragma once
// The game's object decoder: rebuilds level records (class code 4) and song
// records (class code 6) when a saved document is read.

#include "platform/document/ObjectDecoder.h"

namespace state {

class ZVObjectDecoder : public platform::ObjectDecoderDelegate {
  public:
    static ZVObjectDecoder* sharedDecoder();
    engine::Object* getDecodedObject(int classCode, platform::DS_Dictionary& document) override;
};

// Makes the game's decoder the one documents use.
void installObjectDecoder();

}  // namespace state
