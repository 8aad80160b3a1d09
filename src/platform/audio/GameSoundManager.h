#pragma once
// The entry through which screens and gameplay start music and effects. It
// sets the audio engine up once, preloads the menu music and the most
// frequent effects, remembers which music file is active (so that a track
// that already plays is not restarted) and switches the beat meter.

#include <string>

#include "engine/nodes/Node.h"

namespace platform {

class GameSoundManager : public engine::Node {
  public:
    // The state once `setup` has run.
    static constexpr int kStateReady = 4;

    static GameSoundManager* sharedManager();
    // Drops the shared manager and forgets that set-up ran (tests).
    static void purgeSharedManager();

    bool init() override;

    // Once per process: sets the audio engine up and preloads the menu
    // music and the frequent effects.
    void preload();
    // Once per process: full volumes, state ready. The saved volumes are
    // applied afterwards by the game manager.
    void setup();

    void playBackgroundMusic(const std::string& path, bool loop, bool startPaused);
    void stopBackgroundMusic();
    // Speed, pan and volume are accepted and have no effect.
    void playEffect(const std::string& path, float speed = 1, float pan = 0, float volume = 1);

    void enableMetering();
    void disableMetering();
    float getMeteringValue() const;

    virtual int getState() const { return state_; }
    virtual const std::string& getActiveBGMusic() const { return activeMusic_; }

  private:
    std::string activeMusic_;
    int state_ = 0;
};

}  // namespace platform
