#pragma once
// The game's audio: one music channel (a level's song or the menu loop) with
// looping, pausing, seeking against the player's time offset, fades and an
// end notice; sound effects decoded once and kept by file name; and the beat
// meter whose pulse gameplay reads every frame. A thin front over the
// engine's mixer; the game manager's frame update drives it through `update`.

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"
#include "engine/nodes/Node.h"
#include "platform/audio/BeatMeter.h"
#include "platform/audio/MusicFade.h"

namespace platform {

class FMODAudioEngine : public engine::Node {
  public:
    // The two menu tracks: always streamed, whatever the memory setting says.
    static constexpr const char* kMenuMusic = "menuLoop.mp3";
    static constexpr const char* kPracticeMusic = "practiceLoop.mp3";
    // Milliseconds added to the player's time offset before a song's position.
    static constexpr int kBaseLeadMs = 120;

    static FMODAudioEngine* sharedEngine();
    // Drops the shared engine and its mixer (tests start from here).
    static void purgeSharedEngine();
    // Where the next set-up mixes to; the card by default, Manual in tests.
    static void setMixerOutput(engine::AudioOutput output);
    // The mixer's fade of starts, stops and pauses; 0 for tests that read
    // each sample of a file back as it is.
    static void setMixerFade(float seconds);

    ~FMODAudioEngine() override;
    bool init() override;

    // Creates the mixer at the rate the settings ask for; once.
    void setupAudioEngine();
    engine::AudioMixer* getMixer() const { return mixer_.get(); }

    // Once a frame: the mixer's work, then the meter, then the fade.
    void update(float dt) override;
    // Around background periods: resume or suspend the mixer.
    bool start();
    void stop();

    // --- music ---------------------------------------------------------------
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop, bool startPaused);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPlaying(const std::string& path) const;
    void rewindBackgroundMusic();
    // Song time in seconds: the channel position less the lead.
    void setBackgroundMusicTime(float seconds);
    float getBackgroundMusicTime() const;
    void fadeBackgroundMusic(bool fadeIn, float duration);
    bool isFading() const { return fade_.isActive(); }

    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);
    // The file whose sound is loaded as music; "" when none.
    const std::string& getLoadedMusicFile() const { return musicFile_; }
    engine::Sound* getMusicSound() const { return musicSound_.get(); }
    const engine::Channel& getMusicChannel() const { return musicChannel_; }

    // The player's time offset in milliseconds, and the lead it gives.
    int getTimeOffset() const { return timeOffset_; }
    void setTimeOffset(int milliseconds) { timeOffset_ = milliseconds; }
    int getLeadTimeMs() const;

    // Called when the music channel reports its song has ended (the song
    // manager passes it on to the screens that show song state).
    void setSongStateCallback(std::function<void()> callback) { songStateChanged_ = std::move(callback); }

    // --- meter ---------------------------------------------------------------
    void enableMetering();
    void disableMetering() { metering_ = false; }
    bool isMetering() const { return metering_; }
    float getPulse() const { return meter_.getPulse(); }
    const BeatMeter& getMeter() const { return meter_; }

    // --- effects -------------------------------------------------------------
    void preloadEffect(const std::string& path);
    // Plays the cached effect on a new channel at the effects volume; the
    // other arguments are accepted and have no effect. Returns 0.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    // Told the path of every effect that starts playing (the driver lists them).
    void setEffectListener(std::function<void(const std::string&)> listener) {
        effectStarted_ = std::move(listener);
    }
    // Only the most recent effect's channel is tracked.
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    bool isEffectCached(const std::string& path) const { return effects_.count(path) != 0; }

  private:
    // A sound of the game's package, streamed or decoded whole.
    engine::Ref<engine::Sound> openSound(const std::string& path, engine::SoundMode mode);
    void meterMusic();
    void advanceFade(float dt);

    engine::Ref<engine::AudioMixer> mixer_;
    std::unordered_map<std::string, engine::Ref<engine::Sound>> effects_;
    std::string musicFile_;
    engine::Ref<engine::Sound> musicSound_;
    engine::Channel musicChannel_;
    engine::Channel effectChannel_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int timeOffset_ = 0;
    bool metering_ = false;
    BeatMeter meter_;
    MusicFade fade_;
    std::function<void()> songStateChanged_;
    std::function<void(const std::string&)> effectStarted_;
};

}  // namespace platform
