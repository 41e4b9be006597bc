/*
 * Runs a SpriteAnimator on the fixture's virtual clock and checks which picture it has put into
 * the Sprite beside it, and how often it reports that it finished.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn::test {
namespace {

class Animator : public UiTest {
  protected:
    Animator() {
        GameObject* o = Make("Flame");
        sprite = o->AddComponent<Sprite>();
        anim = o->AddComponent<SpriteAnimator>();
        anim->frames = {"fx/flame0.svg", "fx/flame1.svg", "fx/flame2.svg"};
        anim->fps = 10;  // six 60 Hz frames per picture
        anim->on_finished.AddListener([this] { ++finished; });
    }
    Sprite* sprite = nullptr;
    SpriteAnimator* anim = nullptr;
    int finished = 0;
};

TEST_F(Animator, StepsThroughItsFramesAndLoops) {
    Frame();
    EXPECT_EQ(sprite->art, "fx/flame0.svg");
    // Six frames so far make 0.1 s, one picture; twelve more make 18, a full round of three.
    Frames(5);
    EXPECT_EQ(sprite->art, "fx/flame1.svg");
    Frames(12);
    EXPECT_EQ(sprite->art, "fx/flame0.svg") << "after the last frame comes the first";
    EXPECT_EQ(finished, 0);
}

TEST_F(Animator, WithoutLoopStopsOnTheLastFrameOnce) {
    anim->loop = false;
    Frames(40);
    EXPECT_EQ(sprite->art, "fx/flame2.svg");
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(finished, 1);

    // Play shows the first picture at once, without a frame. The 20 frames after Stop would
    // otherwise reach the last one.
    anim->Play();
    EXPECT_EQ(sprite->art, "fx/flame0.svg");
    anim->Stop();
    Frames(20);
    EXPECT_EQ(sprite->art, "fx/flame0.svg");
}

}  // namespace
}  // namespace vn::test
