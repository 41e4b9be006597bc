/*
 * Pushes hand-made SDL events through SDL's own queue and checks what Input reports once
 * SdlInputSource has drained them. A test queues events with the helpers and then calls Frame(),
 * which opens a new input frame and pumps, so edge queries such as GetPointerDown speak only of
 * what was queued since the previous Frame(). Positions pass through the mapping lambda given to
 * the source before they reach Input. Pause changes and events the source hands on are collected
 * by callbacks in pauses and others.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"

namespace vn {
namespace {

// A hidden 360 x 640 window (the dummy video driver) showing the logical screen at half size.
class SdlInputSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        source.on_pause_changed = [this](bool paused) { pauses.push_back(paused); };
        source.on_other_event = [this](const SDL_Event& e) { others.push_back(e.type); };
        source.Pump();  // whatever the window's creation queued
        others.clear();
    }
    // GoogleTest calls this even when an assertion in SetUp failed, so the window may still be
    // null here.
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // SDL_PushEvent copies the event into the queue, so a local one may go out of scope before
    // Frame() reads it. It returns 1 only if the event was really queued; 0 means a filter
    // swallowed it.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // BeginFrame comes first so that the presses and releases found while pumping belong to the
    // frame the test then inspects.
    void Frame() {
        input.BeginFrame();
        source.Pump();
    }
    // Motion and button data are different members of the SDL_Event union, so the type decides
    // which one is filled; button is ignored for motion.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // SDL gives finger positions as fractions of the window: 0.5, 0.5 in 360 x 640 is the pixel
    // (180, 320). The window id has to be a real one, or the source drops the event.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window);
        Push(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Push(e);
    }
    void WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        e.window.windowID = SDL_GetWindowID(window);
        Push(e);
    }

    SDL_Window* window = nullptr;
    Input input;
    // Doubles the size and flips y, which grows downwards in SDL: (10, 20) becomes (20, 1280 - 40)
    // = (20, 1240). The source is built from input, so it must stay declared after it.
    SdlInputSource source{input, [](float x, float y) { return Vec2{x * 2, 1280 - y * 2}; }};
    std::vector<bool> pauses;
    std::vector<Uint32> others;
};

TEST_F(SdlInputSourceTest, LeftMouseButtonIsThePointer) {
    Mouse(SDL_MOUSEMOTION, 10, 20);
    // The right button must leave the pointer unpressed; only the motion before it shows in the
    // result.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
    Frame();
    EXPECT_EQ(input.PointerPosition(), (Vec2{20, 1240}));
    EXPECT_FALSE(input.GetPointer());
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    Frame();
    EXPECT_TRUE(input.GetPointerDown());
    Mouse(SDL_MOUSEMOTION, 35, 40);
    Mouse(SDL_MOUSEBUTTONUP, 35, 40);
    Frame();
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.PointerPosition(), (Vec2{70, 1200}));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlInputSourceTest, FingersAreTouchesAndTheFirstDrivesThePointer) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    // SDL's mouse copy of the same finger must not press a second time.
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).id, 0);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{360, 640}));
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.PointerPosition(), (Vec2{360, 640}));

    Finger(SDL_FINGERDOWN, 99, 0.25f, 0.f);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Window y goes from 320 up to 160, so logical y goes from 640 to 960: a delta of +320.
    EXPECT_EQ(input.GetTouch(0).delta, (Vec2{0, 320}));
    EXPECT_EQ(input.GetTouch(1).id, 1);
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{180, 1280}));
    // The second finger leaves the pointer alone; it still follows finger 77.
    EXPECT_EQ(input.PointerPosition(), (Vec2{360, 960}));

    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Frame();
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f);  // takes the freed id 0; the pointer is free again
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    // The ended touch has left the list, so finger 99 (id 1) is now at index 0 and the new finger
    // at index 1. Index and id are not the same thing.
    EXPECT_EQ(input.GetTouch(1).id, 0);
    EXPECT_TRUE(input.GetPointerDown());
}

TEST_F(SdlInputSourceTest, FingerOnNoWindowIsDropped) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.windowID = 4242;
    Push(e);
    std::vector<std::string> warnings;
    const int listener = vn::Log::AddListener([&](vn::Log::Level level, std::string_view line) {
        if (level == vn::Log::Level::Warn) warnings.emplace_back(line);
    });
    Frame();
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    vn::Log::RemoveListener(listener);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetPointer());
}

TEST_F(SdlInputSourceTest, KeysBackAndTheRest) {
    KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK);
    KeyEvent(SDL_KEYDOWN, SDLK_s);
    KeyEvent(SDL_KEYDOWN, SDLK_F5);
    Frame();
    EXPECT_TRUE(input.GetBackDown());
    EXPECT_TRUE(input.GetKeyDown(Key::S));
    // F5 is the only one of the three keys the source does not consume, so it alone is handed on.
    EXPECT_EQ(others, (std::vector<Uint32>{SDL_KEYDOWN}));
    // An auto-repeat keeps the key held but is no new press. The back key released after it
    // reports as Escape.
    KeyEvent(SDL_KEYDOWN, SDLK_s, 1);
    KeyEvent(SDL_KEYUP, SDLK_AC_BACK);
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::S));
    EXPECT_TRUE(input.GetKey(Key::S));
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
}

TEST_F(SdlInputSourceTest, QuitAndFocusChanges) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Frame();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // A repeated loss of focus must not report a second pause.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    // A finger held when the window went away is cancelled, and its press is no click.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_TRUE(input.PointerCanceled());
    // Only queued at this point; the next Frame() handles it together with the quit event.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(source.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(source.QuitRequested());
}

TEST_F(SdlInputSourceTest, MouseLeavingTheWindowEndsTheHover) {
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Frame();
    EXPECT_TRUE(input.PointerPresent());
    WindowEvent(SDL_WINDOWEVENT_LEAVE);
    Frame();
    EXPECT_FALSE(input.PointerPresent());
}

}  // namespace
}  // namespace vn
