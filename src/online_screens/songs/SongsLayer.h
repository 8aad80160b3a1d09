#pragma once
// The official soundtracks: a drop-down list of the official songs, each row
// with a button to the song's credits.

#include "ui/overlays/ZVDropDownLayer.h"

namespace online_screens {

class SongsLayer : public ui::ZVDropDownLayer {
  public:
    static constexpr int kFirstTrack = 0, kLastTrack = 19, kPracticeTrack = -1;

    static SongsLayer* create();
    void customSetup() override;
};

}  // namespace online_screens
