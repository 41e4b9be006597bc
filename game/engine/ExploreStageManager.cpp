/*
 * Drives a small stage whose objects are told apart by name when tapped. Gimmic lets GameManager
 * handle the tap and then runs the matching step: picking up an item, using it at its target, or
 * hiding an object. The item in hand, read from ItemState, decides whether the bell and the gate
 * respond. Ringing the bell with the coin starts ClearEvent, which runs the base's two clear steps
 * in order.
 */
#include "game/engine/ExploreStageManager.h"

#include "game/engine/Activate.h"
#include "game/engine/ItemManager.h"
#include "game/engine/UIManager.h"
#include "platform/core/Log.h"

namespace vn {

Task ExploreStageManager::SceneStart() {
    co_await GameManager::SceneStart();
    if (ui)
        if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(0.5f, 1, 0);
    co_await ToolbarFade("in", 0.01f);
    if (ToolbarView* tool = Tool()) tool->ChangeBtnMode("move");
}

void ExploreStageManager::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
    // A 2D hit arrives with a null obj3d and has no step here.
    if (!obj3d) return;
    const std::string& name = obj3d->Name();
    if (name == "St99_Coin")
        GetCoin(obj3d);
    else if (name == "St99_Goal")
        RingBell();
    else if (name == "St99_Trap")
        StepOnTrap();
    else if (name == "St99_Ticket")
        GetTicket(obj3d);
    else if (name == "St99_Gate")
        OpenGate(obj3d);
}

void ExploreStageManager::Record(const std::string& name, const std::string& state) {
    if (QueryManager* db = querymanager.Get())
        db->UpdObjectData(name, state);
    else
        Log::Error("ExploreStageManager: no querymanager set on " + Owner()->Path() + "; " + name +
                   " not recorded");
}

void ExploreStageManager::GetCoin(GameObject* coin) {
    coin->SetActive(false);
    ItemGet("item_coin_01", true);
    // An open close-up and its text go first; TextShow below then finds the coin's view open and
    // puts its text over that.
    UpscreenClose();
    UpscreenShow("item_coin_01", UpscreenMode::Item);
    TextShow("Item", 0);
    Record("St99_GetCoin", "AVAILABLE");
}

void ExploreStageManager::RingBell() {
    if (!item || item->ItemState().find("item_coin_01") == std::string::npos) return;
    ItemUse("item_coin_01");
    Record("St99_UseCoin", "USED");
    StartTask(ClearEvent(), "ExploreStageManager.ClearEvent");
}

void ExploreStageManager::StepOnTrap() {
    Activate(bell, false);
}

void ExploreStageManager::GetTicket(GameObject* ticket) {
    ticket->SetActive(false);
    ItemGet("item_ticket_01", true);
}

void ExploreStageManager::OpenGate(GameObject* gate) {
    if (!item || item->ItemState().find("item_ticket_01") == std::string::npos) return;
    ItemUse("item_ticket_01");
    gate->SetActive(false);
}

Task ExploreStageManager::ClearEvent() {
    co_await PreStageClear();
    co_await StageClear();
}

}  // namespace vn
