// Tests of the mixer: ramps, resampling, summed volumes, fading stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/debug.h"

using namespace engine;

namespace {

// Runs the mixer directly on clips made in memory and checks the stereo samples it writes. Clips
// of constant level or plain sines make the expected value of a frame easy to work out from volume
// and position. A mixer keeps its voices, found by id, from one Mix call to the next, so a test
// can mix some frames just to get past a ramp or a fade and then look at what follows. The limiter
// tests add up loud voices and watch both the peak and the gain.
AudioClipPtr Constant(const std::string& name, float value, float seconds, int rate) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = rate;
    c->samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return c;
}

std::vector<float> MixFrames(Mixer& m, int frames, int rate) {
    // The buffer starts at 99, a value no test expects, so samples that Mix left unwritten would
    // show.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    m.Mix(out.data(), frames, rate);
    return out;
}

constexpr int kRate = 48000;
constexpr int kRampFrames = 240;  // 5 ms at 48 kHz

}  // namespace

TEST(Mixer, StartsWithARampThenPlaysAtFullVolumeOnBothChannels) {
    Mixer m;
    m.StartVoice(1, Constant("tone", 0.5f, 1, kRate), 1, false);
    auto out = MixFrames(m, 1000, kRate);
    // Channels alternate, so 2 * n is frame n on the first channel and 2 * n + 1 on the second.
    // Frame 0 is near silence, frame 100 is still inside the 240-frame ramp and frame 250 is past
    // it.
    EXPECT_LT(out[0], 0.01f);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_LT(out[2 * 100], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * (kRampFrames + 10)], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 999 + 1], 0.5f);
}

TEST(Mixer, ResamplesFromTheClipRateAndDropsAFinishedVoice) {
    Mixer m;
    // Half a second at 11025 Hz lasts 24000 device frames at 48 kHz.
    m.StartVoice(1, Constant("tone", 0.5f, 0.5f, 11025), 1, false);
    // Stops 10 frames short of the end. The next 100 frames cross it, so their tail must be
    // silence and the voice must be gone.
    auto out = MixFrames(m, 23990, kRate);
    EXPECT_NEAR(out[2 * 23000], 0.5f, 1e-6);
    EXPECT_EQ(m.voiceCount(), 1u);
    out = MixFrames(m, 100, kRate);
    EXPECT_EQ(out[2 * 99], 0.0f);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, InterpolatesBetweenSamples) {
    auto c = std::make_shared<AudioClip>();
    // At a quarter of the device rate each output frame moves 0.25 samples on, so most positions
    // fall between two samples.
    c->sampleRate = kRate / 4;
    c->samples = {0.0f, 0.8f, 0.8f, 0.8f};
    Mixer m;
    m.StartVoice(1, c, 1, true);
    MixFrames(m, kRampFrames + 2, kRate);  // ramp done; 242 frames = 60.5 samples in
    auto out = MixFrames(m, 4, kRate);
    // Positions 60.5, 60.75, 61, 61.25: samples 0 (index 60 % 4), then 0.8 at 61.
    EXPECT_NEAR(out[0], 0.4f, 1e-5);
    // Three quarters of the way from 0 to 0.8.
    EXPECT_NEAR(out[2], 0.6f, 1e-5);
    EXPECT_NEAR(out[4], 0.8f, 1e-5);
}

TEST(Mixer, SumsVoicesWithTheirVolumes) {
    Mixer m;
    m.StartVoice(1, Constant("a", 0.5f, 1, kRate), 0.5f, false);
    m.StartVoice(2, Constant("b", 1.0f, 1, kRate), 0.25f, false);
    auto out = MixFrames(m, 1000, kRate);
    // 0.5 x 0.5 + 1.0 x 0.25 = 0.5.
    EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
    m.SetVoiceVolume(1, 0.8f);
    out = MixFrames(m, 1000, kRate);
    EXPECT_LT(out[0], 0.65f);  // the volume change ramps
    // With the first voice at 0.8 the sum is 0.8 x 0.5 + 0.25 = 0.65.
    EXPECT_FLOAT_EQ(out[2 * 999], 0.65f);
}

// The wave starts at phase 0 and the length is cut to whole samples. At the device rate and volume
// 1, output frame n can be compared with sample n.
AudioClipPtr Sine(const std::string& name, float amplitude, float hz, float seconds, int rate) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = rate;
    c->samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = amplitude * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return c;
}

// Takes the largest absolute value over both channels. The start index counts floats and not
// frames, and an empty range gives 0.
float Peak(const std::vector<float>& out, std::size_t from = 0) {
    float peak = 0;
    for (std::size_t i = from; i < out.size(); ++i) peak = std::max(peak, std::abs(out[i]));
    return peak;
}

