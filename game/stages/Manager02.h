#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St02_Input.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

// Stage 2, the waiting room and the ticket hall again: the scissors cut the held box open and the
// origami into a stencil, the box's crafts hide the handle and the notebook, the handle brings the
// location box's dial, the cloth wipes the dirt off the dial's drawing, the stencil over the box's
// lid spells the ticket machine's word, and the ticket goes to the scissors.
class Manager02 : public StageScript {
  public:
    Ref<GameObject> st02_handle;
    Ref<GameObject> st02_note;
    Ref<GameObject> st02_origami;
    Ref<GameObject> st02_cloth;
    Ref<TweenAlpha> st02_string;
    std::vector<Ref<GameObject>> st02_craft;
    Ref<TweenAlpha> st02_up_origami;
    std::vector<Ref<GameObject>> st02_set_origami;
    std::vector<Ref<GameObject>> st02_set_handle;
    std::vector<Ref<TweenAlpha>> st02_dirt;
    Ref<St02_Input> st02_input;
    Ref<GameObject> st02_input_obj;
    TaskHandle invoke_check;
    Ref<GameObject> st02_keyboard_obj;
    Ref<GameObject> sc01_ticket;
    std::vector<Ref<GameObject>> st02_box_open;
    std::vector<Ref<GameObject>> st02_note_open;
    std::vector<Ref<GameObject>> st02_page;
    std::int32_t use_box_flg = 0;
    std::int32_t use_origami_flg = 0;
    bool ticket_power_on = false;
    bool item_box_open_limmit = false;
    std::int32_t box_open_limmit = 0;
    std::int32_t get_ticket_flg = 0;
    std::vector<Ref<TweenAlpha>> interludes;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetHandle();
    void GetNote();
    void GetOrigami01();
    void GetOrigami02();
    void GetCloth();
    void GetBox();
    void GetTicket();
    void UseChara();
    void UseCharaSub();
    void UseCloth();
    void UseOrigami();
    void UseHandle();
    void RemoveCraft(int num);
    void St02_Open_Box(bool open, bool sound);
    void St02_Note_Open(int open, bool sound);

    void InputAction(int num);
    void InputClear();
    void InputFaild();
    void KeyboardClear();
    void KeyboardFaild();
    void ClearTest();

  private:
    using Row = void (Manager02::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapBagClose();
    void TapBagOpen();
    void TapLocationBoxClose();
    void TapLocationBoxOpen();
    void TapCanClose();
    void TapCanOpen();
    void TapTicket();
    void TapBoxClose();
    void TapBoxOpen();
    void TapCraft01();
    void TapCraft02();
    void TapCraft03();
    void TapNoteClose();
    void TapPage01();
    void TapPage02();
    void TapPage03();
    void TapString();

    // The three item branches the character answers, shared by UseChara and UseCharaSub.
    bool GiveToChara();
    // An item set into its slot: the set view shows, the slot's own sprite lights and takes no tap.
    static void SetInPlace(const std::vector<Ref<GameObject>>& place);

    Task OpenLockBox();
    Task CutOrigami();
    Task CleanDirt();
    Task OpenLockCan();
    Task BuyTicket();
    Task ClearEvent();
    Task ClearEvent2();
};

}  // namespace vn
