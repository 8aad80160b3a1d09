/*
 * Plays one music track and short effects through a mixer that does not exist until
 * `setupAudioEngine` has run; before that, opening a sound gives null and nothing plays. Each
 * frame's `update` runs the mixer first, then feeds the music channel's peak to the beat meter,
 * then moves the fade. Loading and starting music are separate steps, and `musicFile_` names a
 * track only when its sound opened. Song time and channel position differ by the lead, which both
 * the seek and the read-back apply.
 */
#include "platform/audio/FMODAudioEngine.h"

#include "platform/audio/GameVariables.h"
#include "platform/audio/ResourceLookup.h"

namespace platform {

namespace {

// The player's settings this engine reads.
constexpr const char* kKeepSongsInMemory = "0019";
constexpr const char* kHighSampleRate = "0022";

// A time offset this far below zero (or further) swallows the whole lead.
constexpr int kNoLeadOffset = -119;
constexpr float kMsPerSecond = 1000.0f;

// Kept outside the engine, like the fade length below, so it can be set before an engine exists
// and outlasts a purge; only `setupAudioEngine` reads it.
engine::AudioOutput& mixerOutput() {
    static engine::AudioOutput output = engine::AudioOutput::Device;
    return output;
}

float& mixerFadeSeconds() {
    static float seconds = engine::Voice::kFadeSeconds;
    return seconds;
}

engine::Ref<FMODAudioEngine>& sharedInstance() {
    static engine::Ref<FMODAudioEngine> instance;
    return instance;
}

bool isMenuTrack(const std::string& path) {
    return path == FMODAudioEngine::kMenuMusic || path == FMODAudioEngine::kPracticeMusic;
}

}  // namespace

FMODAudioEngine* FMODAudioEngine::sharedEngine() {
    engine::Ref<FMODAudioEngine>& instance = sharedInstance();
    if (!instance) instance = engine::create<FMODAudioEngine>();
    return instance.get();
}

void FMODAudioEngine::purgeSharedEngine() {
    sharedInstance().reset();
}

void FMODAudioEngine::setMixerOutput(engine::AudioOutput output) {
    mixerOutput() = output;
}

void FMODAudioEngine::setMixerFade(float seconds) {
    mixerFadeSeconds() = seconds;
}

FMODAudioEngine::~FMODAudioEngine() {
    // Channels first, so no end notice reaches a half-destroyed engine.
    if (mixer_) mixer_->stopAll();
}

bool FMODAudioEngine::init() {
    return engine::Node::init();
}

// An engine keeps the first mixer it gets, so a later change of the rate setting, output or fade
// length counts only for a new engine after a purge.
void FMODAudioEngine::setupAudioEngine() {
    if (mixer_) return;
    effects_.clear();
    engine::AudioMixerConfig config;
    config.sampleRate = readGameVariable(kHighSampleRate) ? engine::kMixRateHigh : engine::kMixRateLow;
    config.output = mixerOutput();
    config.fadeSeconds = mixerFadeSeconds();
    mixer_ = engine::create<engine::AudioMixer>(config);
}

engine::Ref<engine::Sound> FMODAudioEngine::openSound(const std::string& path, engine::SoundMode mode) {
    if (!mixer_) return nullptr;
    // A missing file is still handed on by its own name, so that the mixer
    // records it among the missing resources.
    std::string file = resourceFilePath(path);
    return mixer_->openSound(file.empty() ? path : file, mode);
}

void FMODAudioEngine::update(float dt) {
    if (mixer_) mixer_->update(dt);
    if (metering_) meterMusic();
    advanceFade(dt);
}

void FMODAudioEngine::meterMusic() {
    meter_.update(musicChannel_.readPeak(), musicVolume_);
}

void FMODAudioEngine::advanceFade(float dt) {
    // A fade stays active but does not move while the channel is stopped or paused or the music
    // volume is 0; it goes on from the channel's volume afterwards.
    if (!fade_.isActive() || !musicChannel_.isPlaying() || !(musicVolume_ > 0) || musicChannel_.isPaused())
        return;
    // The channel's own volume is the fade's only record of progress. With music volume 0.5, a 2 s
    // fade and a 0.1 s frame, the step is 0.5 * 0.1 / 2 = 0.025.
    musicChannel_.setVolume(fade_.advance(musicChannel_.getVolume(), musicVolume_, dt));
}

bool FMODAudioEngine::start() {
    if (!mixer_) return false;
    bool resumed = mixer_->resume();
    mixer_->update(0);
    resumeSchedulerAndActions();
    return resumed;
}

void FMODAudioEngine::stop() {
    if (!mixer_) return;
    mixer_->suspend();
    mixer_->update(0);
    pauseSchedulerAndActions();
}

// Music

int FMODAudioEngine::getLeadTimeMs() const {
    // An offset of 0 gives a lead of 120 ms, -119 still gives 1, and -120 or lower gives 0, so the
    // lead is not negative.
    return timeOffset_ < kNoLeadOffset ? 0 : timeOffset_ + kBaseLeadMs;
}

void FMODAudioEngine::preloadBackgroundMusic(const std::string& path) {
    // A track that failed to open left `musicFile_` empty, so asking for it again tries the file
    // again.
    if (path == musicFile_) return;
    // The old channel is stopped and dropped before its sound is released, and the name is cleared
    // so that a failed open does not leave the old track listed as loaded.
    musicChannel_.stop();
    musicChannel_ = {};
    musicSound_ = nullptr;
    musicFile_.clear();
    bool wholeFile = readGameVariable(kKeepSongsInMemory) && !isMenuTrack(path);
    musicSound_ = openSound(path, wholeFile ? engine::SoundMode::InMemory : engine::SoundMode::Streamed);
    if (musicSound_) musicFile_ = path;
}

void FMODAudioEngine::playBackgroundMusic(const std::string& path, bool loop, bool startPaused) {
    if (path.empty()) return;
    fade_.cancel();
    preloadBackgroundMusic(path);
    // At volume 0 the track is loaded but no channel starts, so raising the volume later is not
    // enough: it takes another play call.
    if (!(musicVolume_ > 0)) return;
    // Also covers an engine without a mixer: nothing could be opened, so the names differ and
    // `mixer_` is not dereferenced below.
    if (musicFile_ != path) return;
    // The preload stopped any other track, so this is the same one. It carries on from where it
    // is, and `loop` is not applied to it.
    if (musicChannel_.isPlaying()) {
        if (musicChannel_.isPaused() && !startPaused) musicChannel_.setPaused(false);
        return;
    }
    musicChannel_ =
        mixer_->play(musicSound_.get(), {.loop = loop, .paused = startPaused, .volume = musicVolume_});
    if (!musicChannel_.isPlaying()) return;
    // A new channel starts at the lead, 120 ms into the file with no offset, rather than at the
    // first sample.
    rewindBackgroundMusic();
    musicChannel_.readPeak();
    // The notice comes from the mixer's update, which runs inside ours; the
    // engine stays alive while it runs.
    musicChannel_.setEndCallback([this] {
        // Looked up when the song ends, so a callback set or replaced after the start is the one
        // that runs.
        if (songStateChanged_) songStateChanged_();
    });
}

// The sound and `musicFile_` stay whatever the argument, so playing the same path again needs no
// reload.
void FMODAudioEngine::stopBackgroundMusic(bool) {
    musicChannel_.stop();
    musicChannel_ = {};
    fade_.cancel();
}

void FMODAudioEngine::pauseBackgroundMusic() {
    musicChannel_.setPaused(true);
}

void FMODAudioEngine::resumeBackgroundMusic() {
    musicChannel_.setPaused(false);
}

bool FMODAudioEngine::isBackgroundMusicPlaying() const {
    return musicChannel_.isPlaying();
}

bool FMODAudioEngine::isBackgroundMusicPlaying(const std::string& path) const {
    return isBackgroundMusicPlaying() && path == musicFile_;
}

void FMODAudioEngine::rewindBackgroundMusic() {
    setBackgroundMusicTime(0);
    fade_.cancel();
}

void FMODAudioEngine::setBackgroundMusicTime(float seconds) {
    // With a lead of 120 ms, 2.5 s seeks to 2620 ms; `getBackgroundMusicTime` takes the lead off
    // again.
    float ms = static_cast<float>(getLeadTimeMs()) + seconds * kMsPerSecond;
    // A time before the song's start is its start: a negative value has no
    // unsigned position.
    musicChannel_.setPosition(ms > 0 ? static_cast<uint32_t>(ms) : 0u);
}

float FMODAudioEngine::getBackgroundMusicTime() const {
    // Widened to a signed type because song time can be negative: position 0 with a lead of 120 ms
    // reads as -0.12 s.
    auto position = static_cast<int64_t>(musicChannel_.getPosition());
    return static_cast<float>(position - getLeadTimeMs()) / kMsPerSecond;
}

void FMODAudioEngine::fadeBackgroundMusic(bool fadeIn, float duration) {
    // A fade in starts from silence, a fade out from whatever volume the channel has now.
    if (fadeIn) musicChannel_.setVolume(0);
    fade_.start(fadeIn, duration);
}

void FMODAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    // Does not cancel a running fade, which continues from this volume.
    musicChannel_.setVolume(volume);
}

// Meter

void FMODAudioEngine::enableMetering() {
    metering_ = true;
    meter_.reset();
}

// Effects

void FMODAudioEngine::preloadEffect(const std::string& path) {
    if (effects_.count(path)) return;
    // Only a sound that opened is cached, so a failed path is tried again at the next play.
    if (engine::Ref<engine::Sound> sound = openSound(path, engine::SoundMode::InMemory))
        effects_.emplace(path, sound);
}

unsigned FMODAudioEngine::playEffect(const std::string& path, bool, float, float, float) {
    // At volume 0 the effect is neither loaded nor reported to the listener.
    if (!(effectsVolume_ > 0) || !mixer_) return 0;
    preloadEffect(path);
    auto found = effects_.find(path);
    if (found == effects_.end()) return 0;
    effectChannel_ = mixer_->play(found->second.get(), {.volume = effectsVolume_});
    if (effectStarted_) effectStarted_(path);
    return 0;
}

void FMODAudioEngine::pauseAllEffects() {
    effectChannel_.setPaused(true);
}

void FMODAudioEngine::resumeAllEffects() {
    effectChannel_.setPaused(false);
}

void FMODAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    effectChannel_.setVolume(volume);
}

}  // namespace platform
