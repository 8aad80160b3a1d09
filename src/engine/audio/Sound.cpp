/*
 * Picks a sound's frame count, taking a stream's exact length before its declared one.
 */
#include "engine/audio/Sound.h"

namespace engine {

int64_t Sound::getLengthFrames() const {
    if (mode_ == SoundMode::InMemory) return frames_;
    return stream_.length >= 0 ? stream_.length : stream_.decoder.declaredLength();
}

}  // namespace engine
