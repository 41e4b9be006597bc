/*
 * Checks which 2D colliders a point query reports when several cover the same point, and in what
 * order. The stacked tests put 50 x 50 boxes on (100, 100), so that only depth, hierarchy
 * position, an installed pick order or being live can tell them apart. OverlapPointAll is read as
 * a list of owner names, topmost first, and OverlapPoint as the topmost alone. A pick order is not
 * passed to the queries: it is installed beforehand and holds until an empty one replaces it.
 */
#include <gtest/gtest.h>

#include <map>

#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace vn {
namespace {

// Several colliders stacked over the point (100, 100).
class PickTest : public PhysicsFixture {
  protected:
    Collider2D* Box(GameObject* o) {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {50, 50};
        return box;
    }
    GameObject* At(const std::string& name, float z = 0) { return Make(name, {100, 100, z}); }

    // Keeps the order of the hits, so one comparison checks both which colliders were found and
    // how they rank.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (Collider2D* c : hits) out.push_back(c->Owner()->Name());
        return out;
    }
};

TEST_F(PickTest, NearerZIsOnTopByDefault) {
    // Made in an order that is neither the expected one nor its reverse, so creation order cannot
    // pass for depth.
    Box(At("Far", 10));
    Box(At("Near", -5));
    Box(At("Middle", 0));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({100, 100})),
              (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100})->Owner()->Name(), "Near");
}

TEST_F(PickTest, LaterInTheHierarchyIsOnTopAtEqualZ) {
    GameObject* first = At("First");
    Box(first);
    // Still over the point and at the same z as its parent. Walked parent first, the hierarchy
    // reads First, FirstChild, Second, and the hits are that list backwards.
    GameObject* child = first->CreateChild("FirstChild");
    Box(child);
    Box(At("Second"));
    // The child's collider joined after Second's, yet Second comes later in the hierarchy.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({100, 100})),
              (std::vector<std::string>{"Second", "FirstChild", "First"}));
}

TEST_F(PickTest, InstalledOrderDecidesAndTiesFallBack) {
    // Button and Label tie at 20, so z decides between them: 0 beats 5. The lookup uses at(),
    // which throws for a name without an entry.
    std::map<std::string, std::int64_t> depth{{"Panel", 10}, {"Button", 20}, {"Backdrop", 0}, {"Label", 20}};
    Box(At("Button"));
    Box(At("Panel", -100));  // nearest by z, but the installed order puts it below
    Box(At("Backdrop"));
    Box(At("Label", 5));
    Physics2D::SetPickOrder([&](const GameObject& o) { return depth.at(o.Name()); });
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({100, 100})),
              (std::vector<std::string>{"Button", "Label", "Panel", "Backdrop"}));
    // The installed lambda refers to the local map, so it must not outlive this test. Without it,
    // z counts again and Panel at -100 wins.
    Physics2D::SetPickOrder({});
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100})->Owner()->Name(), "Panel");
}

TEST_F(PickTest, OnlyLiveCollidersAreHit) {
    // The colliders that must be missed sit at z -10, in front of Live at 0, so one wrongly kept
    // would be listed first.
    GameObject* inactive = At("Inactive", -10);
    Box(inactive);
    inactive->SetActive(false);
    GameObject* under_inactive_parent = At("Parent", -10);
    under_inactive_parent->SetActive(false);
    GameObject* hidden_child = under_inactive_parent->CreateChild("HiddenChild");
    hidden_child->transform.SetLocalPosition({0, 0, 0});
    Box(hidden_child);
    Box(At("Disabled", -10))->SetEnabled(false);
    GameObject* doomed = At("Doomed", -10);
    Box(doomed);
    // Queries skip the object at once, but its collider stays registered until EndOfFrame.
    scenes.Destroy(doomed);
    Box(At("Live"));

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({100, 100})), (std::vector<std::string>{"Live"}));
    EXPECT_EQ(world.Colliders2D().size(), 2u);  // Live and Doomed (gone at the end of the frame)
    scenes.EndOfFrame();
    EXPECT_EQ(world.Colliders2D().size(), 1u);
}

TEST_F(PickTest, ReenabledColliderIsHitAgain) {
    GameObject* o = At("Toggled");
    Collider2D* box = Box(o);
    o->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100}), nullptr);
    o->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100}), box);
}

TEST_F(PickTest, MissAndTriggersAndCircles) {
    // With radius 10, (105, 105) is about 7.1 from the centre and inside, while (115, 100) is 15
    // away. Being a trigger does not hide a collider from point queries.
    auto* circle = At("Circle")->AddComponent<CircleCollider2D>();
    circle->radius = 10;
    circle->is_trigger = true;
    EXPECT_EQ(Physics2D::OverlapPoint({105, 105}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({115, 100}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPointAll({300, 300}).empty());
}

TEST(PickWithoutWorldTest, QueriesFindNothing) {
    // A plain TEST sets up no fixture world. The check guards that premise, since a current world
    // would make the null result below prove nothing.
    ASSERT_EQ(PhysicsWorld::Current(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace vn
