/*
 * Turns an object by the angle the pointer has swept around the axis object. A press places an
 * invisible marker under the pointer and records the axis angle as the base; each drag moves the
 * marker a frame later and adds the change in angle. Leaving the object removes the marker, and
 * coming back while still pressed sets a new base.
 */
#include "game/stages/gestures/DragRotationObject.h"

#include <memory>

#include "game/stages/gestures/PointerWorld.h"
#include "game/util/MyExtention.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace vn {

void DragRotationObject::OnPointerDown() {
    on_screen = true;
    Reset();
}

void DragRotationObject::Reset() {
    DestroyMarker();
    Scene* scene = Owner()->GetScene();
    // Without a scene there is no marker, and DragStep then does nothing.
    if (!scene) return;
    GameObject* marker = scene->AddRoot(std::make_unique<GameObject>("dummy"));
    dummy = marker;
    const Camera* camera = Camera::Main();
    const Vec2 p = PointerScreen();
    marker->transform.SetPosition(ScreenToWorld(camera, {p.x, p.y, marker->transform.LocalPosition().z}));
    dummy_point = camera->WorldToScreenPoint(marker->transform.Position());
    dummy_offset = marker->transform.Position() - ScreenToWorld(camera, {p.x, p.y, dummy_point.z});
    if (!axis) return;
    axis->SetActive(true);
    MyExtention::LookAt2D(axis->transform, marker->transform.Position(), {0, 1, 0});
    // The base angle, taken after the axis faces the marker, so the press itself causes no turn.
    axis_offset = axis->transform.LocalEuler();
}

void DragRotationObject::DestroyMarker() {
    if (!dummy) return;
    if (SceneManager* scenes = SceneManager::Current()) scenes->Destroy(dummy.Get());
    dummy.Reset();
}

void DragRotationObject::OnPointerDrag() {
    StartTask(DragStep(), "DragRotationObject.Drag");
}

Task DragRotationObject::DragStep() {
    const Vec2 p = PointerScreen();
    const Vec3 goal = ScreenToWorld(Camera::Main(), {p.x, p.y, dummy_point.z}) + dummy_offset;
    on_area = dummy && axis && axis->ActiveSelf();
    co_await NextFrame();
    // The marker can have gone while this step waited (the pointer left, or let go).
    if (!on_area || !dummy || !axis) co_return;
    dummy->transform.SetPosition(goal);
    MyExtention::LookAt2D(axis->transform, goal, {0, 1, 0});
    // With the axis as a child, turning the object is already allowed for: from base 30, a 10
    // degree sweep reads 40 and adds 10; with the pointer still, the next step reads 30 again and
    // adds 0.
    transform().SetLocalEuler(transform().LocalEuler() +
                              Vec3{0, 0, axis->transform.LocalEuler().z - axis_offset.z});
}

void DragRotationObject::OnPointerUp() {
    on_screen = false;
    DestroyMarker();
    if (axis) axis->SetActive(false);
}

void DragRotationObject::OnPointerEnter() {
    // A fresh base here keeps the object from jumping by the angle passed outside.
    if (on_screen) Reset();
}

void DragRotationObject::OnPointerExit() {
    if (on_screen) DestroyMarker();
}

}  // namespace vn
