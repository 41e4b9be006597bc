/*
 * Drives the stage through a tap table, a conversation puzzle, a chain of item changes and timed
 * tasks. Gimmic calls the table row for a tapped object, while the talk bubbles and the keypad
 * have their handlers registered by name at the end. Flags and items tie the parts together: the
 * poster swaps the characters so that the talk can start, the right talk order gives the sodium,
 * the sodium melted in the water dish removes the rust, and the cleared keypad opens the bag.
 * BackBtnAction closes views, resets a talk left halfway and moves the clear sequence on.
 */
#include "game/stages/Manager03.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "game/story/UI_Character.h"
#include "platform/core/Registry.h"

namespace vn {

const std::map<std::string, Manager03::Row>& Manager03::TapTable() {
    static const std::map<std::string, Row> table = {
        {"Sc02_Home", &Manager03::TapHome},
        {"Sc02_Plate", &Manager03::TapPlate},
        {"Sc02_Chara_01", &Manager03::UseEnvelope01},
        {"Sc02_Chara_02", &Manager03::UseEnvelope02},
        {"Sc02_Box_Close", &Manager03::TapBoxClose},
        {"Sc02_Box_Open", &Manager03::TapBoxOpen},
        {"Sc02_Office_Close", &Manager03::TapOfficeClose},
        {"Sc02_Office_Open", &Manager03::TapOfficeOpen},
        {"Sc03_Window_Open", &Manager03::TapWindowOpen},
        {"Sc03_Poster", &Manager03::CheckPoster},
        {"Sc03_Bag_Close", &Manager03::TapBagClose},
        {"Sc03_Bag_Open", &Manager03::TapBagOpen},
        {"Sc03_Cushion_01_Close", &Manager03::TapCushion01Close},
        {"Sc03_Cushion_02_Close", &Manager03::TapCushion02Close},
        {"Sc03_Cushion_03_Close", &Manager03::TapCushion03Close},
        {"Sc03_Cushion_01_Open", &Manager03::TapCushion01Open},
        {"Sc03_Cushion_02_Open", &Manager03::TapCushion02Open},
        {"Sc03_Cushion_03_Open", &Manager03::TapCushion03Open},
        {"Sc03_Vase_Before", &Manager03::TapVaseBefore},
        {"St03_Chara", &Manager03::TalkChara},
        {"St03_Towel", &Manager03::GetTowel},
        {"St03_Glass", &Manager03::GetGlass},
        {"St03_Dish", &Manager03::GetDish},
        {"St03_Envelope", &Manager03::GetEnvelope},
        {"St03_Kettle", &Manager03::UseKettle},
        {"Up_Dish_02", &Manager03::UseSodium01},
        {"Up_Sodium_01", &Manager03::UseSodium02},
        {"St03_Rust", &Manager03::UseDish02},
        {"St03_Input", &Manager03::TextClose},
    };
    return table;
}

std::vector<std::string> Manager03::TapTableNames() const {
    return TapTableKeys(TapTable());
}

Manager03::Row Manager03::RowFor(const std::string& name) {
    return TapTableRow(TapTable(), name);
}

Task Manager03::SceneStart() {
    co_await GameManager::SceneStart();
    co_await StageOpening();
    TextShow("Intro", 0);
    ShowPortrait(SelectCharacter::coin_01_normal, "Right");
}

void Manager03::StageUpdate() {
    GameManager::StageUpdate();
}

void Manager03::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Row row = RowFor(obj3d->Name())) (this->*row)();
}

void Manager03::TapBtnAction() {
    GameManager::TapBtnAction();
}

void Manager03::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

