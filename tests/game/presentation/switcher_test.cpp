/*
 * Exercises the two components that change pictures: SpriteController, which swaps a sprite's art
 * by name or index, and SpriteParts, which fades the sprites of its children together. Both
 * objects are built inactive and switched on last, so the components start with their fields and
 * children in place.
 */
#include <gtest/gtest.h>

#include "game/presentation/SpriteController.h"
#include "game/presentation/SpriteParts.h"
#include "game/presentation/TextureController.h"
#include "tests/game/presentation/PresentationTest.h"

namespace vn {
namespace {

class SwitcherTest : public test::PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* o = Root("Face");
        o->SetActive(false);
        sprite_ = o->AddComponent<Sprite>();
        sprite_->art = "faces/normal.svg";
        switcher_ = o->AddComponent<SpriteController>();
        switcher_->pictures = {"faces/normal.svg", "faces/smile.svg", "faces/talk.svg"};
        o->SetActive(true);
    }
    Sprite* sprite_ = nullptr;
    SpriteController* switcher_ = nullptr;
};

TEST_F(SwitcherTest, ChangesByNameOrIndex) {
    // The test sets only the pictures; the names come from the file names without folder and
    // extension.
    EXPECT_EQ(switcher_->name, (std::vector<std::string>{"normal", "smile", "talk"}));
    EXPECT_EQ(switcher_->GetNowSpriteNum(), 0);
    switcher_->Change("talk");
    EXPECT_EQ(sprite_->art, "faces/talk.svg");
    EXPECT_EQ(switcher_->GetNowSprite(), "talk");
    switcher_->ChangeNum(1);
    EXPECT_EQ(switcher_->GetNowSpriteNum(), 1);
    // The current index is looked up from the sprite's art, not remembered, so art outside the
    // list gives -1 and an empty name.
    sprite_->art = "elsewhere.svg";
    EXPECT_EQ(switcher_->GetNowSpriteNum(), -1);
    EXPECT_EQ(switcher_->GetNowSprite(), "");
}

TEST_F(SwitcherTest, AnUnknownNameLeavesThePictureAndLogs) {
    ExpectErrors();
    switcher_->Change("smile");
    switcher_->Change("angry");
    EXPECT_EQ(sprite_->art, "faces/smile.svg");
    EXPECT_TRUE(Logged("Error: angry is not."));
    // Past the last index, 2, so the picture stays.
    switcher_->ChangeNum(7);
    EXPECT_EQ(sprite_->art, "faces/smile.svg");
}

class SpritePartsTest : public test::PresentationTest {};

TEST_F(SpritePartsTest, CollectsPartsByNameAndFadesThemTogether) {
    GameObject* o = Root("Poster");
    o->SetActive(false);
    GameObject* b = o->CreateChild("B");
    GameObject* a = o->CreateChild("A");
    b->AddComponent<Sprite>()->color = {1, 0, 0, 1};
    a->AddComponent<Sprite>();
    auto* parts = o->AddComponent<SpriteParts>();
    o->SetActive(true);
    ASSERT_EQ(parts->sprites.size(), 2u);
    // B was created first, yet A leads: the parts are ordered by name.
    EXPECT_EQ(parts->sprites[0]->Owner(), a);
    parts->StartTask(parts->LerpAlpha(false, 0.5f));
    player().Seconds(0.25);
    // Halfway through the 0.5 s fade.
    EXPECT_NEAR(b->GetComponent<Sprite>()->color.a, 0.5f, 0.05f);
    player().Seconds(0.5);
    EXPECT_EQ(parts->alpha, 0);
    // Only alpha has changed; the red tint is kept.
    EXPECT_EQ(b->GetComponent<Sprite>()->color, (Color{1, 0, 0, 0}));
}

}  // namespace
}  // namespace vn
