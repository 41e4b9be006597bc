/*
 * Steps the physics world at a fixed 1/60 second and compares where bodies end up with positions
 * worked out by formula. Gravity belongs to the world, while scale, frozen axes and the kinematic
 * flag belong to each body. A step moves the whole world, so bodies made in one test advance
 * together, and gravity has to be set before Run.
 */
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/Rigidbody2D.h"

namespace vn {
namespace {

constexpr float kStep = 1.f / 60;
// Two seconds of simulated time.
constexpr int kSteps = 120;

// Semi-implicit Euler from rest: after n steps of dt, y0 + g dt^2 n(n+1)/2.
float FallAfter(int n, float g) {
    // For 120 steps at -1000 this is -1000 / 3600 * 7260 = -2016.67, while the continuous formula
    // gives -2000. The tests allow 0.05, so they also pin down that velocity is updated before
    // position.
    return g * kStep * kStep * float(n) * float(n + 1) / 2;
}

class RigidbodyTest : public PhysicsFixture {
  protected:
    void Run(int steps = kSteps) {
        for (int i = 0; i < steps; ++i) world.Step(kStep);
    }
};

TEST_F(RigidbodyTest, GravityScaledOverFixedSteps) {
    world.gravity_2d = {0, -1000};
    auto* normal = Make("Normal", {0, 1000, 0})->AddComponent<Rigidbody2D>();
    auto* light = Make("Light", {100, 1000, 0})->AddComponent<Rigidbody2D>();
    light->gravity_scale = 0.5f;
    Run();
    EXPECT_NEAR(normal->velocity.y, -1000 * kStep * kSteps, 1e-2);
    EXPECT_NEAR(normal->transform().Position().y, 1000 + FallAfter(kSteps, -1000), 0.05);
    EXPECT_NEAR(light->transform().Position().y, 1000 + FallAfter(kSteps, -500), 0.05);
    EXPECT_FLOAT_EQ(normal->transform().Position().x, 0);
}

TEST_F(RigidbodyTest, FrozenAxesAndRotationStayPut) {
    world.gravity_2d = {0, -1000};
    auto* body = Make("Slider", {50, 500, 3})->AddComponent<Rigidbody2D>();
    body->velocity = {60, 0};
    body->angular_velocity = 90;
    // Gravity still pulls on the body, but only x may change: 50 + 60 * 2 = 170.
    body->freeze_position_y = true;
    body->freeze_rotation = true;
    Run();
    EXPECT_NEAR(body->transform().Position().x, 50 + 60 * kStep * kSteps, 1e-2);
    EXPECT_FLOAT_EQ(body->transform().Position().y, 500);
    EXPECT_FLOAT_EQ(body->transform().Position().z, 3);
    EXPECT_FLOAT_EQ(body->transform().LocalEuler().z, 0);

    auto* spinner = Make("Spinner")->AddComponent<Rigidbody2D>();
    // Holds the spinner against gravity without stopping its turn; 60 steps at 90 degrees a second
    // make exactly a quarter turn.
    spinner->freeze_position_x = spinner->freeze_position_y = true;
    spinner->angular_velocity = 90;
    Run(60);
    EXPECT_NEAR(spinner->transform().LocalEuler().z, 90, 1e-3);
    EXPECT_EQ(spinner->transform().Position(), (Vec3{0, 0, 0}));
}

TEST_F(RigidbodyTest, KinematicAndDisabledBodiesIgnoreGravity) {
    auto* kinematic = Make("Kinematic", {0, 100, 0})->AddComponent<Rigidbody2D>();
    kinematic->is_kinematic = true;
    auto* disabled = Make("Disabled", {0, 200, 0})->AddComponent<Rigidbody2D>();
    disabled->SetEnabled(false);
    Run();
    EXPECT_FLOAT_EQ(kinematic->transform().Position().y, 100);
    EXPECT_FLOAT_EQ(disabled->transform().Position().y, 200);
    // Gravity must not pile up in the velocity either, or the body would shoot off once it stopped
    // being kinematic.
    EXPECT_EQ(kinematic->velocity, (Vec2{0, 0}));
}

TEST_F(RigidbodyTest, ChildBodyMovesInWorldSpace) {
    world.gravity_2d = {0, -1000};
    // If the fall were applied as a local move, this parent would double it and turn it: a drop of
    // d would come out as 2d along world x. Hence the check that x stays 0.
    GameObject* parent = Make("Parent", {0, 0, 0}, {0, 0, 90}, {2, 2, 1});
    GameObject* child = parent->CreateChild("Child");
    auto* body = child->AddComponent<Rigidbody2D>();
    Run();
    EXPECT_NEAR(child->transform.Position().y, FallAfter(kSteps, -1000), 0.05);
    EXPECT_NEAR(child->transform.Position().x, 0, 1e-2);
    EXPECT_LT(body->velocity.y, 0);
}

TEST_F(RigidbodyTest, ThreeDimensionalBodyFallsWithFrozenZ) {
    world.gravity_3d = {0, -1000, 0};
    auto* body = Make("Cube", {0, 0, 100})->AddComponent<Rigidbody>();
    body->velocity = {0, 0, 50};
    // Overrides the starting velocity too, which would otherwise carry the cube from z 100 to 200.
    body->freeze_position_z = true;
    Run();
    EXPECT_NEAR(body->transform().Position().y, FallAfter(kSteps, -1000), 0.05);
    EXPECT_FLOAT_EQ(body->transform().Position().z, 100);
}

}  // namespace
}  // namespace vn
