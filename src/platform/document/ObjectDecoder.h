#pragma once
// Turns the class code stored under "kCEK" in a saved document back into the
// record that wrote it. The game installs one delegate that knows its records.

#include "engine/base/Object.h"

namespace platform {

class DS_Dictionary;

// Class codes that self-encoding records write under "kCEK".
enum class ClassCode : int {
    LevelRecord = 4,
    EngineObject = 5,  // the base object: never rebuilt
    SongRecord = 6,
};

class ObjectDecoderDelegate {
  public:
    virtual ~ObjectDecoderDelegate() = default;
    // Builds the object from the document's open dictionary; null when the code is unknown.
    virtual engine::Object* getDecodedObject(int classCode, DS_Dictionary& document) { return nullptr; }
};

class ObjectDecoder {
  public:
    static ObjectDecoder* sharedDecoder();

    // The delegate is a single instance that lives as long as the program, so
    // a plain pointer is enough; tests set it back to null.
    ObjectDecoderDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ObjectDecoderDelegate* delegate) { delegate_ = delegate; }

    engine::Object* getDecodedObject(int classCode, DS_Dictionary& document);

  private:
    ObjectDecoderDelegate* delegate_ = nullptr;
};

}  // namespace platform
