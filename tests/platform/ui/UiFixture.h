/*
 * Steps a scene built in code through whole frames and, for pixel tests, reads back what was
 * drawn. The constructor installs the fixture's own managers as the current ones; a test then
 * builds objects with Make, injects input and calls Frame, and TearDown fails it for each warning
 * left in the logged list. UiPixelTest sends a render through a PNG into a surface that PixelAt
 * samples, so Render has to come before PixelAt. The Near overloads compare colours with a
 * tolerance.
 */
#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/UiRenderer.h"

namespace vn::test {

inline constexpr double kStep = 1.0 / 60;

// One scene made by code, driven frame by frame the way the engine loop does it, with a virtual
// clock, real input routing and real picking. Warnings and errors fail the test unless it takes them.
class UiTest : public ::testing::Test {
  protected:
    UiTest() : loader(VN_CONTENT_DIR), scenes(loader), dispatcher(input) {
        RegisterPhysicsComponents();
        RegisterUiComponents();
        SceneManager::SetCurrent(&scenes);
        Time::SetCurrent(&clock);
        Input::SetCurrent(&input);
        PhysicsWorld::SetCurrent(&physics);
        scene = scenes.CreateScene("UiTest");
        // The listener captures this and writes to a member, so it has to be removed before the
        // fixture goes.
        log_listener = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warn) logged.emplace_back(line);
        });
    }
    ~UiTest() override {
        // This body runs before the members are destroyed. Scenes is declared ahead of physics and
        // input and so outlives them; with the pointers cleared, nothing run during its
        // destruction can reach a dead object through them.
        Log::RemoveListener(log_listener);
        PhysicsWorld::SetCurrent(nullptr);
        Input::SetCurrent(nullptr);
        Time::SetCurrent(nullptr);
        SceneManager::SetCurrent(nullptr);
    }
    void TearDown() override {
        for (const auto& line : logged) ADD_FAILURE() << "unexpected log line: " << line;
    }

    GameObject* Make(const std::string& name, Vec3 position = {}, GameObject* parent = nullptr) {
        // A root is handed over to the scene and a child is made by its parent, so the returned
        // pointer doesn't own the object. The position is local to the parent.
        GameObject* o =
            parent ? parent->CreateChild(name) : scene->AddRoot(std::make_unique<GameObject>(name));
        o->transform.SetLocalPosition(position);
        return o;
    }

    // Input events injected before a frame are what that frame's code reads.
    void Frame() {
        clock.Step(kStep);
        // Input goes out before the updates, so a click's effects are visible to them in the same
        // frame. Starts come later still, which is why tests run one Frame before tapping a new
        // button.
        dispatcher.Dispatch();
        scenes.RunStarts();
        scenes.RunUpdates();
        scenes.RunLateUpdates();
        scenes.EndOfFrame();
        // Comes last because events are injected between calls to Frame; at the top it would begin
        // a new input frame after they had arrived.
        input.BeginFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Press, move and release each get a frame of their own: two frames for a tap in place, three
    // for a slide.
    void Tap(Vec2 down, Vec2 up) {
        input.PointerDown(down);
        Frame();
        if (!(up == down)) {
            input.PointerMove(up);
            Frame();
        }
        input.PointerUp(up);
        Frame();
    }

    // Takes the logged lines containing `part`; true if there was exactly one.
    bool TakeOneLogLine(const std::string& part) {
        // Removes all the matches, even when there are several, so the caller must check the
        // result: TearDown won't report them again.
        const auto n =
            std::erase_if(logged, [&](const std::string& l) { return l.find(part) != std::string::npos; });
        return n == 1;
    }

    // Declaration order matters: scenes is built from loader, and dispatcher from input.
    SceneLoader loader;
    SceneManager scenes;
    GameClock clock;
    PhysicsWorld physics;
    Input input;
    PointerDispatcher dispatcher;
    Scene* scene = nullptr;
    int log_listener = 0;
    std::vector<std::string> logged;
};

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// The same, drawing through the offscreen backend into pixels read back from its screenshot.
class UiPixelTest : public UiTest {
  protected:
    UiPixelTest() : backend(CreateOffscreenRenderer(true)) {
        ui.SetArtRoot(std::string(VN_TEST_DATA_DIR) + "/art");
        // The process id keeps test processes running side by side from overwriting each other's
        // picture.
        shot = std::filesystem::temp_directory_path() / ("vn_ui_shot_" + std::to_string(::getpid()) + ".png");
    }
    ~UiPixelTest() override {
        if (picture) SDL_FreeSurface(picture);
        // The overload with an error code doesn't throw when the file was never written.
        std::error_code ignored;
        std::filesystem::remove(shot, ignored);
    }

    void Render(Color clear = {0, 0, 0, 1}) {
        ASSERT_NE(backend, nullptr);
        ui.Render(scenes, *backend, clear);
        ASSERT_TRUE(backend->SaveScreenshot(shot.string()));
        if (picture) SDL_FreeSurface(picture);
        SDL_Surface* loaded = IMG_Load(shot.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 puts the bytes in the order r, g, b, a on any platform, which PixelAt relies on.
        picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->w, kLogicalWidth);
        ASSERT_EQ(picture->h, kLogicalHeight);
    }
    // At a logical point (origin bottom-left).
    Rgba PixelAt(float x, float y) const {
        // Logical y goes up and picture rows go down: with a height of 1280, y = 100 is row 1179.
        // Points off the screen read the nearest edge pixel.
        const int px = std::clamp(int(x), 0, kLogicalWidth - 1);
        const int row = std::clamp(kLogicalHeight - 1 - int(y), 0, kLogicalHeight - 1);
        const auto* p = static_cast<const Uint8*>(picture->pixels) + row * picture->pitch + px * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<RenderBackend> backend;
    UiRenderer ui;
    std::filesystem::path shot;
    SDL_Surface* picture = nullptr;
};

// Alpha is left out of the comparison, so a wanted pixel may leave it at 0.
inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 3) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << got.r << ", " << got.g << ", " << got.b
                                         << ") wanted (" << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace vn::test

namespace vn::test {

// Here alpha counts too. The type of the first argument picks the overload, so the wanted value
// can be a braced list.
inline ::testing::AssertionResult Near(Color got, Color want, float tolerance = 1e-4f) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") wanted (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

}  // namespace vn::test
