// SDL events as the engine's input: pointer in target pixels from the bottom left, one finger.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/all.h"
#include "engine/platform/sdl/sdl_input.h"

namespace engine {
namespace {

// Feeds hand-made SDL events to SdlInput and checks what the engine's Input reports afterwards.
// Send hands an event to the adapter together with the engine, and a Frame has to follow before
// Input is read, because presses and releases show in the frame that takes them in. Mouse and
// finger tests share one geometry: window points are doubled, finger fractions are scaled by 2560
// x 1440, and y is turned over to grow upward. The result of Handle is separate from all this and
// tells whether the event asks to close.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() {
        engine.registry().Register("Empty", [](Scene&) {});
        engine.Boot("Empty");
        // A 1280 x 720 window shown on a 2560 x 1440 drawable (high-DPI).
        input.SetGeometry(2, 2, 2560, 1440);
    }
    bool Send(SDL_Event e) { return input.Handle(e, engine); }
    void Frame() { engine.Frame(1.0f / 60.0f); }

    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }

    Engine engine;
    sdl::SdlInput input;
};

TEST_F(SdlInputTest, MouseClicksLandInDrawablePixelsFromTheBottomLeft) {
    // (100, 20) doubles to (200, 40), and 40 down from the top is 1440 - 40 = 1400 up from the
    // bottom.
    Send(Button(SDL_MOUSEBUTTONDOWN, 100, 20));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 200);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 1440 - 40);
    Send(Button(SDL_MOUSEBUTTONUP, 640, 360));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 1280);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 720);
}

TEST_F(SdlInputTest, OneFingerDrivesThePointerAndMouseCopiesOfTouchesAreIgnored) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    // SDL can repeat a touch as a mouse event marked SDL_TOUCH_MOUSEID. If this one were taken,
    // the pointer would jump to (10, 1430) instead of staying at the finger's (640, 1080).
    Send(Button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is not the pointer
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 640);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 1080);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 640);

    Send(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Frame();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 1280);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 720);

    // Lifting the finger that is not the pointer must leave the button held.
    Send(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The next finger down becomes the pointer.
    Send(Finger(SDL_FINGERDOWN, 8, 0.0f, 1.0f));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A finger y of 1 is the bottom edge: 1440 - 1440 = 0.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 0);
}

TEST_F(SdlInputTest, BackAndEscapeAreEscapeArrowsAreArrowsRepeatsAndOtherKeysAreNot) {
    struct Case {
        SDL_Keycode key;
        KeyCode expected;
    } cases[] = {{SDLK_ESCAPE, KeyCode::Escape},
                 {SDLK_AC_BACK, KeyCode::Escape},
                 {SDLK_LEFT, KeyCode::LeftArrow},
                 {SDLK_RIGHT, KeyCode::RightArrow},
                 {SDLK_UP, KeyCode::UpArrow},
                 {SDLK_DOWN, KeyCode::DownArrow}};
    for (const Case& c : cases) {
        Send(Key(SDL_KEYDOWN, c.key));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.expected)) << SDL_GetKeyName(c.key);
        // The key is still down, so a repeat must not count as a new press. The release after it
        // leaves Escape up again before the second key that maps to it is tried.
        Send(Key(SDL_KEYDOWN, c.key, 1));
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(c.expected)) << "repeat of " << SDL_GetKeyName(c.key);
        Send(Key(SDL_KEYUP, c.key));
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.expected));
    }
    Send(Key(SDL_KEYDOWN, SDLK_a));
    Frame();
    // Goes through the whole enum, so a letter mapped to some unrelated key would show as well.
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(k)));
}

TEST_F(SdlInputTest, OnlyTheQuitEventAsksToClose) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Send(quit));
    // Escape reaches the app as a key press, and the app decides what to do with it; it does not
    // ask to close by itself.
    EXPECT_FALSE(Send(Key(SDL_KEYDOWN, SDLK_ESCAPE)));
    EXPECT_FALSE(Send(Button(SDL_MOUSEBUTTONDOWN, 1, 1)));
}

}  // namespace
}  // namespace engine
