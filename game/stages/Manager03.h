#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stages/StageScript.h"
#include "game/stages/inputs/St03_Input.h"
#include "game/story/SelectCharacter.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

class ComponentRegistry;

// Stage 3, the platform and its far end: the poster gathers the bill and the coins for a talk that
// must go in the poster's order and ends in the sodium; the towel lets the hot kettle fill the
// dish, the sodium melted in it takes the rust off the bag's keypad; the magnifier reads the code
// on the cushions, and the envelope in the bag goes back to the bill and the coins.
class Manager03 : public StageScript {
  public:
    Ref<GameObject> st03_towel;
    Ref<GameObject> st03_glass;
    std::vector<Ref<GameObject>> st03_dish;
    Ref<GameObject> st03_envelope;
    std::vector<Ref<GameObject>> sc02_chara;
    Ref<GameObject> st03_chara;
    std::vector<Ref<GameObject>> sc03_towel;
    Ref<TweenAlpha> up_dish_02;
    Ref<TweenAlpha> sodium_dish;
    std::vector<Ref<GameObject>> st03_use_glass;
    std::vector<Ref<GameObject>> st03_rust;
    std::vector<Ref<GameObject>> st03_fukidashi;
    Ref<St03_Input> st03_input;
    Ref<GameObject> st03_input_obj;
    std::vector<Ref<GameObject>> st03_input_btn;
    std::int32_t bell_flg = 0;
    std::int32_t poster_flg = 0;
    std::int32_t talk_flg = 0;  // the stage's own talk flag, not the base's
    std::int32_t talk_count = 0;
    std::string talk_order;
    bool talk_faild = false;
    bool use_sodium = false;
    std::int32_t get_envelope_flg = 0;
    std::int32_t rust_check_flg = 0;

    // The order the poster tells: the bill, the first coin, the bill, the second coin, the bill,
    // the first coin.
    static constexpr const char* kTalkAnswer = "020102";
    static constexpr int kTalkLength = 6;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;
    std::vector<std::string> TapTableNames() const override;

    void GetTowel();
    void GetGlass();
    void GetDish();
    void GetSodium();
    void GetEnvelope();
    void UseGlass01();
    void UseGlass02();
    void UseGlass03();
    void UseEnvelope01();
    void UseEnvelope02();
    void UseEnvelopeSub();
    void UseKettle();
    void UseSodium01();
    void UseSodium02();
    void UseDish02();
    void CheckPoster();
    void TalkChara();
    void TalkBill();
    void TalkCoin01();
    void TalkCoin02();
    void TalkCheck();

    void InputAction01(int num);
    void InputClear01();
    void InputFaild01();

  private:
    using Row = void (Manager03::*)();
    static const std::map<std::string, Row>& TapTable();
    static Row RowFor(const std::string& name);

    // The tap-table rows that are no named operation of their own.
    void TapHome();
    void TapPlate();
    void TapBoxClose();
    void TapBoxOpen();
    void TapOfficeClose();
    void TapOfficeOpen();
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

    // Cushion `k` (1 to 3): the magnifier's view of it, or the cushion lifted.
    void UseGlass(int k);
    // A speaker's bubble pressed: its digit joins the order; true when this was the sixth.
    bool TalkStep(char digit);
    // A talk out of order: over, the toolbar's buttons back for its last line, a text owed.
    void TalkFaild();
    // The talk over, one way or the other: no bubble, the counts reset.
    void TalkEnd();
    void ShowBubbles(bool shown);
    void ShowActionButtons(bool shown);
    void ShowPortrait(SelectCharacter expression, const std::string& place);
    void HidePortraits();
    // The envelope selected goes back to the bill and the coins: true when it did.
    bool GiveEnvelope();

    Task BtnInput01(int num);
    Task PlateFind();
    Task KettleWater();
    Task MeltSodium();
    Task RemoveRust();
    Task OpenLockBag();
    Task ClearTalk();
    Task ClearEvent();
    Task ClearEvent2();
};

void RegisterManager03(ComponentRegistry& registry);

}  // namespace vn
