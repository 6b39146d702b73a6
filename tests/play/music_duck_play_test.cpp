// The music under a voice line, measured on the mixer's output: 8 to 10 dB lower while a line
// sounds, back to its own level over about 300 ms after it. (The test's clips are silent stand-ins
// of the right length; the music is a steady tone.)
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "menu_play_fixture.h"

using namespace engine;

namespace {

constexpr int kRate = 22050;

struct MusicDuck : MenuPlay, ::testing::Test {
    MusicDuck() { Audio::SetBackend(mixer); }

    // Runs frames for that long, mixing each frame's share of sound; the level (dBFS RMS) of it.
    double LevelOver(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / platform.step()));
        const int perFrame = static_cast<int>(std::lround(kRate * platform.step()));
        double sum = 0;
        std::size_t count = 0;
        std::vector<float> buffer(static_cast<std::size_t>(perFrame) * 2);
        for (int i = 0; i < frames; ++i) {
            platform.Frames(1);
            mixer->Mix(buffer.data(), perFrame, kRate);
            for (float s : buffer) sum += double(s) * s;
            count += buffer.size();
        }
        return 10 * std::log10(sum / double(count) + 1e-20);
    }
    // Every channel but the music made silent, so the output is the music alone while they play.
    void MuteAllButTheMusic() {
        for (auto* s : root().gameObject().GetComponents<AudioSource>())
            if (s != &music()) s->volume = 0;
    }

    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

TEST_F(MusicDuck, TheMusicGoesDownUnderEachVoiceLineAndComesBackAfterIt) {
    Open("Menu");
    // A steady tone for the music, so its level is the same in every window.
    auto tone = std::make_shared<AudioClip>();
    tone->name = "tone";
    tone->sampleRate = kRate;
    for (int i = 0; i < kRate * 2; ++i) tone->samples.push_back(0.3f * std::sin(2 * 3.14159265f * 441 * i / kRate));
    music().clip = tone;
    music().loop = true;
    music().Play();
    MuteAllButTheMusic();
    root().stopSfx();
    LevelOver(0.5f);
    const double alone = LevelOver(1.0f);
    ASSERT_GT(alone, -60) << "the music is heard";

    struct Line {
        const char* what;
        std::function<void()> play;
    };
    const std::vector<Line> lines = {
        {"the English selection prompt", [&] { root().playSfx("pilih permainan2"); }},
        {"a letter's name", [&] { root().playNamaHuruf("M"); }},
        {"a praise", [&] { root().pujianSfx(6); }},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.what);
        line.play();
        LevelOver(0.1f);
        const double under = LevelOver(0.25f);
        EXPECT_GE(alone - under, 8.0);
        EXPECT_LE(alone - under, 10.0);
        root().stopSfx();
        // Gradually back: still lower 0.1 s after the line, as loud as before from 0.3 s on.
        EXPECT_GT(alone - LevelOver(0.1f), 2.0);
        LevelOver(0.2f);
        EXPECT_NEAR(LevelOver(0.5f), alone, 0.5);
    }
    // A click is no voice line: the music stays as it is.
    root().playSfx("button");
    EXPECT_NEAR(LevelOver(0.1f), alone, 0.5);
}

// On a still screen the engine runs frames only when something is due: the music's way back up
// after a line is, so it never stays lowered until the next touch.
TEST_F(MusicDuck, TheWayBackUpAsksForItsFrames) {
    Open("Menu");
    root().stopSfx();
    platform.Seconds(1);
    ASSERT_GT(engine.SecondsUntilDue(), 0) << "the menu stands still";
    root().playNamaHuruf("A");
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "going down";
    platform.Seconds(0.2f);
    EXPECT_GT(engine.SecondsUntilDue(), 0) << "down, and the line goes on";
    root().stopSfx();
    platform.Frames(1);
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "coming back up";
    platform.Seconds(0.4f);
    EXPECT_GT(engine.SecondsUntilDue(), 0) << "back, and still again";
    EXPECT_FLOAT_EQ(music().volume, 1);
}

// A screen that speaks on a channel of its own (the syllable game's words) joins the ducking.
TEST_F(MusicDuck, AScreensOwnVoiceChannelLowersTheMusicToo) {
    Open("Menu");
    root().stopSfx();
    platform.Seconds(1);
    auto& speaker = GameObject::Create("ScreenVoice");
    auto& voice = speaker.AddComponent<AudioSource>();
    auto line = std::make_shared<AudioClip>();
    line->name = "line";
    line->sampleRate = kRate;
    line->samples.assign(kRate, 0.0f);
    voice.clip = line;
    root().DuckUnder(Ref<AudioSource>(&voice));
    voice.Play();
    platform.Seconds(0.2f);
    EXPECT_NEAR(20 * std::log10(music().volume), -9, 0.5) << "down under the screen's line";
    voice.Stop();
    platform.Seconds(0.4f);
    EXPECT_FLOAT_EQ(music().volume, 1);
    Destroy(speaker);
    platform.Seconds(0.1f);
    EXPECT_FLOAT_EQ(music().volume, 1) << "a channel gone is forgotten";
}

}  // namespace
