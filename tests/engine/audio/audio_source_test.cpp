// Tests of audio sources on the recording backend.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"

using namespace engine;

namespace {

using Kind = AudioRecord::Kind;

// Plays clips through audio sources and compares what a source reports about itself with what its
// backend was told. The fixture installs a recording backend that keeps starts and stops in order,
// and 0.125 s frames move playback on. Silent clips of one and two seconds let a test choose which
// voice ends first. Two tests replace the recorder, one with a spy on volume changes and one with
// the real mixer.
struct AudioFixture : ::testing::Test {
    Engine engine;
    HeadlessPlatform platform{engine, 0.125f};
    std::shared_ptr<RecordingAudioBackend> rec = std::make_shared<RecordingAudioBackend>();
    AudioClipPtr oneSecond = AudioClip::Silent("button", 1.0f);
    AudioClipPtr twoSeconds = AudioClip::Silent("menu", 2.0f);

    // The engine has to exist before its backend is replaced. Sharing the pointer lets the tests
    // read the records while the engine uses the same object.
    AudioFixture() { Audio::SetBackend(rec); }

    AudioSource& Source(const std::string& name, AudioClipPtr clip) {
        auto& s = GameObject::Create(name).AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
};

}  // namespace

TEST(AudioBackendChoice, TheDefaultBackendRecords) {
    Engine engine;
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
    LogRecorder log;
    // Null does not leave the engine without a backend: a recording one is still in use
    // afterwards, and a warning is logged.
    Audio::SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(AudioFixture, PlayTwiceRestartsRatherThanLayering) {
    auto& s = Source("Sfx", oneSecond);
    platform.Frames(1);
    s.Play();
    platform.Seconds(0.5f);
    s.Play();
    EXPECT_EQ(s.time(), 0);
    EXPECT_EQ(Audio::voices().playingCount(), 1u);
    // Start, stop, start. The stop of the first voice has to come before the new start, or the two
    // would sound together.
    ASSERT_EQ(rec->records().size(), 3u);
    EXPECT_EQ(rec->records()[1].kind, Kind::Stop);
    EXPECT_EQ(rec->records()[2].kind, Kind::Start);

    // The restarted clip runs its full second from the second Play.
    platform.Seconds(0.875f);
    // Counted from the first Play, the clip would have ended 0.5 s after the restart.
    EXPECT_TRUE(s.isPlaying());
    platform.Seconds(0.125f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, TwoSourcesOverlapAndTheRecordSaysWhichStartedWhatInWhichFrame) {
    auto& a = Source("Music", twoSeconds);
    auto& b = Source("Sfx", oneSecond);
    // Starts are recorded by frame number. Running three frames first puts both into frame 3 and
    // leaves frame 2 empty for the last check.
    platform.Frames(3);
    a.Play();
    b.Play();
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_EQ(Audio::voices().playingCount(), 2u);
    // Names come in the order of the Play calls. The second form keeps only the starts of the
    // source object with the given name.
    EXPECT_EQ(rec->StartedIn(3), (std::vector<std::string>{"menu", "button"}));
    EXPECT_EQ(rec->StartedIn(3, "Sfx"), std::vector<std::string>{"button"});
    EXPECT_TRUE(rec->StartedIn(2).empty());

    platform.Seconds(1);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(a.time(), 1.0f);
}

TEST_F(AudioFixture, PlaybackFollowsRealTimeWhileGameTimeStandsStill) {
    auto& s = Source("Sfx", oneSecond);
    // With game time at a standstill, a voice that followed it would still be playing after this
    // second.
    Time::setTimeScale(0);
    s.Play();
    platform.Seconds(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, ALoopingClipPlaysOnAndItsTimeWraps) {
    auto& s = Source("Music", oneSecond);
    s.loop = true;
    s.Play();
    EXPECT_TRUE(rec->records().back().loop);
    platform.Seconds(2.25f);
    EXPECT_TRUE(s.isPlaying());
    // 2.25 s are two whole passes and a quarter of the third.
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
    // Wrapping around is not a stop; only the explicit Stop is recorded.
    EXPECT_EQ(rec->StopCount("Music"), 1);
}

TEST_F(AudioFixture, AOneShotLayersOnTheSourceWithoutTakingItsClip) {
    auto& s = Source("Effects", oneSecond);
    s.volume = 0.5f;
    s.Play();
    s.PlayOneShot(twoSeconds, 0.5f);
    s.PlayOneShot(twoSeconds);
    EXPECT_EQ(s.clip, oneSecond);
    EXPECT_EQ(Audio::voices().playingCount(), 3u);
    EXPECT_EQ(rec->Started("Effects"), (std::vector<std::string>{"button", "menu", "menu"}));
    // Record 1 is the first one-shot: the source's volume of 0.5 times its own 0.5.
    EXPECT_FLOAT_EQ(rec->records()[1].volume, 0.25f);

    platform.Seconds(1.5f);  // the clip is over, the one-shots are not
    EXPECT_TRUE(s.isPlaying());
    // time() follows the source's clip, which ended after one second, while isPlaying also counts
    // the one-shots.
    EXPECT_EQ(s.time(), 0);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(Audio::voices().playingCount(), 0u);
    // Three voices were started, but the clip ran out by itself. Only the two that were still
    // sounding are stopped.
    EXPECT_EQ(rec->StopCount("Effects"), 2);
}

TEST_F(AudioFixture, SwitchingOffOrDestroyingASourceStopsItsSound) {
    auto& a = Source("A", twoSeconds);
    auto& b = Source("B", twoSeconds);
    a.Play();
    b.Play();
    a.set_enabled(false);
    EXPECT_FALSE(a.isPlaying());
    LogRecorder log;
    // A source that is switched off refuses to play and logs a warning.
    a.Play();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);

    Destroy(b.gameObject());
    // Destroy takes effect in the course of a frame, so one has to run before B's stop can be
    // checked. A still has one stop, as the refused Play added nothing.
    platform.Frames(1);
    EXPECT_EQ(rec->StopCount("A"), 1);
    EXPECT_EQ(rec->StopCount("B"), 1);
    EXPECT_EQ(Audio::voices().playingCount(), 0u);
}

TEST_F(AudioFixture, PlayOnAwakeStartsWhenTheObjectComesAlive) {
    engine.registry().Register("S", [&](Scene&) {
        // The component is added first and the flag set after it, still inside the scene builder.
        // That must be early enough for the sound to start.
        auto& s = Source("Music", twoSeconds);
        s.playOnAwake = true;
    });
    engine.Boot("S");
    EXPECT_EQ(rec->Started("Music"), std::vector<std::string>{"menu"});
}

TEST_F(AudioFixture, NoClipPlaysNothingAndSaysSo) {
    auto& s = Source("Sfx", nullptr);
    LogRecorder log;
    s.Play();
    s.PlayOneShot(nullptr);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(rec->records().empty());
    // One warning for each of the two calls.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

TEST_F(AudioFixture, VolumeChangesReachTheBackendOnceAFrame) {
    struct VolumeSpy : RecordingAudioBackend {
        std::vector<float> volumes;
        // Keeps the value and ignores the voice number, which is enough because a single voice
        // plays.
        void SetVoiceVolume(std::uint64_t, float v) override { volumes.push_back(v); }
    };
    auto spy = std::make_shared<VolumeSpy>();
    Audio::SetBackend(spy);
    auto& s = Source("Music", twoSeconds);
    s.Play();
    // Both changes come before the next frame, so only 0.75 is sent, and the second frame sends
    // nothing new. The 7 then goes out as 1, which makes two values over three frames.
    s.volume = 0.25f;
    s.volume = 0.75f;
    platform.Frames(2);
    s.volume = 7;  // out of range: full volume
    platform.Frames(1);
    EXPECT_EQ(spy->volumes, (std::vector<float>{0.75f, 1.0f}));
}

TEST_F(AudioFixture, TheMixerPlaysWhatTheSourcesStartAndFadesWhatTheyStop) {
    auto mixer = std::make_shared<Mixer>();
    Audio::SetBackend(mixer);
    auto tone = std::make_shared<AudioClip>();
    tone->name = "tone";
    tone->sampleRate = 8000;
    // 8000 samples at 8000 Hz are one second of a constant level, so after the start ramp a voice
    // adds exactly 0.5 times its volume.
    tone->samples.assign(8000, 0.5f);
    auto& a = Source("A", tone);
    auto& b = Source("B", tone);
    a.volume = 0.5f;
    a.Play();
    b.Play();
    // Two channels for 480 frames, which is 10 ms at 48 kHz. Index 2 * 479 is the first channel of
    // the last frame, where the start ramps are over.
    std::vector<float> out(2 * 480);
    mixer->Mix(out.data(), 480, 48000);
    EXPECT_FLOAT_EQ(out[2 * 479], 0.75f);  // 0.5 x 0.5 + 0.5

    b.Stop();
    mixer->Mix(out.data(), 480, 48000);
    // Only A is left at 0.5 x 0.5. B has finished its fade within these frames and is no longer
    // counted.
    EXPECT_FLOAT_EQ(out[2 * 479], 0.25f);
    EXPECT_EQ(mixer->voiceCount(), 1u);
}
