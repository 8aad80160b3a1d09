/*
 * Decides where the level's song starts, resumes or stops, and sends those orders to a replaceable
 * MusicControl. PlayMusic holds no state of its own: each call fetches the current control and
 * works from the MusicStart it is given. Until another control is installed, EngineMusic passes
 * the orders on to the game's audio singletons.
 */
#include "gameplay/layer/music/PlayMusic.h"

#include "platform/audio/FMODAudioEngine.h"
#include "platform/audio/GameSoundManager.h"

namespace gameplay {

namespace {

// Starting and stopping go through the sound manager; the other calls go straight to the audio
// engine.
class EngineMusic : public MusicControl {
  public:
    static platform::FMODAudioEngine* audio() { return platform::FMODAudioEngine::sharedEngine(); }
    bool isPlaying() const override { return audio()->isBackgroundMusicPlaying(); }
    void play(const std::string& file, bool loop, bool startPaused) override {
        platform::GameSoundManager::sharedManager()->playBackgroundMusic(file, loop, startPaused);
    }
    void setTime(float seconds) override { audio()->setBackgroundMusicTime(seconds); }
    float getTime() const override { return audio()->getBackgroundMusicTime(); }
    void pause() override { audio()->pauseBackgroundMusic(); }
    void resume() override { audio()->resumeBackgroundMusic(); }
    void stop() override { platform::GameSoundManager::sharedManager()->stopBackgroundMusic(); }
    void rewind() override { audio()->rewindBackgroundMusic(); }
    void fadeIn(float seconds) override { audio()->fadeBackgroundMusic(true, seconds); }
    void fadeOut(float seconds) override { audio()->fadeBackgroundMusic(false, seconds); }
};

std::unique_ptr<MusicControl>& installed() {
    // Built on first use, so get works without any setup call.
    static std::unique_ptr<MusicControl> control = std::make_unique<EngineMusic>();
    return control;
}

}  // namespace

MusicControl& MusicControl::get() {
    return *installed();
}

void MusicControl::install(std::unique_ptr<MusicControl> control) {
    // Passing null brings the engine control back. The previous control is destroyed here, so a
    // reference obtained from get must not be kept across an install.
    installed() = control ? std::move(control) : std::make_unique<EngineMusic>();
}

void PlayMusic::startMusic(const MusicStart& s) {
    MusicControl& m = MusicControl::get();
    if (s.practice) {
        m.resume();
        return;
    }
    if (s.playerX > 0) {
        // A start position or a checkpoint: the song joins at the player's x.
        if (!m.isPlaying()) m.play(s.file, false, true);
        // With a song time of 12.5 and an offset of 3, the song joins at 15.5 seconds. The time is
        // set before resume, so a song just started paused is not heard from its beginning.
        m.setTime(s.songTime + s.songOffset);
        m.resume();
        return;
    }
    if (s.fadeIn) m.pause();
    if (m.isPlaying()) {
        m.rewind();
        // Rewinding already covers an offset of zero, so only a positive one needs a seek.
        if (s.songOffset > 0) m.setTime(s.songOffset);
        if (!s.fadeIn) m.resume();
    } else {
        m.play(s.file, false, s.fadeIn);
        if (s.songOffset > 0) m.setTime(s.songOffset);
    }
    if (s.fadeIn) {
        // The fade is set up while the song is still held, and only then is it let go.
        m.fadeIn(kFadeInSeconds);
        m.resume();
    }
}

void PlayMusic::resumeMusic(const MusicStart& s, bool deathPending) {
    MusicControl& m = MusicControl::get();
    // In practice, with a death pending, or at the level start, the music goes on without a seek.
    if (s.practice || deathPending || !(s.playerX > 0)) {
        m.resume();
        return;
    }
    if (!m.isPlaying()) m.play(s.file, false, true);
    m.setTime(s.songTime + s.songOffset);
    m.resume();
}

void PlayMusic::pauseForMenu(bool practice) {
    if (practice)
        MusicControl::get().pause();
    else
        MusicControl::get().stop();
}

void PlayMusic::startPractice() {
    MusicControl& m = MusicControl::get();
    m.pause();
    m.play(kPracticeSong, true, false);
}

}  // namespace gameplay
