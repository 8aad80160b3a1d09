/*
 * Gives audio tests a mixer that they drive by hand: they write a tone to a file, play it, pull
 * the mix chunk by chunk and look at one side of it. TearDown() checks that no resource went
 * missing, unless the test expects that, and empties the shared list for the next test.
 */
#include "MixerFixture.h"

#include "engine/base/Object.h"

namespace audiotest {

void MixerFixture::TearDown() {
    // Has to come before clear(), which empties the list checked here.
    if (!expectMissing_) {
        EXPECT_TRUE(engine::MissingResources::list().empty());
    }
    engine::MissingResources::clear();
    engine::ReleasePool::get().drain();
}

Ref<AudioMixer> MixerFixture::makeMixer(AudioMixerConfig config) {
    // The tests pull frames themselves, so device output is swapped for manual; the other settings
    // stay as given.
    if (config.output == AudioOutput::Device) config.output = AudioOutput::Manual;
    Ref<AudioMixer> mixer = engine::create<AudioMixer>(config);
    EXPECT_TRUE(mixer);
    return mixer;
}

std::string MixerFixture::writeTone(const std::string& name, FileFormat format, int rate, int channels,
                                    int64_t frames) {
    std::string path = dir_.file(name);
    EXPECT_TRUE(writeSound(path, format, rate, channels, tone(rate, channels, frames))) << path;
    return path;
}

std::vector<float> MixerFixture::render(AudioMixer& mixer, int64_t frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * 2));
    mixer.renderFrames(out.data(), static_cast<int>(frames));
    return out;
}

std::vector<float> MixerFixture::renderToEnd(AudioMixer& mixer, Sound* sound, int64_t chunk) {
    std::vector<float> all;
    bool ended = false;
    Channel channel = mixer.play(sound);
    channel.setEndCallback([&] { ended = true; });
    // A bound, so that a channel that never ends fails instead of hanging.
    int64_t chunks = sound->getLengthFrames() / chunk + 16;
    // A sound of 1000 frames in chunks of 512 gets 1 + 16 = 17 chunks before the loop gives up.
    while (!ended && chunks-- > 0) {
        std::vector<float> part = render(mixer, chunk);
        all.insert(all.end(), part.begin(), part.end());
        mixer.update(0);
    }
    EXPECT_TRUE(ended) << sound->getPath();
    return all;
}

std::vector<float> MixerFixture::side(const std::vector<float>& stereo, int which) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(which); i < stereo.size(); i += 2) out.push_back(stereo[i]);
    return out;
}

}  // namespace audiotest
