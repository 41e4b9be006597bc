/*
 * Checks how SceneMerge reads the scene state: the id and next stage name it derives from the
 * active scene, the order of its build list, and the scenes it registers while loading. Activate
 * creates a scene by name and makes it active, so the name rules can be tried without loading
 * content. The loading test instead uses the engine's own loader and advances the player's clock
 * until the task has ended.
 */
#include <gtest/gtest.h>

#include "game/app/SceneData.h"
#include "game/app/SceneMerge.h"
#include "tests/game/presentation/PresentationTest.h"

namespace vn {
namespace {

class SceneRegistryTest : public test::PresentationTest {
  protected:
    void Activate(const std::string& name) {
        engine().Scenes().SetActiveScene(engine().Scenes().CreateScene(name));
    }
};

struct NextCase {
    std::string active;
    int id;
    std::string next;
};

class NextStageTest : public SceneRegistryTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextStageTest, DerivesTheNextStageFromTheActiveScene) {
    Activate(GetParam().active);
    EXPECT_EQ(SceneMerge::GetActiveSceneID(), GetParam().id);
    EXPECT_EQ(SceneMerge::NextStageSceneName(), GetParam().next);
}

// Stage08 is the last stage, so its successor wraps to Stage01. A name that yields no stage number
// gives id -1, which also leads to Stage01: StageX has the prefix but no number, Title and Opening
// have neither.
INSTANTIATE_TEST_SUITE_P(
    Table, NextStageTest,
    ::testing::Values(NextCase{"Title", -1, "Stage01"}, NextCase{"Stage01", 1, "Stage02"},
                      NextCase{"Stage05", 5, "Stage06"}, NextCase{"Stage08", 8, "Stage01"},
                      NextCase{"StageX", -1, "Stage01"}, NextCase{"Opening", -1, "Stage01"}));

TEST_F(SceneRegistryTest, TheBuildListCountsEightStages) {
    EXPECT_EQ(SceneMerge::StageSceneCount(), 8);
    // A copy, so replacing and sorting the list here leaves the singleton's own build list
    // unchanged.
    SceneData data = SceneMerge::Instance()->scenedata;
    data.sceneinfos = {{"b", true}, {"a", false}, {"b", false}};
    data.InfoSort();
    EXPECT_EQ(data.SceneInfos()[0].name, "a");
    // Equal names keep the order they had, so the enabled b stays ahead of the disabled one.
    EXPECT_TRUE(data.SceneInfos()[1].iseneble);
    EXPECT_FALSE(data.SceneInfos()[2].iseneble);
}

TEST_F(SceneRegistryTest, LoadScenesReloadsALoadedSceneAndRegistersIt) {
    ASSERT_TRUE(engine().Scenes().LoadScene("InputTest_Keypad"));
    player().Frames(1);
    Scene* before = engine().Scenes().GetSceneByName("InputTest_Keypad");
    ASSERT_TRUE(before);
    SceneMerge* merge = SceneMerge::Instance();
    merge->loadscenes = {"InputTest_Keypad", "InputTest_Toggle"};
    TaskHandle loading = SceneMerge::LoadScenes();
    player().Seconds(1);
    EXPECT_FALSE(loading.IsRunning());
    Scene* keypad = SceneMerge::GetScene("InputTest_Keypad");
    ASSERT_TRUE(keypad);
    EXPECT_EQ(keypad, engine().Scenes().GetSceneByName("InputTest_Keypad"));
    // Two, not three: the keypad scene loaded at the start does not stay beside its reloaded self.
    EXPECT_EQ(engine().Scenes().LoadedScenes().size(), 2u);
    EXPECT_TRUE(SceneMerge::GetSceneRootObject<Component>("InputTest_Toggle"));
    EXPECT_EQ(merge->scenes.size(), 2u);
}

TEST_F(SceneRegistryTest, AnUnregisteredNameLogsAndGivesTheActiveScene) {
    ExpectErrors();
    EXPECT_EQ(SceneMerge::GetScene("Nowhere"), engine().Scenes().ActiveScene());
    EXPECT_TRUE(Logged("Nowhereは読み込まれていないよ！！！"));
}

}  // namespace
}  // namespace vn