// clear_flg_2 is tested before clear_flg, which stays set: one press starts ClearEvent2, and a
// press after it has finished starts StageClear. While DismissIntro reports true, neither is
// looked at.
void Manager03::BackBtnAction() {
    GameManager::BackBtnAction();
    if (!DismissIntro()) {
        if (clear_flg_2)
            StartTask(StageClear(), "GameManager.StageClear");
        else if (clear_flg)
            StartTask(ClearEvent2(), "Manager03.ClearEvent2");
    }
    if (up_screen) {
        if (OpenViewShows(up_screen->sc02_box_open)) Sc02_Open_Box(false, false);
        if (OpenViewShows(up_screen->sc03_bag_open)) Sc03_Open_Bag(false, false);
        if (OpenViewShows(up_screen->sc03_cushion_01_open)) Sc03_Open_Cushion_01(false, false);
        if (OpenViewShows(up_screen->sc03_cushion_02_open)) Sc03_Open_Cushion_02(false, false);
        if (OpenViewShows(up_screen->sc03_cushion_03_open)) Sc03_Open_Cushion_03(false, false);
    }
    // A talk left halfway starts again from its first bubble, whatever was pressed before; the
    // backdrop has closed, and with it the toolbar is back to its arrows.
    if (talk_flg == 1) TalkEnd();
    // A view brought up with the glass lasts until the next back press. UseGlass and UseDish02
    // ignore certain taps while such a view is active.
    for (const auto& view : st03_use_glass) Activate(view, false);
    // A failed talk leaves its last line to be read until this press, which replaces it with text
    // 18 of "Stage". Clearing the flag keeps that to one showing.
    if (talk_faild) {
        talk_faild = false;
        UpscreenClose();
        UpscreenShow("TextUp", UpscreenMode::SoundOff);
        TextShow("Stage", 18);
    }
    if (FollowUpDue(get_envelope_flg)) TextShow("Stage", 20);
}

// bell_flg runs 0, 1, 2: this tap moves it to 1, the only value TapPlate answers, and PlateFind
// ends on 2. From then on neither row does anything.
void Manager03::TapHome() {
    if (bell_flg != 0) return;
    TextShow("Stage", 0);
    bell_flg = 1;
}

void Manager03::TapPlate() {
    if (bell_flg == 1) StartTask(PlateFind(), "Manager03.PlateFind");
}

void Manager03::TapBoxClose() {
    TextClose();
    Sc02_Open_Box(true, true);
}

void Manager03::TapBoxOpen() {
    Sc02_Open_Box(false, true);
}

void Manager03::TapOfficeClose() {
    TextShow("Stage", 6);
}

void Manager03::TapOfficeOpen() {
    Sc02_Open_Office(false, true);
}

void Manager03::TapWindowOpen() {
    TextShow("Stage", 6);
}

void Manager03::TapBagClose() {
    TextClose();
    Sc03_Open_Bag(true, true);
}

void Manager03::TapBagOpen() {
    Sc03_Open_Bag(false, true);
}

void Manager03::TapCushion01Close() {
    TextClose();
    UseGlass01();
}

void Manager03::TapCushion02Close() {
    TextClose();
    UseGlass02();
}

void Manager03::TapCushion03Close() {
    TextClose();
    UseGlass03();
}

void Manager03::TapCushion01Open() {
    Sc03_Open_Cushion_01(false, true);
}

void Manager03::TapCushion02Open() {
    Sc03_Open_Cushion_02(false, true);
}

void Manager03::TapCushion03Open() {
    Sc03_Open_Cushion_03(false, true);
}

void Manager03::TapVaseBefore() {
    TextClose();
    Sc03_Vase_Move(true, true);
}

// Showing st03_chara in place of sc02_chara brings in the character that TalkChara answers for.
// ClearTalk swaps them back, and as poster_flg stays 1 the poster cannot repeat the swap.
void Manager03::CheckPoster() {
    if (poster_flg != 0) return;
    poster_flg = 1;
    for (const auto& chara : sc02_chara) Activate(chara, false);
    Activate(st03_chara, true);
    Record("St03_CheckPoster", "OPEN");
}

void Manager03::GetTowel() {
    Activate(st03_towel, false);
    ItemGet("item_towel_01", true);
    UpscreenClose();
    UpscreenShow("Sc03_Bench", UpscreenMode::SoundOff);
    UpscreenShow("item_towel_01", UpscreenMode::Item);
    TextShow("Item", 0);
}

