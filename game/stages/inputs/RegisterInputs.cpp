/*
 * Makes the puzzle inputs known to the shared ComponentRegistry by name. Keypads and toggle rows
 * each share one template that lists the members common to their family, so adding a pad or row
 * takes a single line. The text keyboards and drag placement differ in their members and are
 * written out one by one. Entry state such as the typed text is not listed; settings, events and
 * callable methods are.
 */
#include "game/stages/inputs/RegisterInputs.h"

#include "game/stages/inputs/Gimmic_DragObject.h"
#include "game/stages/inputs/Gimmic_Keyboard.h"
#include "game/stages/inputs/Gimmic_Keyboard2.h"
#include "game/stages/inputs/Gimmic_Tenkey.h"
#include "game/stages/inputs/Gimmic_ToggleObject.h"
#include "game/stages/inputs/SoftKeyboard.h"
#include "game/stages/inputs/St01_Input_01.h"
#include "game/stages/inputs/St01_Input_02.h"
#include "game/stages/inputs/St02_Input.h"
#include "game/stages/inputs/St03_Input.h"
#include "game/stages/inputs/St04_Input.h"
#include "game/stages/inputs/St05_Input_01.h"
#include "game/stages/inputs/St05_Input_02.h"
#include "game/stages/inputs/St06_Input_01.h"
#include "game/stages/inputs/St06_Input_02.h"
#include "game/stages/inputs/St07_Input.h"
#include "game/stages/inputs/St08_Input_01.h"
#include "game/stages/inputs/St08_Input_02.h"
#include "platform/core/Registry.h"