TEST(MixerLimiter, LoudVoicesTogetherStayBelowFullScale) {
    struct Case {
        const char* what;
        std::vector<float> amplitudes;
    };
    // Simply added, these amplitudes could reach 1.78, 1.84 and 7.12, all beyond full scale.
    for (const Case& c : {Case{"two loud voices", {0.89f, 0.89f}}, Case{"a tap over a voice over music", {0.89f, 0.7f, 0.25f}},
                          Case{"eight voices at once", std::vector<float>(8, 0.89f)}}) {
        SCOPED_TRACE(c.what);
        Mixer m;
        // Ids start at 1, and each voice gets its own multiple of 220 Hz, so the voices are not
        // copies of one wave.
        for (std::size_t v = 0; v < c.amplitudes.size(); ++v)
            m.StartVoice(v + 1, Sine("v", c.amplitudes[v], 220.0f * static_cast<float>(v + 1), 1, kRate), 1, false);
        auto out = MixFrames(m, kRate, kRate);
        EXPECT_LE(Peak(out), Mixer::kCeiling);
        EXPECT_GT(Peak(out), 0.8f) << "held down, not silenced";
        EXPECT_LT(m.limiterGain(), 1.0f);
    }
}

TEST(MixerLimiter, AVoiceAloneKeepsItsLevelAlsoAfterALoudMoment) {
    // A clip peaking at -1 dBFS, as the build makes them; positions line up with the clip's samples.
    AudioClipPtr voice = Sine("voice", 0.89f, 441, 2, kRate);
    // Plays the voice alone, compares it with its own samples, then stops it and mixes past the
    // fade so that the next step starts without voices. A failed ASSERT leaves only this lambda,
    // and the test itself goes on.
    auto alone = [&](Mixer& m, std::uint64_t id) {
        m.StartVoice(id, voice, 1, false);
        auto out = MixFrames(m, kRate / 2, kRate);
        for (int f = 2 * kRampFrames; f < kRate / 2; ++f)  // past the start ramp
            ASSERT_FLOAT_EQ(out[2 * f], voice->samples[static_cast<std::size_t>(f)]) << "frame " << f;
        m.StopVoice(id);
        MixFrames(m, kRampFrames + 1, kRate);
    };
    Mixer m;
    alone(m, 1);
    EXPECT_EQ(m.limiterGain(), 1.0f);

    // Together the two reach 1.8. Bringing that below full scale takes a gain under 1 / 1.8, about
    // 0.56, which is where the bound of 0.6 below comes from.
    m.StartVoice(2, Constant("loud", 0.9f, 0.2f, kRate), 1, false);
    m.StartVoice(3, Constant("loud", 0.9f, 0.2f, kRate), 1, false);
    // Exactly as long as the loud clips, so the gain is read at the end of the loud stretch.
    MixFrames(m, kRate / 5, kRate);
    EXPECT_LT(m.limiterGain(), 0.6f);
    MixFrames(m, 2 * kRate, kRate);  // two seconds of silence: the release is long done
    alone(m, 4);
    // The comparison is exact: the gain has to come all the way back to 1, not just close to it.
    EXPECT_EQ(m.limiterGain(), 1.0f);
}

TEST(Mixer, StopFadesOutThenDropsTheVoice) {
    Mixer m;
    // 0.01 s is 480 samples, so the 5000 frames below go round more than ten times.
    m.StartVoice(7, Constant("loop", 0.5f, 0.01f, kRate), 1, true);
    MixFrames(m, 5000, kRate);  // many passes of the loop
    EXPECT_EQ(m.voiceCount(), 1u);
    m.StopVoice(7);
    auto out = MixFrames(m, 1000, kRate);
    EXPECT_GT(out[0], 0.45f);  // no jump to silence
    // Frame 500 is well past the fade.
    EXPECT_EQ(out[2 * 500], 0.0f);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, StartingAVoiceAgainReplacesIt) {
    Mixer m;
    m.StartVoice(1, Constant("a", 0.5f, 1, kRate), 1, false);
    // StopVoice and SetVoiceVolume find a voice by its id, so one id must never stand for two
    // voices.
    m.StartVoice(1, Constant("a", 0.5f, 1, kRate), 1, false);
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(Mixer, BadInputGivesSilence) {
    Mixer m;
    // Neither a missing clip nor one without samples becomes a voice.
    m.StartVoice(1, nullptr, 1, false);
    m.StartVoice(2, Constant("empty", 0, 0, kRate), 1, false);
    EXPECT_EQ(m.voiceCount(), 0u);
    m.StartVoice(3, Constant("a", 0.5f, 1, kRate), 1, false);
    LogRecorder log;
    // A device rate of 0 gives no usable step through the clip. The buffer must still be
    // overwritten with zeros, and a warning logged.
    auto out = MixFrames(m, 10, 0);
    EXPECT_EQ(out[5], 0.0f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    // Unknown ids have to be accepted without effect. There is no result to compare; the test only
    // has to get through both calls.
    m.StopVoice(99);
    m.SetVoiceVolume(99, 1);
}
