#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/MissingResources.h"

namespace engine {

namespace {

// Frames mixed per step of the silent clock, and decoded per step of a
// stream or of an in-memory load.
constexpr int64_t kSilentChunkFrames = 1024;
constexpr int64_t kDecodeChunkFrames = 4096;
constexpr int kOutputChannels = 2;
constexpr int kMinStreamBufferMs = 50;

}  // namespace

AudioMixer::~AudioMixer() {
    // The card's thread must stop before the voices it reads go away.
    device_.close();
}

bool AudioMixer::init(const AudioMixerConfig& config) {
    if (config.sampleRate <= 0 || config.channels <= 0) return false;
    rate_ = config.sampleRate;
    limiter_ = MixLimiter(rate_);
    fadeStep_ = Voice::fadeStepFor(rate_, config.fadeSeconds);
    streamFrames_ = static_cast<int64_t>(std::max(config.streamBufferMs, kMinStreamBufferMs)) * rate_ / 1000;
    voices_.assign(static_cast<std::size_t>(config.channels), Voice{});
    owners_.assign(static_cast<std::size_t>(config.channels), VoiceOwner{});
    silentScratch_.assign(static_cast<std::size_t>(kSilentChunkFrames * kOutputChannels), 0.0f);
    decodeScratch_.assign(static_cast<std::size_t>(kDecodeChunkFrames * kOutputChannels), 0.0f);
    output_ = config.output;
    if (output_ == AudioOutput::Device) {
        if (device_.open(rate_, &AudioMixer::renderCallback, this)) {
            device_.setPaused(false);
        } else {
            output_ = AudioOutput::Silent;
        }
    }
    return true;
}

void AudioMixer::renderCallback(void* self, float* out, int frames) {
    static_cast<AudioMixer*>(self)->renderFrames(out, frames);
}

void AudioMixer::renderFrames(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.0f);
    std::lock_guard lock(mutex_);
    // While suspended every voice is held: what was sounding fades out in
    // place, then the card gets silence.
    for (Voice& voice : voices_) voice.mixInto(out, frames);
    limiter_.process(out, frames);
}

// Sounds

namespace {

// A file in the player's own folder (a song not downloaded yet, or one cut
// short) is not one of the game's resources, so it is not recorded missing.
bool isPlayerFile(const std::string& path) {
    const std::string& folder = FileUtils::get()->getWritablePath();
    return !folder.empty() && path.starts_with(folder);
}

}  // namespace

Ref<Sound> AudioMixer::openSound(const std::string& path, SoundMode mode) {
    Ref<Sound> sound = createPlain<Sound>();
    sound->path_ = path;
    sound->mode_ = mode;
    SoundDecoder& decoder = sound->stream_.decoder;
    bool ok = decoder.open(path, rate_);
    if (ok) {
        sound->channels_ = decoder.channels();
        if (mode == SoundMode::InMemory) {
            std::vector<float>& samples = sound->samples_;
            for (;;) {
                std::size_t at = samples.size();
                samples.resize(at + static_cast<std::size_t>(kDecodeChunkFrames * sound->channels_));
                int64_t got = decoder.read(samples.data() + at, kDecodeChunkFrames);
                samples.resize(at + static_cast<std::size_t>(got * sound->channels_));
                if (got < kDecodeChunkFrames) break;
            }
            samples.shrink_to_fit();
            sound->frames_ = static_cast<int64_t>(samples.size()) / sound->channels_;
            decoder.close();
            ok = sound->frames_ > 0;
        } else {
            sound->stream_.ring.allocate(streamFrames_, sound->channels_);
        }
    }
    if (!ok) {
        if (!isPlayerFile(path)) MissingResources::record(ResourceKind::Sound, path);
        return nullptr;
    }
    return sound;
}

Sound* AudioMixer::cachedSound(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second.get();
    Ref<Sound> sound = openSound(path, SoundMode::InMemory);
    if (!sound) return nullptr;
    cache_.emplace(path, sound);
    return sound.get();
}

void AudioMixer::uncacheSound(const std::string& path) {
    cache_.erase(path);
}

void AudioMixer::clearSoundCache() {
    cache_.clear();
}

// Playing