void Manager03::GetGlass() {
    Activate(st03_glass, false);
    ItemGet("item_glass_01", true);
    UpscreenClose();
    UpscreenShow("Sc03_Bench", UpscreenMode::SoundOff);
    UpscreenShow("item_glass_01", UpscreenMode::Item);
    TextShow("Item", 2);
    Record("St03_GetGlass", "AVAILABLE");
}

void Manager03::GetDish() {
    for (const auto& view : st03_dish) Activate(view, false);
    ItemGet("item_dish_01", true);
    UpscreenClose();
    UpscreenShow("item_dish_01", UpscreenMode::Item);
    TextShow("Item", 4);
    Record("St03_GetDish", "AVAILABLE");
}

void Manager03::GetSodium() {
    ItemGet("item_sodium_01", true);
    UpscreenClose();
    UpscreenShow("item_sodium_01", UpscreenMode::Upscreen);
    TextShow("Item", 8);
    Record("St03_GetSodium", "AVAILABLE");
}

void Manager03::GetEnvelope() {
    get_envelope_flg = 1;
    Activate(st03_envelope, false);
    ItemGet("item_envelope_01", true);
    UpscreenClose();
    UpscreenShow("item_envelope_01", UpscreenMode::Upscreen);
    TextShow("Item", 10);
    Record("St03_GetVarnelo02", "AVAILABLE");
}

// k counts from 1 and the views from 0, so k = 2 uses st03_use_glass[1] and cushion 2. With the
// glass selected, the view is shown and the cushion stays shut. Without it the cushion opens,
// unless its glass view is still up; then the tap is dropped until a back press hides the view.
void Manager03::UseGlass(int k) {
    const std::size_t view = std::size_t(k - 1);
    if (Selected("item_glass_01")) {
        if (view < st03_use_glass.size()) Activate(st03_use_glass[view], true);
        return;
    }
    if (view < st03_use_glass.size() && IsActive(st03_use_glass[view])) return;
    switch (k) {
        case 1:
            Sc03_Open_Cushion_01(true, true);
            break;
        case 2:
            Sc03_Open_Cushion_02(true, true);
            break;
        default:
            Sc03_Open_Cushion_03(true, true);
            break;
    }
}

void Manager03::UseGlass01() {
    UseGlass(1);
}

void Manager03::UseGlass02() {
    UseGlass(2);
}

void Manager03::UseGlass03() {
    UseGlass(3);
}

// sc03_towel[1] tells whether the towel is already in place. The towel has to come first: the dish
// selected without it falls through to text 8, just as an empty hand does. With the towel on and
// neither item selected, the tap does nothing.
void Manager03::UseKettle() {
    const bool towel_on = sc03_towel.size() > 1 && IsActive(sc03_towel[1]);
    if (Selected("item_towel_01")) {
        GameSound::PlaySE("comm_cloth");
        ItemUse("item_towel_01");
        for (const auto& towel : sc03_towel) Activate(towel, true);
        TextShow("Stage", 10);
    } else if (Selected("item_dish_01") && towel_on) {
        ItemUse("item_dish_01");
        StartTask(KettleWater(), "Manager03.KettleWater");
    } else if (!towel_on) {
        TextShow("Stage", 8);
    }
}

// This and UseSodium02 are the two ways round of one mixing: sodium selected and the dish tapped,
// or the dish selected and the sodium tapped. Both spend the sodium here and leave the dish to
// MeltSodium.
void Manager03::UseSodium01() {
    if (!Selected("item_sodium_01")) return;
    use_sodium = true;
    ItemUse("item_sodium_01");
    StartTask(MeltSodium(), "Manager03.MeltSodium");
}

void Manager03::UseSodium02() {
    if (!Selected("item_dish_02")) return;
    use_sodium = true;
    ItemUse("item_sodium_01");
    StartTask(MeltSodium(), "Manager03.MeltSodium");
}

