#pragma once
// Starting a level from a page: the music stops and the start sound plays,
// one frame later the level's song is loaded paused, and one frame after
// that the play scene replaces the page with the page's last-scene value,
// so leaving the level comes back here. The steps run on the page's own
// scheduler, so a page that is gone starts nothing.

#include "engine/nodes/Node.h"

namespace state {
class ZVGameLevel;
}

namespace online_screens {

// The two-frame start on `page`'s scheduler.
void launchLevel(engine::Node* page, state::ZVGameLevel* level);
// The last step alone: the play scene under a fade (true when it replaced).
bool openPlayScene(state::ZVGameLevel* level);

}  // namespace online_screens
