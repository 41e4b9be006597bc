#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St08_Input_01.h"
#include "game/stages/inputs/St08_Input_02.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/Tweener.h"

namespace vn {

class ComponentRegistry;

// Stage 8, the last: the last train has come in with two travellers who cannot board. The lamp lit
// by the match shows the dark corner's code, the box gives the cane, the cane the record, whose
// melody makes sense of the card; the card's notes open the suitcase, the photo names the station,
// and the ticket written for it goes to the travellers. Then the choice between the two endings.
class Manager08 : public StageScript {
  public:
    Ref<GameObject> dummy;
    std::vector<Ref<GameObject>> st08_match;
    Ref<GameObject> st08_lamp;
    Ref<GameObject> st08_cane;
    Ref<GameObject> st08_record;
    Ref<GameObject> st08_photo;
    Ref<GameObject> st08_card;
    std::vector<Ref<GameObject>> st08_chara;
    Ref<GameObject> st08_dark;
    Ref<GameObject> st08_lamp_dummy;
    Ref<GameObject> st08_push;
    std::vector<Ref<GameObject>> st08_card_open;
    std::vector<Ref<GameObject>> st08_photo_open;
    std::vector<Ref<GameObject>> st08_suitcase_open;
    Ref<St08_Input_01> st08_input;
    std::vector<Ref<GameObject>> st08_input_btn;
    Ref<GameObject> st08_input_obj;
    Ref<St08_Input_02> st08_input_02;
    Ref<GameObject> st08_input_obj_02;
    TaskHandle invoke_check_02;
    Ref<GameObject> st08_keyboard_obj;
    Ref<GameObject> st08_ticket;
    bool listen_sound = false;
    std::int32_t get_ticket_flg = 0;
    std::int32_t ending_flg = 0;
    std::int32_t flg = 0;
    std::vector<Ref<TweenAlpha>> interludes;
    Ref<GameObject> select_ending;
    std::int32_t check_photo = 0;
    // The train pulling in at the start, and its steam let off when it stops.
    Ref<Tweener> st08_train_arrival;
    Ref<TweenAlpha> st08_steam;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetMatch();
    void GetLamp();
    void GetCane();
    void GetCard();
    void GetPhoto();
    void GetTicket();
    void UseMatch();
    void UseLamp01();
    void UseLamp02();
    void UseCane();
    void UseTicket();
    void UseTicketSub();
    void St08_Open_Card(bool open, bool sound);
    void St08_Open_Photo(bool open, bool sound);
    void St08_Open_Suitcase(bool open, bool sound);
    void Ending_01();
    void Ending_02();

    void InputAction01(int num);
    void InputClear01();
    void InputFaild01();
    void InputAction02(int num);
    void InputClear02();
    void InputFaild02();
    void KeyboardClear();
    void KeyboardFaild();

  private:
    using Row = void (Manager08::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapBoxClose();
    void TapBoxOpen();
    void TapChestClose();
    void TapChestOpen();
    void TapDrawerClose01();
    void TapDrawerClose02();
    void TapDrawerOpen01();
    void TapDrawerOpen02();
    void TapTrain();
    void TapStorageClose();
    void TapStorageOpen();
    void TapPush();
    void TapCardClose();
    void TapCardOpen();
    void TapPhotoClose();
    void TapPhotoOpen();
    void TapSuitcaseClose();
    void TapSuitcaseOpen();
    void TapTicket();

    // Match and lamp, whichever is used on the other, give the lit lamp.
    void LightLamp(UpscreenMode lit_lamp_mode);
    // The ticket branch the travellers answer, shared by UseTicket and UseTicketSub.
    bool GiveTicket();
    // Both travellers' portraits over the text frame, as they stand: the woman left, the man right.
    void ShowTravellers();
    // The ending pictures are addressed by fixed places: 0 to 2 for ending 1, 3 to 5 for ending 2.
    Ref<TweenAlpha> Picture(std::size_t index) const;
    void ChooseEnding(const std::string& event_name, int ending, std::int32_t flag);

    Task ShowMan();
    Task FaildAction01();
    Task OpenLockBox();
    Task OpenLockSuitcase();
    Task SingMelody();
    Task WriteTicket();
    Task ClearEvent();
    Task ClearEvent2();
    Task Interlude();
    Task Interlude2();
};

void RegisterManager08(ComponentRegistry& r);

}  // namespace vn
