#pragma once
// The level's song as the play layer drives it: started at the time that
// player 1's x implies (plus the level's song offset), rewound at the level
// start, paused or stopped with the game. The audio behind it is a small
// interface so that tests can read what the song was told.

#include <memory>
#include <string>

namespace gameplay {

class MusicControl {
  public:
    virtual ~MusicControl() = default;
    virtual bool isPlaying() const = 0;
    virtual void play(const std::string& file, bool loop, bool startPaused) = 0;
    virtual void setTime(float seconds) = 0;
    virtual float getTime() const = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual void rewind() = 0;
    virtual void fadeIn(float seconds) = 0;
    virtual void fadeOut(float seconds) {}

    // The game's audio engine; tests install their own.
    static MusicControl& get();
    static void install(std::unique_ptr<MusicControl> control);
};

// What a start needs to know.
struct MusicStart {
    std::string file;
    float playerX = 0;
    float songTime = 0;  // of the player's x, without the offset
    float songOffset = 0;
    bool fadeIn = false;
    bool practice = false;
};

class PlayMusic {
  public:
    static constexpr float kFadeInSeconds = 2;
    static constexpr const char* kPracticeSong = "practiceLoop.mp3";

    // At the start of the game and at every reset once it has started.
    void startMusic(const MusicStart& start);
    // After a pause: the song goes back to the player's x.
    void resumeMusic(const MusicStart& start, bool deathPending);
    void pauseForMenu(bool practice);
    void stop() { MusicControl::get().stop(); }
    void startPractice();
};

}  // namespace gameplay
