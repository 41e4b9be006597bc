/*
 * Ties each gesture component's class to a registered name and lists which of its members can be
 * reached by name. One call walks the shared ComponentRegistry, and each chained Field or Method
 * binds a string to a member pointer. Members that hold only running state, such as counters and
 * start positions, are mostly left off these lists. The strings are separate from the C++
 * identifiers, so renaming a member does not rename its entry, and data that uses the old string
 * depends on that string staying put.
 */
#include "game/stages/gestures/RegisterGestures.h"

#include "game/stages/gestures/CollisionBase.h"
#include "game/stages/gestures/DragMagnet.h"
#include "game/stages/gestures/DragMoveObject.h"
#include "game/stages/gestures/DragRotationObject.h"
#include "game/stages/gestures/EventTriggerRelay.h"
#include "game/stages/gestures/LineAnimation.h"
#include "game/stages/gestures/PhysicsTriggerRelay.h"
#include "game/stages/gestures/Pinch.h"
#include "game/stages/gestures/Scrub.h"
#include "game/stages/gestures/Shake.h"
#include "game/stages/gestures/ShakeScreen.h"
#include "game/stages/gestures/SpriteDrug.h"
#include "game/stages/gestures/Swipe.h"
#include "game/stages/gestures/ToggleRotation.h"
#include "game/stages/gestures/ToggleRotation_Anime.h"
#include "game/stages/gestures/TouchEffect.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterGestureComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<DragMoveObject>("DragMoveObject")
        .Field("limit_on", &DragMoveObject::limit_on)
        .Field("pause_flg", &DragMoveObject::pause_flg)
        .Field("limit_min", &DragMoveObject::limit_min)
        .Field("limit_max", &DragMoveObject::limit_max);
    r.Register<DragRotationObject>("DragRotationObject")
        .Field("axis", &DragRotationObject::axis, FieldUse::Required);
    // The cast spells out the signature that takes a string, so the member pointer stays
    // unambiguous even with overloads. Gimmic_DragObject calls this same form with the object name
    // held by a PhysicsTriggerRelay.
    r.Register<DragMagnet>("DragMagnet")
        .Field("targets", &DragMagnet::targets)
        .Method("OnMagnet", static_cast<void (DragMagnet::*)(const std::string&)>(&DragMagnet::OnMagnet));
    // No fields are listed: the press point and starting picture offset are taken afresh in
    // OnPointerDown.
    r.Register<SpriteDrug>("SpriteDrug");
    // The positions, direction and limiter belong to a single press and are not listed. The
    // threshold is compared with world distances, not pixels.
    r.Register<Swipe>("Swipe")
        .Field("threshold", &Swipe::threshold)
        .Field("swipe_up", &Swipe::swipe_up)
        .Field("swipe_down", &Swipe::swipe_down)
        .Field("swipe_left", &Swipe::swipe_left)
        .Field("swipe_right", &Swipe::swipe_right)
        .Method("Reset", &Swipe::Reset);
    // scrub_count is the running progress and is left out; it starts at 0 from its initializer.
    r.Register<Scrub>("Scrub")
        .Field("scrub_obj", &Scrub::scrub_obj)
        .Field("scrub_sprite", &Scrub::scrub_sprite)
        .Field("scrub_time", &Scrub::scrub_time)
        .Field("sensitivity", &Scrub::sensitivity)
        .Field("clear", &Scrub::clear);
    r.Register<Pinch>("Pinch")
        .Field("pinch_target", &Pinch::pinch_target)
        .Field("zoom_speed", &Pinch::zoom_speed);
    // Only the settings are listed. The count and the two check flags start from their
    // initializers, so a fresh component needs shake_max full swings.
    r.Register<Shake>("Shake")
        .Field("sensitivity", &Shake::sensitivity)
        .Field("shake_max", &Shake::shake_max)
        .Field("shake_event", &Shake::shake_event);
    // shake_speed is both the tween's duration and the wait between plays, so the defaults of 0.1
    // and 3 give about 0.3 seconds before the event.
    r.Register<ShakeScreen>("ShakeScreen")
        .Field("tween", &ShakeScreen::tween)
        .Field("shake_speed", &ShakeScreen::shake_speed)
        .Field("shake_cnt", &ShakeScreen::shake_cnt)
        .Field("shake_event", &ShakeScreen::shake_event)
        .Method("ShakeStart", &ShakeScreen::ShakeStart);
    // roll_state can be set here, and the first call moves on from it: a value of 1 shows entry 2
    // first. It is used as an index after stepping, so it must not be below -1.
    r.Register<ToggleRotation>("ToggleRotation")
        .Field("roll_state", &ToggleRotation::roll_state)
        .Field("target_object", &ToggleRotation::target_object)
        .Field("change_rotation", &ToggleRotation::change_rotation)
        .Method("Change_Rotation", &ToggleRotation::Change_Rotation);
    // Unlike in ToggleRotation, the target is Required, because Change_Rotation here returns at
    // once without one instead of turning its own object.
    r.Register<ToggleRotation_Anime>("ToggleRotation_Anime")
        .Field("roll_state", &ToggleRotation_Anime::roll_state)
        .Field("target_object", &ToggleRotation_Anime::target_object, FieldUse::Required)
        .Field("change_rotation", &ToggleRotation_Anime::change_rotation)
        .Method("Change_Rotation", &ToggleRotation_Anime::Change_Rotation);
    // The camera may stay unset, as Update then uses the main one. EffectParticle is reachable by
    // name to replay the effect where it already stands.
    r.Register<TouchEffect>("TouchEffect")
        .Field("camera", &TouchEffect::camera)
        .Field("effect", &TouchEffect::effect)
        .Method("EffectParticle", &TouchEffect::EffectParticle);
    r.Register<LineAnimation>("LineAnimation")
        .Field("line", &LineAnimation::line)
        .Field("start_point", &LineAnimation::start_point)
        .Field("end_point", &LineAnimation::end_point)
        .Field("duration", &LineAnimation::duration);
    r.Register<EventTriggerRelay>("EventTriggerRelay")
        .Field("On_Press", &EventTriggerRelay::On_Press)
        .Field("On_Release", &EventTriggerRelay::On_Release)
        .Field("On_Hold", &EventTriggerRelay::On_Hold)
        .Field("On_Exit", &EventTriggerRelay::On_Exit)
        .Field("On_DubClick", &EventTriggerRelay::On_DubClick);
    r.Register<PhysicsTriggerRelay>("PhysicsTriggerRelay")
        .Field("target", &PhysicsTriggerRelay::target)
        .Field("Enter_Event", &PhysicsTriggerRelay::Enter_Event)
        .Field("Stay_Event", &PhysicsTriggerRelay::Stay_Event)
        .Field("Exit_Event", &PhysicsTriggerRelay::Exit_Event);
    // Both the identifiers and the strings are Japanese, so the file must keep an encoding that
    // the compiler reads correctly.
    r.Register<CollisionBase>("CollisionBase")
        .Field("衝突検出次元", &CollisionBase::衝突検出次元)
        .Field("衝突種類", &CollisionBase::衝突種類)
        .Field("衝突検出", &CollisionBase::衝突検出)
        .Field("衝突送信先オブジェクト", &CollisionBase::衝突送信先オブジェクト);
}

}  // namespace vn
