/*
 * Enters the helper components in the component registry under text names, with the fields and
 * methods that can be reached by name. The names are separate strings, so renaming a C++ member
 * does not change them.
 */
#include "game/util/RegisterUtil.h"

#include "game/questionnaire/QuestionnaireBase.h"
#include "game/util/AddEventDelegate.h"
#include "game/util/ObjectLiner.h"
#include "game/util/RepeatButton.h"
#include "game/util/Test.h"
#include "game/util/UIButtonActive.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterUtilComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<AddEventDelegate>("AddEventDelegate")
        .Field("_event", &AddEventDelegate::_event)
        .Method("StartEvent", &AddEventDelegate::StartEvent);
    // The start time, start position and own object are left out because OnEnable sets them.
    // completed_event is not marked required, since OnEnable looks for one on the same object.
    r.Register<ObjectLiner>("ObjectLiner")
        .Field("type", &ObjectLiner::type)
        .Field("target_obj", &ObjectLiner::target_obj, FieldUse::Required)
        .Field("time", &ObjectLiner::time)
        .Field("curve", &ObjectLiner::curve)
        .Field("completed_event", &ObjectLiner::completed_event);
    // event_action may stay unset, as Awake falls back to the object's own button.
    r.Register<RepeatButton>("RepeatButton")
        .Field("lock_button", &RepeatButton::lock_button)
        .Field("interval", &RepeatButton::interval)
        .Field("event_action", &RepeatButton::event_action);
    r.Register<UIButtonActive>("UIButtonActive")
        .Method("Active", &UIButtonActive::Active)
        .Method("InActive", &UIButtonActive::InActive);
    // OnAnswer uses answer directly, hence the required mark.
    r.Register<Test>("Test")
        .Field("answer", &Test::answer, FieldUse::Required)
        .Method("OnAnswer", &Test::OnAnswer);
}

}  // namespace vn
