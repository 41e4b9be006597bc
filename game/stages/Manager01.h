#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St01_Input_01.h"
#include "game/stages/inputs/St01_Input_02.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

// Stage 1, the waiting room and the ticket hall: three scraps make a paper, the can's keypad gives
// the broom, the box gives the key, the key opens the bag with the toolbox, the toolbox's toggle lock
// hides the case, and the case goes to the character.
class Manager01 : public StageScript {
  public:
    std::vector<Ref<GameObject>> st01_paper_01;
    std::vector<Ref<GameObject>> st01_paper_02;
    Ref<GameObject> st01_paper_03;
    std::vector<Ref<GameObject>> st01_box;
    Ref<GameObject> st01_broom;
    Ref<GameObject> st01_key;
    Ref<GameObject> st01_toolbox;
    Ref<GameObject> st01_case;
    std::vector<Ref<GameObject>> st01_get_paper;
    Ref<TweenAlpha> st01_lock;
    Ref<St01_Input_01> st01_input_01;
    Ref<GameObject> st01_input_obj_01;
    std::vector<Ref<GameObject>> st01_input_btn_01;
    Ref<St01_Input_02> st01_input_02;
    Ref<GameObject> st01_input_obj_02;
    TaskHandle invoke_check_02;
    std::vector<Ref<GameObject>> st01_box_open;
    std::vector<Ref<GameObject>> st01_tool_open;
    std::int32_t get_paper = 0;
    std::array<bool, 4> pazzle_flug{};
    bool clear_input_01 = false;
    std::int32_t get_case_flg = 0;
    std::int32_t talk_flg = 0;  // the stage's own talk flag, not the base's

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetPaper01();
    void GetPaper02();
    void GetPaper03();
    void GetBox();
    void GetBroom();
    void GetFullPaper();
    void GetKey();
    void GetToolbox();
    void GetCase();
    void UseBroom();
    void UseKey();
    void UseCase();
    void UseCaseSub();
    void St01_Open_Box(bool open, bool sound);
    void St01_Open_Tool(bool open, bool sound);

    void InputAction01(int num);
    void InputClear01();
    void InputFaild01();
    void InputAction02(int num);
    void InputClear02();
    void InputFaild02();
    void SetPaperPazzleFlug(int num);
    void RemovePaperPazzleFlug(int num);
    void CheckPaperPazzle();

  private:
    using Row = void (Manager01::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapChara();
    void TapBag();
    void TapBagClose();
    void TapBagOpen();
    void TapDirt();
    void TapCanClose();
    void TapCanOpen();
    void TapLocationBoxClose();
    void TapLocationBoxOpen();
    void TapTicket();
    void TapBoxClose();
    void TapBoxOpen();
    void TapToolClose();
    void TapToolOpen();
    void TapString();
    void TapLock();

    // Steps 1 to 6 of every scrap: the views it leaves, the pieces it brings, where it lay.
    void GetPaper(const std::vector<Ref<GameObject>>& views, std::vector<int> pieces,
                  const std::string& record, const std::string& reopen, const std::string& own_close_up);

    Task BtnInput01(int num);
    Task ClearPaperPazzle();
    Task OpenLockCan();
    Task OpenLockBag();
    Task OpenLockTool();
    Task ClearEvent();
    Task ClearEvent2();
};

}  // namespace vn
