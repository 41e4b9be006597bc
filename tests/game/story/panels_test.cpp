// The panels of the game screen, on their packaged prefabs.
#include "game/engine/GameEngine.h"
#include "game/story/UI_Clear.h"
#include "game/story/UI_Color.h"
#include "game/story/UI_Map.h"
#include "game/story/UI_Toolbar.h"
#include "game/story/UI_Trophy.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/TransformTween.h"
#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

class PanelsTest : public StoryTest {
  protected:
    void TearDown() override {
        // The safe area is shared by the whole program, so it is cleared here to keep one test's
        // insets out of the next.
        SafeArea::Set(std::nullopt);
        StoryTest::TearDown();
    }

    // The stage number comes from the scene a controller wakes up in.
    void EnterScene(const std::string& name) {
        // Adding the controller to the new scene sets the static stage number: "Stage03" gives 3,
        // and a name without the "Stage" prefix gives -1. The number stays until another
        // controller wakes up. The ASSERT only leaves this helper, so the calling test goes on
        // after a failure.
        Scene* scene = engine().Scenes().CreateScene(name);
        scene->AddRoot(std::make_unique<GameObject>("Controller"))->AddComponent<GameEngine>();
        ASSERT_EQ(GameEngine::stage_num(), name.rfind("Stage", 0) == 0 ? std::stoi(name.substr(5)) : -1);
    }

    static RectF Rect(const Ref<GameObject>& o) { return o->GetComponent<Widget>()->WorldRect(); }
    bool Tappable(GameObject* o) { return o->GetComponent<Collider2D>()->Enabled(); }
};

TEST_F(PanelsTest, ActionAndMoveButtonsShowOnlyWhatIsAskedFor) {
    EnterScene("Other");
    auto* tool = Prefab("Panel_Toolbar")->GetComponent<UI_Toolbar>();
    tool->Init();
    // The checks below look at the whole hierarchy, so the bar that holds the buttons has to be
    // on.
    tool->bottom->SetActive(true);
    tool->ChangeBtnMode("action");
    tool->ChangeBtnAction("tap");
    EXPECT_TRUE(tool->btn_tap->ActiveInHierarchy());
    // "all" hides all three action buttons; it doesn't show them.
    tool->ChangeBtnAction("all");
    for (const auto* b : {&tool->btn_tap, &tool->btn_back, &tool->btn_close})
        EXPECT_FALSE((*b)->ActiveInHierarchy());
    tool->ChangeBtnMode("move");
    EXPECT_FALSE(tool->action->ActiveInHierarchy());
    // Of the values tried here, 2 hides every move button and 1 shows only the right one.
    tool->ChangeBtnMove(2);
    for (const auto* b : {&tool->btn_left, &tool->btn_right, &tool->btn_center})
        EXPECT_FALSE((*b)->ActiveSelf());
    tool->ChangeBtnMove(1);
    EXPECT_TRUE(tool->btn_right->ActiveInHierarchy());
    EXPECT_FALSE(tool->btn_left->ActiveSelf());
    tool->ChangeLocationLabel("待合室");
    EXPECT_EQ(tool->location_label->text, "待合室");
}

TEST_F(PanelsTest, InAStageTheBarsMakeRoomForTheSafeAreaAndTheBanner) {
    EnterScene("Stage03");
    // The area leaves 44.7 free at both ends of the 1280 high screen, and the bars use 44 of it.
    // The top bar keeps its height of 256 and runs from 980 to 1236. The bottom bar is as tall but
    // starts at 140, which leaves space for the banner as well.
    SafeArea::Set(RectF{0, 44.7f, 720, 1190.6f});
    auto* tool = Prefab("Panel_Toolbar")->GetComponent<UI_Toolbar>();
    tool->Init();
    const RectF top = Rect(tool->top);
    EXPECT_FLOAT_EQ(top.y + top.h, 1280 - 44);
    EXPECT_FLOAT_EQ(top.y, 1280 - 300);
    const RectF bottom = Rect(tool->bottom);
    EXPECT_FLOAT_EQ(bottom.y, 140);
    EXPECT_FLOAT_EQ(bottom.y + bottom.h, 396);
    EXPECT_FALSE(tool->top->ActiveSelf());
    EXPECT_FALSE(tool->bottom->ActiveSelf());
    EXPECT_FALSE(tool->text_frame->ActiveSelf());

    // Init can run again and works out the bars from the current settings, so the top bar returns
    // to the screen's edge.
    tool->use_safeArea = false;
    tool->Init();
    EXPECT_FLOAT_EQ(Rect(tool->top).y + Rect(tool->top).h, 1280);
    // The stage number is static and would still be 3 for whatever runs next; entering a scene
    // that is no stage puts it back to -1.
    EnterScene("Title");
}

