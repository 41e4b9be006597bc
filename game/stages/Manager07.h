#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St07_Input.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

class ComponentRegistry;

// Stage 7, the storeroom and the track: the feed laid by the rails brings the pigeon with the
// chest's key, the chest holds the case and a cup box, the cups on the bench stacked the right way
// give the case's code, the case's oil can frees the bag's rusted clasp, and the ring case in the
// bag goes to the station master's dog.
class Manager07 : public StageScript {
  public:
    Ref<GameObject> st07_birdfeed;
    Ref<GameObject> st07_key;
    std::vector<Ref<GameObject>> st07_cup_case;
    Ref<GameObject> st07_case;
    Ref<GameObject> st07_oil;
    Ref<GameObject> st07_ringcase;
    std::vector<Ref<GameObject>> st07_case_open;
    std::vector<Ref<GameObject>> st07_bag_open;
    std::vector<Ref<GameObject>> st07_set_cup;
    std::vector<Ref<GameObject>> st07_case_ring;
    Ref<GameObject> st07_set_birdfeed;
    std::vector<Ref<GameObject>> st07_birds;
    Ref<GameObject> st07_lock;
    Ref<GameObject> st07_set_oil;
    Ref<St07_Input> st07_input;
    std::vector<Ref<GameObject>> st07_input_btn;
    Ref<GameObject> st07_input_obj;
    std::int32_t item_chest_open_limmit = 0;
    std::int32_t get_case_flg = 0;
    std::int32_t check_poster = 0;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetBirdfeed();
    void GetKey();
    void GetCase();
    void GetCup01();
    void GetCup02();
    void GetOilcan();
    void GetRingCase();
    void UseBirdfeed();
    void UseKey();
    void UseOil();
    void UseCase();
    void UseCaseSub();
    void St07_CupOnCup(int num);
    void St07_Open_Case(bool open, bool sound);
    void St07_Open_Bag(bool open, bool sound);

    void InputAction(int num);
    void InputClear();
    void InputFaild();

  private:
    using Row = void (Manager07::*)();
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
    void TapPoster();
    void TapCaseClose();
    void TapCaseOpen();
    void TapBagClose();
    void TapBagOpen();
    void TapSetCup01();
    void TapSetCup02();
    void TapSetCupStacked();
    void TapRecord();
    void TapTicket();

    // The case branch the dog answers, shared by UseCase and UseCaseSub.
    bool GiveToChara();
    // A cup box taken: the first cup, or the pair once the other box is gone too.
    void TakeCup(std::size_t box, const std::string& alone, int alone_line, const std::string& other);
    // The first thing taken out of the chest leaves the chest open beneath its close-up.
    void ReopenChestBeneath();
    void ChestReopened();

    Task BtnInput(int num);
    Task FaildAction();
    Task OpenLockCase();
    Task ComeBird();
    Task OpenLockChest();
    Task OpenLockBag();
    Task ClearEvent();
    Task ClearEvent2();
};

void RegisterManager07(ComponentRegistry& r);

}  // namespace vn
