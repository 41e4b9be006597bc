/*
 * Checks how objects made at run time are reused: copies from a pool, number popups drawn from it,
 * and, apart from these, a scrolling texture offset. A copy is requested from an inactive
 * template, used, released and later handed out again, while a repeated trim destroys idle copies
 * above a limit. The pool is a shared instance, and destroyed objects are looked at only after a
 * frame has passed.
 */
#include <gtest/gtest.h>

#include "game/presentation/GlobalTextureOffset.h"
#include "game/presentation/NumberTextScript.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/PopupDamageGen.h"
#include "tests/game/presentation/PresentationTest.h"

namespace vn {
namespace {

class ObjectPoolTest : public test::PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        template_ = Root("Spark");
        template_->AddComponent<Sprite>();
        // The template is inactive, so a copy that is active when handed out shows that the pool
        // switched it on.
        template_->SetActive(false);
        pool_ = ObjectPool::Instance();
    }

    // Nothing is released in between, so the copies are n different objects, all active.
    std::vector<GameObject*> Take(int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(pool_->GetPooledObject(template_, {float(i), 0, 0}));
        return out;
    }
    // Looks at the first template's list only, which is enough while a test uses one template. At
    // least one copy must have been requested before, or begin() has nothing to point at. Active
    // and idle copies both count.
    std::size_t Pooled() { return pool_->pooledObjects.begin()->second.size(); }

    GameObject* template_ = nullptr;
    ObjectPool* pool_ = nullptr;
};

TEST_F(ObjectPoolTest, AReleasedCopyIsHandedOutAgainMovedAndActive) {
    GameObject* first = pool_->GetPooledObject(template_, {10, 20, 0});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), pool_->Owner());
    pool_->ReleasePooledObject(first, true);
    EXPECT_FALSE(first->ActiveSelf());
    GameObject* again = pool_->GetPooledObject(template_, {50, 60, 0}, {0, 0, 30});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->transform.Position(), (Vec3{50, 60, 0}));
    EXPECT_EQ(again->transform.LocalEuler(), (Vec3{0, 0, 30}));
    // The first copy is in use again at this point, so a further request must make a new one.
    EXPECT_NE(pool_->GetPooledObject(template_), first);
}

TEST_F(ObjectPoolTest, ACopyDestroyedElsewhereIsDroppedOnTheNextRequest) {
    GameObject* first = pool_->GetPooledObject(template_);
    engine().Scenes().Destroy(first);
    // The frame lets the destruction take effect, so that the pool meets a dead entry.
    player().Frames(1);
    GameObject* next = pool_->GetPooledObject(template_);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->IsDestroyed());
    // The count of 1 shows that the dead entry was removed and not merely passed over.
    EXPECT_EQ(Pooled(), 1u);
}

struct TrimCase {
    int copies, active, left;
};

class TrimTest : public ObjectPoolTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(TrimTest, TrimsIdleCopiesDownToTwenty) {
    const auto& c = GetParam();
    // Trim destroys some of these, and a Ref notices that, where a plain pointer would be left
    // dangling.
    std::vector<Ref<GameObject>> copies;
    for (GameObject* o : Take(c.copies)) copies.emplace_back(o);
    // The first copies stay in use and only those after them are released, which is why the last
    // loop looks at the first ones.
    for (int i = c.active; i < c.copies; ++i) pool_->ReleasePooledObject(copies[i].Get(), true);
    pool_->Trim();
    player().Frames(1);
    EXPECT_EQ(Pooled(), std::size_t(c.left));
    int live = 0;
    for (const auto& o : copies)
        if (o) ++live;
    EXPECT_EQ(live, c.left);
    for (int i = 0; i < c.active; ++i) EXPECT_TRUE(copies[i]) << "active copy " << i << " was destroyed";
}

// With 22 of 25 in use the three idle ones go and 22 stay, above the limit, because copies in use
// are never destroyed. With 18 nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(Table, TrimTest,
                         ::testing::Values(TrimCase{25, 0, 20}, TrimCase{25, 22, 22}, TrimCase{18, 0, 18},
                                           TrimCase{25, 25, 25}));

TEST_F(ObjectPoolTest, TheTrimmingRepeatsEveryInterval) {
    // This trim has to pass before the copies exist; it also starts the interval, so 59 s later
    // all 25 are there and at 61 s 20 are left.
    player().Frames(1);  // the pool's first trim, at its start
    auto copies = Take(25);
    for (GameObject* o : copies) pool_->ReleasePooledObject(o, true);
    player().Seconds(59);
    EXPECT_EQ(Pooled(), 25u);
    player().Seconds(2);
    EXPECT_EQ(Pooled(), 20u);
}

class PopupTest : public test::PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* text = Root("NumberText");
        text->AddComponent<Label>();
        text->AddComponent<NumberTextScript>();
        text->SetActive(false);
        gen_ = Root("Popups")->AddComponent<PopupDamageGen>();
        gen_->textobj = text;
    }
    PopupDamageGen* gen_ = nullptr;
};

TEST_F(PopupTest, AtMostTwentyRunAndEachEndsInThePool) {
    // Twenty of the 25 calls start a popup and the other five are dropped without waiting in line;
    // otherwise the count would not be 0 after 2 s.
    for (int i = 0; i < 25; ++i) gen_->Popup(100, 200, "123", i % 2 == 0, 1);
    EXPECT_EQ(gen_->count, PopupDamageGen::kMaxPopups);
    gen_->Popup(100, 200, "9", false, 1);
    EXPECT_EQ(gen_->count, PopupDamageGen::kMaxPopups);
    player().Seconds(2);
    EXPECT_EQ(gen_->count, 0);
    // The children still exist but are inactive, so the ended popups were released and not
    // destroyed.
    for (GameObject* child : gen_->Owner()->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

class TextureOffsetTest : public test::PresentationTest {};

TEST_F(TextureOffsetTest, AnOffsetThatReachesOneJumpsBackToZero) {
    GameObject* o = Root("Belt");
    auto* sprite = o->AddComponent<Sprite>();
    auto* scroll = o->AddComponent<GlobalTextureOffset>();
    scroll->speed = {-2400, 0};  // 0.4 of the texture a frame
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        player().Frames(1);
        seen.push_back(sprite->uv_offset.x);
    }
    EXPECT_NEAR(seen[0], 0.4f, 1e-4);
    EXPECT_NEAR(seen[1], 0.8f, 1e-4);
    // The third step would reach 1.2 and gives 0, not 0.2: the part above one is dropped and the
    // scroll begins again.
    EXPECT_EQ(seen[2], 0.f);
    EXPECT_NEAR(seen[3], 0.4f, 1e-4);
    scroll->SetSpeed(1, 1);
    // Returns to the speed that was set before the first frame, not to the default the component
    // was made with.
    scroll->InitSpeed();
    EXPECT_EQ(scroll->speed, (Vec2{-2400, 0}));
}

}  // namespace
}  // namespace vn
