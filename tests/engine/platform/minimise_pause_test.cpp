// A minimised window: no frames and no sound until it is back, driven by window events pushed in.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/sdl/audio_device.h"
#include "engine/platform/sdl/minimise_pause.h"
#include "engine/platform/sdl/sdl_session.h"

namespace engine::sdl {
namespace {

void Push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// The window events waiting, handed to the pause as the run loop's event pump does.
void Pump(MinimisePause& pause) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_WINDOWEVENT) pause.Note(e.window.event);
}

class MinimisePauseTest : public ::testing::Test {
protected:
    MinimisePauseTest() {
        // SDL's silent driver: a real device and callback thread without sound hardware.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        audio.Open();
    }
    ~MinimisePauseTest() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    }
    SdlSession session{false};
    AudioDevice audio;
    MinimisePause pause;
};

TEST_F(MinimisePauseTest, WhileMinimisedTheLoopIsHeldSilentAndItGoesOnWhenTheWindowIsBack) {
    ASSERT_TRUE(audio.open());
    ASSERT_FALSE(audio.paused());
    struct Case {
        Uint8 back;
        const char* what;
    } cases[] = {{SDL_WINDOWEVENT_RESTORED, "restored"}, {SDL_WINDOWEVENT_MAXIMIZED, "maximised"}, {SDL_WINDOWEVENT_SHOWN, "shown"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Push(SDL_WINDOWEVENT_MINIMIZED);
        Pump(pause);
        ASSERT_TRUE(pause.minimised());
        // Three waits go by with the window down (events that do not bring it back among them),
        // then it comes back.
        int waits = 0;
        bool silentThroughout = true;
        const int held = pause.Hold(&audio, [&] {
            silentThroughout = silentThroughout && audio.paused();
            ++waits;
            Push(waits < 3 ? static_cast<Uint8>(SDL_WINDOWEVENT_FOCUS_LOST) : c.back);
            Pump(pause);
        }, [] { return false; });
        EXPECT_EQ(held, 3);
        EXPECT_TRUE(silentThroughout);
        EXPECT_FALSE(pause.minimised());
        EXPECT_FALSE(audio.paused()) << "the sound plays on";
    }
}

TEST_F(MinimisePauseTest, NotMinimisedOrQuittingItHoldsNothing) {
    int waits = 0;
    EXPECT_EQ(pause.Hold(&audio, [&] { ++waits; }, [] { return false; }), 0);
    EXPECT_FALSE(audio.paused());

    // Quitting while minimised lets the loop go (to end) with the sound on again.
    Push(SDL_WINDOWEVENT_MINIMIZED);
    Pump(pause);
    bool quit = false;
    EXPECT_EQ(pause.Hold(&audio, [&] { ++waits, quit = true; }, [&] { return quit; }), 1);
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(pause.minimised());
    EXPECT_FALSE(audio.paused());

    // Without a sound device the pause still holds the loop.
    int alone = 0;
    EXPECT_EQ(pause.Hold(nullptr, [&] { ++alone, pause.Note(SDL_WINDOWEVENT_RESTORED); }, [] { return false; }), 1);
    EXPECT_EQ(alone, 1);
}

}  // namespace
}  // namespace engine::sdl