// The same safe area as in the stage test is set, to show that outside a stage it moves neither
// bar.
TEST_F(PanelsTest, OutsideTheStagesTheBarsSitOnTheScreenEdges) {
    EnterScene("Title");
    SafeArea::Set(RectF{0, 44.7f, 720, 1190.6f});
    auto* tool = Prefab("Panel_Toolbar")->GetComponent<UI_Toolbar>();
    tool->Init();
    EXPECT_FLOAT_EQ(Rect(tool->top).y, 1280 - 256);
    EXPECT_FLOAT_EQ(Rect(tool->top).y + Rect(tool->top).h, 1280);
    EXPECT_FLOAT_EQ(Rect(tool->bottom).y, 0);
    EXPECT_FLOAT_EQ(Rect(tool->bottom).y + Rect(tool->bottom).h, 256);
}

// The stored word is compared exactly, so neither "got" nor "GET" counts. Trophy 3 has nothing
// stored and supplies the colour of an unmarked one.
TEST_F(PanelsTest, OnlyATrophyStoredAsGetIsMarked) {
    SettingsStore& store = *SettingsStore::Current();
    store.SetString("Trophy_0", "get");
    store.SetString("Trophy_1", "got");
    store.SetString("Trophy_2", "GET");
    GameObject* panel = Prefab("Panel_Trophy");
    auto* trophy = panel->GetComponent<UI_Trophy>();
    trophy->TrophyChange(true);
    player().Frames(1);
    auto mark = [&](int i) { return trophy->trophy[i]->Find("Trophy_Mark")->GetComponent<Sprite>()->color; };
    auto title = [&](int i) { return trophy->trophy[i]->Find("Trophy_Title")->GetComponent<Label>()->text; };
    const Color unmarked = mark(3);
    EXPECT_EQ(mark(0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(title(0), trophy->param[0].title);
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(mark(i), unmarked) << i;
        EXPECT_EQ(title(i), "？？？") << i;
    }
    // Getting a trophy marks it on the open panel at once, without a frame, and stores it. A
    // number outside the list is only logged.
    trophy->TrophyGet(3);
    EXPECT_EQ(mark(3), (Color{1, 1, 1, 1}));
    EXPECT_EQ(store.GetString("Trophy_3"), "get");
    trophy->TrophyGet(99);
    EXPECT_TRUE(Logged("no trophy 99"));
}

class ClearPanelTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        clear_ = Prefab("Panel_Clear")->GetComponent<UI_Clear>();
        clear_->Init();
        button_ = clear_->btn_clear->GetComponent<TweenAlpha>();
        left_ = clear_->deco_left->GetComponent<TweenPosition>();
        right_ = clear_->deco_right->GetComponent<TweenPosition>();
    }
    // Runs frames until the task ends, at most 600, so that a task that never finishes fails the
    // test instead of hanging it.
    void Run(Task task) {
        TaskHandle h = clear_->StartTask(std::move(task));
        for (int i = 0; i < 600 && h.IsRunning(); ++i) player().Frames(1);
        ASSERT_FALSE(h.IsRunning());
    }

    UI_Clear* clear_ = nullptr;
    TweenAlpha* button_ = nullptr;
    TweenPosition* left_ = nullptr;
    TweenPosition* right_ = nullptr;
};

TEST_F(ClearPanelTest, TheButtonTakesTapsOnlyOnceTheDecorationsAreIn) {
    EXPECT_FALSE(clear_->obj->ActiveSelf());
    EXPECT_FALSE(Tappable(clear_->btn_clear.Get()));
    // Taken before the show starts, as the decoration moves from here; the tween's start is
    // compared with it later.
    const Vec3 left_start = clear_->deco_left->transform.LocalPosition();
    TaskHandle show = clear_->StartTask(clear_->ClearShow(0));
    // No frame has run yet: the panel is switched on before ClearShow first waits, while its
    // button stays shut until the decorations have arrived.
    EXPECT_TRUE(clear_->obj->ActiveSelf());
    player().Seconds(1.0);
    EXPECT_FALSE(Tappable(clear_->btn_clear.Get()));
    for (int i = 0; i < 600 && show.IsRunning(); ++i) player().Frames(1);
    EXPECT_TRUE(Tappable(clear_->btn_clear.Get()));
    EXPECT_FLOAT_EQ(left_->from.x, left_start.x);
    EXPECT_FLOAT_EQ(clear_->deco_left->transform.LocalPosition().x, left_->to.x);
}

TEST_F(ClearPanelTest, HidingSendsEachDecorationTowardsTheOthersStart) {
    Run(clear_->ClearShow(0));
    // Both starts are kept before the hide, so the checks don't depend on what the hide does to
    // the tweens' own values.
    const float left_start = left_->from.x;
    const float right_start = right_->from.x;
    Run(clear_->ClearHide_A(0.5f));
    EXPECT_FLOAT_EQ(clear_->deco_left->transform.LocalPosition().x, right_start);
    EXPECT_FLOAT_EQ(clear_->deco_right->transform.LocalPosition().x, left_start);
    EXPECT_FLOAT_EQ(button_->Value(), 0);
}

