/*
 * Tests the object model: references that notice when their object is gone, parent and child
 * transforms, activation, component hooks and event bindings. World positions and the active state
 * are cached, so the two table tests change something above an object and compare the result with
 * known values or a fresh walk up the parents. The lifecycle and event tests run frames in a World
 * and read the Probe journal, which they clear after setup where only later lines matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;

TEST(Refs, ReadAsNoneOnceTheObjectIsGoneEvenWhenItsSlotIsReused) {
    Ref<GameObject> ref;
    {
        // The inner scope ends the object's life while the reference lives on.
        GameObject o("first");
        ref = &o;
        EXPECT_EQ(ref.Get(), &o);
    }
    EXPECT_FALSE(ref);
    GameObject reuse("second");  // most likely takes the freed slot
    EXPECT_FALSE(ref);
    // A reference made now finds the new object, so the old one reads as none because of the
    // object it was made for, not because the address is dead.
    EXPECT_EQ(Ref<GameObject>(&reuse).Get(), &reuse);
}

TEST(Hierarchy, FindPathsAndActiveInHierarchy) {
    GameObject root("Root");
    GameObject* a = root.CreateChild("A");
    GameObject* b = a->CreateChild("B");
    // Find starts below the object it is called on, so "Root" is not part of the path, whereas
    // Path() includes it.
    EXPECT_EQ(root.Find("A/B"), b);
    EXPECT_EQ(root.Find("A/missing"), nullptr);
    EXPECT_EQ(b->Path(), "Root/A/B");
    // Only A's own switch changes. B keeps its own and is inactive through its parent.
    a->SetActive(false);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(b->ActiveInHierarchy());
}

TEST(Hierarchy, WorldTransformComposesParents) {
    GameObject root("Root");
    root.transform.SetLocalPosition({100, 50, 0});
    root.transform.SetLocalEuler({0, 0, 90});
    root.transform.SetLocalScale({2, 2, 1});
    GameObject* child = root.CreateChild("C");
    child->transform.SetLocalPosition({10, 0, 0});
    // Scale, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90 degrees to (0,
    // 20) and moves by (100, 50) to (100, 70).
    const Vec3 p = child->transform.Position();
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 70, 1e-3);
    // Setting a world position has to undo the parent's transform: (0, 0) becomes (-100, -50)
    // relative to Root, turns back to (-50, 100) and halves to a local (-25, 50).
    child->transform.SetPosition({0, 0, 0});
    const Vec3 back = child->transform.Position();
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

// Root (100, 0) > Mid (10, 0) > Leaf (1, 0), and Other (0, 500) beside them. Each case reads the leaf first,
// so its world matrix is cached, changes one thing and reads again.
TEST(Hierarchy, CachedWorldPositionFollowsEveryChangeAboveIt) {
    // The expected positions follow from the local ones. A plain SetParent keeps the local
    // position, so the leaf lands at 0 + 1, 500 under Other; passing true keeps the world position
    // at 111 instead.
    struct Case {
        const char* change;
        void (*apply)(GameObject& root, GameObject& mid, GameObject& leaf, GameObject& other);
        Vec3 leaf_after;
    } cases[] = {
        {"parent moved",
         [](auto&, auto& mid, auto&, auto&) {
             // 100 + 20 + 1: two levels up from a change, nothing but the middle term differs.
             mid.transform.SetLocalPosition({20, 0, 0});
         },
         {121, 0, 0}},
        {"grandparent rotated",
         [](auto& root, auto&, auto&, auto&) {
             // Root stays at (100, 0) while the 11 units below it turn from x to y.
             root.transform.SetLocalEuler({0, 0, 90});
         },
         {100, 11, 0}},
        {"grandparent scaled",
         [](auto& root, auto&, auto&, auto&) {
             // Root's scale applies to what is below it, not to its own position: 100 + 2 * (10 +
             // 1) = 122.
             root.transform.SetLocalScale({2, 2, 1});
         },
         {122, 0, 0}},
        {"leaf moved",
         [](auto&, auto&, auto& leaf, auto&) {
             leaf.transform.SetLocalPosition({5, 0, 0});
         },
         {115, 0, 0}},
        {"reparented", [](auto&, auto&, auto& leaf, auto& other) { leaf.SetParent(&other); }, {1, 500, 0}},
        {"reparented keeping its place",
         [](auto&, auto&, auto& leaf, auto& other) { leaf.SetParent(&other, true); },
         {111, 0, 0}},
        {"parent reparented",
         [](auto&, auto& mid, auto&, auto& other) { mid.SetParent(&other); },
         {11, 500, 0}},
        {"new parent moved after the move",
         [](auto&, auto&, auto& leaf, auto& other) {
             // The read after the move caches the position under the new parent, so the next
             // change must reach the leaf through Other and no longer through Mid.
             leaf.SetParent(&other);
             (void)leaf.transform.Position();
             other.transform.SetLocalPosition({0, 600, 0});
         },
         {1, 600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject root("Root"), other("Other");
        root.transform.SetLocalPosition({100, 0, 0});
        other.transform.SetLocalPosition({0, 500, 0});
        GameObject* mid = root.CreateChild("Mid");
        mid->transform.SetLocalPosition({10, 0, 0});
        GameObject* leaf = mid->CreateChild("Leaf");
        leaf->transform.SetLocalPosition({1, 0, 0});
        // This read is part of the test: it fills the cache that the change must make stale.
        const Vec3 before = leaf->transform.Position();
        EXPECT_NEAR(before.x, 111, 1e-3);
        EXPECT_NEAR(before.y, 0, 1e-3);

        c.apply(root, *mid, *leaf, other);
        const Vec3 after = leaf->transform.Position();
        EXPECT_NEAR(after.x, c.leaf_after.x, 1e-3);
        EXPECT_NEAR(after.y, c.leaf_after.y, 1e-3);
        // Computes the place from the parent's matrix and the leaf's local position, which catches
        // a leaf that is right while its parent is stale, or the other way round.
        const Vec3 direct = leaf->Parent()->transform.TransformPoint(leaf->transform.LocalPosition());
        EXPECT_NEAR(direct.x, after.x, 1e-3) << "the parent's own matrix agrees";
        EXPECT_NEAR(direct.y, after.y, 1e-3);
    }
}

// The hierarchy state is cached per object: after every change it must still agree with a walk up the
// parents, for the object changed and for everything below it.
TEST(Hierarchy, CachedActiveInHierarchyFollowsEveryChangeAboveIt) {
    struct Case {
        const char* change;
        void (*apply)(World& w, GameObject& root, GameObject& mid, GameObject& leaf, GameObject& other);
        bool leaf_after;
        std::vector<std::string> hooks_below;  // what the probe under the leaf heard
    } cases[] = {
        {"grandparent off",
         [](auto&, auto& root, auto&, auto&, auto&) { root.SetActive(false); },
         false,
         {"Below.OnDisable"}},
        {"grandparent off and on",
         [](auto&, auto& root, auto&, auto&, auto&) {
             root.SetActive(false);
             root.SetActive(true);
         },
         true,
         {"Below.OnDisable", "Below.OnEnable"}},
        {"grandparent back on while the parent is off",
         [](auto&, auto& root, auto& mid, auto&, auto&) {
             // Root coming back changes nothing for the leaf, since Mid is off by now. The probe
             // hears one OnDisable and no OnEnable.
             root.SetActive(false);
             mid.SetActive(false);
             root.SetActive(true);
         },
         false,
         {"Below.OnDisable"}},
        {"reparented under an inactive object",
         [](auto&, auto&, auto&, auto& leaf, auto& other) {
             other.SetActive(false);
             leaf.SetParent(&other);
         },
         false,
         {"Below.OnDisable"}},
        {"reparented out of an inactive branch",
         [](auto&, auto&, auto& mid, auto& leaf, auto& other) {
             // Switching Mid off disables the probe; leaving its branch enables it again, though
             // Mid itself stays off.
             mid.SetActive(false);
             leaf.SetParent(&other);
         },
         true,
         {"Below.OnDisable", "Below.OnEnable"}},
        {"moved from one inactive branch into another",
         [](auto&, auto&, auto& mid, auto& leaf, auto& other) {
             // The leaf is inactive before and after the move, so the probe must not hear a second
             // OnDisable.
             mid.SetActive(false);
             other.SetActive(false);
             leaf.SetParent(&other);
         },
         false,
         {"Below.OnDisable"}},
        {"made a root while its old parent is off",
         [](auto&, auto& root, auto&, auto& leaf, auto&) {
             // Without a parent only the leaf's own switch counts, and that was never turned off.
             root.SetActive(false);
             leaf.SetParent(nullptr);
         },
         true,
         {"Below.OnDisable", "Below.OnEnable"}},
        {"parent destroyed after the leaf moved out",
         [](auto& w, auto&, auto& mid, auto& leaf, auto& other) {
             // Destroy only marks Mid until the end of the frame. The leaf leaves before that, so
             // it and the probe survive: the journal shows OnEnable and no OnDestroy.
             mid.SetActive(false);
             w.scenes.Destroy(&mid);
             leaf.SetParent(&other);
             w.Frame();
         },
         true,
         {"Below.OnDisable", "Below.OnEnable"}},
        {"child created under an inactive parent, then the parent on",
         [](auto&, auto&, auto& mid, auto& leaf, auto&) {
             mid.SetActive(false);
             // A new child must take on its parent's state when created, not start out as active,
             // and must then follow when Mid comes back.
             GameObject* late = leaf.CreateChild("Late");
             EXPECT_FALSE(late->ActiveInHierarchy());
             mid.SetActive(true);
             EXPECT_TRUE(late->ActiveInHierarchy());
         },
         true,
         {"Below.OnDisable", "Below.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Scene* scene = w.scenes.CreateScene("Test");
        GameObject* root = scene->AddRoot(std::make_unique<GameObject>("Root"));
        GameObject* other = scene->AddRoot(std::make_unique<GameObject>("Other"));
        GameObject* mid = root->CreateChild("Mid");
        GameObject* leaf = mid->CreateChild("Leaf");
        // The probe sits one level below the leaf, so a change has to travel past the leaf to
        // reach it.
        Probe* probe = leaf->CreateChild("Below")->AddComponent<Probe>();
        // Lets Awake, OnEnable and Start happen, then drops them, so the journal holds only what
        // the change causes.
        w.Frame();
        Probe::Journal().clear();

        c.apply(w, *root, *mid, *leaf, *other);
        // Apart from the destroying case no frame has run since the change, so the hooks must fire
        // within SetActive and SetParent themselves.
        EXPECT_EQ(Probe::Journal(), c.hooks_below);
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leaf_after);
        EXPECT_EQ(probe->IsActiveAndEnabled(), c.leaf_after) << "a component below follows";
        std::vector<GameObject*> all;
        // A lambda cannot name itself, so it is passed to itself to recurse through the children.
        auto collect = [&](auto& self, GameObject* o) -> void {
            all.push_back(o);
            for (GameObject* child : o->Children()) self(self, child);
        };
        for (GameObject* r : scene->RootObjects()) collect(collect, r);
        for (GameObject* o : all) {
            bool walked = true;
            // The uncached answer: active only if the object and all its parents have their own
            // switch on. It is compared for the whole scene, so siblings and old parents are
            // checked as well.
            for (GameObject* p = o; p; p = p->Parent()) walked = walked && p->ActiveSelf();
            EXPECT_EQ(o->ActiveInHierarchy(), walked) << o->Path();
        }
    }
}

TEST(Lifecycle, HooksFollowActivationEnablingAndDestruction) {
    World w;
    Scene* scene = w.scenes.CreateScene("Test");
    auto holder = std::make_unique<GameObject>("P");
    // Switched off before the component is added, because on an active object Awake would not
    // wait.
    holder->SetActive(false);
    Probe* probe = holder->AddComponent<Probe>();
    GameObject* p = scene->AddRoot(std::move(holder));
    EXPECT_TRUE(Probe::Journal().empty()) << "an inactive object is not awake yet";

    p->SetActive(true);
    // The first frame brings Start; the second shows that it does not come again.
    w.Frame();
    w.Frame();
    probe->SetEnabled(false);
    w.Frame();
    // Enabling again gives OnEnable but neither Awake nor Start.
    probe->SetEnabled(true);
    p->SetActive(false);
    // The object is already inactive, so OnDisable has been heard and only OnDestroy is left to
    // come.
    w.scenes.Destroy(p);
    EXPECT_TRUE(p->IsDestroyed());
    Ref<GameObject> ref(p);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    w.Frame();
    EXPECT_FALSE(ref);
    EXPECT_THAT(Probe::Journal(), ElementsAre("P.Awake", "P.OnEnable", "P.Start", "P.OnDisable", "P.OnEnable",
                                              "P.OnDisable", "P.OnDestroy"));
}

TEST(Lifecycle, UpdatesOnlyWhileActiveAndEnabledAndStartsOnce) {
    World w;
    Scene* scene = w.scenes.CreateScene("Test");
    GameObject* parent = scene->AddRoot(std::make_unique<GameObject>("Parent"));
    GameObject* child = parent->CreateChild("Child");
    Probe* probe = child->AddComponent<Probe>();
    w.Frame();
    w.Frame();
    parent->SetActive(false);
    w.Frame();
    parent->SetActive(true);
    w.Frame();
    // Four frames were run, one of them with the parent off, which leaves three updates. Coming
    // back does not bring a second Start.
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "Child.Start"), 1);
}

TEST(Lifecycle, ComponentDestroyedAloneLeavesItsObject) {
    World w;
    Scene* scene = w.scenes.CreateScene("Test");
    GameObject* o = scene->AddRoot(std::make_unique<GameObject>("O"));
    Probe* probe = o->AddComponent<Probe>();
    Ref<Probe> ref(probe);
    // Only the component is marked here. After the frame its reference is empty and lookup finds
    // nothing, while the object can still be used.
    w.scenes.Destroy(probe);
    w.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Probe::Journal().back(), "O.OnDestroy");
}

TEST(Events, BoundCallsReachLiveTargetsWithTheirArguments) {
    World w;
    Scene* scene = w.scenes.CreateScene("Test");
    GameObject* a = scene->AddRoot(std::make_unique<GameObject>("A"));
    GameObject* b = scene->AddRoot(std::make_unique<GameObject>("B"));
    Probe* pa = a->AddComponent<Probe>();
    Probe* pb = b->AddComponent<Probe>();
    w.Frame();
    Probe::Journal().clear();
    EventList list;
    // Methods are bound by their registered name, so Bind relies on the registration done by World
    // and returns false for a name it does not find.
    ASSERT_TRUE(list.Bind(pa, "PingInt", 7));
    ASSERT_TRUE(list.Bind(pb, "PingString", std::string("駅")));
    // The argument is held as a reference, not a bare pointer, which lets it read as none after B
    // is destroyed.
    ASSERT_TRUE(list.Bind(pa, "PingObject", Ref<GameObject>(b)));
    EXPECT_FALSE(list.Bind(pa, "NoSuchMethod"));
    int listened = 0;
    list.AddListener([&] { ++listened; });
    list.Invoke();
    w.scenes.Destroy(b);
    w.Frame();
    list.Invoke();  // B's binding is skipped now, A's object argument reads none
    // Calls run in the order they were bound. B's two hooks fall between the rounds, and the
    // second round has one line less.
    EXPECT_THAT(Probe::Journal(),
                ElementsAre("A.PingInt 7", "B.PingString 駅", "A.PingObject B", "B.OnDisable", "B.OnDestroy",
                            "A.PingInt 7", "A.PingObject none"));
    // The plain listener has no target that can go away, so it hears both rounds.
    EXPECT_EQ(listened, 2);
}

}  // namespace
}  // namespace vn::test
