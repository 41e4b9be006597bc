/*
 * Fills the shared component registry with the stage classes, tying each class, field and method
 * to a text name. Manager00, StageScript, Manager01 and Manager02 are described in place, while
 * stages 3 to 8 each bring a function of their own that receives the same registry. It has to run
 * before the registry is asked for one of these names.
 */
#include "game/stages/RegisterStages.h"

#include "game/stages/Manager00.h"
#include "game/stages/Manager01.h"
#include "game/stages/Manager02.h"
#include "game/stages/Manager03.h"
#include "game/stages/Manager04.h"
#include "game/stages/Manager05.h"
#include "game/stages/Manager06.h"
#include "game/stages/Manager07.h"
#include "game/stages/Manager08.h"
#include "game/stages/StageScript.h"
#include "platform/core/Registry.h"

namespace vn {

// Each chain pairs a string with a member pointer. The compiler checks the pointer but not the
// string, so renaming a member stops the build here, while a changed string goes unnoticed until
// something looks up the old name. Odd spellings such as SetPaperPazzleFlug must therefore stay as
// they are wherever the name is used.
void RegisterStageComponents() {
    // The reference matters: every entry has to land in the one shared registry, which plain auto
    // would try to copy.
    auto& r = ComponentRegistry::Instance();
    // Registered straight under GameManager, where Manager01 and Manager02 go through StageScript.
    r.Register<Manager00>("Manager00")
        .Inherits<GameManager>()
        .Field("dummy", &Manager00::dummy)
        .Method("GetTest", &Manager00::GetTest)
        .Method("UseTest", &Manager00::UseTest)
        .Method("InputAction01", &Manager00::InputAction01)
        .Method("InputClear01", &Manager00::InputClear01)
        .Method("InputFaild01", &Manager00::InputFaild01)
        .Method("ClearTest", &Manager00::ClearTest);
    // Adds no fields or methods of its own and serves as the link between the stages and
    // GameManager: Manager01 names StageScript as its base, and StageScript names GameManager.
    r.Register<StageScript>("StageScript").Inherits<GameManager>();
    // Two inputs are registered here, each with its own Action, Clear and Faild methods told apart
    // by the ending 01 or 02. A method left out of the chain still compiles, but cannot be found
    // by name, so a new callback needs its line here as well as in the class.
    r.Register<Manager01>("Manager01")
        .Inherits<StageScript>()
        .Field("st01_paper_01", &Manager01::st01_paper_01)
        .Field("st01_paper_02", &Manager01::st01_paper_02)
        .Field("st01_paper_03", &Manager01::st01_paper_03)
        .Field("st01_box", &Manager01::st01_box)
        .Field("st01_broom", &Manager01::st01_broom)
        .Field("st01_key", &Manager01::st01_key)
        .Field("st01_toolbox", &Manager01::st01_toolbox)
        .Field("st01_case", &Manager01::st01_case)
        .Field("st01_get_paper", &Manager01::st01_get_paper)
        .Field("st01_lock", &Manager01::st01_lock)
        .Field("st01_input_01", &Manager01::st01_input_01)
        .Field("st01_input_obj_01", &Manager01::st01_input_obj_01)
        .Field("st01_input_btn_01", &Manager01::st01_input_btn_01)
        .Field("st01_input_02", &Manager01::st01_input_02)
        .Field("st01_input_obj_02", &Manager01::st01_input_obj_02)
        .Field("st01_box_open", &Manager01::st01_box_open)
        .Field("st01_tool_open", &Manager01::st01_tool_open)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("get_paper", &Manager01::get_paper)
        .Field("clear_input_01", &Manager01::clear_input_01)
        .Field("get_case_flg", &Manager01::get_case_flg)
        .Field("talk_flg", &Manager01::talk_flg)
        .Method("GetPaper01", &Manager01::GetPaper01)
        .Method("GetPaper02", &Manager01::GetPaper02)
        .Method("GetPaper03", &Manager01::GetPaper03)
        .Method("GetBox", &Manager01::GetBox)
        .Method("GetBroom", &Manager01::GetBroom)
        .Method("GetFullPaper", &Manager01::GetFullPaper)
        .Method("GetKey", &Manager01::GetKey)
        .Method("GetToolbox", &Manager01::GetToolbox)
        .Method("GetCase", &Manager01::GetCase)
        .Method("UseBroom", &Manager01::UseBroom)
        .Method("UseKey", &Manager01::UseKey)
        .Method("UseCase", &Manager01::UseCase)
        .Method("UseCaseSub", &Manager01::UseCaseSub)
        .Method("InputAction01", &Manager01::InputAction01)
        .Method("InputClear01", &Manager01::InputClear01)
        .Method("InputFaild01", &Manager01::InputFaild01)
        .Method("InputAction02", &Manager01::InputAction02)
        .Method("InputClear02", &Manager01::InputClear02)
        .Method("InputFaild02", &Manager01::InputFaild02)
        .Method("SetPaperPazzleFlug", &Manager01::SetPaperPazzleFlug)
        .Method("RemovePaperPazzleFlug", &Manager01::RemovePaperPazzleFlug)
        .Method("CheckPaperPazzle", &Manager01::CheckPaperPazzle);
    // This stage has a single input, so its methods carry no number: InputAction here,
    // InputAction01 in Manager01. Names belong to their class, which is why GetBox can appear in
    // both without a clash. The keyboard reports through its own pair, KeyboardClear and
    // KeyboardFaild.
    r.Register<Manager02>("Manager02")
        .Inherits<StageScript>()
        .Field("st02_handle", &Manager02::st02_handle)
        .Field("st02_note", &Manager02::st02_note)
        .Field("st02_origami", &Manager02::st02_origami)
        .Field("st02_cloth", &Manager02::st02_cloth)
        .Field("st02_string", &Manager02::st02_string)
        .Field("st02_craft", &Manager02::st02_craft)
        .Field("st02_up_origami", &Manager02::st02_up_origami)
        .Field("st02_set_origami", &Manager02::st02_set_origami)
        .Field("st02_set_handle", &Manager02::st02_set_handle)
        .Field("st02_dirt", &Manager02::st02_dirt)
        .Field("st02_input", &Manager02::st02_input)
        .Field("st02_input_obj", &Manager02::st02_input_obj)
        .Field("st02_keyboard_obj", &Manager02::st02_keyboard_obj)
        .Field("sc01_ticket", &Manager02::sc01_ticket)
        .Field("st02_box_open", &Manager02::st02_box_open)
        .Field("st02_note_open", &Manager02::st02_note_open)
        .Field("st02_page", &Manager02::st02_page)
        .Field("interludes", &Manager02::interludes)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("use_box_flg", &Manager02::use_box_flg)
        .Field("use_origami_flg", &Manager02::use_origami_flg)
        .Field("ticket_power_on", &Manager02::ticket_power_on)
        .Field("item_box_open_limmit", &Manager02::item_box_open_limmit)
        .Field("box_open_limmit", &Manager02::box_open_limmit)
        .Field("get_ticket_flg", &Manager02::get_ticket_flg)
        .Method("GetHandle", &Manager02::GetHandle)
        .Method("GetNote", &Manager02::GetNote)
        .Method("GetOrigami01", &Manager02::GetOrigami01)
        .Method("GetOrigami02", &Manager02::GetOrigami02)
        .Method("GetCloth", &Manager02::GetCloth)
        .Method("GetBox", &Manager02::GetBox)
        .Method("GetTicket", &Manager02::GetTicket)
        .Method("UseChara", &Manager02::UseChara)
        .Method("UseCharaSub", &Manager02::UseCharaSub)
        .Method("UseCloth", &Manager02::UseCloth)
        .Method("UseOrigami", &Manager02::UseOrigami)
        .Method("UseHandle", &Manager02::UseHandle)
        .Method("RemoveCraft", &Manager02::RemoveCraft)
        .Method("InputAction", &Manager02::InputAction)
        .Method("InputClear", &Manager02::InputClear)
        .Method("InputFaild", &Manager02::InputFaild)
        .Method("KeyboardClear", &Manager02::KeyboardClear)
        .Method("KeyboardFaild", &Manager02::KeyboardFaild)
        .Method("ClearTest", &Manager02::ClearTest);
    // From here on a stage's field and method list sits in a function of its own, and a change to
    // it does not touch this one. A further stage still needs its call added here, because nothing
    // in this function finds stages by itself.
    RegisterManager03(r);
    RegisterManager04(r);
    RegisterManager05(r);
    RegisterManager06(r);
    RegisterManager07(r);
    // Registers Manager08 under StageScript like the other stages, and marks its scene references
    // as Required, which the chains written out above do not do for theirs.
    RegisterManager08(r);
}

}  // namespace vn
