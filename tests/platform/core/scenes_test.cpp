/*
 * Checks when scene changes take effect and what survives them. Loads and unloads are requested
 * first and land in a later Frame, so the tests alternate requests with w.Frame() and look at the
 * state on both sides. SetUp writes three scenes, each with one root named after the scene plus
 * "Root", and those names show which scene is present. Scenes made with CreateScene can be filled
 * without running a frame. The last test adds a task scheduler to follow coroutines that belong to
 * a destroyed object.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/task/Task.h"
#include "platform/task/TaskScheduler.h"

namespace vn::test {
namespace {

struct Scenes : ::testing::Test {
    void SetUp() override {
        for (const char* name : {"Title", "Stage01", "Overlay"})
            w.content.Write(std::string("scenes/") + name + ".json",
                            std::string(R"({"objects": [{"name": ")") + name +
                                R"(Root", "components": [{"type": "Probe"}]}]})");
    }
    // GoogleTest builds a new fixture for each test, so no scene carries over from one test to the
    // next.
    World w;
};

TEST_F(Scenes, SingleLoadReplacesAdditiveLoadJoinsAndUnloadRemoves) {
    ASSERT_TRUE(w.scenes.LoadScene("Title"));
    EXPECT_EQ(w.scenes.ActiveScene(), nullptr) << "a load lands at the end of the frame";
    w.Frame();
    ASSERT_TRUE(w.scenes.LoadScene("Overlay", LoadMode::Additive));
    w.Frame();
    EXPECT_EQ(w.scenes.LoadedScenes().size(), 2u);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(w.scenes.ActiveScene()->Name(), "Title");
    ASSERT_NE(w.scenes.FindObject("OverlayRoot"), nullptr);

    auto unload = w.scenes.UnloadSceneAsync("Overlay");
    EXPECT_FALSE(unload->IsDone());
    w.Frame();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(w.scenes.FindObject("OverlayRoot"), nullptr);

    ASSERT_TRUE(w.scenes.LoadScene("Stage01"));
    w.Frame();
    ASSERT_EQ(w.scenes.LoadedScenes().size(), 1u);
    EXPECT_EQ(w.scenes.ActiveScene()->Name(), "Stage01");
    EXPECT_EQ(w.scenes.FindObject("TitleRoot"), nullptr);
}

TEST_F(Scenes, AsyncLoadWaitsForActivationAndReportsFailure) {
    auto op = w.scenes.LoadSceneAsync("Stage01");
    op->allow_activation = false;
    w.Frame();
    w.Frame();
    EXPECT_FALSE(op->IsDone());
    // With activation held back, progress stops at 0.9 however many frames pass; the final step
    // waits for the flag.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->allow_activation = true;
    w.Frame();
    EXPECT_TRUE(op->Succeeded());
    EXPECT_EQ(w.scenes.ActiveScene()->Name(), "Stage01");

    auto missing = w.scenes.LoadSceneAsync("NoSuchScene");
    // A missing scene ends the operation at once, without a frame. IsDone alone therefore does not
    // mean success, and the current scene stays active.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(w.scenes.ActiveScene()->Name(), "Stage01");
}

TEST_F(Scenes, PersistentObjectsSurviveSingleLoadsAndAreFound) {
    ASSERT_TRUE(w.scenes.LoadScene("Title"));
    w.Frame();
    // AddRoot takes ownership and returns a plain pointer. DontDestroyOnLoad moves the same object
    // to the persistent scene without copying it, so `manager` stays valid after Title is gone.
    GameObject* manager = w.scenes.ActiveScene()->AddRoot(std::make_unique<GameObject>("SoundManager"));
    manager->AddComponent<LoudProbe>();
    w.scenes.DontDestroyOnLoad(manager);
    ASSERT_TRUE(w.scenes.LoadScene("Stage01"));
    w.Frame();
    EXPECT_EQ(w.scenes.FindObject("SoundManager"), manager);
    EXPECT_EQ(manager->GetScene(), w.scenes.PersistentScene());
    EXPECT_NE(w.scenes.FindObjectOfType<LoudProbe>(), nullptr);
    // Searching for Probe also finds the derived LoudProbe, which is how the manager gets counted.
    EXPECT_EQ(w.scenes.FindObjectsOfType<Probe>().size(), 2u) << "Stage01Root's and the persistent one";
}

TEST_F(Scenes, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    Scene* s = w.scenes.CreateScene("Code");
    GameObject* hidden = s->AddRoot(std::make_unique<GameObject>("Hidden"));
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    EXPECT_EQ(w.scenes.FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(w.scenes.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(w.scenes.FindObject("Hidden"), nullptr);
}

// Destroying an object while its task (and the task it awaits) is suspended frees both without
// resuming either.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};
Task Inner(bool* resumed, bool* destroyed) {
    // The guard lives in the coroutine's frame, so its destructor runs when that frame is
    // destroyed, even though the code after the wait does not. The flag can be set only if Inner
    // had really started.
    Guard g{destroyed};
    co_await WaitSeconds(10);
    *resumed = true;
}
Task Outer(bool* resumed, bool* inner_resumed, bool* inner_destroyed) {
    co_await Inner(inner_resumed, inner_destroyed);
    *resumed = true;
}

TEST_F(Scenes, DestroyedObjectTakesItsSuspendedTasksWithIt) {
    TaskScheduler scheduler;
    // The current scheduler is global and points at a local here, so it is reset to null before
    // the local goes out of scope.
    TaskScheduler::SetCurrent(&scheduler);
    Scene* s = w.scenes.CreateScene("Code");
    GameObject* o = s->AddRoot(std::make_unique<GameObject>("Runner"));
    Probe* p = o->AddComponent<Probe>();
    bool resumed = false, inner_resumed = false, inner_destroyed = false;
    TaskHandle handle = p->StartTask(Outer(&resumed, &inner_resumed, &inner_destroyed), "outer");
    EXPECT_TRUE(handle.IsRunning());
    w.scenes.Destroy(o);
    w.Frame();
    EXPECT_TRUE(inner_destroyed);
    EXPECT_FALSE(handle.IsRunning());
    // The times of 100 lie well past the 10-second wait. A waiter left behind in the scheduler
    // would be resumed by this tick.
    scheduler.Tick({1000, 100.0, 100.0});
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(inner_resumed);
    TaskScheduler::SetCurrent(nullptr);
}

}  // namespace
}  // namespace vn::test