int AudioMixer::takeSlot() {
    int fading = -1;
    int oldest = -1;
    {
        std::lock_guard lock(mutex_);
        auto startedBefore = [&](const Voice& v, int other) {
            return other < 0 || v.started < voices_[static_cast<std::size_t>(other)].started;
        };
        for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
            const Voice& v = voices_[static_cast<std::size_t>(i)];
            if (v.state == Voice::State::Free) return i;
            // A voice fading out after its stop goes before any that still plays.
            if (v.state == Voice::State::Stopping || v.state == Voice::State::Stopped) {
                if (startedBefore(v, fading)) fading = i;
                continue;
            }
            bool replaceable = v.state == Voice::State::Playing && v.sound->getMode() == SoundMode::InMemory;
            if (replaceable && startedBefore(v, oldest)) oldest = i;
        }
    }
    int chosen = fading >= 0 ? fading : oldest;
    if (chosen >= 0) freeVoice(chosen);
    return chosen;
}

void AudioMixer::freeVoice(int slot) {
    {
        std::lock_guard lock(mutex_);
        Voice& v = voices_[static_cast<std::size_t>(slot)];
        v.state = Voice::State::Free;
        v.sound = nullptr;
        ++v.generation;
    }
    VoiceOwner& owner = owners_[static_cast<std::size_t>(slot)];
    if (owner.sound && owner.sound->mode_ == SoundMode::Streamed) owner.sound->stream_.voice = -1;
    // Released outside the lock: the last reference may destroy the sound.
    VoiceOwner released = std::move(owner);
    owner = VoiceOwner{};
}

Channel AudioMixer::play(Sound* sound, const PlayOptions& options) {
    if (!sound) return {};
    bool streamed = sound->mode_ == SoundMode::Streamed;
    if (streamed && sound->stream_.voice >= 0) freeVoice(sound->stream_.voice);
    int slot = takeSlot();
    if (slot < 0) return {};
    VoiceOwner& owner = owners_[static_cast<std::size_t>(slot)];
    owner.sound = sound;
    owner.loop = options.loop;
    uint32_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        Voice& v = voices_[static_cast<std::size_t>(slot)];
        v.sound = sound;
        v.channels = sound->channels_;
        v.loop = options.loop;
        v.paused = options.paused;
        v.held = suspended_;
        v.volume = options.volume;
        v.position = 0;
        v.peak[0] = v.peak[1] = 0;
        v.fadeStep = fadeStep_;
        v.fade = v.fadesAtAll() ? 0.0f : 1.0f;  // every start fades in
        v.started = ++startCounter_;
        // A stream starts empty (its ring may still hold a former play) and
        // stalls until restartStream below has filled it, before this returns.
        if (streamed) sound->stream_.ring.reset();
        v.state = Voice::State::Playing;
        generation = v.generation;
    }
    if (streamed) {
        sound->stream_.voice = slot;
        if (!restartStream(slot, 0)) {
            freeVoice(slot);
            return {};
        }
    }
    return Channel(this, slot, generation);
}

void AudioMixer::stopVoice(int slot, uint32_t generation) {
    {
        std::lock_guard lock(mutex_);
        Voice* v = findVoice(slot, generation);
        if (!v) return;
        // Nothing is sounding (paused and faded, finished, or a card that is
        // not pulling): free it now. Otherwise it fades out first; its handle
        // goes stale at once and no end notice follows.
        const bool silent = v->state != Voice::State::Playing || (v->paused && v->fade <= 0.0f) ||
                            !v->fadesAtAll() || suspended_;
        if (!silent) {
            v->state = Voice::State::Stopping;
            v->paused = false;
            ++v->generation;
            owners_[static_cast<std::size_t>(slot)].onEnd = nullptr;
            return;
        }
    }
    freeVoice(slot);
}

void AudioMixer::stopAll() {
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        if (owners_[static_cast<std::size_t>(i)].sound) freeVoice(i);
    }
}

Voice* AudioMixer::findVoice(int slot, uint32_t generation) {
    if (slot < 0 || slot >= static_cast<int>(voices_.size())) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(slot)];
    return (v.state != Voice::State::Free && v.generation == generation) ? &v : nullptr;
}

// Streams

bool AudioMixer::restartStream(int slot, int64_t frame) {
    Sound::Stream& stream = owners_[static_cast<std::size_t>(slot)].sound->stream_;
    // The decoder moves first: when it cannot go there, nothing changes.
    if (!stream.decoder.seek(frame)) return false;
    {
        std::lock_guard lock(mutex_);
        stream.ring.reset();
        voices_[static_cast<std::size_t>(slot)].position = frame;
    }
    stream.drained = false;
    fillStream(slot);
    return true;
}

