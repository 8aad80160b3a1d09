#pragma once

#include <optional>
#include <string>

#include "StereoBuffer.h"

namespace zv::music {

struct DecodedAudio {
    StereoBuffer samples;  // a mono file is read into both sides
    int sampleRate = 0;
    int channels = 0;
};

// Writes and reads the game's audio files. The format follows the extension: ".mp3" is
// variable-rate MPEG layer III with its gapless header (so a decoder returns exactly the
// samples written), ".ogg" is Vorbis, ".wav" 16-bit PCM.
class AudioFile {
  public:
    static std::string write(const std::string& path, const StereoBuffer& buffer,
                             int sampleRate);  // "" on success
    static std::optional<DecodedAudio> read(const std::string& path);
};

}  // namespace zv::music