namespace vn {
namespace {

// Registers one keypad type. A pointer to an inherited member, such as &Gimmic_Tenkey::tenkey_obj,
// has a type that names the base class KeypadInput. Giving the field type explicitly, and casting
// the methods to T, makes them fit the registration of T. The template keyword is needed because
// the type of the chained object depends on T.
template <class T>
void Keypad(const std::string& type) {
    // input_text and input_cnt are left out, since they change with every key. answer_text and
    // input_max are marked Required because each pad has its own code and length.
    ComponentRegistry::Instance()
        .Register<T>(type)
        .template Field<std::vector<Ref<GameObject>>>("tenkey_obj", &T::tenkey_obj)
        .template Field<std::vector<Ref<GameObject>>>("display_num", &T::display_num)
        .template Field<std::string>("answer_text", &T::answer_text, FieldUse::Required)
        .template Field<std::int32_t>("input_max", &T::input_max, FieldUse::Required)
        .template Field<bool>("autocheck", &T::autocheck)
        .template Field<EventList>("clear", &T::clear)
        .template Field<EventList>("faild", &T::faild)
        .Method("TenkeyInput", static_cast<void (T::*)(int)>(&T::TenkeyInput))
        .Method("TenkeyCheck", static_cast<void (T::*)()>(&T::TenkeyCheck))
        .Method("TenkeyReset", static_cast<void (T::*)()>(&T::TenkeyReset));
}

// Does the same for toggle rows, with the same explicit types and casts. The reset is registered
// as TenkeyReset here too, so one method name serves both families.
template <class T>
void Toggle(const std::string& type) {
    // The list is the same for every row, whatever its overrides do. Gimmic_ToggleObject therefore
    // has a faild entry although it answers false to RaisesFaild.
    ComponentRegistry::Instance()
        .Register<T>(type)
        .template Field<ToggleInputBase::Mode>("mode", &T::mode)
        .template Field<std::vector<Ref<GameObject>>>("input_objs", &T::input_objs, FieldUse::Required)
        .template Field<std::vector<Ref<SpriteController>>>("change_sprt", &T::change_sprt)
        .template Field<std::vector<Vec3>>("change_transform", &T::change_transform)
        .template Field<std::vector<Color>>("change_color", &T::change_color)
        .template Field<std::string>("answer_text", &T::answer_text, FieldUse::Required)
        .template Field<std::int32_t>("input_max", &T::input_max, FieldUse::Required)
        .template Field<bool>("autocheck", &T::autocheck)
        .template Field<EventList>("clear", &T::clear)
        .template Field<EventList>("faild", &T::faild)
        .Method("ToggleInput", static_cast<void (T::*)(int)>(&T::ToggleInput))
        .Method("ToggleCheck", static_cast<void (T::*)()>(&T::ToggleCheck))
        .Method("TenkeyReset", static_cast<void (T::*)()>(&T::TenkeyReset));
}

}  // namespace

void RegisterPuzzleInputComponents() {
    // The string repeats the class name by hand, and nothing checks that the two agree.
    Keypad<St01_Input_01>("St01_Input_01");
    Keypad<St03_Input>("St03_Input");
    Keypad<St04_Input>("St04_Input");
    Keypad<St05_Input_01>("St05_Input_01");
    Keypad<St07_Input>("St07_Input");
    Keypad<St08_Input_01>("St08_Input_01");
    Keypad<Gimmic_Tenkey>("Gimmic_Tenkey");

    Toggle<St01_Input_02>("St01_Input_02");
    Toggle<St02_Input>("St02_Input");
    Toggle<St05_Input_02>("St05_Input_02");
    Toggle<St06_Input_01>("St06_Input_01");
    Toggle<St06_Input_02>("St06_Input_02");
    Toggle<St08_Input_02>("St08_Input_02");
    Toggle<Gimmic_ToggleObject>("Gimmic_ToggleObject");

    auto& r = ComponentRegistry::Instance();
    // init_flg is left out because InitInput and the first key switch it. The label is Required,
    // as it holds the typed text.
    r.Register<SoftKeyboard>("SoftKeyboard")
        .Field("input_label", &SoftKeyboard::input_label, FieldUse::Required)
        .Field("init_text", &SoftKeyboard::init_text)
        .Field("reset_flg", &SoftKeyboard::reset_flg)
        .Field("answer_text", &SoftKeyboard::answer_text)
        .Field("clear", &SoftKeyboard::clear)
        .Field("faild", &SoftKeyboard::faild)
        .Method("InitInput", &SoftKeyboard::InitInput)
        .Method("TextInput", &SoftKeyboard::TextInput)
        .Method("TextCheck", &SoftKeyboard::TextCheck);
    // The label is optional here: the entry lives in input_text, and the methods skip a label that
    // is not set.
    r.Register<Gimmic_Keyboard>("Gimmic_Keyboard")
        .Field("input_label", &Gimmic_Keyboard::input_label)
        .Field("init_text", &Gimmic_Keyboard::init_text)
        .Field("answer_text", &Gimmic_Keyboard::answer_text)
        .Field("clear", &Gimmic_Keyboard::clear)
        .Field("faild", &Gimmic_Keyboard::faild)
        .Method("InitInput", &Gimmic_Keyboard::InitInput)
        .Method("TextInput", &Gimmic_Keyboard::TextInput)
        .Method("TextCheck", &Gimmic_Keyboard::TextCheck);
    // The label is Required here, unlike in Gimmic_Keyboard, because it holds the entry and
    // TextCheck returns at once without it.
    r.Register<Gimmic_Keyboard2>("Gimmic_Keyboard2")
        .Field("input_label", &Gimmic_Keyboard2::input_label, FieldUse::Required)
        .Field("init_text", &Gimmic_Keyboard2::init_text)
        .Field("answer_text", &Gimmic_Keyboard2::answer_text)
        .Field("clear", &Gimmic_Keyboard2::clear)
        .Field("faild", &Gimmic_Keyboard2::faild)
        .Method("InitInput", &Gimmic_Keyboard2::InitInput)
        .Method("TextInput", &Gimmic_Keyboard2::TextInput)
        .Method("TextCheck", &Gimmic_Keyboard2::TextCheck);
    // answer_text is made of the indices of the filled places in set_space order, so "02" means
    // that the first and third places hold a piece and the second is empty. Reordering set_space
    // therefore changes which answer is right.
    r.Register<Gimmic_DragObject>("Gimmic_DragObject")
        .Field("set_space", &Gimmic_DragObject::set_space, FieldUse::Required)
        .Field("drag_obj", &Gimmic_DragObject::drag_obj)
        .Field("answer_text", &Gimmic_DragObject::answer_text, FieldUse::Required)
        .Field("autocheck", &Gimmic_DragObject::autocheck)
        .Field("clear", &Gimmic_DragObject::clear)
        .Field("faild", &Gimmic_DragObject::faild)
        .Method("Event_ObjectPress", &Gimmic_DragObject::Event_ObjectPress)
        .Method("Event_ObjectRelease", &Gimmic_DragObject::Event_ObjectRelease)
        .Method("InputCheck", &Gimmic_DragObject::InputCheck);
}

}  // namespace vn
