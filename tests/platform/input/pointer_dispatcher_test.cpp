/*
 * Checks how pointer input becomes notifications on scene objects. Each simulated frame starts the
 * input, injects events and dispatches; the dispatcher picks the object under the pointer and
 * calls its hooks, which a recorder writes to a shared log that the test compares in order. Hover
 * notifications come before those of the press. The pressed object keeps getting drag and up
 * wherever the pointer goes, and a click needs the release to land on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace vn {
namespace {

// Writes every pointer notification it hears as "<Object>:<Hook>".
class Recorder : public Component {
  public:
    // The log belongs to the fixture and is shared by the recorders, so the order between objects
    // shows too.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown() override { Note("Down"); }
    void OnPointerDrag() override { Note("Drag"); }
    void OnPointerUp() override { Note("Up"); }
    void OnPointerUpAsButton() override { Note("Click"); }
    void OnPointerEnter() override { Note("Enter"); }
    void OnPointerOver() override { Note("Over"); }
    void OnPointerExit() override { Note("Exit"); }
    // Lets a test change the scene from inside a handler, in the middle of a dispatch.
    std::function<void()> on_down;

  private:
    void Note(const char* hook) {
        log_.push_back(Owner()->Name() + ":" + hook);
        // Runs after the note is written, so the Down is in the log even if the callback hides the
        // object.
        if (on_down && std::string(hook) == "Down") on_down();
    }
    std::vector<std::string>& log_;
};

using Heard = std::vector<std::string>;

// A 100 x 100 button at (100, 100) and another at (300, 100); (500, 500) is empty.
class PointerDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        button = Button("Button", {100, 100, 0});
        other = Button("Other", {300, 100, 0});
    }
    // Has no collider yet, so it can't be picked until the caller adds one.
    GameObject* Object(const std::string& name, Vec3 position) {
        auto object = std::make_unique<GameObject>(name);
        object->transform.SetLocalPosition(position);
        GameObject* o = scene->AddRoot(std::move(object));
        recorder = o->AddComponent<Recorder>(log);
        return o;
    }
    GameObject* Button(const std::string& name, Vec3 position) {
        GameObject* o = Object(name, position);
        o->AddComponent<BoxCollider2D>();
        return o;
    }
    // One frame: BeginFrame, the injected events, then the dispatch.
    template <class F>
    Heard Frame(F inject) {
        input.BeginFrame();
        inject(input);
        dispatcher.Dispatch();
        // Hands over the log and leaves it empty, so each frame's result holds that frame's
        // notifications alone.
        return std::exchange(log, {});
    }
    Heard Frame() {
        return Frame([](Input&) {});
    }
    Heard Press(Vec2 at) {
        return Frame([&](Input& in) { in.PointerDown(at); });
    }
    Heard MoveTo(Vec2 at) {
        return Frame([&](Input& in) { in.PointerMove(at); });
    }
    Heard Release(Vec2 at) {
        return Frame([&](Input& in) { in.PointerUp(at); });
    }

    SceneLoader loader{VN_CONTENT_DIR};
    SceneManager scenes{loader};
    PhysicsWorld world;
    Input input;
    // Bound to input, which therefore has to be declared above it.
    PointerDispatcher dispatcher{input};
    Scene* scene = scenes.CreateScene("Test");
    Heard log;
    Recorder* recorder = nullptr;
    GameObject* button = nullptr;
    GameObject* other = nullptr;
};

TEST_F(PointerDispatcherTest, ClickOnTheSameObject) {
    // The button reaches from 50 to 150 on both axes, so this press is in its middle, and (110,
    // 90) below is still on it.
    EXPECT_EQ(Press({100, 100}), (Heard{"Button:Enter", "Button:Over", "Button:Down"}));
    EXPECT_EQ(dispatcher.Pressed(), button);
    EXPECT_EQ(MoveTo({110, 90}), (Heard{"Button:Over", "Button:Drag"}));
    // Drag is repeated each frame while the press lasts, even with no movement.
    EXPECT_EQ(Frame(), (Heard{"Button:Over", "Button:Drag"}));
    // The frame of the release has no Drag: Up takes its place, followed by Click.
    EXPECT_EQ(Release({110, 90}), (Heard{"Button:Over", "Button:Up", "Button:Click"}));
    EXPECT_EQ(dispatcher.Pressed(), nullptr);
    // Hover outlasts the click, as the pointer is still there.
    EXPECT_EQ(Frame(), (Heard{"Button:Over"}));
}

TEST_F(PointerDispatcherTest, ReleasedElsewhereIsUpWithoutClick) {
    Press({100, 100});
    // The drag follows the pressed object even off it, and the new hover hears only hover.
    EXPECT_EQ(MoveTo({300, 100}), (Heard{"Button:Exit", "Other:Enter", "Other:Over", "Button:Drag"}));
    // Other is under the release but was never pressed, so it hears neither Up nor Click.
    EXPECT_EQ(Release({300, 100}), (Heard{"Other:Over", "Button:Up"}));
    Press({100, 100});
    EXPECT_EQ(Release({500, 500}), (Heard{"Button:Exit", "Button:Up"}));
}

TEST_F(PointerDispatcherTest, HoverEntersStaysAndExits) {
    EXPECT_TRUE(Frame().empty());  // no pointer seen yet
    EXPECT_EQ(MoveTo({500, 500}), Heard{});
    EXPECT_EQ(MoveTo({90, 100}), (Heard{"Button:Enter", "Button:Over"}));
    EXPECT_EQ(MoveTo({95, 100}), (Heard{"Button:Over"}));
    EXPECT_EQ(MoveTo({500, 500}), (Heard{"Button:Exit"}));
    MoveTo({100, 100});
    // Leaving the window ends the hover although the last position is still over the button.
    EXPECT_EQ(Frame([](Input& in) { in.PointerLeave(); }), (Heard{"Button:Exit"}));
}

// Hover picked every frame, though a still pointer over a still scene finds the same object.
TEST_F(PointerDispatcherTest, AStillPointerIsPickedAgainOnlyWhenTheSceneChanges) {
    int picks = 0;
    // Called for objects while picking, so it doubles as a counter; the equal value gives no
    // object precedence.
    world.pick_order = [&](const GameObject&) {
        ++picks;
        return std::int64_t{0};
    };
    EXPECT_EQ(MoveTo({100, 100}), (Heard{"Button:Enter", "Button:Over"}));
    const int after_move = picks;
    // Guards the equality below, which would hold trivially if the hook were never called.
    EXPECT_GT(after_move, 0);
    EXPECT_EQ(Frame(), (Heard{"Button:Over"}));
    EXPECT_EQ(Frame(), (Heard{"Button:Over"}));
    EXPECT_EQ(picks, after_move) << "nothing moved";

    // Puts Other under the pointer without any pointer event, so the change in the scene alone has
    // to trigger a new pick.
    other->transform.SetLocalPosition({100, 100, 1});
    world.pick_order = [&](const GameObject& o) {
        ++picks;
        // Both objects now overlap at (100, 100); Other gets the higher number and is the one
        // picked.
        return std::int64_t{o.Name() == "Other" ? 1 : 0};
    };
    EXPECT_EQ(Frame(), (Heard{"Button:Exit", "Other:Enter", "Other:Over"})) << "moved under the pointer";
    other->SetActive(false);
    // Other hears no Exit, because an inactive object gets no notifications.
    EXPECT_EQ(Frame(), (Heard{"Button:Enter", "Button:Over"})) << "gone from under it";
}

TEST_F(PointerDispatcherTest, TapWithinOneFrameClicks) {
    // Both edges arrive before the single dispatch, which still has to give the full sequence in
    // order.
    EXPECT_EQ(Frame([](Input& in) {
                  in.PointerDown({300, 100});
                  in.PointerUp({300, 100});
              }),
              (Heard{"Other:Enter", "Other:Over", "Other:Down", "Other:Up", "Other:Click"}));
}

TEST_F(PointerDispatcherTest, ReleaseAndNextPressInOneFrame) {
    Press({100, 100});
    // Hover follows the last position of the frame, so it has moved to Other by the time the old
    // press ends; Button gets Up without Click. The old gesture is finished before the new one
    // starts.
    EXPECT_EQ(Frame([](Input& in) {
                  in.PointerUp({100, 100});
                  in.PointerDown({300, 100});
              }),
              (Heard{"Button:Exit", "Other:Enter", "Other:Over", "Button:Up", "Other:Down"}));
    EXPECT_EQ(dispatcher.Pressed(), other);
    EXPECT_EQ(MoveTo({310, 100}), (Heard{"Other:Over", "Other:Drag"}));
}

TEST_F(PointerDispatcherTest, CancelledPressIsNoClick) {
    Press({100, 100});
    // Button is still under the pointer, so it is the cancel, not the position, that holds back
    // the Click.
    EXPECT_EQ(Frame([](Input& in) { in.PointerCancel(); }), (Heard{"Button:Over", "Button:Up"}));
}

TEST_F(PointerDispatcherTest, ColliderOverABoxTakesThePress) {
    // Shares its x and y with the button, so both colliders are under the same point.
    GameObject* box = Object("Box", {100, 100, 200});
    box->AddComponent<BoxCollider>();
    EXPECT_EQ(Press({100, 100}), (Heard{"Button:Enter", "Button:Over", "Button:Down"}));
    // Ends the gesture, but the hover stays on Button, which is why the next press begins with its
    // Exit.
    Release({100, 100});
    // Where no 2D collider is, the box's ray hit takes it.
    GameObject* box_alone = Object("BoxAlone", {500, 500, 50});
    box_alone->AddComponent<BoxCollider>();
    EXPECT_EQ(Press({500, 500}), (Heard{"Button:Exit", "BoxAlone:Enter", "BoxAlone:Over", "BoxAlone:Down"}));
    // Picking straight by position agrees with the dispatched results and gives null where nothing
    // is hit.
    EXPECT_EQ(PointerDispatcher::PickAt({500, 500}), box_alone);
    EXPECT_EQ(PointerDispatcher::PickAt({100, 100}), button);
    EXPECT_EQ(PointerDispatcher::PickAt({700, 1200}), nullptr);
}

TEST_F(PointerDispatcherTest, PressedObjectDestroyedMidDragIsDropped) {
    Press({100, 100});
    scenes.Destroy(button);
    // The object is silent as soon as it is marked for destruction, before the frame ends: no
    // Drag, and no Exit either.
    EXPECT_EQ(MoveTo({110, 100}), Heard{});
    scenes.EndOfFrame();
    // By now button may dangle, so the checks that follow compare with null and not with it.
    EXPECT_EQ(Release({110, 100}), Heard{});
    EXPECT_EQ(dispatcher.Pressed(), nullptr);
    EXPECT_EQ(dispatcher.Hovered(), nullptr);
}

TEST_F(PointerDispatcherTest, DeactivatedMidGestureAndDisabledComponents) {
    Press({100, 100});
    button->SetActive(false);
    // Neither Drag nor Exit reaches an object that has been switched off.
    EXPECT_EQ(Frame(), Heard{});
    button->SetActive(true);
    // The gesture was dropped: coming back does not revive it.
    EXPECT_EQ(Release({100, 100}), (Heard{"Button:Enter", "Button:Over"}));

    // Disables the recorder, not the object or its collider: Other can still be picked and
    // pressed, but hears nothing, so the log shows just Button's Exit.
    other->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Press({300, 100}), (Heard{"Button:Exit"}));
    EXPECT_EQ(dispatcher.Pressed(), other);
}

TEST_F(PointerDispatcherTest, HandlerThatHidesItsObjectEndsTheGesture) {
    button->GetComponent<Recorder>()->on_down = [this] { button->SetActive(false); };
    EXPECT_EQ(Press({100, 100}), (Heard{"Button:Enter", "Button:Over", "Button:Down"}));
    // The press was dropped when the handler hid the button, so the release brings no Up, Click or
    // Exit.
    EXPECT_EQ(Release({100, 100}), Heard{});
}

TEST_F(PointerDispatcherTest, UiCameraShiftsWhereTheTapLands) {
    auto camera_object = std::make_unique<GameObject>("UiCamera");
    camera_object->transform.SetLocalPosition({200, 0, 0});
    auto* camera = scene->AddRoot(std::move(camera_object))->AddComponent<Camera>();
    // Picking goes through the UI camera, so marking this one is enough to shift where presses
    // land.
    camera->is_ui = true;
    // Screen (100, 100) is world (300, 100) through this camera.
    EXPECT_EQ(Press({100, 100}), (Heard{"Other:Enter", "Other:Over", "Other:Down"}));
}

}  // namespace
}  // namespace vn