void AudioMixer::fillStream(int slot) {
    const VoiceOwner& owner = owners_[static_cast<std::size_t>(slot)];
    Sound::Stream& stream = owner.sound->stream_;
    while (!stream.drained) {
        int64_t room = stream.ring.freeFrames();
        if (room == 0) break;
        int64_t want = std::min(room, kDecodeChunkFrames);
        int64_t got = stream.decoder.read(decodeScratch_.data(), want);
        if (stream.length < 0 && stream.decoder.exactLength() >= 0) {
            // Published before the last frames, so the callback knows where
            // the sound ends by the time it reaches it.
            std::lock_guard lock(mutex_);
            stream.length = stream.decoder.exactLength();
        }
        stream.ring.push(decodeScratch_.data(), got);
        if (got < want) {
            bool rewound = owner.loop && stream.length > 0 && stream.decoder.seek(0);
            stream.drained = !rewound;
        }
    }
}

void AudioMixer::fillStreams() {
    for (int i = 0; i < static_cast<int>(owners_.size()); ++i) {
        const VoiceOwner& owner = owners_[static_cast<std::size_t>(i)];
        if (owner.sound && owner.sound->mode_ == SoundMode::Streamed) fillStream(i);
    }
}

// The frame

void AudioMixer::update(float dt) {
    advanceSilentClock(dt);
    fillStreams();
    deliverEndNotices();
}

void AudioMixer::advanceSilentClock(float dt) {
    if (output_ != AudioOutput::Silent || suspended_ || !(dt > 0)) return;
    clockFrames_ += static_cast<double>(dt) * rate_;
    auto frames = static_cast<int64_t>(clockFrames_);
    clockFrames_ -= static_cast<double>(frames);
    while (frames > 0) {
        int64_t n = std::min(frames, kSilentChunkFrames);
        // Streams are topped up between chunks, as the card's pace would let
        // the frame loop do, so a long frame does not starve them.
        fillStreams();
        renderFrames(silentScratch_.data(), static_cast<int>(n));
        frames -= n;
    }
}

void AudioMixer::deliverEndNotices() {
    std::vector<int> finished;
    std::vector<int> stopped;
    {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
            Voice::State state = voices_[static_cast<std::size_t>(i)].state;
            if (state == Voice::State::Finished) finished.push_back(i);
            if (state == Voice::State::Stopped) stopped.push_back(i);
        }
    }
    for (int slot : stopped) freeVoice(slot);
    for (int slot : finished) {
        std::function<void()> onEnd = std::move(owners_[static_cast<std::size_t>(slot)].onEnd);
        freeVoice(slot);
        // The notice may start another sound, even on this very slot.
        if (onEnd) onEnd();
    }
}

void AudioMixer::suspend() {
    if (suspended_) return;
    // The card is left pulling, so that the sounds playing now fade out over
    // the next few milliseconds instead of stopping mid-wave.
    std::lock_guard lock(mutex_);
    suspended_ = true;
    for (Voice& voice : voices_) voice.held = true;
}

bool AudioMixer::resume() {
    std::lock_guard lock(mutex_);
    suspended_ = false;
    // Every voice was silent while suspended (faded out, or unheard when
    // nothing was mixed): each one that plays on fades in from silence, and
    // one paused meanwhile does not sound the fade of a pause nobody heard.
    for (Voice& voice : voices_) {
        voice.held = false;
        if (voice.fadesAtAll()) voice.fade = 0.0f;
    }
    return true;
}

// Channel operations

void AudioMixer::setVoiceLoop(int slot, uint32_t generation, bool loop) {
    {
        std::lock_guard lock(mutex_);
        Voice* v = findVoice(slot, generation);
        if (!v) return;
        v->loop = loop;
    }
    VoiceOwner& owner = owners_[static_cast<std::size_t>(slot)];
    owner.loop = loop;
    if (owner.sound->mode_ != SoundMode::Streamed) return;
    Sound::Stream& stream = owner.sound->stream_;
    // A stream that stopped decoding at its end picks up again from the start.
    if (loop && stream.drained && stream.length > 0 && stream.decoder.seek(0)) {
        stream.drained = false;
        fillStream(slot);
    }
}

bool AudioMixer::setVoicePosition(int slot, uint32_t generation, int64_t frame) {
    bool streamed = false;
    {
        std::lock_guard lock(mutex_);
        Voice* v = findVoice(slot, generation);
        if (!v || v->state != Voice::State::Playing || frame < 0) return false;
        int64_t length = v->length();
        if (length >= 0 && frame >= length) return false;
        streamed = v->sound->getMode() == SoundMode::Streamed;
        if (!streamed) v->position = frame;
    }
    return !streamed || restartStream(slot, frame);
}

void AudioMixer::setVoiceEndCallback(int slot, uint32_t generation, std::function<void()> onEnd) {
    {
        std::lock_guard lock(mutex_);
        if (!findVoice(slot, generation)) return;
    }
    owners_[static_cast<std::size_t>(slot)].onEnd = std::move(onEnd);
}

}  // namespace engine
