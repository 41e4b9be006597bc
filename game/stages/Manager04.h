#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St04_Input.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

class ComponentRegistry;

// Stage 4, the platform and its far end again: the pigeon brings the departure bell, the bell rung
// on its stand brings the train in and frees the bench with the nippers and the manual, the nippers
// cut the window's and the office's wires, the office holds the book of receipts whose sums open the
// box's coin keypad, and the blank ticket inside, written with the card's station, goes to the coin.
class Manager04 : public StageScript {
  public:
    std::vector<Ref<GameObject>> st04_open_manual;
    // Views 0 and 1 are the two spreads, view 2 the closed cover the book rests on.
    std::vector<Ref<GameObject>> st04_open_book;
    std::vector<Ref<GameObject>> st04_open_card;
    std::vector<Ref<GameObject>> st04_bell;
    std::vector<Ref<GameObject>> st04_nipper;
    Ref<GameObject> st04_manual;
    Ref<GameObject> st04_book;
    Ref<GameObject> st04_line;
    Ref<GameObject> sc02_chara;
    Ref<GameObject> st04_chara;
    Ref<GameObject> st04_hato;
    Ref<GameObject> st04_bill;
    Ref<GameObject> hato;
    std::vector<Ref<GameObject>> st04_set_bell;
    std::vector<Ref<GameObject>> sc02_train;
    Ref<GameObject> sc02_bench;
    std::vector<Ref<GameObject>> st04_wire;
    Ref<GameObject> st04_move_ticket;
    std::vector<Ref<GameObject>> st04_ticket;
    Ref<St04_Input> st04_input;
    Ref<GameObject> st04_input_obj;
    std::vector<Ref<GameObject>> st04_input_btn;
    Ref<GameObject> st04_keyboard_obj;
    bool bell_get = false;
    bool book_up = false;
    std::int32_t use_nipper = 0;
    std::int32_t chara_flg = 0;
    std::int32_t fan_flg = 0;
    std::int32_t get_ticket_flg = 0;
    std::int32_t up_home = 0;
    std::int32_t manual_check_flg = 0;
    std::vector<Ref<TweenAlpha>> interludes;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetNippers();
    void GetManual();
    void GetBook();
    void GetBell();
    void GetTicket();
    void UseChara01();
    void UseChara01Sub();
    void UseChara02();
    void UseChara02Sub();
    void UseBell();
    void UseNippers01();
    void UseNippers02();
    void TalkBill01();
    void St04_Hato();
    void St04_Open_Manual(bool open, bool sound);
    void St04_Open_Book(int num, bool sound);
    void St04_Open_Card(bool open);

    void InputAction01(int num);
    void InputClear01();
    void InputFaild01();
    void KeyboardClear();
    void KeyboardFaild();

  private:
    using Row = void (Manager04::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapHome();
    void TapChara01();
    void TapBench();
    void TapBoxClose();
    void TapBoxOpen();
    void TapOfficeClose();
    void TapWindowOpen();
    void TapBagClose();
    void TapBagOpen();
    void TapCushion01Close();
    void TapCushion02Close();
    void TapCushion03Close();
    void TapCushion01Open();
    void TapCushion02Open();
    void TapCushion03Open();
    void TapVaseBefore();
    void TapChara();
    void TapHato();
    void TapManualClose();
    void TapManualOpen();
    void TapBookClose();
    void TapBookOpen01();
    void TapBookOpen02();
    void TapPaper();
    void TapCardClose();
    void TapCardOpen();
    void TapMoveTicket();
    void TapTicket();

    // The manual shown to the coin once the bill has spoken, or the written ticket given: true when
    // one of them answered.
    bool ShowManual();
    bool GiveTicket();
    // A cut of the nippers: the second one uses them up.
    void CutWith(Task cut, const char* name);

    // The bill and the pigeon's bell are 2D controls in the room, which a 2D pick finds before any
    // close-up drawn over them: they take taps only while the room or a talk's backdrop shows.
    void Guard2DControls();

    bool bill_listening_ = true;  // off from the bill's line to the next back press

    Task BtnInput01(int num);
    Task FaildAction();
    Task OpenLockBox();
    Task RemoveWire01();
    Task RemoveWire02();
    Task TrainBell();
    Task ShowHato();
    Task WriteTicket();
    Task ClearEvent();
    Task ClearEvent2();
};

void RegisterManager04(ComponentRegistry& registry);

}  // namespace vn
