#pragma once
// A copy of a running level's simulation, by value: the players, every
// object's state, the trigger effects and the play layer's own run state.
// The play layer writes one (`PlayLayer::saveSnapshot`) and reads it back
// (`PlayLayer::restoreSnapshot`); a run restored from it and given the same
// input goes on exactly as it went from the moment it was taken. What only
// shows (particles, circles, the players' pictures, the objects' endless
// turns and bobs) comes back in a neutral state instead.
//
// A snapshot belongs to the layer that wrote it: it points at that layer's
// objects, which live as long as the level.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/actions/ReplayableActions.h"
#include "engine/base/Types.h"
#include "gameplay/effects/ZVEffectManager.h"
#include "gameplay/layer/camera/PlayCamera.h"
#include "gameplay/layer/corridor/Corridor.h"
#include "gameplay/layer/input/InputRecord.h"
#include "gameplay/layer/mirror/MirrorTransition.h"
#include "gameplay/layer/modes/LevelModes.h"
#include "gameplay/layer/music/AudioEffectsLayer.h"
#include "gameplay/layer/pictures/PlayerPictures.h"
#include "gameplay/layer/sections/SectionIndex.h"
#include "gameplay/player/motion/PlayerMotion.h"
#include "objects/core/ObjectFields.h"
#include "objects/kinds/EffectGameObject.h"
#include "state/levels/SpeedChange.h"

namespace gameplay {

class LevelObject;

// One of the layer's own delays (the restart after a death, the end sequence).
struct LayerTimer {
    float remaining;
    int tag;
    std::function<void()> fire;
};

// The players' flight into the end portal.
struct EndFlyIn {
    // Set when the flight into the end portal starts; cleared when it lands.
    bool active = false;
    float elapsed = 0;
    engine::Vec2 target;
    engine::Vec2 start[2];
    float startRotation[2] = {0, 0};
};

struct LevelSnapshot {
    // One placed object: its plain state and what of its node the rules read.
    struct Object {
        objects::ObjectPlacement placement;
        objects::ObjectBox box;
        objects::ObjectGroups groups;
        objects::ObjectActivation activation;
        engine::Vec2 position;
        float rotation = 0, scaleX = 1, scaleY = 1;
        uint8_t opacity = 255;
        bool visible = false;
        std::optional<objects::TriggerWork> work;  // a trigger's
    };
    struct Player {
        PlayerMotion motion;
        engine::Point realPlayerPos, lastP;
        int ghostType = 0;
    };
    // The culling pass's window and lists.
    struct Visibility {
        std::vector<LevelObject*> visible;
        int first = 0, last = -1;
        bool firstPass = true;
        float playerAudioScale = 0, objectAudioLevel = 0;
    };

    std::vector<Object> objects;  // in the layer's loading order
    Player player1, player2;
    ZVEffectManager::Snapshot effects;
    SectionIndex sections;
    Visibility visibility;
    std::vector<LevelObject*> pendingXTriggers;
    std::size_t nextXTrigger = 0;
    std::vector<objects::GameObject*> stateObjects;
    std::vector<LevelObject*> movedOutList;
    state::SpeedChanges passedSpeedChanges;
    std::map<int, objects::GameObject*> pickedItems;
    std::vector<LayerTimer> timers;
    // The eased moves the rules read: the camera's, the mirror's turn, the
    // ground strips' slides.
    std::vector<engine::ReplayableActions::Run> easedRuns;
    PlayerPictures::Snapshot pictures;
    // The ground strips as they stand: dual mode keeps the players within them.
    struct Strip {
        engine::Vec2 position;
        bool visible = false;
    };
    Strip floor, ceiling;
    std::optional<AudioEffectsLayer::Snapshot> audio;  // the official songs' beats

    PlayCamera camera;
    Corridor corridor;
    InputRecord input;
    MirrorTransition mirror;
    EndFlyIn flyIn;
    float shakeTime = 0, shakeStrength = 0;
    bool shakeDiscrete = false;
    engine::Vec2 shakeOffset;
    bool resetFlipObjects = false;
    ModeState modes;
    engine::Point startPos;
    float pendingSpeed = 0;
    double clkTimer = 0, playTime = 0;
    int attempts = 0, jumps = 0, lastRunPercent = 0, activeEnterEffect = 1, ballFrameIndex = 1;
    bool isFlipped = false;
    bool resetTriggered = false, resetQueued = false, endTriggered = false, levelCompleted = false;
    bool showingEndLayer = false, isResetting = false, cleanReset = false;
    bool didJump = false, didAwardStars = false, hintShown = false;
    std::vector<int> changedChannels;
};

}  // namespace gameplay
