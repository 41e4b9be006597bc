/*
 * Checks the component that moves its object in a straight line to a target within a given time.
 * The movement begins when the object becomes active, and arrival disables the component and
 * raises the completion event once. A time of zero takes a shorter path that jumps there without
 * the event.
 */
#include "game/util/ObjectLiner.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

class ObjectLinerTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = engine().Scenes().CreateScene("LinerTest");
        target_ = scene->AddRoot(std::make_unique<GameObject>("Target"));
        target_->transform.SetLocalPosition({300, 400, 0});
        mover_ = scene->AddRoot(std::make_unique<GameObject>("Mover"));
        // The mover stays inactive until Start has filled in the target and the time, because
        // activation begins the movement.
        mover_->SetActive(false);
        events_ = mover_->AddComponent<AddEventDelegate>();
        events_->_event.AddListener([this] { ++completed_; });
    }

    ObjectLiner* Start(float seconds) {
        auto* liner = mover_->AddComponent<ObjectLiner>();
        liner->target_obj = target_;
        liner->time = seconds;
        mover_->SetActive(true);
        return liner;
    }

    GameObject* target_ = nullptr;
    GameObject* mover_ = nullptr;
    AddEventDelegate* events_ = nullptr;
    int completed_ = 0;
};

TEST_F(ObjectLinerTest, ZeroTimeJumpsAtOnceWithoutCompletion) {
    ObjectLiner* liner = Start(0);
    EXPECT_EQ(mover_->transform.Position(), (Vec3{300, 400, 0}));
    EXPECT_FALSE(liner->Enabled());
    player().Seconds(1);
    EXPECT_EQ(completed_, 0);
}

TEST_F(ObjectLinerTest, MovesStraightAndCompletesOnce) {
    ObjectLiner* liner = Start(1);
    player().Seconds(0.5);
    const Vec3 half = mover_->transform.Position();
    // Half of the way is 150 by 200. At 300 and 400 units a second, the tolerances allow for about
    // two frames at 60 frames a second.
    EXPECT_NEAR(half.x, 150, 10);
    EXPECT_NEAR(half.y, 200, 14);
    player().Seconds(1);
    // The comparison is exact, so the last step has to land on the target itself and not merely
    // near it.
    EXPECT_EQ(mover_->transform.Position(), (Vec3{300, 400, 0}));
    EXPECT_FALSE(liner->Enabled());
    EXPECT_EQ(completed_, 1);
}

}  // namespace
}  // namespace vn
