#pragma once
// One row of the official songs list: the official song's index (-1 is the
// practice song, 0 .. 19 the levels' songs).

#include "engine/base/Object.h"

namespace online_screens {

class SongObject : public engine::Object {
  public:
    static SongObject* create(int audioTrack) { return engine::create<SongObject>(audioTrack); }
    bool init(int audioTrack) {
        audioTrack_ = audioTrack;
        return true;
    }
    int getAudioTrack() const { return audioTrack_; }

  private:
    int audioTrack_ = 0;
};

}  // namespace online_screens
