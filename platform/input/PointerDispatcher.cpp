#include "platform/input/PointerDispatcher.h"

#include <vector>

#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace vn {

namespace {

bool Reachable(const GameObject* o) {
    return o && o->ActiveInHierarchy() && !o->IsDestroyed();
}

}  // namespace

GameObject* PointerDispatcher::PickAt(Vec2 screen) {
    if (Collider2D* c = Physics2D::OverlapPoint(Camera::Ui()->ScreenToWorldPoint(screen).xy()))
        return c->Owner();
    RaycastHit hit;
    if (Physics::Raycast(Camera::Main()->ScreenPointToRay(screen), kInfinity, hit)) return hit.object;
    return nullptr;
}

void PointerDispatcher::Raise(const Ref<GameObject>& target, Hook hook) {
    GameObject* object = target.Get();
    if (!Reachable(object)) return;
    // A handler may add or destroy components: walk a snapshot, and re-check each one.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object->Components().size());
    for (auto& c : object->Components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (c && c->enabled_notified && c->IsActiveAndEnabled()) (c->*hook)();
    }
}

void PointerDispatcher::Release(const Ref<GameObject>& hit) {
    const Ref<GameObject> released = pressed_;
    pressed_.Reset();
    Raise(released, &Component::OnPointerUp);
    if (released && released == hit && !input_.PointerCanceled())
        Raise(released, &Component::OnPointerUpAsButton);
}

PointerDispatcher::PickKey PointerDispatcher::KeyNow(const Input& input) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return {input.PointerPresent(), input.PointerPosition(), Transform::ChangeCount(),
            world ? world->PickChanges() : 0};
}

void PointerDispatcher::Dispatch() {
    if (!Reachable(hovered_.Get())) {
        hovered_.Reset();
        picked_.reset();
    }
    if (!Reachable(pressed_.Get())) pressed_.Reset();

    // Presses and releases always pick: the release's object decides the click.
    const PickKey key = KeyNow(input_);
    const bool same = picked_ == key && !input_.GetPointerDown() && !input_.GetPointerUp();
    const Ref<GameObject> hit =
        same ? hovered_ : (input_.PointerPresent() ? PickAt(input_.PointerPosition()) : nullptr);
    // Picking may bring the draw order up to date, which counts as a change: key what it settled on.
    picked_ = KeyNow(input_);
    if (hit != hovered_) {
        const Ref<GameObject> left = hovered_;
        hovered_ = hit;
        Raise(left, &Component::OnPointerExit);
        Raise(hit, &Component::OnPointerEnter);
    }
    Raise(hit, &Component::OnPointerOver);

    // Only the flags of a frame are known, not their order: a press still held at the end of a frame
    // that also saw a release went down after it; one not held went down and came up (a quick tap).
    const bool down = input_.GetPointerDown(), up = input_.GetPointerUp(), held = input_.GetPointer();
    if (up && (held || !down)) Release(hit);
    if (down) {
        // A release we never saw (it happened outside the window) ends the old press first.
        if (const Ref<GameObject> stale = pressed_) {
            pressed_.Reset();
            Raise(stale, &Component::OnPointerUp);
        }
        pressed_ = hit;
        Raise(hit, &Component::OnPointerDown);
    } else if (held) {
        Raise(pressed_, &Component::OnPointerDrag);
    }
    if (up && down && !held) Release(hit);
}

}  // namespace vn
