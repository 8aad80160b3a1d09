// Streamed sounds against the same files decoded in memory, across formats
// and resampling; stalls, seeks, loops and restarts of a stream.

#include <cmath>

#include "MixerFixture.h"

namespace audiotest {
namespace {

using engine::kMixRateHigh;
using engine::kMixRateLow;

// 100 ms of decoded frames ahead: small, so that every file here is longer
// than the ring and the stream must be refilled many times.
constexpr int kSmallBufferMs = 100;
constexpr int64_t kRingFrames = kMixRateLow * kSmallBufferMs / 1000;

struct StreamCase {
    const char* name;
    FileFormat format;
    int fileRate;
    int channels;
};

class StreamVsMemory : public MixerFixture, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(StreamVsMemory, StreamGivesTheSameSamplesAsTheWholeDecode) {
    const StreamCase& c = GetParam();
    // Cut at once: the samples after a seek are compared as they are.
    Ref<AudioMixer> mixer =
        makeMixer({.sampleRate = kMixRateLow, .streamBufferMs = kSmallBufferMs, .fadeSeconds = 0});
    // Three seconds: an Ogg file of several pages, so that the last seek
    // below lands inside its last page.
    std::string path = writeTone(c.name, c.format, c.fileRate, c.channels, c.fileRate * 3);
    Ref<Sound> whole = mixer->openSound(path, SoundMode::InMemory);
    Ref<Sound> stream = mixer->openSound(path, SoundMode::Streamed);
    ASSERT_TRUE(whole && stream);
    EXPECT_EQ(stream->getChannels(), c.channels);

    std::vector<float> expected = renderToEnd(*mixer, whole, 512);
    std::vector<float> streamed = renderToEnd(*mixer, stream, 512);
    ASSERT_EQ(streamed.size(), expected.size());
    EXPECT_EQ(streamed, expected);
    EXPECT_EQ(stream->getLengthFrames(), whole->getLengthFrames());
    EXPECT_GT(peakOf(expected, 2, 0), 0.4f);  // the tone is there, not silence

    // Seeking a stream lands on the frames a whole decode has there.
    Channel channel = mixer->play(stream);
    for (int64_t frame : {int64_t{30001}, int64_t{777}, whole->getLengthFrames() - 100}) {
        ASSERT_TRUE(channel.setPositionFrames(frame));
        std::vector<float> out = render(*mixer, 64);
        for (int i = 0; i < 64 * 2; ++i) {
            ASSERT_NEAR(out[i], expected[frame * 2 + i], 1e-6f) << c.name << " frame " << frame << " i " << i;
        }
    }
}

// WAV at the mixer rate, and resampled up and down; Ogg and MP3 through
// their decoders, MP3 also proving that songs can be written as MP3 here.
INSTANTIATE_TEST_SUITE_P(Formats, StreamVsMemory,
                         ::testing::Values(StreamCase{"same.wav", FileFormat::Wav, kMixRateLow, 2},
                                           StreamCase{"up.wav", FileFormat::Wav, 22050, 1},
                                           StreamCase{"down.wav", FileFormat::Wav, 48000, 2},
                                           StreamCase{"song.ogg", FileFormat::Ogg, kMixRateHigh, 2},
                                           StreamCase{"song.mp3", FileFormat::Mp3, kMixRateHigh, 2},
                                           StreamCase{"mono.mp3", FileFormat::Mp3, kMixRateLow, 1}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.')) + "_" + name.substr(name.find('.') + 1);
                         });

class Streaming : public MixerFixture {
  protected:
    void SetUp() override {
        // Cut at once, so that the samples mixed are the file's own.
        mixer_ = makeMixer({.sampleRate = kMixRateLow, .streamBufferMs = kSmallBufferMs, .fadeSeconds = 0});
        file_ = tone(kMixRateLow, 2, kFrames);
        song_ = mixer_->openSound(writeTone("song.wav", FileFormat::Wav, kMixRateLow, 2, kFrames),
                                  SoundMode::Streamed);
        ASSERT_TRUE(song_);
    }
    void expectFileAt(const std::vector<float>& out, int64_t fromFrame, int64_t frames) {
        for (int64_t f = 0; f < frames; ++f) {
            ASSERT_EQ(out[f * 2], file_[((fromFrame + f) % kFrames) * 2]) << f;
        }
    }
    static constexpr int64_t kFrames = 10000;
    Ref<AudioMixer> mixer_;
    Ref<Sound> song_;
    std::vector<float> file_;
};

TEST_F(Streaming, RunningDryStallsInsteadOfSkippingUntilUpdateDecodesMore) {
    Channel channel = mixer_->play(song_);
    // Only what `play` decoded is there; the mix never decodes.
    std::vector<float> out = render(*mixer_, kRingFrames + 500);
    expectFileAt(out, 0, kRingFrames);
    EXPECT_EQ(peakOf(std::vector<float>(out.begin() + kRingFrames * 2, out.end()), 2, 0), 0.0f);
    EXPECT_EQ(channel.getPositionFrames(), kRingFrames);
    mixer_->update(0);
    expectFileAt(render(*mixer_, 100), kRingFrames, 100);
}

TEST_F(Streaming, LoopingStreamWrapsThroughTheRingAndCanStopLooping) {
    int ends = 0;
    Channel channel = mixer_->play(song_, {.loop = true});
    channel.setEndCallback([&] { ++ends; });
    int64_t played = 0;
    for (int i = 0; i < 60; ++i) {  // 3 passes over the file
        expectFileAt(render(*mixer_, 500), played, 500);
        played += 500;
        mixer_->update(0);
    }
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(channel.getPositionFrames(), played % kFrames);
    channel.setLoop(false);
    for (int i = 0; i < 25 && ends == 0; ++i) {
        render(*mixer_, 500);
        mixer_->update(0);
    }
    EXPECT_EQ(ends, 1);

    // Loop switched on after the decoder had stopped at the end: it carries on.
    channel = mixer_->play(song_);
    ASSERT_TRUE(channel.setPositionFrames(kFrames - 1000));  // ring holds the rest: decoding stops
    channel.setLoop(true);
    expectFileAt(render(*mixer_, 2000), kFrames - 1000, 2000);
}

TEST_F(Streaming, PlayingAStreamAgainRestartsItOnANewChannel) {
    Channel first = mixer_->play(song_);
    render(*mixer_, 1000);
    Channel second = mixer_->play(song_);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_EQ(second.getPositionFrames(), 0);
    expectFileAt(render(*mixer_, 100), 0, 100);
    EXPECT_FALSE(second.setPositionFrames(kFrames));
    EXPECT_EQ(second.getPositionFrames(), 100);
}

TEST_F(Streaming, ResamplingKeepsLengthAndPitch) {
    constexpr int kFileRate = kMixRateHigh;
    std::string path = writeTone("hi.wav", FileFormat::Wav, kFileRate, 1, kFileRate);
    Ref<Sound> sound = mixer_->openSound(path, SoundMode::InMemory);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->getLengthFrames(), kMixRateLow);  // one second either way
    std::vector<float> lowRate = tone(kMixRateLow, 1, kMixRateLow);
    const std::vector<float>& got = sound->getSamples();
    // Away from the edges, where the file starts and ends at once and the
    // band-limited converter rings faintly (under 1 % of the tone).
    constexpr int64_t kEdge = 64;
    for (int64_t f = 0; f < kMixRateLow; ++f) {
        float tolerance = f < kEdge || f >= kMixRateLow - kEdge ? 0.01f : 5e-4f;
        ASSERT_NEAR(got[f], lowRate[f], tolerance) << f;
    }
}

}  // namespace
}  // namespace audiotest
