/*
 * Checks whether a world point lies inside one 2D collider after offset, rotation, scale and
 * mirroring. A table of cases feeds a single parameterised test, which builds an object, gives it
 * a box or a circle and asks that collider directly instead of querying the whole world. A further
 * test covers rotation and scale inherited from a parent.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

namespace vn {
namespace {

struct PointCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool circle;
    Vec2 extent;  // box size, or (radius, unused)
    // In the object's own space, so it turns and scales with the object: (100, 0) on an object
    // turned by 90 degrees puts the circle at (0, 100).
    Vec2 offset;
    Vec3 position;
    // In degrees, applied after the scale: a box 100 long, doubled in x and then turned by 90,
    // reaches y 100, so (0, 95) is inside.
    float rotation_z;
    // Zero empties the shape and a negative factor mirrors it: with x -1, an offset of 50 from 300
    // centres the box on 250, so it covers 200 to 300. Unequal factors make a circle an ellipse:
    // radius 50 under (2, 1) reaches 100 in x but still 50 in y.
    Vec3 scale;
    Vec2 point;
    // Edges count as inside: a 100 x 40 box at (300, 300) ends at (350, 320), which is a hit,
    // while x 351 is not.
    bool inside;
};

// Boxes are 100 x 40 unless said otherwise; rotations counter-clockwise.
const PointCase kPointCases[] = {
    {"box_centre", false, {100, 40}, {}, {300, 300, 0}, 0, {1, 1, 1}, {300, 300}, true},
    {"box_on_edge", false, {100, 40}, {}, {300, 300, 0}, 0, {1, 1, 1}, {350, 320}, true},
    {"box_just_outside", false, {100, 40}, {}, {300, 300, 0}, 0, {1, 1, 1}, {351, 300}, false},
    {"box_offset_moves_it", false, {100, 40}, {100, 0}, {300, 300, 0}, 0, {1, 1, 1}, {440, 300}, true},
    {"box_rotated_90_long_side_up", false, {100, 40}, {}, {300, 300, 0}, 90, {1, 1, 1}, {300, 345}, true},
    {"box_rotated_90_short_side_across",
     false,
     {100, 40},
     {},
     {300, 300, 0},
     90,
     {1, 1, 1},
     {345, 300},
     false},
    {"box_rotated_45_corner_region", false, {100, 100}, {}, {0, 0, 0}, 45, {1, 1, 1}, {0, 69}, true},
    {"box_rotated_45_old_corner_gone", false, {100, 100}, {}, {0, 0, 0}, 45, {1, 1, 1}, {48, 48}, false},
    {"box_scaled_x3", false, {100, 40}, {}, {300, 300, 0}, 0, {3, 1, 1}, {440, 300}, true},
    {"box_scaled_x3_not_y", false, {100, 40}, {}, {300, 300, 0}, 0, {3, 1, 1}, {300, 330}, false},
    {"box_mirrored", false, {100, 40}, {50, 0}, {300, 300, 0}, 0, {-1, 1, 1}, {240, 300}, true},
    {"box_scale_zero_is_empty", false, {100, 40}, {}, {300, 300, 0}, 0, {0, 1, 1}, {300, 300}, false},
    {"box_rotated_then_scaled", false, {100, 40}, {}, {0, 0, 0}, 90, {2, 1, 1}, {0, 95}, true},
    {"circle_inside", true, {50, 0}, {}, {100, 100, 0}, 0, {1, 1, 1}, {130, 130}, true},
    {"circle_outside_bounding_box_corner", true, {50, 0}, {}, {100, 100, 0}, 0, {1, 1, 1}, {140, 140}, false},
    {"circle_offset_rotated_with_object", true, {10, 0}, {100, 0}, {0, 0, 0}, 90, {1, 1, 1}, {0, 100}, true},
    {"circle_uniform_scale", true, {50, 0}, {}, {0, 0, 0}, 0, {2, 2, 1}, {99, 0}, true},
    {"circle_stretched_is_ellipse_long", true, {50, 0}, {}, {0, 0, 0}, 0, {2, 1, 1}, {99, 0}, true},
    {"circle_stretched_is_ellipse_short", true, {50, 0}, {}, {0, 0, 0}, 0, {2, 1, 1}, {0, 60}, false},
};

class PointTest : public PhysicsFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointTest, MatchesTheShapeInLocalSpace) {
    const PointCase& c = GetParam();
    GameObject* o = Make("Shape", c.position, {0, 0, c.rotation_z}, c.scale);
    Collider2D* collider = nullptr;
    if (c.circle) {
        auto* circle = o->AddComponent<CircleCollider2D>();
        circle->radius = c.extent.x;
        circle->offset = c.offset;
        collider = circle;
    } else {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = c.extent;
        box->offset = c.offset;
        collider = box;
    }
    EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PointTest, ::testing::ValuesIn(kPointCases),
                         [](const auto& test) { return std::string(test.param.name); });

using HierarchyPointTest = PhysicsFixture;

TEST_F(HierarchyPointTest, ParentRotationAndScaleCarryToTheChild) {
    GameObject* parent = Make("Parent", {200, 200, 0}, {0, 0, 90}, {2, 2, 1});
    GameObject* child = parent->CreateChild("Child");
    // The parent doubles this to (100, 0), turns it to (0, 100) and adds its own (200, 200).
    child->transform.SetLocalPosition({50, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {10, 10};
    // Local (50, 0) under the parent is world (200, 300); the box is 20 wide there.
    EXPECT_TRUE(box->OverlapPoint({200, 300}));
    EXPECT_TRUE(box->OverlapPoint({209, 309}));
    // The doubled box reaches 10 either way from x 200, so 209 was inside and 211 is not.
    EXPECT_FALSE(box->OverlapPoint({211, 300}));
    // Where the child would sit if the parent's rotation and scale were ignored.
    EXPECT_FALSE(box->OverlapPoint({250, 200}));
}

}  // namespace
}  // namespace vn
