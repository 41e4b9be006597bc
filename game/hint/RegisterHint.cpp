/*
 * Makes the hint components known to the component registry, each under its class name, with the
 * fields and methods that can be reached by name. Fields marked Required are the ones the
 * components depend on; the rest may stay unset. State that the code works out at run time is left
 * off the lists.
 */
#include "game/hint/RegisterHint.h"

#include "game/hint/HintController.h"
#include "game/hint/HintTextDL.h"
#include "game/hint/UI_Hint.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterHintComponents() {
    auto& r = ComponentRegistry::Instance();
    // Apart from the three Required fields, the fields here belong to the controller's own small
    // window, as do the four bound methods.
    r.Register<HintController>("HintController")
        .Field("stagenum", &HintController::stagenum, FieldUse::Required)
        .Field("querymanager", &HintController::querymanager, FieldUse::Required)
        .Field("httpcsvloader", &HintController::httpcsvloader, FieldUse::Required)
        .Field("HintErrWindow", &HintController::HintErrWindow)
        .Field("box", &HintController::box)
        .Field("box_kotae", &HintController::box_kotae)
        .Field("Front", &HintController::Front)
        .Field("AnswerView", &HintController::AnswerView)
        .Field("HintTabBtn", &HintController::HintTabBtn)
        .Field("KotaeTabBtn", &HintController::KotaeTabBtn)
        .Field("KotaeTabSprites", &HintController::KotaeTabSprites)
        .Method("RewardCall", &HintController::RewardCall)
        .Method("HintErrWindowClose", &HintController::HintErrWindowClose)
        .Method("push_Hint_tabbtn", &HintController::push_Hint_tabbtn)
        .Method("push_Kotae_tabbtn", &HintController::push_Kotae_tabbtn);
    // hint_controller is not Required because UI_Hint::Init looks the controller up by object name
    // when the field is empty.
    r.Register<UI_Hint>("UI_Hint")
        .Field("obj", &UI_Hint::obj, FieldUse::Required)
        .Field("hint_tab", &UI_Hint::hint_tab, FieldUse::Required)
        .Field("hint_view", &UI_Hint::hint_view, FieldUse::Required)
        .Field("hint_tab_off", &UI_Hint::hint_tab_off, FieldUse::Required)
        .Field("hint_label", &UI_Hint::hint_label, FieldUse::Required)
        .Field("movie_window", &UI_Hint::movie_window, FieldUse::Required)
        .Field("AdNG", &UI_Hint::AdNG, FieldUse::Required)
        .Field("and_btns", &UI_Hint::and_btns)
        .Field("ios_btns", &UI_Hint::ios_btns)
        .Field("hint_controller", &UI_Hint::hint_controller)
        .Field("init_hint", &UI_Hint::init_hint);
    // Only the separators are registered; datas and stageid are filled by HintTextDL::Init.
    r.Register<HintTextDL>("HintTextDL").Field("splittags", &HintTextDL::splittags);
}

}  // namespace vn
