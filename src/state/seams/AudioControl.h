#pragma once
// What the game manager needs of the audio engine and the sound manager:
// volumes, the music time offset, the per-frame update and menu music.

#include <string>

namespace state {

class AudioControl {
  public:
    virtual ~AudioControl() = default;
    virtual float getMusicVolume() const = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual int getTimeOffset() const = 0;
    virtual void setTimeOffset(int offset) = 0;
    virtual void update(float dt) = 0;

    virtual bool isMusicPlaying() const = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual std::string activeMusic() const = 0;
    // Plays the file looped as background music and fades it in.
    virtual void playMenuMusic(const std::string& file) = 0;
    // Seconds into the running song.
    virtual void setMusicTime(float seconds) = 0;
};

}  // namespace state