TEST_F(ClearPanelTest, TheTicketsWordsFadeWithTheTicket) {
    const Label* caption = clear_->btn_clear->Child(0)->GetComponent<Label>();
    ASSERT_NE(caption, nullptr);
    EXPECT_FLOAT_EQ(caption->FinalAlpha(), 0) << "hidden with its ticket before the panel shows";
    Run(clear_->ClearShow(0));
    EXPECT_FLOAT_EQ(caption->FinalAlpha(), 1);
    TaskHandle hide = clear_->StartTask(clear_->ClearHide_A(1.f));
    // Stops at the first frame at or below one half. The caption is compared in the middle of the
    // fade, because at 0 or 1 the two could agree even if the caption didn't follow its button.
    for (int i = 0; i < 120 && button_->Value() > 0.5f; ++i) player().Frames(1);
    ASSERT_GT(button_->Value(), 0.3f) << "half way through the ticket's fade";
    EXPECT_FLOAT_EQ(caption->FinalAlpha(), button_->Value());
    for (int i = 0; i < 120 && hide.IsRunning(); ++i) player().Frames(1);
    EXPECT_FLOAT_EQ(caption->FinalAlpha(), 0);
}

TEST_F(ClearPanelTest, WithoutStoredLimitsTheButtonFadesOverOneAndAHalfToTwoSeconds) {
    Run(clear_->ClearShow(0));
    // A negative time leaves the length to the limits in the settings. With none stored it falls
    // in the default range; with both set to 0.3 only one value is left, so the second check can
    // be exact.
    Run(clear_->ClearHide_A(-1));
    EXPECT_GE(button_->duration, 1.4f);
    EXPECT_LE(button_->duration, 2.0f);
    SettingsStore::Current()->SetFloat("fade_min", 0.3f);
    SettingsStore::Current()->SetFloat("fade_max", 0.3f);
    Run(clear_->ClearHide_C(-1));
    EXPECT_FLOAT_EQ(button_->duration, 0.3f);
}

TEST_F(PanelsTest, TheMapSlidesOutAndBackAndItsButtonRestsWhileItMoves) {
    auto* map = Prefab("Panel_Map")->GetComponent<UI_Map>();
    GameObject* sheet = map->obj.Get();
    GameObject* button = map->btn_map.Get();
    EXPECT_FALSE(map->IsOut());
    // The slide takes between 0.4 and 0.6 s. The button is off from the first moment until the
    // sheet arrives, so a second tap can't turn the map round halfway.
    map->MapChange();
    EXPECT_TRUE(map->btn_arrow->flip_x);
    EXPECT_TRUE(map->map_base->ActiveSelf());
    EXPECT_FALSE(Tappable(button));
    player().Seconds(0.4);
    EXPECT_FALSE(Tappable(button));
    player().Seconds(0.2);
    EXPECT_TRUE(Tappable(button));
    EXPECT_FLOAT_EQ(sheet->transform.LocalPosition().x, map->show_pos.x);
    map->MapChange();
    player().Seconds(0.6);
    EXPECT_FALSE(map->IsOut());
    // The base goes off only with the map back in; while the map is out it stays on.
    EXPECT_FALSE(map->map_base->ActiveSelf());
    EXPECT_FLOAT_EQ(sheet->transform.LocalPosition().x, map->hide_pos.x);

    // MapToggle jumps straight to the end position. No frame runs before the checks, and the
    // button can be tapped at once.
    map->MapToggle(true);
    EXPECT_FLOAT_EQ(sheet->transform.LocalPosition().x, map->show_pos.x);
    EXPECT_TRUE(map->IsOut());
    EXPECT_TRUE(Tappable(button));
}

TEST_F(PanelsTest, TheColourOverlayBlocksTapsOnlyWhileItChanges) {
    GameObject* overlay = Prefab("Panel_Color");
    auto* color = overlay->GetComponentInChildren<UI_Color>();
    ASSERT_NE(color, nullptr);
    // The parts are used directly below, so a prefab that lacks one stops the test here.
    ASSERT_TRUE(color->col2d && color->sprite && color->tween);
    TaskHandle change = color->StartTask(color->ColorChange(0.5f));
    // The collider is on as soon as the change starts and off again when it ends, so the tinted
    // overlay left on the screen lets taps through.
    EXPECT_TRUE(color->col2d->Enabled());
    player().Seconds(0.6);
    EXPECT_FALSE(change.IsRunning());
    EXPECT_FALSE(color->col2d->Enabled());
    EXPECT_EQ(color->sprite->color, color->change_color);
    // This one takes its seconds as text. "0.25" is over within the 0.35 s run here, and the
    // colour must then equal the original exactly.
    TaskHandle back = color->StartTask(color->BindColorReturn("0.25"));
    player().Seconds(0.35);
    EXPECT_FALSE(back.IsRunning());
    EXPECT_EQ(color->sprite->color, color->origin_color);
}

}  // namespace
}  // namespace vn::test
