#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St05_Input_01.h"
#include "game/stages/inputs/St05_Input_02.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

class ComponentRegistry;

// Stage 5, the lockers and the kiosk: the dog hands over its master's empty pass case, the
// timetable's platforms open the bag with the switch box's key, the two levers light the notice
// board with the pass machine's code, the new pass goes into the case, the case shown to the dog
// uncovers the choker, and the choker goes back to the dog.
class Manager05 : public StageScript {
  public:
    Ref<GameObject> st05_key;
    Ref<GameObject> st05_choker;
    Ref<GameObject> st05_lock;
    std::vector<Ref<GameObject>> st05_switch_01;
    std::vector<Ref<GameObject>> st05_switch_02;
    std::vector<Ref<GameObject>> st05_boardblack;
    Ref<GameObject> st05_board_lit;  // the room's board as the second lever leaves it
    Ref<TweenAlpha> st05_pass;
    Ref<GameObject> st05_hint_case;
    Ref<GameObject> st05_hint_pass;
    Ref<GameObject> st05_bag;
    Ref<St05_Input_01> st05_input_01;
    std::vector<Ref<GameObject>> st05_input_btn_01;
    std::vector<Ref<GameObject>> st05_window;
    Ref<St05_Input_02> st05_input_02;
    Ref<GameObject> st05_input_obj_02;
    TaskHandle invoke_check_02;
    std::int32_t switch_count = 0;
    std::int32_t board_flg = 0;
    std::int32_t get_pass_flg = 0;
    std::int32_t get_choker_flg = 0;
    std::int32_t check_timetable = 0;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetPasscase01();
    void GetPasscase02();
    void GetKey();
    void GetPass();
    void GetChoker();
    void UseKey();
    void UsePass();
    void UseChoker();
    void UseChokerSub();

    void InputAction01(int num);
    void InputClear01();
    void InputFaild01();
    void InputAction02(int num);
    void InputClear02();
    void InputFaild02();

  private:
    using Row = void (Manager05::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapBoard();
    void TapFlog();
    void TapBagClose();
    void TapBagOpen();
    void TapLockerClose();
    void TapLockerOpen();
    void TapObento();
    void TapTimetable();
    void TapDrawerClose();
    void TapDrawerOpen();
    void TapSwitchClose();
    void TapSwitchOpen();
    void TapLever01();
    void TapLever02();
    void TapLimiter01();
    void TapLimiter02();
    void TapLimiter03();
    void TapErrorWindow();
    void TapMasterBag();
    void TapNameTag();

    // The choker given to the dog: true when it was the item in hand.
    bool GiveChoker();
    // The pass in its case shown once, at the dog or at the master's bag, which then goes.
    void ShowPass();
    // One lever pulled: the second pull of the pair lights the board.
    void CountSwitch();

    Task SwitchOn01();
    Task SwitchOn02();
    Task OpenLockSwitch();
    Task BtnInput01(int num);
    Task CreatePass();
    Task FaildAction();
    Task OpenLockBag();
    Task ClearEvent();
    Task ClearEvent2();
};

void RegisterManager05(ComponentRegistry& r);

}  // namespace vn
