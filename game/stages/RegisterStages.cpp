#include "game/stages/RegisterStages.h"

#include "game/stages/Manager00.h"
#include "game/stages/Manager01.h"
#include "game/stages/StageScript.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterStageComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Manager00>("Manager00")
        .Inherits<GameManager>()
        .Field("dummy", &Manager00::dummy)
        .Method("GetTest", &Manager00::GetTest)
        .Method("UseTest", &Manager00::UseTest)
        .Method("InputAction01", &Manager00::InputAction01)
        .Method("InputClear01", &Manager00::InputClear01)
        .Method("InputFaild01", &Manager00::InputFaild01)
        .Method("ClearTest", &Manager00::ClearTest);
    r.Register<StageScript>("StageScript").Inherits<GameManager>();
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
}

}  // namespace vn
