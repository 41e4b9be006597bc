#include "game/engine/ClearManager.h"

#include "game/engine/GameEngine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace vn {

void ClearManager::StageSave() {
    SettingsStore* store = SettingsStore::Current();
    if (!store) {
        Log::Error("ClearManager: no settings store; stage " + std::to_string(GameEngine::stage_num()) +
                   " clear not saved");
        return;
    }
    store->SetString("ClearStage" + std::to_string(GameEngine::stage_num()), "Clear");
    store->SetInt("LastStage", GameEngine::stage_num());
    if (!store->Save()) Log::Warn("ClearManager: the stage clear stays pending until the next save");
}

namespace {

class LoggedClearReport : public ClearReport {
  public:
    Task LogToServer(std::string field, int value) override {
        Log::Info("ClearManager.ServerSend: {\"" + field + "\": " + std::to_string(value) + "}");
        co_return;
    }
};

LoggedClearReport logged_report;
ClearReport* report = nullptr;

}  // namespace

void ClearManager::SetReport(ClearReport* r) {
    report = r;
}

ClearReport& ClearManager::Report() {
    return report ? *report : logged_report;
}

Task ClearManager::ServerSend() {
    co_await NextFrame();
    // The saved clear never depends on the report: StageSave has run by the time it is sent.
    co_await Report().LogToServer("clearstage", GameEngine::stage_num());
    co_await NextFrame();
}

}  // namespace vn