// Removing the rust needs the dish from MeltSodium as well as use_sodium. Otherwise the tap is
// dropped while the third glass view is up, or shows text 14; rust_check_flg limits the record to
// the first such check.
void Manager03::UseDish02() {
    if (Selected("item_dish_03") && use_sodium) {
        ItemUse("item_dish_03");
        StartTask(RemoveRust(), "Manager03.RemoveRust");
        return;
    }
    if (st03_use_glass.size() > 2 && IsActive(st03_use_glass[2])) return;
    TextShow("Stage", 14);
    if (rust_check_flg == 0) {
        rust_check_flg = 1;
        Record("St03_CheckRust", "OPEN");
    }
}

// Returns whether the envelope was taken, so each character shows its own line only when it was
// not. UseEnvelopeSub drops the result and stays silent.
bool Manager03::GiveEnvelope() {
    if (!Selected("item_envelope_01")) return false;
    ItemUse("item_envelope_01");
    StartTask(ClearEvent(), "Manager03.ClearEvent");
    return true;
}

void Manager03::UseEnvelope01() {
    if (GiveEnvelope()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

void Manager03::UseEnvelope02() {
    if (GiveEnvelope()) return;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 2);
}

void Manager03::UseEnvelopeSub() {
    GiveEnvelope();
}

// talk_flg at 1 is what lets the three bubble handlers act. The action buttons stay hidden during
// the round; TalkFaild and ClearTalk bring them back.
void Manager03::TalkChara() {
    talk_flg = 1;
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 4);
    ShowPortrait(SelectCharacter::bill_normal, "Left");
    ShowPortrait(SelectCharacter::coin_01_normal, "Right");
    ShowActionButtons(false);
    ShowBubbles(true);
}

// Adds one digit to the order tapped so far and reports whether the round is full. TalkBill adds
// 0, TalkCoin02 adds 1 and TalkCoin01 adds 2.
bool Manager03::TalkStep(char digit) {
    talk_order += digit;
    ++talk_count;
    return talk_count >= kTalkLength;
}

// The text number is worked out before TalkStep raises talk_count, so a first bubble gives text 0
// and a second one text 2. A round that ends here fails without a look at the order, as only
// TalkCoin01 leads to TalkCheck. TalkCoin02 is built the same way.
void Manager03::TalkBill() {
    if (talk_flg != 1) return;
    TextShow("Chara_01", 2 * talk_count);
    if (TalkStep('0')) TalkFaild();
}

void Manager03::TalkCoin02() {
    if (talk_flg != 1) return;
    TextShow("Chara_02", 2 * talk_count);
    if (TalkStep('1')) TalkFaild();
}

// TalkStep runs first here, so the number is one step higher than in the other two handlers: as
// the first bubble it gives text 2, not 0. The last step leaves its line to TalkCheck, whose
// wrong-order text, 2 * kTalkLength, follows on from this numbering.
void Manager03::TalkCoin01() {
    if (talk_flg != 1) return;
    if (TalkStep('2'))
        TalkCheck();
    else
        TextShow("Chara_03", 2 * talk_count);
}

void Manager03::TalkCheck() {
    if (talk_order == kTalkAnswer) {
        StartTask(ClearTalk(), "Manager03.ClearTalk");
        return;
    }
    ShowBubbles(false);
    TextShow("Chara_03", 2 * kTalkLength);
    TalkFaild();
}

void Manager03::TalkFaild() {
    TalkEnd();
    ShowActionButtons(true);
    talk_faild = true;
}

// Count and digits must be reset together, or the next round would start partway through. With
// talk_flg at 0 a late bubble tap is ignored too. The text is left alone, so TalkFaild can end a
// round with its last line still showing.
void Manager03::TalkEnd() {
    ShowBubbles(false);
    talk_flg = 0;
    talk_count = 0;
    talk_order.clear();
}

void Manager03::ShowBubbles(bool shown) {
    for (const auto& bubble : st03_fukidashi) Activate(bubble, shown);
}

void Manager03::ShowActionButtons(bool shown) {
    if (ToolbarView* tool = Tool()) Activate(tool->action, shown);
}

