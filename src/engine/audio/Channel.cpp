/*
 * Carries each call on a handle to the voice it names. Calls that touch one field, and the peak
 * reading, go through withVoice, which locks the mixer and looks the voice up by slot and
 * generation. Stopping, looping, seeking and the end callback go to AudioMixer methods with the
 * same pair. No voice pointer is kept between calls.
 */
#include "engine/audio/Channel.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

Channel::Channel(AudioMixer* mixer, int slot, uint32_t generation)
    : mixer_(mixer), slot_(slot), generation_(generation) {}

AudioMixer* Channel::mixer() const {
    return static_cast<AudioMixer*>(mixer_.get());
}

// The mutex is not recursive and stays held while `f` runs, so `f` must not call the mixer or a
// channel. Results should be copies, not references into the voice.
template <class R, class F>
R Channel::withVoice(R fallback, F f) const {
    AudioMixer* m = mixer();
    if (!m) return fallback;
    std::lock_guard lock(m->mutex_);
    Voice* v = m->findVoice(slot_, generation_);
    return v ? f(*v) : fallback;
}

bool Channel::isPlaying() const {
    return withVoice(false, [](Voice& v) { return v.state == Voice::State::Playing; });
}

bool Channel::isPaused() const {
    return withVoice(false, [](Voice& v) { return v.paused; });
}

// Leaves the voice's state alone, so isPlaying stays true through a pause.
void Channel::setPaused(bool paused) {
    withVoice(false, [&](Voice& v) {
        v.paused = paused;
        return true;
    });
}

void Channel::stop() {
    if (AudioMixer* m = mixer()) m->stopVoice(slot_, generation_);
}

void Channel::setVolume(float volume) {
    withVoice(false, [&](Voice& v) {
        v.volume = volume;
        return true;
    });
}

float Channel::getVolume() const {
    return withVoice(0.0f, [](Voice& v) { return v.volume; });
}

void Channel::setLoop(bool loop) {
    if (AudioMixer* m = mixer()) m->setVoiceLoop(slot_, generation_, loop);
}

bool Channel::getLoop() const {
    return withVoice(false, [](Voice& v) { return v.loop; });
}

bool Channel::setPosition(uint32_t milliseconds) {
    AudioMixer* m = mixer();
    return m && m->setVoicePosition(slot_, generation_, m->msToFrames(milliseconds));
}

// Both conversions truncate: at 44100, 1 ms becomes frame 44, which reads back as 0 ms.
uint32_t Channel::getPosition() const {
    AudioMixer* m = mixer();
    return m ? m->framesToMs(getPositionFrames()) : 0;
}

bool Channel::setPositionFrames(int64_t frame) {
    AudioMixer* m = mixer();
    return m && m->setVoicePosition(slot_, generation_, frame);
}

int64_t Channel::getPositionFrames() const {
    return withVoice(int64_t{0}, [](Voice& v) { return v.position; });
}

PeakReading Channel::readPeak() {
    return withVoice(PeakReading{}, [](Voice& v) {
        PeakReading reading;
        reading.channels = v.channels;
        reading.peak[0] = v.peak[0];
        reading.peak[1] = v.channels > 1 ? v.peak[1] : 0.0f;
        // Cleared under the same lock as the read, so no peak falls between two readings.
        v.peak[0] = v.peak[1] = 0;
        return reading;
    });
}

void Channel::setEndCallback(std::function<void()> onEnd) {
    if (AudioMixer* m = mixer()) m->setVoiceEndCallback(slot_, generation_, std::move(onEnd));
}

}  // namespace engine
