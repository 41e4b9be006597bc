/*
 * Checks that physics components named in scene JSON come out as working objects. The types are
 * registered first, then the loader builds the objects from the document, and the scene takes over
 * the roots, after which name lookups and point queries can find them. One test follows good data
 * all the way to a live query, the other expects a wrongly typed value to fail the build with a
 * useful message.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/Rigidbody2D.h"

namespace vn {
namespace {

class RegisterPhysicsTest : public PhysicsFixture {
  protected:
    // Runs before each test, so registering the same types again within one process has to work.
    void SetUp() override { RegisterPhysicsComponents(); }
};

TEST_F(RegisterPhysicsTest, SceneDataBuildsLiveColliders) {
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "Drawer", "position": [100, 100, 0], "components": [
            {"type": "BoxCollider2D", "fields": {"size": [200, 50], "offset": [10, 0], "is_trigger": true}},
            {"type": "Rigidbody2D", "fields": {"gravity_scale": 0, "is_kinematic": true, "freeze_rotation": true}}]},
        {"name": "Knob", "components": [{"type": "CircleCollider2D", "fields": {"radius": 8}}]},
        {"name": "Safe", "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 3], "center": [0, 0, 5]}}]}
    ]})");
    BuildResult built = loader.BuildFromJson("test", document);
    ASSERT_TRUE(built.ok) << built.error;
    // Ownership of each root passes to the scene here, before the lookups by name below.
    for (auto& root : built.roots) scene->AddRoot(std::move(root));

    auto* drawer = scene->Find("Drawer")->GetComponent<BoxCollider2D>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->TypeName(), "BoxCollider2D");
    EXPECT_EQ(drawer->size, (Vec2{200, 50}));
    EXPECT_TRUE(drawer->is_trigger);
    auto* body = scene->Find("Drawer")->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(body->is_kinematic && body->freeze_rotation);
    EXPECT_EQ(body->gravity_scale, 0);
    EXPECT_EQ(scene->Find("Knob")->GetComponent<CircleCollider2D>()->radius, 8);
    EXPECT_EQ(scene->Find("Safe")->GetComponent<BoxCollider>()->center, (Vec3{0, 0, 5}));

    // The offset matters here: the box spans x 100 + 10 - 100 = 10 to 210, and without it would
    // end at 200, short of 205. In y it spans 75 to 125.
    EXPECT_EQ(Physics2D::OverlapPoint({205, 120}), drawer);
    // Only Safe has a 3D collider; the two 2D ones are listed apart.
    EXPECT_EQ(world.Colliders3D().size(), 1u);
}

TEST_F(RegisterPhysicsTest, BadFieldValueIsReported) {
    const auto document = nlohmann::json::parse(
        R"({"objects": [{"name": "Bad", "components": [{"type": "CircleCollider2D", "fields": {"radius": "big"}}]}]})");
    BuildResult built = loader.BuildFromJson("test", document);
    EXPECT_FALSE(built.ok);
    // The message has to name the offending field, so that whoever wrote the scene can find it.
    EXPECT_NE(built.error.find("radius"), std::string::npos) << built.error;
}

}  // namespace
}  // namespace vn
