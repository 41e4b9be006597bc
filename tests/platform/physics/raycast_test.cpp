/*
 * Casts rays at 3D boxes and checks which box is hit, how far away and at what point. Boxes are
 * placed, turned and scaled through their objects, and each expected distance follows from where
 * the near face ends up in the world. Raycast returns whether anything was hit, and the caller's
 * RaycastHit is meaningful only when it did.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace vn {
namespace {

class RaycastTest : public PhysicsFixture {
  protected:
    BoxCollider* Box(const std::string& name, Vec3 position, Vec3 size, Vec3 euler = {},
                     Vec3 scale = {1, 1, 1}) {
        auto* box = Make(name, position, euler, scale)->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // Starts at z -1000 with a direction of length 1, so the distance to a face is the face's z
    // plus 1000.
    const Ray down_z{{100, 100, -1000}, {0, 0, 1}};
};

TEST_F(RaycastTest, NearestOfSeveralBoxes) {
    // Front is neither the first nor the last box made, so creation order cannot give the answer.
    // Its near face is at 100 - 50 = 50, hence 1050. Aside has a nearer face in z but lies off the
    // ray.
    Box("Back", {100, 100, 500}, {100, 100, 100});
    BoxCollider* front = Box("Front", {100, 100, 100}, {100, 100, 100});
    Box("Middle", {100, 100, 300}, {100, 100, 100});
    Box("Aside", {400, 100, 0}, {100, 100, 100});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down_z, kInfinity, hit));
    EXPECT_EQ(hit.collider, front);
    EXPECT_EQ(hit.object->Name(), "Front");
    EXPECT_FLOAT_EQ(hit.distance, 1050);
    EXPECT_FLOAT_EQ(hit.point.z, 50);
}

TEST_F(RaycastTest, RotatedBoxIsTestedInItsOwnSpace) {
    // A thin plank 200 long in x, turned 90 degrees about y so its length runs along z.
    Box("Plank", {100, 100, 0}, {200, 20, 20}, {0, 90, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down_z, kInfinity, hit));
    // The 200 length now runs from z -100 to 100, so the near face is 900 away; unturned, the 20
    // thick plank would give 990.
    EXPECT_NEAR(hit.distance, 900, 1e-2);
    // Turned about z instead, the plank lies across x: a ray 50 to the side still meets it.
    Box("Across", {100, 300, 0}, {20, 200, 20}, {0, 0, 90});
    ASSERT_TRUE(Physics::Raycast({{150, 300, -1000}, {0, 0, 1}}, kInfinity, hit));
    EXPECT_EQ(hit.object->Name(), "Across");
    EXPECT_NEAR(hit.distance, 990, 1e-2);
    // Across now covers only y 290 to 310. Unturned it would reach y 400 and be hit here.
    EXPECT_FALSE(Physics::Raycast({{100, 350, -1000}, {0, 0, 1}}, kInfinity, hit));
}

TEST_F(RaycastTest, ScaledBoxAndSlantedRay) {
    // 10 wide times 20 spans x -100 to 100, so the ray at x -90 hits only if the scale is applied.
    Box("Wide", {0, 0, 0}, {10, 10, 10}, {}, {20, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{-90, 0, -1000}, {0, 0, 1}}, kInfinity, hit));
    // Entering the -x face of the scaled box along a slanted, unnormalised direction.
    ASSERT_TRUE(Physics::Raycast({{-200, 0, 0}, {2, 0, 0}}, kInfinity, hit));
    // Distance is in world units, not in multiples of the direction: a vector of length 2 must not
    // turn 100 into 50.
    EXPECT_NEAR(hit.distance, 100, 1e-3);
    EXPECT_NEAR(hit.point.x, -100, 1e-3);
    ASSERT_TRUE(Physics::Raycast({{-200, -100, 0}, {1, 1, 0}}, kInfinity, hit));
    EXPECT_NEAR(hit.point.x, -100, 1e-2);
    EXPECT_NEAR(hit.point.y, 0, 1e-2);
}

TEST_F(RaycastTest, MissesAndLimits) {
    Box("Target", {100, 100, 100}, {100, 100, 100});
    RaycastHit hit;
    // A value no hit can give: finding it unchanged after the misses shows that a failed cast
    // leaves the result alone.
    hit.distance = -1;
    EXPECT_FALSE(Physics::Raycast({{300, 100, -1000}, {0, 0, 1}}, kInfinity, hit));
    EXPECT_FALSE(Physics::Raycast({{100, 100, -1000}, {0, 0, -1}}, kInfinity, hit));  // pointing away
    EXPECT_FALSE(Physics::Raycast(down_z, 1049, hit));                                // too short
    EXPECT_FALSE(Physics::Raycast({{100, 100, 100}, {0, 0, 1}}, kInfinity, hit));     // starts inside
    EXPECT_FALSE(Physics::Raycast({{100, 100, -1000}, {0, 0, 0}}, kInfinity, hit));   // no direction
    EXPECT_EQ(hit.distance, -1);
    // The limit is inclusive: the face is exactly 1050 away, and 1049 fell short.
    EXPECT_TRUE(Physics::Raycast(down_z, 1050, hit));
}

TEST_F(RaycastTest, InactiveDisabledAndFlatBoxesAreSkipped) {
    Box("Inactive", {100, 100, 0}, {100, 100, 100})->Owner()->SetActive(false);
    Box("Disabled", {100, 100, 100}, {100, 100, 100})->SetEnabled(false);
    // Squashed to no depth, it counts as no box, although the ray crosses its plane.
    Box("Flat", {100, 100, 200}, {100, 100, 100}, {}, {1, 1, 0});
    Box("Behind", {100, 100, 400}, {100, 100, 100});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down_z, kInfinity, hit));
    EXPECT_EQ(hit.object->Name(), "Behind");
}

}  // namespace
}  // namespace vn