// CharacterShow is reached through UI_Character, so the layer is cast at run time; one that is
// unset or of another type gives null and no portrait. ui itself must already be set.
void Manager03::ShowPortrait(SelectCharacter expression, const std::string& place) {
    if (auto* portraits = dynamic_cast<UI_Character*>(ui->chara.Get()))
        portraits->CharacterShow(expression, place);
}

void Manager03::HidePortraits() {
    if (PortraitLayer* portraits = ui->chara.Get()) {
        portraits->CharacterHide("all");
        Activate(portraits->chara_coins_body, false);
    }
}

void Manager03::InputAction01(int num) {
    StartTask(BtnInput01(num), "Manager03.BtnInput01");
}

Task Manager03::BtnInput01(int num) {
    return PressKey(st03_input_btn, st03_input, num, KeyLook::Hidden, "comm_input_02");
}

void Manager03::InputClear01() {
    StartTask(OpenLockBag(), "Manager03.OpenLockBag");
}

void Manager03::InputFaild01() {
    TextShow("Common", 4);
}

Task Manager03::PlateFind() {
    co_await EventPause(1);
    UpscreenClose();
    UpscreenShow("Sc02_Home", UpscreenMode::Upscreen);
    TextShow("Stage", 2);
    bell_flg = 2;
}

// UseKettle has already spent the first dish; item_dish_02 arrives only after the 0.5 and 2 second
// waits. The collider on the water's owner comes on last, once the filled dish is held.
Task Manager03::KettleWater() {
    EventMode(true);
    UpscreenClose();
    UpscreenShow("item_dish_02", UpscreenMode::Upscreen);
    co_await WaitSeconds(0.5);
    PlayTween(up_dish_02, true);
    GameSound::PlaySE("st03_water");
    co_await WaitSeconds(2);
    EventMode(false);
    ItemGet("item_dish_02", true);
    TextShow("Item", 6);
    if (TweenAlpha* water = up_dish_02.Get()) EnableCollider(Ref<GameObject>(water->Owner()), true);
}

// item_dish_02 is exchanged for item_dish_03 only after the tween, so the dish is still held while
// the melting plays. item_dish_03 is the one UseDish02 asks for.
Task Manager03::MeltSodium() {
    EventMode(true);
    UpscreenClose();
    UpscreenShow("item_dish_02", UpscreenMode::Upscreen);
    co_await WaitSeconds(0.5);
    PlayTween(sodium_dish, true);
    co_await WaitSeconds(2);
    EventMode(false);
    ItemUse("item_dish_02");
    ItemGet("item_dish_03", true);
    TextShow("Stage", 12);
    Record("St03_UseSodium", "USED");
}

Task Manager03::RemoveRust() {
    EventMode(true);
    if (st03_rust.size() > 1)
        if (GameObject* rust = st03_rust[1].Get())
            PlayTween(Ref<TweenAlpha>(rust->GetComponent<TweenAlpha>()), true);
    co_await WaitSeconds(2);
    EventMode(false);
    // The rust views go before the keys get their colliders, so this step opens the keypad to taps
    // only once it is uncovered.
    for (const auto& rust : st03_rust) Activate(rust, false);
    TextShow("Stage", 16);
    for (const auto& key : st03_input_btn) EnableCollider(key, true);
    Record("St03_UseDish", "USED");
}

// Turning the keypad object off and giving sc03_bag_open[1] its collider hands the taps over from
// the lock to the bag.
Task Manager03::OpenLockBag() {
    GameSound::PlaySE("comm_unlock_01");
    co_await EventPause(1);
    Activate(st03_input_obj, false);
    if (up_screen && up_screen->sc03_bag_open.size() > 1) EnableCollider(up_screen->sc03_bag_open[1], true);
    UpscreenClose();
    UpscreenShow("Sc03_Bag", UpscreenMode::Upscreen);
    TextShow("Common", 2);
}

