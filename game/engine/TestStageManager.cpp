/*
 * Turns taps on the test stage's objects into stage actions. Gimmic looks the tapped object's name
 * up in a table of member functions and calls the match with that object. The pickups all go
 * through GetItem, which differs per item only in id, surrounding close-up and text line. The goal
 * and the trap start tasks instead, so the tap returns before their sequences end.
 */
#include "game/engine/TestStageManager.h"

#include <map>

#include "game/engine/ItemManager.h"
#include "game/engine/UIManager.h"

namespace vn {

TestStageManager::Action TestStageManager::ActionFor(const std::string& name) {
    // Built once, on the first call. The bag is keyed by the state that was tapped: the closed bag
    // opens, the open one closes.
    static const std::map<std::string, Action> table = {
        {"St99_Coin", &TestStageManager::GetCoin},      {"St99_Ticket", &TestStageManager::GetTicket},
        {"St99_Stamp", &TestStageManager::GetStamp},    {"St99_Key", &TestStageManager::GetKey},
        {"Sc00_Bag_Close", &TestStageManager::OpenBag}, {"Sc00_Bag_Open", &TestStageManager::CloseBag},
        {"St99_Gate", &TestStageManager::UseTicket},    {"St99_Note", &TestStageManager::ReadNote},
        {"St99_Chara", &TestStageManager::TalkChara},   {"St99_Goal", &TestStageManager::RingGoal},
        {"St99_Trap", &TestStageManager::StepOnTrap},
    };
    auto it = table.find(name);
    // An unlisted name gives nullptr, which Gimmic tests before calling through it.
    return it != table.end() ? it->second : nullptr;
}

Task TestStageManager::SceneStart() {
    co_await GameManager::SceneStart();
    if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(0.5f, 1, 0);
    co_await ToolbarFade("in", 0.01f);
    // No intro text here whose closing would bring the move buttons up.
    if (ToolbarView* tool = Tool()) tool->ChangeBtnMode("move");
}

void TestStageManager::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    // The base sees each tap first, including one that hit no 3D object and ends at the next line.
    GameManager::Gimmic(obj3d, obj2d);
    if (!obj3d) return;
    if (Action action = ActionFor(obj3d->Name())) (this->*action)(obj3d);
}

void TestStageManager::GetItem(GameObject* tapped, const std::string& item_id, const std::string& inside,
                               int text_line) {
    tapped->SetActive(false);
    ItemGet(item_id, true);
    UpscreenClose();
    // The surroundings go up before the item, so the item's close-up comes last; for the key that
    // is Sc00_Bag, then item_key_01.
    if (!inside.empty()) UpscreenShow(inside, UpscreenMode::SoundOff);
    UpscreenShow(item_id, UpscreenMode::Item);
    TextShow("Item", text_line);
}

void TestStageManager::GetCoin(GameObject* tapped) {
    GetItem(tapped, "item_coin_01", "", 0);
}

void TestStageManager::GetTicket(GameObject* tapped) {
    GetItem(tapped, "item_ticket_01", "", 2);
}

void TestStageManager::GetStamp(GameObject* tapped) {
    GetItem(tapped, "item_stamp_01", "", 4);
}

void TestStageManager::GetKey(GameObject* tapped) {
    GetItem(tapped, "item_key_01", "Sc00_Bag", 6);
}

void TestStageManager::OpenBag(GameObject*) {
    TextClose();
    Sc00_Open_Bag(true, true);
}

void TestStageManager::CloseBag(GameObject*) {
    Sc00_Open_Bag(false, true);
}

void TestStageManager::UseTicket(GameObject*) {
    // Read before ItemUse, so that spending the ticket cannot change the line chosen below: 2 with
    // the ticket, 0 without it or without an item manager.
    const bool has_ticket = item && item->ItemState().find("item_ticket_01") != std::string::npos;
    if (has_ticket) ItemUse("item_ticket_01");
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", has_ticket ? 2 : 0);
}

void TestStageManager::ReadNote(GameObject*) {
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Stage", 4);
    if (ToolbarView* tool = Tool()) tool->ChangeBtnAction("close");
}

void TestStageManager::TalkChara(GameObject*) {
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Chara", 0);
}

void TestStageManager::RingGoal(GameObject*) {
    StartTask(ClearEvent(), "TestStageManager.ClearEvent");
}

void TestStageManager::StepOnTrap(GameObject*) {
    StartTask(GameOver(), "GameEngine.GameOver");
}

Task TestStageManager::ClearEvent() {
    // Awaited to its end, so StageClear cannot start while the preparation still runs.
    co_await PreStageClear();
    co_await StageClear();
}

}  // namespace vn
