/*
 * Checks how Singleton finds, creates and keeps its one instance inside a running engine, and how
 * MainController shares one resource bundle through static members. The tests put components on
 * hand-made root objects, advance the engine with Frame() and then look at which object is left
 * and in which scene. ProbeManager stands for a manager that Instance() may have to create itself,
 * while MainController is placed in scenes like a normal component.
 */
#include "game/app/Singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/app/MainController.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

// A manager that no scene holds.
class ProbeManager : public Singleton<ProbeManager> {};

class SingletonTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentRegistry::Instance().Register<ProbeManager>("ProbeManager");
    }

    GameObject* AddMainController(Scene* scene) {
        auto object = std::make_unique<GameObject>("MainController");
        object->AddComponent<MainController>();
        return scene->AddRoot(std::move(object));
    }

    // Only root objects are looked at, in all scenes. Each match adds 1, and since it is a prefix
    // test, "__ProbeManager2" would count for "__ProbeManager" as well.
    std::size_t Count(const std::string& prefix) {
        std::size_t n = 0;
        for (Scene* s : engine().Scenes().AllScenes())
            for (GameObject* root : s->RootObjects()) n += root->Name().starts_with(prefix);
        return n;
    }
};

TEST_F(SingletonTest, TheFirstMainControllerOutlivesTheSceneOfALaterCopy) {
    SceneManager& scenes = engine().Scenes();
    GameObject* first = AddMainController(scenes.CreateScene("First"));
    engine().Frame();
    ASSERT_TRUE(MainController::myresources);
    const ResourceBundle* bundle = &*MainController::myresources;

    AddMainController(scenes.CreateScene("Second"));
    engine().Frame();
    // Loading Title takes the two scenes above away, so a controller can only be left if it has
    // moved to the persistent scene.
    ASSERT_TRUE(scenes.LoadScene("Title"));
    engine().Frame();

    EXPECT_EQ(scenes.FindObjectsOfType<MainController>().size(), 1u);
    EXPECT_EQ(MainController::Instance()->Owner(), first);
    EXPECT_EQ(first->GetScene(), scenes.PersistentScene());
    EXPECT_EQ(&*MainController::myresources, bundle);
    EXPECT_TRUE(MainController::assetBundleComplete);
}

TEST_F(SingletonTest, LoadResourceLoadsTheBundleOnce) {
    // The bundle is static and may still be loaded from earlier work in this process; then both
    // calls would find it and loads would stay 0.
    MainController::myresources.reset();
    int loads = 0;
    const int id = Log::AddListener(
        [&](Log::Level, std::string_view line) { loads += line == "アセットバンドル読み込んだ"; });
    MainController::loadResource();
    MainController::loadResource();
    // The listener holds a reference to the local counter, so it goes before the ASSERT below,
    // which can leave the function early.
    Log::RemoveListener(id);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(MainController::myresources);
    EXPECT_TRUE(MainController::myresources->Contains("SAVEDATA"));
}

TEST_F(SingletonTest, InstanceCreatesOnePersistentObjectWhenNoSceneHoldsOne) {
    ProbeManager* made = ProbeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->Name(), "__ProbeManager");
    EXPECT_EQ(made->Owner()->GetScene(), engine().Scenes().PersistentScene());

    ASSERT_TRUE(engine().Scenes().LoadScene("Title"));
    engine().Frame();
    EXPECT_EQ(ProbeManager::Instance(), made);
    EXPECT_EQ(Count("__ProbeManager"), 1u);
}

TEST_F(SingletonTest, InstancePrefersTheCopyInTheSceneAndSearchesAgainWhenItIsGone) {
    Scene* scene = engine().Scenes().CreateScene("Holder");
    auto object = std::make_unique<GameObject>("Holder");
    ProbeManager* placed = object->AddComponent<ProbeManager>();
    scene->AddRoot(std::move(object));

    EXPECT_EQ(ProbeManager::Instance(), placed);
    EXPECT_EQ(placed->Owner()->GetScene(), scene) << "a found instance is not made persistent";

    // Holder goes with this load and `placed` with it, so the pointer must not be followed from
    // here on. The new instance is told by its object's name, as a new object could reuse the old
    // address.
    ASSERT_TRUE(engine().Scenes().LoadScene("Title"));
    engine().Frame();
    ProbeManager* again = ProbeManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Owner()->Name(), "__ProbeManager");
}

TEST_F(SingletonTest, CheckInstanceKeepsTheInstanceAndDestroysADuplicate) {
    Scene* scene = engine().Scenes().CreateScene("Pair");
    auto a = std::make_unique<GameObject>("A");
    ProbeManager* first = a->AddComponent<ProbeManager>();
    auto b = std::make_unique<GameObject>("B");
    ProbeManager* second = b->AddComponent<ProbeManager>();
    scene->AddRoot(std::move(a));
    scene->AddRoot(std::move(b));

    EXPECT_TRUE(first->CheckInstance());
    EXPECT_TRUE(first->CheckInstance());
    EXPECT_FALSE(first->Owner()->IsDestroyed());
    // The duplicate is marked destroyed at once, but the root count is read only after a frame has
    // run.
    EXPECT_FALSE(second->CheckInstance());
    EXPECT_TRUE(second->Owner()->IsDestroyed());
    engine().Frame();
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_EQ(scene->RootCount(), 1u);
}

}  // namespace
}  // namespace vn