// talk_flg goes to 2 before the wait, so bubble taps are ignored and a back press does not run
// TalkEnd. The characters are swapped back after the two seconds, and GetSodium comes last because
// it opens its own close-up.
Task Manager03::ClearTalk() {
    ShowBubbles(false);
    talk_flg = 2;
    ShowActionButtons(true);
    HidePortraits();
    EventMode(true);
    GameSound::PlaySE("comm_action");
    co_await WaitSeconds(2);
    EventMode(false);
    for (const auto& chara : sc02_chara) Activate(chara, true);
    Activate(st03_chara, false);
    HidePortraits();
    GetSodium();
}

Task Manager03::ClearEvent() {
    co_await ClearFade("");
    TextShow("Clear", 0);
    clear_flg = true;
    Record("St03_UseVarnelo02", "USED");
}

Task Manager03::ClearEvent2() {
    ads_limiter = true;
    co_await PreStageClear();
    HoldBars(false);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Clear", 6);
    clear_flg_2 = true;
}

// The strings are the names by which fields and methods are found, so they have to stay as they
// are when a member is renamed in C++. TalkBill, TalkCoin01 and TalkCoin02 have no tap-table row
// and depend on their entries here, while rows such as TapHome are reached by pointer and need
// none.
void RegisterManager03(ComponentRegistry& registry) {
    registry.Register<Manager03>("Manager03")
        .Inherits<StageScript>()
        .Field("st03_towel", &Manager03::st03_towel)
        .Field("st03_glass", &Manager03::st03_glass)
        .Field("st03_dish", &Manager03::st03_dish)
        .Field("st03_envelope", &Manager03::st03_envelope)
        .Field("sc02_chara", &Manager03::sc02_chara)
        .Field("st03_chara", &Manager03::st03_chara)
        .Field("sc03_towel", &Manager03::sc03_towel)
        .Field("up_dish_02", &Manager03::up_dish_02)
        .Field("sodium_dish", &Manager03::sodium_dish)
        .Field("st03_use_glass", &Manager03::st03_use_glass)
        .Field("st03_rust", &Manager03::st03_rust)
        .Field("st03_fukidashi", &Manager03::st03_fukidashi)
        .Field("st03_input", &Manager03::st03_input)
        .Field("st03_input_obj", &Manager03::st03_input_obj)
        .Field("st03_input_btn", &Manager03::st03_input_btn)
        // The stage's own flags, so that tools which read a scene's fields (the explorer) see them.
        .Field("bell_flg", &Manager03::bell_flg)
        .Field("poster_flg", &Manager03::poster_flg)
        .Field("talk_flg", &Manager03::talk_flg)
        .Field("talk_count", &Manager03::talk_count)
        .Field("talk_order", &Manager03::talk_order)
        .Field("talk_faild", &Manager03::talk_faild)
        .Field("use_sodium", &Manager03::use_sodium)
        .Field("get_envelope_flg", &Manager03::get_envelope_flg)
        .Field("rust_check_flg", &Manager03::rust_check_flg)
        .Method("GetTowel", &Manager03::GetTowel)
        .Method("GetGlass", &Manager03::GetGlass)
        .Method("GetDish", &Manager03::GetDish)
        .Method("GetSodium", &Manager03::GetSodium)
        .Method("GetEnvelope", &Manager03::GetEnvelope)
        .Method("UseEnvelope01", &Manager03::UseEnvelope01)
        .Method("UseEnvelope02", &Manager03::UseEnvelope02)
        .Method("UseEnvelopeSub", &Manager03::UseEnvelopeSub)
        .Method("UseKettle", &Manager03::UseKettle)
        .Method("UseSodium01", &Manager03::UseSodium01)
        .Method("UseSodium02", &Manager03::UseSodium02)
        .Method("UseDish02", &Manager03::UseDish02)
        .Method("CheckPoster", &Manager03::CheckPoster)
        .Method("TalkChara", &Manager03::TalkChara)
        .Method("TalkBill", &Manager03::TalkBill)
        .Method("TalkCoin01", &Manager03::TalkCoin01)
        .Method("TalkCoin02", &Manager03::TalkCoin02)
        .Method("InputAction01", &Manager03::InputAction01)
        .Method("InputClear01", &Manager03::InputClear01)
        .Method("InputFaild01", &Manager03::InputFaild01);
}

}  // namespace vn
