#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St06_Input_01.h"
#include "game/stages/inputs/St06_Input_02.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

class ComponentRegistry;

// Stage 6, the lockers and the kiosk again: the dog's choker is held from the start; the four
// lunch boxes set out in the order the dog tells light the kiosk's screen with the till's amount;
// the till's drawer holds the receipt, whose marks open the locker; the pliers from the locker cut
// the choker's name tag for the memo, the card from the locker makes the call, and the word the
// call gives buys the ticket for the dog.
class Manager06 : public StageScript {
  public:
    Ref<GameObject> sc05_obento;
    Ref<GameObject> st06_receipt;
    Ref<GameObject> st06_penchi;
    Ref<GameObject> st06_card;
    std::vector<Ref<GameObject>> st06_set_obento;
    Ref<GameObject> st06_set_obento_dummy;
    Ref<GameObject> sc05_up_screen;
    Ref<GameObject> sc05_hint;
    std::vector<Ref<GameObject>> st06_locker_light;
    Ref<St06_Input_01> st06_input_01;
    Ref<GameObject> st06_input_obj_01;
    Ref<GameObject> st06_btn_chack_01;
    Ref<St06_Input_02> st06_input_02;
    Ref<GameObject> st06_input_obj_02;
    TaskHandle invoke_check_02;
    Ref<GameObject> st06_keyboard_obj;
    Ref<GameObject> st06_ticket;
    bool ticket_power_on = false;
    std::vector<std::int32_t> set_obento = std::vector<std::int32_t>(4, 0);
    bool clear_obento = false;
    bool clear_cash = false;
    bool use_receipt = false;
    bool clear_locker = false;
    bool item_locker_open_limmit = false;
    bool memo_get_flg = false;
    std::int32_t call_flg = 0;
    std::int32_t get_ticket_flg = 0;
    std::int32_t check_cash = 0;
    std::vector<Ref<TweenAlpha>> interludes;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetObento();
    void GetReceipt();
    void GetPenchi();
    void GetCard();
    void GetMemo();
    void GetTicket();
    void UseVarnelo();
    void UseVarneloSub();
    void UseObento(int num);
    void ObentoAction(int num, int set_num);
    void ClearObento();
    void UseReceipt();
    void UsePenchi();
    void UseCard();

    void InputCheck01();
    void InputClear01();
    void InputFaild01();
    void InputAction02(int num);
    void InputClear02();
    void InputFaild02();
    void KeyboardClear();
    void KeyboardFaild();

    // The only order of lunch boxes 1 to 4 on the four places that lights the screen.
    static constexpr std::array<std::int32_t, 4> kObentoOrder{1, 3, 4, 2};

  private:
    using Row = void (Manager06::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapBagClose();
    void TapBagOpen();
    void TapLockerClose();
    void TapLockerOpen();
    void TapUpScreen();
    void TapCash();
    void TapDrawerClose();
    void TapDrawerOpen();
    void TapSwitchClose();
    void TapSwitchOpen();
    void TapFlog();
    void TapSetObento01();
    void TapSetObento02();
    void TapSetObento03();
    void TapSetObento04();
    void TapTicket();

    // The lunch-box and ticket branches the dog answers, shared by UseVarnelo and UseVarneloSub.
    bool GiveToChara();
    // The screen's picture and the till's keys come up once the lunch boxes stand right.
    void ShowScreenHint();

    Task CheckAction01();
    Task OpenLockCash();
    Task FaildAction();
    Task OpenLockLocker();
    Task OpenLockChoker();
    Task BuyTicket();
    Task ClearEvent();
    Task ClearEvent2();
};

void RegisterManager06(ComponentRegistry& registry);

}  // namespace vn
