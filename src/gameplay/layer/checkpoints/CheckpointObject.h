#pragma once
// A practice checkpoint: both players' records, the view, the mirror, the
// mode rules' state (dual mode and the portals that place the corridor) and
// the whole trigger-effect state as its text, with the marker object placed
// in the level.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "gameplay/layer/modes/LevelModes.h"
#include "gameplay/layer/sections/LevelObject.h"
#include "gameplay/player/PlayerObject.h"

namespace gameplay {

struct CheckpointObject {
    std::unique_ptr<LevelObject> marker;
    PlayerCheckpoint player1;
    std::optional<PlayerCheckpoint> player2;
    ModeState modes;  // its portals are owned by the level
    bool isFlipped = false;
    engine::Point cameraPos;
    int activeEnterEffect = 1;
    double timeStamp = 0;
    std::string colorManagerState;
};

// Oldest first.
using Checkpoints = std::vector<std::unique_ptr<CheckpointObject>>;

}  // namespace gameplay
