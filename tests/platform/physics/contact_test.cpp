/*
 * Checks when PhysicsWorld tells two objects that they touch, keep touching or part, and in which
 * order. Recorder components on the objects append each hook they hear to one log shared by the
 * whole test. A test moves or alters an object, steps the world, and compares what Take() returns
 * with the expected lines. Exits can also come outside a step, straight from disabling a collider
 * or from the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace vn {
namespace {

// Writes every contact it hears as "<Object>:<Hook>:<Other>".
class Recorder : public Component {
  public:
    // Keeps a reference to the test's log, so recorders on several objects write into one sequence
    // and the order between objects can be checked.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(const Contact& c) override { Note("TriggerEnter", c); }
    void OnTriggerStay(const Contact& c) override { Note("TriggerStay", c); }
    void OnTriggerExit(const Contact& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(const Contact& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Contact& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Contact& c) override { Note("CollisionExit", c); }
    std::function<void(const Contact&)> on_enter;

  private:
    // Logs before calling on_enter, so that whatever the handler sets off is listed after the
    // Enter that caused it. The suffix matches both TriggerEnter and CollisionEnter.
    void Note(const char* hook, const Contact& c) {
        log_.push_back(Owner()->Name() + ":" + hook + ":" + c.other->Name());
        if (on_enter && std::string(hook).ends_with("Enter")) on_enter(c);
    }
    std::vector<std::string>& log_;
};

class ContactTest : public PhysicsFixture {
  protected:
    // A 100 x 100 trigger slot at (300, 300) and a kinematic 40 x 40 piece the player drags.
    void SetUp() override {
        // The slot covers 250..350 on both axes. It has no body; the piece's is the one that lets
        // the pair touch.
        slot = Make("Slot", {300, 300, 0});
        auto* area = slot->AddComponent<BoxCollider2D>();
        area->is_trigger = true;
        slot->AddComponent<Recorder>(log);
        piece = Make("Piece", {100, 300, 0});
        piece->AddComponent<CircleCollider2D>()->radius = 20;
        piece->AddComponent<Rigidbody2D>()->is_kinematic = true;
        piece->AddComponent<Recorder>(log);
    }
    // One move and one step, so each call yields at most one round of hooks. y stays at the slot's
    // centre, which leaves x alone to decide the contact.
    void DragTo(float x) {
        piece->transform.SetLocalPosition({x, 300, 0});
        world.Step(1.f / 60);
    }
    // Empties the log as well, so each check sees only what came after the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    GameObject* slot = nullptr;
    GameObject* piece = nullptr;
};

TEST_F(ContactTest, PieceDraggedThroughTheSlot) {
    // The circle reaches x = 220, still 30 short of the slot.
    DragTo(200);
    EXPECT_TRUE(Take().empty());
    DragTo(231);  // the circle's edge touches the slot's at x = 250
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerEnter:Piece", "Piece:TriggerEnter:Slot"}));
    DragTo(300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerStay:Piece", "Piece:TriggerStay:Slot"}));
    // Stay is told on every step of a contact, even if nothing moved: one line for each side.
    DragTo(300);
    EXPECT_EQ(Take().size(), 2u);
    // The circle now starts at x = 380, past the slot's edge at 350.
    DragTo(400);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerExit:Piece", "Piece:TriggerExit:Slot"}));
    DragTo(500);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(world.ContactCount(), 0u);
}

// UpdateContacts alone finds the new pair, with no time passing.
TEST_F(ContactTest, DroppedPieceIsNoticedWithoutStepping) {
    piece->transform.SetLocalPosition({300, 300, 0});
    world.UpdateContacts();
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(ContactTest, DestroyingThePieceEndsTheContact) {
    DragTo(300);
    Take();
    scenes.Destroy(piece);
    scenes.EndOfFrame();
    // Told by EndOfFrame itself, before any step, and only to the slot, as the piece is gone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerExit:Piece"}));
    world.Step(1.f / 60);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DestroyPendingUntilTheFrameEndsExitsAtTheNextStep) {
    DragTo(300);
    Take();
    scenes.Destroy(slot);
    // An object waiting to be destroyed already counts as gone: the piece hears the Exit in this
    // step, the slot hears nothing, and EndOfFrame doesn't tell it again.
    world.Step(1.f / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Piece:TriggerExit:Slot"}));
    scenes.EndOfFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DisablingEitherSideEndsTheContact) {
    DragTo(300);
    Take();
    // Disabling tells the Exit at once, without a step. Both sides hear it because only the
    // collider is off, not the recorders. Enabling it again is noticed at the next step.
    slot->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerExit:Piece", "Piece:TriggerExit:Slot"}));
    slot->GetComponent<BoxCollider2D>()->SetEnabled(true);
    world.Step(1.f / 60);
    EXPECT_EQ(Take().size(), 2u);
    piece->SetActive(false);  // the piece's own components are inactive and hear nothing
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerExit:Piece"}));
}

TEST_F(ContactTest, BodyRemovedLeavesNoContact) {
    DragTo(300);
    Take();
    // Both colliders still overlap, but with no body left on either side they no longer count as
    // touching.
    piece->GetComponent<Rigidbody2D>()->SetEnabled(false);
    world.Step(1.f / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerExit:Piece", "Piece:TriggerExit:Slot"}));
}

TEST_F(ContactTest, HandlerThatEndsTheContactStopsTheSequence) {
    // The slot takes the piece's collider away as soon as it arrives (a piece that locks in place).
    slot->GetComponent<Recorder>()->on_enter = [&](const Contact& c) { c.other_collider->SetEnabled(false); };
    DragTo(300);
    // The piece never hears an Enter, so it hears no Exit either.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:TriggerEnter:Piece", "Slot:TriggerExit:Piece"}));
    // The pair must not linger in the world after being ended from inside its own Enter.
    EXPECT_EQ(world.ContactCount(), 0u);
    world.Step(1.f / 60);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, SolidShapesCollideAndNeedABody) {
    slot->GetComponent<BoxCollider2D>()->is_trigger = false;
    DragTo(300);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Slot:CollisionEnter:Piece", "Piece:CollisionEnter:Slot"}));
    // Two colliders with no body between them never touch.
    GameObject* wall = Make("Wall", {300, 300, 0});
    // The wall overlaps slot and piece alike, but only the piece has a body, so no line pairs wall
    // and slot.
    wall->AddComponent<BoxCollider2D>();
    wall->AddComponent<Recorder>(log);
    world.Step(1.f / 60);
    // New contacts are told before continuing ones.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Piece:CollisionEnter:Wall", "Wall:CollisionEnter:Piece",
                                                "Slot:CollisionStay:Piece", "Piece:CollisionStay:Slot"}));
}

TEST_F(ContactTest, RotatedBoxesOverlapBySeparatingAxes) {
    // Two 100 x 20 bars whose bounding boxes overlap: crossed they touch, parallel and apart they do not.
    GameObject* a = Make("A", {0, 0, 0}, {0, 0, 45});
    a->AddComponent<BoxCollider2D>()->size = {100, 20};
    a->AddComponent<Rigidbody2D>()->is_kinematic = true;
    a->AddComponent<Recorder>(log);
    // At 45 degrees the centres are 30 x sin 45 = 21.2 apart across the bars, more than the 20 of
    // their two half widths, so there is a gap. Their bounding boxes reach 42.4 to each side and
    // do overlap, so a test by bounds alone would wrongly report a contact.
    GameObject* b = Make("B", {30, 0, 0}, {0, 0, 45});
    b->AddComponent<BoxCollider2D>()->size = {100, 20};
    b->AddComponent<Recorder>(log);
    world.Step(1.f / 60);
    EXPECT_TRUE(Take().empty());
    b->transform.SetLocalEuler({0, 0, -45});
    world.Step(1.f / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:CollisionEnter:B", "B:CollisionEnter:A"}));
}

TEST_F(ContactTest, BoxesInThreeDimensionsTouchByBounds) {
    GameObject* crate = Make("Crate", {0, 0, 100});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Recorder>(log);
    GameObject* ball = Make("Ball", {0, 300, 100});
    ball->AddComponent<BoxCollider>()->is_trigger = true;
    auto* body = ball->AddComponent<Rigidbody>();
    // 6000 units a second is 100 a step: y goes from 300 to 200 to 100. Gravity is off so that it
    // stays that way.
    body->velocity = {0, -6000, 0};
    body->gravity_scale = 0;
    ball->AddComponent<Recorder>(log);
    world.Step(1.f / 60);  // the ball now spans y 150..250, the crate -50..50
    EXPECT_TRUE(Take().empty());
    // The ball now spans 50..150 and meets the crate's top at y = 50, which is enough. One trigger
    // in the pair makes it a trigger contact for both.
    world.Step(1.f / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Crate:TriggerEnter:Ball", "Ball:TriggerEnter:Crate"}));
}

}  // namespace
}  // namespace vn
